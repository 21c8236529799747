/*
 * Searches folders for save states on a worker thread and lists what it finds, so the player can
 * open one in the editor window. A search shows the folders, starts the walk and returns at once;
 * a timer then copies the worker's counters into the status line, and the watcher's end signal
 * fills the rows. Adding or removing a folder changes the remembered list and starts the search
 * over. Choosing a row sends its path and entry by signal, which closes the dialog and lets its
 * caller load the state.
 */
#include "find_states_dialog.h"

#include "editor_window.h"
#include "lang/language.h"
#include "settings.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ardentide::ui {
namespace {

const QString kFoldersKey = QStringLiteral("findStates/folders");
// How often the count of files looked at is shown anew while a search runs.
constexpr int kProgressShownEveryMs = 100;
// Where each state's file and entry are kept on its row.
constexpr int kPathRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;
// Where each folder's path is kept, and whether the player added it (only those can go).
constexpr int kFolderRole = Qt::UserRole + 2;
constexpr int kAddedRole = Qt::UserRole + 3;

// The order must match the header labels set in the constructor, and kColumnCount must stay last,
// since it gives the number of columns. Column kModified also carries each row's path and entry
// roles.
enum Column { kModified, kPlayTime, kParty, kFile, kFormat, kColumnCount };

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Joins the members as name and level, skipping places with no character: "Ann" at 12, an empty
// place and "Bo" at 9 give "Ann 12, Bo 9". An empty party gives an empty text.
QString PartyText(const FoundState& state) {
    QStringList members;
    for (const PartyMember& member : state.party)
        if (!member.character.empty())
            members << FindStatesPane::tr("%1 %2").arg(Q(member.character)).arg(member.level);
    return members.join(QStringLiteral(", "));
}

} // namespace

// A key that was never stored reads as an empty list, so callers need no case of their own for a
// first start.
QStringList RememberedStateFolders() {
    return EditorSettings().value(kFoldersKey).toStringList();
}

// Takes the whole new list, not an addition. An empty list removes the key, which reads back as
// the same empty list.
void RememberStateFolders(const QStringList& folders) {
    if (folders.isEmpty())
        ForgetSetting(kFoldersKey);
    else
        KeepSetting(kFoldersKey, folders);
}

// One search on its thread: what it shares with the window while it runs.
struct FindStatesPane::Running {
    // Set on the window's thread and handed to the search by address, hence atomic. A future from
    // QtConcurrent::run on a plain function can't be cancelled through QFuture, so the search
    // needs this flag.
    std::atomic<bool> cancel{false};
    // Written by the search thread and read by the timer on the window's thread.
    std::atomic<std::size_t> files{0}, states{0};
    // Belongs to the window's thread, where its finished signal arrives. The worker holds only a
    // plain pointer to this struct, so the last owner always lets go on the window's thread.
    QFutureWatcher<SearchResult> watcher;
    QTimer shown;
};

FindStatesPane::FindStatesPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("findStates"));
    // The default way to ask for a folder; addFolder() goes through this member and takes an empty
    // answer as cancelled.
    folderAsk_ = [](QWidget* parent, const QString& startAt) {
        return QFileDialog::getExistingDirectory(parent, FindStatesPane::tr("Add a Folder"),
                                                 startAt);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("lstFoundStates"));
    list_->setColumnCount(kColumnCount);
    list_->setHeaderLabels({tr("Saved"), tr("Play Time"), tr("Party"), tr("File"), tr("Format")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(true);
    // Enter and a double-click both activate a row.
    connect(list_, &QTreeWidget::itemActivated, this, [this] { chooseCurrent(); });
    layout->addWidget(list_, 1);

    auto* progressRow = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblFindStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 0); // how many files there are is not known before the walk
    progress_->setMaximumWidth(120);
    progress_->setTextVisible(false);
    progress_->hide();
    cancel_ = new QPushButton(tr("&Cancel Search"), this);
    cancel_->setObjectName(QStringLiteral("cmdCancelFind"));
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, &FindStatesPane::cancel);
    progressRow->addWidget(status_, 1);
    progressRow->addWidget(progress_);
    progressRow->addWidget(cancel_);
    layout->addLayout(progressRow);

    auto* foldersLabel = new QLabel(tr("Folders searched:"), this);
    layout->addWidget(foldersLabel);
    auto* foldersRow = new QHBoxLayout;
    folders_ = new QListWidget(this);
    folders_->setObjectName(QStringLiteral("lstFindFolders"));
    folders_->setMaximumHeight(folders_->fontMetrics().height() * 6);
    foldersLabel->setBuddy(folders_);
    auto* buttons = new QVBoxLayout;
    auto* add = new QPushButton(tr("&Add Folder..."), this);
    add->setObjectName(QStringLiteral("cmdAddFolder"));
    connect(add, &QPushButton::clicked, this, &FindStatesPane::addFolder);
    remove_ = new QPushButton(tr("&Remove Folder"), this);
    remove_->setObjectName(QStringLiteral("cmdRemoveFolder"));
    connect(remove_, &QPushButton::clicked, this, &FindStatesPane::removeFolder);
    again_ = new QPushButton(tr("&Search Again"), this);
    again_->setObjectName(QStringLiteral("cmdSearchAgain"));
    connect(again_, &QPushButton::clicked, this, &FindStatesPane::search);
    open_ = new QPushButton(tr("&Open"), this);
    open_->setObjectName(QStringLiteral("cmdOpenFound"));
    connect(open_, &QPushButton::clicked, this, &FindStatesPane::chooseCurrent);
    for (QPushButton* button : {add, remove_, again_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    foldersRow->addWidget(folders_, 1);
    foldersRow->addLayout(buttons);
    layout->addLayout(foldersRow);
    auto* openRow = new QHBoxLayout;
    openRow->addStretch(1);
    openRow->addWidget(open_);
    layout->addLayout(openRow);
    // Clearing the list leaves no current item, so the button also goes off when a new search
    // refills the folders.
    connect(folders_, &QListWidget::currentRowChanged, this, [this] {
        const QListWidgetItem* item = folders_->currentItem();
        remove_->setEnabled(item != nullptr && item->data(kAddedRole).toBool());
    });
    remove_->setEnabled(false);
    open_->setEnabled(false);
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this] { open_->setEnabled(list_->currentItem() != nullptr); });
}

