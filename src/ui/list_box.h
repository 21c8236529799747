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

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString noSelectionText_;
};

} // namespace ardentide::ui
