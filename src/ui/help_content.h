#pragma once
// What the help takes from the engine's own tables: the emulators whose states it
// reads and what each box can store. The help page holds a marker where each one goes.

#include <QString>

namespace ardentide::ui {

inline constexpr const char* kReadableFormatsMarker = "<!-- readable formats -->";
inline constexpr const char* kBoxRangesMarker = "<!-- box ranges -->";
// The tables of the fields of the General tab and of a character tab.
inline constexpr const char* kGeneralFieldsMarker = "<!-- general fields -->";
inline constexpr const char* kCharacterFieldsMarker = "<!-- character fields -->";
// Where the English page tells a reader of another language that it is not translated yet.
inline constexpr const char* kTranslationNoteMarker = "<!-- translation note -->";

// The page with each marker giving way to its list.
QString FillHelpPage(QString html);

QString ReadableFormatsHtml(); // one list entry per emulator, with its file names
QString BoxRangesHtml();       // a table: every box, the numbers it stores, what can be typed
QString TranslationNoteHtml(); // empty in English

// The page of the help in the language in use, or the English page where it has none.
QString HelpStartPage();

} // namespace ardentide::ui
