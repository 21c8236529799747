#pragma once
// Helpers for the window's tests: a shown and active window, real clicks and key presses on its
// controls, and answering the message boxes and dialogs that a step opens.

#include "support/fixture.h"
#include "ui/editor_window.h"
#include "ui/tab_strip.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace ardentide::test {

// A main window, shown and active, whose open dialog answers with the path held in `pick`.
struct Editor {
    Editor();
    ~Editor();
    std::unique_ptr<ui::EditorWindow> window;
    QString pick;    // what the open dialog returns; empty means the player cancels
    int dialogs = 0; // how often the open dialog was shown

    template <typename T> T* Find(const QString& name) const { return window->findChild<T*>(name); }
    QLineEdit* Box(const QString& name) const { return Find<QLineEdit>(name); }
};

// Selects a tab by clicking it.
void ClickTab(ui::EditorWindow& window, int index);

// Clicks into a box, selects its text and types the given keys over it.
void TypeInto(QLineEdit* box, const QString& keys);

// Presses a key chord on the window, as the player does for Ctrl+O, Ctrl+S and F1, and waits
// for what it started.
void PressOnWindow(ui::EditorWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers);

// Loads path into window as loadPath does and handles events until the load has ended; whether
// the window shows the file then.
bool LoadAndWait(ui::EditorWindow& window, const QString& path, const std::string& entry = {});

// Handles events until no editor window waits for the engine: a step a test takes has then
// ended, with its message boxes answered.
void WaitForWindows();

// Runs step; when a modal window (a message box, the About box) opens meanwhile, answer is called
// with it once and must close it; waits for what step started. Returns whether a modal window
// opened.
bool AnswerModal(const std::function<void()>& step, const std::function<void(QWidget*)>& answer);

// Answers a message box by clicking the button whose text is given (or the only button if empty)
// and records the box's title, text and icon.
struct SeenMessage {
    QString title, text;
    int icon = 0;
    int buttons = 0;
};
std::function<void(QWidget*)> ClickButton(const QString& buttonText, SeenMessage* seen = nullptr);

// What is wrong with the look of the window on any tab: controls that overlap, captions cut by
// their control's width (measured with the control's own font) or not centred on the height of
// the control they label, controls over the tabs, tabs cut. Empty when all is well.
QStringList LayoutFaults(ui::EditorWindow& window);

// Whether a box, shown, has its whole text in sight: none of it scrolled out of view.
bool ShowsWhole(QLineEdit* box);

// Writes a save state into a folder of the test and returns its path.
QString WriteState(const TempDir& dir, const std::string& name, const Bytes& image);

} // namespace ardentide::test
