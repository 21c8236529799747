/*
 * Describes the editor's controls in one constant table: a row ties a name to a kind, a codec, an
 * address and a function that reaches its value in a form. AddressOf turns a row and an element
 * into a place in the work memory, both for the code that loads and saves and for the checks made
 * at compile time. Those checks walk the table through VisitShown and VisitWritten and stop the
 * build when ranges overlap or leave their bounds. The remaining functions search the table or
 * turn a row's value into text.
 */
#include "fields/field_table.h"

#include "fields/control_behaviour.h"

#include <algorithm>

namespace ardentide {
namespace {

// The member is a template argument, so each use is a plain function with the signature the other
// text accessors have, and a constant row can hold it. The element number is ignored because the
// control has one value. The pointer leads into the form passed in and lasts no longer than that
// form.
template <auto Member> std::string* Single(EditorForm& f, int) {
    return &(f.*Member);
}
// The counterpart for a control repeated per slot or enemy. The element is not checked against the
// array, so callers have to stay within the row's elements, as the loops over field.elements do.
template <auto Member> std::string* Element(EditorForm& f, int i) {
    return &(f.*Member)[static_cast<std::size_t>(i)];
}
// For a list that exists once; what it hands out is the selection index, with -1 for no selection,
// not the stored code.
template <auto Member> int* SingleIndex(EditorForm& f, int) {
    return &(f.*Member);
}
// The index version for lists repeated per slot; the same bound on the element holds as for the
// boxes.
template <auto Member> int* ElementIndex(EditorForm& f, int i) {
    return &(f.*Member)[static_cast<std::size_t>(i)];
}
// Needs no template, since one row alone uses it. Elements count from 0 here although the list is
// numbered from 1 on screen, so entry 1 is element 0.
ItemListEntry* ItemListElement(EditorForm& f, int i) {
    return &f.itemList[static_cast<std::size_t>(i)];
}

// Plain int copies of the layout's counts, the type in which elements are counted and looped over.
constexpr int kSlots = layout::kSlotCount;
constexpr int kEnemies = layout::kEnemyCount;

// Length limits of the boxes.
constexpr int kTimeLength = 2, kMoneyLength = 7, kFoodLength = 5, kBattlesLength = 6;
// These limits count characters, not values. Three characters let 999 into a statistics box, which
// is why those rows carry a clampLimit of 255 as well; a new numeric row has to consider both.
constexpr int kWordLength = 4, kStatisticLength = 3, kLevelLength = 2, kNameLength = 8,
              kExperienceLength = 7;

// The number of entries decides which stored codes can be selected: with three eras, codes 0 to 2
// select an entry and 3 or more selects none. Adding a label therefore also changes what reading
// and saving do with that code.
constexpr std::span<const std::string_view> kEras{kEraLabels};
// The position in this list is the stored character code, so the labels cannot be reordered
// without changing what a save writes.
constexpr std::span<const std::string_view> kCharacters{kCharacterLabels};
// One catalogue serves the seven equipment lists and the item list, so an index means the same
// item in each of them.
constexpr std::span<const std::string_view> kItems{ItemCatalogue};

// Pairs a caption with the context it is catalogued under. The context is written out again in the
// ARDENTIDE_TEXT around each caption, and the two have to stay the same.
constexpr CatalogueText General(const char* text) {
    return {"ardentide::ui::GeneralPanel", text};
}
// The same pairing for the captions repeated in each party slot's panel.
constexpr CatalogueText Character(const char* text) {
    return {"ardentide::ui::CharacterPanel", text};
}

// The position is the skill table's number: box n fills kSkillTables[n] on saving. Swapping two
// captions would leave the bytes written as they are and put the wrong name beside the box.
constexpr std::array<const char*, layout::kSkillTableCount> kSkillCaptions{
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "All Skills for Cless"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "All Mana for Mint"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "All Summons for Klarth"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "All Spells for Arche")};
// Indexed by ItemListMode, so the order has to follow the enumeration: 0 keep, 1 every item, 2
// random, 3 clear.
constexpr std::array<const char*, kItemListModeCount> kItemModeCaptions{
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Keep it as it is"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Have Every Item"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Create Random List"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Clear the entire List")};
// What a save carried out, as the status line says it.
constexpr std::array<const char*, 1> kTreasureDone{
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "every treasure taken")};
// Same order as the captions of the boxes. OrdersCarriedOut picks the text by the number of the
// checked box, so box 2 reports the summons for Klarth.
constexpr std::array<const char*, layout::kSkillTableCount> kSkillsDone{
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "all skills for Cless"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "all mana for Mint"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "all summons for Klarth"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "all spells for Arche")};
// Keeping the list is no change to report. Its null text holds place 0, so that modes 1 to 3 still
// find their own texts, and OrdersCarriedOut skips it.
constexpr std::array<const char*, kItemListModeCount> kItemModeDone{
    nullptr, ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "every item listed"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "a random item list"),
    ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "the item list cleared")};

