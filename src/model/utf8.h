#pragma once
// Minimal UTF-8 helpers for the texts of the editor's boxes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide {

// Code points of a UTF-8 text; an ill-formed sequence gives one empty element per byte it spans.
std::vector<std::optional<char32_t>> DecodeUtf8(std::string_view text);

// Number of characters (code points; an ill-formed byte counts as one).
std::size_t Utf8Length(std::string_view text);

} // namespace ardentide
