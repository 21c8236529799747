#pragma once
// Looking back from the window: the backups of the file being edited, with what each would
// change, and a comparison of the file with another state.

#include "fields/state_diff.h"

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ardentide::ui {

class Waiter;

// File > Restore Backup...: the backups newest first (time, size, controls that differ from the
// file); the selected one's differences below; Restore accepts with that backup chosen. In an
// archive of several states, entry is the one compared; a backup is the whole archive.
class BackupDialog : public QDialog {
    Q_OBJECT
public:
    // In an archive of several states, entry is the one compared; the states are read through
    // waiter when one is given.
    BackupDialog(const QString& path, const std::string& entry, QWidget* parent,
                 Waiter* waiter = nullptr);

    // The player cancelled reading the state or its backups: the dialog is not to be shown.
    bool cancelled() const { return cancelled_; }
    QString chosen() const { return chosen_; }
    QTableWidget* table() const { return table_; }
    QPlainTextEdit* details() const { return details_; }
    QPushButton* restoreButton() const { return restore_; }

private:
    void ShowDetails();

    QTableWidget* table_;
    QPlainTextEdit* details_;
    QPushButton* restore_;
    QString chosen_;
    bool cancelled_ = false;
    std::vector<QString> paths_;
    std::vector<QString> differences_;
};

// File > Compare With...: every control whose value differs, this file's and the other's.
class CompareDialog : public QDialog {
    Q_OBJECT
public:
    CompareDialog(const QString& thisFile, const QString& otherFile,
                  const StateDifference& difference, QWidget* parent);

    QTableWidget* table() const { return table_; }

private:
    QTableWidget* table_;
};

// Loads a state (entry: the one of an archive of several) for comparing, through waiter when one
// is given; false with error set when it cannot be read as one, false with error empty when the
// player cancelled. states, when given, receives the states of an archive of several that holds
// no entry of that name.
bool LoadToCompare(const QString& path, const std::string& entry, EditorForm& form, Bytes& image,
                   QString& error, std::vector<std::string>* states = nullptr,
                   Waiter* waiter = nullptr);

} // namespace ardentide::ui
