#include "show_text.h"

#include "fields/field_table.h"
#include "lang/language.h"
#include "words.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace ardentide::cli {
namespace {

constexpr std::size_t kValueColumn = 24; // values start here, whatever the label's indent

// The captions are the window's own, in the window's words for them.
class GeneralCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::GeneralPanel)
};
class WindowCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::EditorWindow)
};
class ItemListCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::ItemListDialog)
};

// How many columns of a terminal a text takes: the wide letters of East Asian scripts take two.
std::size_t Columns(const QString& text) {
    std::size_t columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// "  Label:    value", the values in one column; nothing after the label for an empty value.
void Row(std::ostream& out, std::string_view indent, const QString& label, std::string_view value) {
    const std::size_t used = indent.size() + Columns(label);
    out << indent << Utf8(label);
    if (!value.empty())
        out << std::string(used < kValueColumn ? kValueColumn - used : 1, ' ') << value;
    out << '\n';
}

// The two boxes of one value ("HP:" left and right).
std::string Pair(const std::string& left, const std::string& right) {
    return left + " " + right;
}

// The caption of the window's label without its mnemonic ("&Money:" reads "Money:"), with the
// enemy's number for an enemy's.
QString CaptionOf(const Field& field, int enemy = -1) {
    QString caption = QCoreApplication::translate(field.caption.context, field.caption.text);
    if (enemy >= 0)
        caption = caption.arg(enemy + 1);
    return lang::WithoutMnemonic(caption);
}

// The row after field is the second box of its value ("HP:" left, then right).
bool PairsWithNext(std::span<const Field>::iterator field, std::span<const Field> fields) {
    const auto next = field + 1;
    return (field->side == Side::Left || field->side == Side::Hours) && next != fields.end() &&
           next->group == field->group && next->elements == field->elements;
}

// A box's or a list's value on one line under caption, with the second box of its pair (the
// iterator then moves past that one too).
void WriteValue(EditorForm& form, std::span<const Field>::iterator& field, int element,
                std::string_view indent, const QString& caption, std::ostream& out) {
    if (PairsWithNext(field, FormControls())) {
        Row(out, indent, caption,
            Pair(ShownText(*field, form, element), ShownText(*(field + 1), form, element)));
        ++field;
    } else {
        Row(out, indent, caption, ShownText(*field, form, element));
    }
}

// One row of the table as its panel shows it (element: the slot); a row that pairs with the next
// takes it along, and the iterator moves past it.
void WriteRow(EditorForm& form, std::span<const Field>::iterator& field, int element,
              std::ostream& out) {
    constexpr std::string_view in = "  ";
    switch (field->kind) {
    case ControlKind::Box:
    case ControlKind::List:
        WriteValue(form, field, element, in, CaptionOf(*field), out);
        return;
    case ControlKind::Toggle:
        Row(out, in, CaptionOf(*field), form.cmdTres);
        return;
    case ControlKind::Checks:
        out << in << Utf8(CaptionOf(*field)) << '\n';
        for (std::size_t i = 0; i < field->elementCaptions.size(); ++i)
            out << in << in << (form.chkSkills[i] ? "[x] " : "[ ] ")
                << Utf8(GeneralCaptions::tr(field->elementCaptions[i])) << '\n';
        return;
    case ControlKind::Options:
        out << in << Utf8(CaptionOf(*field)) << '\n';
        for (std::size_t m = 0; m < field->elementCaptions.size(); ++m)
            out << in << in << (form.optItem == static_cast<int>(m) ? "(*) " : "( ) ")
                << Utf8(GeneralCaptions::tr(field->elementCaptions[m])) << '\n';
        return;
    case ControlKind::Entries: // a section of its own (WriteItemList)
        return;
    }
}

// The enemies of a battle under their frame's caption, one line each with both boxes.
void WriteEnemies(EditorForm& form, std::ostream& out) {
    out << "  " << Utf8(GeneralCaptions::tr("In Battle")) << '\n';
    const std::span<const Field> fields = FormControls();
    for (int enemy = 0; enemy < layout::kEnemyCount; ++enemy) {
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            if (field->group != FieldGroup::Enemy)
                continue;
            WriteValue(form, field, enemy, "    ", CaptionOf(*field, enemy), out);
        }
    }
}

void WriteGeneral(EditorForm& form, std::ostream& out) {
    out << Utf8(WindowCaptions::tr("General")) << '\n';
    const std::span<const Field> fields = FormControls();
    bool enemiesShown = false;
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        if (field->group == FieldGroup::General) {
            WriteRow(form, field, 0, out);
        } else if (field->group == FieldGroup::Enemy && !enemiesShown) {
            WriteEnemies(form, out);
            enemiesShown = true;
        }
    }
}

// Whom the portrait shows, by the name the character list gives ("Arche"), the same in every
// language as the values are; the picture for no one known is "None", as code 0 is listed. The
// JSON keeps the picture's object name (imgArche), which scripts and the web page's tests read.
std::string PortraitText(Portrait portrait) {
    static_assert(static_cast<int>(Portrait::Default) == 0 &&
                  static_cast<std::size_t>(kPortraitCount) <= kCharacterLabels.size());
    const std::string_view label = kCharacterLabels[static_cast<std::size_t>(portrait)];
    return std::string(label.substr(label.find('-') + 1)); // "3-Arche" reads "Arche"
}

void WriteSlot(EditorForm& form, int slot, std::ostream& out) {
    constexpr std::string_view in = "  ";
    const auto i = static_cast<std::size_t>(slot);
    out << Utf8(WindowCaptions::tr("Chr#%1").arg(slot + 1)) << '\n';
    Row(out, in, Words::tr("Portrait:"), PortraitText(form.imgSlot[i]));
    const std::span<const Field> fields = FormControls();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        if (field->group == FieldGroup::Slot)
            WriteRow(form, field, slot, out);
}

// The item list as View > Item List shows it: one line per entry that holds something, by its
// number, then how many entries are empty.
void WriteItemList(EditorForm& form, std::ostream& out) {
    constexpr std::string_view in = "  ";
    out << Utf8(ItemListCaptions::tr("Item List")) << '\n';
    int empty = 0;
    for (const Field& field : FormControls()) {
        if (field.kind != ControlKind::Entries)
            continue;
        for (int element = 0; element < field.elements; ++element) {
            if (IsEmpty(*field.entry(form, element))) {
                ++empty;
                continue;
            }
            // The second bank's labels count from 0 again ("62-Rope"); set takes the catalogue's
            // index (318), so that number stands beside them.
            const ItemListEntry entry = *field.entry(form, element);
            const std::optional<int> index = CatalogueIndexOf(entry);
            QString text = Q(ShownText(field, form, element));
            if (index && *index != entry.item)
                text = Words::tr("%1 (catalogue index %2)").arg(text, QString::number(*index));
            Row(out, in, QStringLiteral("#%1").arg(element + field.firstNumber), Utf8(text));
        }
    }
    Row(out, in, Words::tr("Empty entries:"), std::to_string(empty));
}

} // namespace

void WriteFormText(const EditorForm& shown, std::ostream& out) {
    EditorForm form = shown; // the table's accessors take a form they may change
    WriteGeneral(form, out);
    for (int slot = 0; slot < layout::kSlotCount; ++slot)
        WriteSlot(form, slot, out);
    WriteItemList(form, out);
}

} // namespace ardentide::cli
