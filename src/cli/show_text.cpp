#include "show_text.h"

#include "model/item_catalogue.h"
#include "words.h"

#include <array>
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
class CharacterCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::CharacterPanel)
};
class WindowCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::EditorWindow)
};

constexpr std::array<const char*, layout::kSkillTableCount> kSkillCaptions{
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Skills for Cless"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Mana for Mint"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Summons for Klarth"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Spells for Arche")};
constexpr std::array<const char*, kItemListModeCount> kItemModeCaptions{
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Keep it as it is"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Have Every Item"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Create Random List"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Clear the entire List")};
constexpr std::array<const char*, layout::slot::kEquipmentCount> kEquipmentLabels{
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "WEAP:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "BODY:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "SHLD:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HEAD:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HAND:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC1:"),
    QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC2:")};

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

std::string_view EraText(int index) {
    return index >= 0 && index < static_cast<int>(kEraLabels.size())
               ? kEraLabels[static_cast<std::size_t>(index)]
               : std::string_view{};
}

void WriteGeneral(const EditorForm& form, std::ostream& out) {
    constexpr std::string_view in = "  ";
    out << Utf8(WindowCaptions::tr("General")) << '\n';
    Row(out, in, GeneralCaptions::tr("Time:"), Pair(form.txtTimeH, form.txtTimeM));
    Row(out, in, GeneralCaptions::tr("Money:"), form.txtMoney);
    Row(out, in, GeneralCaptions::tr("Food:"), form.txtFood);
    Row(out, in, GeneralCaptions::tr("Time/Age:"), EraText(form.cboAge));
    Row(out, in, GeneralCaptions::tr("Battles:"), form.txtBattles);
    Row(out, in, GeneralCaptions::tr("Have All Treasures:"), form.cmdTres);

    out << in << Utf8(GeneralCaptions::tr("Skills")) << '\n';
    for (std::size_t i = 0; i < kSkillCaptions.size(); ++i)
        out << in << in << (form.chkSkills[i] ? "[x] " : "[ ] ")
            << Utf8(GeneralCaptions::tr(kSkillCaptions[i])) << '\n';

    out << in << Utf8(GeneralCaptions::tr("In Battle")) << '\n';
    for (std::size_t e = 0; e < form.txtEnemyHPL.size(); ++e)
        Row(out, "    ", GeneralCaptions::tr("Enemy #%1 HP:").arg(e + 1),
            Pair(form.txtEnemyHPL[e], form.txtEnemyHPR[e]));

    out << in << Utf8(GeneralCaptions::tr("Item Editor")) << '\n';
    for (std::size_t m = 0; m < kItemModeCaptions.size(); ++m)
        out << in << in << (form.optItem == static_cast<int>(m) ? "(*) " : "( ) ")
            << Utf8(GeneralCaptions::tr(kItemModeCaptions[m])) << '\n';
}

void WriteSlot(const EditorForm& form, int slot, std::ostream& out) {
    constexpr std::string_view in = "  ";
    const auto i = static_cast<std::size_t>(slot);
    out << Utf8(WindowCaptions::tr("Chr#%1").arg(slot + 1)) << '\n';
    // The portrait has no caption in the window; its file name is the same in every language.
    Row(out, in, Words::tr("Portrait:"), PortraitName(form.imgSlot[i]));
    Row(out, in, CharacterCaptions::tr("Character:"), CharacterListText(form, slot));
    Row(out, in, CharacterCaptions::tr("Level:"), form.txtLevel[i]);
    Row(out, in, CharacterCaptions::tr("Name:"), form.txtName[i]);
    Row(out, in, CharacterCaptions::tr("HP:"), Pair(form.txtHPL[i], form.txtHPR[i]));
    Row(out, in, CharacterCaptions::tr("TP:"), Pair(form.txtTPL[i], form.txtTPR[i]));
    Row(out, in, CharacterCaptions::tr("ATK:"), form.txtATK[i]);
    Row(out, in, CharacterCaptions::tr("LUC:"), form.txtLUC[i]);
    Row(out, in, CharacterCaptions::tr("AGL:"), form.txtAGL[i]);
    Row(out, in, CharacterCaptions::tr("CON:"), form.txtCON[i]);
    Row(out, in, CharacterCaptions::tr("ACY:"), form.txtACY[i]);
    Row(out, in, CharacterCaptions::tr("Exp.:"), form.txtExp[i]);
    for (std::size_t piece = 0; piece < kEquipmentLabels.size(); ++piece)
        Row(out, in, CharacterCaptions::tr(kEquipmentLabels[piece]),
            ItemLabel((form.*kEquipmentLists[piece])[i]));
}

} // namespace

void WriteFormText(const EditorForm& form, std::ostream& out) {
    WriteGeneral(form, out);
    for (int slot = 0; slot < layout::kSlotCount; ++slot)
        WriteSlot(form, slot, out);
}

} // namespace ardentide::cli
