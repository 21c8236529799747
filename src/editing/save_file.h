#pragma once
// Saving the controls back into a save state, all or nothing, with a backup of what it held.

#include "editing/editing_session.h"
#include "fields/bulk_changes.h"
#include "fields/editor_form.h"
#include "fields/storage_notes.h"
#include "stores/save_state_file.h"
#include "stores/source.h"

#include <atomic>
#include <chrono>
#include <span>
#include <string>
#include <vector>

namespace ardentide {

enum class SaveStatus {
    Saved,         // written (or found already there) and reloaded into the form
    NoPath,        // no file picked yet: nothing happened
    ChangedOnDisk, // the file differs from what was loaded; nothing written
    Unrecognised,  // no layer recognises the file, so it may be no save state; nothing written
    Failed,        // nothing written; the message says why
};

struct SaveOptions {
    // Write even when the file changed on disk since it was loaded (the player said so).
    bool saveIfChangedOnDisk = false;
    // Take the file as still holding what the load read, without reading it again, where it is
    // the same file with the same size and modification time (EditingSession::loadedIdentity);
    // where it is not, its content is read and compared as without this. For a save that follows
    // its load at once, as the command line's set does. The window compares the content: minutes
    // pass between its load and its save, and an emulator may write a state on a card whose file
    // system keeps coarse times.
    bool trustFileIdentity = false;
    // Write into a file that no layer recognises (LoadResult::recognised; the player said so).
    bool writeUnrecognised = false;
    RandomDraw draw;  // draws for a random item list; a clock-seeded generator when empty
    WriteProbe probe; // lets tests fail the write part-way
    int backupsKept = kDefaultBackupsKept;
    static constexpr int kDefaultBackupsKept = 10;
    // Texts as the player typed them where the form holds them changed (a box that keeps its
    // range); the notes of what was not stored as typed speak of these.
    std::vector<TypedText> typed;
    // Set from another thread, ends the wait for a running game: the save then fails as one that
    // got no answer does (see sources/retroarch_console.h). A file's save does not look at it.
    const std::atomic<bool>* cancel = nullptr;
    // How long a running game's commands wait; its cancel, when set, stands for cancel.
    SourceTiming timing{};
};

struct SaveResult {
    SaveStatus status = SaveStatus::NoPath;
    // for ChangedOnDisk, Unrecognised and Failed; NothingToSave() for nothingToSave
    Report message;
    Report warning;         // from the reload, as for a load
    std::string backupPath; // the copy of the previous content; empty when nothing was written
    // Saved, but the file (or the game) already held every value: nothing was written, not even
    // a backup, so that saves without an edit never push the player's real backups out.
    bool nothingToSave = false;
    // Saved, but another program wrote the file during the save, and the save replaced what it
    // wrote: warning names the backup that holds it.
    bool writtenMeanwhile = false;
    // One note per typed text that the file does not hold as typed (NotStoredAsTyped).
    std::vector<StorageNote> notStored;
    // The General panel's orders that this save carried out. Each is carried out once: after
    // the save the form's orders are back at "leave as it is".
    BulkOrders carriedOut;
};

// What a save that found every value already in place says.
Report NothingToSave();

// path is a file, or a running game (retroarch://HOST[:PORT], see sources/source.h).
// Reads the file's current content, writes every control and bulk change into it, backs up the
// previous content, replaces the file atomically and reloads the form from what was written.
// When that leaves the content as it was, nothing is written and the result says so.
// In an archive of several states it rewrites the one that was loaded (session.entry).
SaveResult SaveFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const SaveOptions& options = {});

// The end of every save: the form shows what image (the state as written) holds, its orders
// return to "leave as it is" (result names those carried out), and result lists what the player
// typed that image does not hold as typed.
void ShowSaved(const Bytes& image, EditorForm& form, EditingSession& session,
               const SaveOptions& options, SaveResult& result);

// Why a save does not write into a file that no layer recognises (unless the player insists).
Report UnrecognisedToSave(const std::string& path, std::span<const std::uint8_t> file);

// Writes the controls and the bulk changes into an image of the file (at least the least length).
// With a session that holds what its load showed, only the controls that differ from it are
// written; without one, every control is. Fields whose text does not convert keep their bytes.
// roster holds the stored names as loaded; the names written are encoded into it.
void ApplyForm(std::span<std::uint8_t> image, const EditorForm& form, RosterBytes& roster,
               const RandomDraw& draw, const EditingSession* loaded = nullptr);

} // namespace ardentide
