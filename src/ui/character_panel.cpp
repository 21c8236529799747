#include "character_panel.h"

#include "box_range.h"
#include "fields/control_behaviour.h"
#include "fields/field_table.h"
#include "fields/panel_places.h"
#include "fonts.h"
#include "twips.h"
#include "widget_factory.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace ardentide::ui {
namespace {

QRect TwipsRect(const places::Box& box) {
    return ui::TwipsRect(box.left, box.top, box.width, box.height);
}

// The places of a slot's panel, in the order the panel makes them.
std::vector<const places::ControlPlace*> SlotPlaces() {
    std::vector<const places::ControlPlace*> found;
    for (const places::ControlPlace& place : places::ControlPlaces())
        if (place.panel == places::Panel::Slot)
            found.push_back(&place);
    return found;
}

} // namespace

CharacterPanel::CharacterPanel(int slot, const PortraitStore& portraits,
                               const RosterNameTexts& names, QWidget* parent)
    : QWidget(parent), slot_(slot), portraits_(portraits), names_(names) {
    setObjectName(QStringLiteral("picOptions_%1").arg(slot + 1));
    setFont(PanelFont());
    // Its size first: a caption that needs more room takes it up to the panel's edge.
    resize(Px(places::kPanelSize.width), Px(places::kPanelSize.height));

    picture_ = new PortraitView(this);
    picture_->setObjectName(QStringLiteral("imgSlot_%1").arg(slot));
    picture_->move(Px(places::kPortrait.left), Px(places::kPortrait.top));
    picture_->setAccessibleName(tr("Portrait"));
    ShowPicture(Portrait::Default);

    MakeLabels();
    MakeControls();
    MakeLines();
    MakeBuddies(this);
    CentreCaptions(this);
    KeepCaptionsClear(this);
}

void CharacterPanel::MakeLabels() {
    const std::vector<const places::ControlPlace*> placed = SlotPlaces();
    const int labels = static_cast<int>(
        std::count_if(placed.begin(), placed.end(), [](auto* p) { return p->labelled; }));
    for (const places::ControlPlace* place : placed) {
        if (!place->labelled)
            continue;
        const CatalogueText& caption = FindControl(place->control)->caption;
        QLabel* label =
            MakeLabel(this, QStringLiteral("Label1_%1").arg(slot_ * labels + place->labelNumber),
                      QCoreApplication::translate(caption.context, caption.text),
                      QPoint(Px(place->label.left), Px(place->label.top)));
        if (place->labelNumber == 0) // the one label of fixed size
            label->resize(std::max(label->width(), Px(places::kCharacterLabelWidth)),
                          Px(places::kBoxHeight));
    }
}

// The character list first, then the boxes, then the equipment lists, as the keyboard visits
// them; the lines between them come after, as they take no focus.
void CharacterPanel::MakeControls() {
    for (const places::ControlPlace* place : SlotPlaces()) {
        const Field& field = *FindControl(place->control);
        const QRect box = TwipsRect(places::BoxOf(*place, slot_));
        if (field.codec == Codec::Character) {
            character_ = MakeList(this, nullptr, field.name, slot_, box);
            connect(character_, &QComboBox::currentIndexChanged, this,
                    &CharacterPanel::CharacterPicked);
        } else if (field.kind == ControlKind::List) {
            MakeList(this, &bound_, field.name, slot_, box);
        } else {
            QLineEdit* edit = MakeBox(this, bound_, field.name, slot_, box);
            if (field.codec == Codec::Name)
                name_ = edit;
        }
    }
}

void CharacterPanel::MakeLines() {
    const int count = static_cast<int>(std::size(places::kRuleTops));
    for (int j = 0; j < count; ++j) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(slot_ * count + j));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(Px(places::kRuleLeft), Px(places::kRuleTops[j]) - 1,
                          Px(places::kRuleRight - places::kRuleLeft), 3);
    }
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
    // At 100% the picture's own size; the window's zoom scales the panel, the picture with it.
    const qreal scale = std::max(1.0, qreal(height()) / Px(places::kPanelSize.height));
    const QSize own = portraits_.Picture(portrait).size();
    picture_->resize(qRound(own.width() * scale), qRound(own.height() * scale));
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
