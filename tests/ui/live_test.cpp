// A running game in the window: File > Connect to RetroArch, the title naming the connection,
// F5 re-reading, a save written into the game, and the backup offered when a save fails midway.

#include "ui_test_support.h"

#include "model/layout.h"
#include "support/fake_retroarch.h"
#include "ui/connect_dialog.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>

#include <cstdlib>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::layout;

namespace {

Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

std::uint32_t MoneyIn(const Bytes& memory) {
    Bytes image(L::kWorkMemoryStart, 0);
    image.insert(image.end(), memory.begin(), memory.end());
    return Get(image, L::kMoney);
}

} // namespace

class LiveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
    }

    void connectShowsTheRunningGameAndASaveWritesIntoIt() {
        Bytes image = MakeSaveState(4);
        Set(image, L::kMoney, 1200);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        Editor editor;
        int asked = 0;
        editor.window->setConnectAsk([&](QWidget*) {
            ++asked;
            return QString::fromStdString(retroArch.Source());
        });
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
        QVERIFY(editor.window->windowTitle().startsWith(QString::fromStdString(retroArch.Source()) +
                                                        "[*] - "));

        TypeInto(editor.Box("txtMoney"), "4321");
        AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                    ClickButton(QString()));
        QCOMPARE(MoneyIn(retroArch.Memory()), 4321u);
        QVERIFY(retroArch.Playing());
        QVERIFY(editor.window->statusBar()->currentMessage().startsWith("Saved. Backup: test."));

        // The game changes by itself; F5 shows what it holds now.
        Bytes later = image;
        Set(later, L::kMoney, 777);
        retroArch.SetMemory(WorkMemoryOf(later));
        QCOMPARE(editor.Box("txtMoney")->text(), QString("4321"));
        PressOnWindow(*editor.window, Qt::Key_F5, Qt::NoModifier);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("777"));

        // A save without an edit writes nothing, and says so as a file's save does.
        const std::size_t commands = retroArch.Commands().size();
        AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                    ClickButton(QString()));
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 QString("Nothing to save: the file already holds these values."));
        for (std::size_t i = commands; i < retroArch.Commands().size(); ++i)
            QVERIFY2(retroArch.Commands()[i].rfind("WRITE_CORE_MEMORY", 0) != 0,
                     retroArch.Commands()[i].c_str());
    }

    void aSaveThatFailsMidwayOffersTheBackup() {
        Bytes image = MakeSaveState(6);
        Set(image, L::kMoney, 1200);
        Set(image, L::kBattles, 10);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        Editor editor;
        QVERIFY(editor.window->loadPath(QString::fromStdString(retroArch.Source())));
        TypeInto(editor.Box("txtMoney"), "99");
        TypeInto(editor.Box("txtBattles"), "42");
        retroArch.RefuseWrite(2);
        SeenMessage seen;
        QVERIFY(
            AnswerModal([&] { editor.window->fileSave(); }, ClickButton("&Restore Backup", &seen)));
        QVERIFY(seen.text.contains("Written before that (1 of 2 changed ranges)"));
        QCOMPARE(retroArch.Memory(), WorkMemoryOf(image));
        QVERIFY(retroArch.Playing());
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
    }

    void theConnectDialogRemembersAndRefusesBadHosts() {
        QSettings().remove("live"); // what an earlier run remembered
        {
            ui::ConnectDialog dialog;
            auto* host = dialog.findChild<QLineEdit*>("txtHost");
            auto* port = dialog.findChild<QSpinBox*>("txtPort");
            QCOMPARE(port->value(), 55355);
            host->setText("bad host");
            dialog.accept();
            QVERIFY(dialog.source().isEmpty());
            QVERIFY(dialog.findChild<QLabel*>("lblProblem")->isVisibleTo(&dialog));
            host->setText("game-box.lan");
            port->setValue(4000);
            dialog.accept();
            QCOMPARE(dialog.source(), QString("retroarch://game-box.lan:4000"));
        }
        ui::ConnectDialog again;
        QCOMPARE(again.findChild<QLineEdit*>("txtHost")->text(), QString("game-box.lan"));
        QCOMPARE(again.findChild<QSpinBox*>("txtPort")->value(), 4000);
    }

private:
    TempDir data_;
};

QTEST_MAIN(LiveTest)
#include "live_test.moc"
