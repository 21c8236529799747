#include "editor_window.h"

#include "connect_dialog.h"

#include "ui_resources.h"

#include "about_dialog.h"
#include "character_panel.h"
#include "edit_history.h"
#include "editing/restore_backup.h"
#include "editor_menus.h"
#include "fields/panel_places.h"
#include "find_states_dialog.h"
#include "fonts.h"
#include "formats/readable_formats.h"
#include "general_panel.h"
#include "help_window.h"
#include "history_dialogs.h"
#include "item_list_dialog.h"
#include "lang/language.h"
#include "recent_files.h"
#include "status_bar.h"
#include "stores/backups.h"
#include "tab_pane.h"
#include "tab_strip.h"
#include "twips.h"
#include "zoom.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace ardentide::ui {
namespace {

constexpr const char* kCaption =
    QT_TRANSLATE_NOOP("ardentide::ui::EditorWindow", "Ardentide Save State Editor v1.1");
const QRect kClientArea = TwipsRect(0, 0, 5430, 6000);
const QRect kTabStripArea = TwipsRect(120, 120, 5175, 5775);
const QRect kPanelArea = TwipsRect(240, 480, places::kPanelSize.width, places::kPanelSize.height);

QString PickSaveState(QWidget* parent, const QString& startAt) {
    const QStringList filters = SaveStateFilters();
    return QFileDialog::getOpenFileName(parent, EditorWindow::tr("Open"), startAt,
                                        filters.join(QStringLiteral(";;")));
}

// Save As starts at the current file, its folder and name, and gives a name typed without one
// the current file's ending, so that the emulator finds the copy among its states.
QString PickSaveAsPath(QWidget* parent, const QString& current) {
    QFileDialog dialog(parent, EditorWindow::tr("Save As"), current);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(current).suffix());
    dialog.selectFile(current);
    dialog.setNameFilters({EditorWindow::tr("All files (*)")});
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// Every save state the engine reads first, so that the dialog shows the states of any emulator
// as it opens; then one entry per emulator, ZSNES first, then all files.
QStringList SaveStateFilters() {
    const auto text = [](std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    };
    QStringList filters, everyPattern;
    for (const ReadableFormat& format : kReadableFormats) {
        QStringList patterns;
        for (const std::string_view pattern : format.patterns)
            patterns << text(pattern);
        everyPattern << patterns;
        filters << QStringLiteral("%1 (%2)").arg(lang::EngineText(format.filterName),
                                                 patterns.join(QLatin1Char(' ')));
    }
    filters.prepend(EditorWindow::tr("All save states (%1)").arg(everyPattern.join(u' ')));
    return filters << EditorWindow::tr("All files (*)");
}

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), document_(this), openDialog_(PickSaveState),
      connectAsk_([](QWidget* parent) {
          ConnectDialog dialog(parent);
          return dialog.exec() == QDialog::Accepted ? dialog.source() : QString();
      }),
      saveAsDialog_(PickSaveAsPath) {
    EnsureResources();
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(tr(kCaption));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/app.bmp"));
    icon.addFile(QStringLiteral(":/icons/app16.bmp"));
    setWindowIcon(icon);
    setFont(WindowFont());
    setAcceptDrops(true);

    setCentralWidget(MakeWorkingSurface());
    menus_ = AddEditorMenus(this);
    menus_.save->setEnabled(false); // nothing to save into until a file is loaded
    setStatusBar(new StatusBar(this));
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setSizeGripEnabled(false);
    MakeStartHint();
    MakeChangeNotice();
    MakeWaitNotice();
    WordStatusBar();
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &EditorWindow::FileChangedOnDisk);

    // The window starts with every box empty, as a default form holds them.
    history_ = new EditHistory([this] { return form(); },
                               [this](const EditorForm& shown) {
                                   ShowForm(shown);
                                   ShowFileName();
                               },
                               this);
    connect(history_, &EditHistory::changed, this, &EditorWindow::UpdateEditActions);
    // An edit undone or redone on another tab is shown there.
    connect(history_, &EditHistory::applied, this,
            [this](const EditorForm& before, const EditorForm& after) {
                if (const int tab = PanelOfChange(before, after); tab >= 0)
                    tabs_->setCurrentIndex(tab);
            });
    connect(qApp, &QApplication::focusChanged, this, &EditorWindow::UpdateEditActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditorWindow::UpdateEditActions);
    connect(menus_.file, &QMenu::aboutToShow, this, [this] {
        ShowRecentFiles(menus_.recent, [this](const QString& path) { fileOpenRecent(path); });
    });
    WatchEdits(general_);
    UpdateEditActions();
    // The layout is drawn for 100%; the window may grow from there, the surface scaling with it.
    surface_->TakeIn();

    AddTabKeys();

    // F1 opens the help; the Topics entry only shows the key beside its caption.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &EditorWindow::showHelp);

    SelectPanel(0);
    ShowFileName();
}

