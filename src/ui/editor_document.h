#pragma once
// The save state the window edits: its path, the editing session that lives from a load to the
// next save, and how the engine's outcomes reach the player (wait cursor, message boxes).

#include "io/editing_session.h"
#include "io/editor_form.h"
#include "io/save_file.h"

#include <QString>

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

    // Loads a file into form, which holds what the window shows: values the file does not
    // decide (a portrait behind an unknown character, the General panel's orders) are kept.
    // For an archive of several states the player picks one, newest first, unless entry names
    // one it holds. Returns true when the form changed.
    bool Load(const QString& path, EditorForm& form, const std::string& entry = {});

    // Saves form into the current file and reloads it; asks first when the file changed on disk.
    // Returns true when the form changed (saved, or reloaded at the player's wish).
    bool Save(EditorForm& form);

    // Lets tests fix the random draws and fail writes.
    void setSaveOptions(const SaveOptions& options) { options_ = options; }

private:
    enum class ChangedOnDiskChoice { SaveAnyway, Reload, Cancel };
    ChangedOnDiskChoice AskAboutChangedFile(const QString& message) const;
    // Which of an archive's states to open, or nothing when the player cancels.
    std::optional<std::string> AskWhichState(const QString& path,
                                             const std::vector<std::string>& states) const;
    void ShowProblem(const QString& title, const std::string& text) const;
    void ShowWarning(const std::string& text) const;

    QWidget* dialogParent_;
    QString path_;
    EditingSession session_;
    SaveOptions options_;
};

} // namespace ardentide::ui
