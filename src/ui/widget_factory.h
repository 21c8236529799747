#pragma once
// Builds the window's controls from the table of controls: names, length limits, ranges and list
// entries all come from there, so the window cannot disagree with the command-line tool.

#include "bound_controls.h"
#include "list_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include <string_view>

namespace ardentide::ui {

// "txtMoney" for a single control, "txtHPL_0" for element 0 of a control array.
QString ControlName(std::string_view name, int element, int elements);

// A label that sizes itself to its caption, with its top-left corner at the given point.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QPoint at);

QLineEdit* MakeBox(QWidget* parent, BoundControls& bound, std::string_view control, int element,
                   const QRect& geometry);

// A drop-down list of the table's entries with nothing selected; bound when bound is given.
ListBox* MakeList(QWidget* parent, BoundControls* bound, std::string_view control, int element,
                  const QRect& geometry);

// Widens a check box, option button or push button so that its caption is never cut; the
// layout's widths were measured with a narrower font than some systems have.
void FitCaption(QAbstractButton* button);

// Makes each caption the buddy label of the control that follows it on its row: its mnemonic
// ("&Money:") takes the keyboard there, and a screen reader reads it as that control's label.
// Called before the captions are measured: a buddy's caption shows its mnemonic as an underline.
void MakeBuddies(QWidget* container);

// Gives each caption the top and height of the control that follows it on its row, its text
// centred on that height: the layout places a caption at its control's top, and a caption shorter
// than its box or list would otherwise sit above the box's text.
void CentreCaptions(QWidget* container);

// The room between a caption and the control that follows it on its row.
inline constexpr int kCaptionGap = 3;

// Sets a label's letters closer where its caption would come closer than kCaptionGap to the next
// control of its row; the layout's room was measured with a narrower font than some systems have.
void KeepCaptionsClear(QWidget* container);

} // namespace ardentide::ui
