#include "general_panel.h"

#include "control_caption.h"
#include "twips.h"
#include "widget_factory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace ardentide::ui {
namespace {

constexpr int kRowStep = 360; // twips between the rows of the enemy boxes

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    return frame;
}

QPoint TwipsPoint(int left, int top) {
    return QPoint(Px(left), Px(top));
}

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The button's caption is its state; a screen reader reads it after the button's name.
void ShowTreasures(QPushButton* button, const QString& state) {
    button->setText(state);
    button->setAccessibleDescription(state);
}

} // namespace

GeneralPanel::GeneralPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOptions_0"));
    MakeGeneralFrame();
    MakeSkillsFrame();
    MakeBattleFrame();
    MakeItemFrame();
    for (QGroupBox* frame : findChildren<QGroupBox*>()) {
        MakeBuddies(frame);
        CentreCaptions(frame);
        KeepCaptionsClear(frame);
    }
}

void GeneralPanel::MakeGeneralFrame() {
    QGroupBox* frame = MakeFrame(this, "Frame4", tr("General"), TwipsRect(0, 120, 4815, 1815));
    MakeLabel(frame, QStringLiteral("Label2_0"), tr("T&ime:"), TwipsPoint(120, 360));
    MakeBox(frame, bound_, "txtTimeH", 0, TwipsRect(720, 360, 495, 255));
    MakeBox(frame, bound_, "txtTimeM", 0, TwipsRect(1320, 360, 495, 255));
    MakeLabel(frame, QStringLiteral("Label2_3"), tr("&Money:"), TwipsPoint(2280, 360));
    MakeBox(frame, bound_, "txtMoney", 0, TwipsRect(3120, 360, 1455, 255));
    MakeLabel(frame, QStringLiteral("Label2_1"), tr("F&ood:"), TwipsPoint(120, 840));
    MakeBox(frame, bound_, "txtFood", 0, TwipsRect(720, 840, 1095, 255));
    MakeLabel(frame, QStringLiteral("Label2_2"), tr("Time/&Age:"), TwipsPoint(2280, 840));
    MakeList(frame, &bound_, "cboAge", 0, TwipsRect(3120, 840, 1215, 330));
    MakeLabel(frame, QStringLiteral("Label2_4"), tr("&Battles:"), TwipsPoint(120, 1320));
    MakeBox(frame, bound_, "txtBattles", 0, TwipsRect(720, 1320, 1095, 255));
    MakeLabel(frame, QStringLiteral("Label2_5"), tr("Have All &Treasures:"),
              TwipsPoint(2280, 1320));

    treasures_ = new QPushButton(frame);
    treasures_->setObjectName(QStringLiteral("cmdTres"));
    treasures_->setAccessibleName(CaptionOnItsTab("cmdTres", 0));
    ShowTreasures(treasures_, Latin(kTreasureOff));
    treasures_->setGeometry(TwipsRect(3840, 1320, 495, 255));
    connect(treasures_, &QPushButton::clicked, this, &GeneralPanel::ToggleTreasures);
}

void GeneralPanel::MakeSkillsFrame() {
    QGroupBox* frame = MakeFrame(this, "Frame1", tr("Skills"), TwipsRect(0, 2040, 4815, 1215));
    const std::array<QString, layout::kSkillTableCount> captions{
        tr("All Skills for Cless"), tr("All Mana for Mint"), tr("All Summons for Klarth"),
        tr("All Spells for Arche")};
    const std::array<QRect, layout::kSkillTableCount> places{
        TwipsRect(240, 360, 1695, 255), TwipsRect(240, 720, 1695, 255),
        TwipsRect(2280, 360, 2055, 255), TwipsRect(2280, 720, 1815, 255)};
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        skills_[i] = new QCheckBox(captions[i], frame);
        skills_[i]->setObjectName(QStringLiteral("chkSkills_%1").arg(i));
        skills_[i]->setAccessibleName(CaptionOnItsTab("chkSkills", static_cast<int>(i)));
        skills_[i]->setGeometry(places[i]);
        FitCaption(skills_[i]);
    }
}