// A piece of equipment: item number then bank, seven pieces in a row from the weapon on.
constexpr Range Equipment(int piece) {
    // Counted from the start of the slot's record. With two-byte codes piece 0 lies at 0x7A and
    // piece 6 at 0x86, so the last piece ends just before the experience points at 0x88.
    constexpr layout::Offset kWeapon = 0x7A;
    return {kWeapon + layout::kItemCodeWidth * static_cast<std::size_t>(piece),
            layout::kItemCodeWidth};
}

// Carried by the weapon row alone, whose help caption names all seven lists. In terms of list
// indexes, 256 is the first item of the second bank and 319 its last.
constexpr const char* kEquipmentMeaning =
    "The seven pieces of equipment. Each list holds the whole item catalogue: first the 256 items "
    "of the first bank (\"0-Nothing\" to \"255-Steak\"), then the 64 of the second bank "
    "(\"0-Chicken\" to \"63-Sorcerer's Ring\"). Items whose name starts with \"?\" have no name "
    "of their own.";

using F = EditorForm;
using K = ControlKind;
using G = FieldGroup;
using C = Codec;

// Addresses are in the work memory; a slot's fields count from the start of its record, an
// enemy's from the first enemy's record.
constexpr std::array kFields{
    Field{.name = "txtTimeH",
          .kind = K::Box,
          .codec = C::Time,
          .at = {0x00E2, 1},
          .maxLength = kTimeLength,
          .text = Single<&F::txtTimeH>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "T&ime:")),
          .side = Side::Hours,
          .where = ARDENTIDE_TEXT("Words", "General: Time: (hours)"),
          .rangeCaption = "Time (hours)",
          .helpCaption = "Time",
          .helpMeaning = "Play time: hours and minutes."},
    Field{.name = "txtTimeM",
          .kind = K::Box,
          .codec = C::Time,
          .at = {0x00E3, 1},
          .maxLength = kTimeLength,
          .text = Single<&F::txtTimeM>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "T&ime:")),
          .side = Side::Minutes,
          .where = ARDENTIDE_TEXT("Words", "General: Time: (minutes)"),
          .rangeCaption = "Time (minutes)"},
    Field{.name = "txtMoney",
          .kind = K::Box,
          .codec = C::Int32,
          .at = {0x14B3, 4},
          .maxLength = kMoneyLength,
          .text = Single<&F::txtMoney>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "&Money:")),
          .where = ARDENTIDE_TEXT("Words", "General: Money:"),
          .rangeCaption = "Money",
          .helpCaption = "Money",
          .helpMeaning = "The party's money."},
    Field{.name = "txtFood",
          .kind = K::Box,
          .codec = C::FoodHalves,
          .at = {0x1484, 2},
          .second = {0x1486, 2},
          .maxLength = kFoodLength,
          .clampLimit = kFoodLimit,
          .text = Single<&F::txtFood>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "F&ood:")),
          .where = ARDENTIDE_TEXT("Words", "General: Food:"),
          .rangeCaption = "Food",
          .helpCaption = "Food",
          .helpMeaning = "The food count."},
    Field{.name = "cboAge",
          .kind = K::List,
          .codec = C::Era,
          .at = {0x14A5, 1},
          .entries = kEras,
          .index = SingleIndex<&F::cboAge>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Time/&Age:")),
          .where = ARDENTIDE_TEXT("Words", "General: Time/Age:"),
          .helpCaption = "Time/Age",
          .helpMeaning = "The era the party is in: Present, Past or Future. An era the list does "
                         "not know is left as stored."},
    Field{.name = "txtBattles",
          .kind = K::Box,
          .codec = C::Int32,
          .at = {0x143D, 4},
          .maxLength = kBattlesLength,
          .text = Single<&F::txtBattles>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "&Battles:")),
          .where = ARDENTIDE_TEXT("Words", "General: Battles:"),
          .rangeCaption = "Battles",
          .helpCaption = "Battles",
          .helpMeaning = "The number of battles fought."},
    Field{.name = "cmdTres",
          .kind = K::Toggle,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Have All &Treasures:")),
          .doneCaptions = kTreasureDone,
          .where = ARDENTIDE_TEXT("Words", "General: Have All Treasures:"),
          .helpCaption = "Have All Treasures",
          .helpMeaning = "Click to switch between OFF and ON; see <a href=\"#bulk\">below</a>."},
    Field{.name = "chkSkills",
          .kind = K::Checks,
          .elements = layout::kSkillTableCount,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Skills")),
          .elementCaptions = kSkillCaptions,
          .doneCaptions = kSkillsDone,
          .where = ARDENTIDE_TEXT("Words", "Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche"),
          .helpCaption = "Skills",
          .helpMeaning = "Fill a skill set on saving; see <a href=\"#bulk\">below</a>."},
    Field{.name = "txtEnemyHPL",
          .kind = K::Box,
          .group = G::Enemy,
          .elements = kEnemies,
          .codec = C::UInt16,
          .at = {0x81A8, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtEnemyHPL>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Enemy #&%1 HP:")),
          .side = Side::Left,
          .where = ARDENTIDE_TEXT("Words", "In Battle: Enemy #(N+1) HP: left box"),
          .rangeCaption = "Enemy HP (left)",
          .helpCaption = "Enemy #1 HP to #4 HP",
          .helpMeaning = "The two hit-point values of each of four enemies of a battle that is "
                         "running in the save state."},
    Field{.name = "txtEnemyHPR",
          .kind = K::Box,
          .group = G::Enemy,
          .elements = kEnemies,
          .codec = C::UInt16,
          .at = {0x81A6, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtEnemyHPR>,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Enemy #&%1 HP:")),
          .side = Side::Right,
          .where = ARDENTIDE_TEXT("Words", "In Battle: Enemy #(N+1) HP: right box"),
          .rangeCaption = "Enemy HP (right)"},
    Field{.name = "optItem",
          .kind = K::Options,
          .elements = kItemListModeCount,
          .caption = General(ARDENTIDE_TEXT("ardentide::ui::GeneralPanel", "Item Editor")),
          .elementCaptions = kItemModeCaptions,
          .doneCaptions = kItemModeDone,
          .where = ARDENTIDE_TEXT("Words", "Item Editor: 0 keep, 1 all, 2 random, 3 clear"),
          .helpCaption = "Item Editor",
          .helpMeaning = "What a save does with the item list; see <a href=\"#bulk\">below</a>."},
    Field{.name = "cboCharacter",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::Character,
          .at = {0x00, 1},
          .entries = kCharacters,
          .index = ElementIndex<&F::cboCharacter>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&Character:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): Character:"),
          .helpCaption = "Character",
          .helpMeaning = "Who stands in the slot: 0-None or one of the seven characters. Choosing "
                         "a character shows its portrait and its stored name. A code the list "
                         "does not know shows \"Unknown\" and is kept on saving."},
    Field{.name = "txtLevel",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt8,
          .at = {0x46, 1},
          .maxLength = kLevelLength,
          .text = Element<&F::txtLevel>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&Level:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): Level:"),
          .rangeCaption = "Level",
          .helpCaption = "Level",
          .helpMeaning = "The level."},
    Field{.name = "txtName",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::Name,
          .maxLength = kNameLength,
          .text = Element<&F::txtName>,
          .nameLetters = true,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&Name:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): Name:"),
          .rangeCaption = "Name",
          .helpCaption = "Name",
          .helpMeaning = "The character's name. On saving it becomes the name of the character "
                         "chosen in the slot (when two slots show the same character, the first "
                         "slot's name counts). The box takes only the letters A to Z and a to z, "
                         "the only ones the game shows in a name: any other character is refused "
                         "as you type or paste it. A box left empty keeps the stored name."},
    // The right-hand HP and TP go to both words of their pair: the one the game's own save writes
    // and the one a load reads back, so that an edit shows after the reload.
    Field{.name = "txtHPL",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt16,
          .at = {0x3E, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtHPL>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "H&P:")),
          .side = Side::Left,
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): HP: left box"),
          .rangeCaption = "HP (left)",
          .helpCaption = "HP, TP",
          .helpMeaning = "The two hit-point and the two technical-point values of the slot."},
    Field{.name = "txtHPR",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt16,
          .at = {0x3C, 2},
          .alsoWritten = {0x3A, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtHPR>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "H&P:")),
          .side = Side::Right,
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): HP: right box"),
          .rangeCaption = "HP (right)"},
    Field{.name = "txtTPL",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt16,
          .at = {0x44, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtTPL>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&TP:")),
          .side = Side::Left,
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): TP: left box"),
          .rangeCaption = "TP (left)"},
    Field{.name = "txtTPR",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt16,
          .at = {0x42, 2},
          .alsoWritten = {0x40, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtTPR>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&TP:")),
          .side = Side::Right,
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): TP: right box"),
          .rangeCaption = "TP (right)"},
    Field{.name = "txtATK",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt16,
          .at = {0x4F, 2},
          .maxLength = kWordLength,
          .text = Element<&F::txtATK>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "AT&K:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): ATK:"),
          .rangeCaption = "ATK",
          .helpCaption = "ATK",
          .helpMeaning = "Attack."},
    Field{.name = "txtLUC",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt8,
          .at = {0x5C, 1},
          .maxLength = kStatisticLength,
          .clampLimit = kStatisticLimit,
          .text = Element<&F::txtLUC>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "L&UC:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): LUC:"),
          .rangeCaption = "LUC",
          .helpCaption = "LUC, AGL, CON, ACY",
          .helpMeaning = "Luck, agility, constitution and accuracy."},
    Field{.name = "txtAGL",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt8,
          .at = {0x5A, 1},
          .maxLength = kStatisticLength,
          .clampLimit = kStatisticLimit,
          .text = Element<&F::txtAGL>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "A&GL:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): AGL:"),
          .rangeCaption = "AGL"},
    Field{.name = "txtCON",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt8,
          .at = {0x55, 1},
          .maxLength = kStatisticLength,
          .clampLimit = kStatisticLimit,
          .text = Element<&F::txtCON>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "C&ON:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): CON:"),
          .rangeCaption = "CON"},
    Field{.name = "txtACY",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt8,
          .at = {0x66, 1},
          .maxLength = kStatisticLength,
          .clampLimit = kStatisticLimit,
          .text = Element<&F::txtACY>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "AC&Y:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): ACY:"),
          .rangeCaption = "ACY"},
    Field{.name = "txtExp",
          .kind = K::Box,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::UInt24,
          .at = {0x88, 3},
          .maxLength = kExperienceLength,
          .text = Element<&F::txtExp>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "E&xp.:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): Exp.:"),
          .rangeCaption = "Exp.",
          .helpCaption = "Exp.",
          .helpMeaning = "Experience points."},
    Field{.name = "cboWEAP",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(0),
          .entries = kItems,
          .index = ElementIndex<&F::cboWEAP>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&WEAP:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): WEAP:"),
          .helpCaption = "WEAP, BODY, SHLD, HEAD, HAND, ACC1, ACC2",
          .helpMeaning = kEquipmentMeaning},
    Field{.name = "cboBODY",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(1),
          .entries = kItems,
          .index = ElementIndex<&F::cboBODY>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&BODY:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): BODY:")},
    Field{.name = "cboSHLD",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(2),
          .entries = kItems,
          .index = ElementIndex<&F::cboSHLD>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "&SHLD:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): SHLD:")},
    Field{.name = "cboHEAD",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(3),
          .entries = kItems,
          .index = ElementIndex<&F::cboHEAD>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "HEA&D:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): HEAD:")},
    Field{.name = "cboHAND",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(4),
          .entries = kItems,
          .index = ElementIndex<&F::cboHAND>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "H&AND:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): HAND:")},
    Field{.name = "cboACC1",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(5),
          .entries = kItems,
          .index = ElementIndex<&F::cboACC1>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "ACC&1:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): ACC1:")},
    Field{.name = "cboACC2",
          .kind = K::List,
          .group = G::Slot,
          .elements = kSlots,
          .codec = C::ItemCode,
          .at = Equipment(6),
          .entries = kItems,
          .index = ElementIndex<&F::cboACC2>,
          .caption = Character(ARDENTIDE_TEXT("ardentide::ui::CharacterPanel", "ACC&2:")),
          .where = ARDENTIDE_TEXT("Words", "Chr#(N+1): ACC2:")},
    Field{.name = "itemList",
          .kind = K::Entries,
          .group = G::Run,
          .elements = layout::kItemListEntries,
          .codec = C::ItemList,
          .at = {layout::kItemNumbers.offset, 1},
          .second = {layout::kItemFlags.offset, 1},
          .entries = kItems,
          .entry = ItemListElement,
          .firstNumber = 1,
          .caption = {"ardentide::ui::ItemListDialog",
                      ARDENTIDE_TEXT("ardentide::ui::ItemListDialog", "Item list #%1")},
          .where = ARDENTIDE_TEXT("Words", "View > Item List: entry N"),
          .helpCaption = "Item list",
          .helpMeaning =
              "The 319 entries of the item list, shown by <b>View &gt; Item List...</b> (Ctrl+I) "
              "as stored: each entry's item and its flag byte. Putting an item into an entry "
              "stores it as <i>Have Every Item</i> does (flag 0F, or 8F for the second bank); "
              "<i>(empty)</i> clears it as <i>Clear the entire List</i> does. An entry you do "
              "not change keeps its bytes. An order of the Item Editor other than <i>Keep it as "
              "it is</i> rewrites the whole list, your changes included."},
};

