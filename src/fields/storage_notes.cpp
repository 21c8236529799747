/*
 * Works out which typed texts a save did not store, and why. EditedBoxes picks the boxes whose
 * text differs from the one shown at load; NotStoredAsTyped holds such texts against the form
 * reloaded after the save and asks NameReason or NumberReason for the cause, where an empty report
 * means there is nothing to tell. Sentence turns a note into one line under the name its caller
 * gives the box.
 */
#include "fields/storage_notes.h"

#include "fields/stored_ranges.h"
#include "model/name_codec.h"
#include "model/number_text.h"

#include <cmath>

namespace ardentide {
namespace {

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Why a number box's text is not what the file holds now, or nothing when it is.
Report NumberReason(const Field& box, std::string_view typed, std::string_view stored) {
    const std::optional<double> number = StrictNumber(typed);
    // The comparison is between numbers, so a text that differs only in how it writes the same
    // number gets no note.
    if (number && *number == LenientNumber(stored))
        return {};
    if (!number)
        return Report(ARDENTIDE_TEXT("io", "is not a number"));
    // The order of the checks picks the reason: 300.5 typed in a box that holds 0..255 is reported
    // as out of range, not as no whole number.
    if (const auto range = StoredRangeOf(box.name);
        range && (*number < static_cast<double>(range->lowest) ||
                  *number > static_cast<double>(range->highest)))
        return Report(ARDENTIDE_TEXT("io", "is out of range %1..%2"), std::to_string(range->lowest),
                      std::to_string(range->highest));
    if (*number != std::trunc(*number))
        return Report(ARDENTIDE_TEXT("io", "is not a whole number"));
    return Report(ARDENTIDE_TEXT("io", "was not stored as typed"));
}

// Why a name box's text is not the name the file holds now, or nothing when it is.
Report NameReason(const EditorForm& form, int slot, std::string_view typed,
                  std::string_view stored) {
    const int character = form.cboCharacter[static_cast<std::size_t>(slot)];
    // This comes before the texts are compared, so a name typed for a slot without a character is
    // reported even if the box shows it again.
    if (character < 1 || character > layout::kCharacterCount)
        return Report(ARDENTIDE_TEXT("io", "belongs to no character, as the slot holds none"));
    if (typed == stored)
        return {};
    // Among slots showing one character the lowest has its name stored. With slots 0 and 2 on the
    // same one, a differing name in slot 2 is answered with "slot 1", as the message counts from
    // 1.
    for (int other = 0; other < slot; ++other)
        if (form.cboCharacter[static_cast<std::size_t>(other)] == character)
            return Report(ARDENTIDE_TEXT("io", "was not stored: slot %1 shows the same character, "
                                               "and its name is the one stored"),
                          std::to_string(other + 1));
    if (typed.empty())
        return Report(ARDENTIDE_TEXT("io", "is no name: a name needs one letter at least"));
    if (const auto refused = FirstNonLetter(typed))
        return Report(ARDENTIDE_TEXT("io", "holds %1, which the game does not show in a name (it "
                                           "shows the letters A-Z and a-z only)"),
                      Quote(*refused));
    // Length is not measured here: this is the reason left once the others are ruled out.
    return Report(ARDENTIDE_TEXT("io", "is longer than a name can be"));
}

} // namespace

std::vector<TypedText> EditedBoxes(const EditorForm& form, const EditorForm& shownAtLoad) {
    std::vector<TypedText> edited;
    EditorForm now = form, then = shownAtLoad; // the table's accessors hand out writable fields
    for (const Field& control : FormControls()) {
        if (control.kind != ControlKind::Box)
            continue;
        for (int element = 0; element < control.elements; ++element) {
            const std::string& text = *control.text(now, element);
            // The entry keeps a pointer to the table's own Field, not a copy of it.
            if (text != *control.text(then, element))
                edited.push_back({&control, element, text});
        }
    }
    return edited;
}

Report StorageNote::Sentence(Report::Value name) const {
    const bool isName = control != nullptr && control->nameLetters;
    return Report(kept ? ARDENTIDE_TEXT("io", "%1: %2 %3; kept %4")
                       : ARDENTIDE_TEXT("io", "%1: %2 %3; stored %4"),
                  std::move(name), Quote(typed), reason, isName ? Quote(stored) : stored);
}

std::vector<StorageNote> NotStoredAsTyped(std::span<const TypedText> typed,
                                          const EditorForm& before, const EditorForm& after) {
    std::vector<StorageNote> notes;
    EditorForm then = before, now = after;
    for (const TypedText& t : typed) {
        const Field& box = *t.control;
        const std::string& stored = *box.text(now, t.element);
        Report reason = box.nameLetters ? NameReason(after, t.element, t.text, stored)
                                        : NumberReason(box, t.text, stored);
        if (reason.empty())
            continue;
        // The last value becomes kept: with 1200 shown at load and "abc" typed, 1200 after the
        // save means kept, while 0 means another value was stored.
        notes.push_back({&box, t.element, t.text, std::move(reason), stored,
                         stored == *box.text(then, t.element)});
    }
    return notes;
}

} // namespace ardentide