FindStatesPane::~FindStatesPane() {
    // The thread reads nothing of the pane, but is waited for so that it ends with it.
    if (running_) {
        // The flag comes before the wait, or closing would last as long as the full walk. The wait
        // can't be dropped: the worker writes its counters into this object, which is freed along
        // with the pane.
        running_->cancel = true;
        running_->watcher.waitForFinished();
    }
}

void FindStatesPane::search() {
    // Adding or removing a folder can get here while a search still runs. The old watcher is
    // disconnected first so that its results never reach the list, then the thread is waited for,
    // because reset() frees the counters it writes to.
    if (running_) {
        running_->cancel = true;
        running_->watcher.disconnect(this);
        running_->watcher.waitForFinished();
        running_.reset();
    }
    std::vector<std::string> named;
    for (const QString& folder : RememberedStateFolders())
        named.push_back(folder.toStdString());
    // Both the folder list and the worker use this one result, so the folders shown are those
    // searched.
    const std::vector<StateFolder> folders = FoldersToSearch(named, environment_);
    showFolders(folders);
    list_->clear();
    found_.clear();

    auto running = std::make_shared<Running>();
    running_ = running;
    // The connections belong to the running search's own objects: they hold it weakly.
    const std::weak_ptr<Running> weak = running;
    // Connected before setFuture(), so that even a search that ends at once is reported.
    connect(&running->watcher, &QFutureWatcher<SearchResult>::finished, this, [this, weak] {
        if (const auto search = weak.lock())
            finished(search);
    });
    connect(&running->shown, &QTimer::timeout, this, [this, weak] {
        if (const auto search = weak.lock())
            showProgress(search->files, search->states);
    });
    running->shown.start(kProgressShownEveryMs);
    Running* shared = running.get();
    // The folders are copied into the task, while the shared state goes in as a plain pointer. It
    // stays valid because running_ is let go only after the thread has ended.
    running->watcher.setFuture(QtConcurrent::run([folders, shared] {
        SearchOptions options;
        options.cancel = &shared->cancel;
        options.progress = [shared](const SearchProgress& progress) {
            shared->files = progress.filesLooked;
            shared->states = progress.statesFound;
        };
        return SearchStates(folders, options);
    }));
    showProgress(0, 0);
    progress_->show();
    cancel_->show();
    again_->setEnabled(false);
}

// Only asks the search to stop. The buttons and the progress bar change back in finished(), which
// also lists the states found up to then.
void FindStatesPane::cancel() {
    if (running_)
        running_->cancel = true;
}

void FindStatesPane::showProgress(std::size_t files, std::size_t states) {
    status_->setText(tr("Searching: %1 files looked at, %2 states found...")
                         .arg(QString::number(files), QString::number(states)));
}

void FindStatesPane::showFolders(const std::vector<StateFolder>& searched) {
    folders_->clear();
    for (const StateFolder& folder : searched) {
        const QString path = QDir::toNativeSeparators(Q(folder.path));
        // Both texts go into one arg() call, so a "%2" inside a path is not taken for a
        // placeholder. A folder without a keeper is one the player added: it shows its path alone
        // and can be removed.
        auto* item = new QListWidgetItem(
            folder.keeper.empty() ? path : tr("%1 (%2)").arg(path, Q(folder.keeper)), folders_);
        item->setData(kAddedRole, folder.keeper.empty());
        item->setData(kFolderRole, Q(folder.path));
        if (!folder.keeper.empty() && !QFileInfo(Q(folder.path)).isDir())
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    }
}

