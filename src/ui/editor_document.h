#pragma once
// The save state the window edits: its path, the editing session that lives from a load to the
// next save, and how the engine's outcomes reach the player (waits, message boxes).

#include "editing/editing_session.h"
#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/editor_form.h"
#include "waiting.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ardentide::ui {

class EditorDocument {
public:
    explicit EditorDocument(QWidget* dialogParent);

    // The file last loaded; empty until a load succeeds.
    const QString& path() const { return path_; }

    // The stored names of the file's characters, which a character picked in a slot shows.
    const RosterNameTexts& storedNames() const { return session_.rosterNameText; }

    // The state of an archive of several that was opened; empty for a file of one state.
    const std::string& entry() const { return session_.entry; }
    // The running game loaded, which alone takes a save or a restore (empty for a file).
    const std::string& loadedGame() const { return session_.loadedGame; }

    // What follows a load or a save, once its waits have ended: changed tells whether form (what
    // the window is to show) changed.
    using Done = std::function<void(bool changed, EditorForm& form)>;

    // Loads a file into form, which holds what the window shows: values the file does not
    // decide (a portrait behind an unknown character) are kept, the General panel's orders
    // return to "leave as it is". For an archive of several states the player picks one, newest
    // first, unless entry names one it holds. A file that does not look like a state of the game,
    // or that no layer recognises, is loaded only when the player says so. Returns at once; done
    // follows, changed when the form changed.
    void Load(const QString& path, EditorForm form, const std::string& entry, Done done);

    // Saves form into the current file and reloads it; asks first when the file changed on disk,
    // and each time when no layer recognises the file. done follows, changed when the form
    // changed (saved, or reloaded at the player's wish).
    void Save(EditorForm form, Done done);

    // Saves form into target instead, in the format of the current file (see SaveFileAs); target
    // becomes the current file. done follows, changed when it did.
    void SaveAs(const QString& target, EditorForm form, Done done);

    // Whether form holds values or orders that differ from what the file held at its last load or
    // save.
    bool HasUnsavedEdits(const EditorForm& form) const;

    // The values as last loaded or saved, or as a running game followed last held them: the
    // baseline of the player's edits.
    const std::optional<EditorForm>& shownAtLoad() const { return session_.shownAtLoad; }
    // A running game read again (View > Follow the Game): its values and names become that
    // baseline, so that Save writes the player's edits and not the values the game moved on from.
    void Followed(const EditingSession& read) {
        session_.shownAtLoad = read.shownAtLoad;
        session_.rosterBytes = read.rosterBytes;
        session_.rosterNameText = read.rosterNameText;
    }

    // Whether the file on disk no longer holds what was last loaded or saved.
    bool FileChangedOnDisk() const;

    // One line on the outcome of the last save, for the status bar; empty when it failed.
    const QString& saveReport() const { return saveReport_; }

    // After a load the player cancelled: what the status bar says of it; empty otherwise.
    const QString& cancelReport() const { return cancelReport_; }

    // Runs the engine's calls off the window's thread; the window shows what it waits for.
    Waiter& waiter() { return waiter_; }
    const Waiter& waiter() const { return waiter_; }

    // Lets tests fix the random draws and fail writes.
    void setSaveOptions(const SaveOptions& options) { options_ = options; }

    // Which of an archive's states to open, or nothing when the player cancels.
    std::optional<std::string> AskWhichState(const QString& path,
                                             const std::vector<std::string>& states) const;

    // Whether to go on with a file that may be no state of the game: action names what ("Open
    // anyway", "Save anyway").
    bool AskToGoOnAnyway(const QString& message, const QString& action) const;

private:
    enum class ChangedOnDiskChoice { SaveAnyway, Reload, Cancel };
    struct Loading;
    struct Saving;
    // Loads state->path into state's form and session aside, which the window does not use
    // meanwhile; then follows with false when the player cancelled, with cancelReport_ set.
    void LoadAside(const std::shared_ptr<Loading>& state, const std::string& entry,
                   std::function<void(bool read)> then);
    void Loaded(const std::shared_ptr<Loading>& state);
    // One attempt of a save with the options the player has agreed to so far.
    void SaveOnce(const std::shared_ptr<Saving>& state);
    void Saved(const std::shared_ptr<Saving>& state);
    // One attempt of a Save As into target, as SaveOnce.
    void SaveAsOnce(const QString& target, const std::shared_ptr<Saving>& state);
    ChangedOnDiskChoice AskAboutChangedFile(const QString& message) const;
    // After a save that failed part-way: says so and offers to put the backup back.
    void OfferBackup(EditorForm form, const SaveResult& failed, Done done);
    void ShowProblem(const QString& title, const QString& text) const;
    void ShowWarning(const QString& text) const;
    void ShowNotStored(const std::vector<StorageNote>& notes) const;

    QWidget* dialogParent_;
    QString path_;
    EditingSession session_;
    SaveOptions options_;
    QString saveReport_;
    QString cancelReport_;
    Waiter waiter_;
    EditorForm ordersAtRest_; // the General panel's orders as last loaded or saved
};

} // namespace ardentide::ui
