#include "language_setting.h"

#include <QSettings>

namespace ardentide::ui {
namespace {

const QString kKey = QStringLiteral("language");

QSettings Settings() {
    return QSettings(QStringLiteral("ardentide"), QStringLiteral("ardentide"));
}

} // namespace

QString RememberedLanguage() {
    return Settings().value(kKey).toString();
}

void RememberLanguage(const QString& code) {
    QSettings settings = Settings();
    if (code.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, code);
}

} // namespace ardentide::ui
