#include "editor_document.h"

#include "editing/restore_backup.h"
#include "editing/save_as.h"
#include "stores/source.h"

#include "connect_dialog.h"
#include "control_caption.h"
#include "editing/load_file.h"
#include "fields/form_controls.h"
#include "general_panel.h"
#include "lang/language.h"

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ardentide::ui {
namespace {

// One line for the status bar, short enough for the narrow window: the backup's folder is always
// the one beside the file. The orders were carried out once and are back at rest: it names them.
QString SaveReport(const SaveResult& result) {
    // The file (or the game) already held every value, whatever the orders were.
    if (result.nothingToSave)
        return lang::Word(result.message);
    const QString done = GeneralPanel::CarriedOut(result.carriedOut);
    const QString backup = QFileInfo(QFile::decodeName(result.backupPath.c_str())).fileName();
    return done.isEmpty() ? QObject::tr("Saved. Backup: %1").arg(backup)
                          : QObject::tr("Saved. Carried out: %1. Backup: %2").arg(done, backup);
}

// The same for a save into another file, which has no backup unless it replaced one.
QString SaveAsReport(const QString& target, const SaveResult& result) {
    QString report = QObject::tr("Saved as %1.").arg(QFileInfo(target).fileName());
    if (const QString done = GeneralPanel::CarriedOut(result.carriedOut); !done.isEmpty())
        report += QLatin1Char(' ') + QObject::tr("Carried out: %1.").arg(done);
    if (!result.backupPath.empty())
        report += QLatin1Char(' ') +
                  QObject::tr("Backup: %1")
                      .arg(QFileInfo(QFile::decodeName(result.backupPath.c_str())).fileName());
    return report;
}

} // namespace

EditorDocument::EditorDocument(QWidget* dialogParent) : dialogParent_(dialogParent) {}

// A load under way: what the window showed, kept when the load ends in nothing, and what is read
// aside meanwhile.
struct EditorDocument::Loading {
    QString path;
    EditorForm shown;
    EditorForm loaded;
    EditingSession session;
    LoadResult result;
    Done done;
};

// A save under way, with the questions the player has answered so far in its options.
struct EditorDocument::Saving {
    EditorForm form;
    EditingSession session;
    SaveOptions options;
    SaveResult result;
    Done done;
};

void EditorDocument::Load(const QString& path, EditorForm form, const std::string& entry,
                          Done done) {
    // Loaded aside first: a file the player decides not to open, or a load the player cancels,
    // leaves everything as it was.
    auto state = std::make_shared<Loading>();
    state->path = path;
    state->loaded = form;
    state->shown = std::move(form);
    state->done = std::move(done);
    cancelReport_.clear();
    LoadAside(state, entry, [this, state](bool read) {
        if (!read) {
            state->done(false, state->shown);
            return;
        }
        if (state->result.entries.empty()) {
            Loaded(state);
            return;
        }
        const std::optional<std::string> picked = AskWhichState(state->path, state->result.entries);
        if (!picked) {
            state->done(false, state->shown);
            return;
        }
        LoadAside(state, *picked, [this, state](bool readAgain) {
            if (readAgain)
                Loaded(state);
            else
                state->done(false, state->shown);
        });
    });
}

void EditorDocument::Loaded(const std::shared_ptr<Loading>& state) {
    const LoadResult& result = state->result;
    switch (result.status) {
    case LoadStatus::NoPath:
        break;
    case LoadStatus::Failed:
        // The current file stays what it was: saving must never write one file's values into
        // another that could not be read.
        ShowProblem(QObject::tr("Cannot load"), lang::Word(result.error));
        break;
    case LoadStatus::Loaded: {
        // A file that no layer recognises may be anything named like a state: it is opened only
        // at the player's word, as is one that seems to be of another game.
        QStringList doubts;
        if (!result.recognised)
            doubts << lang::Word(result.warning);
        if (!result.notThisGame.empty())
            doubts << lang::Word(result.notThisGame);
        if (!doubts.isEmpty() &&
            !AskToGoOnAnyway(doubts.join(QStringLiteral("\n\n")), QObject::tr("Open anyway")))
            break;
        session_ = std::move(state->session);
        ordersAtRest_ = state->loaded;
        path_ = state->path;
        if (result.recognised && !result.warning.empty())
            ShowWarning(lang::Word(result.warning));
        state->done(true, state->loaded);
        return;
    }
    }
    state->done(false, state->shown);
}

void EditorDocument::LoadAside(const std::shared_ptr<Loading>& state, const std::string& entry,
                               std::function<void(bool read)> then) {
    const std::string file = QFile::encodeName(state->path).toStdString();
    const bool started = waiter_.Start(
        ReadingText(state->path), true,
        [state, file, entry](const std::atomic<bool>& cancel) {
            state->result = LoadFile(file, state->loaded, state->session, entry, nullptr, &cancel);
        },
        [this, state, then](bool completed) {
            // What was read is dropped; a running game left paused is said so in the reason.
            if (!completed)
                cancelReport_ = state->result.ok() ? QObject::tr("Cancelled. Nothing was loaded.")
                                                   : lang::Word(state->result.error);
            then(completed);
        });
    if (!started)
        then(false);
}

void EditorDocument::Save(EditorForm form, Done done) {
    if (path_.isEmpty()) {
        done(false, form);
        return;
    }
    auto state = std::make_shared<Saving>();
    state->form = std::move(form);
    state->options = options_;
    state->done = std::move(done);
    saveReport_.clear();
    SaveOnce(state);
}

void EditorDocument::SaveOnce(const std::shared_ptr<Saving>& state) {
    // The save works on copies: the window goes on showing the form and the stored names
    // meanwhile. A file is not cancelled, for it is soon replaced whole; a running game that is
    // cancelled tells what it took.
    const std::string file = QFile::encodeName(path_).toStdString();
    state->session = session_;
    const bool started = waiter_.Start(
        SavingText(path_), IsLivePath(path_),
        [state, file, options = state->options](const std::atomic<bool>& cancel) {
            SaveOptions withCancel = options;
            withCancel.cancel = &cancel;
            state->result = SaveFile(file, state->form, state->session, withCancel);
        },
        [this, state](bool) {
            session_ = std::move(state->session);
            Saved(state);
        });
    if (!started)
        state->done(false, state->form);
}

void EditorDocument::Saved(const std::shared_ptr<Saving>& state) {
    const SaveResult& result = state->result;
    EditorForm& form = state->form;
    switch (result.status) {
    case SaveStatus::NoPath:
        break;
    case SaveStatus::Saved:
        ordersAtRest_ = form;
        saveReport_ = SaveReport(result);
        if (!result.notStored.empty())
            ShowNotStored(result.notStored);
        if (!result.warning.empty())
            ShowWarning(lang::Word(result.warning));
        state->done(true, form);
        return;
    case SaveStatus::Failed:
        // A running game that took part of a save has a backup to go back to.
        if (!result.backupPath.empty()) {
            OfferBackup(std::move(form), result, std::move(state->done));
            return;
        }
        // A file that cannot be written (read-only, say) still lets its values be kept.
        ShowProblem(QObject::tr("Cannot save"),
                    lang::Word(result.message) +
                        (IsLivePath(path_) ? QString()
                                           : QObject::tr("\n\nFile > Save As... can write "
                                                         "the values into another file.")));
        break;
    case SaveStatus::Unrecognised:
        // Asked again at every save: opening the file anyway was no leave to write into it.
        if (!AskToGoOnAnyway(lang::Word(result.message) +
                                 QObject::tr("\n\nWrite the window's values into it anyway?"),
                             QObject::tr("Save anyway")))
            break;
        state->options.writeUnrecognised = true;
        SaveOnce(state);
        return;
    case SaveStatus::ChangedOnDisk:
        switch (AskAboutChangedFile(lang::Word(result.message))) {
        case ChangedOnDiskChoice::SaveAnyway:
            state->options.saveIfChangedOnDisk = true;
            SaveOnce(state);
            return;
        case ChangedOnDiskChoice::Reload:
            Load(path_, std::move(form), session_.entry, std::move(state->done));
            return;
        case ChangedOnDiskChoice::Cancel:
            break;
        }
        break;
    }
    state->done(false, form);
}

void EditorDocument::SaveAs(const QString& target, EditorForm form, Done done) {
    if (path_.isEmpty() || IsLivePath(path_)) {
        done(false, form);
        return;
    }
    saveReport_.clear();
    auto state = std::make_shared<Saving>();
    state->form = std::move(form);
    state->options = options_;
    state->done = std::move(done);
    SaveAsOnce(target, state);
}

void EditorDocument::SaveAsOnce(const QString& target, const std::shared_ptr<Saving>& state) {
    // As a save: the engine works on copies while the window goes on showing the form.
    state->session = session_;
    const std::string source = QFile::encodeName(path_).toStdString();
    const std::string file = QFile::encodeName(target).toStdString();
    const bool started = waiter_.Start(
        SavingText(target), false,
        [state, source, file](const std::atomic<bool>&) {
            state->result = SaveFileAs(source, file, state->form, state->session, state->options);
        },
        [this, state, target](bool) {
            const SaveResult& result = state->result;
            if (result.status == SaveStatus::Unrecognised) {
                // A copy of a file opened anyway is asked about as a save into it is.
                if (AskToGoOnAnyway(
                        lang::Word(result.message) +
                            QObject::tr("\n\nWrite the window's values into it anyway?"),
                        QObject::tr("Save anyway"))) {
                    state->options.writeUnrecognised = true;
                    SaveAsOnce(target, state);
                    return;
                }
                state->done(false, state->form);
                return;
            }
            if (result.status != SaveStatus::Saved) {
                ShowProblem(QObject::tr("Cannot save"), lang::Word(result.message));
                state->done(false, state->form);
                return;
            }
            session_ = std::move(state->session);
            path_ = target;
            ordersAtRest_ = state->form;
            saveReport_ = SaveAsReport(target, result);
            if (!result.notStored.empty())
                ShowNotStored(result.notStored);
            // A file replaced that had other names, or that another program wrote meanwhile.
            if (!result.warning.empty())
                ShowWarning(lang::Word(result.warning));
            state->done(true, state->form);
        });
    if (!started)
        state->done(false, state->form);
}

bool EditorDocument::HasUnsavedEdits(const EditorForm& form) const {
    if (path_.isEmpty() || !session_.shownAtLoad)
        return false;
    const bool sameOrders = form.cmdTres == ordersAtRest_.cmdTres &&
                            form.optItem == ordersAtRest_.optItem &&
                            form.chkSkills == ordersAtRest_.chkSkills;
    return !sameOrders || !SameValues(form, *session_.shownAtLoad);
}

bool EditorDocument::FileChangedOnDisk() const {
    if (path_.isEmpty())
        return false;
    const ReadResult now = ReadWholeFile(QFile::encodeName(path_).toStdString());
    return !now.ok() || now.bytes != session_.loadedImage;
}

EditorDocument::ChangedOnDiskChoice
EditorDocument::AskAboutChangedFile(const QString& message) const {
    QMessageBox box(QMessageBox::Question, QObject::tr("File changed on disk"),
                    message + QObject::tr("\n\nSave the window's values into it anyway, reload "
                                          "what the file now holds, or cancel?"),
                    QMessageBox::NoButton, dialogParent_);
    box.setObjectName(QStringLiteral("changedOnDiskQuestion"));
    QPushButton* saveAnyway = box.addButton(QObject::tr("Save anyway"), QMessageBox::AcceptRole);
    QPushButton* reload = box.addButton(QObject::tr("Reload"), QMessageBox::ResetRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == saveAnyway)
        return ChangedOnDiskChoice::SaveAnyway;
    if (box.clickedButton() == reload)
        return ChangedOnDiskChoice::Reload;
    return ChangedOnDiskChoice::Cancel;
}

bool EditorDocument::AskToGoOnAnyway(const QString& message, const QString& action) const {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Not a state of this game?"), message,
                    QMessageBox::NoButton, dialogParent_);
    box.setObjectName(QStringLiteral("notThisGameQuestion"));
    QPushButton* open = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == open;
}

