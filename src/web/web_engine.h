#pragma once
// The engine as the page uses it: one file open at a time, held in memory, its values as
// `ardentide-cli show --json` prints them, and a save that writes into the bytes what
// `ardentide-cli set` of the same changes writes into the file. Everything crosses to JavaScript
// as JSON text (web/engine.js describes each object).

#include "common/bytes.h"
#include "editing/editing_session.h"
#include "fields/editor_form.h"

#include <optional>
#include <string>

namespace ardentide::web {

class WebEngine {
public:
    // The table of fields, one object per control.
    static std::string FieldsJson();

    // The catalogue indices whose label contains text, ignoring case, in catalogue order (every
    // index for an empty text), as a JSON array: what an item list narrows to as the player types.
    static std::string ItemsContaining(const std::string& text);

    // Opens a file: {ok, description, entry, entries, values, warning, otherGame} or
    // {ok: false, error, entries}. A failed open keeps the file opened before.
    std::string Open(Bytes bytes, const std::string& fileName, const std::string& entry);

    // The values after the player changes one control to value (JSON text), as the window
    // shows them.
    std::string Change(const std::string& values, const std::string& name, int element,
                       const std::string& value);

    // The notes a save of values would give, writing nothing.
    std::string Notes(const std::string& values);

    // Saves values into the file as opened (or last written), or into current where the player
    // saves over what the file holds now: {ok, nothingToSave, values, notes} or {ok: false,
    // error}. The saved file (SavedBytes) stands as the opened one only once Written() says that
    // it reached the file: a write that fails leaves the next save to write the same edits.
    std::string Save(const std::string& values, bool force, const Bytes* current = nullptr);
    const Bytes& SavedBytes() const;
    // The bytes of the last Save are in the file now.
    void Written();

    // A running game read again (liveFile: its memory as a live memory file) while values are
    // shown: the game's values become the ones the edits are measured against, and the shown
    // values take each value the game changed that the player left as read (MergeFollowed):
    // {ok, values, shownAtLoad, changes: [{control, element, kept, gameText}]} or {ok: false,
    // error}, which keeps the file as it was.
    std::string Follow(Bytes liveFile, const std::string& values);

    // The opened file compared with another: {ok, controls, otherBytes} or {ok: false, ...}.
    std::string Compare(Bytes bytes, const std::string& fileName, const std::string& entry) const;

private:
    // A save computed and not yet known to be in the file.
    struct Pending {
        Bytes file;
        Bytes image;
        EditorForm form;
        EditingSession session;
    };

    std::string fileName_;
    Bytes file_;  // the file as opened or as last saved
    Bytes image_; // its work memory
    EditorForm form_;
    EditingSession session_;
    bool open_ = false;
    std::optional<Pending> pending_;
};

} // namespace ardentide::web