EditorWindow::~EditorWindow() {
    // The controls go after this part of the window, and the focus moves as they do: nothing may
    // ask the window for its form meanwhile.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    delete history_;
    history_ = nullptr;
}

QWidget* EditorWindow::MakeWorkingSurface() {
    auto* surface = new ZoomedSurface(kClientArea.size(), this);
    surface->setObjectName(QStringLiteral("clientArea"));

    tabs_ = new TabStrip(surface);
    tabs_->setAccessibleName(tr("General and party slots", "the tab strip, to a screen reader"));
    tabs_->addTab(tr("General"));
    for (int slot = 1; slot <= layout::kSlotCount; ++slot)
        tabs_->addTab(tr("Chr#%1").arg(slot));
    const int tabHeight = tabs_->sizeHint().height();
    // The strip may reach to the window's edge, beyond the pane's: the tabs of a language with
    // longer captions take that room rather than being cut.
    tabs_->setGeometry(kTabStripArea.left(), kTabStripArea.top(),
                       kClientArea.width() - kTabStripArea.left(), tabHeight);

    auto* pane = new TabPane(tabs_, surface);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs_);
    pane->setGeometry(kTabStripArea.adjusted(0, tabHeight - overlap, 0, 0));
    tabs_->raise();

    general_ = new GeneralPanel(surface);
    general_->setAccessibleName(tabs_->tabText(0));
    panels_[0] = general_;
    general_->setGeometry(kPanelArea);
    general_->raise();
    // Zoomed, a slot's equipment lists take the room their longest entries need; the General
    // panel's controls stay as the table places them, in the middle of the wider panel.
    QList<int> widening;
    for (const int line : places::kListWideningLines)
        widening.append(kPanelArea.left() + Px(line));
    surface->setWidening(PanelFont(), widening);
    surface->KeepTogether(general_);
    surface_ = surface;
    connect(tabs_, &QTabBar::currentChanged, this, &EditorWindow::SelectPanel);
    return surface;
}

// The five character panels are hidden at start, and building them is most of the window's cost:
// they are built just after the window is first shown, or earlier when anything asks for them.
void EditorWindow::MakeCharacterPanels() const {
    if (characters_[0] != nullptr)
        return;
    for (int slot = 0; slot < layout::kSlotCount; ++slot) {
        auto* panel = new CharacterPanel(slot, portraits_, document_.storedNames(), surface_);
        panel->setAccessibleName(tabs_->tabText(slot + 1));
        characters_[static_cast<std::size_t>(slot)] = panel;
        panels_[static_cast<std::size_t>(slot + 1)] = panel;
        panel->setGeometry(kPanelArea);
        panel->raise();
        const bool selected = tabs_->currentIndex() == slot + 1;
        panel->setEnabled(selected);
        panel->setVisible(selected);
        // Built on first need, also from const accessors; the window itself is never const.
        const_cast<EditorWindow*>(this)->WatchEdits(panel);
    }
    surface_->TakeIn(); // placed at the window's zoom
}

