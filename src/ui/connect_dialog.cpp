#include "connect_dialog.h"

#include "lang/language.h"
#include "stores/live_source.h"
#include "stores/source.h"
#include "stores/usb2snes_source.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace ardentide::ui {
namespace {

constexpr const char* kKindKey = "live/kind";
constexpr const char* kHostKey = "live/host";
constexpr const char* kPortKey = "live/port";
constexpr const char* kServerHostKey = "live/usb2snesHost";
constexpr const char* kServerPortKey = "live/usb2snesPort";
constexpr const char* kDeviceKey = "live/usb2snesDevice";
constexpr const char* kRetroArchKind = "retroarch";
constexpr const char* kUsb2SnesKind = "usb2snes";
constexpr const char* kDefaultHost = "127.0.0.1";
constexpr int kHighestPort = 65535;
// The usb2snes port spin box's lowest value: no port in the address, so that the engine tries
// today's port, then the first server's.
constexpr int kAutomaticPort = 0;
constexpr int kDialogWidth = 460;

// What a listing of the devices works on, away from the dialog's widgets.
struct Listing {
    std::string source;
    Report report;
    std::vector<std::string> devices;
};

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool IsLivePath(const QString& path) {
    return SourceKindOf(path.toStdString()) == SourceKind::RunningGame;
}

ConnectDialog::ConnectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgConnect"));
    setWindowTitle(tr("Connect to a Running Game"));
    const QSettings settings;

    auto* kindBox = new QGroupBox(tr("Where the game runs"), this);
    retroArch_ = new QRadioButton(tr("&RetroArch"), kindBox);
    retroArch_->setObjectName(QStringLiteral("optRetroArch"));
    usb2snes_ = new QRadioButton(
        tr("A &usb2snes server (QUsb2Snes, SNI): a cartridge or an emulator"), kindBox);
    usb2snes_->setObjectName(QStringLiteral("optUsb2Snes"));
    kinds_ = new QButtonGroup(this);
    kinds_->addButton(retroArch_);
    kinds_->addButton(usb2snes_);
    auto* kindLayout = new QVBoxLayout(kindBox);
    kindLayout->addWidget(retroArch_);
    kindLayout->addWidget(usb2snes_);
    const bool usb2snes = settings.value(kKindKey).toString() == QLatin1String(kUsb2SnesKind);
    (usb2snes ? usb2snes_ : retroArch_)->setChecked(true);

    pages_ = new QStackedWidget(this);

    auto* retroArchPage = new QWidget(pages_);
    host_ = new QLineEdit(settings.value(kHostKey, QString::fromLatin1(kDefaultHost)).toString(),
                          retroArchPage);
    host_->setObjectName(QStringLiteral("txtHost"));
    port_ = new QSpinBox(retroArchPage);
    port_->setObjectName(QStringLiteral("txtPort"));
    port_->setRange(1, kHighestPort);
    port_->setValue(settings.value(kPortKey, int{live::kDefaultPort}).toInt());
    auto* retroArchForm = new QFormLayout(retroArchPage);
    retroArchForm->setContentsMargins(QMargins());
    retroArchForm->addRow(tr("&Host:"), host_);
    retroArchForm->addRow(tr("&Port:"), port_);
    pages_->addWidget(retroArchPage);

