#pragma once
// The window's status bar. A message longer than the bar leaves out its middle, where a path's
// folders are, so that both its start (what happened) and its end (the file) stay in sight; the
// whole message is then the bar's tooltip.

#include <QStatusBar>

namespace ardentide::ui {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // The message as the bar draws it.
    QString shownMessage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect MessageRect() const;
    void ShowWholeInToolTip();
};

} // namespace ardentide::ui
