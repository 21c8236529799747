#pragma once
// What the help takes from the engine's own tables: the emulators whose states it
// reads and what each box can store. The help page holds a marker where each one goes.

#include <QString>

namespace ardentide::ui {

inline constexpr const char* kReadableFormatsMarker = "<!-- readable formats -->";
inline constexpr const char* kBoxRangesMarker = "<!-- box ranges -->";

// The page with each marker giving way to its list.
QString FillHelpPage(QString html);

QString ReadableFormatsHtml(); // one list entry per emulator, with its file names
QString BoxRangesHtml();       // a table: every box, the numbers it stores, what can be typed

} // namespace ardentide::ui
