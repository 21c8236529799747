#include "assignment.h"

#include "model/item_search.h"
#include "model/name_codec.h"
#include "model/utf8.h"
#include "words.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ardentide::cli {
namespace {

std::string Quote(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A whole decimal number without sign, or nothing.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-')
        return std::nullopt;
    return value;
}

// Controls that stand alone in the window although the table gives them several elements.
std::optional<int> ListEntry(const Field& list, std::string_view value) {
    const int count = static_cast<int>(list.entries.size());
    if (const auto index = Digits(value))
        return *index < count ? index : std::nullopt;
    const auto it = std::find(list.entries.begin(), list.entries.end(), value);
    if (it == list.entries.end())
        return std::nullopt;
    return static_cast<int>(it - list.entries.begin());
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string NotAllowed(std::string_view target, std::string_view value, const QString& what) {
    return Utf8(
        Words::tr("value %1 is not allowed for %2 (%3)").arg(Q(Quote(value)), Q(target), what));
}

// Checks the value and fills the edit's text or choice; returns a message when not allowed.
std::string CheckValue(Edit& edit, std::string_view target, std::string_view value) {
    const Field& control = *edit.control;
    switch (control.kind) {
    case ControlKind::Box:
        if (HasControlCharacter(value))
            return NotAllowed(target, value, Words::tr("a box holds one line of text"));
        if (Utf8Length(value) > static_cast<std::size_t>(control.maxLength))
            return Utf8(Words::tr("text %1 is too long for %2 (%3 characters; it takes at most %4)")
                            .arg(Q(Quote(value)), Q(target), QString::number(Utf8Length(value)),
                                 QString::number(control.maxLength)));
        // A name the game would cut short, or show as none, is refused here rather than stored
        // cut: the game ends a name at its first character that is no letter A-Z or a-z.
        if (control.nameLetters && value.empty())
            return NotAllowed(target, value, Words::tr("a name needs one letter at least"));
        if (const auto refused = control.nameLetters ? FirstNonLetter(value) : std::nullopt)
            return NotAllowed(target, value,
                              Words::tr("%1 is no letter the game shows in a name; it shows "
                                        "A-Z and a-z only")
                                  .arg(Q(Quote(*refused))));
        edit.text = value;
        return {};
    case ControlKind::List:
        if (const auto entry = ListEntry(control, value)) {
            edit.choice = *entry;
            return {};
        }
        // An equipment list also takes an item by its name alone, in any case, where the
        // catalogue has one item of that name; where it has several, the player picks by number.
        if (control.codec == Codec::ItemCode) {
            const std::vector<int> named = ItemsNamed(value);
            if (named.size() == 1) {
                edit.choice = named.front();
                return {};
            }
            if (named.size() > 1) {
                QStringList labels;
                for (const int index : named)
                    labels << Q(control.entries[static_cast<std::size_t>(index)]);
                return Utf8(
                    Words::tr("%1 names several items for %2; give one of them by its "
                              "number or label: %3")
                        .arg(Q(Quote(value)), Q(target), labels.join(QStringLiteral(", "))));
            }
        }
        if (control.codec == Codec::ItemCode)
            return NotAllowed(target, value,
                              Words::tr("a list index 0..%1, an entry's exact label or the "
                                        "name of one item")
                                  .arg(control.entries.size() - 1));
        return NotAllowed(target, value,
                          Words::tr("a list index 0..%1 or an entry's exact label")
                              .arg(control.entries.size() - 1));
    case ControlKind::Toggle:
        if (value == kTreasureOn || value == kTreasureOff) {
            edit.choice = value == kTreasureOn ? 1 : 0;
            return {};
        }
        return NotAllowed(target, value, Words::tr("ON or OFF"));
    case ControlKind::Options:
        if (const auto option = Digits(value); option && *option < control.elements) {
            edit.choice = *option;
            return {};
        }
        return NotAllowed(target, value, QStringLiteral("0..%1").arg(control.elements - 1));
    case ControlKind::Checks:
        if (value == "0" || value == "1") {
            edit.choice = value == "1" ? 1 : 0;
            return {};
        }
        return NotAllowed(target, value, Words::tr("0 or 1"));
    case ControlKind::Entries:
        // A number only: a label could name the same item in both banks ("0-Nothing" is not
        // "0-Chicken"), and 0 reads as the empty entry it makes.
        if (const auto index = Digits(value);
            index && *index < static_cast<int>(control.entries.size())) {
            edit.choice = *index;
            return {};
        }
        return NotAllowed(target, value,
                          Words::tr("a catalogue index 0..%1; 0 empties the entry")
                              .arg(control.entries.size() - 1));
    }
    return Utf8(Words::tr("unsupported control %1").arg(Q(Quote(control.name))));
}

} // namespace

std::variant<Edit, std::string> ParseAssignment(std::string_view assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos)
        return Utf8(Words::tr("assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE")
                        .arg(Q(Quote(assignment))));
    const std::string_view target = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);

    const auto dot = target.find('.');
    const std::string_view name = target.substr(0, dot);
    Edit edit;
    edit.control = FindControl(name);
    if (!edit.control)
        return Utf8(
            Words::tr("unknown control %1 (see --help for the control names)").arg(Q(Quote(name))));
    const Field& control = *edit.control;

    if (IsSingle(control)) {
        if (dot != std::string_view::npos)
            return Utf8(Words::tr("%1 is a single control and takes no index (%2)")
                            .arg(Q(name), Q(Quote(target))));
    } else {
        const std::string range = std::to_string(control.firstNumber) + ".." +
                                  std::to_string(control.elements - 1 + control.firstNumber);
        if (dot == std::string_view::npos)
            return Utf8(Words::tr("%1 is a control array and needs an index %2 (%1.INDEX=VALUE)")
                            .arg(Q(name), Q(range)));
        const auto index = Digits(target.substr(dot + 1));
        if (!index || *index < control.firstNumber ||
            *index - control.firstNumber >= control.elements)
            return Utf8(Words::tr("index %1 of %2 is out of range %3")
                            .arg(Q(Quote(target.substr(dot + 1))), Q(name), Q(range)));
        edit.element = *index - control.firstNumber;
    }

    if (std::string message = CheckValue(edit, target, value); !message.empty())
        return message;
    return edit;
}

} // namespace ardentide::cli
