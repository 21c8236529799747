#pragma once
// Every save of the form into a state, whatever takes the bytes: a file replaced in place, a new
// file of the player's choosing, or the page's file handed to the browser. The state is opened
// from the content it is saved into, checked, given the form's values and orders, and packed the
// same way for all of them; a SaveWriter is only how the packed state is written.

#include "editing/editing_session.h"
#include "editing/save_file.h"
#include "fields/editor_form.h"
#include "formats/opened_state.h"
#include "stores/source.h"

#include <cstddef>
#include <string>

namespace ardentide {

// How a save writes what it made, and words what is its own.
class SaveWriter {
public:
    virtual ~SaveWriter() = default;

    // The failures to open or pack the state, each taking the path first.
    virtual const SourceTexts& Texts() const { return kFileSaveTexts; }
    // Why the state (of size bytes) is too short to be saved into.
    virtual Report TooShort(const std::string& path, std::size_t size) const;

    // The state is open, before anything is checked or changed.
    virtual void Opened(OpenedState& /*state*/) {}
    // Why nothing can be written, asked once the state takes the save; or nothing.
    virtual Report CheckWritable() const { return {}; }
    // The state is about to be packed: its file still holds the content it was opened from.
    virtual void BeforePack(OpenedState& /*state*/) {}
    // Whether what takes the bytes already holds state as it is now; memoryChanged tells whether
    // the form changed the work memory (only then was the state packed).
    virtual bool AlreadyHolds(const OpenedState& state, bool memoryChanged) const = 0;
    // Writes the packed state; on failure fills result's message (and backupPath, where the
    // backup taken is what puts things back) and returns false.
    virtual bool Write(OpenedState& state, SaveResult& result) = 0;
    // A save that wrote nothing ends with message; returns what the player reads.
    virtual Report Failed(Report message) { return message; }
    // After a save that succeeded: what the player should know still, or nothing.
    virtual Report Done() { return {}; }
    // The session keeps the state as written (to tell a later change, or to save it again).
    virtual void Keep(OpenedState& state, EditingSession& session) {
        session.loadedImage = state.TakeFile();
    }
};

// Saves form into content, the bytes of path as they are now (entry: the state of an archive to
// rewrite), through writer. Afterwards, when it succeeded, form and session show what was written.
// A state no layer recognises is written only with options.writeUnrecognised.
SaveResult SaveInto(const std::string& path, Bytes content, const std::string& entry,
                    EditorForm& form, EditingSession& session, const SaveOptions& options,
                    SaveWriter& writer);

} // namespace ardentide
