// The character panels are built after the window first shows; a state loaded at any moment still
// reaches them, and what the window holds is the same either way.

#include "ui_test_support.h"

#include <QLineEdit>

using namespace ardentide;
using namespace ardentide::test;
namespace S = ardentide::test::zsnes::slot;

namespace {

Bytes StateWithFirstSlot() {
    Bytes image = MakeSaveState(5);
    SetSlot(image, 0, S::kCharacter, 2);
    SetSlot(image, 0, S::kLevel, 41);
    SetSlot(image, 0, S::kAttack, 777);
    return image;
}

QString BoxText(const ui::EditorWindow& window, const char* name) {
    auto* box = window.panel(1)->findChild<QLineEdit*>(QString::fromLatin1(name));
    return box != nullptr ? box->text() : QStringLiteral("(no box %1)").arg(name);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void aStateReachesThePanelsWhetherOrNotTheWindowWasShown() {
        const TempDir dir;
        const QString path = WriteState(dir, "state.zst", StateWithFirstSlot());

        ui::EditorWindow hidden; // never shown: its panels are built when first needed
        QVERIFY(LoadAndWait(hidden, path));
        Editor shown;
        QVERIFY(LoadAndWait(*shown.window, path));

        for (const ui::EditorWindow* window : {&hidden, shown.window.get()}) {
            QCOMPARE(BoxText(*window, "txtLevel_0"), QString("41"));
            QCOMPARE(BoxText(*window, "txtATK_0"), QString("777"));
        }
        QVERIFY(hidden.form() == shown.window->form());
    }

    void aTabPickedAtOnceShowsItsPanel() {
        ui::EditorWindow window;
        window.show();
        window.tabStrip()->setCurrentIndex(3); // before any event was handled
        QVERIFY(window.panel(3)->isVisible());
        QVERIFY(window.panel(3)->isEnabled());
        QVERIFY(!window.panel(0)->isVisible());
        QVERIFY(!window.panel(1)->isVisible());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
