#include "common/report.h"

#include <algorithm>
#include <cstdio>

#include <ostream>

namespace ardentide {

std::string Fill(std::string_view text, std::span<const std::string> values) {
    // Like QString::arg: %1 to %99.
    constexpr std::size_t kMostDigits = 2;
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t digits = 0;
        std::size_t n = 0;
        while (text[i] == '%' && digits < kMostDigits && i + 1 + digits < text.size() &&
               text[i + 1 + digits] >= '0' && text[i + 1 + digits] <= '9') {
            n = n * 10 + static_cast<std::size_t>(text[i + 1 + digits] - '0');
            ++digits;
        }
        if (digits > 0 && n >= 1 && n <= values.size()) {
            filled += values[n - 1];
            i += digits;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string English(const Report& report) {
    if (report.empty())
        return {};
    std::vector<std::string> values;
    values.reserve(report.values.size());
    for (const Report::Value& value : report.values)
        values.push_back(value.report ? English(*value.report) : value.text);
    return Fill(report.text, values);
}

std::ostream& operator<<(std::ostream& out, const Report& report) {
    return out << English(report);
}

std::string Quoted(const std::string& path) {
    // A control character (a line break in a file name) would break the message or the line it
    // is on: it is written as an escape, and so is a backslash in a name that holds one.
    const bool plain = std::none_of(path.begin(), path.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (plain)
        return "\"" + path + "\"";
    std::string quoted = "\"";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (c == '\\')
            quoted += "\\\\";
        else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace ardentide
