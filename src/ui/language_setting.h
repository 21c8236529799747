#pragma once
// The language picked in View > Language, remembered from one start of the program to the next.
// Empty: the program follows the system's language.

#include <QString>

namespace ardentide::ui {

QString RememberedLanguage();
void RememberLanguage(const QString& code);

} // namespace ardentide::ui
