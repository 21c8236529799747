/*
 * Builds a tab from the placement tables and moves its values to and from an EditorForm. The
 * constructor walks the frames and the controls placed in them and leaves each element to
 * MakeElement, which makes the widget the field's kind asks for. Boxes and lists are made through
 * bound_, while the treasures button, the item options and the skill checks are kept as pointers
 * of the panel itself. Show and Collect therefore work in two parts, bound_ first and then those
 * three, and both rely on the pointers the constructor filled in.
 */
#include "general_panel.h"

#include "control_caption.h"
#include "fields/field_table.h"
#include "fields/panel_places.h"
#include "twips.h"
#include "widget_factory.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace ardentide::ui {
namespace {

// The ui:: is needed: an unqualified call would find this overload first, in the nearer unnamed
// namespace, and not reach the one that takes four numbers.
QRect TwipsRect(const places::Box& box) {
    return ui::TwipsRect(box.left, box.top, box.width, box.height);
}

QGroupBox* MakeFrame(QWidget* parent, const places::Frame& place) {
    auto* frame = new QGroupBox(
        QCoreApplication::translate(places::kGeneralCaptionContext, place.caption), parent);
    frame->setObjectName(QString::fromLatin1(place.id.data(), qsizetype(place.id.size())));
    frame->setGeometry(TwipsRect(place.box));
    return frame;
}

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The button's caption is its state; a screen reader reads it after the button's name.
void ShowTreasures(QPushButton* button, const QString& state) {
    // ToggleTreasures compares this text and Collect stores it, so a caption translated or
    // decorated here would change the value in the form.
    button->setText(state);
    button->setAccessibleDescription(state);
}

// The label of element element of a field, as its panel shows it: the field's caption, with the
// element's number where the caption has a place for it ("Enemy #&%1 HP:").
QString LabelText(const Field& field, int element) {
    // Elements count from 0 and captions from 1: element 2 of "Enemy #&%1 HP:" becomes "Enemy #&3
    // HP:". The place is looked for after translating, so a translation without %1 shows no
    // number.
    const QString caption = QCoreApplication::translate(field.caption.context, field.caption.text);
    return caption.contains(QLatin1String("%1")) ? caption.arg(element + 1) : caption;
}

// A check box or an option button of the panel's orders, captioned as its field's row says.
template <typename Button>
Button* MakeOrderButton(QWidget* frame, const Field& field, int element, const QRect& box) {
    auto* button = new Button(
        QCoreApplication::translate(places::kGeneralCaptionContext,
                                    field.elementCaptions[static_cast<std::size_t>(element)]),
        frame);
    button->setObjectName(QStringLiteral("%1_%2").arg(Latin(field.name)).arg(element));
    button->setAccessibleName(CaptionOnItsTab(field.name, element));
    button->setGeometry(box);
    FitCaption(button);
    return button;
}

} // namespace

GeneralPanel::GeneralPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picOptions_0"));
    for (const places::Frame& place : places::GeneralFrames()) {
        QGroupBox* frame = MakeFrame(this, place);
        std::vector<const places::ControlPlace*> held;
        int rows = 1;
        for (const places::ControlPlace& control : places::ControlPlaces()) {
            if (control.panel != places::Panel::General || control.frame != place.id)
                continue;
            held.push_back(&control);
            // With row-stepped controls of 3 elements rows becomes 3; a frame without any keeps 1,
            // so that the loop below still runs once for its other controls.
            if (control.rowStep != 0)
                rows = std::max(rows, FindControl(control.control)->elements);
        }
        // Rows go row by row, so that the keyboard goes along a row before the next one.
        for (int row = 0; row < rows; ++row) {
            for (const places::ControlPlace* control : held) {
                if (control->rowStep != 0)
                    MakeElement(frame, *control, row);
                else if (row == 0)
                    for (int e = 0; e < FindControl(control->control)->elements; ++e)
                        MakeElement(frame, *control, e);
            }
        }
        MakeBuddies(frame);
        CentreCaptions(frame);
        KeepCaptionsClear(frame);
    }
    // Option buttons in one frame exclude each other, so from here on one mode is checked and
    // Collect finds it even before the first Show.
    itemModes_[kKeepItems]->setChecked(true);
}

