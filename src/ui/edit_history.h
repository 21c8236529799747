#pragma once
// Undo and Redo of the player's edits of the form. A step is one finished edit: a list's pick, a
// check, an option or the treasure toggle as it changes, a box's typing once it is done (the focus
// leaves the box, or Enter). Each step keeps the whole form before and after it, so that undoing
// it brings back what followed from the edit too (a character's portrait and name) and the form
// compares with the file as before: an undone value counts as unchanged and is not written.
// The controls are found through the table of fields, so a new field has undo by its row alone.

#include "fields/editor_form.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace ardentide::ui {

class EditHistory : public QObject {
    Q_OBJECT
public:
    using Collect = std::function<EditorForm()>;
    using Show = std::function<void(const EditorForm&)>;

    // collect reads what the controls hold; show puts a form back into them.
    EditHistory(Collect collect, Show show, QObject* parent);

    // Follows the edits of every control of a table row that lies in panel.
    void Watch(QWidget* panel);

    // A load or a save: what the controls now hold is where the history starts.
    void Restart();

    // Makes the edit under way (a box being typed in) a step of its own, where it changed anything.
    void Finish();

    // Undo is possible with a step behind, or with a box typed in (even back to what it held).
    bool canUndo() const;
    bool canRedo() const { return !redo_.empty(); }

    // Each finishes the edit under way first, then puts back the form before (after) a step.
    void Undo();
    void Redo();

    // Runs work, which puts a form into the controls: their changes meanwhile are no edits.
    void Quietly(const std::function<void()>& work);

signals:
    // Undo or Redo may have become possible or impossible.
    void changed();
    // A step was undone or redone: from before to after.
    void applied(const EditorForm& before, const EditorForm& after);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(std::vector<EditorForm>& from, std::vector<EditorForm>& to);

    Collect collect_;
    Show show_;
    EditorForm current_; // the form after the last step
    std::vector<EditorForm> undo_, redo_;
    bool applying_ = false;
    bool pending_ = false; // a box was typed in since the last step
};

// The tab on which two forms differ: a party slot's (1 to 5) where a slot's value differs, else
// the General tab's (0); -1 where they are the same.
int PanelOfChange(const EditorForm& a, const EditorForm& b);

} // namespace ardentide::ui
