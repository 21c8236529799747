#pragma once
// Where the game's values lie in a ZSNES state file, the shape of the tests' own states: every
// field of the table of fields, named as tests name it, at its work-memory address plus the
// ZSNES layer's offset of the memory in its file. Tests that work on a work memory itself (an
// opened state's image, a running game's memory) subtract kWorkMemoryStart.

#include "fields/field_table.h"
#include "formats/zsnes_layer.h"
#include "model/layout.h"

#include <vector>

namespace ardentide::test::zsnes {

using layout::kCharacterCount;
using layout::kCharacterListSize;
using layout::kEnemyCount;
using layout::kItemListEntries;
using layout::kRosterNameWidth;
using layout::kSkillTableCount;
using layout::kSlotCount;
using layout::kWorkMemorySize;
using layout::Offset;
using layout::Range;

inline constexpr Offset kWorkMemoryStart = layers::kZsnesWorkMemoryOffset;
inline constexpr std::size_t kSignatureLength = layers::kZsnesSignatureLength;

constexpr Range InFile(Range inMemory) {
    return {kWorkMemoryStart + inMemory.offset, inMemory.width};
}

// A field's bytes in the work memory: element's range, or another of its ranges.
inline Range Memory(std::string_view control, int element = 0, Range Field::*range = &Field::at) {
    return FieldAddress(*FindControl(control), element, range);
}
inline Range InFile(std::string_view control, int element = 0, Range Field::*range = &Field::at) {
    return InFile(Memory(control, element, range));
}

inline const Range kTimeHours = InFile("txtTimeH");
inline const Range kTimeMinutes = InFile("txtTimeM");
inline const Range kBattles = InFile("txtBattles");
inline const Range kFoodFirst = InFile("txtFood");
inline const Range kFoodSecond = InFile("txtFood", 0, &Field::second);
inline const Range kEra = InFile("cboAge");
inline const Range kMoney = InFile("txtMoney");

inline constexpr Range kRosterTableRange = InFile(layout::kRosterTableRange);
constexpr Range RosterName(int characterId) {
    return InFile(layout::RosterName(characterId));
}

constexpr Offset PartySlot(int slot) {
    return kWorkMemoryStart + layout::PartySlot(slot);
}

// Fields of a party slot record, from the record's first byte.
namespace slot {
inline const Range kCharacter = FindControl("cboCharacter")->at;
inline const Range kHpRightWritten = FindControl("txtHPR")->alsoWritten;
inline const Range kHpRight = FindControl("txtHPR")->at;
inline const Range kHpLeft = FindControl("txtHPL")->at;
inline const Range kTpRightWritten = FindControl("txtTPR")->alsoWritten;
inline const Range kTpRight = FindControl("txtTPR")->at;
inline const Range kTpLeft = FindControl("txtTPL")->at;
inline const Range kLevel = FindControl("txtLevel")->at;
inline const Range kAttack = FindControl("txtATK")->at;
inline const Range kConstitution = FindControl("txtCON")->at;
inline const Range kAgility = FindControl("txtAGL")->at;
inline const Range kLuck = FindControl("txtLUC")->at;
inline const Range kAccuracy = FindControl("txtACY")->at;
inline const Range kExperience = FindControl("txtExp")->at;
inline constexpr int kEquipmentCount = layout::kEquipmentCount;
// Piece 0..6, in the order of the equipment lists (weapon first).
inline Range Equipment(int piece) {
    int seen = 0;
    for (const Field& field : FormControls())
        if (field.codec == Codec::ItemCode && seen++ == piece)
            return field.at;
    return {};
}
} // namespace slot

inline Range InSlot(int slotIndex, Range field) {
    return {PartySlot(slotIndex) + field.offset, field.width};
}

inline Range EnemyHpRight(int enemy) {
    return InFile("txtEnemyHPR", enemy);
}
inline Range EnemyHpLeft(int enemy) {
    return InFile("txtEnemyHPL", enemy);
}

inline constexpr Range kTreasureFlags = InFile(layout::kTreasureFlags);
inline constexpr std::array<Range, kSkillTableCount> kSkillTables{
    InFile(layout::kSkillTables[0]), InFile(layout::kSkillTables[1]),
    InFile(layout::kSkillTables[2]), InFile(layout::kSkillTables[3])};
inline constexpr Range kItemNumbers = InFile(layout::kItemNumbers);
inline constexpr Range kItemFlags = InFile(layout::kItemFlags);

// The shortest file read as a ZSNES state that holds every byte a save writes.
inline const std::size_t kMinimumFileLength = kWorkMemoryStart + WorkMemoryNeeded();

// Every range a save writes, in the file.
inline std::vector<Range> WrittenRanges() {
    std::vector<Range> ranges;
    for (const Range r : ardentide::WrittenRanges())
        ranges.push_back(InFile(r));
    return ranges;
}

} // namespace ardentide::test::zsnes