// Gives the place of one element's range in the work memory. The range is chosen by member
// pointer, so the main, second and extra addresses of a row move from element to element in the
// same way. The element is not checked, and a range the row leaves unset still comes back with an
// offset, so callers test its width first.
constexpr Range AddressOf(const Field& field, int element, Range Field::*range = &Field::at) {
    const Range at = field.*range;
    const auto e = static_cast<std::size_t>(element);
    switch (field.group) {
    case FieldGroup::General:
        // A control that exists once has an absolute address, and the element plays no part.
        return at;
    case FieldGroup::Enemy:
        // The table holds the first enemy's address; with e = 0 it comes back unchanged, and each
        // further enemy lies one stride higher.
        return {at.offset + layout::kEnemyStride * e, at.width};
    case FieldGroup::Slot:
        // Slot offsets are small numbers such as 0x46 for the level; they mean nothing until the
        // start of the slot's record is added.
        return {layout::PartySlot(element) + at.offset, at.width};
    case FieldGroup::Run:
        // The elements of a run lie back to back, so the width is also the step: with width 1,
        // element 318 lies 318 bytes after the first.
        return {at.offset + at.width * e, at.width};
    }
    // Reached only by a group value outside the enumeration; it gives every path a result.
    return at;
}

// Names have a place in memory too, but it depends on the character chosen, not on the row, so
// their row has no address to visit. The rows without a codec are orders, whose bytes come in as
// bulk regions.
constexpr bool IsStored(const Field& field) {
    return field.codec != Codec::None && field.codec != Codec::Name;
}

