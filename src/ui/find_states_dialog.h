#pragma once
// File > Find Save States...: the states of the game in the emulators' folders and the folders
// the player added (remembered), searched on a thread of its own with its progress shown and a
// Cancel; double-click or Enter on one opens it. FindStatesPane is the whole of it without the
// dialog's frame, for any window that wants to offer the list (the start without a file).

#include "finding/state_search.h"

#include <QDialog>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace ardentide::ui {

// The folders the player added, kept in the settings; the default folders are never stored.
QStringList RememberedStateFolders();
void RememberStateFolders(const QStringList& folders);

class FindStatesPane : public QWidget {
    Q_OBJECT
public:
    // Asks for a folder to add, starting at startAt; empty when cancelled. Tests put their own.
    using FolderAsk = std::function<QString(QWidget* parent, const QString& startAt)>;

    explicit FindStatesPane(QWidget* parent = nullptr);
    ~FindStatesPane() override;

    void setFolderAsk(FolderAsk ask) { folderAsk_ = std::move(ask); }
    // Where the default folders are looked for; this process's environment unless told.
    void setEnvironment(const FolderEnvironment& environment) { environment_ = environment; }

    // Starts a search anew, ending one under way first.
    void search();
    void cancel();
    bool searching() const { return running_ != nullptr; }

    QTreeWidget* list() const { return list_; }
    QListWidget* folders() const { return folders_; }
    QLabel* status() const { return status_; }
    QPushButton* cancelButton() const { return cancel_; }
    const std::vector<FoundState>& found() const { return found_; }

signals:
    // The player picked a state: its file and, in an archive of several, its name there.
    void stateChosen(const QString& path, const QString& entry);
    void searchEnded();

private:
    struct Running;
    void addFolder();
    void removeFolder();
    void showFolders(const std::vector<StateFolder>& searched);
    void showProgress(std::size_t files, std::size_t states);
    void finished(const std::shared_ptr<Running>& running);
    void chooseCurrent();

    FolderEnvironment environment_ = FolderEnvironment::OfThisProcess();
    FolderAsk folderAsk_;
    QTreeWidget* list_ = nullptr;
    QListWidget* folders_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* again_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* open_ = nullptr;
    std::shared_ptr<Running> running_;
    std::vector<FoundState> found_;
};

class FindStatesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindStatesDialog(QWidget* parent = nullptr);
    FindStatesPane* pane() const { return pane_; }

private:
    FindStatesPane* pane_ = nullptr;
};

class EditorWindow;
// File > Find Save States...: the dialog, searching at once; the state picked opens in window.
void FindSaveStates(EditorWindow* window);

} // namespace ardentide::ui
