#pragma once
// The "General" tab: game-wide values (time, money, food, era, battles, the enemies' hit points)
// and the orders a save carries out (all treasures, the item list, the skill sets).

#include "bound_controls.h"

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

private:
    void MakeGeneralFrame();
    void MakeSkillsFrame();
    void MakeBattleFrame();
    void MakeItemFrame();
    void ToggleTreasures();

    BoundControls bound_;
    QPushButton* treasures_ = nullptr;
    std::array<QRadioButton*, kItemListModeCount> itemModes_{};
    std::array<QCheckBox*, layout::kSkillTableCount> skills_{};
};

} // namespace ardentide::ui