// Calls visit with every range a load reads into a control (the stored names included). The
// ranges are visited rather than collected, so that the checks below run at compile time with
// any standard library (not every one has a constexpr vector).
template <typename Visit> constexpr void VisitShown(Visit&& visit) {
    // A row without a stored value has to be passed over before its address is formed, since its
    // address would be no real place and would upset the overlap check.
    for (const Field& field : kFields) {
        if (!IsStored(field))
            continue;
        for (int element = 0; element < field.elements; ++element) {
            visit(AddressOf(field, element));
            // Set for the food count's other half and for the item list's flags; a width of 0
            // means the row has no second range.
            if (field.second.width > 0)
                visit(AddressOf(field, element, &Field::second));
        }
    }
    // The stored names are counted from character 1, because 0 stands for no character in the
    // lists; the last number is included.
    for (int c = 1; c <= layout::kCharacterCount; ++c)
        visit(layout::RosterName(c));
}

// The shown ranges, then the copies only a save writes and the regions of the bulk changes.
template <typename Visit> constexpr void VisitWritten(Visit&& visit) {
    // The visitor is passed on as a named object and not forwarded, because it is called again in
    // the loops below and must not have been moved from.
    VisitShown(visit);
    // Two rows have such copies, the right-hand HP and TP, each with one range per slot.
    for (const Field& field : kFields)
        if (field.alsoWritten.width > 0)
            for (int element = 0; element < field.elements; ++element)
                visit(AddressOf(field, element, &Field::alsoWritten));
    // The item list's runs are already among the shown ranges. A region listed here that a row
    // covers as well would count twice and fail the overlap check.
    for (const Range region : layout::kBulkRegions)
        visit(region);
}

