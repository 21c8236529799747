/*
 * Tells which values the save state can hold for a box, looked up by the control's name. Most
 * limits are computed from the width of the field in the layout, so they follow it when it
 * changes; clamped boxes take the limit the form itself applies.
 */
#include "stored_ranges.h"

#include "control_behaviour.h"
#include "model/layout.h"

#include <algorithm>
#include <array>

namespace ardentide {
namespace {

namespace L = layout;
namespace S = layout::slot;

constexpr int kBitsPerByte = 8;

constexpr std::int64_t LargestUnsigned(L::Range field) {
    // One byte gives 255 and two give 65535; the 64-bit shift lets a four-byte field reach
    // 4294967295.
    return (std::int64_t{1} << (kBitsPerByte * field.width)) - 1;
}

constexpr std::string_view WidthName(L::Range field) {
    constexpr std::array<std::string_view, 5> kNames{"", "one byte", "two bytes", "three bytes",
                                                     "four bytes"};
    // The width itself is the index, hence the empty entry at 0. A width above 4 makes at() throw,
    // or stops the build in a constant expression.
    return kNames.at(field.width);
}

constexpr std::string_view SignedWidthName(L::Range field) {
    constexpr std::array<std::string_view, 5> kNames{"", "signed, one byte", "signed, two bytes",
                                                     "signed, three bytes", "signed, four bytes"};
    return kNames.at(field.width);
}

constexpr StoredRange Unsigned(std::string_view control, std::string_view caption, L::Range field) {
    return {control, caption, 0, LargestUnsigned(field), WidthName(field)};
}

constexpr StoredRange Signed(std::string_view control, std::string_view caption, L::Range field) {
    // Two bytes give a half of 32768 and so the range -32768..32767. The width must be at least 1,
    // or the shift count is negative.
    const std::int64_t half = std::int64_t{1} << (kBitsPerByte * field.width - 1);
    return {control, caption, -half, half - 1, SignedWidthName(field)};
}

// A box that keeps its own number within 0..limit as it changes.
constexpr StoredRange Clamped(std::string_view control, std::string_view caption,
                              std::int32_t limit, std::string_view form) {
    return {control, caption, 0, limit, form};
}

// The food count is stored as two signed 16-bit halves; the box keeps it below their sum.
static_assert(kFoodLimit <= 2 * 32767);
// Stops the build when the limit no longer equals the largest value of the Luck field, whose
// caption would then name a width that does not match.
static_assert(kStatisticLimit == LargestUnsigned(S::kLuck));

// There is one row for each control name, not for each element, so the field of enemy 0 gives the
// width for its whole box array. The name row alone passes a text length; its 0..0 is no real
// range, and NotStoredAsTyped checks the length before it would use the numbers.
const std::array kRanges{
    Unsigned("txtTimeH", "Time (hours)", L::kTimeHours),
    Unsigned("txtTimeM", "Time (minutes)", L::kTimeMinutes),
    Signed("txtMoney", "Money", L::kMoney),
    Clamped("txtFood", "Food", kFoodLimit, "two signed halves"),
    Signed("txtBattles", "Battles", L::kBattles),
    Unsigned("txtEnemyHPL", "Enemy HP (left)", L::EnemyHpLeft(0)),
    Unsigned("txtEnemyHPR", "Enemy HP (right)", L::EnemyHpRight(0)),
    Unsigned("txtLevel", "Level", S::kLevel),
    StoredRange{"txtName", "Name", 0, 0, "letters the game can show", L::kRosterNameWidth},
    Unsigned("txtHPL", "HP (left)", S::kHpLeft),
    Unsigned("txtHPR", "HP (right)", S::kHpRight),
    Unsigned("txtTPL", "TP (left)", S::kTpLeft),
    Unsigned("txtTPR", "TP (right)", S::kTpRight),
    Unsigned("txtATK", "ATK", S::kAttack),
    Clamped("txtCON", "CON", kStatisticLimit, WidthName(S::kConstitution)),
    Clamped("txtAGL", "AGL", kStatisticLimit, WidthName(S::kAgility)),
    Clamped("txtLUC", "LUC", kStatisticLimit, WidthName(S::kLuck)),
    Clamped("txtACY", "ACY", kStatisticLimit, WidthName(S::kAccuracy)),
    Unsigned("txtExp", "Exp.", S::kExperience),
};

} // namespace

// The name must match exactly, including case. A control without a row gives nullopt, which
// NumberReason takes as having no range to test.
std::optional<StoredRange> StoredRangeOf(std::string_view control) {
    const auto it = std::find_if(kRanges.begin(), kRanges.end(),
                                 [control](const StoredRange& r) { return r.control == control; });
    if (it == kRanges.end())
        return std::nullopt;
    return *it;
}

} // namespace ardentide
