#pragma once
// File > Connect to a Running Game...: a game running in RetroArch (its host and port), or one
// behind a usb2snes server (QUsb2Snes, SNI: a flash cartridge in a console, or an emulator), with
// the server's devices to pick from. Every choice is remembered for the next time.

#include "waiting.h"

#include <QDialog>

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace ardentide::ui {

class ConnectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConnectDialog(QWidget* parent = nullptr);
    // "retroarch://host:port" or "usb2snes://host[:port][/device]", once accepted.
    QString source() const { return source_; }
    // Whether the server's devices are being listed.
    bool listing() const { return lister_.busy(); }

    void accept() override;
    // While the devices are listed, Esc and Cancel stop the listing and the dialog stays.
    void reject() override;

public slots:
    // Asks the usb2snes server for its devices, on a thread of its own.
    void listDevices();

protected:
    // Closing the dialog while listing stops the listing and closes it all the same.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Kind { RetroArch, Usb2Snes };
    Kind kind() const;
    static QString HintFor(Kind kind);
    void ShowKind();
    void ShowProblem(const QString& text, QWidget* focus);
    void ShowDevices(const std::vector<std::string>& devices);
    // The server's host as typed, or the one the address takes without one.
    QString ServerHost() const;
    // The server's address as typed, without a device; the device appended when given.
    QString Usb2SnesText(bool withDevice) const;
    // Whether the server's host and port make an address, saying why not.
    bool CheckServer();
    void AcceptRetroArch();
    void AcceptUsb2Snes();

    QRadioButton* retroArch_ = nullptr;
    QRadioButton* usb2snes_ = nullptr;
    QButtonGroup* kinds_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* serverHost_ = nullptr;
    QSpinBox* serverPort_ = nullptr;
    QComboBox* device_ = nullptr;
    QPushButton* listDevices_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* problem_ = nullptr;
    QString source_;
    // Last of the members: gone before the widgets that what follows a listing fills, and it
    // waits for its thread, dropping what would have followed.
    Waiter lister_;
};

// Whether path names a running game rather than a file.
bool IsLivePath(const QString& path);

} // namespace ardentide::ui