// A first walk that only counts, because the size of the array in WrittenArray has to be a
// constant before anything can be put into it.
constexpr std::size_t WrittenCount() {
    std::size_t count = 0;
    VisitWritten([&count](Range) { ++count; });
    return count;
}

constexpr std::array<Range, WrittenCount()> WrittenArray() {
    // Sized by the same walk that fills it, so next ends exactly at the array's size. Both walks
    // have to visit the same ranges for this to hold.
    std::array<Range, WrittenCount()> ranges{};
    std::size_t next = 0;
    VisitWritten([&](Range r) { ranges[next++] = r; });
    return ranges;
}

constexpr bool NoWrittenRangesOverlap() {
    // Sorted by where they start, each range must end before the next begins (comparing every
    // pair of the item list's hundreds of entries would be too slow for the compiler).
    auto r = WrittenArray();
    // The last pass has a gap of 1 and is an ordinary insertion sort, so the order is complete
    // whatever the earlier passes achieved; they only save long moves. A gap of 10 goes on as 5, 2
    // and 1, and then 0 ends the loop.
    for (std::size_t gap = r.size() / 2; gap > 0; gap /= 2) // a shell sort, which runs constexpr
        for (std::size_t i = gap; i < r.size(); ++i)
            for (std::size_t j = i; j >= gap && r[j - gap].offset > r[j].offset; j -= gap)
                std::swap(r[j - gap], r[j]);
    // Neighbours are enough once the ranges are sorted: if none reaches into the next, none
    // reaches further either. Touching is allowed, as with the two bytes at 0x3A, which end where
    // those at 0x3C begin.
    for (std::size_t i = 1; i < r.size(); ++i)
        if (r[i].offset < r[i - 1].end())
            return false;
    return true;
}

