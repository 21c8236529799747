#include "settings.h"

#include <QStringList>

namespace ardentide::ui {
namespace {

bool Holds(const QVariant& stored, const QVariant& value) {
    // The file keeps a list of one entry as a plain text, and numbers as texts; QVariant compares
    // a number with its text, not a list with its one entry.
    if (value.typeId() == QMetaType::QStringList)
        return stored.isValid() && stored.toStringList() == value.toStringList();
    return stored == value;
}

} // namespace

QSettings EditorSettings() {
    return QSettings(QStringLiteral("ardentide"), QStringLiteral("ardentide"));
}

void KeepSetting(const QString& key, const QVariant& value) {
    QSettings settings = EditorSettings();
    if (!Holds(settings.value(key), value))
        settings.setValue(key, value);
}

void ForgetSetting(const QString& key) {
    QSettings settings = EditorSettings();
    if (settings.contains(key))
        settings.remove(key);
}

} // namespace ardentide::ui
