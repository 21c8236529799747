#pragma once
// A drop-down list without free text, as every list of the window is: a closed list ignores the
// mouse wheel (scrolling over the window must not change a character or a piece of equipment), a
// label too long for the closed list ends in an ellipsis, and the open list shows whole labels.

#include <QComboBox>

namespace ardentide::ui {

class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // The text shown while nothing is selected ("Unknown" for a character code without an entry).
    void setNoSelectionText(const QString& text);
    const QString& noSelectionText() const { return noSelectionText_; }

    void showPopup() override;
    void hidePopup() override;

    // A list of the item catalogue finds an item by its name: what the player types, in any case,
    // narrows the opened list to the entries that contain it, and Enter picks the first.
    void setFindsByName(bool finds);
    bool findsByName() const { return findsByName_; }
    // What the player has typed to find an entry; empty while the list shows every entry.
    const QString& typed() const { return typed_; }

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Takes a key of the finder's: a letter or digit narrows, Backspace widens, Enter picks.
    bool FindKey(QKeyEvent* key);
    void Narrow(const QString& typed);
    void PopupWidth();
    bool PopupMade() const;

    QString noSelectionText_;
    QString typed_;
    bool findsByName_ = false;
    bool watchesView_ = false;
};

} // namespace ardentide::ui
