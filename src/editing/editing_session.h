#pragma once
// What lives from a load to the next save besides the controls: the stored names of all seven
// characters, their decoded texts, what the load showed, and the file's content as loaded.

#include "fields/editor_form.h"
#include "model/name_codec.h"
#include "stores/save_state_file.h"

#include <optional>
#include <string>

namespace ardentide {

struct EditingSession {
    RosterBytes rosterBytes{};
    RosterNameTexts rosterNameText{};
    // The controls as the load filled them: a save writes only the controls that differ from it,
    // so that a value the player did not touch keeps its bytes even where showing it loses detail.
    std::optional<EditorForm> shownAtLoad;
    Bytes loadedImage; // to tell the player when the file changed on disk since it was loaded
    // The identity of the file loadedImage was read from, where it tells a later change
    // (SaveOptions::trustFileIdentity).
    std::optional<FileIdentity> loadedIdentity;
    std::string entry; // the state of an archive that was loaded, and that a save rewrites
    // The running game that was loaded (Source::RunningGame), which alone takes a save; empty
    // for a file.
    std::string loadedGame;
};

} // namespace ardentide
