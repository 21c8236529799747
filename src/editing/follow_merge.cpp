/*
 * Compares every control element in three copies of the form (the last reading, the new reading
 * and what the window shows) to decide what the window shows next. MergeFollowed walks
 * FormControls() once, and the kind of control picks how values are compared and worded. The
 * result starts as a copy of the shown form and takes over what the game changed and the player
 * left alone; the forms passed in stay untouched.
 */
#include "editing/follow_merge.h"

#include "fields/form_controls.h"

namespace ardentide {
namespace {

// An index outside the list gives an empty text: with 3 entries, both -1 and 3 do.
std::string ListText(const Field& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.entries.size())
        return {};
    return std::string(list.entries[static_cast<std::size_t>(index)]);
}

} // namespace

FollowMerge MergeFollowed(const EditorForm& shown, const EditorForm& before,
                          const EditorForm& game) {
    FollowMerge merge{shown, {}};
    // The table's accessors hand out writable fields.
    EditorForm then = before, now = game, was = shown;
    for (const Field& control : FormControls()) {
        for (int element = 0; element < control.elements; ++element) {
            // Both flags compare with the last reading. If that was 10 and the game now holds 12,
            // a box still showing 10 becomes 12, while one showing 15 stays and is told as kept.
            bool changed = false, edited = false;
            std::string text;
            if (control.kind == ControlKind::Box) {
                const std::string& nowText = *control.text(now, element);
                changed = nowText != *control.text(then, element);
                edited = *control.text(was, element) != *control.text(then, element);
                if (changed && !edited)
                    *control.text(merge.shown, element) = nowText;
                text = nowText;
            } else if (control.kind == ControlKind::List) {
                const int nowIndex = *control.index(now, element);
                changed = nowIndex != *control.index(then, element);
                edited = *control.index(was, element) != *control.index(then, element);
                if (changed && !edited) {
                    *control.index(merge.shown, element) = nowIndex;
                    if (control.codec == Codec::Character) {
                        // A character shows its portrait; "Unknown" for a code the list lacks.
                        const auto slot = static_cast<std::size_t>(element);
                        merge.shown.imgSlot[slot] = game.imgSlot[slot];
                        merge.shown.cboCharacterUnknown[slot] = game.cboCharacterUnknown[slot];
                    }
                }
                text = ListText(control, nowIndex);
            } else if (control.kind == ControlKind::Entries) {
                const ItemListEntry& nowEntry = *control.entry(now, element);
                changed = !(nowEntry == *control.entry(then, element));
                edited = !(*control.entry(was, element) == *control.entry(then, element));
                if (changed && !edited)
                    *control.entry(merge.shown, element) = nowEntry;
                text = std::to_string(nowEntry.item) + "/" + std::to_string(nowEntry.flag);
            }
            // An edit alone is no change to tell. A control of another kind leaves both flags
            // false and so stays as shown.
            if (changed)
                merge.changes.push_back({&control, element, edited, std::move(text)});
        }
    }
    return merge;
}

} // namespace ardentide
