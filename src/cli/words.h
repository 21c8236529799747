#pragma once
// The command line's own texts, looked up in the catalogue the window shares. They are written
// in English with %1, %2 where a value goes; --lang and the system's language pick the catalogue.

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace ardentide::cli {

class Words {
    Q_DECLARE_TR_FUNCTIONS(Words)
};

inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace ardentide::cli
