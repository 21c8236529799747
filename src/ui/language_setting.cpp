#include "language_setting.h"

#include "settings.h"

namespace ardentide::ui {
namespace {

const QString kKey = QStringLiteral("language");

} // namespace

QString RememberedLanguage() {
    return EditorSettings().value(kKey).toString();
}

void RememberLanguage(const QString& code) {
    if (code.isEmpty())
        ForgetSetting(kKey);
    else
        KeepSetting(kKey, code);
}

} // namespace ardentide::ui
