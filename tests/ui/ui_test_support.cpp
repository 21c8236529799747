#include "ui_test_support.h"

#include "ui/tab_strip.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace ardentide::test {

Editor::Editor() : window(std::make_unique<ui::EditorWindow>()) {
    window->setOpenDialog([this](QWidget*, const QString&) {
        ++dialogs;
        return pick;
    });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the editor window did not become active");
}

Editor::~Editor() = default;

void ClickTab(ui::EditorWindow& window, int index) {
    ui::TabStrip* tabs = window.tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

void TypeInto(QLineEdit* box, const QString& keys) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
}

void PressOnWindow(ui::EditorWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts belong to the active window; a closed message box may leave none active.
    if (!window.isActiveWindow()) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the editor window did not become active again");
    }
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window, key, modifiers);
}

bool AnswerModal(const std::function<void()>& step, const std::function<void(QWidget*)>& answer) {
    bool opened = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || opened)
            return;
        opened = true;
        answer(modal);
    });
    poll.start();
    step();
    // A step may open its box a moment later (a load queued at start).
    QCoreApplication::processEvents();
    poll.stop();
    return opened;
}

std::function<void(QWidget*)> ClickButton(const QString& buttonText, SeenMessage* seen) {
    return [buttonText, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        if (seen != nullptr) {
            *seen = {box->windowTitle(), box->text(), static_cast<int>(box->icon()),
                     static_cast<int>(box->buttons().size())};
        }
        for (QAbstractButton* button : box->buttons()) {
            if (buttonText.isEmpty() || button->text() == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        box->reject();
    };
}

QString WriteState(const TempDir& dir, const std::string& name, const Bytes& image) {
    return QString::fromStdString(dir.Write(name, image));
}

} // namespace ardentide::test
