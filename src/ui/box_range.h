#pragma once
// What a box allows as the player types: a length limit that stops typing, never a value the file
// holds, and for numeric boxes a range kept whenever the text changes (typing, pasting and code
// alike, by the same rule that loading applies).

#include <QLineEdit>
#include <QValidator>

#include <cstdint>

namespace ardentide::ui {

// Accepts a change that leaves the text within the limit, or one that shortens it: a loaded value
// longer than the limit is shown whole and can be edited down, but no typing makes a text longer
// than the limit allows. (QLineEdit's own maximum length would also cut a text set by code.)
// A name box also refuses every character but the letters the game shows (A-Z, a-z), typed or
// pasted, so that a name is never stored cut short.
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    TypingLimit(QLineEdit* box, int limit, bool nameLetters = false);
    State validate(QString& input, int& position) const override;
    int limit() const { return limit_; }

    // Lets the program itself show a text of any length (a loaded value).
    void Allow(const QString& text) { allowed_ = text; }

private:
    int limit_;
    bool nameLetters_;
    QString before_;  // the box's text before the change being validated
    QString allowed_; // a text the program is showing
};

void LimitTyping(QLineEdit* box, int limit, bool nameLetters = false);

// Shows a text in a box, whole, whatever the box's typing limit. (A text the box's validator
// refuses would leave the box unchecked for the typing that follows.)
void ShowText(QLineEdit* box, const QString& text);

void KeepInRange(QLineEdit* box, std::int32_t upperLimit);

// Keeps the whole text in sight however wide it is: a text wider than the box is drawn with its
// letters closer and, if need be, a little smaller, rather than scrolled out of view.
void KeepTextWhole(QLineEdit* box);

} // namespace ardentide::ui
