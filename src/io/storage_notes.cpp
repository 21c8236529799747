/*
 * Works out which texts typed into boxes did not reach the save state as typed, and words a
 * sentence for each. EditedBoxes gathers the boxes whose text changed since loading. Once the form
 * has been stored and read again, NotStoredAsTyped holds each typed text against the new one and
 * asks NameReason or NumberReason why they differ; an empty report means that they agree.
 */
#include "storage_notes.h"

#include "model/number_text.h"
#include "stored_ranges.h"

#include <cmath>

namespace ardentide {
namespace {

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Why a number box's text is not what the file holds now, or nothing when it is.
Report NumberReason(const ControlInfo& box, std::string_view typed, std::string_view stored) {
    const std::optional<double> number = StrictNumber(typed);
    // Compared as numbers, so another spelling of the stored number is no mismatch.
    if (number && *number == LenientNumber(stored))
        return {};
    // The order of the tests matters: the later ones need a number, and the range goes before the
    // fraction. In a box for 0..255, 300.5 is out of range, while 12.5 is not a whole number.
    if (!number)
        return Report(ARDENTIDE_TEXT("io", "is not a number"));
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
    // Tested before the texts are compared, so a name typed into a slot without a character is
    // reported even when it equals the stored text.
    const int character = form.cboCharacter[static_cast<std::size_t>(slot)];
    if (character < 1 || character > layout::kCharacterCount)
        return Report(ARDENTIDE_TEXT("io", "belongs to no character, as the slot holds none"));
    if (typed == stored)
        return {};
    // Only earlier slots are searched, so the first slot showing a character is never blamed on a
    // later one. If indexes 0 and 2 both show character 4, a name typed at index 2 is reported
    // with "slot 1", as the message counts from 1.
    for (int other = 0; other < slot; ++other)
        if (form.cboCharacter[static_cast<std::size_t>(other)] == character)
            return Report(ARDENTIDE_TEXT("io", "was not stored: slot %1 shows the same character, "
                                               "and its name is the one stored"),
                          std::to_string(other + 1));
    return Report(ARDENTIDE_TEXT("io", "holds characters the game cannot show"));
}

} // namespace

std::string ControlLabel(const ControlInfo& control, int element) {
    std::string label(control.name);
    // Elements count from 0 here, unlike the slot numbers in the name message.
    if (control.elements > 1)
        label += "." + std::to_string(element);
    return label;
}

std::vector<TypedText> EditedBoxes(const EditorForm& form, const EditorForm& shownAtLoad) {
    std::vector<TypedText> edited;
    EditorForm now = form, then = shownAtLoad; // the table's accessors hand out writable fields
    for (const ControlInfo& control : FormControls()) {
        if (control.kind != ControlKind::Box)
            continue;
        for (int element = 0; element < control.elements; ++element) {
            const std::string& text = *control.text(now, element);
            // Texts are compared as they stand, so a box changed and then typed back to its old
            // text is not listed.
            if (text != *control.text(then, element))
                edited.push_back({&control, element, text});
        }
    }
    return edited;
}

std::vector<Report> NotStoredAsTyped(std::span<const TypedText> typed, const EditorForm& before,
                                     const EditorForm& after) {
    std::vector<Report> sentences;
    EditorForm then = before, now = after;
    for (const TypedText& t : typed) {
        const ControlInfo& box = *t.control;
        const std::string& stored = *box.text(now, t.element);
        const auto range = StoredRangeOf(box.name);
        // A text length above zero marks a box that holds a name; a box without a range entry is
        // treated as a number.
        const bool isName = range && range->textLength > 0;
        Report reason = isName ? NameReason(after, t.element, t.text, stored)
                               : NumberReason(box, t.text, stored);
        if (reason.empty())
            continue;
        // `txtMoney: "abc" is not a number; kept 1200`: the control's name as the command line
        // takes it, what was typed, why, and what the file holds now.
        const bool kept = stored == *box.text(then, t.element);
        // "kept" says the box shows what it did before saving, "stored" that a third value came
        // out: typed 300, 12 before and 255 now ends in "stored 255". The reason is passed on as a
        // report, not as finished text, so that it can be translated along with the sentence.
        sentences.emplace_back(kept ? ARDENTIDE_TEXT("io", "%1: %2 %3; kept %4")
                                    : ARDENTIDE_TEXT("io", "%1: %2 %3; stored %4"),
                               ControlLabel(box, t.element), Quote(t.text), std::move(reason),
                               isName ? Quote(stored) : stored);
    }
    return sentences;
}

} // namespace ardentide
