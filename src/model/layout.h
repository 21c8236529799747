#pragma once
// The shape of the game's 128 KiB work memory: where its records and regions start and how they
// repeat. Every address here is a position in the work memory, whichever emulator's file holds it;
// each format's layer finds the memory in its own file. The fields of those records, with their
// widths and codecs, are rows of the table of fields (io/field_table.h).
//
// Multi-byte numbers are little-endian.

#include <array>
#include <cstddef>
#include <cstdint>

namespace ardentide::layout {

using Offset = std::size_t;

struct Range {
    Offset offset;
    std::size_t width;
    constexpr Offset end() const { return offset + width; } // one past the last byte
    constexpr Offset last() const { return offset + width - 1; }
    friend constexpr bool operator==(const Range&, const Range&) = default;
};

inline constexpr std::size_t kWorkMemorySize = 0x20000;

// ---- Roster table: one 8-byte stored name per playable character ------------------------------
inline constexpr int kCharacterCount = 7;    // character ids 1..7
inline constexpr int kCharacterListSize = 8; // list entries 0..7, 0 is "no character"
inline constexpr std::size_t kRosterNameWidth = 8;
inline constexpr Offset kRosterTable = 0x07D1;
inline constexpr Range kRosterTableRange{kRosterTable, kCharacterCount* kRosterNameWidth};
constexpr Range RosterName(int characterId) // characterId 1..7
{
    return {kRosterTable + kRosterNameWidth * static_cast<std::size_t>(characterId - 1),
            kRosterNameWidth};
}

// ---- Party slots: one record per slot; the table of fields names the record's fields ----------
inline constexpr int kSlotCount = 5;
inline constexpr Offset kPartySlotBase = 0x6A92;
inline constexpr std::size_t kPartySlotStride = 0x100;
constexpr Offset PartySlot(int slot) // slot index 0..4
{
    return kPartySlotBase + kPartySlotStride * static_cast<std::size_t>(slot);
}
inline constexpr int kEquipmentCount = 7; // weapon, body, shield, head, hand, accessory 1 and 2
inline constexpr std::size_t kItemCodeWidth = 2; // item number, then bank

// ---- Enemies of a running battle: one record per enemy ----------------------------------------
inline constexpr int kEnemyCount = 4;
inline constexpr std::size_t kEnemyStride = 0x100;

// ---- Regions that only a save writes (bulk changes) -------------------------------------------
inline constexpr Range kTreasureFlags{0x1593, 3};
inline constexpr std::uint8_t kTreasureTaken = 0xFF;

inline constexpr int kSkillTableCount = 4;
// Indexed like the "Skills" check boxes: Cless, Mint, Klarth, Arche.
inline constexpr std::array<Range, kSkillTableCount> kSkillTables{{
    {0x7091, 66}, // all skills for Cless
    {0x70E4, 17}, // all mana for Mint
    {0x70D6, 12}, // all summons for Klarth
    {0x70F6, 24}, // all spells for Arche
}};
inline constexpr std::uint8_t kSkillLearned = 1;

// Item list: entry k (1..319) is the item-number byte at kItemNumbers.offset + k - 1 and the flag
// byte at kItemFlags.offset + k - 1. A row of the table of fields shows it entry by entry; the
// bulk changes write it whole.
inline constexpr int kItemListEntries = 319;
inline constexpr Range kItemNumbers{0x8969, kItemListEntries};
inline constexpr Range kItemFlags{0x8AA9, kItemListEntries};
inline constexpr std::uint8_t kItemFlagOwned = 0x0F;
inline constexpr std::uint8_t kItemFlagSecondBank = 0x80;

// The regions above that no control shows (the item list has a row of its own).
inline constexpr std::array<Range, 1 + kSkillTableCount> kBulkRegions{
    kTreasureFlags, kSkillTables[0], kSkillTables[1], kSkillTables[2], kSkillTables[3]};

static_assert(PartySlot(kSlotCount - 1) + kPartySlotStride <= kSkillTables[0].offset);
static_assert(kItemFlags.offset - kItemNumbers.offset == 0x140);
static_assert(kItemFlags.end() <= kWorkMemorySize);

} // namespace ardentide::layout
