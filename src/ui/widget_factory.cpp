#include "widget_factory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringListModel>

#include <map>

#include "box_range.h"
#include "list_box.h"

namespace ardentide::ui {
namespace {

const ControlInfo& Info(std::string_view control) {
    const ControlInfo* info = FindControl(control);
    Q_ASSERT_X(info != nullptr, "FindControl", "every control the window builds is in the table");
    return *info;
}

} // namespace

QString ControlName(std::string_view name, int element, int elements) {
    QString result = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (elements > 1)
        result += QLatin1Char('_') + QString::number(element);
    return result;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, QPoint at) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* MakeBox(QWidget* parent, BoundControls& bound, std::string_view control, int element,
                   const QRect& geometry) {
    const ControlInfo& info = Info(control);
    auto* box = new QLineEdit(parent);
    box->setObjectName(ControlName(info.name, element, info.elements));
    box->setGeometry(geometry);
    LimitTyping(box, info.maxLength, info.nameLetters);
    KeepTextWhole(box);
    if (info.clampLimit > 0)
        KeepInRange(box, info.clampLimit);
    bound.AddBox(box, info, element);
    return box;
}

// Lists of one kind show the same entries, so one model serves them all: the window would
// otherwise build the 320-entry item catalogue 35 times over as it starts.
QAbstractItemModel* SharedEntries(const ControlInfo& info) {
    static std::map<const void*, QPointer<QStringListModel>> models;
    QPointer<QStringListModel>& model = models[info.entries.data()];
    if (model.isNull()) {
        QStringList labels;
        for (const std::string_view entry : info.entries)
            labels << QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
        model = new QStringListModel(labels, QCoreApplication::instance());
    }
    return model.data();
}

ListBox* MakeList(QWidget* parent, BoundControls* bound, std::string_view control, int element,
                  const QRect& geometry) {
    const ControlInfo& info = Info(control);
    auto* list = new ListBox(parent);
    list->setObjectName(ControlName(info.name, element, info.elements));
    list->setGeometry(geometry);
    list->setModel(SharedEntries(info));
    list->setCurrentIndex(-1);
    if (bound != nullptr)
        bound->AddList(list, info, element);
    return list;
}

void FitCaption(QAbstractButton* button) {
    const int needed = button->sizeHint().width();
    if (button->width() < needed)
        button->resize(needed, button->height());
}

void CentreCaptions(QWidget* container) {
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        const QWidget* labelled = nullptr; // the next control to the right on the caption's row
        for (const QWidget* other : children) {
            const QRect g = other->geometry();
            const bool sameRow =
                g.top() <= label->geometry().bottom() && g.bottom() >= label->geometry().top();
            if (other != label && sameRow && g.left() > label->x() &&
                (labelled == nullptr || g.left() < labelled->x()))
                labelled = other;
        }
        if (labelled == nullptr)
            continue;
        // As high as its control, the caption's line is drawn at the height of the control's own.
        label->setGeometry(label->x(), labelled->y(), label->width(), labelled->height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void KeepCaptionsClear(QWidget* container) {
    // The letters move closer rather than being drawn narrower: a narrower face would be one more
    // font to load as the window starts, closer letters reuse the one the window already has.
    constexpr qreal kTightest = 80, kStep = 2;            // advance of each letter, in percent
    constexpr qreal kSmallestSize = 85, kSizeStep = 0.25; // percent of the size, points
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        int room = QWIDGETSIZE_MAX; // only the next control of the row limits a caption
        for (const QWidget* other : children) {
            const QRect g = other->geometry();
            const bool sameRow =
                g.top() <= label->geometry().bottom() && g.bottom() >= label->geometry().top();
            if (other != label && sameRow && g.left() > label->x())
                room = std::min(room, g.left() - label->x() - kCaptionGap);
        }
        QFont font = label->font();
        qreal spacing = 100;
        while (label->sizeHint().width() > room && spacing > kTightest) {
            spacing -= kStep;
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            label->setFont(font);
        }
        // A caption of another language may be longer still: then its letters grow a little
        // smaller, never below what stays readable.
        const qreal smallest = font.pointSizeF() * kSmallestSize / 100;
        while (label->sizeHint().width() > room && font.pointSizeF() - kSizeStep >= smallest) {
            font.setPointSizeF(font.pointSizeF() - kSizeStep);
            label->setFont(font);
        }
        const int hint = label->sizeHint().width();
        label->resize(std::min(std::max(label->width(), hint), std::max(room, hint)),
                      label->height());
    }
}

} // namespace ardentide::ui
