#pragma once
// Where every value of the game lives inside a save state. This is the only file that spells an
// offset or a width; everything else names the constants below.
//
// Offsets are 0-based from the first byte of the file; multi-byte numbers are little-endian.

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
};

// ---- General block ---------------------------------------------------------------------------
inline constexpr Range kTimeHours{0x0CF5, 1};
inline constexpr Range kTimeMinutes{0x0CF6, 1};
inline constexpr Range kBattles{0x2050, 4};    // signed 32-bit
inline constexpr Range kFoodFirst{0x2097, 2};  // signed 16-bit
inline constexpr Range kFoodSecond{0x2099, 2}; // signed 16-bit
inline constexpr Range kEra{0x20B8, 1};
inline constexpr Range kMoney{0x20C6, 4}; // signed 32-bit

// ---- Roster table: one 8-byte stored name per playable character
// ---------------------------------
inline constexpr int kCharacterCount = 7;    // character ids 1..7
inline constexpr int kCharacterListSize = 8; // list entries 0..7, 0 is "no character"
inline constexpr std::size_t kRosterNameWidth = 8;
inline constexpr Offset kRosterTable = 0x13E4;
inline constexpr Range kRosterTableRange{kRosterTable, kCharacterCount* kRosterNameWidth};
constexpr Range RosterName(int characterId) // characterId 1..7
{
    return {kRosterTable + kRosterNameWidth * static_cast<std::size_t>(characterId - 1),
            kRosterNameWidth};
}

// ---- Party slots ----------------------------------------------------------------------------
inline constexpr int kSlotCount = 5;
inline constexpr Offset kPartySlotBase = 0x76A5;
inline constexpr std::size_t kPartySlotStride = 0x100;
constexpr Offset PartySlot(int slot) // slot index 0..4
{
    return kPartySlotBase + kPartySlotStride * static_cast<std::size_t>(slot);
}

// Fields of a party slot record, relative to the record's first byte.
namespace slot {
inline constexpr Range kCharacter{0x00, 1};
inline constexpr Range kHpRightWritten{0x3A, 2}; // right-hand HP: only ever written
inline constexpr Range kHpRight{0x3C, 2};        // right-hand HP: read and written
inline constexpr Range kHpLeft{0x3E, 2};
inline constexpr Range kTpRightWritten{0x40, 2}; // right-hand TP: only ever written
inline constexpr Range kTpRight{0x42, 2};        // right-hand TP: read and written
inline constexpr Range kTpLeft{0x44, 2};
inline constexpr Range kLevel{0x46, 1};
inline constexpr Range kAttack{0x4F, 2};
inline constexpr Range kConstitution{0x55, 1};
inline constexpr Range kAgility{0x5A, 1};
inline constexpr Range kLuck{0x5C, 1};
inline constexpr Range kAccuracy{0x66, 1};
inline constexpr int kEquipmentCount = 7; // weapon, body, shield, head, hand, accessory 1 and 2
inline constexpr std::size_t kItemCodeWidth = 2; // item number, then bank
inline constexpr Range kEquipmentFirst{0x7A, kItemCodeWidth};
constexpr Range Equipment(int piece) // piece 0..6
{
    return {kEquipmentFirst.offset + kItemCodeWidth * static_cast<std::size_t>(piece),
            kItemCodeWidth};
}
inline constexpr Range kExperience{0x88, 3}; // unsigned 24-bit
} // namespace slot

constexpr Range InSlot(int slotIndex, Range field) {
    return {PartySlot(slotIndex) + field.offset, field.width};
}

// ---- Enemies of a running battle -------------------------------------------------------------
inline constexpr int kEnemyCount = 4;
inline constexpr std::size_t kEnemyStride = 0x100;
inline constexpr Range kEnemyHpRightFirst{0x8DB9, 2};
inline constexpr Range kEnemyHpLeftFirst{0x8DBB, 2};
constexpr Range EnemyHpRight(int enemy) // enemy 0..3
{
    return {kEnemyHpRightFirst.offset + kEnemyStride * static_cast<std::size_t>(enemy), 2};
}
constexpr Range EnemyHpLeft(int enemy) {
    return {kEnemyHpLeftFirst.offset + kEnemyStride * static_cast<std::size_t>(enemy), 2};
}

// ---- Regions that only a save writes (bulk changes) -------------------------------------------
inline constexpr Range kTreasureFlags{0x21A6, 3};
inline constexpr std::uint8_t kTreasureTaken = 0xFF;

inline constexpr int kSkillTableCount = 4;
// Indexed like the "Skills" check boxes: Cless, Mint, Klarth, Arche.
inline constexpr std::array<Range, kSkillTableCount> kSkillTables{{
    {0x7CA4, 66}, // all skills for Cless
    {0x7CF7, 17}, // all mana for Mint
    {0x7CE9, 12}, // all summons for Klarth
    {0x7D09, 24}, // all spells for Arche
}};
inline constexpr std::uint8_t kSkillLearned = 1;

