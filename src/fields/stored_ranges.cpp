/*
 * Derives the numbers, or the longest text, that a box can store from its entry in the table of
 * fields. StoredRangeOf looks the control up and lets its codec choose the case; the helpers turn
 * a width in bytes into a limit and into words.
 */
#include "fields/stored_ranges.h"

#include "fields/control_behaviour.h"
#include "fields/field_table.h"

#include <array>

namespace ardentide {
namespace {

constexpr int kBitsPerByte = 8;

constexpr std::int64_t LargestUnsigned(std::size_t width) {
    // Two bytes give (1 << 16) - 1 = 65535. The shift is done in 64 bits so that four bytes do not
    // overflow.
    return (std::int64_t{1} << (kBitsPerByte * width)) - 1;
}

constexpr std::string_view WidthName(std::size_t width) {
    constexpr std::array<std::string_view, 5> kNames{"", "one byte", "two bytes", "three bytes",
                                                     "four bytes"};
    // The width is the index, so entry 0 is a filler; at() throws for a width above four.
    return kNames.at(width);
}

constexpr std::string_view SignedWidthName(std::size_t width) {
    constexpr std::array<std::string_view, 5> kNames{"", "signed, one byte", "signed, two bytes",
                                                     "signed, three bytes", "signed, four bytes"};
    return kNames.at(width);
}

// The food count is stored as two signed 16-bit halves; the box keeps it below their sum.
static_assert(kFoodLimit <= 2 * 32767);
static_assert(kStatisticLimit == LargestUnsigned(1));

} // namespace

std::optional<StoredRange> StoredRangeOf(std::string_view control) {
    const Field* field = FindControl(control);
    if (field == nullptr || field->kind != ControlKind::Box)
        return std::nullopt;
    StoredRange range{.control = field->name, .caption = field->rangeCaption, .form = {}};
    const std::size_t width = field->at.width;
    switch (field->codec) {
    case Codec::Name:
        range.form = "letters the game can show";
        range.textLength = static_cast<int>(layout::kRosterNameWidth);
        return range;
    case Codec::FoodHalves:
        range.highest = field->clampLimit;
        range.form = "two signed halves";
        return range;
    case Codec::Int32: {
        // Two bytes give half = 1 << 15 = 32768, hence -32768..32767.
        const std::int64_t half = std::int64_t{1} << (kBitsPerByte * width - 1);
        range.lowest = -half;
        range.highest = half - 1;
        range.form = SignedWidthName(width);
        return range;
    }
    default:
        // A box that keeps its own number within 0..limit as it changes stores no more.
        range.highest = field->clampLimit > 0 ? field->clampLimit : LargestUnsigned(width);
        range.form = WidthName(width);
        return range;
    }
}

} // namespace ardentide
