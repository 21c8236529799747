#pragma once
// One entry of the game's item list as stored: an item number and a flag byte, 0x140 bytes apart
// (layout::kItemNumbers, layout::kItemFlags). The flag's high bit puts the item in the catalogue's
// second bank. An entry is shown as it is stored, whatever its flag says; only an entry the player
// changes is written anew, as the bulk changes write one: "owned", or nothing at all.

#include "model/item_catalogue.h"
#include "model/layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ardentide {

struct ItemListEntry {
    std::uint8_t item = 0;
    std::uint8_t flag = 0;
    friend bool operator==(const ItemListEntry&, const ItemListEntry&) = default;
};

using ItemListEntries = std::array<ItemListEntry, layout::kItemListEntries>;

// Both bytes 0: the list holds nothing there.
constexpr bool IsEmpty(ItemListEntry entry) {
    return entry.item == 0 && entry.flag == 0;
}

// The catalogue index an entry names: its item number, in the second bank when the flag's high
// bit is set. Nothing for an empty entry, nor for an item of the second bank past the catalogue's
// 64. An entry whose item number is 0 but whose flag is not names item 0 of its bank ("0-Nothing"
// or "0-Chicken"): "Have Every Item" writes "0-Chicken" so.
std::optional<int> CatalogueIndexOf(ItemListEntry entry);

// The bytes an entry is given when the player puts catalogue entry index into it: its code with
// the flag "owned" (plus the second bank's bit), as "Have Every Item" writes it; index 0
// ("0-Nothing") or anything outside the catalogue empties it, as "Clear the entire List" does.
ItemListEntry EntryHolding(int index);

// An entry as text, the same in every language (as show and diff print values): "" for an empty
// entry, else what it names and its flag in hex: "12-Turquise Ring, flag 0F", or for an item the
// catalogue lacks "second bank item 64, flag 8F".
std::string ItemListText(ItemListEntry entry);

// A flag byte in two hexadecimal digits ("0F").
std::string FlagHex(std::uint8_t flag);

} // namespace ardentide
