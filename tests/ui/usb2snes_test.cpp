// A game behind a usb2snes server in the window: the connect dialog's second kind of running
// game, its address as typed, the server's devices listed on a thread of their own (and that
// listing stopped by Esc, Cancel or closing), and the window connected through it, a save written
// into the game.

#include "ui_test_support.h"

#include "model/layout.h"
#include "support/usb2snes_standin.h"
#include "ui/connect_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

// The stand-in's Qt Test twin of ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN.
#define SKIP_UNLESS_USB2SNES_STANDIN()                                                             \
    if (const auto why = Usb2SnesStandInUnavailable()) {                                           \
        if (std::getenv("ARDENTIDE_REQUIRE_TOOLS"))                                                \
            QFAIL(why->c_str());                                                                   \
        QSKIP(why->c_str());                                                                       \
    }

namespace {

Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

// The dialog shown and active, as File > Connect opens it, with what its tests reach.
struct Dialog {
    Dialog() {
        dialog = std::make_unique<ui::ConnectDialog>();
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the connect dialog did not become active");
    }
    template <typename T> T* Find(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // Picks the usb2snes server with its access key and names the server.
    void PickServer(const QString& host, int port) const {
        Press(Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(Find<QRadioButton>("optUsb2Snes")->isChecked());
        Find<QLineEdit>("txtUsb2SnesHost")->setText(host);
        Find<QSpinBox>("txtUsb2SnesPort")->setValue(port);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : dialog.get(), key, modifiers);
    }
    QPushButton* Button(QDialogButtonBox::StandardButton which) const {
        return dialog->findChild<QDialogButtonBox*>()->button(which);
    }
    QComboBox* Devices() const { return Find<QComboBox>("cboDevice"); }
    QString Problem() const {
        auto* label = Find<QLabel>("lblProblem");
        return label->isVisibleTo(dialog.get()) ? label->text() : QString();
    }
    QStringList Listed() const {
        QStringList items;
        for (int i = 0; i < Devices()->count(); ++i)
            items << Devices()->itemText(i);
        return items;
    }
    std::unique_ptr<ui::ConnectDialog> dialog;
};

} // namespace

class Usb2SnesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
    }
    // What an earlier test or run remembered.
    void init() { QSettings().remove("live"); }

    void theDialogBuildsUsb2SnesAddressesAndRefusesBadOnes() {
        const struct {
            const char* host;
            int port; // 0: automatic
            QString device;
            const char* source; // nothing: refused
            const char* focus;  // the field given the focus when refused
        } cases[] = {
            {"localhost", 0, "", "usb2snes://localhost", nullptr},
            {"game-box.lan", 8080, "", "usb2snes://game-box.lan:8080", nullptr},
            {"127.0.0.1", 23074, "SD2SNES COM3", "usb2snes://127.0.0.1:23074/SD2SNES%20COM3",
             nullptr},
            {"  ", 0, " EMU RetroArch ", "usb2snes://localhost/EMU%20RetroArch", nullptr},
            {"bad host", 0, "", nullptr, "txtUsb2SnesHost"},
            {"host/with/slash", 0, "", nullptr, "txtUsb2SnesHost"},
            {"host:99", 0, "", nullptr, "txtUsb2SnesHost"},
            {"localhost", 0, "tab\there", nullptr, "cboDevice"},
            {"localhost", 0, QString(201, u'x'), nullptr, "cboDevice"},
        };
        for (const auto& c : cases) {
            const Dialog d;
            d.PickServer(QString::fromLatin1(c.host), c.port);
            d.Devices()->setEditText(c.device);
            QTest::mouseClick(d.Button(QDialogButtonBox::Ok), Qt::LeftButton);
            QCOMPARE(d.dialog->source(), QString::fromLatin1(c.source));
            QCOMPARE(d.dialog->isVisible(), c.source == nullptr);
            if (c.source == nullptr) {
                QVERIFY2(!d.Problem().isEmpty(), c.host);
                QCOMPARE(FocusedField(*d.dialog), QString::fromLatin1(c.focus));
            }
        }
        // The last address accepted, and its kind, are what the dialog offers next.
        const Dialog again;
        QVERIFY(again.Find<QRadioButton>("optUsb2Snes")->isChecked());
        QVERIFY(again.Find<QLineEdit>("txtUsb2SnesHost")->isVisible());
        QVERIFY(!again.Find<QLineEdit>("txtHost")->isVisible());
        QCOMPARE(again.Find<QLineEdit>("txtUsb2SnesHost")->text(), QString("localhost"));
        QCOMPARE(again.Devices()->currentText(), QString("EMU RetroArch"));
        QCOMPARE(again.Find<QSpinBox>("txtUsb2SnesPort")->value(), 0);
    }

    // Each kind shows its own fields and hint, reached by the keyboard; the lowest port is none.
    void theKindIsPickedByKeyAndShowsItsOwnFieldsAndHint() {
        const Dialog d;
        auto* hint = d.Find<QLabel>("lblHint");
        QVERIFY(d.Find<QRadioButton>("optRetroArch")->isChecked());
        QVERIFY(hint->text().contains("network_cmd_enable"));
        QVERIFY(d.Find<QLineEdit>("txtHost")->isVisible());

        d.Press(Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(d.Find<QRadioButton>("optUsb2Snes")->isChecked());
        QVERIFY(hint->text().contains("QUsb2Snes or SNI must run"));
        QVERIFY(hint->text().contains("The game is not paused"));
        QVERIFY(!d.Find<QLineEdit>("txtHost")->isVisible());
        auto* port = d.Find<QSpinBox>("txtUsb2SnesPort");
        QCOMPARE(port->value(), 0);
        QCOMPARE(port->text(), QString("Automatic (23074, then 8080)"));
        QCOMPARE(d.Find<QLineEdit>("txtUsb2SnesHost")->text(), QString("localhost"));

        // Host, port, device and List Devices follow each other with Tab.
        d.Press(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(FocusedField(*d.dialog), QString("txtUsb2SnesHost"));
        for (const char* next : {"txtUsb2SnesPort", "cboDevice", "cmdListDevices"}) {
            d.Press(Qt::Key_Tab);
            QCOMPARE(FocusedField(*d.dialog), QString(next));
        }
        d.Press(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(FocusedField(*d.dialog), QString("cboDevice"));

        d.Press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(d.Find<QRadioButton>("optRetroArch")->isChecked());
        QVERIFY(hint->text().contains("network_cmd_enable"));
        QVERIFY(d.Find<QLineEdit>("txtHost")->isVisible());
        QVERIFY(!d.Find<QLineEdit>("txtUsb2SnesHost")->isVisible());
    }

    void listDevicesFillsTheListOrSaysWhyNot() {
        SKIP_UNLESS_USB2SNES_STANDIN();
        const struct {
            const char* what;
            const char* kind;
            std::vector<std::string> extra;
            QString typed; // the device named before listing
            QStringList listed;
            QString picked;
            const char* said;
        } cases[] = {
            {"one",
             "emulator",
             {"--device", "EMU RetroArch"},
             "",
             {"EMU RetroArch"},
             "EMU RetroArch",
             "The server offers one device: EMU RetroArch."},
            {"two",
             "fxpak",
             {"--device", "SD2SNES COM3", "--device", "SD2SNES COM4"},
             "",
             {"SD2SNES COM3", "SD2SNES COM4"},
             "SD2SNES COM3",
             "The server offers 2 devices: pick one."},
            {"two, one named before",
             "fxpak",
             {"--device", "SD2SNES COM3", "--device", "SD2SNES COM4"},
             "SD2SNES COM4",
             {"SD2SNES COM3", "SD2SNES COM4"},
             "SD2SNES COM4",
             "The server offers 2 devices: pick one."},
            {"none", "nodevice", {}, "gone", {}, "gone", "The server offers no device"},
            {"no list", "devices", {}, "", {}, "", "Cannot list the devices: "},
        };
        for (const auto& c : cases) {
            Usb2SnesStandIn server(c.kind, {}, c.extra);
            QVERIFY2(server.Started(), c.what);
            const Dialog d;
            d.PickServer("127.0.0.1", server.Port());
            d.Devices()->setEditText(c.typed);
            QTest::mouseClick(d.Find<QPushButton>("cmdListDevices"), Qt::LeftButton);
            QVERIFY2(d.dialog->listing(), c.what);
            QVERIFY(!d.Find<QPushButton>("cmdListDevices")->isEnabled());
            QTRY_VERIFY2(!d.dialog->listing(), c.what);
            QVERIFY(d.Find<QPushButton>("cmdListDevices")->isEnabled());
            QCOMPARE(d.Listed(), c.listed);
            QCOMPARE(d.Devices()->currentText(), c.picked);
            QVERIFY2(d.Problem().startsWith(c.said), qPrintable(d.Problem()));
            QVERIFY(d.dialog->isVisible());
            if (c.listed.size() == 1) {
                QTest::keyClick(d.dialog.get(), Qt::Key_Return);
                QCOMPARE(d.dialog->source(),
                         QString::fromStdString(server.Source()) + "/EMU%20RetroArch");
            }
        }
        // Worded as the window words the engine's reports: the server that failed is named.
        Usb2SnesStandIn server("devices", {});
        const Dialog d;
        d.PickServer("127.0.0.1", server.Port());
        QTest::mouseClick(d.Find<QPushButton>("cmdListDevices"), Qt::LeftButton);
        QTRY_VERIFY(!d.dialog->listing());
        QVERIFY2(d.Problem().contains(QString("127.0.0.1:%1").arg(server.Port())),
                 qPrintable(d.Problem()));
    }

    // A server that takes the connection but never answers: Esc or Cancel stop the listing and
    // leave the dialog open, closing the dialog stops it too; nothing waits on afterwards.
    void aServerThatNeverAnswersIsStoppedByEscCancelOrClosing() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        enum class Stop { Esc, CancelButton, Close };
        for (const Stop stop : {Stop::Esc, Stop::CancelButton, Stop::Close}) {
            auto d = std::make_unique<Dialog>();
            d->PickServer("127.0.0.1", silent.serverPort());
            QTest::mouseClick(d->Find<QPushButton>("cmdListDevices"), Qt::LeftButton);
            QVERIFY(d->dialog->listing());
            QVERIFY(d->Problem().startsWith("Asking usb2snes://127.0.0.1:"));
            // The listing waits for the server's answer to its handshake.
            QTRY_VERIFY(silent.hasPendingConnections());
            std::unique_ptr<QTcpSocket> taken(silent.nextPendingConnection());
            QVERIFY(d->dialog->listing());
            QVERIFY(QApplication::overrideCursor() != nullptr);

            switch (stop) {
            case Stop::Esc:
                d->Press(Qt::Key_Escape);
                break;
            case Stop::CancelButton:
                QTest::mouseClick(d->Button(QDialogButtonBox::Cancel), Qt::LeftButton);
                break;
            case Stop::Close:
                d->dialog->close();
                break;
            }
            if (stop == Stop::Close) {
                QVERIFY(!d->dialog->isVisible());
                QCOMPARE(d->dialog->result(), int{QDialog::Rejected});
                d.reset(); // waits for the listing's thread, which has been told to stop
            } else {
                QTRY_VERIFY(!d->dialog->listing());
                QVERIFY(d->dialog->isVisible());
                // Stopped by the player, not given up on: the engine says its wait was cancelled.
                QVERIFY2(d->Problem().contains("was cancelled"), qPrintable(d->Problem()));
                QVERIFY(d->Find<QPushButton>("cmdListDevices")->isEnabled());
                QVERIFY(d->dialog->source().isEmpty());
                // With nothing listed, Esc closes the dialog.
                d->Press(Qt::Key_Escape);
                QVERIFY(!d->dialog->isVisible());
                QCOMPARE(d->dialog->result(), int{QDialog::Rejected});
            }
            QVERIFY(QApplication::overrideCursor() == nullptr);
            // The client has let go of the connection.
            QTRY_VERIFY(taken->state() == QAbstractSocket::UnconnectedState);
        }
    }

    // Through File > Connect and its dialog, as the player goes: the emulator's only device
    // listed and picked, the game's values shown, and a save written into its memory.
    void connectingToTheEmulatorShowsTheGameAndASaveWritesIntoIt() {
        SKIP_UNLESS_USB2SNES_STANDIN();
        Bytes image = MakeSaveState(4);
        Set(image, L::kMoney, 1200);
        Usb2SnesStandIn server("emulator", WorkMemoryOf(image));
        QVERIFY(server.Started());
        Editor editor;
        bool answered = false;
        const auto fill = [&](QWidget* modal) {
            auto* dialog = qobject_cast<ui::ConnectDialog*>(modal);
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            dialog->findChild<QRadioButton*>("optUsb2Snes")->click();
            dialog->findChild<QLineEdit*>("txtUsb2SnesHost")->setText("127.0.0.1");
            dialog->findChild<QSpinBox*>("txtUsb2SnesPort")->setValue(server.Port());
            QTest::mouseClick(dialog->findChild<QPushButton*>("cmdListDevices"), Qt::LeftButton);
            answered = QTest::qWaitFor([&] { return !dialog->listing(); }) &&
                       dialog->findChild<QComboBox*>("cboDevice")->currentText() == "EMU RetroArch";
            QTest::keyClick(dialog, Qt::Key_Return);
        };
        QVERIFY(AnswerModal(
            [&] {
                PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
            },
            fill));
        QVERIFY(answered);
        const QString source = QString::fromStdString(server.Source()) + "/EMU%20RetroArch";
        QCOMPARE(editor.window->currentPath(), source);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
        QVERIFY(editor.window->windowTitle().startsWith(source + "[*] - "));

        TypeInto(editor.Box("txtMoney"), "4321");
        AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                    ClickButton(QString()));
        QVERIFY2(editor.window->statusBar()->currentMessage().startsWith("Saved. Backup: "),
                 qPrintable(editor.window->statusBar()->currentMessage()));
        Set(image, L::kMoney, 4321);
        QCOMPARE(server.Memory(), WorkMemoryOf(image));
        QVERIFY(!server.Changes("direct").empty());
        QVERIFY(server.Changes("cmd").empty());
    }

private:
    static QString FocusedField(const QWidget& dialog) {
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box's or a spin box's focus is on its line edit.
        while (focus != nullptr && focus != &dialog &&
               (focus->objectName().isEmpty() || focus->objectName().startsWith("qt_")))
            focus = focus->parentWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    TempDir data_;
};

QTEST_MAIN(Usb2SnesTest)
#include "usb2snes_test.moc"
