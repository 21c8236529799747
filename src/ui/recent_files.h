#pragma once
// File > Recent Files: the last files and running games opened, newest first, remembered from
// one start of the program to the next and shared by every window.

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace ardentide::ui {

inline constexpr int kRecentKept = 8;

QStringList RecentFiles();
// Puts path first (a file by its absolute path, a running game by its address), once.
void RememberRecent(const QString& path);
void ForgetRecent(const QString& path);
void ClearRecent();

// Fills menu with the list, each entry opening its path through open, then "Clear"; the menu
// is usable only when the list holds an entry. Called as the File menu opens.
void ShowRecentFiles(QMenu* menu, const std::function<void(const QString&)>& open);

} // namespace ardentide::ui
