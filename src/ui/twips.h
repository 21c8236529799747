#pragma once
// The window's layout is drawn in twips; at 96 dots per inch fifteen twips make one pixel, and Qt
// scales device-independent pixels for high-DPI screens on its own.

#include <QRect>

namespace ardentide::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace ardentide::ui
