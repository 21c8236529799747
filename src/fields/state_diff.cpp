/*
 * Compares two loaded forms by the text each control shows, then counts the work-memory bytes that
 * differ where no control looks. CompareStates walks the table of controls first and fills the
 * list of differences. The byte pass then uses a mask, built once from the shown ranges, so that a
 * change under a shown field is not counted as an unseen one.
 */
#include "fields/state_diff.h"

#include "fields/field_table.h"

#include <algorithm>

namespace ardentide {
namespace {

namespace L = layout;

// Which bytes of an image some control shows.
const std::vector<bool>& ShownBytes() {
    static const std::vector<bool> shown = [] {
        std::vector<bool> mask(L::kWorkMemorySize);
        for (const L::Range r : ShownRanges())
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
    for (const Field& control : FormControls()) {
        if (control.kind != ControlKind::Box && control.kind != ControlKind::List &&
            control.kind != ControlKind::Entries)
            continue;
        for (int element = 0; element < control.elements; ++element) {
            std::string x = ShownText(control, left, element),
                        y = ShownText(control, right, element);
            if (x == y)
                continue;
            difference.controls.push_back(
                {ControlLabel(control, element), std::string(control.name),
                 control.elements > 1 ? element : -1, std::move(x), std::move(y)});
        }
    }
    const std::vector<bool>& shown = ShownBytes();
    for (L::Offset at = 0; at < shown.size(); ++at) {
        const bool inA = at < imageA.size(), inB = at < imageB.size();
        // A byte that only one image has counts even under a shown field; where both have it, it
        // counts only if it differs and no control shows it.
        if (inA != inB || (inA && imageA[at] != imageB[at] && !shown[at]))
            ++difference.otherBytes;
    }
    return difference;
}

} // namespace ardentide
