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

bool EditorDocument::Load(const QString& path, EditorForm& form, const std::string& entry) {
    // Loaded aside first: a file the player decides not to open, or a load the player cancels,
    // leaves everything as it was.
    LoadResult result;
    EditorForm loaded = form;
    EditingSession session;
    cancelReport_.clear();
    if (!LoadAside(path, entry, result, loaded, session))
        return false;
    if (!result.entries.empty()) {
        const std::optional<std::string> picked = AskWhichState(path, result.entries);
        if (!picked)
            return false;
        if (!LoadAside(path, *picked, result, loaded, session))
            return false;
    }
    switch (result.status) {
    case LoadStatus::NoPath:
        return false;
    case LoadStatus::Failed:
        // The current file stays what it was: saving must never write one file's values into
        // another that could not be read.
        ShowProblem(QObject::tr("Cannot load"), lang::Word(result.error));
        return false;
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
            return false;
        form = std::move(loaded);
        session_ = std::move(session);
        ordersAtRest_ = form;
        path_ = path;
        if (result.recognised && !result.warning.empty())
            ShowWarning(lang::Word(result.warning));
        return true;
    }
    }
    return false;
}

bool EditorDocument::LoadAside(const QString& path, const std::string& entry, LoadResult& result,
                               EditorForm& loaded, EditingSession& session) {
    const std::string file = QFile::encodeName(path).toStdString();
    if (waiter_.Run(ReadingText(path), true, [&](const std::atomic<bool>& cancel) {
            result = LoadFile(file, loaded, session, entry, nullptr, &cancel);
        }))
        return true;
    // What was read is dropped; a running game left paused is said so in the reason.
    cancelReport_ =
        result.ok() ? QObject::tr("Cancelled. Nothing was loaded.") : lang::Word(result.error);
    return false;
}

bool EditorDocument::Save(EditorForm& form) {
    if (path_.isEmpty())
        return false;
    SaveOptions options = options_;
    saveReport_.clear();
    for (;;) {
        SaveResult result;
        {
            // The save works on copies: the window goes on showing the form and the stored
            // names meanwhile. A file is not cancelled, for it is soon replaced whole; a running
            // game that is cancelled tells what it took.
            const std::string file = QFile::encodeName(path_).toStdString();
            EditorForm saving = form;
            EditingSession session = session_;
            waiter_.Run(SavingText(path_), IsLivePath(path_), [&](const std::atomic<bool>& cancel) {
                SaveOptions withCancel = options;
                withCancel.cancel = &cancel;
                result = SaveFile(file, saving, session, withCancel);
            });
            form = std::move(saving);
            session_ = std::move(session);
        }
        switch (result.status) {
        case SaveStatus::NoPath:
            return false;
        case SaveStatus::Saved:
            ordersAtRest_ = form;
            saveReport_ = SaveReport(result);
            if (!result.notStored.empty())
                ShowNotStored(result.notStored);
            if (!result.warning.empty())
                ShowWarning(lang::Word(result.warning));
            return true;
        case SaveStatus::Failed:
            // A running game that took part of a save has a backup to go back to.
            if (!result.backupPath.empty())
                return OfferBackup(form, result);
            // A file that cannot be written (read-only, say) still lets its values be kept.
            ShowProblem(QObject::tr("Cannot save"),
                        lang::Word(result.message) +
                            (IsLivePath(path_) ? QString()
                                               : QObject::tr("\n\nFile > Save As... can write "
                                                             "the values into another file.")));
            return false;
        case SaveStatus::Unrecognised:
            // Asked again at every save: opening the file anyway was no leave to write into it.
            if (!AskToGoOnAnyway(lang::Word(result.message) +
                                     QObject::tr("\n\nWrite the window's values into it anyway?"),
                                 QObject::tr("Save anyway")))
                return false;
            options.writeUnrecognised = true;
            continue;
        case SaveStatus::ChangedOnDisk:
            switch (AskAboutChangedFile(lang::Word(result.message))) {
            case ChangedOnDiskChoice::SaveAnyway:
                options.saveIfChangedOnDisk = true;
                continue;
            case ChangedOnDiskChoice::Reload:
                return Load(path_, form, session_.entry);
            case ChangedOnDiskChoice::Cancel:
                return false;
            }
        }
        return false;
    }
}

bool EditorDocument::SaveAs(const QString& target, EditorForm& form) {
    if (path_.isEmpty() || IsLivePath(path_))
        return false;
    saveReport_.clear();
    SaveResult result;
    {
        // As a save: the engine works on copies while the window goes on showing the form.
        const std::string source = QFile::encodeName(path_).toStdString();
        const std::string file = QFile::encodeName(target).toStdString();
        EditorForm saving = form;
        EditingSession session = session_;
        waiter_.Run(SavingText(target), false, [&](const std::atomic<bool>&) {
            result = SaveFileAs(source, file, saving, session, options_);
        });
        if (result.status != SaveStatus::Saved) {
            ShowProblem(QObject::tr("Cannot save"), lang::Word(result.message));
            return false;
        }
        form = std::move(saving);
        session_ = std::move(session);
    }
    path_ = target;
    ordersAtRest_ = form;
    saveReport_ = SaveAsReport(target, result);
    if (!result.notStored.empty())
        ShowNotStored(result.notStored);
    return true;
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

bool EditorDocument::OfferBackup(EditorForm& form, const SaveResult& failed) {
    QMessageBox box(QMessageBox::Critical, QObject::tr("Cannot save"), lang::Word(failed.message),
                    QMessageBox::NoButton, dialogParent_);
    QPushButton* restore = box.addButton(QObject::tr("&Restore Backup"), QMessageBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restoreBackupButton"));
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() != restore)
        return false;
    RestoreResult restored;
    Report resumeError;
    const std::string file = QFile::encodeName(path_).toStdString();
    waiter_.Run(RestoringText(path_), IsLivePath(path_), [&](const std::atomic<bool>& cancel) {
        restored = RestoreBackup(file, failed.backupPath, std::chrono::system_clock::now(),
                                 {.cancel = &cancel});
        // The failed save left the game paused; with its memory back, it plays on.
        if (restored.ok())
            resumeError = OpenSource(file, {.cancel = &cancel})->PlayOn();
    });
    if (!restored.ok()) {
        ShowProblem(QObject::tr("Cannot restore"), lang::Word(restored.error));
        return false;
    }
    if (!restored.warning.empty())
        ShowWarning(lang::Word(restored.warning));
    if (!resumeError.empty())
        ShowWarning(lang::Word(resumeError));
    return Load(path_, form, session_.entry);
}

void EditorDocument::ShowProblem(const QString& title, const QString& text) const {
    QMessageBox::critical(dialogParent_, title, text);
}

void EditorDocument::ShowWarning(const QString& text) const {
    QMessageBox::warning(dialogParent_, QObject::tr("Check the file"), text);
}

} // namespace ardentide::ui
