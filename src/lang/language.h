#pragma once
// Which language the program speaks, and its catalogue. English is the language the texts are
// written in and what is shown where a catalogue lacks a text; the window and the command line
// look their texts up in one catalogue, built from translations/ardentide_*.ts.

#include "common/report.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace ardentide::lang {

struct Language {
    const char* code; // as given to --lang and kept in the settings: "de"
    const char* name; // as its speakers write it, for the menu
};

// English first: the source and the fallback.
inline constexpr std::array<Language, 5> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"ja", "\u65e5\u672c\u8a9e"},
}};

// The codes, for messages that list them: "en, de, fr, es, ja".
QString LanguageCodes();

// Whether code names one of kLanguages.
bool IsLanguage(const QString& code);

// The language to speak: the one asked for (--lang, a remembered choice) when it is known, else
// the first of the system's languages that the program speaks, else English.
QString PickLanguage(const QString& asked, const QLocale& system = QLocale::system());

// A caption without its mnemonic, as it reads when no key goes with it: "&Money:" and
// "所持金(&M)" read "Money:" and "所持金". Values go into the caption first ("Enemy #&1 HP:").
QString WithoutMnemonic(QString caption);

// Loads the program's catalogue for code, and with qtBase also Qt's own (its dialogs' buttons),
// into the application; an earlier language's catalogues give way. English loads nothing.
// Returns whether the program's catalogue was found (always true for English).
bool UseLanguage(const QString& code, bool qtBase);

// A text the engine marked with ARDENTIDE_TEXT (context "io"), in the language in use.
QString EngineText(std::string_view text);

// A report of the engine in the language in use: its text from the catalogue, with every %n
// filled in once by its value, a value that is a report itself worded the same way.
QString Word(const Report& report);

// The code of the language in use: "en" until UseLanguage loads another.
QString CurrentLanguage();

} // namespace ardentide::lang
