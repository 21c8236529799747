#pragma once
// What happened, as data: a sentence written in English with %1, %2 where its values go, marked
// with ARDENTIDE_TEXT so that the catalogue holds it, and the values. The engine knows no
// language but English; each front end words a report in the player's language from the one
// catalogue (lang::Word), and English() fills it in as written, for tests and logs.

#include "common/texts.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ardentide {

struct Report {
    // A value is either plain text that stays as it is in every language (a path, a number, the
    // system's reason for a failure, a reason given by a layer or by RetroArch), or a report of
    // its own, worded like the sentence around it.
    struct Value {
        Value() = default;
        Value(std::string text) : text(std::move(text)) {}
        Value(Report report);
        // A literal is English that no catalogue would hold: make it a Report instead.
        Value(const char*) = delete;

        std::string text;
        std::shared_ptr<const Report> report; // set when the value is a report
    };

    Report() = default;
    template <typename... Values>
    explicit Report(const char* text, Values&&... values)
        : text(text), values{Value(std::forward<Values>(values))...} {}

    const char* text = nullptr; // marked with ARDENTIDE_TEXT; nothing: there is nothing to report
    std::vector<Value> values;  // %1 is values[0]

    bool empty() const { return text == nullptr; }
};

inline Report::Value::Value(Report report)
    : report(std::make_shared<const Report>(std::move(report))) {}

// Puts values[n - 1] where %n stands in text, in one pass from the left, so that a value that
// holds "%2" stays as it is. A %n without a value stays too.
std::string Fill(std::string_view text, std::span<const std::string> values);

// A path as a message names it: in double quotes, a control character in it (a line break)
// written as an escape (\n, \x1b), and then a backslash as \\.
std::string Quoted(const std::string& path);

// The report as written, in English; nothing for an empty report.
std::string English(const Report& report);
std::ostream& operator<<(std::ostream& out, const Report& report);

} // namespace ardentide
