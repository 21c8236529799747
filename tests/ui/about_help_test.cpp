// The About box and the help name what the engine reads and what each box stores, from the same
// tables the engine uses.

#include "fields/form_controls.h"
#include "fields/stored_ranges.h"
#include "formats/readable_formats.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

using namespace ardentide;

namespace {

// The view's size is passed along because a string_view need not end in a null character; the
// bytes are decoded as UTF-8.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every row of every table of the document, its cells joined by " | ".
QStringList TableRows(QTextDocument* document) {
    QStringList rows;
    // QTextTable derives from QTextFrame, so tables turn up among the root frame's direct
    // children, and the cast drops frames of other kinds.
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // A cell gives its text only through a selection: the cursor starts at the cell's
                // first position and keeps its anchor there while moving to the last.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

} // namespace

// Qt Test runs each private slot as a test. A QVERIFY or QCOMPARE that fails returns from its slot
// at once, so later lines can rely on earlier checks.
class AboutHelpTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxNamesEveryEmulatorWithItsFiles() {
        const QStringList lines = ui::AboutDialog::Text().split(QLatin1Char('\n'));
        // indexOf gives -1 when the heading is absent, and the line numbers computed below count
        // from it.
        const qsizetype heading = lines.indexOf(QStringLiteral("- Reads the save states of:"));
        QVERIFY(heading >= 0);
        QVERIFY(!lines.contains(QStringLiteral("- Only for Zsnes Savesates")));
        for (std::size_t i = 0; i < kReadableFormats.size(); ++i) {
            const ReadableFormat& format = kReadableFormats[i];
            // Format i must stand i + 1 lines below the heading, so the order of the table counts
            // too. Past the end of the text, value() gives an empty string, which fails the check
            // below instead of reading out of range.
            const QString line = lines.value(heading + 1 + static_cast<qsizetype>(i)).trimmed();
            QVERIFY2(line.startsWith(Text(format.emulator) + QStringLiteral(": ") +
                                     Text(format.fileNames)),
                     qPrintable(line));
            QVERIFY2(line.contains(Text(format.note)), qPrintable(line));
        }
    }

    // The box names the README where the package installs it, beside the copyright.
    void aboutBoxNamesTheInstalledReadme() {
        // Only the path's form is compared here: the last directory, bin, gives way to
        // share/doc/ardentide. The file need not exist.
        QCOMPARE(ui::AboutDialog::InstalledReadme(QStringLiteral("/opt/x/usr/bin")),
                 QStringLiteral("/opt/x/usr/share/doc/ardentide/README.md"));
        // This path, unlike the one above, must exist where the test runs, and the box must show
        // it at the start of a line.
        const QString named = ui::AboutDialog::ReadmePath();
        QVERIFY2(QFileInfo::exists(named), qPrintable(named));
        QVERIFY(ui::AboutDialog::Text().contains(QLatin1Char('\n') + named));
    }

    // The box keeps its fixed size: the text either shows whole or can be scrolled to its end.
    void aboutTextShowsWholeOrScrolls() {
        ui::AboutDialog about(nullptr);
        about.show();
        // The viewport's height and the scroll bar's range are read only once the window is on
        // screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* text = about.findChild<QTextEdit*>(QStringLiteral("txtAbout"));
        QVERIFY(text != nullptr);
        QScrollBar* bar = text->verticalScrollBar();
        const bool whole = text->document()->size().height() <= text->viewport()->height();
        QVERIFY(whole ? bar->maximum() == 0 : bar->maximum() > 0 && bar->isVisible());
    }

    void helpListsEveryEmulatorAndEveryBoxWithItsRange() {
        ui::HelpWindow help(nullptr);
        const QString page = help.browser()->toPlainText();
        for (const ReadableFormat& format : kReadableFormats) {
            QVERIFY2(page.contains(Text(format.emulator) + QStringLiteral(" states: ") +
                                   Text(format.fileNames)),
                     format.emulator.data());
        }
        // A comment mark of the page's source must not show up as text.
        QVERIFY(!page.contains(QStringLiteral("<!--")));
        const QStringList rows = TableRows(help.browser()->document());
        int boxes = 0;
        for (const Field& control : FormControls()) {
            if (control.kind != ControlKind::Box)
                continue;
            ++boxes;
            const auto range = StoredRangeOf(control.name);
            QVERIFY2(range.has_value(), control.name.data());
            // A text box with textLength 8 looks for "up to 8 ", whose closing space keeps it from
            // matching "up to 80"; a number box with limits 0 and 255 looks for "0 to 255".
            const QString stored =
                range->textLength > 0
                    ? QStringLiteral("up to %1 ").arg(range->textLength)
                    : QStringLiteral("%1 to %2").arg(range->lowest).arg(range->highest);
            const QString typing = QStringLiteral("up to %1 characters").arg(control.maxLength);
            // One row of the table per box: its name, what it stores, what can be typed.
            bool found = false;
            for (const QString& row : rows) {
                // All three parts must be in the same row, so a range listed beside another box's
                // name does not count.
                if (row.contains(Text(control.name)) && row.contains(stored) &&
                    row.contains(typing))
                    found = true;
            }
            QVERIFY2(found, control.name.data());
        }
        // Without a single box the loop above would check nothing and still pass.
        QVERIFY(boxes > 0);
    }
};

// Supplies main() with the application object that widgets need.
QTEST_MAIN(AboutHelpTest)
#include "about_help_test.moc"