void EditorDocument::ShowNotStored(const std::vector<StorageNote>& notes) const {
    // Each box by its caption, as the player knows it: "Chr#1 Level", never "txtLevel.0".
    QStringList lines;
    for (const StorageNote& note : notes)
        lines << lang::Word(
            note.Sentence(ControlCaption(note.control->name, note.element).toStdString()));
    QMessageBox box(QMessageBox::Warning, QObject::tr("Not stored as typed"),
                    QObject::tr("The file was saved, but these values are not stored as they "
                                "were typed:"),
                    QMessageBox::Ok, dialogParent_);
    box.setObjectName(QStringLiteral("notStoredMessage"));
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    box.exec();
}

std::optional<std::string>
EditorDocument::AskWhichState(const QString& path, const std::vector<std::string>& states) const {
    // The archive holds the state saved last at its end: the newest comes first here.
    QStringList newestFirst;
    for (auto state = states.rbegin(); state != states.rend(); ++state)
        newestFirst << QString::fromStdString(*state);
    QInputDialog question(dialogParent_);
    question.setObjectName(QStringLiteral("whichStateQuestion"));
    question.setWindowTitle(QObject::tr("Which state?"));
    question.setLabelText(
        QObject::tr("%1 holds several save states. Open which one (the newest first)?")
            .arg(QFileInfo(path).fileName()));
    question.setOption(QInputDialog::UseListViewForComboBoxItems);
    question.setComboBoxItems(newestFirst);
    question.setTextValue(newestFirst.constFirst());
    if (question.exec() != QDialog::Accepted)
        return std::nullopt;
    return question.textValue().toStdString();
}

