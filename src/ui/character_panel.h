#pragma once
// One party slot's tab ("Chr#1" to "Chr#5"): who stands in the slot with portrait and name, level,
// hit and technical points, statistics, experience and seven pieces of equipment.

#include "bound_controls.h"
#include "portrait_store.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace ardentide::ui {

class ListBox;

class CharacterPanel : public QWidget {
    Q_OBJECT
public:
    // names are the stored names of the file being edited, which a picked character shows.
    CharacterPanel(int slot, const PortraitStore& portraits, const RosterNameTexts& names,
                   QWidget* parent = nullptr);

    void Show(const EditorForm& form);
    void Collect(EditorForm& form) const;

    Portrait portrait() const { return portrait_; }

private:
    void MakeLabels();
    void MakeControls();
    void MakeLines();
    void CharacterPicked(int id);
    void ShowPicture(Portrait portrait);
    void ShowUnknown(bool unknown);

    int slot_;
    const PortraitStore& portraits_;
    const RosterNameTexts& names_;
    QLineEdit* name_ = nullptr;
    BoundControls bound_;
    QLabel* picture_ = nullptr;
    ListBox* character_ = nullptr;
    Portrait portrait_ = Portrait::Default;
    bool unknown_ = false;
};

} // namespace ardentide::ui