void FindStatesPane::finished(const std::shared_ptr<Running>& running) {
    if (running != running_)
        return;
    running->shown.stop();
    SearchResult result = running->watcher.result();
    // From here on the pane counts as idle: search() and the destructor find nothing to stop. The
    // caller's shared pointer still keeps the object alive.
    running_.reset();
    // The search's watcher is telling this very signal: it goes once the signal has returned.
    QTimer::singleShot(0, this, [keep = running] {});
    progress_->hide();
    cancel_->hide();
    again_->setEnabled(true);
    found_ = std::move(result.states);
    const QLocale locale;
    for (const FoundState& state : found_) {
        auto* item = new QTreeWidgetItem(list_);
        // The time is in seconds since 1970 UTC and is shown in local time: 86400 is 2 January
        // 1970 on a machine set to UTC.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(state.modified);
        item->setText(kModified, locale.toString(when, QLocale::ShortFormat));
        item->setText(kPlayTime, Q(PlayTimeText(state)));
        item->setText(kParty, PartyText(state));
        item->setText(kFormat, Q(state.format));
        const QString path = QDir::toNativeSeparators(Q(state.path));
        item->setText(kFile, state.entry.empty() ? path : tr("%1 [%2]").arg(path, Q(state.entry)));
        item->setToolTip(kFile, item->text(kFile));
        item->setToolTip(kFormat, item->text(kFormat));
        // The path is kept apart from the File column's text, which has native separators and may
        // end in the entry's name. chooseCurrent() must read the same column and roles.
        item->setData(kModified, kPathRole, Q(state.path));
        item->setData(kModified, kEntryRole, Q(state.entry));
    }
    for (int column = 0; column < kColumnCount; ++column)
        list_->resizeColumnToContents(column);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    // One line tells the outcome, then one follows for each unreadable place: two of them make
    // three lines. Cancelled is tested first, so that a search stopped early doesn't claim there
    // are no states.
    QStringList lines;
    if (result.cancelled)
        lines
            << tr("Search cancelled; states found so far: %1.").arg(QString::number(found_.size()));
    else if (found_.empty())
        lines << tr("No save state of Ardentide found in the folders below. Add the folder where "
                    "your emulator keeps its states.");
    else
        lines << tr("States found: %1, newest first. Double-click one or press Enter to open it.")
                     .arg(QString::number(found_.size()));
    for (const Report& unreadable : result.unreadable)
        lines << lang::Word(unreadable);
    status_->setText(lines.join(QLatin1Char('\n')));
    // Sent last, when rows, buttons and status are in place. A search replaced by a newer one
    // never sends it.
    emit searchEnded();
}

void FindStatesPane::addFolder() {
    const QStringList remembered = RememberedStateFolders();
    const QString picked =
        folderAsk_(this, remembered.isEmpty() ? QDir::homePath() : remembered.back());
    if (picked.isEmpty())
        return;
    // Stored as an absolute path, and only once. Picking a folder already remembered still
    // searches again.
    const QString folder = QFileInfo(picked).absoluteFilePath();
    if (!remembered.contains(folder))
        RememberStateFolders(remembered + QStringList{folder});
    search();
}

void FindStatesPane::removeFolder() {
    const QListWidgetItem* item = folders_->currentItem();
    if (item == nullptr || !item->data(kAddedRole).toBool())
        return;
    QStringList remembered = RememberedStateFolders();
    const QString path = item->data(kFolderRole).toString();
    // Both sides are made absolute and cleaned before comparing, so a stored "/saves/a/../b"
    // matches "/saves/b". All entries that match go, duplicates included.
    remembered.removeIf([&](const QString& folder) {
        return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) == QDir::cleanPath(path);
    });
    RememberStateFolders(remembered);
    search();
}

void FindStatesPane::chooseCurrent() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr)
        return;
    emit stateChosen(item->data(kModified, kPathRole).toString(),
                     item->data(kModified, kEntryRole).toString());
}

FindStatesDialog::FindStatesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFindStates"));
    setWindowTitle(tr("Find Save States"));
    auto* layout = new QVBoxLayout(this);
    pane_ = new FindStatesPane(this);
    layout->addWidget(pane_, 1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    connect(pane_, &FindStatesPane::stateChosen, this, &QDialog::accept);
    resize(820, 440);
}

} // namespace ardentide::ui

namespace ardentide::ui {

void FindSaveStates(EditorWindow* window) {
    FindStatesDialog dialog(window);
    QString path, entry;
    // The dialog connected its accept() to this signal earlier, so that runs first. It only ends
    // the event loop, and exec() returns after this slot too has run, with both texts set.
    QObject::connect(dialog.pane(), &FindStatesPane::stateChosen, &dialog,
                     [&](const QString& file, const QString& name) {
                         path = file;
                         entry = name;
                     });
    // Started before exec(): the search's signals and timer wait for the event loop that exec()
    // runs. Closing early is fine, as the pane's destructor stops the search.
    dialog.pane()->search();
    if (dialog.exec() == QDialog::Accepted && !path.isEmpty())
        window->loadPath(path, entry.toStdString());
}

} // namespace ardentide::ui