void EditorDocument::OfferBackup(EditorForm form, const SaveResult& failed, Done done) {
    QMessageBox box(QMessageBox::Critical, QObject::tr("Cannot save"), lang::Word(failed.message),
                    QMessageBox::NoButton, dialogParent_);
    QPushButton* restore = box.addButton(QObject::tr("&Restore Backup"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreBackupButton"));
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() != restore) {
        done(false, form);
        return;
    }
    struct Restoring {
        RestoreResult restored;
        Report resumeError;
    };
    auto state = std::make_shared<Restoring>();
    auto shown = std::make_shared<EditorForm>(std::move(form));
    const std::string file = QFile::encodeName(path_).toStdString();
    const bool started = waiter_.Start(
        RestoringText(path_), IsLivePath(path_),
        [state, file, backup = failed.backupPath,
         loaded = session_.loadedGame](const std::atomic<bool>& cancel) {
            state->restored = RestoreBackup(file, backup, std::chrono::system_clock::now(),
                                            {.cancel = &cancel, .loadedGame = loaded});
            // The failed save left the game paused; with its memory back, it plays on.
            if (state->restored.ok())
                state->resumeError = OpenSource(file, {.cancel = &cancel})->PlayOn();
        },
        [this, state, shown, done](bool) {
            if (!state->restored.ok()) {
                ShowProblem(QObject::tr("Cannot restore"), lang::Word(state->restored.error));
                done(false, *shown);
                return;
            }
            if (!state->restored.warning.empty())
                ShowWarning(lang::Word(state->restored.warning));
            if (!state->resumeError.empty())
                ShowWarning(lang::Word(state->resumeError));
            Load(path_, std::move(*shown), session_.entry, done);
        });
    if (!started)
        done(false, *shown);
}

void EditorDocument::ShowProblem(const QString& title, const QString& text) const {
    QMessageBox::critical(dialogParent_, title, text);
}

void EditorDocument::ShowWarning(const QString& text) const {
    QMessageBox::warning(dialogParent_, QObject::tr("Check the file"), text);
}

} // namespace ardentide::ui
