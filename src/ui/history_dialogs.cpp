/*
 * Reads save states for comparison and shows the results in two dialogs. LoadToCompare loads one
 * state into plain values, and ReadBackupListing uses it on the file and on each of its backups;
 * both work without widgets and take an atomic flag through which another thread can cancel them.
 * BackupDialog turns such a listing into rows and only records which backup was chosen, leaving it
 * to the caller to put it back. CompareDialog is given a finished difference and just reports it.
 * In both, side a of a difference is the present file and side b the backup or other file.
 */
#include "history_dialogs.h"

#include "control_caption.h"
#include "editing/load_file.h"
#include "lang/language.h"
#include "stores/backups.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ardentide::ui {
namespace {

constexpr int kDialogWidth = 520, kDialogHeight = 420;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QTableWidget* MakeTable(const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void AddRow(QTableWidget* table, const QStringList& cells) {
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// "1 control", "3 controls".
QString ControlCount(std::size_t count) {
    return count == 1 ? BackupDialog::tr("1 control") : BackupDialog::tr("%1 controls").arg(count);
}

// A control as the player knows it: its caption and its slot as the tabs count them.
QString Caption(const ControlDifference& d) {
    // A negative index is taken as element 0: -1 becomes 0, while 3 stays 3.
    return ControlCaption(d.name, std::max(d.index, 0));
}

QString DifferenceLines(const StateDifference& difference) {
    QStringList lines;
    for (const ControlDifference& d : difference.controls)
        lines << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(Caption(d), Text(d.a), Text(d.b));
    if (difference.otherBytes > 0)
        lines << BackupDialog::tr("Other bytes of the work memory that differ: %1")
                     .arg(difference.otherBytes);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

bool LoadToCompare(const QString& path, const std::string& entry, EditorForm& form, Bytes& image,
                   Report& error, std::vector<std::string>* states,
                   const std::atomic<bool>* cancel) {
    // A session of its own, dropped on return: the state is loaded only to be looked at, and
    // nothing is saved through it.
    EditingSession session;
    // Read aside: a failed read leaves form and image as they were.
    EditorForm read = form;
    Bytes readImage;
    const LoadResult loaded =
        LoadFile(QFile::encodeName(path).toStdString(), read, session, entry, &readImage, cancel);
    if (!loaded.ok()) {
        error = loaded.error;
        // The entries let the caller tell a file that holds other states from one that cannot be
        // read; they are handed over on failure only.
        if (states != nullptr)
            *states = loaded.entries;
        return false;
    }
    form = std::move(read);
    image = std::move(readImage);
    return true;
}

// An empty result means cancelled and nothing else: a file that does not load still gives a
// listing, whose backups then carry no difference.
std::optional<BackupListing> ReadBackupListing(const QString& path, const std::string& entry,
                                               const std::atomic<bool>* cancel) {
    const auto cancelled = [cancel] { return cancel != nullptr && *cancel; };
    EditorForm now;
    Bytes nowImage;
    Report error;
    const bool fileLoads = LoadToCompare(path, entry, now, nowImage, error, nullptr, cancel);
    // Asked before fileLoads is used, because a cancelled load may come back as a failure, just
    // like a bad file.
    if (cancelled())
        return std::nullopt;
    BackupListing listing;
    for (const BackupInfo& info : ListBackups(QFile::encodeName(path).toStdString())) {
        BackupListing::Backup backup;
        backup.info = info;
        EditorForm then;
        Bytes thenImage;
        std::vector<std::string> states;
        backup.readable = LoadToCompare(QFile::decodeName(info.path.c_str()), entry, then,
                                        thenImage, error, &states, cancel);
        if (cancelled())
            return std::nullopt;
        // Needs a named entry: when "slot1" was asked for and the failed load lists only "slot2",
        // this is true, while a file of several states with no entry asked for counts as not
        // readable.
        backup.holdsOtherStates = !backup.readable && !states.empty() && !entry.empty();
        // Both sides must have loaded. The file goes first and so becomes side a, which the
        // details show left of the arrow.
        if (backup.readable && fileLoads)
            backup.difference = CompareStates(now, nowImage, then, thenImage);
        listing.backups.push_back(std::move(backup));
    }
    return listing;
}

BackupDialog::BackupDialog(const QString& path, const std::string& entry, QWidget* parent)
    : BackupDialog(path, entry, ReadBackupListing(path, entry).value_or(BackupListing{}), parent) {}

// Fills the rows from the listing and reads no file itself; entry serves only to name the state
// that a backup lacks.
BackupDialog::BackupDialog(const QString& path, const std::string& entry,
                           const BackupListing& listing, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("restoreBackupDialog"));
    setWindowTitle(tr("Restore Backup - %1").arg(QFileInfo(path).fileName()));
    resize(kDialogWidth, kDialogHeight);

    auto* intro = new QLabel(tr("Backups of %1, newest first. Restoring one keeps the file's "
                                "present content as a backup too, so it can be undone.")
                                 .arg(QFileInfo(path).fileName()),
                             this);
    intro->setWordWrap(true);
    table_ = MakeTable({tr("Taken"), tr("Size"), tr("Differs from the file in")}, this);
    table_->setObjectName(QStringLiteral("backupTable"));
    details_ = new QPlainTextEdit(this);
    details_->setObjectName(QStringLiteral("backupDetails"));
    details_->setReadOnly(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(QStringLiteral("restoreButton"));
    restore_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box's accepted signal is not connected. The click itself stores the path and then
    // closes the dialog, so chosen_ is set by the time accept() runs.
    connect(restore_, &QPushButton::clicked, this, [this] {
        const int row = table_->currentRow();
        if (row < 0)
            return;
        chosen_ = paths_[static_cast<std::size_t>(row)];
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table_, 2);
    layout->addWidget(details_, 1);
    layout->addWidget(buttons);

    for (const BackupListing::Backup& backup : listing.backups) {
        // Both stay empty for a backup that can be read while the file itself cannot: there is
        // nothing to compare it with, yet it can still be restored.
        QString summary, lines;
        if (!backup.readable) {
            // A backup taken before the emulator first saved this state holds the others only.
            summary = backup.holdsOtherStates ? tr("does not hold %1").arg(Text(Quoted(entry)))
                                              : tr("not readable as a save state");
        } else if (backup.difference) {
            const StateDifference& difference = *backup.difference;
            // Counts controls only: with 3 controls and 12 other bytes differing the row says "3
            // controls", and the bytes appear in the details.
            summary = ControlCount(difference.controls.size());
            lines = difference.same()
                        ? tr("The backup holds what the file holds now.")
                        : tr("This file now -> the backup:\n") + DifferenceLines(difference);
        }
        AddRow(table_, {Text(backup.info.taken), tr("%1 bytes").arg(backup.info.size), summary});
        paths_.push_back(QFile::decodeName(backup.info.path.c_str()));
        // Added for every backup, even when empty: row n, paths_[n] and differences_[n] belong
        // together, so the table must not be sorted or lose a row on its own.
        differences_.push_back(lines);
    }
    table_->resizeColumnsToContents();
    // Connected before the first row is selected, so that this selection calls ShowDetails, which
    // fills the details and enables Restore.
    connect(table_, &QTableWidget::currentCellChanged, this, &BackupDialog::ShowDetails);
    if (table_->rowCount() > 0)
        table_->selectRow(0);
    else
        details_->setPlainText(tr("This file has no backup yet: one is kept at every save."));
}

void BackupDialog::ShowDetails() {
    const int row = table_->currentRow();
    // The row is -1 while none is current. Any row enables the button, also that of a backup
    // listed as not readable.
    restore_->setEnabled(row >= 0);
    if (row >= 0)
        details_->setPlainText(differences_[static_cast<std::size_t>(row)]);
}

// The difference has to be made with thisFile first, as its a values go under "This file" and its
// b values under "Other file".
CompareDialog::CompareDialog(const QString& thisFile, const QString& otherFile,
                             const StateDifference& difference, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("compareDialog"));
    setWindowTitle(tr("Compare With - %1").arg(QFileInfo(otherFile).fileName()));
    resize(kDialogWidth, kDialogHeight);

    auto* summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("compareSummary"));
    summary->setWordWrap(true);
    if (difference.same())
        summary->setText(tr("%1 and %2 hold the same values.")
                             .arg(QFileInfo(thisFile).fileName(), QFileInfo(otherFile).fileName()));
    else
        summary->setText(tr("Controls that differ: %1.").arg(difference.controls.size()) +
                         (difference.otherBytes > 0
                              ? QLatin1Char(' ') + tr("Other bytes of the work memory that "
                                                      "differ: %1.")
                                                       .arg(difference.otherBytes)
                              : QString()));

    table_ = MakeTable({tr("Control"), tr("This file"), tr("Other file")}, this);
    table_->setObjectName(QStringLiteral("compareTable"));
    // When only other bytes differ, the table stays empty and the summary alone tells of them.
    for (const ControlDifference& d : difference.controls)
        AddRow(table_, {Caption(d), Text(d.a), Text(d.b)});
    table_->resizeColumnsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table_);
    layout->addWidget(buttons);
}

} // namespace ardentide::ui
