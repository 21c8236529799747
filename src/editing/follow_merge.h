#pragma once
// Following a running game: what the window shows after the game was read again. A value the
// game changed replaces what the window shows where the player left it as it was read; a value the
// player edited and has not saved stays as typed (it wins at Save), and the change is told.

#include "fields/editor_form.h"
#include "fields/field_table.h"

#include <string>
#include <vector>

namespace ardentide {

struct FollowedChange {
    const Field* control = nullptr;
    int element = 0;
    bool kept = false;    // the player's edit stays; the game holds gameText
    std::string gameText; // the game's new value as the control shows it
};

struct FollowMerge {
    EditorForm shown; // what the window shows now
    std::vector<FollowedChange> changes;
};

// before: the game's values as last read (the baseline of the player's edits); game: as read now;
// shown: what the window shows. The General panel's orders stay as shown.
FollowMerge MergeFollowed(const EditorForm& shown, const EditorForm& before,
                          const EditorForm& game);

} // namespace ardentide
