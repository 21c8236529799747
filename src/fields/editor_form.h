#pragma once
// What every control of the editor window holds, as plain values: texts of boxes, selection
// indexes of lists (-1 for none) and the General panel's choices. Loading fills it, saving reads
// it; the window and the command-line tool both show and edit one.

#include "model/item_list.h"
#include "model/layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ardentide {

inline constexpr int kNoSelection = -1;

enum class Portrait { Default, Cless, Mint, Arche, Chester, Rambard, Klarth, Lia };
inline constexpr int kPortraitCount = 8;

// Name of the picture a portrait shows ("imgDefault", "imgArche", ...).
std::string_view PortraitName(Portrait portrait);

inline constexpr std::array<std::string_view, layout::kCharacterListSize> kCharacterLabels{
    "0-None", "1-Cless", "2-Mint", "3-Arche", "4-Chester", "5-Ramberd", "6-Klarth", "7-Lia S."};
inline constexpr std::string_view kUnknownCharacter = "Unknown";

inline constexpr std::array<std::string_view, 3> kEraLabels{"0-Present", "1-Past", "2-Future"};

inline constexpr std::string_view kTreasureOff = "OFF";
inline constexpr std::string_view kTreasureOn = "ON";

// The "Item Editor" choices, by option button.
enum ItemListMode { kKeepItems = 0, kEveryItem = 1, kRandomItems = 2, kClearItems = 3 };
inline constexpr int kItemListModeCount = 4;

template <typename T> using PerSlot = std::array<T, layout::kSlotCount>;
template <typename T> using PerEnemy = std::array<T, layout::kEnemyCount>;

struct EditorForm {
    // General panel
    std::string txtTimeH, txtTimeM, txtMoney, txtFood, txtBattles;
    int cboAge = kNoSelection;
    PerEnemy<std::string> txtEnemyHPL, txtEnemyHPR;
    std::string cmdTres{kTreasureOff};
    int optItem = kKeepItems;
    std::array<bool, layout::kSkillTableCount> chkSkills{};

    // Character panels, one element per party slot
    PerSlot<int> cboCharacter{kNoSelection, kNoSelection, kNoSelection, kNoSelection, kNoSelection};
    // True while a list shows "Unknown" (a stored character code the list has no entry for).
    PerSlot<bool> cboCharacterUnknown{};
    PerSlot<Portrait> imgSlot{};
    PerSlot<std::string> txtName, txtLevel, txtHPL, txtHPR, txtTPL, txtTPR, txtATK, txtCON, txtAGL,
        txtLUC, txtACY, txtExp;
    PerSlot<int> cboWEAP{kNoSelection, kNoSelection, kNoSelection, kNoSelection, kNoSelection};
    PerSlot<int> cboBODY{cboWEAP}, cboSHLD{cboWEAP}, cboHEAD{cboWEAP}, cboHAND{cboWEAP},
        cboACC1{cboWEAP}, cboACC2{cboWEAP};

    // The item list's entries as stored (the view of View > Item List); an edit gives an entry
    // the bytes of the item picked.
    ItemListEntries itemList{};

    friend bool operator==(const EditorForm&, const EditorForm&) = default;
};

// The seven equipment lists in stored order: weapon, body, shield, head, hand, accessories.
inline constexpr std::array<PerSlot<int> EditorForm::*, layout::kEquipmentCount> kEquipmentLists{
    &EditorForm::cboWEAP, &EditorForm::cboBODY, &EditorForm::cboSHLD, &EditorForm::cboHEAD,
    &EditorForm::cboHAND, &EditorForm::cboACC1, &EditorForm::cboACC2};

// Text a character list shows: its entry's label, "Unknown", or nothing.
std::string_view CharacterListText(const EditorForm& form, int slot);

} // namespace ardentide
