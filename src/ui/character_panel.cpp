#include "character_panel.h"

#include "box_range.h"
#include "fields/control_behaviour.h"
#include "fields/field_table.h"
#include "fonts.h"
#include "twips.h"
#include "widget_factory.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace ardentide::ui {
namespace {

struct LabelPlace {
    const char* caption;
    int left, top;
};
// The captions are looked up in the catalogue as the panel is built.
constexpr LabelPlace kLabels[] = {
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&Character:"), 1320, 120},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&Level:"), 3600, 120},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&Name:"), 1320, 720},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "H&P:"), 120, 1560},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&TP:"), 2520, 1560},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "AT&K:"), 120, 2280},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "L&UC:"), 1320, 2280},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "A&GL:"), 2520, 2280},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "C&ON:"), 120, 2640},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "AC&Y:"), 1320, 2640},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "E&xp.:"), 2520, 2640},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&WEAP:"), 120, 3360},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&BODY:"), 120, 3840},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "&SHLD:"), 120, 4320},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "HEA&D:"), 120, 4800},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "H&AND:"), 2640, 3360},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC&1:"), 2640, 3840},
    {QT_TRANSLATE_NOOP("ardentide::ui::CharacterPanel", "ACC&2:"), 2640, 4320},
};
constexpr int kLabelCount = static_cast<int>(std::size(kLabels));
constexpr int kCharacterLabelWidth = 735, kBoxHeight = 255, kListHeight = 330;

struct ControlPlace {
    std::string_view control;
    int left, top, width;
};
constexpr ControlPlace kBoxes[] = {
    {"txtLevel", 4200, 120, 495}, {"txtName", 2160, 720, 1215}, {"txtHPL", 480, 1560, 615},
    {"txtHPR", 1320, 1560, 615},  {"txtTPL", 2880, 1560, 615},  {"txtTPR", 3720, 1560, 615},
    {"txtATK", 600, 2280, 495},   {"txtLUC", 1800, 2280, 495},  {"txtAGL", 3000, 2280, 495},
    {"txtCON", 600, 2640, 495},   {"txtACY", 1800, 2640, 495},  {"txtExp", 3000, 2640, 1575},
};
constexpr ControlPlace kEquipment[] = {
    {"cboWEAP", 720, 3360, 1575},  {"cboBODY", 720, 3840, 1575},  {"cboSHLD", 720, 4320, 1575},
    {"cboHEAD", 720, 4800, 1575},  {"cboHAND", 3240, 3360, 1575}, {"cboACC1", 3240, 3840, 1575},
    {"cboACC2", 3240, 4320, 1575},
};

// Horizontal rules between the groups of values.
constexpr int kLineTops[] = {1320, 2040, 3120};
constexpr int kLineLeft = 120, kLineRight = 4800;

} // namespace

CharacterPanel::CharacterPanel(int slot, const PortraitStore& portraits,
                               const RosterNameTexts& names, QWidget* parent)
    : QWidget(parent), slot_(slot), portraits_(portraits), names_(names) {
    setObjectName(QStringLiteral("picOptions_%1").arg(slot + 1));
    setFont(PanelFont());

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imgSlot_%1").arg(slot));
    picture_->move(Px(120), Px(120));
    picture_->setAccessibleName(tr("Portrait"));
    ShowPicture(Portrait::Default);

    MakeLabels();
    character_ =
        MakeList(this, nullptr, "cboCharacter", slot, TwipsRect(2160, 120, 1215, kListHeight));
    connect(character_, &QComboBox::currentIndexChanged, this, &CharacterPanel::CharacterPicked);
    MakeBoxes();
    MakeLines();
    MakeEquipmentLists();
    MakeBuddies(this);
    CentreCaptions(this);
    KeepCaptionsClear(this);
}

void CharacterPanel::MakeLabels() {
    for (int j = 0; j < kLabelCount; ++j) {
        const LabelPlace& place = kLabels[j];
        QLabel* label = MakeLabel(this, QStringLiteral("Label1_%1").arg(slot_ * kLabelCount + j),
                                  tr(place.caption), QPoint(Px(place.left), Px(place.top)));
        if (j == 0) // the one label of fixed size
            label->resize(std::max(label->width(), Px(kCharacterLabelWidth)), Px(kBoxHeight));
    }
}

void CharacterPanel::MakeBoxes() {
    for (const ControlPlace& place : kBoxes) {
        QLineEdit* box = MakeBox(this, bound_, place.control, slot_,
                                 TwipsRect(place.left, place.top, place.width, kBoxHeight));
        if (FindControl(place.control)->codec == Codec::Name)
            name_ = box;
    }
}

void CharacterPanel::MakeLines() {
    for (std::size_t j = 0; j < std::size(kLineTops); ++j) {
        auto* line = new QFrame(this);
        line->setObjectName(
            QStringLiteral("Line1_%1")
                .arg(slot_ * static_cast<int>(std::size(kLineTops)) + static_cast<int>(j)));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(Px(kLineLeft), Px(kLineTops[j]) - 1, Px(kLineRight - kLineLeft), 3);
    }
}

void CharacterPanel::MakeEquipmentLists() {
    for (const ControlPlace& place : kEquipment)
        MakeList(this, &bound_, place.control, slot_,
                 TwipsRect(place.left, place.top, place.width, kListHeight));
}

void CharacterPanel::CharacterPicked(int id) {
    // The click's behaviour is the engine's: the portrait and the name box follow.
    const auto s = static_cast<std::size_t>(slot_);
    EditorForm scratch;
    scratch.imgSlot[s] = portrait_;
    scratch.txtName[s] = name_->text().toStdString();
    PickCharacter(scratch, slot_, id, names_);
    ShowUnknown(scratch.cboCharacterUnknown[s]);
    ShowPicture(scratch.imgSlot[s]);
    ShowText(name_, QString::fromStdString(scratch.txtName[s]));
}

void CharacterPanel::ShowPicture(Portrait portrait) {
    portrait_ = portrait;
    picture_->setPixmap(portraits_.Picture(portrait));
    picture_->adjustSize(); // shown unscaled, at the picture's own size
    // A portrait shows the character of the list's entry of its number: "3-Arche" shows Arche.
    const auto id = static_cast<std::size_t>(portrait);
    const QString entry =
        id > 0 && id < kCharacterLabels.size()
            ? QString::fromLatin1(kCharacterLabels[id].data(),
                                  static_cast<qsizetype>(kCharacterLabels[id].size()))
            : QString();
    picture_->setAccessibleDescription(entry.isEmpty() ? tr("No character")
                                                       : entry.section(QLatin1Char('-'), 1));
}

void CharacterPanel::ShowUnknown(bool unknown) {
    unknown_ = unknown;
    const std::string_view text = unknown ? kUnknownCharacter : std::string_view{};
    character_->setNoSelectionText(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void CharacterPanel::Show(const EditorForm& form) {
    const auto s = static_cast<std::size_t>(slot_);
    bound_.Show(form);
    {
        const QSignalBlocker quiet(character_); // the form already holds the portrait to show
        character_->setCurrentIndex(form.cboCharacter[s]);
    }
    ShowUnknown(form.cboCharacterUnknown[s]);
    ShowPicture(form.imgSlot[s]);
}

void CharacterPanel::Collect(EditorForm& form) const {
    const auto s = static_cast<std::size_t>(slot_);
    bound_.Collect(form);
    form.cboCharacter[s] = character_->currentIndex();
    form.cboCharacterUnknown[s] = unknown_ && character_->currentIndex() == kNoSelection;
    form.imgSlot[s] = portrait_;
}

} // namespace ardentide::ui
