#include "ui_test_support.h"

#include "ui/tab_strip.h"
#include "ui/widget_factory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

namespace ardentide::test {
namespace {

// What the windows of a test remember (recent files, the language) goes to a folder of the test
// program's own, never to the player's settings.
void KeepSettingsAside() {
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}
Q_COREAPP_STARTUP_FUNCTION(KeepSettingsAside)

// Visible children of a container that overlap, or lie too close to the right of a caption.
QStringList Collisions(const QWidget* container) {
    QList<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow())
            children.append(child);
    }
    QStringList found;
    for (int i = 0; i < children.size(); ++i) {
        for (int j = i + 1; j < children.size(); ++j) {
            // A caption keeps a gap to whatever follows it.
            const auto area = [](const QWidget* w) {
                const int gap = qobject_cast<const QLabel*>(w) != nullptr ? ui::kCaptionGap : 0;
                return w->geometry().adjusted(0, 0, gap, 0);
            };
            if (area(children[i]).intersects(area(children[j])))
                found << children[i]->objectName() + " x " + children[j]->objectName();
        }
    }
    return found;
}

// Captions whose text does not sit at the height of the middle of the control they label, the
// next control to their right on their row.
QStringList OffCentreCaptions(const QWidget* container) {
    QStringList found;
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty() || label->isHidden())
            continue;
        const QWidget* labelled = nullptr;
        for (const QWidget* other : children) {
            const QRect g = other->geometry();
            const bool sameRow =
                g.top() <= label->geometry().bottom() && g.bottom() >= label->geometry().top();
            if (other != label && !other->isHidden() && sameRow && g.left() > label->x() &&
                (labelled == nullptr || g.left() < labelled->x()))
                labelled = other;
        }
        if (labelled == nullptr)
            continue;
        // Where the label draws its line of text.
        const QRect text =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                QSize(label->contentsRect().width(), label->fontMetrics().height()),
                                label->contentsRect());
        const int off =
            text.translated(label->pos()).center().y() - labelled->geometry().center().y();
        if (std::abs(off) > 1)
            found << QStringLiteral("%1 is %2 px off the middle of %3")
                         .arg(label->objectName())
                         .arg(off)
                         .arg(labelled->objectName());
    }
    return found;
}

// Captions cut by their control's size.
QStringList CutCaptions(const QWidget* panel) {
    QStringList cut;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->sizeHint().width() > label->width())
            cut << label->objectName();
        // A caption set closer or smaller than its panel's letters is squeezed, not whole.
        const QFont own = label->font(), panels = label->parentWidget()->font();
        const bool closer = own.letterSpacingType() == QFont::PercentageSpacing
                                ? own.letterSpacing() != 0 && own.letterSpacing() < 100
                                : own.letterSpacing() < 0;
        if (!label->text().isEmpty() && (closer || own.pointSizeF() < panels.pointSizeF()))
            cut << label->objectName() + " squeezed";
    }
    for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
        // A push button's size hint asks for a wide margin; its caption needs only its text.
        const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
        const int needed = push ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                                : button->sizeHint().width();
        if (needed > button->width())
            cut << button->objectName();
    }
    for (const QGroupBox* frame : panel->findChildren<QGroupBox*>()) {
        if (frame->minimumSizeHint().width() > frame->width())
            cut << frame->objectName();
    }
    return cut;
}

} // namespace

QStringList LayoutFaults(ui::EditorWindow& window) {
    QStringList faults;
    for (int tab = 0; tab < ui::kPanelCount; ++tab) {
        ClickTab(window, tab);
        QWidget* panel = window.panel(tab);
        faults << Collisions(panel) << OffCentreCaptions(panel);
        for (const QGroupBox* frame : panel->findChildren<QGroupBox*>())
            faults << Collisions(frame) << OffCentreCaptions(frame);
        faults << CutCaptions(panel);
        // No control of a panel covers the tabs.
        const QRect tabs = window.tabStrip()->geometry();
        for (const QWidget* control : panel->findChildren<QWidget*>()) {
            const QRect area(control->mapTo(window.centralWidget(), QPoint()), control->size());
            if (area.intersects(tabs))
                faults << control->objectName() + " covers the tabs";
        }
    }
    // Every tab is whole: its caption fits it, and the last one ends within the strip.
    const ui::TabStrip* tabs = window.tabStrip();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect area = tabs->tabRect(tab);
        if (tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)) > area.width() ||
            area.right() >= tabs->width())
            faults << "tab " + tabs->tabText(tab);
    }
    return faults;
}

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
    WaitForWindows();
}

namespace {

// Longer than any wait of a test: a silent RetroArch gives up after seconds.
constexpr int kLongestWaitMs = 30000;

bool AnyWindowWaits() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ui::EditorWindow*>(widget);
            window != nullptr && window->waiting())
            return true;
    }
    return false;
}

} // namespace

void WaitForWindows() {
    QDeadlineTimer deadline(kLongestWaitMs);
    while (AnyWindowWaits() && !deadline.hasExpired())
        QTest::qWait(5);
    if (AnyWindowWaits())
        qWarning("an editor window still waits for the engine");
}

bool LoadAndWait(ui::EditorWindow& window, const QString& path, const std::string& entry) {
    // Shared with the load, which may outlive a test that gave up on it.
    auto loaded = std::make_shared<std::optional<bool>>();
    window.loadPath(path, entry, [loaded](bool shown) { *loaded = shown; });
    QDeadlineTimer deadline(kLongestWaitMs);
    while (!*loaded && !deadline.hasExpired())
        QTest::qWait(5);
    if (!*loaded)
        qWarning("a load did not end");
    return loaded->value_or(false);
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
    WaitForWindows();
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

bool ShowsWhole(QLineEdit* box) {
    // With the cursor at the end, the text's start is still where it is with the cursor at the
    // start: nothing has scrolled.
    const auto cursorAt = [box](bool end) {
        end ? box->end(false) : box->home(false);
        box->repaint(); // the box scrolls its text as it paints
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const int start = cursorAt(false);
    return cursorAt(true) - start == box->fontMetrics().horizontalAdvance(box->text());
}

QString WriteState(const TempDir& dir, const std::string& name, const Bytes& image) {
    return QString::fromStdString(dir.Write(name, image));
}

} // namespace ardentide::test
