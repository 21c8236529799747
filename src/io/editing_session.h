#pragma once
// What lives from a load to the next save besides the controls: the stored names of all seven
// characters, their decoded texts, and the file's content as loaded.

#include "model/name_codec.h"
#include "save_state_file.h"

#include <string>

namespace ardentide {

struct EditingSession {
    RosterBytes rosterBytes{};
    RosterNameTexts rosterNameText{};
    Bytes loadedImage; // to tell the player when the file changed on disk since it was loaded
    std::string entry; // the state of an archive that was loaded, and that a save rewrites
};

} // namespace ardentide
