/*
 * Fixed layout of the General panel and of a party slot's panel, kept as constant tables with
 * small lookups over them. A caller finds a control's row with FindPlace or walks ControlPlaces,
 * then passes that row and an element number to BoxOf and LabelOf. Elements are placed in one of
 * three ways: by a row step from the first box, by a box of their own, or, on a slot's panel, at
 * the same spot for every slot.
 */
#include "fields/panel_places.h"

#include <algorithm>
#include <array>

namespace ardentide::places {
namespace {

// Distance from one enemy's row to the next, in the same units as the boxes; boxes and label move
// by it together.
constexpr int kEnemyRowStep = 360;

// Each rectangle is left, top, width, height. The last two frames stand side by side: 2520 + 2295
// = 4815, the right edge of the wider frames above. Boxes and labels on this panel count from
// their frame's corner, which is why a top of 360 recurs in each frame.
constexpr Frame kFrames[] = {
    {"Frame4", ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "General"), {0, 120, 4815, 1815}},
    {"Frame1", ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Skills"), {0, 2040, 4815, 1215}},
    {"Frame3", ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "In Battle"), {0, 3360, 2415, 1815}},
    {"Frame2",
     ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Item Editor"),
     {2520, 3360, 2295, 1815}},
};

// One box each.
constexpr Box kTimeH[] = {{720, 360, 495, kBoxHeight}};
constexpr Box kTimeM[] = {{1320, 360, 495, kBoxHeight}};
constexpr Box kMoney[] = {{3120, 360, 1455, kBoxHeight}};
constexpr Box kFood[] = {{720, 840, 1095, kBoxHeight}};
constexpr Box kAge[] = {{3120, 840, 1215, kListHeight}};
constexpr Box kBattles[] = {{720, 1320, 1095, kBoxHeight}};
constexpr Box kTreasures[] = {{3840, 1320, 495, kBoxHeight}};
// In element order, down the left column and then down the right one; BoxOf picks a box by its
// index here.
constexpr Box kSkills[] = {
    {240, 360, 1695, 255}, {240, 720, 1695, 255}, {2280, 360, 2055, 255}, {2280, 720, 1815, 255}};
// Only enemy 0's box is listed; BoxOf derives the other rows from kEnemyRowStep.
constexpr Box kEnemyL[] = {{1200, 360, 495, kBoxHeight}};
constexpr Box kEnemyR[] = {{1800, 360, 495, kBoxHeight}};
// Spelled out one by one because the gaps are uneven (330, 360, 270) and the last option is
// taller, so a single row step could not describe them.
constexpr Box kItemModes[] = {
    {120, 360, 1455, 255}, {120, 690, 1575, 255}, {120, 1050, 1815, 255}, {120, 1320, 1695, 375}};

// From here on, positions are on a slot's panel, and each control has one box that serves every
// slot.
constexpr Box kCharacter[] = {{2160, 120, 1215, kListHeight}};
constexpr Box kLevel[] = {{4200, 120, 495, kBoxHeight}};
constexpr Box kName[] = {{2160, 720, 1215, kBoxHeight}};
constexpr Box kHPL[] = {{480, 1560, 615, kBoxHeight}};
constexpr Box kHPR[] = {{1320, 1560, 615, kBoxHeight}};
constexpr Box kTPL[] = {{2880, 1560, 615, kBoxHeight}};
constexpr Box kTPR[] = {{3720, 1560, 615, kBoxHeight}};
constexpr Box kATK[] = {{600, 2280, 495, kBoxHeight}};
constexpr Box kLUC[] = {{1800, 2280, 495, kBoxHeight}};
constexpr Box kAGL[] = {{3000, 2280, 495, kBoxHeight}};
constexpr Box kCON[] = {{600, 2640, 495, kBoxHeight}};
constexpr Box kACY[] = {{1800, 2640, 495, kBoxHeight}};
constexpr Box kExp[] = {{3000, 2640, 1575, kBoxHeight}};
constexpr Box kWEAP[] = {{720, 3360, 1575, kListHeight}};
constexpr Box kBODY[] = {{720, 3840, 1575, kListHeight}};
constexpr Box kSHLD[] = {{720, 4320, 1575, kListHeight}};
constexpr Box kHEAD[] = {{720, 4800, 1575, kListHeight}};
constexpr Box kHAND[] = {{3240, 3360, 1575, kListHeight}};
constexpr Box kACC1[] = {{3240, 3840, 1575, kListHeight}};
constexpr Box kACC2[] = {{3240, 4320, 1575, kListHeight}};

using P = Panel;

constexpr ControlPlace General(std::string_view control, std::string_view frame,
                               std::span<const Box> at, int labelNumber = -1, Point label = {},
                               int rowStep = 0) {
    // A labelNumber of -1 means no label. It is stored as 0, which is also a real label's number,
    // so the flag beside it has to be tested before the number is used.
    return {control, P::General,       frame, at,
            rowStep, labelNumber >= 0, label, std::max(labelNumber, 0)};
}

constexpr ControlPlace Slot(std::string_view control, std::span<const Box> at, int labelNumber = -1,
                            Point label = {}) {
    return {control, P::Slot, {}, at, 0, labelNumber >= 0, label, std::max(labelNumber, 0)};
}

// Label numbers start again at 0 for each panel: 0 to 6 on General, 0 to 17 on a slot. The right
// or minutes box of a pair has no label, since the first box's label covers both.
constexpr std::array kPlaces{
    General("txtTimeH", "Frame4", kTimeH, 0, {120, 360}),
    General("txtTimeM", "Frame4", kTimeM),
    General("txtMoney", "Frame4", kMoney, 3, {2280, 360}),
    General("txtFood", "Frame4", kFood, 1, {120, 840}),
    General("cboAge", "Frame4", kAge, 2, {2280, 840}),
    General("txtBattles", "Frame4", kBattles, 4, {120, 1320}),
    General("cmdTres", "Frame4", kTreasures, 5, {2280, 1320}),
    General("chkSkills", "Frame1", kSkills),
    General("txtEnemyHPL", "Frame3", kEnemyL, 6, {120, 360}, kEnemyRowStep),
    General("txtEnemyHPR", "Frame3", kEnemyR, -1, {}, kEnemyRowStep),
    General("optItem", "Frame2", kItemModes),

    Slot("cboCharacter", kCharacter, 0, {1320, 120}),
    Slot("txtLevel", kLevel, 1, {3600, 120}),
    Slot("txtName", kName, 2, {1320, 720}),
    Slot("txtHPL", kHPL, 3, {120, 1560}),
    Slot("txtHPR", kHPR),
    Slot("txtTPL", kTPL, 4, {2520, 1560}),
    Slot("txtTPR", kTPR),
    Slot("txtATK", kATK, 5, {120, 2280}),
    Slot("txtLUC", kLUC, 6, {1320, 2280}),
    Slot("txtAGL", kAGL, 7, {2520, 2280}),
    Slot("txtCON", kCON, 8, {120, 2640}),
    Slot("txtACY", kACY, 9, {1320, 2640}),
    Slot("txtExp", kExp, 10, {2520, 2640}),
    Slot("cboWEAP", kWEAP, 11, {120, 3360}),
    Slot("cboBODY", kBODY, 12, {120, 3840}),
    Slot("cboSHLD", kSHLD, 13, {120, 4320}),
    Slot("cboHEAD", kHEAD, 14, {120, 4800}),
    Slot("cboHAND", kHAND, 15, {2640, 3360}),
    Slot("cboACC1", kACC1, 16, {2640, 3840}),
    Slot("cboACC2", kACC2, 17, {2640, 4320}),
};

} // namespace

