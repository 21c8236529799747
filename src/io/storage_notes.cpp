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
std::string NumberReason(const ControlInfo& box, std::string_view typed, std::string_view stored) {
    const std::optional<double> number = StrictNumber(typed);
    if (number && *number == LenientNumber(stored))
        return {};
    if (!number)
        return "is not a number";
    if (const auto range = StoredRangeOf(box.name);
        range && (*number < static_cast<double>(range->lowest) ||
                  *number > static_cast<double>(range->highest)))
        return "is out of range " + std::to_string(range->lowest) + ".." +
               std::to_string(range->highest);
    if (*number != std::trunc(*number))
        return "is not a whole number";
    return "was not stored as typed";
}

// Why a name box's text is not the name the file holds now, or nothing when it is.
std::string NameReason(const EditorForm& form, int slot, std::string_view typed,
                       std::string_view stored) {
    const int character = form.cboCharacter[static_cast<std::size_t>(slot)];
    if (character < 1 || character > layout::kCharacterCount)
        return "belongs to no character, as the slot holds none";
    if (typed == stored)
        return {};
    for (int other = 0; other < slot; ++other)
        if (form.cboCharacter[static_cast<std::size_t>(other)] == character)
            return "was not stored: slot " + std::to_string(other + 1) +
                   " shows the same character, and its name is the one stored";
    return "holds characters the game cannot show";
}

} // namespace

std::string ControlLabel(const ControlInfo& control, int element) {
    std::string label(control.name);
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
            if (text != *control.text(then, element))
                edited.push_back({&control, element, text});
        }
    }
    return edited;
}

std::vector<std::string> NotStoredAsTyped(std::span<const TypedText> typed,
                                          const EditorForm& before, const EditorForm& after) {
    std::vector<std::string> sentences;
    EditorForm then = before, now = after;
    for (const TypedText& t : typed) {
        const ControlInfo& box = *t.control;
        const std::string& stored = *box.text(now, t.element);
        const auto range = StoredRangeOf(box.name);
        const bool isName = range && range->textLength > 0;
        const std::string reason = isName ? NameReason(after, t.element, t.text, stored)
                                          : NumberReason(box, t.text, stored);
        if (reason.empty())
            continue;
        const bool kept = stored == *box.text(then, t.element);
        sentences.push_back(ControlLabel(box, t.element) + ": " + Quote(t.text) + " " + reason +
                            "; " + (kept ? "kept " : "stored ") +
                            (isName ? Quote(stored) : stored));
    }
    return sentences;
}

} // namespace ardentide
