#pragma once
// The window's remembered settings (the zoom, the language, the recent files, the state folders),
// in one file of the user's configuration.

#include <QSettings>
#include <QString>
#include <QVariant>

namespace ardentide::ui {

QSettings EditorSettings();

// Stores value under key. A setting that already holds it is left alone, so that the file is not
// written again (and flushed to disk) each time the window starts or opens the same file.
void KeepSetting(const QString& key, const QVariant& value);
// Removes key, where the file has it.
void ForgetSetting(const QString& key);

} // namespace ardentide::ui
