#pragma once
// A numeric box that keeps its number within 0..limit whenever its text changes: typing, pasting
// and code alike, by the same rule that loading applies.

#include <QLineEdit>

#include <cstdint>

namespace ardentide::ui {

void KeepInRange(QLineEdit* box, std::int32_t upperLimit);

} // namespace ardentide::ui