    auto* serverPage = new QWidget(pages_);
    serverHost_ = new QLineEdit(
        settings.value(kServerHostKey, Latin1(usb2snes::kDefaultHost)).toString(), serverPage);
    serverHost_->setObjectName(QStringLiteral("txtUsb2SnesHost"));
    serverPort_ = new QSpinBox(serverPage);
    serverPort_->setObjectName(QStringLiteral("txtUsb2SnesPort"));
    serverPort_->setRange(kAutomaticPort, kHighestPort);
    serverPort_->setSpecialValueText(
        tr("Automatic (%1, then %2)")
            .arg(QString::number(usb2snes::kDefaultPort), QString::number(usb2snes::kLegacyPort)));
    serverPort_->setValue(settings.value(kServerPortKey, kAutomaticPort).toInt());
    device_ = new QComboBox(serverPage);
    device_->setObjectName(QStringLiteral("cboDevice"));
    // A device may be typed as well as picked: the server's name for it is known before listing.
    device_->setEditable(true);
    device_->setInsertPolicy(QComboBox::NoInsert);
    device_->lineEdit()->setPlaceholderText(tr("The only one the server offers"));
    device_->setEditText(settings.value(kDeviceKey).toString());
    device_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    listDevices_ = new QPushButton(tr("&List Devices"), serverPage);
    listDevices_->setObjectName(QStringLiteral("cmdListDevices"));
    listDevices_->setAutoDefault(false);
    connect(listDevices_, &QPushButton::clicked, this, &ConnectDialog::listDevices);
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(device_);
    deviceRow->addWidget(listDevices_);
    auto* serverForm = new QFormLayout(serverPage);
    serverForm->setContentsMargins(QMargins());
    serverForm->addRow(tr("&Host:"), serverHost_);
    serverForm->addRow(tr("&Port:"), serverPort_);
    auto* deviceLabel = new QLabel(tr("&Device:"), serverPage);
    deviceLabel->setBuddy(device_);
    serverForm->addRow(deviceLabel, deviceRow);
    pages_->addWidget(serverPage);

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("lblHint"));
    hint_->setWordWrap(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblProblem"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* connectButton = buttons->button(QDialogButtonBox::Ok);
    connectButton->setText(tr("&Connect"));
    connectButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConnectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConnectDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindBox);
    layout->addWidget(pages_);
    layout->addWidget(hint_);
    layout->addWidget(problem_);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(kinds_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked)
            ShowKind();
    });
    // As high as the longer hint needs, so that the dialog keeps its size when the kind changes.
    int height = 0;
    for (const Kind each : {Kind::RetroArch, Kind::Usb2Snes}) {
        hint_->setText(HintFor(each));
        height = std::max(height, layout->totalHeightForWidth(kDialogWidth));
    }
    resize(kDialogWidth, height);
    ShowKind();
}

ConnectDialog::Kind ConnectDialog::kind() const {
    return usb2snes_->isChecked() ? Kind::Usb2Snes : Kind::RetroArch;
}

QString ConnectDialog::HintFor(Kind kind) {
    if (kind == Kind::RetroArch)
        return tr("RetroArch must run the game with its network commands on: in retroarch.cfg, "
                  "network_cmd_enable = \"true\" (port: network_cmd_port, 55355 unless changed). "
                  "A save pauses the game for a moment, keeps a backup of its memory and checks "
                  "every byte it writes.");
    return tr("QUsb2Snes or SNI must run, with the cartridge or the emulator connected to it; "
              "List Devices shows what it offers. A save keeps a backup of the game's memory, "
              "writes only what changed and reads it back. The game is not paused: if its values "
              "move, pause it in the game for a moment.");
}

void ConnectDialog::ShowKind() {
    const bool usb2snes = kind() == Kind::Usb2Snes;
    pages_->setCurrentIndex(usb2snes ? 1 : 0);
    hint_->setText(HintFor(kind()));
    // A problem of the other kind's fields is no longer the one shown.
    if (!lister_.busy())
        problem_->hide();
}

void ConnectDialog::ShowProblem(const QString& text, QWidget* focus) {
    problem_->setText(text);
    problem_->show();
    // Taller where the text needs it, rather than the fields squeezed.
    resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    if (focus != nullptr)
        focus->setFocus();
}

QString ConnectDialog::ServerHost() const {
    const QString host = serverHost_->text().trimmed();
    return host.isEmpty() ? Latin1(usb2snes::kDefaultHost) : host;
}

QString ConnectDialog::Usb2SnesText(bool withDevice) const {
    QString text = Latin1(usb2snes::kScheme) + ServerHost();
    if (serverPort_->value() != kAutomaticPort)
        text += QLatin1Char(':') + QString::number(serverPort_->value());
    const QString device = device_->currentText().trimmed();
    if (withDevice && !device.isEmpty())
        // As the engine writes an address (usb2snes::SourceText): a space as %20.
        text += QLatin1Char('/') + QString(device).replace(QLatin1Char(' '), QStringLiteral("%20"));
    return text;
}

