/*
 * Describes the editor's controls in one constant table and reads, compares and changes an
 * EditorForm through it. Each box or list row carries a function that finds its field in whatever
 * form it is given, so the code below needs no branch per control. An edit enters through
 * ApplyControlEdit, which goes by the control's kind and passes boxes to SetBoxText and lists to
 * PickListEntry. The table never changes; all values live in the caller's form.
 */
#include "form_controls.h"

#include "control_behaviour.h"
#include "model/item_catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ardentide {
namespace {

// The member pointer is a template argument, so each field gets a plain function of its own whose
// address fits in the table. The unused int gives single fields the same signature as arrays.
template <auto Member> std::string* Single(EditorForm& f, int) {
    return &(f.*Member);
}
// Element<&F::txtHPL> called with 2 returns the address of f.txtHPL[2]. The index is not checked
// here, so callers must keep it below the row's element count.
template <auto Member> std::string* Element(EditorForm& f, int i) {
    return &(f.*Member)[static_cast<std::size_t>(i)];
}
template <auto Member> int* SingleIndex(EditorForm& f, int) {
    return &(f.*Member);
}
template <auto Member> int* ElementIndex(EditorForm& f, int i) {
    return &(f.*Member)[static_cast<std::size_t>(i)];
}

constexpr int kSlots = layout::kSlotCount;
constexpr int kEnemies = layout::kEnemyCount;

// Length limits of the boxes.
constexpr int kTimeLength = 2, kMoneyLength = 7, kFoodLength = 5, kBattlesLength = 6;
constexpr int kWordLength = 4, kStatisticLength = 3, kLevelLength = 2, kNameLength = 8,
              kExperienceLength = 7;

constexpr std::span<const std::string_view> kEras{kEraLabels};
constexpr std::span<const std::string_view> kCharacters{kCharacterLabels};
constexpr std::span<const std::string_view> kItems{ItemCatalogue};

using F = EditorForm;
using K = ControlKind;

// A row's kind and its accessors must agree: a box needs the text accessor and a list the index
// accessor, because the functions below call them without a null test. Toggle, checks and options
// rows have neither, and ApplyControlEdit writes their fields by name. The number after the length
// is the clamp limit, where 0 means the text is stored as given.
const std::array kControls{
    ControlInfo{"txtTimeH", K::Box, 1, kTimeLength, 0, {}, Single<&F::txtTimeH>},
    ControlInfo{"txtTimeM", K::Box, 1, kTimeLength, 0, {}, Single<&F::txtTimeM>},
    ControlInfo{"txtMoney", K::Box, 1, kMoneyLength, 0, {}, Single<&F::txtMoney>},
    ControlInfo{"txtFood", K::Box, 1, kFoodLength, kFoodLimit, {}, Single<&F::txtFood>},
    ControlInfo{"cboAge", K::List, 1, 0, 0, kEras, nullptr, SingleIndex<&F::cboAge>},
    ControlInfo{"txtBattles", K::Box, 1, kBattlesLength, 0, {}, Single<&F::txtBattles>},
    ControlInfo{"cmdTres", K::Toggle, 1},
    ControlInfo{"chkSkills", K::Checks, layout::kSkillTableCount},
    ControlInfo{"txtEnemyHPL", K::Box, kEnemies, kWordLength, 0, {}, Element<&F::txtEnemyHPL>},
    ControlInfo{"txtEnemyHPR", K::Box, kEnemies, kWordLength, 0, {}, Element<&F::txtEnemyHPR>},
    ControlInfo{"optItem", K::Options, kItemListModeCount},
    ControlInfo{"cboCharacter", K::List, kSlots, 0, 0, kCharacters, nullptr,
                ElementIndex<&F::cboCharacter>},
    ControlInfo{"txtLevel", K::Box, kSlots, kLevelLength, 0, {}, Element<&F::txtLevel>},
    ControlInfo{"txtName", K::Box, kSlots, kNameLength, 0, {}, Element<&F::txtName>, nullptr, true},
    ControlInfo{"txtHPL", K::Box, kSlots, kWordLength, 0, {}, Element<&F::txtHPL>},
    ControlInfo{"txtHPR", K::Box, kSlots, kWordLength, 0, {}, Element<&F::txtHPR>},
    ControlInfo{"txtTPL", K::Box, kSlots, kWordLength, 0, {}, Element<&F::txtTPL>},
    ControlInfo{"txtTPR", K::Box, kSlots, kWordLength, 0, {}, Element<&F::txtTPR>},
    ControlInfo{"txtATK", K::Box, kSlots, kWordLength, 0, {}, Element<&F::txtATK>},
    ControlInfo{
        "txtLUC", K::Box, kSlots, kStatisticLength, kStatisticLimit, {}, Element<&F::txtLUC>},
    ControlInfo{
        "txtAGL", K::Box, kSlots, kStatisticLength, kStatisticLimit, {}, Element<&F::txtAGL>},
    ControlInfo{
        "txtCON", K::Box, kSlots, kStatisticLength, kStatisticLimit, {}, Element<&F::txtCON>},
    ControlInfo{
        "txtACY", K::Box, kSlots, kStatisticLength, kStatisticLimit, {}, Element<&F::txtACY>},
    ControlInfo{"txtExp", K::Box, kSlots, kExperienceLength, 0, {}, Element<&F::txtExp>},
    ControlInfo{"cboWEAP", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboWEAP>},
    ControlInfo{"cboBODY", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboBODY>},
    ControlInfo{"cboSHLD", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboSHLD>},
    ControlInfo{"cboHEAD", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboHEAD>},
    ControlInfo{"cboHAND", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboHAND>},
    ControlInfo{"cboACC1", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboACC1>},
    ControlInfo{"cboACC2", K::List, kSlots, 0, 0, kItems, nullptr, ElementIndex<&F::cboACC2>},
};

} // namespace

