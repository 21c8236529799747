#pragma once
// Saving the controls into another file: the state as loaded, with the form's values, wrapped as
// it was (an archive of several states whole, with the loaded one changed) and written into a
// file of the player's choosing. The file loaded is neither read nor written.

#include "editing/editing_session.h"
#include "editing/save_file.h"
#include "fields/editor_form.h"

#include <string>

namespace ardentide {

// Writes session's content as loaded, with form's values and orders, into target, all or
// nothing: a new file takes source's permissions, writable by its owner (so that a copy of a
// read-only file can be saved into again); a file already at target is replaced whole, its old
// content kept as a backup beside it. Afterwards session and form are those of target, as after
// a save into it. source is the path the session was loaded from.
SaveResult SaveFileAs(const std::string& source, const std::string& target, EditorForm& form,
                      EditingSession& session, const SaveOptions& options = {});

} // namespace ardentide