void GeneralPanel::MakeBattleFrame() {
    QGroupBox* frame = MakeFrame(this, "Frame3", tr("In Battle"), TwipsRect(0, 3360, 2415, 1815));
    for (int e = 0; e < layout::kEnemyCount; ++e) {
        const int top = 360 + kRowStep * e;
        MakeLabel(frame, QStringLiteral("Label2_%1").arg(6 + e), tr("Enemy #&%1 HP:").arg(e + 1),
                  TwipsPoint(120, top));
        MakeBox(frame, bound_, "txtEnemyHPL", e, TwipsRect(1200, top, 495, 255));
        MakeBox(frame, bound_, "txtEnemyHPR", e, TwipsRect(1800, top, 495, 255));
    }
}

void GeneralPanel::MakeItemFrame() {
    QGroupBox* frame =
        MakeFrame(this, "Frame2", tr("Item Editor"), TwipsRect(2520, 3360, 2295, 1815));
    const std::array<QString, kItemListModeCount> captions{
        tr("Keep it as it is"), tr("Have Every Item"), tr("Create Random List"),
        tr("Clear the entire List")};
    const std::array<QRect, kItemListModeCount> places{
        TwipsRect(120, 360, 1455, 255), TwipsRect(120, 690, 1575, 255),
        TwipsRect(120, 1050, 1815, 255), TwipsRect(120, 1320, 1695, 375)};
    for (std::size_t i = 0; i < itemModes_.size(); ++i) {
        itemModes_[i] = new QRadioButton(captions[i], frame);
        itemModes_[i]->setObjectName(QStringLiteral("optItem_%1").arg(i));
        itemModes_[i]->setAccessibleName(CaptionOnItsTab("optItem", static_cast<int>(i)));
        itemModes_[i]->setGeometry(places[i]);
        FitCaption(itemModes_[i]);
    }
    itemModes_[kKeepItems]->setChecked(true);
}

void GeneralPanel::ToggleTreasures() {
    const bool off = treasures_->text() == Latin(kTreasureOff);
    ShowTreasures(treasures_, Latin(off ? kTreasureOn : kTreasureOff));
}

QString GeneralPanel::CarriedOut(const BulkOrders& orders) {
    QStringList done;
    switch (orders.itemList) {
    case kEveryItem:
        done << tr("every item listed");
        break;
    case kRandomItems:
        done << tr("a random item list");
        break;
    case kClearItems:
        done << tr("the item list cleared");
        break;
    default:
        break;
    }
    if (orders.treasures)
        done << tr("every treasure taken");
    const std::array<QString, layout::kSkillTableCount> skills{
        tr("all skills for Cless"), tr("all mana for Mint"), tr("all summons for Klarth"),
        tr("all spells for Arche")};
    for (std::size_t i = 0; i < skills.size(); ++i)
        if (orders.skills[i])
            done << skills[i];
    return done.join(tr(", ", "between the orders a save carried out"));
}

void GeneralPanel::Show(const EditorForm& form) {
    bound_.Show(form);
    ShowTreasures(treasures_, QString::fromStdString(form.cmdTres));
    if (form.optItem >= 0 && form.optItem < kItemListModeCount)
        itemModes_[static_cast<std::size_t>(form.optItem)]->setChecked(true);
    for (std::size_t i = 0; i < skills_.size(); ++i)
        skills_[i]->setChecked(form.chkSkills[i]);
}

void GeneralPanel::Collect(EditorForm& form) const {
    bound_.Collect(form);
    form.cmdTres = treasures_->text().toStdString();
    for (std::size_t i = 0; i < itemModes_.size(); ++i) {
        if (itemModes_[i]->isChecked())
            form.optItem = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < skills_.size(); ++i)
        form.chkSkills[i] = skills_[i]->isChecked();
}

} // namespace ardentide::ui