// Gives the position of the last byte a load reads, not a size. The ranges come in table order, so
// each one has to be compared.
constexpr layout::Offset HighestShown() {
    layout::Offset highest = 0;
    VisitShown([&highest](Range r) { highest = std::max(highest, r.last()); });
    return highest;
}

// The same search over everything a save can write, bulk regions and extra copies included.
constexpr layout::Offset HighestWritten() {
    layout::Offset highest = 0;
    VisitWritten([&highest](Range r) { highest = std::max(highest, r.last()); });
    return highest;
}

// Looks at slot rows alone, since their offsets count from the start of a record. The end of a
// range may equal the stride, which means its last byte is the record's last. The second range is
// not looked at; no slot row has one.
constexpr bool FieldsFitTheirRecords() {
    for (const Field& field : kFields) {
        if (field.group == FieldGroup::Slot && (field.at.end() > layout::kPartySlotStride ||
                                                field.alsoWritten.end() > layout::kPartySlotStride))
            return false;
    }
    return true;
}

// If two fields shared a byte, saving one control would alter another, and the result would depend
// on the order of the rows.
static_assert(NoWrittenRangesOverlap(), "two written fields share a byte");
// A field that crosses its record's end would show and change a value of the following party
// member.
static_assert(FieldsFitTheirRecords(), "a slot's field reaches into the next slot");
// Pins the highest byte read to the end of the item flags. A row placed above it stops the build
// here, so that the greater need for memory is noticed.
static_assert(HighestShown() == layout::kItemFlags.last());
// Together with the line before, this keeps writing within the reach of reading: a memory long
// enough to load from is long enough to save into.
static_assert(HighestWritten() == layout::kItemFlags.last());
// Strictly less, because the highest byte is a position and the last valid position is one below
// the size.
static_assert(HighestWritten() < layout::kWorkMemorySize);

// The item list's row shows exactly the two runs that the bulk changes write.
constexpr bool ItemListRowCoversItsRuns() {
    for (const Field& field : kFields) {
        if (field.codec != Codec::ItemList)
            continue;
        // The entries are evenly spaced, so comparing the first and the last of each run settles
        // those between. For the numbers this means that element 0 starts the run and element
        // kItemListEntries - 1 is its last byte; the flags have to match in the same way.
        return field.elements == layout::kItemListEntries &&
               AddressOf(field, 0) == Range{layout::kItemNumbers.offset, 1} &&
               AddressOf(field, field.elements - 1) == Range{layout::kItemNumbers.last(), 1} &&
               AddressOf(field, 0, &Field::second) == Range{layout::kItemFlags.offset, 1} &&
               AddressOf(field, field.elements - 1, &Field::second) ==
                   Range{layout::kItemFlags.last(), 1};
    }
    // Reached when no row has the item list codec, so dropping that row fails the check instead of
    // passing unnoticed.
    return false;
}
// If the two disagreed, an order such as clearing the list would leave entries the player can see
// untouched, or would write bytes the list never shows.
static_assert(ItemListRowCoversItsRuns(), "the item list's row and its runs disagree");

} // namespace

