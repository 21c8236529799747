#include "game_follower.h"

#include "connect_dialog.h"
#include "control_caption.h"
#include "editing/follow_merge.h"
#include "editing/load_file.h"
#include "editor_window.h"
#include "lang/language.h"
#include "widget_factory.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTime>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace ardentide::ui {
namespace {

// About once a second: a RetroArch game is paused for a moment at each read.
constexpr int kFollowEveryMs = 1000;

} // namespace

struct GameFollower::Read {
    QString path;
    std::string entry;
    std::atomic<bool> cancel{false};
    EditorForm form;
    EditingSession session;
    LoadResult result;
};

GameFollower::GameFollower(EditorWindow* window, QAction* toggle)
    // Owned by its toggle: a language picked rebuilds the menus, and the follower goes with the
    // entry it reads, never outliving it.
    : QObject(toggle), window_(window), toggle_(toggle) {
    timer_.setInterval(kFollowEveryMs);
    connect(&timer_, &QTimer::timeout, this, &GameFollower::Tick);
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &GameFollower::Finished);
    // The window's own load, save or restore talks to the game alone: a read under way ends
    // first (the engine resumes the game as it found it).
    connect(&window->document().waiter(), &Waiter::started, this, &GameFollower::StopReading,
            Qt::DirectConnection);
    connect(&window->document().waiter(), &Waiter::finished, this, [this] {
        for (const QPointer<QWidget>& control : std::as_const(keptMarks_))
            if (control != nullptr) {
                control->setStyleSheet({});
                control->setToolTip({});
            }
        keptMarks_.clear();
    });
    connect(toggle_, &QAction::toggled, this, [this](bool on) {
        if (on)
            stoppedAt_.clear();
        else
            StopReading();
    });
    // Made anew with the menus (a language picked), the entry is usable at once for the game open.
    toggle_->setEnabled(IsLivePath(window->currentPath()));
    timer_.start();
}

GameFollower::~GameFollower() {
    StopReading();
}

bool GameFollower::following() const {
    const QString path = window_->currentPath();
    return toggle_->isChecked() && IsLivePath(path) && path != stoppedAt_;
}

void GameFollower::StopReading() {
    if (read_ == nullptr)
        return;
    read_->cancel = true;
    watcher_.waitForFinished();
}

void GameFollower::Tick() {
    const QString path = window_->currentPath();
    toggle_->setEnabled(IsLivePath(path));
    if (path != loadedPath_) {
        loadedPath_ = path;
        stoppedAt_.clear(); // a game loaded anew is followed anew
    }
    if (read_ != nullptr || !following() || window_->waiting() ||
        QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr)
        return;
    auto read = std::make_shared<Read>();
    read->path = path;
    read->entry = window_->document().entry();
    read_ = read;
    watcher_.setFuture(QtConcurrent::run([read] {
        read->result = LoadFile(read->path.toStdString(), read->form, read->session, read->entry,
                                nullptr, &read->cancel);
    }));
}

void GameFollower::Finished() {
    const std::shared_ptr<Read> read = std::exchange(read_, nullptr);
    if (read == nullptr || read->cancel || read->path != window_->currentPath() ||
        window_->waiting() || !toggle_->isChecked())
        return;
    if (!read->result.ok()) {
        stoppedAt_ = read->path;
        window_->statusBar()->showMessage(
            tr("Stopped following the game: %1 The values shown are those read last; File > "
               "Revert reads it again.")
                .arg(lang::Word(read->result.error)));
        return;
    }
    const std::optional<EditorForm>& before = window_->document().shownAtLoad();
    if (!before)
        return;
    const FollowMerge merge = MergeFollowed(window_->form(), *before, read->form);
    window_->document().Followed(read->session);
    if (merge.changes.empty())
        return;
    // The box the player is typing in keeps its cursor where it was.
    auto* typing = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const int cursor = typing != nullptr ? typing->cursorPosition() : 0;
    const QString typed = typing != nullptr ? typing->text() : QString();
    window_->showFollowed(merge.shown);
    if (typing != nullptr && typing->text() == typed)
        typing->setCursorPosition(cursor);
    QStringList kept, moved;
    for (const FollowedChange& change : merge.changes) {
        const QString name =
            ControlName(change.control->name, change.element, change.control->elements);
        const QString label = ControlCaption(change.control->name, change.element);
        const QString game = QString::fromStdString(change.gameText);
        if (change.kept) {
            kept << tr("%1 (the game: %2)").arg(label, game);
            Mark(name,
                 tr("The game changed this to %1; your value stays and is what Save writes.")
                     .arg(game),
                 true);
        } else {
            moved << label;
            Mark(name, {}, false);
        }
    }
    window_->statusBar()->showMessage(
        kept.isEmpty()
            ? tr("At %1 the game changed: %2")
                  .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), moved.join(", "))
            : tr("The game changed values you are editing; yours stay: %1").arg(kept.join(", ")));
}

void GameFollower::Mark(const QString& objectName, const QString& tip, bool kept) {
    QWidget* control = window_->findChild<QWidget*>(objectName);
    if (control == nullptr)
        return;
    // A box the player edits keeps its mark and says why in its tooltip until it is saved.
    control->setStyleSheet(kept ? QStringLiteral("background-color: #ffd7a8;")
                                : QStringLiteral("background-color: #fff3a0;"));
    control->setToolTip(tip);
    if (kept) {
        keptMarks_ << control;
        return;
    }
    QTimer::singleShot(kMarkedMs, control, [control] { control->setStyleSheet({}); });
}

} // namespace ardentide::ui