// Ctrl+Tab and Ctrl+PgDown select the next tab, Ctrl+Shift+Tab and Ctrl+PgUp the one before,
// wrapping around, wherever the focus is in the window; the focus follows into the new tab's
// panel unless it was on the tab strip.
void EditorWindow::AddTabKeys() {
    const auto add = [this](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, step] {
                if (document_.waiter().busy())
                    return;
                const int count = tabs_->count();
                const bool onStrip = QApplication::focusWidget() == tabs_;
                tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
                if (!onStrip)
                    FocusFirstControl(panel(tabs_->currentIndex()));
            });
        }
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, +1);
    add({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        -1);
}

void EditorWindow::FocusFirstControl(QWidget* panel) {
    if (panel == nullptr)
        return;
    for (QWidget* next = panel->nextInFocusChain(); next != panel && panel->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(panel)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int EditorWindow::zoom() const {
    return qRound(surface_->factor() * 100);
}

void EditorWindow::setZoom(int percent) {
    percent = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
    surface_->setRequested(percent);
    // The window keeps its menu and status bars as they are and takes the panels' new size.
    const QSize chrome =
        isVisible() ? size() - centralWidget()->size() : sizeHint() - surface_->sizeHint();
    resize(surface_->sizeHint() + chrome);
    RememberZoom(percent);
}

int EditorWindow::firstStartZoom() const {
    // The window's frame and title bar, which the desktop adds, are not known before it shows.
    constexpr int kFrameRoom = 48;
    const QSize chrome = sizeHint() - surface_->sizeHint() + QSize(kFrameRoom / 4, kFrameRoom);
    return FirstStartZoom(PanelFont(), surface_->actualSize(),
                          static_cast<int>(std::size(places::kListWideningLines)), chrome,
                          screen()->availableGeometry().size());
}

void EditorWindow::viewZoomIn() {
    setZoom(NextZoomStep(zoom(), +1));
}

void EditorWindow::viewZoomOut() {
    setZoom(NextZoomStep(zoom(), -1));
}

void EditorWindow::viewActualSize() {
    setZoom(kZoomSteps.front());
}

void EditorWindow::WatchEdits(QWidget* panel) {
    // Every edit of a value or an order updates the title's mark of unsaved edits.
    for (QLineEdit* box : panel->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, &EditorWindow::ShowFileName);
    for (QComboBox* list : panel->findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &EditorWindow::ShowFileName);
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::toggled, this, &EditorWindow::ShowFileName);
        connect(button, &QAbstractButton::clicked, this, &EditorWindow::ShowFileName);
    }
    history_->Watch(panel);
    for (QLineEdit* box : panel->findChildren<QLineEdit*>())
        connect(box, &QLineEdit::selectionChanged, this, &EditorWindow::UpdateEditActions);
}

QWidget* EditorWindow::panel(int index) const {
    if (index > 0)
        MakeCharacterPanels();
    return panels_[static_cast<std::size_t>(index)];
}

void EditorWindow::SelectPanel(int index) {
    if (index > 0)
        MakeCharacterPanels();
    // Exactly the selected tab's panel is seen and usable; the others leave the focus order.
    for (int i = 0; i < kPanelCount; ++i) {
        QWidget* panel = panels_[static_cast<std::size_t>(i)];
        if (panel == nullptr)
            continue;
        panel->setEnabled(i == index);
        panel->setVisible(i == index);
    }
}

EditorForm EditorWindow::form() const {
    MakeCharacterPanels();
    EditorForm result;
    general_->Collect(result);
    for (const CharacterPanel* panel : characters_)
        panel->Collect(result);
    result.itemList = itemList_;
    return result;
}

void EditorWindow::ShowForm(const EditorForm& form) {
    MakeCharacterPanels();
    history_->Quietly([&] {
        general_->Show(form);
        for (CharacterPanel* panel : characters_)
            panel->Show(form);
    });
    itemList_ = form.itemList;
}

void EditorWindow::loadPath(const QString& path, const std::string& entry, Loaded done) {
    if (document_.waiter().busy()) {
        if (done)
            done(false);
        return;
    }
    document_.Load(path, form(), entry, [this, path, done](bool changed, EditorForm& shown) {
        if (changed)
            ShowLoaded(path, shown);
        else if (!document_.cancelReport().isEmpty())
            statusBar()->showMessage(document_.cancelReport());
        if (done)
            done(changed);
    });
}