// The span looks at the constant table itself, so it stays valid for as long as the program runs
// and nothing needs to be copied.
std::span<const Field> FormControls() {
    return kFields;
}

// The name has to match exactly, upper and lower case included, and an unknown one gives null.
// OrdersCarriedOut uses the result without a test, so the rows optItem, cmdTres and chkSkills have
// to keep their names. The pointer leads into the constant table and does not expire.
const Field* FindControl(std::string_view name) {
    const auto it = std::find_if(kFields.begin(), kFields.end(),
                                 [name](const Field& c) { return c.name == name; });
    return it == kFields.end() ? nullptr : &*it;
}

// Gives the first row with the codec in table order, which for a shared codec is just one of
// several: UInt16 finds txtEnemyHPL. The codec must occur in the table, because the search result
// is used without a test.
const Field& FieldOf(Codec codec) {
    return *std::find_if(kFields.begin(), kFields.end(),
                         [codec](const Field& f) { return f.codec == codec; });
}

// The way to AddressOf from outside this unit. Because loading and saving go through it, the
// addresses they use are the ones the checks above have covered.
Range FieldAddress(const Field& field, int element, Range Field::*range) {
    return AddressOf(field, element, range);
}

// The ranges come in the order of the rows and are not sorted; the stored names follow at the end.
std::vector<Range> ShownRanges() {
    std::vector<Range> ranges;
    VisitShown([&ranges](Range r) { ranges.push_back(r); });
    return ranges;
}

// Begins with exactly what ShownRanges gives, then adds the extra copies and the bulk regions. The
// order is again that of the walk, not of the addresses.
std::vector<Range> WrittenRanges() {
    std::vector<Range> ranges;
    VisitWritten([&ranges](Range r) { ranges.push_back(r); });
    return ranges;
}

std::size_t WorkMemoryNeeded() {
    // Adding 1 turns the position of the last byte into a number of bytes: a highest position of 9
    // needs 10. Being constexpr, the walk over the table is done by the compiler and not on each
    // call.
    static constexpr std::size_t kNeeded = HighestWritten() + 1;
    return kNeeded;
}

// Gives the text of a control that holds a value. The form is not const only because the accessors
// hand out writable pointers; nothing is changed here. The rows cmdTres, chkSkills and optItem
// name no accessor, so they must not be passed in.
std::string ShownText(const Field& field, EditorForm& form, int element) {
    if (field.kind == ControlKind::Box)
        return *field.text(form, element);
    if (field.kind == ControlKind::Entries)
        return ItemListText(*field.entry(form, element));
    // Has to come before the general list case: a code without an entry leaves the index at -1,
    // and only CharacterListText knows to show "Unknown" for it instead of nothing.
    if (field.codec == Codec::Character)
        return std::string(CharacterListText(form, element));
    const int index = *field.index(form, element);
    // The size is brought to int, since against an unsigned size -1 would turn into a huge number.
    // No selection gives an empty text; index 2 of cboAge gives "2-Future".
    if (index < 0 || index >= static_cast<int>(field.entries.size()))
        return {};
    return std::string(field.entries[static_cast<std::size_t>(index)]);
}

std::string ControlLabel(const Field& control, int element) {
    std::string label(control.name);
    // A control with one element keeps its bare name, such as txtMoney. Others get a number
    // counted from the row's firstNumber: itemList starts at 1, so its element 0 is labelled
    // itemList.1.
    if (control.elements > 1)
        label += "." + std::to_string(element + control.firstNumber);
    return label;
}

bool IsSingle(const Field& control) {
    // The option buttons count as four elements but share one value, the chosen mode. The skill
    // boxes are four elements with a value each, so they are not single.
    return control.elements == 1 || control.kind == ControlKind::Options;
}

} // namespace ardentide
