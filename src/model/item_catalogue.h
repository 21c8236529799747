/*
 * Defines the stored form of a piece of equipment, the table of labels and the conversions between
 * them. A catalogue index links the two: a stored code becomes an index, the index picks a label,
 * and an index chosen in a list becomes a code again. A label's position is therefore its
 * identity, while the number printed in it counts inside its bank and restarts at 0 at position
 * 256. The way back is exact for catalogue codes with bank 0 or 1; others come back changed, so
 * {5, 2} returns as {5, 1} and {64, 1} as {0, 0}.
 */
#pragma once
// Equipment as the save state stores it (an item number and a bank byte) and as the equipment lists
// show it: one catalogue of 320 labels, the first bank's 256 items, then the second bank's 64.

#include <array>
#include <cstdint>
#include <string_view>

namespace ardentide {

// Sum of both banks, 256 + 64, and the bound that the conversions and the label lookup test
// against, so the last valid index is 319. It also fixes the length of the label array: with more
// labels than this the initializer does not compile, but with fewer the missing entries at the end
// become empty texts without any error. A changed count of labels needs this number changed with
// it.
inline constexpr int kItemCatalogueSize = 320;
// The first bank takes up every value of a one-byte item number, so the index of a second-bank
// item is its number plus 256. Index 300 is thus item 44 of bank 1, "44-Red Lantern", and index
// 255 is the last one of bank 0. The label at position 256 must stay "0-Chicken": a label added or
// removed before it would shift the entire second bank against the stored codes.
inline constexpr int kFirstBankSize = 256;

// The two bytes name an item only together: 5 is "5-Emerald Ring" in the first bank and
// "5-Mackerel" in the second. A default-made code is {0, 0}, which is "0-Nothing". The type can
// hold codes without a label, such as item 64 of the second bank; the check against the catalogue
// happens when the code is converted to an index.
struct ItemCode {
    // IndexToItemCode builds its result from a braced pair, so the order of these two members,
    // item number first, has to stay.
    std::uint8_t item = 0;
    std::uint8_t bank = 0; // 0 the first bank, 1 the second
    // Compares both bytes as they are: {5, 1} and {5, 2} are unequal although both convert to
    // index 261.
    friend bool operator==(const ItemCode&, const ItemCode&) = default;
};

// clang-format off
inline constexpr std::array<std::string_view, kItemCatalogueSize> ItemCatalogue{
    "0-Nothing", "1-Garnet Ring", "2-Amethyst Ring", "3-Aquamarine Ring",
    "4-Diamond Ring", "5-Emerald Ring", "6-Moonstone Ring", "7-Ruby Ring",
    "8-Sardonyx Ring", "9-Sapphire Ring", "10-Opal Ring", "11-Topaz Ring",
    "12-Turquise Ring", "13-Naginata", "14-?Weapon", "15-?Weapon",
    "16-?Weapon", "17-?Weapon", "18-?Weapon", "19-?Weapon",
    "20-?Weapon", "21-?Weapon", "22-?Weapon", "23-?Weapon",
    "24-?Weapon", "25-?Weapon", "26-?Weapon", "27-?Weapon",
    "28-?Weapon", "29-?Bow", "30-?Bow", "31-?Bow",
    "32-?Bow", "33-?Bow", "34-?Bow", "35-?Rod",
    "36-Witch Broom", "37-?Staff", "38-?Staff", "39-?Book",
    "40-?Book", "41-?Book", "42-?Book", "43-?Book",
    "44-?Book", "45-?Armor", "46-Dark Robe", "47-?Weapon",
    "48-?Armor", "49-Gold Helm", "50-?Armor", "51-?Armor",
    "52-?Armor", "53-?Weapon", "54-?Armor", "55-?Helm",
    "56-?Helm", "57-?Weapon", "58-?Bow", "59-?Helm",
    "60-?Helm", "61-Lemon Gummy", "62-Pine Gummy", "63-Miracle Gummy",
    "64-Red Savory", "65-Red Sage", "66-Red Lavender", "67-Red Verbena",
    "68-Chrono Glass", "69-Lotus Perfume", "70-Burger", "71-Cheese",
    "72-Beef", "73-Dragon Steak", "74-Pork Roast", "75-Tuna",
    "76-Japanese Apple", "77-Butter", "78-Sefera+1", "79-Magical Pouch",
    "80-Fairy Ring", "81-Force Ring", "82-Deflect Ring", "83-Flame Mantle",
    "84-Aqua Mantle", "85-Elven Mantle", "86-Princess Cape", "87-Demon Seal",
    "88-Blue Talisman", "89-Nightmare Boots", "90-Persian Boots", "91-Mist Rune",
    "92-Black Onyx", "93-Moon Crystal", "94-Mah Jong Tile", "95-Dedis Emblem",
    "96-Armlet", "97-Mental Ring", "98-Skeleton Key", "99-Salamander's Ring",
    "100-Nymphs Ring", "101-Combo Command", "102-Basilisk Eggs", "103-Longsword",
    "104-Warrior Sword", "105-Damascus", "106-Rapier", "107-Steel Rapier",
    "108-Epee", "109-Corsica", "110-Glaive", "111-Battle Axe",
    "112-Crescent", "113-Baldish", "114-Sabre", "115-Sharp Sabre",
    "116-Sinclair", "117-Halberd", "118-Mecha-halberd", "119-Polearm",
    "120-Ice Scimitar", "121-Moon Falux", "122-Duelist's Sword", "123-Hard Cleaver",
    "124-Demon Hand", "125-Lucky Blade", "126-Laser Blade", "127-Thunder Clap",
    "128-Slayer Sword", "129-Holy Sword", "130-Ice Coffin", "131-Dragon Tooth",
    "132-Spinesheath", "133-Saint's Rapier", "134-Flaming Sword", "135-Bahamut's Tail",
    "136-Grungnir", "137-Tidal Axe", "138-Arc Wind", "139-Excalibur",
    "140-Flamberge", "141-Vorpal", "142-Eternal Sword", "143-Shortbow",
    "144-Longbow", "145-Berserker Bow", "146-Composite Bow", "147-Double Bow",
    "148-Elven Bow", "149-Cresent Bow", "150-Sand Spread", "151-Wave Spread",
    "152-Flare Spread", "153-Gale Spread", "154-Soul Stealer", "155-Rod",
    "156-Gem Rod", "157-Ruby Rod", "158-Rune Rod", "159-Holy Rod",
    "160-Unicorn Horn", "161-Star Rod", "162-Blue Crystal Rod", "163-Tome",
    "164-Opuscule", "165-Tractate", "166-Grimorum", "167-Yellow Kings",
    "168-Rabionis", "169-Seventh Sun", "170-Ex Mortis", "171-Book of Seals",
    "172-Porno Magazine", "173-Broom", "174-Star Broom", "175-Mystic Broom",
    "176-Sylph Broom", "177-Muramasa", "178-Magical Broom", "179-Tunic",
    "180-Chain Mail", "181-Ring Mail", "182-Splint Mail", "183-Breast Plate",
    "184-Plate Mail", "185-Cloak", "186-Amber Cloak", "187-Silver Cloak",
    "188-Silver Plate", "189-Mithril Mesh", "190-Mithril Plate", "191-Rare Plate",
    "192-Reflect Plate", "193-Holy Cloak", "194-Star Cloak", "195-Golden Armor",
    "196-Gaia Armor", "197-Destroyer", "198-Wooden Shield", "199-Round Shield",
    "200-Kite Shield", "201-Knight Shield", "202-Fine Shield", "203-Ankh Shield",
    "204-Star Shield", "205-Rare Shield", "206-Shield ring", "207-Red Line Shield",
    "208-Blue Line Shield", "209-Leather Hat", "210-Iron Circlet", "211-Fine Helm",
    "212-Knight Helm", "213-Beret", "214-Mitre", "215-Panama Hat",
    "216-Silk Hat", "217-Ribbon", "218-Blue Ribbon", "219-Striped Ribbon",
    "220-Festive Ribbon", "221-Paladin Helm", "222-Star Helm", "223-Rare Helm",
    "224-Mage Ribbon", "225-Star Cap", "226-Leather Gloves", "227-Iron Gloves",
    "228-Gauntlet", "229-Mithril Gloves", "230-Star Gloves", "231-Rare Gauntlet",
    "232-Hyper Gauntlet", "233-Cute Mittens", "234-Spy Lense", "235-Hourglass",
    "236-Life Bottle", "237-Charm Bottle", "238-Flare Bottle", "239-Rune Bottle",
    "240-Medecine Bottle", "241-Remedy Bottle", "242-Apple Gummy", "243-Orange Gummy",
    "244-Mixed Gummy", "245-Savory", "246-Sage", "247-Lavender",
    "248-Verbena", "249-Holy Bottle", "250-Dark Bottle", "251-Elixer",
    "252-Bread", "253-Creamy Cheese", "254-Sirloin Steak", "255-Steak",
    "0-Chicken", "1-Boar Roast", "2-Veal", "3-Seafood",
    "4-Veggies", "5-Mackerel", "6-Apple", "7-Twinkie",
    "8-Miso", "9-Radish", "10-Pudding", "11-Knight's Sabre",
    "12-Seaweed", "13-Egg", "14-Scout Orb", "15-Magic Pouch",
    "16-Lipstick", "17-Sefira", "18-Drum Set", "19-Holy Rune",
    "20-Battle Rune", "21-Mystical Rune", "22-Jade Ring", "23-Protect Ring",
    "24-Resist Ring", "25-Mantle", "26-Leather Mantle", "27-Wool Mantle",
    "28-Silver Cape", "29-Dark Seal", "30-Reverse Doll", "31-Talisman",
    "32-Elven Boots", "33-Iron Boots", "34-Fight Rune", "35-Evil Rune",
    "36-Heavy Stone", "37-Silver Mattock", "38-Poison Amulet", "39-Gorgon Amulet",
    "40-Body Amulet", "41-White Mist", "42-Rabbits Foot", "43-Blue Candle",
    "44-Red Lantern", "45-Green Torch", "46-Combo Counter", "47-Cat's Eye",
    "48-Ivory Tusk", "49-Whale Meat", "50-Yellow Cake", "51-Sake",
    "52-Guiness", "53-Medical Herb", "54-S-Flag", "55-Painting",
    "56-Soup Pot", "57-Mana Earring", "58-Jet Boots", "59-Brelt Gamer",
    "60-Oden", "61-Pick-axe", "62-Rope", "63-Sorcerer's Ring",
};
// clang-format on

// Catalogue index of a stored code: any non-zero bank is the second bank; a code that the
// catalogue lacks is entry 0 ("0-Nothing").
int ItemCodeToIndex(std::uint8_t item, std::uint8_t bank);

// Code to store for catalogue entry index: the first bank's entries are items 0..255 of bank 0,
// the second bank's items 0..63 of bank 1. No selection (-1, or any index below 0) stores item 0
// of the first bank; an index past the catalogue stores item 0 of the second bank.
ItemCode IndexToItemCode(int index);

// Text of a list that shows catalogue entry index (empty for -1 or anything outside).
std::string_view ItemLabel(int index);

} // namespace ardentide