// Item list: entry k (1..319) is the item-number byte at kItemNumbers.offset + k - 1 and the flag
// byte at kItemFlags.offset + k - 1.
inline constexpr int kItemListEntries = 319;
inline constexpr Range kItemNumbers{0x957C, kItemListEntries};
inline constexpr Range kItemFlags{0x96BC, kItemListEntries};
inline constexpr std::uint8_t kItemFlagOwned = 0x0F;
inline constexpr std::uint8_t kItemFlagSecondBank = 0x80;

// ---- File as a whole ---------------------------------------------------------------------------
inline constexpr std::size_t kSignatureLength = 26;
inline constexpr std::array<const char*, 2> kKnownSignatures{"ZSNES Save State File V143",
                                                             "ZSNES Save State File V0.6"};

// Highest byte that a load reads and that a save writes; a file must reach past both.
inline constexpr Offset kHighestByteRead = EnemyHpLeft(kEnemyCount - 1).last();
inline constexpr Offset kHighestByteWritten = kItemFlags.last();
inline constexpr std::size_t kMinimumFileLength = kHighestByteWritten + 1;

// The console's 128 KiB work memory, which holds every value above, lies in a ZSNES state from
// kWorkMemoryStart on; other emulators keep the same memory elsewhere in their own files.
inline constexpr Offset kWorkMemoryStart = 0xC13;
inline constexpr std::size_t kWorkMemorySize = 0x20000;

// ---- Checks of the layout ---------------------------------------------------------------------

// Every range a control shows, as a load reads it (the regions only bulk changes write and the
// right-hand words only a save writes are not among them), one entry per field.
constexpr auto ShownRanges() {
    constexpr int kGeneral = 7 + kCharacterCount;
    constexpr int kPerSlot = 12 + slot::kEquipmentCount;
    std::array<Range, kGeneral + kSlotCount * kPerSlot + 2 * kEnemyCount> r{};
    int n = 0;
    for (Range g : {kTimeHours, kTimeMinutes, kBattles, kFoodFirst, kFoodSecond, kEra, kMoney})
        r[n++] = g;
    for (int c = 1; c <= kCharacterCount; ++c)
        r[n++] = RosterName(c);
    for (int s = 0; s < kSlotCount; ++s) {
        for (Range f : {slot::kCharacter, slot::kHpRight, slot::kHpLeft, slot::kTpRight,
                        slot::kTpLeft, slot::kLevel, slot::kAttack, slot::kConstitution,
                        slot::kAgility, slot::kLuck, slot::kAccuracy, slot::kExperience})
            r[n++] = InSlot(s, f);
        for (int p = 0; p < slot::kEquipmentCount; ++p)
            r[n++] = InSlot(s, slot::Equipment(p));
    }
    for (int e = 0; e < kEnemyCount; ++e) {
        r[n++] = EnemyHpRight(e);
        r[n++] = EnemyHpLeft(e);
    }
    if (n != static_cast<int>(r.size()))
        throw "the list of shown ranges does not match its count"; // fails the constant evaluation
    return r;
}

// Every range a save writes, one entry per field (the five slots expanded): what the controls
// show, the right-hand words only a save writes, and the regions of the bulk changes.
constexpr auto WrittenRanges() {
    constexpr auto shown = ShownRanges();
    constexpr int kWrittenOnly = 2 * kSlotCount + 1 + kSkillTableCount + 2;
    std::array<Range, shown.size() + kWrittenOnly> r{};
    int n = 0;
    for (Range s : shown)
        r[n++] = s;
    for (int s = 0; s < kSlotCount; ++s) {
        r[n++] = InSlot(s, slot::kHpRightWritten);
        r[n++] = InSlot(s, slot::kTpRightWritten);
    }
    r[n++] = kTreasureFlags;
    for (Range t : kSkillTables)
        r[n++] = t;
    r[n++] = kItemNumbers;
    r[n++] = kItemFlags;
    if (n != static_cast<int>(r.size()))
        throw "the list of written ranges does not match its count"; // fails the constant
                                                                     // evaluation
    return r;
}

constexpr bool NoWrittenRangesOverlap() {
    const auto r = WrittenRanges();
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = i + 1; j < r.size(); ++j)
            if (r[i].offset < r[j].end() && r[j].offset < r[i].end())
                return false;
    return true;
}

constexpr Offset HighestWrittenByte() {
    Offset highest = 0;
    for (Range w : WrittenRanges())
        highest = w.last() > highest ? w.last() : highest;
    return highest;
}

static_assert(NoWrittenRangesOverlap(), "two written fields share a byte");
static_assert(kHighestByteRead == 0x90BC);
static_assert(HighestWrittenByte() == 0x97FA);
static_assert(kHighestByteWritten == 0x97FA);
static_assert(kMinimumFileLength == 0x97FB);
static_assert(PartySlot(kSlotCount - 1) + kPartySlotStride <= kSkillTables[0].offset);
static_assert(RosterName(7).offset == 0x1414);
static_assert(InSlot(4, slot::kExperience).offset == 0x7AA5 + 0x88);
static_assert(kItemFlags.offset - kItemNumbers.offset == 0x140);
static_assert(kTimeHours.offset >= kWorkMemoryStart, "every field lies in the work memory");
static_assert(kHighestByteWritten < kWorkMemoryStart + kWorkMemorySize);

} // namespace ardentide::layout
