#pragma once
// The window's zoom: the table of places, the fonts and the portraits all scaled by one factor,
// from 100% (the table's twips at fifteen per pixel) upwards. The working surface is built at
// 100% and keeps each control's place and font at that size; whatever size the window takes,
// the surface scales them to fill it.

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

namespace ardentide::ui {

// The steps of View > Zoom In and Zoom Out, in percent.
inline constexpr std::array<int, 7> kZoomSteps{100, 125, 150, 175, 200, 250, 300};

// The step after percent going up (direction > 0) or down; percent itself at either end.
int NextZoomStep(int percent, int direction);

// The zoom kept from the last time the window was zoomed; 0 before the first time.
int RememberedZoom();
void RememberZoom(int percent);

// The first start's zoom: the smallest step at which every entry of the item catalogue fits an
// equipment list whole, in font (the panels' font at 100%), as long as the window (actualSize at
// 100%, chrome its menu and status bars, which do not scale) still fits available; else the
// largest step that fits available.
int FirstStartZoom(const QFont& font, QSize actualSize, QSize chrome, QSize available);

// Whether a list of that width, in font, shows text whole when closed.
bool ListShowsWhole(const QFont& font, int width, const QString& text);

class ZoomedSurface : public QWidget {
    Q_OBJECT
public:
    // actualSize: the surface's size at 100%.
    ZoomedSurface(QSize actualSize, QWidget* parent = nullptr);

    QSize actualSize() const { return actualSize_; }
    // The factor the surface scales by now: 1.0 at its actual size.
    qreal factor() const { return factor_; }
    // Takes in the controls built since the last call, at their 100% places, and scales them.
    void TakeIn();
    // The size asked for: the actual size scaled by percent (the window takes it on its next
    // adjustment).
    void setRequested(int percent);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Base {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont = false;
    };
    void Record(QWidget* widget);
    void Apply();

    QSize actualSize_;
    qreal factor_ = 1.0;
    int requested_ = 100;
    QFont baseFont_;
    QHash<const QWidget*, Base> bases_;
};

} // namespace ardentide::ui
