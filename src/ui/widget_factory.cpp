#include "widget_factory.h"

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
    box->setMaxLength(info.maxLength);
    if (info.clampLimit > 0)
        KeepInRange(box, info.clampLimit);
    bound.AddBox(box, info, element);
    return box;
}

ListBox* MakeList(QWidget* parent, BoundControls* bound, std::string_view control, int element,
                  const QRect& geometry) {
    const ControlInfo& info = Info(control);
    auto* list = new ListBox(parent);
    list->setObjectName(ControlName(info.name, element, info.elements));
    list->setGeometry(geometry);
    for (const std::string_view entry : info.entries)
        list->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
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

} // namespace ardentide::ui
