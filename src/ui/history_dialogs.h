#pragma once
// Looking back from the window: the backups of the file being edited, with what each would
// change, and a comparison of the file with another state.

#include "fields/state_diff.h"
#include "stores/backups.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ardentide::ui {

// What File > Restore Backup shows of each backup, read off the window's thread.
struct BackupListing {
    struct Backup {
        BackupInfo info;
        bool readable = false;         // readable as a state holding the entry compared
        bool holdsOtherStates = false; // an archive of several states without that entry
        std::optional<StateDifference> difference; // from the file now, when both were read
    };
    std::vector<Backup> backups;
};

// Reads the state (entry: the one of an archive of several) and every backup of it for
// BackupDialog; nothing when cancel was set before the last read ended.
std::optional<BackupListing> ReadBackupListing(const QString& path, const std::string& entry,
                                               const std::atomic<bool>* cancel = nullptr);

// File > Restore Backup...: the backups newest first (time, size, controls that differ from the
// file); the selected one's differences below; Restore accepts with that backup chosen. In an
// archive of several states, entry is the one compared; a backup is the whole archive.
class BackupDialog : public QDialog {
    Q_OBJECT
public:
    // In an archive of several states, entry is the one compared; listing is what
    // ReadBackupListing read of it.
    BackupDialog(const QString& path, const std::string& entry, const BackupListing& listing,
                 QWidget* parent);
    // Reads the listing on the spot.
    BackupDialog(const QString& path, const std::string& entry, QWidget* parent);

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

// Loads a state (entry: the one of an archive of several) for comparing; false with error set
// when it cannot be read as one. states, when given, receives the states of an archive of several
// that holds no entry of that name. cancel, when given, is the flag that stops a read of a
// running game; the caller tells a cancelled read by it.
bool LoadToCompare(const QString& path, const std::string& entry, EditorForm& form, Bytes& image,
                   Report& error, std::vector<std::string>* states = nullptr,
                   const std::atomic<bool>* cancel = nullptr);

} // namespace ardentide::ui
