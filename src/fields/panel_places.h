#pragma once
// Where each control and caption of the panels sits, in twips (1/1440 inch): the General panel's
// frames and the places in them, a party slot's labels, boxes, lists, rules and portrait, and a
// panel's size. The table of fields says what a control is and what its caption reads; this says
// only where it goes. The window's panels and the web page (through a file generated from this
// table when the page is built) both draw from it, so that a place is written once.

#include "common/texts.h"

#include <span>
#include <string_view>

namespace ardentide::places {

struct Point {
    int left = 0, top = 0;
};

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Size {
    int width = 0, height = 0;
};

// The height of a one-line box and of a closed drop-down list.
inline constexpr int kBoxHeight = 255;
inline constexpr int kListHeight = 330;

enum class Panel { General, Slot };

// A frame of the General panel: a group whose caption stands on its top border.
struct Frame {
    std::string_view id; // its object name
    const char* caption; // in the General panel's catalogue context
    Box box;
};

// A control's place. A control array on the General panel has a box per element, or its elements
// stand in rows rowStep apart, each with a label of its own; on a slot's panel every element is
// the same control of another slot, in the same place.
struct ControlPlace {
    std::string_view control; // the field's name in the table of fields
    Panel panel;
    std::string_view frame;  // the General panel's frame that holds it; none on a slot's panel
    std::span<const Box> at; // element 0's box, or each element's
    int rowStep = 0;         // rows: element e is rowStep * e lower, its label too
    bool labelled = false;   // it has a label of its own (its field's caption), at label
    Point label{};
    int labelNumber = 0; // the label's number among its panel's labels (its object name's)
};

// The catalogue context of the General panel's texts: its frames, and its fields' captions.
inline constexpr const char* kGeneralCaptionContext = "ardentide::ui::GeneralPanel";

std::span<const Frame> GeneralFrames();
// Every placed control, in the order the panels make them (and the keyboard visits them; a
// General panel's rows go row by row).
std::span<const ControlPlace> ControlPlaces();
const ControlPlace* FindPlace(std::string_view control);

// Where element element of a placed control goes, and its label.
Box BoxOf(const ControlPlace& place, int element);
Point LabelOf(const ControlPlace& place, int element);

// A party slot's panel: its portrait's corner, the rules between its groups of values, and the
// width of the character list's label, the one label of fixed size.
inline constexpr Point kPortrait{120, 120};
inline constexpr int kRuleTops[] = {1320, 2040, 3120};
inline constexpr int kRuleLeft = 120, kRuleRight = 4800;
inline constexpr int kCharacterLabelWidth = 735;
// The vertical lines of a slot's panel at which a zoom above 100% adds the room its equipment
// lists then need to show every item whole (the window's lists only; the table's places are
// unchanged): one through each column of lists, where nothing but the lists and the rules
// crosses, the left one right of the portrait and of the values' first boxes, the right one right
// of the Level box.
inline constexpr int kListWideningLines[] = {1200, 4740};

// Every panel's size, as the tab strip shows it.
inline constexpr Size kPanelSize{4935, 5295};

} // namespace ardentide::places
