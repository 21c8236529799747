#pragma once
// File > Connect to RetroArch...: the host and port of a RetroArch whose network commands are
// on, remembered for the next time.

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace ardentide::ui {

class ConnectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConnectDialog(QWidget* parent = nullptr);
    // "retroarch://host:port", once accepted.
    QString source() const { return source_; }

    void accept() override;

private:
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLabel* problem_ = nullptr;
    QString source_;
};

// Whether path names a running game rather than a file.
bool IsLivePath(const QString& path);

} // namespace ardentide::ui
