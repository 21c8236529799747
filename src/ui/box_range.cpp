#include "box_range.h"

#include "fields/control_behaviour.h"
#include "fonts.h"
#include "model/name_codec.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ardentide::ui {
namespace {

// QLineEdit keeps this room between its contents' edge and its text on either side.
constexpr int kLineEditMargin = 2;
// The cursor after the last letter needs a pixel of its own, or the box scrolls to show it.
constexpr int kCursorWidth = 1;
constexpr qreal kSmallestSize = 75; // percent of the box's own size

// The width the box draws its text in, as QLineEdit computes it.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - kCursorWidth;
}

// A text wider than its box (a loaded value longer than the box's typing limit, or a long name of
// wide letters) has its letters set closer, then smaller, until it shows whole; a text that fits
// goes back to the box's own font.
void FitText(QLineEdit* box) {
    const QString text = box->text(); // a range kept as the text changed may have changed it again
    const QFont own = box->parentWidget() != nullptr ? box->parentWidget()->font() : QFont();
    const int room = TextRoom(box);
    const QFont font = TightenedFont(own, kSmallestSize, [&](const QFont& tried) {
        return QFontMetrics(tried).horizontalAdvance(text) <= room;
    });
    if (font == own) {
        if (box->testAttribute(Qt::WA_SetFont))
            box->setFont(QFont()); // the parent's font again
    } else if (font != box->font()) {
        box->setFont(font);
    }
}

} // namespace

TypingLimit::TypingLimit(QLineEdit* box, int limit, bool nameLetters)
    : QValidator(box), limit_(limit), nameLetters_(nameLetters) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
    if (!allowed_.isNull() && input == allowed_)
        return Acceptable;
    if (nameLetters_ && input.isEmpty())
        return Intermediate; // cleared to type another name; a save keeps the stored one
    if (nameLetters_ && FirstNonLetter(input.toStdString()))
        return Invalid;
    return input.size() <= limit_ || input.size() < before_.size() ? Acceptable : Invalid;
}

void ShowText(QLineEdit* box, const QString& text) {
    auto* limit = qobject_cast<TypingLimit*>(const_cast<QValidator*>(box->validator()));
    if (limit != nullptr)
        limit->Allow(text);
    box->setText(text);
    if (limit != nullptr)
        limit->Allow(QString());
}

void LimitTyping(QLineEdit* box, int limit, bool nameLetters) {
    box->setValidator(new TypingLimit(box, limit, nameLetters));
}

void KeepTextWhole(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { FitText(box); });
}

void KeepInRange(QLineEdit* box, std::int32_t upperLimit) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box, upperLimit](const QString& text) {
        const QString kept = QString::fromStdString(ClampToRange(text.toStdString(), upperLimit));
        if (kept == text)
            return;
        // Setting the text runs this handler once more; the second pass finds the value in range.
        const int cursor = box->cursorPosition();
        box->setText(kept);
        box->setCursorPosition(std::min(cursor, static_cast<int>(kept.size())));
    });
}

} // namespace ardentide::ui