void EditorWindow::ShowLoaded(const QString& path, const EditorForm& form) {
    ShowForm(form);
    ShowFileName();
    history_->Restart();
    RememberRecent(path);
    statusBar()->clearMessage();
    // A running game's values are those of the moment they were read.
    if (IsLivePath(path))
        statusBar()->showMessage(
            tr("Read from %1 at %2. F5 reads again.")
                .arg(path, QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    WatchFile();
}

void EditorWindow::ShowFileName() {
    const QString caption = tr(kCaption);
    // "[*]" is where Qt puts the "*" of a window with unsaved edits.
    // A running game is named by its address, a file by its name.
    const QString name =
        IsLivePath(document_.path()) ? document_.path() : QFileInfo(document_.path()).fileName();
    setWindowTitle(document_.path().isEmpty() ? caption
                                              : name + QStringLiteral("[*] - ") + caption);
    // Before a load there is nothing to compare with (nor any character panel to build).
    setWindowModified(!document_.path().isEmpty() && document_.HasUnsavedEdits(form()));
    const bool loaded = !document_.path().isEmpty();
    startHint_->setVisible(!loaded);
    for (QAction* action :
         {menus_.save, menus_.revert, menus_.restore, menus_.compare, menus_.itemList})
        action->setEnabled(loaded);
    // A running game's memory is no state an emulator opens: there is nothing to save as a file.
    menus_.saveAs->setEnabled(loaded && !IsLivePath(document_.path()));
}

void EditorWindow::MakeChangeNotice() {
    changeNotice_ = new QWidget(this);
    changeNotice_->setObjectName(QStringLiteral("changeNotice"));
    auto* text = new QLabel(changeNotice_);
    changeNoticeText_ = text;
    auto* reload = new QPushButton(changeNotice_);
    reload_ = reload;
    reload->setObjectName(QStringLiteral("reloadButton"));
    auto* layout = new QHBoxLayout(changeNotice_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    layout->addWidget(reload);
    statusBar()->addWidget(changeNotice_, 1);
    changeNotice_->hide();
    connect(reload, &QPushButton::clicked, this, &EditorWindow::fileRevert);
}

void EditorWindow::MakeStartHint() {
    startHint_ = new QWidget(this);
    startHint_->setObjectName(QStringLiteral("startHint"));
    auto* rows = new QVBoxLayout(startHint_);
    rows->setContentsMargins(0, 0, 0, 0);
    startHintText_ = new QLabel(startHint_);
    startHintText_->setObjectName(QStringLiteral("startHintText"));
    startHintText_->setWordWrap(true);
    // The player who does not know where the emulators keep their states is one press from them.
    startFind_ = new QPushButton(startHint_);
    startFind_->setObjectName(QStringLiteral("startFindStates"));
    // Tab walks the panel shown, as everywhere in the window; the shortcut reaches the search.
    startFind_->setFocusPolicy(Qt::NoFocus);
    connect(startFind_, &QPushButton::clicked, this, [this] { FindSaveStates(this); });
    auto* row = new QHBoxLayout;
    row->addWidget(startHintText_, 1);
    row->addWidget(startFind_, 0, Qt::AlignVCenter);
    rows->addLayout(row);
    statusBar()->addWidget(startHint_, 1);
}

// The status bar's own texts in the language in use.
void EditorWindow::WordStatusBar() {
    changeNoticeText_->setText(tr("The file has changed on disk."));
    reload_->setText(tr("&Reload"));
    waitCancel_->setText(tr("Cancel"));
    waitCancel_->setToolTip(tr("Stop waiting (Esc)"));
    QStringList emulators;
    for (const ReadableFormat& format : kReadableFormats)
        emulators << QString::fromUtf8(format.emulator.data(),
                                       static_cast<qsizetype>(format.emulator.size()));
    startHintText_->setText(
        tr("No save state is open. Drop one on this window, or pick File > Load (Ctrl+O). "
           "States of %1 are read.")
            .arg(emulators.join(tr(", ", "between the emulators' names"))));
    // No access key: the menu's File > Find Save States (Ctrl+Shift+F) is the keyboard's way, and
    // the panels' captions keep their keys to themselves.
    startFind_->setText(tr("Find Save States..."));
    startFind_->setToolTip(
        tr("Lists the states of the game in the emulators' folders (Ctrl+Shift+F)"));
}

void EditorWindow::Retranslate() {
    // Everything the panels and menus show is kept, then shown again in their new words.
    const EditorForm shown = form();
    const int tab = tabs_->currentIndex();
    const int percent = zoom();
    const bool modified = isWindowModified();
    setWindowTitle(tr(kCaption));

    // View > Follow the Game keeps the player's choice through the new menus.
    const QAction* followed = findChild<QAction*>(QStringLiteral("mnuViewFollow"));
    const bool follow = followed == nullptr || followed->isChecked();
    menuBar()->clear();
    qDeleteAll(menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menus_ = AddEditorMenus(this);
    if (QAction* toggle = findChild<QAction*>(QStringLiteral("mnuViewFollow")))
        toggle->setChecked(follow);
    connect(menus_.file, &QMenu::aboutToShow, this, [this] {
        ShowRecentFiles(menus_.recent, [this](const QString& path) { fileOpenRecent(path); });
    });

    QWidget* old = takeCentralWidget();
    characters_ = {};
    panels_ = {};
    delete old;
    setCentralWidget(MakeWorkingSurface());
    surface_->setRequested(percent);
    surface_->TakeIn();
    WatchEdits(general_);
    MakeCharacterPanels();
    ShowForm(shown);
    tabs_->setCurrentIndex(tab);
    SelectPanel(tab);
    WordStatusBar();
    ShowFileName();
    setWindowModified(modified);
    UpdateEditActions();

    if (help_ != nullptr) {
        const bool open = help_->isVisible();
        delete help_;
        help_ = nullptr;
        if (open)
            showHelp();
    }
}

void EditorWindow::MakeWaitNotice() {
    waitCancel_ = new QPushButton(this);
    waitCancel_->setObjectName(QStringLiteral("cancelWaitButton"));
    statusBar()->addPermanentWidget(waitCancel_);
    waitCancel_->hide();
    waitEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    waitEscape_->setEnabled(false);
    Waiter* waiter = &document_.waiter();
    connect(waitCancel_, &QPushButton::clicked, waiter, &Waiter::cancel);
    connect(waitEscape_, &QShortcut::activated, waiter, &Waiter::cancel);
    connect(waiter, &Waiter::started, this, &EditorWindow::WaitStarted);
    connect(waiter, &Waiter::finished, this, &EditorWindow::WaitEnded);
    connect(waiter, &Waiter::cancelling, this, [this] {
        waitCancel_->setEnabled(false);
        statusBar()->showMessage(tr("Cancelling..."));
    });
}

// The window goes on repainting while it waits, but takes no other order and no edit: the
// engine works on what the window showed when the wait began.
void EditorWindow::WaitStarted(const QString& what, bool cancellable) {
    focusBeforeWait_ = QApplication::focusWidget();
    enabledBeforeWait_.clear();
    for (QAction* action : menuBar()->findChildren<QAction*>()) {
        if (action->isEnabled()) {
            enabledBeforeWait_ << action;
            action->setEnabled(false);
        }
    }
    menuBar()->setEnabled(false);
    centralWidget()->setEnabled(false);
    changeNotice_->setEnabled(false);
    statusBar()->showMessage(what);
    waitCancel_->setEnabled(cancellable);
    waitCancel_->show();
    waitEscape_->setEnabled(cancellable);
}

void EditorWindow::WaitEnded() {
    waitCancel_->hide();
    waitEscape_->setEnabled(false);
    statusBar()->clearMessage();
    for (QAction* action : std::as_const(enabledBeforeWait_))
        action->setEnabled(true);
    enabledBeforeWait_.clear();
    menuBar()->setEnabled(true);
    centralWidget()->setEnabled(true);
    changeNotice_->setEnabled(true);
    if (focusBeforeWait_ != nullptr)
        focusBeforeWait_->setFocus();
    UpdateEditActions();
    if (closeAfterWait_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The engine may be writing what the window showed: the window closes once it is done.
    if (document_.waiter().busy()) {
        closeAfterWait_ = true;
        document_.waiter().cancel();
        event->ignore();
        return;
    }
    // A window resized by hand is kept at the zoom its size gave it, as one zoomed by the menu.
    if (placed_)
        RememberZoom(zoom());
    QMainWindow::closeEvent(event);
}

void EditorWindow::WatchFile() {
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    // A running game changes all the time; F5 re-reads it.
    if (!document_.path().isEmpty() && !IsLivePath(document_.path()))
        watcher_->addPath(document_.path());
    changeNotice_->hide();
}

void EditorWindow::FileChangedOnDisk() {
    // The window's own save may be replacing the file right now; it watches it again after.
    if (document_.waiter().busy())
        return;
    // An emulator replaces the file rather than writing into it, which ends the watch.
    if (!watcher_->files().contains(document_.path()) && QFileInfo::exists(document_.path()))
        watcher_->addPath(document_.path());
    // The editor's own saves change the file too; only a change by someone else is news.
    if (document_.FileChangedOnDisk()) {
        statusBar()->clearMessage();
        changeNotice_->show();
    }
}

void EditorWindow::fileLoad() {
    // The dialog starts in the folder of the file being edited, else where the last pick was.
    const QString start = document_.path().isEmpty() || IsLivePath(document_.path())
                              ? lastPicked_
                              : QFileInfo(document_.path()).absolutePath();
    const QString picked = openDialog_(this, start);
    if (picked.isEmpty())
        return;
    lastPicked_ = picked;
    loadPath(picked);
}

void EditorWindow::fileConnect() {
    const QString source = connectAsk_(this);
    if (!source.isEmpty())
        loadPath(source);
}

void EditorWindow::fileSave() {
    if (document_.waiter().busy())
        return;
    document_.Save(
        form(), [this](bool changed, EditorForm& shown) { ShowSaved(changed, shown, QString()); });
}

void EditorWindow::fileSaveAs() {
    const QString current = document_.path();
    if (current.isEmpty() || IsLivePath(current) || document_.waiter().busy())
        return;
    const QString target = saveAsDialog_(this, current);
    if (target.isEmpty())
        return;
    // Saving as the file itself is a save, with its question when the file changed on disk.
    const QFileInfo picked(target);
    if (picked.exists() && picked.canonicalFilePath() == QFileInfo(current).canonicalFilePath()) {
        fileSave();
        return;
    }
    document_.SaveAs(target, form(), [this, target](bool changed, EditorForm& shown) {
        ShowSaved(changed, shown, target);
    });
}

void EditorWindow::ShowSaved(bool changed, const EditorForm& form, const QString& remember) {
    if (changed) {
        ShowForm(form);
        ShowFileName();
        history_->Restart();
        if (!remember.isEmpty())
            RememberRecent(remember);
        WatchFile();
    }
    if (!document_.saveReport().isEmpty())
        statusBar()->showMessage(document_.saveReport());
}

void EditorWindow::fileOpenRecent(const QString& path) {
    if (!IsLivePath(path) && !QFileInfo::exists(path)) {
        ForgetRecent(path);
        QMessageBox::warning(this, tr("File not found"),
                             tr("%1 no longer exists. It has been taken off the recent files.")
                                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    loadPath(path);
}

void EditorWindow::fileExit() {
    // Exit ends the program: every window goes, each as its close button closes it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<EditorWindow*>(widget); window != nullptr)
            window->close();
    }
}

QLineEdit* EditorWindow::FocusedBox() const {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return box != nullptr && box->window() == this ? box : nullptr;
}

void EditorWindow::UpdateEditActions() {
    // While the engine works, nothing is usable; the wait's end asks again.
    if (document_.waiter().busy() || history_ == nullptr)
        return;
    menus_.undo->setEnabled(history_->canUndo());
    menus_.redo->setEnabled(history_->canRedo());
    const QLineEdit* box = FocusedBox();
    const bool selected = box != nullptr && box->hasSelectedText();
    const bool writable = box != nullptr && !box->isReadOnly();
    menus_.cut->setEnabled(selected && writable);
    menus_.copy->setEnabled(selected);
    menus_.paste->setEnabled(writable && !QApplication::clipboard()->text().isEmpty());
    menus_.selectAll->setEnabled(box != nullptr && !box->text().isEmpty());
}

void EditorWindow::editUndo() {
    history_->Undo();
}

void EditorWindow::editRedo() {
    history_->Redo();
}

void EditorWindow::editCut() {
    if (QLineEdit* box = FocusedBox())
        box->cut();
}

void EditorWindow::editCopy() {
    if (QLineEdit* box = FocusedBox())
        box->copy();
}

void EditorWindow::editPaste() {
    if (QLineEdit* box = FocusedBox())
        box->paste();
}

void EditorWindow::editSelectAll() {
    if (QLineEdit* box = FocusedBox())
        box->selectAll();
}

void EditorWindow::fileRevert() {
    if (!document_.path().isEmpty())
        loadPath(document_.path(), document_.entry());
}

void EditorWindow::fileRestoreBackup() {
    if (document_.path().isEmpty() || document_.waiter().busy())
        return;
    // The state and its backups are read aside; the dialog shows what was read.
    const QString path = document_.path();
    const std::string entry = document_.entry();
    auto listing = std::make_shared<std::optional<BackupListing>>();
    document_.waiter().Start(
        ReadingText(path), true,
        [listing, path, entry](const std::atomic<bool>& cancel) {
            *listing = ReadBackupListing(path, entry, &cancel);
        },
        [this, listing, path, entry](bool completed) {
            if (!completed || !listing->has_value()) {
                statusBar()->showMessage(tr("Cancelled. Nothing was restored."));
                return;
            }
            BackupDialog dialog(path, entry, **listing, this);
            if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
                return;
            RestoreBackupFile(dialog.chosen(), false);
        });
}

void EditorWindow::RestoreBackupFile(const QString& backup, bool writeUnrecognised) {
    if (document_.path().isEmpty())
        return;
    auto restored = std::make_shared<RestoreResult>();
    const std::string file = QFile::encodeName(document_.path()).toStdString();
    // A running game that is cancelled part-way says what it took, like any failure.
    document_.waiter().Start(
        RestoringText(document_.path()), IsLivePath(document_.path()),
        [restored, file, from = QFile::encodeName(backup).toStdString(), writeUnrecognised,
         loaded = document_.loadedGame()](const std::atomic<bool>& cancel) {
            RestoreOptions asked;
            asked.writeUnrecognised = writeUnrecognised;
            asked.cancel = &cancel;
            asked.loadedGame = loaded;
            *restored = RestoreBackup(file, from, std::chrono::system_clock::now(), asked);
        },
        [this, restored, backup, writeUnrecognised](bool) {
            // The same question as for a save into a file that no layer recognises.
            if (restored->unrecognised && !writeUnrecognised) {
                if (document_.AskToGoOnAnyway(lang::Word(restored->error) +
                                                  tr("\n\nRestore the backup anyway?"),
                                              tr("Restore anyway")))
                    RestoreBackupFile(backup, true);
                return;
            }
            if (!restored->ok()) {
                if (!restored->unrecognised)
                    QMessageBox::critical(this, tr("Cannot restore"), lang::Word(restored->error));
                return;
            }
            // A file's restore warns of its other names, or of another program's write.
            if (!restored->warning.empty())
                QMessageBox::warning(this,
                                     IsLivePath(document_.path()) ? tr("Check the game")
                                                                  : tr("Check the file"),
                                     lang::Word(restored->warning));
            // The whole archive is back; the state the player was editing is shown again.
            const QString keptAs =
                QFileInfo(QFile::decodeName(restored->keptAs.c_str())).fileName();
            loadPath(document_.path(), document_.entry(), [this, keptAs](bool loaded) {
                // No backup where there was no file to keep.
                if (loaded)
                    statusBar()->showMessage(
                        keptAs.isEmpty()
                            ? tr("Restored.")
                            : tr("Restored. Backup of the replaced content: %1").arg(keptAs));
            });
        });
}

// A comparison under way: both states as read aside.
struct EditorWindow::Comparing {
    QString other;
    std::string entry;
    EditorForm a, b;
    Bytes imageA, imageB;
    Report error;
    std::vector<std::string> states;
    bool loaded = false;
};

void EditorWindow::fileCompareWith() {
    if (document_.path().isEmpty() || document_.waiter().busy())
        return;
    // A running game is compared with its backups, most likely.
    const QString other = openDialog_(this, IsLivePath(document_.path())
                                                ? QString::fromStdString(LiveBackupFolder())
                                                : QFileInfo(document_.path()).absolutePath());
    if (other.isEmpty())
        return;
    auto c = std::make_shared<Comparing>();
    c->other = other;
    c->entry = document_.entry();
    const QString path = document_.path();
    // This state first, then the other: each read says what it waits for.
    document_.waiter().Start(
        ReadingText(path), true,
        [c, path](const std::atomic<bool>& cancel) {
            c->loaded = LoadToCompare(path, c->entry, c->a, c->imageA, c->error, nullptr, &cancel);
        },
        [this, c](bool completed) {
            if (!completed || !c->loaded) {
                CompareRead(c, completed);
                return;
            }
            CompareOther(c, {}, true);
        });
}

void EditorWindow::CompareOther(const std::shared_ptr<Comparing>& c, const std::string& entry,
                                bool first) {
    document_.waiter().Start(
        ReadingText(c->other), true,
        [c, entry, first](const std::atomic<bool>& cancel) {
            c->loaded = LoadToCompare(c->other, entry, c->b, c->imageB, c->error,
                                      first ? &c->states : nullptr, &cancel);
        },
        [this, c](bool completed) { CompareRead(c, completed); });
}

void EditorWindow::CompareRead(const std::shared_ptr<Comparing>& c, bool completed) {
    if (completed && !c->loaded && !c->states.empty()) {
        // Another archive of several states: the state of the same name (in a backup of this
        // archive, say), else the one the player picks.
        std::optional<std::string> state = c->entry;
        if (std::find(c->states.begin(), c->states.end(), c->entry) == c->states.end())
            state = document_.AskWhichState(c->other, c->states);
        if (!state)
            return;
        c->states.clear();
        CompareOther(c, *state, false);
        return;
    }
    if (!completed) {
        statusBar()->showMessage(tr("Cancelled. Nothing was compared."));
        return;
    }
    if (!c->loaded) {
        QMessageBox::critical(this, tr("Cannot compare"), lang::Word(c->error));
        return;
    }
    CompareDialog dialog(document_.path(), c->other,
                         CompareStates(c->a, c->imageA, c->b, c->imageB), this);
    dialog.exec();
}

void EditorWindow::viewItemList() {
    if (document_.path().isEmpty() || document_.waiter().busy())
        return;
    ItemListDialog dialog(itemList_, form().optItem, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    itemList_ = dialog.entries();
    history_->Finish(); // the dialog's OK is one step of Undo
    ShowFileName();
}

void EditorWindow::helpTopics() {
    QMessageBox::information(this, tr("Press F1"), tr("Please press F1 instead."));
}

void EditorWindow::helpAbout() {
    AboutDialog about(this);
    about.exec();
}

void EditorWindow::showHelp() {
    if (help_ == nullptr)
        help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void EditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    QTimer::singleShot(0, this, [this] { MakeCharacterPanels(); });
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    lastPicked_ = path;
    loadPath(path);
}

} // namespace ardentide::ui
