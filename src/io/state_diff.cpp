/*
 * Compares two save states in two passes: first control by control, by the text each one shows,
 * then byte by byte through the work memory for what no control shows. The first pass lists both
 * texts of each difference, while the second only counts bytes.
 */
#include "state_diff.h"

#include "form_controls.h"
#include "model/item_catalogue.h"
#include "storage_notes.h"

#include <algorithm>

namespace ardentide {
namespace {

namespace L = layout;

// What an element shows: a box its text, a list its entry's label ("Unknown" where it says so).
std::string Shown(const ControlInfo& control, EditorForm& form, int element) {
    if (control.kind == ControlKind::Box)
        return *control.text(form, element);
    // The labels of this list depend on the form's contents, so they are not taken from the fixed
    // entries.
    if (control.name == "cboCharacter")
        return std::string(CharacterListText(form, element));
    const int index = *control.index(form, element);
    // An index outside the entries, such as -1 for no selection, gives an empty text instead of
    // reading past the list.
    if (index < 0 || index >= static_cast<int>(control.entries.size()))
        return {};
    return std::string(control.entries[static_cast<std::size_t>(index)]);
}

// Which bytes of an image some control shows.
const std::vector<bool>& ShownBytes() {
    // Built on the first call and kept. It is indexed by image offset, and its size also sets
    // where CompareStates stops.
    static const std::vector<bool> shown = [] {
        std::vector<bool> mask(L::kWorkMemoryStart + L::kWorkMemorySize);
        for (const L::Range r : L::ShownRanges())
            std::fill(mask.begin() + static_cast<std::ptrdiff_t>(r.offset),
                      mask.begin() + static_cast<std::ptrdiff_t>(r.end()), true);
        return mask;
    }();
    return shown;
}

} // namespace

StateDifference CompareStates(const EditorForm& a, const Bytes& imageA, const EditorForm& b,
                              const Bytes& imageB) {
    StateDifference difference;
    EditorForm left = a, right = b; // the table's accessors hand out writable fields
    for (const ControlInfo& control : FormControls()) {
        if (control.kind != ControlKind::Box && control.kind != ControlKind::List)
            continue;
        for (int element = 0; element < control.elements; ++element) {
            std::string x = Shown(control, left, element), y = Shown(control, right, element);
            if (x == y)
                continue;
            difference.controls.push_back(
                {ControlLabel(control, element), std::string(control.name),
                 control.elements > 1 ? element : -1, std::move(x), std::move(y)});
        }
    }
    const std::vector<bool>& shown = ShownBytes();
    // Starting at the work memory leaves out the part in front of it, which OpenState fills with
    // zeros for a Snes9x state.
    for (L::Offset at = L::kWorkMemoryStart; at < shown.size(); ++at) {
        const bool inA = at < imageA.size(), inB = at < imageB.size();
        // A byte that only one image reaches counts even if a control shows it; one that neither
        // reaches does not count.
        if (inA != inB || (inA && imageA[at] != imageB[at] && !shown[at]))
            ++difference.otherBytes;
    }
    return difference;
}

} // namespace ardentide
