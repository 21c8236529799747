#include "box_range.h"

#include "io/control_behaviour.h"
#include "model/name_codec.h"

#include <algorithm>

namespace ardentide::ui {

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