void GeneralPanel::MakeElement(QWidget* frame, const places::ControlPlace& place, int element) {
    const Field& field = *FindControl(place.control);
    // A row-stepped control gets a label per row, numbered on from labelNumber: with 5, element 2
    // is Label2_7. Other controls have a single label, made with element 0.
    if (place.labelled && (element == 0 || place.rowStep != 0)) {
        const places::Point at = places::LabelOf(place, element);
        MakeLabel(
            frame,
            QStringLiteral("Label2_%1").arg(place.labelNumber + (place.rowStep != 0 ? element : 0)),
            LabelText(field, element), QPoint(Px(at.left), Px(at.top)));
    }
    const QRect box = TwipsRect(places::BoxOf(place, element));
    const auto e = static_cast<std::size_t>(element);
    switch (field.kind) {
    case ControlKind::Box:
        MakeBox(frame, bound_, field.name, element, box);
        break;
    case ControlKind::List:
        MakeList(frame, &bound_, field.name, element, box);
        break;
    case ControlKind::Toggle:
        treasures_ = new QPushButton(frame);
        treasures_->setObjectName(Latin(field.name));
        treasures_->setAccessibleName(CaptionOnItsTab(field.name, 0));
        ShowTreasures(treasures_, Latin(kTreasureOff));
        treasures_->setGeometry(box);
        connect(treasures_, &QPushButton::clicked, this, &GeneralPanel::ToggleTreasures);
        break;
    case ControlKind::Checks:
        // at() throws if the field has more elements than the panel has places for, instead of
        // writing past the array.
        skills_.at(e) = MakeOrderButton<QCheckBox>(frame, field, element, box);
        break;
    case ControlKind::Options:
        itemModes_.at(e) = MakeOrderButton<QRadioButton>(frame, field, element, box);
        break;
    case ControlKind::Entries:
        break; // the item list has a dialog of its own
    }
}

void GeneralPanel::ToggleTreasures() {
    // Text other than kTreasureOff, whatever the form brought, counts as on, so a click turns it
    // off.
    const bool off = treasures_->text() == Latin(kTreasureOff);
    ShowTreasures(treasures_, Latin(off ? kTreasureOn : kTreasureOff));
}

QString GeneralPanel::CarriedOut(const BulkOrders& orders) {
    QStringList done;
    for (const char* order : OrdersCarriedOut(orders))
        done << QCoreApplication::translate(places::kGeneralCaptionContext, order);
    return done.join(tr(", ", "between the orders a save carried out"));
}

void GeneralPanel::Show(const EditorForm& form) {
    bound_.Show(form);
    ShowTreasures(treasures_, QString::fromStdString(form.cmdTres));
    // A mode outside 0 to kItemListModeCount - 1 leaves the option checked before as it is, and
    // Collect then hands back that one.
    if (form.optItem >= 0 && form.optItem < kItemListModeCount)
        itemModes_[static_cast<std::size_t>(form.optItem)]->setChecked(true);
    for (std::size_t i = 0; i < skills_.size(); ++i)
        skills_[i]->setChecked(form.chkSkills[i]);
}

void GeneralPanel::Collect(EditorForm& form) const {
    bound_.Collect(form);
    form.cmdTres = treasures_->text().toStdString();
    // optItem is written for the checked button only; with none checked it would keep the value
    // the form came with.
    for (std::size_t i = 0; i < itemModes_.size(); ++i) {
        if (itemModes_[i]->isChecked())
            form.optItem = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < skills_.size(); ++i)
        form.chkSkills[i] = skills_[i]->isChecked();
}

} // namespace ardentide::ui
