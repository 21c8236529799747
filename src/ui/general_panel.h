#pragma once
// The "General" tab: game-wide values (time, money, food, era, battles, the enemies' hit points)
// and the orders a save carries out (all treasures, the item list, the skill sets).

#include "bound_controls.h"
#include "fields/bulk_changes.h"
#include "fields/panel_places.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ardentide::ui {

class GeneralPanel : public QWidget {
    Q_OBJECT
public:
    explicit GeneralPanel(QWidget* parent = nullptr);

    void Show(const EditorForm& form);
    void Collect(EditorForm& form) const;

    // What a save carried out of the panel's orders, in a few words for the status bar ("a random
    // item list, every treasure taken"); empty for none.
    static QString CarriedOut(const BulkOrders& orders);

private:
    // Makes element element of the placed control in frame, with its label where it has one.
    void MakeElement(QWidget* frame, const places::ControlPlace& place, int element);
    void ToggleTreasures();

    BoundControls bound_;
    QPushButton* treasures_ = nullptr;
    std::array<QRadioButton*, kItemListModeCount> itemModes_{};
    std::array<QCheckBox*, layout::kSkillTableCount> skills_{};
};

} // namespace ardentide::ui
