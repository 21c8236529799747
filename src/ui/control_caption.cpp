#include "control_caption.h"

#include "fields/field_table.h"
#include "lang/language.h"

#include <QCoreApplication>

#include <array>

namespace ardentide::ui {
namespace {

// The captions are those the panels show, looked up in the panels' own words for them, so that
// every language names a control as its tab does.
class GeneralCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::GeneralPanel)
};
class WindowCaptions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::EditorWindow)
};
class Captions {
    Q_DECLARE_TR_FUNCTIONS(ardentide::ui::ControlCaption)
};

// A label's caption without the colon that joins it to its box ("Money:", "Argent :", "所持金:").
QString WithoutColon(QString caption) {
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    while (!caption.isEmpty() && caption.back().isSpace())
        caption.chop(1);
    return caption;
}

QString WithSide(const QString& caption, Side side) {
    switch (side) {
    case Side::Left:
        return Captions::tr("%1 (left)", "the left of two boxes of one value").arg(caption);
    case Side::Right:
        return Captions::tr("%1 (right)", "the right of two boxes of one value").arg(caption);
    case Side::Hours:
        return Captions::tr("%1 (hours)", "the play time's first box").arg(caption);
    case Side::Minutes:
        return Captions::tr("%1 (minutes)", "the play time's second box").arg(caption);
    case Side::None:
        break;
    }
    return caption;
}

} // namespace

QString CaptionOnItsTab(std::string_view control, int element) {
    const Field* field = FindControl(control);
    if (field == nullptr)
        return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    if ((field->kind == ControlKind::Checks || field->kind == ControlKind::Options) &&
        element >= 0 && element < static_cast<int>(field->elementCaptions.size()))
        return lang::WithoutMnemonic(
            GeneralCaptions::tr(field->elementCaptions[static_cast<std::size_t>(element)]));
    const CatalogueText& caption = field->caption;
    QString text = QCoreApplication::translate(caption.context, caption.text);
    // The enemies are numbered on their own labels, from 1.
    if (field->group != FieldGroup::Slot && text.contains(QLatin1String("%1")))
        text = text.arg(element + 1);
    return WithSide(WithoutColon(lang::WithoutMnemonic(text)), field->side);
}

QString ControlCaption(std::string_view control, int element) {
    const Field* field = FindControl(control);
    if (field != nullptr && field->kind == ControlKind::Checks &&
        (element < 0 || element >= static_cast<int>(field->elementCaptions.size())))
        return QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    // The option buttons are one control, the "Item Editor".
    if (field != nullptr && field->kind == ControlKind::Options)
        return CaptionOnItsTab(control, -1);
    if (field != nullptr && field->group == FieldGroup::Slot)
        return Captions::tr("%1 %2", "a party slot's tab, then a control on it: Chr#1 HP (right)")
            .arg(WindowCaptions::tr("Chr#%1").arg(element + 1), CaptionOnItsTab(control, element));
    return CaptionOnItsTab(control, element);
}

} // namespace ardentide::ui