// The table has static storage, so the span, and pointers to its rows, stay valid as long as the
// program runs.
std::span<const ControlInfo> FormControls() {
    return kControls;
}

// The match is exact, including case, and an unknown name gives nullptr. Names must stay unique,
// since the first match wins.
const ControlInfo* FindControl(std::string_view name) {
    const auto it = std::find_if(kControls.begin(), kControls.end(),
                                 [name](const ControlInfo& c) { return c.name == name; });
    return it == kControls.end() ? nullptr : &*it;
}

// Compares the boxes and lists of both forms, element by element. Boxes are compared as text, so
// "07" and "7" count as different.
bool SameValues(const EditorForm& a, const EditorForm& b) {
    EditorForm x = a, y = b; // the table's accessors hand out writable fields
    for (const ControlInfo& control : kControls) {
        for (int element = 0; element < control.elements; ++element) {
            // The kind is tested first so that the null accessor of another kind is never called.
            if (control.kind == ControlKind::Box &&
                *control.text(x, element) != *control.text(y, element))
                return false;
            if (control.kind == ControlKind::List &&
                *control.index(x, element) != *control.index(y, element))
                return false;
        }
    }
    return true;
}

void SetBoxText(EditorForm& form, const ControlInfo& box, int element, std::string_view text) {
    std::string& target = *box.text(form, element);
    // Food and the four statistics with a limit pass through ClampToRange; other boxes take the
    // text unchanged. The box's length limit is not applied here.
    target = box.clampLimit > 0 ? ClampToRange(text, box.clampLimit) : std::string(text);
}

void PickListEntry(EditorForm& form, const ControlInfo& list, int element, int entry,
                   const RosterNameTexts& names) {
    // Choosing a character goes through PickCharacter, which also gets the roster's names; any
    // other list just stores the chosen index, without a range check.
    if (list.name == "cboCharacter")
        PickCharacter(form, element, entry, names);
    else
        *list.index(form, element) = entry;
}

void ApplyControlEdit(EditorForm& form, const ControlEdit& edit, const RosterNameTexts& names) {
    // The edit must point to a control: a nullptr from FindControl has to be caught before this
    // call.
    const ControlInfo& control = *edit.control;
    switch (control.kind) {
    case ControlKind::Box:
        SetBoxText(form, control, edit.element, edit.text);
        break;
    case ControlKind::List:
        PickListEntry(form, control, edit.element, edit.choice, names);
        break;
    case ControlKind::Toggle:
        form.cmdTres = edit.choice ? kTreasureOn : kTreasureOff;
        break;
    case ControlKind::Options:
        // The options share one value, so the choice itself is stored and the edit's element is
        // ignored.
        form.optItem = edit.choice;
        break;
    case ControlKind::Checks:
        // Here the element selects the check box, and any choice other than 0 ticks it.
        form.chkSkills[static_cast<std::size_t>(edit.element)] = edit.choice != 0;
        break;
    }
}

} // namespace ardentide
