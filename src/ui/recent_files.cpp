#include "recent_files.h"

#include "connect_dialog.h"
#include "editor_window.h"

#include "settings.h"
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace ardentide::ui {
namespace {

const QString kKey = QStringLiteral("recentFiles");
// The widest an entry's path is shown; the whole path is in its tooltip.
constexpr int kShownWidth = 420;

void Keep(const QStringList& paths) {
    if (paths.isEmpty())
        ForgetSetting(kKey);
    else
        KeepSetting(kKey, paths.mid(0, kRecentKept));
}

QString Remembered(const QString& path) {
    return IsLivePath(path) ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList RecentFiles() {
    return EditorSettings().value(kKey).toStringList().mid(0, kRecentKept);
}

void RememberRecent(const QString& path) {
    const QString kept = Remembered(path);
    QStringList paths = RecentFiles();
    paths.removeAll(kept);
    paths.prepend(kept);
    Keep(paths);
}

void ForgetRecent(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(path);
    Keep(paths);
}

void ClearRecent() {
    Keep({});
}

void ShowRecentFiles(QMenu* menu, const std::function<void(const QString&)>& open) {
    // Entries of the list as it was are deleted; none of them is at work as the menu opens.
    menu->clear();
    menu->setToolTipsVisible(true);
    const QStringList paths = RecentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        const QString shown = IsLivePath(path) ? path : QDir::toNativeSeparators(path);
        QString elided = menu->fontMetrics().elidedText(shown, Qt::ElideMiddle, kShownWidth);
        // An ampersand of the path is no access key; the entry's number is.
        elided.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(elided));
        entry->setObjectName(QStringLiteral("mnuFileRecent_%1").arg(i));
        entry->setToolTip(shown);
        entry->setData(path);
        QObject::connect(entry, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->addSeparator()->setObjectName(QStringLiteral("mnuFileRecentSep"));
    QAction* clear = menu->addAction(EditorWindow::tr("&Clear"));
    clear->setObjectName(QStringLiteral("mnuFileRecentClear"));
    clear->setEnabled(!paths.isEmpty());
    // The menu is filled anew as the File menu opens, never while one of its entries is at work.
    QObject::connect(clear, &QAction::triggered, menu, &ClearRecent);
    menu->menuAction()->setEnabled(!paths.isEmpty());
}

} // namespace ardentide::ui
