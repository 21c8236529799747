#pragma once
// The table of fields: one row per control of the window, with everything the editor knows about
// it: its name, where it sits in the game's work memory, how its bytes become the text or entry
// the control shows and back, the box's length limit and range, and the words the window, the
// command line and the help use for it. Loading, saving, the notes of a save, the comparison of
// two states, `show`, `--help` and the help page are loops over this table, so that a field is
// added by adding its row (and giving it a place on its panel).

#include "common/texts.h"
#include "fields/editor_form.h"
#include "model/item_catalogue.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide {

using layout::Range;

enum class ControlKind {
    Box,     // a text box: text
    List,    // a drop-down list: selection index
    Toggle,  // cmdTres: caption "OFF" or "ON"
    Options, // optItem: which option button is selected
    Checks,  // chkSkills: checked or not
    Entries, // itemList: the item list's entries, each a catalogue item (or none) and its flag
};

// Which record an element of a control array belongs to.
enum class FieldGroup {
    General, // one value, or the General panel's orders
    Enemy,   // element e is enemy e of a running battle (records kEnemyStride apart)
    Slot,    // element s is party slot s (records kPartySlotStride apart)
    Run,     // element e is byte e of the run at, and of the run second (one entry of a list)
};

// How the stored bytes become what the control shows, and back.
enum class Codec {
    None,       // an order of the General panel: written by the bulk changes
    Time,       // one byte, shown with at least two digits; a save stores a whole number 0..255
    Int32,      // signed 32-bit; a save stores a whole number that fits
    FoodHalves, // two signed 16-bit halves whose sum is the count (at and second)
    Era,        // one byte, an entry of the list; a code without an entry selects none
    UInt16,     // two bytes, 0..65535; a save rounds half to even
    UInt8,      // one byte, 0..255; a save rounds half to even
    UInt24,     // three bytes, 0..16777215; a save rounds half to even
    Character,  // one byte, the character list's entry (its portrait and stored name follow)
    Name,       // the roster's stored name of the character the slot shows
    ItemCode,   // item number then bank, an entry of the item catalogue
    ItemList,   // an item number (at) and a flag byte (second), kept as stored until edited
};

// Which of the boxes of one value a box is, as its caption says.
enum class Side { None, Left, Right, Hours, Minutes };

// A catalogue text: looked up under context in the player's language.
struct CatalogueText {
    const char* context = nullptr;
    const char* text = nullptr;
};

struct Field {
    std::string_view name;
    ControlKind kind;
    FieldGroup group = FieldGroup::General;
    int elements = 1; // 1 for a single control, the array's size for a control array
    Codec codec = Codec::None;
    Range at{};          // element 0's bytes (a slot's field: from the start of the slot record)
    Range alsoWritten{}; // a second copy that a save writes and a load never reads; width 0: none
    Range second{};      // FoodHalves: the second half; ItemList: the flag byte
    int maxLength = 0;   // boxes: most characters accepted
    std::int32_t clampLimit = 0; // boxes kept within 0..limit as they change; 0 for none
    std::span<const std::string_view> entries{};         // lists: their entries in order
    std::string* (*text)(EditorForm&, int) = nullptr;    // boxes
    int* (*index)(EditorForm&, int) = nullptr;           // lists
    ItemListEntry* (*entry)(EditorForm&, int) = nullptr; // the item list's entries
    // The number show, set and diff give element 0 (the item list counts its entries from 1).
    int firstNumber = 0;
    // Name boxes: they take only the letters the game shows in a name (IsShowableName).
    bool nameLetters = false;

    // Words for it. caption: the label beside it on its panel (side tells which of two boxes);
    // elementCaptions: check boxes and option buttons, one caption each.
    CatalogueText caption{};
    Side side = Side::None;
    std::span<const char* const> elementCaptions{};
    // The General panel's orders: what a save carried out, in a few words, for each element that
    // orders something (null for one that does not: keeping the item list as it is).
    std::span<const char* const> doneCaptions{};
    const char* where = nullptr;        // --help: where it sits in the window (context "Words")
    const char* rangeCaption = nullptr; // the help page's table of ranges: what it stores in
    // The help page's table of its tab: the field's caption there and what it means (HTML). A
    // row without one joins the row before it (the second box of a pair, fields of a group).
    const char* helpCaption = nullptr;
    const char* helpMeaning = nullptr;
};

// The table's rows, in the order `--help`, `show --json` and `diff` list them.
std::span<const Field> FormControls();
const Field* FindControl(std::string_view name);
// The first row with this codec (Codec::Character: the character lists).
const Field& FieldOf(Codec codec);

// Where element element of a field lies in the work memory: its bytes a load reads (for the food
// count the first half), or those of another of its ranges (&Field::alsoWritten).
Range FieldAddress(const Field& field, int element, Range Field::*range = &Field::at);

// Every range a load reads into a control, one entry per field and element (the stored names
// included).
std::vector<Range> ShownRanges();
// Every range a save may write: the shown ranges, the copies only a save writes and the regions
// of the bulk changes.
std::vector<Range> WrittenRanges();
// Bytes of the work memory that a state must hold for the editor to read and write it: up to the
// last byte any save writes.
std::size_t WorkMemoryNeeded();

// What an element shows, as text: a box its text, a list its entry's label ("Unknown" where a
// character list says so), nothing for no entry; an entry of the item list its ItemListText.
std::string ShownText(const Field& field, EditorForm& form, int element);

// Whether a control is named without an index in show, set and diff: one control, or the option
// buttons of one choice; a control array otherwise.
bool IsSingle(const Field& control);

// "txtMoney" for a single control, "txtLevel.0" for an element of a control array ("itemList.1"
// for the item list's first entry).
std::string ControlLabel(const Field& control, int element);

} // namespace ardentide
