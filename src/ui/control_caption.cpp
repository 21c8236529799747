#include "control_caption.h"

#include "io/editor_form.h"
#include "model/layout.h"

#include <QCoreApplication>

#include <array>

namespace ardentide::ui {
namespace {

// The captions are those the panels show, looked up in the panels' own words for them, so that
// every language names a control as its tab does.
class GeneralCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::GeneralPanel)
};
class WindowCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::EditorWindow)
};
class Captions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::ControlCaption)
};

enum class Side { None, Left, Right, Hours, Minutes };

struct Caption {
    std::string_view control;
    const char* context;
    const char* text;
    Side side = Side::None;
};

constexpr const char* kGeneral = "ardentide::ui::GeneralPanel";
constexpr const char* kCharacter = "ardentide::ui::CharacterPanel";

constexpr Caption kCaptions[] = {
    {"txtTimeH", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Time:"), Side::Hours},
    {"txtTimeM", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Time:"),
     Side::Minutes},
    {"txtMoney", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Money:")},
    {"txtFood", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Food:")},
    {"cboAge", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Time/Age:")},
    {"txtBattles", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Battles:")},
    {"cmdTres", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Have All Treasures:")},
    {"optItem", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Item Editor")},
    {"txtEnemyHPL", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Enemy #%1 HP:"),
     Side::Left},
    {"txtEnemyHPR", kGeneral, QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "Enemy #%1 HP:"),
     Side::Right},
    {"cboCharacter", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "Character:")},
    {"txtLevel", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "Level:")},
    {"txtName", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "Name:")},
    {"txtHPL", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HP:"), Side::Left},
    {"txtHPR", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HP:"), Side::Right},
    {"txtTPL", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "TP:"), Side::Left},
    {"txtTPR", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "TP:"), Side::Right},
    {"txtATK", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ATK:")},
    {"txtLUC", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "LUC:")},
    {"txtAGL", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "AGL:")},
    {"txtCON", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "CON:")},
    {"txtACY", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACY:")},
    {"txtExp", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "Exp.:")},
    {"cboWEAP", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "WEAP:")},
    {"cboBODY", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "BODY:")},
    {"cboSHLD", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "SHLD:")},
    {"cboHEAD", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HEAD:")},
    {"cboHAND", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HAND:")},
    {"cboACC1", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC1:")},
    {"cboACC2", kCharacter, QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC2:")},
};

// Each skill box is its own caption.
constexpr std::array<const char*, layout::kSkillTableCount> kSkillCaptions{
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Skills for Cless"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Mana for Mint"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Summons for Klarth"),
    QT_TRANSLATE_NOOP("ardentide::ui::GeneralPanel", "All Spells for Arche")};

// A label's caption without the colon that joins it to its box ("Money:", "Argent :", "所持金:").
QString WithoutColon(QString caption) {
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    while (!caption.isEmpty() && caption.back().isSpace())
        caption.chop(1);
    return caption;
}

QString WithSide(const QString& caption, Side side) {
    switch (side) {
    case Side::Left:
        return Captions::tr("%1 (left)", "the left of two boxes of one value").arg(caption);
    case Side::Right:
        return Captions::tr("%1 (right)", "the right of two boxes of one value").arg(caption);
    case Side::Hours:
        return Captions::tr("%1 (hours)", "the play time's first box").arg(caption);
    case Side::Minutes:
        return Captions::tr("%1 (minutes)", "the play time's second box").arg(caption);
    case Side::None:
        break;
    }
    return caption;
}

} // namespace

QString ControlCaption(std::string_view control, int element) {
    if (control == "chkSkills" && element >= 0 && element < layout::kSkillTableCount)
        return GeneralCaptions::tr(kSkillCaptions[static_cast<std::size_t>(element)]);
    for (const Caption& caption : kCaptions) {
        if (caption.control != control)
            continue;
        QString text = QCoreApplication::translate(caption.context, caption.text);
        if (caption.context != kCharacter) {
            // The enemies are numbered on their own labels, from 1.
            if (text.contains(QLatin1String("%1")))
                text = text.arg(element + 1);
            return WithSide(WithoutColon(text), caption.side);
        }
        return Captions::tr("%1 %2", "a party slot's tab, then a control on it: Chr#1 HP (right)")
            .arg(WindowCaptions::tr("Chr#%1").arg(element + 1),
                 WithSide(WithoutColon(text), caption.side));
    }
    return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
}

} // namespace ardentide::ui
