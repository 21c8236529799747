#include "edit_script.h"

#include "model/utf8.h"

#include <memory>

namespace ardentide::fuzz {
namespace {

// Raw bytes up to four per character, cut back until the box would accept them.
std::string BoxText(ByteReader& reader, int maxLength) {
    constexpr int kMostBytesPerCharacter = 4;
    const auto length = reader.Byte() % (kMostBytesPerCharacter * maxLength + 1);
    const auto bytes = reader.Take(static_cast<std::size_t>(length));
    std::string text(bytes.begin(), bytes.end());
    while (Utf8Length(text) > static_cast<std::size_t>(maxLength))
        text.pop_back();
    return text;
}

} // namespace

EditScript DecodeEditScript(ByteReader& reader) {
    const auto controls = FormControls();
    EditScript script;
    const int count = reader.Byte() % (kMostEdits + 1);
    for (int i = 0; i < count; ++i) {
        Edit edit;
        edit.control = &controls[reader.Byte() % controls.size()];
        edit.element = reader.Byte() % edit.control->elements;
        switch (edit.control->kind) {
        case ControlKind::Box:
            edit.text = BoxText(reader, edit.control->maxLength);
            break;
        case ControlKind::List: {
            const auto choices = static_cast<int>(edit.control->entries.size()) + 1;
            edit.choice = reader.Word() % choices - 1; // -1 clears the selection
            break;
        }
        case ControlKind::Toggle:
        case ControlKind::Checks:
            edit.choice = reader.Byte() & 1;
            break;
        case ControlKind::Options:
            edit.choice = reader.Byte() % edit.control->elements;
            break;
        case ControlKind::Entries: // any of the list's entries, any item (0 empties)
            edit.element = reader.Word() % edit.control->elements;
            edit.choice = reader.Word() % static_cast<int>(edit.control->entries.size());
            break;
        }
        script.edits.push_back(std::move(edit));
    }
    script.drawSeed = reader.Long();
    return script;
}

void ApplyEdits(const EditScript& script, EditorForm& form, const RosterNameTexts& names) {
    for (const Edit& edit : script.edits)
        ApplyControlEdit(form, edit, names);
}

RandomDraw SeededDraw(std::uint32_t seed) {
    // A 32-bit xorshift whose top 24 bits make the float: every step of 2^-24 from 0 to just
    // below 1 can come out, and a seed of 0 gives 0 every time.
    constexpr int kMantissaBits = 24;
    auto state = std::make_shared<std::uint32_t>(seed);
    return [state] {
        std::uint32_t x = *state;
        const float r =
            static_cast<float>(x >> (32 - kMantissaBits)) / static_cast<float>(1u << kMantissaBits);
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        *state = x;
        return r;
    };
}

} // namespace ardentide::fuzz
