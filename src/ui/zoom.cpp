#include "zoom.h"

#include "model/item_catalogue.h"
#include "settings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace ardentide::ui {
namespace {

const QString kZoomKey = QStringLiteral("zoom");
// The equipment lists' width at 100%, in pixels: the table's 1575 twips.
constexpr int kEquipmentListWidth = 105;
constexpr int kListHeight = 22;

QSize Scaled(QSize size, int percent) {
    return QSize(size.width() * percent / 100, size.height() * percent / 100);
}

// Controls place their own parts (a list's popup, a tab strip's buttons): only the panels and
// their frames have children the table of places puts.
bool PlacesItsOwnParts(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLabel*>(widget) != nullptr;
}

} // namespace

int NextZoomStep(int percent, int direction) {
    if (direction > 0) {
        for (const int step : kZoomSteps)
            if (step > percent)
                return step;
        return kZoomSteps.back();
    }
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return kZoomSteps.front();
}

int RememberedZoom() {
    const int percent = EditorSettings().value(kZoomKey, 0).toInt();
    return percent >= kZoomSteps.front() && percent <= kZoomSteps.back() ? percent : 0;
}

void RememberZoom(int percent) {
    KeepSetting(kZoomKey, percent);
}

namespace {

// The room a closed list of that width leaves its label, in font, as the list draws it: the field
// the style leaves beside the arrow, less the pixels the list keeps clear.
int LabelRoom(const QFont& font, int width) {
    QComboBox probe;
    probe.setFont(font);
    QStyleOptionComboBox option;
    option.initFrom(&probe);
    option.rect = QRect(0, 0, width, kListHeight);
    return probe.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &probe)
               .width() -
           2;
}

} // namespace

bool ListShowsWhole(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text) <= LabelRoom(font, width);
}

int FirstStartZoom(const QFont& font, QSize actualSize, QSize chrome, QSize available) {
    int fitting = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        const QSize window = Scaled(actualSize, step) + chrome;
        if (window.width() > available.width() || window.height() > available.height())
            break;
        fitting = step;
        QFont scaled = font;
        scaled.setPointSizeF(font.pointSizeF() * step / 100);
        // A pixel short of the list's width: its place is rounded to whole pixels.
        const int room = LabelRoom(scaled, kEquipmentListWidth * step / 100 - 1);
        const QFontMetrics metrics(scaled);
        bool whole = true;
        for (int index = 0; index < kItemCatalogueSize && whole; ++index) {
            const std::string_view label = ItemLabel(index);
            whole = metrics.horizontalAdvance(QString::fromLatin1(
                        label.data(), static_cast<qsizetype>(label.size()))) <= room;
        }
        if (whole)
            return step;
    }
    return fitting;
}

ZoomedSurface::ZoomedSurface(QSize actualSize, QWidget* parent)
    : QWidget(parent), actualSize_(actualSize) {
    setMinimumSize(actualSize);
}

void ZoomedSurface::setRequested(int percent) {
    requested_ = percent;
    updateGeometry();
}

QSize ZoomedSurface::sizeHint() const {
    return Scaled(actualSize_, requested_);
}

void ZoomedSurface::Record(QWidget* widget) {
    if (widget->isWindow())
        return;
    // A widget gone leaves a null entry, which a new one at the same address replaces.
    const auto known = bases_.constFind(widget);
    if (known == bases_.constEnd() || known->widget.isNull())
        bases_.insert(widget, Base{widget, widget->geometry(), widget->font(),
                                   widget->testAttribute(Qt::WA_SetFont)});
    if (PlacesItsOwnParts(widget))
        return;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Record(child);
}

void ZoomedSurface::TakeIn() {
    if (bases_.isEmpty())
        baseFont_ = font();
    bases_.removeIf([](const auto& entry) { return entry.value().widget.isNull(); });
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Record(child);
    Apply();
}

void ZoomedSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At the size of a zoom asked for, that zoom exactly (the pixels round it a little).
    factor_ = size() == sizeHint()
                  ? requested_ / 100.0
                  : std::max(1.0, std::min(qreal(width()) / actualSize_.width(),
                                           qreal(height()) / actualSize_.height()));
    Apply();
}

void ZoomedSurface::Apply() {
    if (bases_.isEmpty())
        return;
    const qreal f = factor_;
    const auto scaledFont = [f](QFont font) {
        font.setPointSizeF(font.pointSizeF() * f);
        return font;
    };
    // Fonts first: a tab strip and a label measure themselves in their new font.
    QFont surfaceFont = scaledFont(baseFont_);
    if (surfaceFont != font())
        setFont(surfaceFont);
    for (const Base& base : std::as_const(bases_)) {
        if (base.widget.isNull() || !base.ownFont)
            continue;
        const QFont wanted = scaledFont(base.font);
        if (wanted != base.widget->font())
            base.widget->setFont(wanted);
    }
    // The contents stand in the middle of the room the window gives them.
    const QPoint offset((width() - qRound(actualSize_.width() * f)) / 2,
                        (height() - qRound(actualSize_.height() * f)) / 2);
    for (const Base& base : std::as_const(bases_)) {
        if (base.widget.isNull())
            continue;
        const QRect g = base.geometry;
        const int left = qRound(g.left() * f), top = qRound(g.top() * f);
        QRect scaled(left, top, qRound((g.left() + g.width()) * f) - left,
                     qRound((g.top() + g.height()) * f) - top);
        if (base.widget->parentWidget() == this)
            scaled.translate(offset);
        // Letters do not scale quite evenly: a caption takes the pixel or two it then lacks, out
        // of the gap before its control, which grows with the zoom.
        if (const auto* label = qobject_cast<const QLabel*>(base.widget.data());
            label != nullptr && !label->text().isEmpty() && label->pixmap().isNull())
            scaled.setWidth(std::max(scaled.width(), label->sizeHint().width()));
        if (const auto* button = qobject_cast<const QAbstractButton*>(base.widget.data());
            button != nullptr && qobject_cast<const QPushButton*>(button) == nullptr)
            scaled.setWidth(std::max(scaled.width(), button->sizeHint().width()));
        base.widget->setGeometry(scaled);
    }
}

} // namespace ardentide::ui
