#pragma once
// The window's status bar, two lines of text high, so that a message longer than the bar goes on
// in a second line. A message longer than both leaves out its middle, where a path's folders are,
// so that both its start (what happened) and its end (the file) stay in sight; the whole message
// is then the bar's tooltip.

#include <QStatusBar>

namespace ardentide::ui {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // The message as the bar draws it.
    QString shownMessage() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect MessageRect() const;
    int TwoLines() const;
    void ShowWholeInToolTip();
};

} // namespace ardentide::ui
