#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/field_codec.h"
#include "model/byte_access.h"

#include <algorithm>

namespace ardentide {
namespace {

namespace L = layout;

using Image = std::span<std::uint8_t>;

// Writes the stored name of every character whose name the player changed: the name box of the
// first slot that shows the character, when it differs from the character's stored name. With
// nothing to compare with, every name is written. A name the game cannot show whole (empty, or
// with a character other than A-Z and a-z) keeps the stored one: the game would end it at that
// character, and a name that starts with none makes the state look like another game's.
void ApplyNames(Image image, const EditorForm& form, RosterBytes& roster,
                const RosterNameTexts* storedNames) {
    std::array<SlotName, L::kSlotCount> slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {form.cboCharacter[i], form.txtName[i]};
    RosterBytes encoded = roster;
    EncodeRosterNames(encoded, slots);
    for (int c = 1; c <= L::kCharacterCount; ++c) {
        const auto k = static_cast<std::size_t>(c - 1);
        const auto first = std::find_if(slots.begin(), slots.end(),
                                        [c](const SlotName& s) { return s.character == c; });
        if (first != slots.end() && !IsShowableName(first->name))
            continue;
        if (storedNames != nullptr && (first == slots.end() || first->name == (*storedNames)[k]))
            continue;
        roster[k] = encoded[k];
        WriteBytes(image, L::RosterName(c).offset, roster[k]);
    }
}

} // namespace

void ApplyForm(Image image, const EditorForm& form, RosterBytes& roster, const RandomDraw& draw,
               const EditingSession* loaded) {
    const EditorForm* shown =
        loaded != nullptr && loaded->shownAtLoad ? &*loaded->shownAtLoad : nullptr;
    WriteFields(image, form, shown);
    ApplyNames(image, form, roster, shown != nullptr ? &loaded->rosterNameText : nullptr);
    ApplyBulkChanges(image, form, draw);
}

void ShowSaved(const Bytes& image, EditorForm& form, EditingSession& session,
               const SaveOptions& options, SaveResult& result) {
    // The texts the player typed: every box changed since the load, as the form or the caller
    // has them.
    const EditorForm before = session.shownAtLoad.value_or(form);
    std::vector<TypedText> typed = EditedBoxes(form, before);
    for (const TypedText& t : options.typed) {
        const auto same = std::find_if(typed.begin(), typed.end(), [&t](const TypedText& e) {
            return e.control == t.control && e.element == t.element;
        });
        if (same != typed.end())
            same->text = t.text;
        else
            typed.push_back(t);
    }

    // An order is carried out by the save it was given for, never again by a later one: a
    // random list drawn anew at every save would change what the player did not ask for.
    result.carriedOut = OrdersOf(form);
    ForgetBulkChanges(form);

    // Show what the file now holds.
    LoadImage(image, form, session);
    result.notStored = NotStoredAsTyped(typed, before, form);
}

Report NothingToSave() {
    return Report(ARDENTIDE_TEXT("io", "Nothing to save: the file already holds these values."));
}

Report UnrecognisedToSave(const std::string& path, std::span<const std::uint8_t> file) {
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: it is none of the save states the editor "
                                       "reads; it starts with %2. Nothing was written."),
                  Quoted(path), StartOfFile(file));
}

} // namespace ardentide