bool ConnectDialog::CheckServer() {
    std::string why;
    const auto address = usb2snes::ParseSource(Usb2SnesText(false).toStdString(), why);
    if (!address) {
        ShowProblem(QString::fromStdString(why), serverHost_);
        return false;
    }
    // A "/" or ":" in the host would be read as the start of a device or a port.
    if (QString::fromStdString(address->host) != ServerHost() || !address->device.empty() ||
        address->port.value_or(kAutomaticPort) != serverPort_->value()) {
        ShowProblem(tr("%1 is no host name: it may hold only letters, digits, \".\", \"-\" and "
                       "\"_\".")
                        .arg(ServerHost()),
                    serverHost_);
        return false;
    }
    return true;
}

void ConnectDialog::listDevices() {
    if (kind() != Kind::Usb2Snes || lister_.busy())
        return;
    if (!CheckServer())
        return;
    const QString server = Usb2SnesText(false);
    auto listing = std::make_shared<Listing>();
    listing->source = server.toStdString();
    listDevices_->setEnabled(false);
    ShowProblem(tr("Asking %1 for its devices... (Esc stops)").arg(server), nullptr);
    lister_.Start(
        server, true,
        [listing](const std::atomic<bool>& cancel) {
            SourceTiming timing;
            timing.cancel = &cancel;
            listing->report = usb2snes::ListDevices(listing->source, timing, listing->devices);
        },
        [this, listing](bool) {
            listDevices_->setEnabled(true);
            // Cancelled or not, the engine's report says how the listing ended.
            if (!listing->report.empty())
                ShowProblem(tr("Cannot list the devices: %1").arg(lang::Word(listing->report)),
                            listDevices_);
            else
                ShowDevices(listing->devices);
        });
}

void ConnectDialog::ShowDevices(const std::vector<std::string>& devices) {
    const QString typed = device_->currentText().trimmed();
    device_->clear();
    for (const std::string& device : devices)
        device_->addItem(QString::fromStdString(device));
    device_->setFocus();
    if (devices.empty()) {
        device_->setEditText(typed);
        ShowProblem(tr("The server offers no device: connect the cartridge or start the game in "
                       "the emulator, then list the devices again."),
                    nullptr);
        return;
    }
    // The device named before stays picked where the server still offers it.
    const int named = device_->findText(typed);
    device_->setCurrentIndex(named >= 0 ? named : 0);
    if (devices.size() == 1)
        ShowProblem(tr("The server offers one device: %1.").arg(device_->currentText()), nullptr);
    else
        ShowProblem(tr("The server offers %n devices: pick one.", nullptr,
                       static_cast<int>(devices.size())),
                    nullptr);
}

void ConnectDialog::accept() {
    // Connecting ends a listing: its devices no longer matter.
    lister_.cancel();
    if (kind() == Kind::RetroArch)
        AcceptRetroArch();
    else
        AcceptUsb2Snes();
}

void ConnectDialog::AcceptRetroArch() {
    live::LiveAddress address;
    address.host = host_->text().trimmed().toStdString();
    address.port = static_cast<std::uint16_t>(port_->value());
    std::string why;
    if (!live::ParseLiveSource(live::LiveSourceText(address), why)) {
        ShowProblem(QString::fromStdString(why), host_);
        return;
    }
    QSettings settings;
    settings.setValue(kKindKey, QString::fromLatin1(kRetroArchKind));
    settings.setValue(kHostKey, host_->text().trimmed());
    settings.setValue(kPortKey, port_->value());
    source_ = QString::fromStdString(live::LiveSourceText(address));
    QDialog::accept();
}

void ConnectDialog::AcceptUsb2Snes() {
    // The server's part first, so that the field at fault is the one given the focus.
    if (!CheckServer())
        return;
    std::string why;
    const QString text = Usb2SnesText(true);
    if (!usb2snes::ParseSource(text.toStdString(), why)) {
        ShowProblem(QString::fromStdString(why), device_);
        return;
    }
    QSettings settings;
    settings.setValue(kKindKey, QString::fromLatin1(kUsb2SnesKind));
    settings.setValue(kServerHostKey, ServerHost());
    settings.setValue(kServerPortKey, serverPort_->value());
    settings.setValue(kDeviceKey, device_->currentText().trimmed());
    source_ = text;
    QDialog::accept();
}

void ConnectDialog::reject() {
    if (lister_.busy()) {
        lister_.cancel();
        return;
    }
    QDialog::reject();
}

void ConnectDialog::closeEvent(QCloseEvent* event) {
    if (lister_.busy()) {
        lister_.cancel();
        done(Rejected);
    }
    QDialog::closeEvent(event);
}

} // namespace ardentide::ui
