#include "connect_dialog.h"

#include "stores/live_source.h"
#include "stores/source.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ardentide::ui {
namespace {

constexpr const char* kHostKey = "live/host";
constexpr const char* kPortKey = "live/port";
constexpr const char* kDefaultHost = "127.0.0.1";
constexpr int kHighestPort = 65535;

} // namespace

bool IsLivePath(const QString& path) {
    return SourceKindOf(path.toStdString()) == SourceKind::RunningGame;
}

ConnectDialog::ConnectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgConnect"));
    setWindowTitle(tr("Connect to RetroArch"));
    const QSettings settings;

    host_ =
        new QLineEdit(settings.value(kHostKey, QString::fromLatin1(kDefaultHost)).toString(), this);
    host_->setObjectName(QStringLiteral("txtHost"));
    port_ = new QSpinBox(this);
    port_->setObjectName(QStringLiteral("txtPort"));
    port_->setRange(1, kHighestPort);
    port_->setValue(settings.value(kPortKey, int{live::kDefaultPort}).toInt());

    auto* form = new QFormLayout;
    form->addRow(tr("&Host:"), host_);
    form->addRow(tr("&Port:"), port_);

    auto* hint = new QLabel(
        tr("RetroArch must run the game with its network commands on: in retroarch.cfg, "
           "network_cmd_enable = \"true\" (port: network_cmd_port, 55355 unless changed). "
           "A save pauses the game for a moment, keeps a backup of its memory and checks "
           "every byte it writes."),
        this);
    hint->setWordWrap(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("lblProblem"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Connect"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ConnectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConnectDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

void ConnectDialog::accept() {
    live::LiveAddress address;
    address.host = host_->text().trimmed().toStdString();
    address.port = static_cast<std::uint16_t>(port_->value());
    std::string why;
    if (!live::ParseLiveSource(live::LiveSourceText(address), why)) {
        problem_->setText(QString::fromStdString(why));
        problem_->show();
        host_->setFocus();
        return;
    }
    QSettings settings;
    settings.setValue(kHostKey, host_->text().trimmed());
    settings.setValue(kPortKey, port_->value());
    source_ = QString::fromStdString(live::LiveSourceText(address));
    QDialog::accept();
}

} // namespace ardentide::ui
