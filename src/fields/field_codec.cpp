/*
 * Moves values between the work memory and the form by walking the field table and switching on
 * each row's codec. ReadFields turns elements into text, list indexes or entries, and WriteFields
 * turns them back, at the row's main address and again at its extra one where there is one. The
 * name rows do nothing by themselves: reading a character code is what fills the slot's name box.
 * Conversions that fail come back as empty optionals, which end in no write.
 */
#include "fields/field_codec.h"

#include "fields/control_behaviour.h"
#include "fields/field_table.h"
#include "model/byte_access.h"
#include "model/number_text.h"
#include "model/word_codec.h"

#include <cmath>
#include <string>

namespace ardentide {
namespace {

using Memory = std::span<std::uint8_t>;
using ConstMemory = std::span<const std::uint8_t>;

std::string Word(ConstMemory memory, Range r) {
    return DecimalText(ReadUInt16(ReadInt16(memory, r)));
}

// The food count is kept as two halves so that each fits a signed 16-bit part; the box is clamped
// as each part is set, so a negative first part counts as 0.
std::string FoodText(ConstMemory memory, const Field& field) {
    // A first half of -5 counts as 0, so with 100 in the second half the box shows 100.
    const std::string first = ClampToRange(DecimalText(ReadInt16(memory, field.at)), kFoodLimit);
    const double sum = LenientNumber(first) + ReadInt16(memory, field.second);
    return ClampToRange(DecimalText(static_cast<std::int64_t>(sum)), kFoodLimit);
}

void ReadElement(ConstMemory memory, const Field& field, int element, EditorForm& form,
                 const RosterNameTexts& names) {
    const Range at = FieldAddress(field, element);
    switch (field.codec) {
    case Codec::None:
    case Codec::Name: // shown with the slot's character
        return;
    case Codec::Time:
        *field.text(form, element) = TimeText(ReadByte(memory, at));
        return;
    case Codec::Int32:
        *field.text(form, element) = DecimalText(ReadInt32(memory, at));
        return;
    case Codec::FoodHalves:
        *field.text(form, element) = FoodText(memory, field);
        return;
    case Codec::Era: {
        // A code without an entry leaves no entry selected, so that a save keeps the stored code.
        const std::uint8_t code = ReadByte(memory, at);
        *field.index(form, element) = code < field.entries.size() ? code : kNoSelection;
        return;
    }
    case Codec::UInt16:
        *field.text(form, element) = Word(memory, at);
        return;
    case Codec::UInt8: {
        // A limit of 0 means no clamping: the level is shown as stored, while the statistics carry
        // a limit of 255.
        std::string text = DecimalText(ReadByte(memory, at));
        *field.text(form, element) =
            field.clampLimit > 0 ? ClampToRange(text, field.clampLimit) : std::move(text);
        return;
    }
    case Codec::UInt24: {
        // The three bytes are taken as a word and a single byte: experience, at 0x88 in its slot,
        // reads 0x88 and 0x89 as the word and 0x8A as the byte.
        const Range lowWord{at.offset, 2};
        *field.text(form, element) =
            DecimalText(ReadUInt24(ReadInt16(memory, lowWord), memory[at.offset + lowWord.width]));
        return;
    }
    case Codec::Character: {
        const std::uint8_t code = ReadByte(memory, at);
        // Entries are indexed by the code itself, so the code doubles as the character's id.
        if (code < field.entries.size()) {
            PickCharacter(form, element, code, names);
        } else {
            // No entry for this code: the list says so, the name and portrait stay as they were.
            const auto i = static_cast<std::size_t>(element);
            form.cboCharacter[i] = kNoSelection;
            form.cboCharacterUnknown[i] = true;
        }
        return;
    }
    case Codec::ItemCode:
        *field.index(form, element) = ItemCodeToIndex(memory[at.offset], memory[at.offset + 1]);
        return;
    case Codec::ItemList:
        *field.entry(form, element) = {
            ReadByte(memory, at), ReadByte(memory, FieldAddress(field, element, &Field::second))};
        return;
    }
}

void PutByte(Memory memory, Range r, std::optional<std::uint8_t> value) {
    if (value)
        memory[r.offset] = *value;
}

void PutInt16(Memory memory, Range r, std::optional<std::int16_t> value) {
    if (value)
        WriteLittleEndian(memory, r, static_cast<std::uint16_t>(*value));
}

void PutInt32(Memory memory, Range r, std::optional<std::int32_t> value) {
    if (value)
        WriteLittleEndian(memory, r, static_cast<std::uint32_t>(*value));
}

std::optional<std::int32_t> Strict32(const std::string& text) {
    // Two steps can fail, the text not being a number and the number not fitting; both end in an
    // empty optional, and the stored bytes stay.
    const auto number = StrictNumber(text);
    return number ? ToInt32(*number) : std::nullopt;
}

std::optional<std::uint8_t> Strict8(const std::string& text) {
    const auto number = StrictNumber(text);
    return number ? ToUInt8(*number) : std::nullopt;
}

// Writes one element's value at one of its ranges.
void WriteAt(Memory memory, const Field& field, Range at, EditorForm& form, int element) {
    switch (field.codec) {
    case Codec::None:
    case Codec::Name: // written with the roster
        return;
    case Codec::Time:
        PutByte(memory, at, Strict8(*field.text(form, element)));
        return;
    case Codec::Int32:
        PutInt32(memory, at, Strict32(*field.text(form, element)));
        return;
    case Codec::FoodHalves: {
        const double food = LenientNumber(*field.text(form, element));
        // The odd unit goes to the second half: 5 gives 2 and 3, and the limit 65534 gives 32767
        // twice, the most a signed 16-bit part holds.
        const double firstPart = std::trunc(food / 2);
        PutInt16(memory, at, ToInt16(firstPart));
        PutInt16(memory, field.second, ToInt16(food - firstPart));
        return;
    }
    case Codec::Era:
    case Codec::Character: {
        // No entry selected (an era or a character the list has no entry for) keeps the code.
        const int index = *field.index(form, element);
        if (index > kNoSelection)
            PutByte(memory, at, ToUInt8(index));
        return;
    }
    case Codec::UInt16:
        // A number that yields no bytes leaves the field alone.
        if (const auto bytes = WriteUInt16(LenientNumber(*field.text(form, element))))
            WriteBytes(memory, at.offset, *bytes);
        return;
    case Codec::UInt8:
        PutByte(memory, at, ToUInt8(LenientNumber(*field.text(form, element))));
        return;
    case Codec::UInt24:
        if (const auto bytes = WriteUInt24(LenientNumber(*field.text(form, element))))
            WriteBytes(memory, at.offset, *bytes);
        return;
    case Codec::ItemCode: {
        const int index = *field.index(form, element);
        // Both bytes are written whatever the index is, so item number and bank change together.
        const ItemCode code = IndexToItemCode(index);
        memory[at.offset] = code.item;
        memory[at.offset + 1] = code.bank;
        return;
    }
    case Codec::ItemList: {
        // The form holds the entry's bytes: as loaded, or as an edit gave them.
        const ItemListEntry entry = *field.entry(form, element);
        PutByte(memory, at, entry.item);
        PutByte(memory, FieldAddress(field, element, &Field::second), entry.flag);
        return;
    }
    }
}

// Boxes are compared as text, so "05" retyped as "5" counts as a change even though the number is
// the same.
bool Differs(const Field& field, EditorForm& a, EditorForm& b, int element) {
    if (field.kind == ControlKind::Box)
        return *field.text(a, element) != *field.text(b, element);
    if (field.kind == ControlKind::Entries)
        return *field.entry(a, element) != *field.entry(b, element);
    return *field.index(a, element) != *field.index(b, element);
}

} // namespace

void ReadFields(ConstMemory memory, EditorForm& form, const RosterNameTexts& names) {
    for (const Field& field : FormControls())
        for (int element = 0; element < field.elements; ++element)
            ReadElement(memory, field, element, form, names);
}

void WriteFields(Memory memory, const EditorForm& form, const EditorForm* shown) {
    // Without a shown form, then is just a second copy of form and is not compared.
    EditorForm now = form, then = shown != nullptr ? *shown : form; // the table's accessors
                                                                    // hand out writable fields
    for (const Field& field : FormControls()) {
        // The order rows name no accessor, so Differs would have nothing to call for them; this
        // test has to come before the comparison.
        if (field.codec == Codec::None || field.codec == Codec::Name)
            continue;
        for (int element = 0; element < field.elements; ++element) {
            // Untouched fields are passed over because showing can lose information: a negative
            // first food half shows as 0, and writing that back would change bytes nobody edited.
            if (shown != nullptr && !Differs(field, now, then, element))
                continue;
            WriteAt(memory, field, FieldAddress(field, element), now, element);
            // The right-hand HP goes out at 0x3C and 0x3A of its slot, the right-hand TP at 0x42
            // and 0x40; a width of 0 marks a row without such a copy.
            if (field.alsoWritten.width > 0)
                WriteAt(memory, field, FieldAddress(field, element, &Field::alsoWritten), now,
                        element);
        }
    }
}

} // namespace ardentide