std::span<const Frame> GeneralFrames() {
    return kFrames;
}

std::span<const ControlPlace> ControlPlaces() {
    return kPlaces;
}

// Matches the whole name, case included, and returns a pointer into the constant table. A control
// without a row, such as itemList, gives null, so callers must test the result.
const ControlPlace* FindPlace(std::string_view control) {
    for (const ControlPlace& place : kPlaces)
        if (place.control == control)
            return &place;
    return nullptr;
}

Box BoxOf(const ControlPlace& place, int element) {
    // For txtEnemyHPL, element 2 gets top 360 + 2 * 360 = 1080. The element is not limited here.
    if (place.rowStep != 0) {
        Box box = place.at.front();
        box.top += place.rowStep * element;
        return box;
    }
    // The element is the slot's number, which selects a panel and not a position on it.
    if (place.panel == Panel::Slot)
        return place.at.front();
    // An element out of range gets the nearest box: with the four of chkSkills, 7 gives index 3
    // and -1 gives 0. The max must come before the cast, or a negative element would turn into a
    // huge index and end at the last box. The row needs at least one box.
    return place.at[std::min(static_cast<std::size_t>(std::max(element, 0)), place.at.size() - 1)];
}

Point LabelOf(const ControlPlace& place, int element) {
    Point label = place.label;
    // A row step of 0 leaves the label where it is, whatever the element.
    label.top += place.rowStep * element;
    return label;
}

} // namespace ardentide::places
