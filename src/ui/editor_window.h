#pragma once
// The main window "frmEditor": a tab strip over six panels (General and five party slots), the
// menus, and the save state being edited.

#include "editor_document.h"
#include "editor_menus.h"
#include "portrait_store.h"

#include <QMainWindow>
#include <QPointer>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace ardentide::ui {

class CharacterPanel;
class EditHistory;
class GeneralPanel;
class HelpWindow;
class TabStrip;
class ZoomedSurface;

inline constexpr int kPanelCount = 1 + layout::kSlotCount;

// Entries of the open dialog's file type list: all save states first, then each emulator's.
QStringList SaveStateFilters();

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // Asks the player for a save state to open, starting in the folder of the file being edited
    // (or at the file last picked); an empty
    // result means the player cancelled. Tests put their own in place of the file dialog.
    using OpenDialog = std::function<QString(QWidget* parent, const QString& startAt)>;
    // Asks for the RetroArch to connect to: "retroarch://host:port", or empty when cancelled.
    using ConnectAsk = std::function<QString(QWidget* parent)>;
    // Asks where Save As writes, starting at the current file; empty when cancelled.
    using SaveAsDialog = std::function<QString(QWidget* parent, const QString& current)>;

    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    void setOpenDialog(OpenDialog dialog) { openDialog_ = std::move(dialog); }
    void setConnectAsk(ConnectAsk ask) { connectAsk_ = std::move(ask); }
    void setSaveAsDialog(SaveAsDialog dialog) { saveAsDialog_ = std::move(dialog); }
    EditorDocument& document() { return document_; }

    // Whether the loaded file is shown, once a load has ended.
    using Loaded = std::function<void(bool loaded)>;
    // Loads a file as if it had been picked in the open dialog, or a running game
    // ("retroarch://host:port"). Returns at once; done follows once the load has ended, or at
    // once with false when the window is busy with other work.
    void loadPath(const QString& path, const std::string& entry = {}, Loaded done = {});
    // Whether the window waits for the engine: it takes no other order on its file meanwhile.
    bool waiting() const { return document_.waiter().busy(); }
    QString currentPath() const { return document_.path(); }

    // What the controls hold now.
    EditorForm form() const;
    // Shows values a running game followed holds (View > Follow the Game), as no edit of the
    // player's: the history of edits stays as it was.
    void showFollowed(const EditorForm& form) { ShowForm(form); }

    TabStrip* tabStrip() const { return tabs_; }
    // What a start without a file says to do; hidden once a file is shown. A layout of rows,
    // with room for more below its text.
    QWidget* startHint() const { return startHint_; }
    // The notice below the tabs that the file changed on disk, with its Reload button.
    QWidget* changeNotice() const { return changeNotice_; }
    QWidget* panel(int index) const;
    // The zoom of the panels in percent (100: the table's places), as the window's size gives it.
    int zoom() const;
    // Builds the menus, the panels, the status bar's texts and the open help anew in the
    // language in use, keeping what they show: the values, the tab, the zoom, the edits' history.
    void Retranslate();

    // The zoom of a first start on this window's screen (see FirstStartZoom).
    int firstStartZoom() const;
    // Gives the window the size of its panels at percent, and remembers it for the next start.
    void setZoom(int percent);

    // The status bar's Cancel while the window waits for the engine (Esc does the same).
    QPushButton* cancelButton() const { return waitCancel_; }

public slots:
    void fileLoad();
    void fileConnect();
    void fileSave();
    void fileSaveAs();
    void fileRevert();
    // Opens an entry of File > Recent Files; a file that is gone is said so and leaves the list.
    void fileOpenRecent(const QString& path);
    // Closes every editor window, asking nothing.
    void fileExit();
    void editUndo();
    void editRedo();
    void editCut();
    void editCopy();
    void editPaste();
    void editSelectAll();
    void fileRestoreBackup();
    void fileCompareWith();
    void viewItemList();
    void viewZoomIn();
    void viewZoomOut();
    void viewActualSize();
    void helpTopics();
    void helpAbout();
    void showHelp();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* MakeWorkingSurface();
    void MakeCharacterPanels() const;
    void SelectPanel(int index);
    void AddTabKeys();
    void FocusFirstControl(QWidget* panel);
    void ShowForm(const EditorForm& form);
    // After a load: the form read, and what the window shows of the file.
    void ShowLoaded(const QString& path, const EditorForm& form);
    // After a save into the current file or another: the form saved (or reloaded).
    void ShowSaved(bool changed, const EditorForm& form, const QString& remember);
    // Puts a backup back in place of the file, asking again when no layer recognises it.
    void RestoreBackupFile(const QString& backup, bool writeUnrecognised);
    struct Comparing;
    // Reads the other state of File > Compare With (entry: of an archive of several; first: the
    // states of such an archive are gathered when it holds no entry of the name).
    void CompareOther(const std::shared_ptr<Comparing>& c, const std::string& entry, bool first);
    // After a read of File > Compare With: asks which state, says why not, or compares.
    void CompareRead(const std::shared_ptr<Comparing>& c, bool completed);
    void ShowFileName();
    void WatchFile();
    void FileChangedOnDisk();
    void MakeChangeNotice();
    void MakeStartHint();
    void WordStatusBar();
    void WatchEdits(QWidget* panel);
    void MakeWaitNotice();
    void WaitStarted(const QString& what, bool cancellable);
    void WaitEnded();
    QLineEdit* FocusedBox() const;
    void UpdateEditActions();

    PortraitStore portraits_;
    EditorDocument document_;
    OpenDialog openDialog_;
    ConnectAsk connectAsk_;
    SaveAsDialog saveAsDialog_;
    EditHistory* history_ = nullptr;
    QString lastPicked_;
    TabStrip* tabs_ = nullptr;
    GeneralPanel* general_ = nullptr;
    ZoomedSurface* surface_ = nullptr;
    // The item list's entries, which View > Item List shows and edits.
    ItemListEntries itemList_{};
    // Built on first need (see MakeCharacterPanels), also from the const accessors.
    mutable std::array<CharacterPanel*, layout::kSlotCount> characters_{};
    mutable std::array<QWidget*, kPanelCount> panels_{};
    HelpWindow* help_ = nullptr;
    EditorMenus menus_;
    QFileSystemWatcher* watcher_ = nullptr;
    QWidget* changeNotice_ = nullptr; // in the status bar: the file changed on disk, Reload
    QWidget* startHint_ = nullptr;
    QLabel* startHintText_ = nullptr;
    QPushButton* startFind_ = nullptr;
    QLabel* changeNoticeText_ = nullptr;
    QPushButton* reload_ = nullptr;
    bool placed_ = false;
    // While the engine works off the window's thread: Cancel, Esc, and what was usable before.
    QPushButton* waitCancel_ = nullptr;
    QShortcut* waitEscape_ = nullptr;
    QList<QAction*> enabledBeforeWait_;
    QPointer<QWidget> focusBeforeWait_;
    bool closeAfterWait_ = false;
};

} // namespace ardentide::ui
