#include "zoom.h"

#include "model/item_catalogue.h"
#include "settings.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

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
    // The probe keeps its own font: a list handed a font builds its opened list to pass it on,
    // which costs the item views' code and memory at every start.
    QComboBox probe;
    QStyleOptionComboBox option;
    option.initFrom(&probe);
    option.fontMetrics = QFontMetrics(font);
    option.rect = QRect(0, 0, width, kListHeight);
    return probe.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &probe)
               .width() -
           2;
}

QString ItemText(int index) {
    const std::string_view label = ItemLabel(index);
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// The width of the catalogue's widest entry in font. Laying out all 320 entries would cost a
// tenth of the window's start, so each entry is first reckoned from its letters' widths and only
// those that may be the widest are laid out: laid out, letters only draw closer (kerning), or
// a little apart, much less than a letter.
int WidestItem(const QFont& font) {
    const QFontMetricsF letters(font);
    QHash<char, qreal> advance;
    std::vector<std::pair<qreal, int>> reckoned;
    reckoned.reserve(kItemCatalogueSize);
    for (int index = 0; index < kItemCatalogueSize; ++index) {
        qreal width = 0;
        for (const char letter : ItemLabel(index)) {
            auto known = advance.constFind(letter);
            if (known == advance.constEnd())
                known = advance.insert(letter, letters.horizontalAdvance(QLatin1Char(letter)));
            width += *known;
        }
        reckoned.emplace_back(width, index);
    }
    std::sort(reckoned.begin(), reckoned.end(), std::greater<>());
    const QFontMetrics metrics(font);
    const qreal apart = letters.averageCharWidth();
    int widest = 0;
    for (const auto& [width, index] : reckoned) {
        if (width + apart < widest)
            break;
        widest = std::max(widest, metrics.horizontalAdvance(ItemText(index)));
    }
    return widest;
}

} // namespace

bool ListShowsWhole(const QFont& font, int width, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text) <= LabelRoom(font, width);
}

int ListWidening(const QFont& font, qreal factor) {
    if (factor <= 1.0)
        return 0;
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * factor);
    const int widest = WidestItem(scaled);
    // A pixel short of the list's scaled width: its place is rounded to whole pixels.
    const int width = qRound(kEquipmentListWidth * factor) - 1;
    int extra = std::max(0, widest - LabelRoom(scaled, width));
    while (LabelRoom(scaled, width + extra) < widest)
        ++extra;
    return extra;
}

int FirstStartZoom(const QFont& font, QSize actualSize, int wideningLines, QSize chrome,
                   QSize available) {
    int fitting = kZoomSteps.front();
    for (const int step : kZoomSteps) {
        const QSize widened(wideningLines * ListWidening(font, step / 100.0), 0);
        const QSize window = Scaled(actualSize, step) + widened + chrome;
        if (window.width() > available.width() || window.height() > available.height())
            break;
        fitting = step;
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
    return Scaled(actualSize_, requested_) +
           QSize(static_cast<int>(lines_.size()) * Widening(requested_ / 100.0), 0);
}

void ZoomedSurface::setWidening(const QFont& listFont, QList<int> lines) {
    listFont_ = listFont;
    lines_ = std::move(lines);
    updateGeometry();
}

void ZoomedSurface::KeepTogether(const QWidget* panel) {
    together_.append(panel);
}

int ZoomedSurface::Widening(qreal factor) const {
    if (lines_.isEmpty())
        return 0;
    // Measured once for each factor the window takes: the whole catalogue in the zoomed font.
    static QHash<QString, int> measured;
    const QString key = listFont_.key() + QLatin1Char('@') + QString::number(factor);
    const auto known = measured.constFind(key);
    if (known != measured.constEnd())
        return *known;
    return *measured.insert(key, ListWidening(listFont_, factor));
}

int ZoomedSurface::WideningBefore(int x, int widening) const {
    return widening * static_cast<int>(std::count_if(lines_.cbegin(), lines_.cend(),
                                                     [x](int line) { return line <= x; }));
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
    if (size() == sizeHint()) {
        factor_ = requested_ / 100.0;
    } else {
        // The lists' room comes out of the width first, as the factor the whole of it gives
        // would widen them.
        const qreal high = qreal(height()) / actualSize_.height();
        const int room = static_cast<int>(lines_.size()) *
                         Widening(std::min(high, qreal(width()) / actualSize_.width()));
        factor_ = std::max(1.0, std::min(high, qreal(width() - room) / actualSize_.width()));
    }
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
    // Above 100% the layout is wider by the lists' room at each widening line (see
    // WideningBefore); a panel kept together moves its controls to the middle of its own room.
    const int widening = Widening(f);
    QHash<const QWidget*, int> lefts; // at 100%, in the surface
    const std::function<int(const QWidget*)> leftOf = [&](const QWidget* widget) -> int {
        if (widget == this)
            return 0;
        const auto known = lefts.constFind(widget);
        if (known != lefts.constEnd())
            return *known;
        const auto base = bases_.constFind(widget);
        const int left =
            base == bases_.constEnd() ? 0 : leftOf(widget->parentWidget()) + base->geometry.left();
        lefts.insert(widget, left);
        return left;
    };
    // The pixels a widget's edge at x (at 100%, in the surface) moves right by.
    const auto shiftAt = [&](const QWidget* widget, int x) {
        for (const QWidget* up = widget->parentWidget(); up != nullptr && up != this;
             up = up->parentWidget()) {
            if (!together_.contains(up))
                continue;
            const auto base = bases_.constFind(up);
            const int left = leftOf(up);
            const int right = base == bases_.constEnd() ? left : left + base->geometry.width() - 1;
            const int before = WideningBefore(left, widening);
            return before + (WideningBefore(right, widening) - before) / 2;
        }
        return WideningBefore(x, widening);
    };
    // The contents stand in the middle of the room the window gives them.
    const int contentWidth =
        qRound(actualSize_.width() * f) + static_cast<int>(lines_.size()) * widening;
    const QPoint offset((width() - contentWidth) / 2,
                        (height() - qRound(actualSize_.height() * f)) / 2);
    for (const Base& base : std::as_const(bases_)) {
        if (base.widget.isNull())
            continue;
        const QRect g = base.geometry;
        const int left = qRound(g.left() * f), top = qRound(g.top() * f);
        QRect scaled(left, top, qRound((g.left() + g.width()) * f) - left,
                     qRound((g.top() + g.height()) * f) - top);
        if (widening > 0) {
            const QWidget* parent = base.widget->parentWidget();
            const int parentShift = parent == this ? 0 : shiftAt(parent, leftOf(parent));
            const int at = leftOf(base.widget);
            const int shiftLeft = shiftAt(base.widget, at) - parentShift;
            const int shiftRight = shiftAt(base.widget, at + g.width() - 1) - parentShift;
            scaled.setLeft(scaled.left() + shiftLeft);
            scaled.setRight(scaled.right() + shiftRight);
        }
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
