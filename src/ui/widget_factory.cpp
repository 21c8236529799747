#include "widget_factory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringListModel>

#include <map>

#include "box_range.h"
#include "control_caption.h"
#include "fonts.h"
#include "list_box.h"

namespace ardentide::ui {
namespace {

const Field& Info(std::string_view control) {
    const Field* info = FindControl(control);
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
    const Field& info = Info(control);
    auto* box = new QLineEdit(parent);
    box->setObjectName(ControlName(info.name, element, info.elements));
    box->setGeometry(geometry);
    box->setAccessibleName(CaptionOnItsTab(info.name, element));
    LimitTyping(box, info.maxLength, info.nameLetters);
    KeepTextWhole(box);
    if (info.clampLimit > 0)
        KeepInRange(box, info.clampLimit);
    bound.AddBox(box, info, element);
    return box;
}

// Lists of one kind show the same entries, so one model serves them all: the window would
// otherwise build the 320-entry item catalogue 35 times over as it starts.
QAbstractItemModel* SharedEntries(const Field& info) {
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
    const Field& info = Info(control);
    auto* list = new ListBox(parent);
    list->setObjectName(ControlName(info.name, element, info.elements));
    list->setGeometry(geometry);
    list->setAccessibleName(CaptionOnItsTab(info.name, element));
    list->setModel(SharedEntries(info));
    list->setCurrentIndex(-1);
    list->setFindsByName(info.codec == Codec::ItemCode);
    if (bound != nullptr)
        bound->AddList(list, info, element);
    return list;
}

void FitCaption(QAbstractButton* button) {
    const int needed = button->sizeHint().width();
    if (button->width() < needed)
        button->resize(needed, button->height());
}

namespace {

// The control that a caption labels: the nearest one to its right on its row, or none.
const QWidget* LabelledBy(const QLabel* label, const QList<QWidget*>& children) {
    const QWidget* labelled = nullptr;
    for (const QWidget* other : children) {
        const QRect g = other->geometry();
        const bool sameRow =
            g.top() <= label->geometry().bottom() && g.bottom() >= label->geometry().top();
        if (other != label && sameRow && g.left() > label->x() &&
            (labelled == nullptr || g.left() < labelled->x()))
            labelled = other;
    }
    return labelled;
}

} // namespace

void MakeBuddies(QWidget* container) {
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        if (const QWidget* labelled = LabelledBy(label, children))
            label->setBuddy(const_cast<QWidget*>(labelled));
    }
}

void CentreCaptions(QWidget* container) {
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        const QWidget* labelled = LabelledBy(label, children);
        if (labelled == nullptr)
            continue;
        // As high as its control, the caption's line is drawn at the height of the control's own.
        label->setGeometry(label->x(), labelled->y(), label->width(), labelled->height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

namespace {

// The widget nearest to the right of widget on its row, or none.
const QWidget* NextOnRow(const QWidget* widget, const QList<QWidget*>& children) {
    const QWidget* next = nullptr;
    const QRect at = widget->geometry();
    for (const QWidget* other : children) {
        const QRect g = other->geometry();
        if (other != widget && g.top() <= at.bottom() && g.bottom() >= at.top() &&
            g.left() > at.left() && (next == nullptr || g.left() < next->x()))
            next = other;
    }
    return next;
}

// Moves the control a caption labels to the right by what the caption lacks, where the row has
// that room before its next control (or the container's edge): a language with a longer caption
// gets its room from the row rather than a narrower font.
void MakeRoomFor(QLabel* label, const QList<QWidget*>& children, QWidget* container) {
    QWidget* labelled = const_cast<QWidget*>(LabelledBy(label, children));
    if (labelled == nullptr)
        return;
    const int lacking = label->x() + label->sizeHint().width() + kCaptionGap - labelled->x();
    if (lacking <= 0)
        return;
    const QWidget* after = NextOnRow(labelled, children);
    const int end = after != nullptr ? after->x() - kCaptionGap : container->width() - kCaptionGap;
    if (labelled->geometry().right() + lacking <= end)
        labelled->move(labelled->x() + lacking, labelled->y());
}

} // namespace

void KeepCaptionsClear(QWidget* container) {
    // A caption of another language may be longer still than closer letters allow: then its
    // letters grow a little smaller, never below what stays readable.
    constexpr qreal kSmallestSize = 85; // percent of the size
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty())
            MakeRoomFor(label, children, container);
    }
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty())
            continue;
        // Only the next control of the row limits a caption.
        const QWidget* next = LabelledBy(label, children);
        const int room = next == nullptr ? QWIDGETSIZE_MAX : next->x() - label->x() - kCaptionGap;
        // The label keeps the font it inherits unless its caption needs a tighter one.
        const auto use = [label](const QFont& font) {
            if (font != label->font())
                label->setFont(font);
        };
        use(TightenedFont(label->font(), kSmallestSize, [&](const QFont& tried) {
            use(tried);
            return label->sizeHint().width() <= room;
        }));
        const int hint = label->sizeHint().width();
        label->resize(std::min(std::max(label->width(), hint), std::max(room, hint)),
                      label->height());
    }
}

} // namespace ardentide::ui
