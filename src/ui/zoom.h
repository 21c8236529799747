#pragma once
// The window's zoom: the table of places, the fonts and the portraits all scaled by one factor,
// from 100% (the table's twips at fifteen per pixel) upwards. The working surface is built at
// 100% and keeps each control's place and font at that size; whatever size the window takes,
// the surface scales them to fill it.

#include <QFont>
#include <QHash>
#include <QList>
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

// How many pixels a zoom by factor adds to each equipment list's scaled width, in font (the
// panels' font at 100%), so that every entry of the item catalogue reads whole in it closed: the
// text and the list scale alike, and at 100% a few of the longest entries are cut. None at 100%,
// where the places are the table's.
int ListWidening(const QFont& font, qreal factor);

// The first start's zoom: the largest step at which the window (actualSize at 100%, widened at
// wideningLines lines for the lists, chrome its menu and status bars, which do not scale) fits
// available. Above
// 100% the lists show every entry of the catalogue whole (ListWidening).
int FirstStartZoom(const QFont& font, QSize actualSize, int wideningLines, QSize chrome,
                   QSize available);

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
    // The size asked for: the actual size scaled by percent and widened for the lists (the
    // window takes it on its next adjustment).
    void setRequested(int percent);
    QSize sizeHint() const override;
    // Above 100%, the layout grows at each of lines (x at 100%, in the surface) by what the
    // equipment lists in listFont need (ListWidening): a control across a line grows by it, one
    // right of it moves over by as much.
    void setWidening(const QFont& listFont, QList<int> lines);
    // A panel whose controls do not spread: they keep their scaled places, in the middle of the
    // panel's wider room.
    void KeepTogether(const QWidget* panel);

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
    int Widening(qreal factor) const;
    // The pixels the widening adds left of x (at 100%, in the surface).
    int WideningBefore(int x, int widening) const;

    QSize actualSize_;
    qreal factor_ = 1.0;
    int requested_ = 100;
    QFont baseFont_;
    QHash<const QWidget*, Base> bases_;
    QFont listFont_;
    QList<int> lines_;
    QList<const QWidget*> together_;
};

} // namespace ardentide::ui
