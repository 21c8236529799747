#include "show_text.h"

#include "model/item_catalogue.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace ardentide::cli {
namespace {

constexpr std::size_t kValueColumn = 24; // values start here, whatever the label's indent

constexpr std::array<std::string_view, layout::kSkillTableCount> kSkillCaptions{
    "All Skills for Cless", "All Mana for Mint", "All Summons for Klarth", "All Spells for Arche"};
constexpr std::array<std::string_view, kItemListModeCount> kItemModeCaptions{
    "Keep it as it is", "Have Every Item", "Create Random List", "Clear the entire List"};
constexpr std::array<std::string_view, layout::slot::kEquipmentCount> kEquipmentLabels{
    "WEAP:", "BODY:", "SHLD:", "HEAD:", "HAND:", "ACC1:", "ACC2:"};

// "  Label:    value", the values in one column; nothing after the label for an empty value.
void Row(std::ostream& out, std::string_view indent, std::string_view label,
         std::string_view value) {
    const std::size_t used = indent.size() + label.size();
    out << indent << label;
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
    out << "General\n";
    Row(out, in, "Time:", Pair(form.txtTimeH, form.txtTimeM));
    Row(out, in, "Money:", form.txtMoney);
    Row(out, in, "Food:", form.txtFood);
    Row(out, in, "Time/Age:", EraText(form.cboAge));
    Row(out, in, "Battles:", form.txtBattles);
    Row(out, in, "Have All Treasures:", form.cmdTres);

    out << in << "Skills\n";
    for (std::size_t i = 0; i < kSkillCaptions.size(); ++i)
        out << in << in << (form.chkSkills[i] ? "[x] " : "[ ] ") << kSkillCaptions[i] << '\n';

    out << in << "In Battle\n";
    for (std::size_t e = 0; e < form.txtEnemyHPL.size(); ++e)
        Row(out, "    ", "Enemy #" + std::to_string(e + 1) + " HP:",
            Pair(form.txtEnemyHPL[e], form.txtEnemyHPR[e]));

    out << in << "Item Editor\n";
    for (std::size_t m = 0; m < kItemModeCaptions.size(); ++m)
        out << in << in << (form.optItem == static_cast<int>(m) ? "(*) " : "( ) ")
            << kItemModeCaptions[m] << '\n';
}

void WriteSlot(const EditorForm& form, int slot, std::ostream& out) {
    constexpr std::string_view in = "  ";
    const auto i = static_cast<std::size_t>(slot);
    out << "Chr#" << slot + 1 << '\n';
    Row(out, in, "Portrait:", PortraitName(form.imgSlot[i]));
    Row(out, in, "Character:", CharacterListText(form, slot));
    Row(out, in, "Level:", form.txtLevel[i]);
    Row(out, in, "Name:", form.txtName[i]);
    Row(out, in, "HP:", Pair(form.txtHPL[i], form.txtHPR[i]));
    Row(out, in, "TP:", Pair(form.txtTPL[i], form.txtTPR[i]));
    Row(out, in, "ATK:", form.txtATK[i]);
    Row(out, in, "LUC:", form.txtLUC[i]);
    Row(out, in, "AGL:", form.txtAGL[i]);
    Row(out, in, "CON:", form.txtCON[i]);
    Row(out, in, "ACY:", form.txtACY[i]);
    Row(out, in, "Exp.:", form.txtExp[i]);
    for (std::size_t piece = 0; piece < kEquipmentLabels.size(); ++piece)
        Row(out, in, kEquipmentLabels[piece], ItemLabel((form.*kEquipmentLists[piece])[i]));
}

} // namespace

void WriteFormText(const EditorForm& form, std::ostream& out) {
    WriteGeneral(form, out);
    for (int slot = 0; slot < layout::kSlotCount; ++slot)
        WriteSlot(form, slot, out);
}

} // namespace ardentide::cli
