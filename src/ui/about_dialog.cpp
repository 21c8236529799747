/*
 * Builds a fixed-size modal box out of absolute positions. The constructor takes its lines from
 * Text, which walks the table of readable formats and ends with the path ReadmePath picks, then
 * shrinks the font until the lines fit. The text, version and path methods are static and need no
 * open dialog. Each showing places the box over its owner again.
 */
#include "about_dialog.h"

#include "ui_resources.h"

#include "ardentide/version.h"
#include "fonts.h"
#include "formats/readable_formats.h"
#include "lang/language.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QTextEdit>

namespace ardentide::ui {
namespace {

// Below the text, a row with the version and the Close button.
const QRect kClientArea = TwipsRect(0, 0, 5160, 4080);
// The text area ends at 960 + 2535 = 3495 twips, so this row at 3600 stays clear of it. The button
// ends at 3240 + 1815 = 5055, the same right edge as the text.
const QRect kVersionArea = TwipsRect(120, 3600, 3000, 375);
const QRect kButtonArea = TwipsRect(3240, 3600, 1815, 375);

// Labels draw with the Window roles and the text box with the Base and Text roles, so both pairs
// are set for one palette to suit either.
QPalette WhiteOnBlack(QPalette palette) {
    for (const auto role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, Qt::white);
    return palette;
}

QString Utf8(std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A stand-in font is taller than the narrow display face the box was drawn for; it shrinks until
// the whole text shows without a scroll bar. A text still taller at the smallest size scrolls.
void FitText(QTextEdit* text) {
    constexpr double kSmallestPointSize = 7.0, kStep = 0.25;
    QTextDocument* document = text->document();
    const QRect area = text->contentsRect(); // the viewport is laid out only when shown
    const int room = area.height();
    // The height depends on where lines wrap, so the width must be set before the first
    // measurement.
    document->setTextWidth(area.width());
    QFont font = text->font();
    // The size is tested before each step, so the last step may end just below the limit: 7.1
    // still shrinks, to 6.85. A font sized in pixels reports -1 and is left alone.
    while (document->size().height() > room && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - kStep);
        text->setFont(font);
        document->setDefaultFont(font);
    }
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner) {
    EnsureResources();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Ardentide Save State Editor"));
    setModal(true);
    setFixedSize(kClientArea.size());
    setPalette(WhiteOnBlack(palette()));
    setAutoFillBackground(true);

    auto* title = new QLabel(QStringLiteral("Ardentide"), this);
    title->setObjectName(QStringLiteral("lblAbout_0"));
    title->setFont(AboutTitleFont());
    title->move(Px(120), Px(120));
    // No layout sizes this label, so it takes its size from the text here, after the font is set.
    title->adjustSize();

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgAbout"));
    icon->setGeometry(TwipsRect(4440, 120, 600, 600));
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/about.bmp")));

    auto* text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("txtAbout"));
    text->setGeometry(TwipsRect(120, 960, 4935, 2535));
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setPalette(WhiteOnBlack(text->palette()));
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFont(AboutTextFont());
    text->setPlainText(Text());
    // Comes after the geometry, frame, font and text, since it measures all four.
    FitText(text);

    // The version stands apart from the text, so that it shows however far the text scrolls.
    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(AboutTextFont());
    version->setGeometry(kVersionArea);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("aboutButtons"));
    buttons->setGeometry(kButtonArea);
    // Close has the reject role, so the button box emits rejected for it, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString AboutDialog::VersionText() {
    return tr("Version %1").arg(QString::fromLatin1(kVersion));
}

QString AboutDialog::InstalledReadme(const QString& programFolder) {
    // Folds a "../" away by text alone, without looking at the disk: /a/bin with ../doc gives
    // /a/doc. The result may therefore name a file that does not exist.
    return QDir::cleanPath(programFolder + QLatin1Char('/') +
                           QString::fromUtf8(kReadmeFromPrograms));
}

QString AboutDialog::ReadmePath() {
    const QString installed = InstalledReadme(QCoreApplication::applicationDirPath());
    // A program run from its build folder has no installed README beside it, but the source's.
    const QString source = QString::fromUtf8(kSourceReadme);
    // The source's README is named only when it exists and the installed one does not. With
    // neither present, the installed path is still shown.
    return !QFileInfo::exists(installed) && QFileInfo::exists(source) ? source : installed;
}

QString AboutDialog::Text() {
    QStringList lines{
        tr("Important things:"),
        QString(),
        tr("- Works with the English fan translation patch (100% translated) of the game."),
        tr("- Reads the save states of:"),
    };
    for (const ReadableFormat& format : kReadableFormats) {
        // Both values go in with one call, so a "%2" inside an emulator's name would not be taken
        // for a placeholder. The name is shown as it stands; only the file names and the note go
        // through EngineText.
        QString line = QStringLiteral("    %1: %2")
                           .arg(Utf8(format.emulator), lang::EngineText(format.fileNames));
        if (!format.note.empty())
            line += QStringLiteral(" (%1)").arg(lang::EngineText(format.note));
        lines << line;
    }
    lines << QStringList{
        QString(),
        tr("Programmed by: the Ardentide editor contributors"),
        tr("Offsets by: the Ardentide editor contributors"),
        tr("Bugtester: the Ardentide editor contributors"),
        QString(),
        tr("For more details, take a look at the Readme file."),
        ReadmePath(),
    };
    return lines.join(QLatin1Char('\n'));
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the window that owns it.
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        // The owner may be a widget inside a window, so its top-level window is used. Both
        // rectangles include the window frame, and move places the frame's corner too, so no
        // correction is needed. Without an owner the position is left alone.
        frame.moveCenter(owner->window()->frameGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace ardentide::ui
