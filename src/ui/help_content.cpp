/*
 * Turns the engine's tables of formats, fields and stored ranges into HTML and puts it into a help
 * page. FillHelpPage is given the page's text and swaps each marker for what the matching builder
 * returns, so the lists follow the tables. HelpStartPage picks the page to open by the language in
 * use, which it looks up at each call, as the translation note does.
 */
#include "help_content.h"

#include "fields/field_table.h"
#include "fields/stored_ranges.h"
#include "formats/readable_formats.h"
#include "lang/language.h"

#include <QCoreApplication>
#include <QFile>

namespace ardentide::ui {
namespace {

QString Html(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// The content is HTML already and goes in unescaped, since NameCell hands over tags of its own;
// plain text has to pass through Html first.
QString Cell(const QString& content) {
    return QStringLiteral("<td>%1</td>").arg(content);
}

QString NameCell(const Field& box) {
    QString name = QStringLiteral("<tt>%1</tt>").arg(Html(box.name));
    if (box.elements > 1)
        name += QStringLiteral(" (0 to %1)").arg(box.elements - 1);
    return name;
}

QString HoldsCell(const StoredRange& range) {
    if (range.textLength > 0)
        return QStringLiteral("up to %1 %2").arg(range.textLength).arg(Html(range.form));
    // The form goes in last: a %1 inside it is then left alone, as no later arg follows to fill
    // it.
    return QStringLiteral("%1 to %2 (%3)")
        .arg(range.lowest)
        .arg(range.highest)
        .arg(Html(range.form));
}

QString TypingCell(const Field& box) {
    QString typing = QStringLiteral("up to %1 characters").arg(box.maxLength);
    if (box.clampLimit > 0)
        typing += QStringLiteral("; a larger number becomes %1 as you type, a negative one 0")
                      .arg(box.clampLimit);
    return typing;
}

} // namespace

QString ReadableFormatsHtml() {
    QString list = QStringLiteral("<ul>\n");
    for (const ReadableFormat& format : kReadableFormats) {
        list += QStringLiteral("<li><b>%1</b> states: <tt>%2</tt>")
                    .arg(Html(format.emulator), Html(format.fileNames));
        if (!format.note.empty())
            list += QStringLiteral(", ") + Html(format.note);
        list += QStringLiteral("</li>\n");
    }
    return list + QStringLiteral("</ul>\n");
}

QString BoxRangesHtml() {
    QString table =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                       "<tr><th>Field</th><th>Name</th><th>Stores</th><th>Typing</th></tr>\n");
    for (const Field& box : FormControls()) {
        const auto range = StoredRangeOf(box.name);
        // A control without a stored range has nothing to put under Stores and is left out of the
        // table.
        if (!range)
            continue;
        table += QStringLiteral("<tr>") + Cell(Html(range->caption)) + Cell(NameCell(box)) +
                 Cell(HoldsCell(*range)) + Cell(TypingCell(box)) + QStringLiteral("</tr>\n");
    }
    return table + QStringLiteral("</table>\n");
}

// The fields of one tab: one line per meaning, naming every control it covers.
QString FieldsHtml(bool characterTab) {
    QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                                   "<tr><th>Field</th><th>Name</th><th>Meaning</th></tr>\n");
    QString caption, names, meaning, elements;
    const auto flush = [&] {
        if (!names.isEmpty())
            table += QStringLiteral("<tr><td>%1</td><td>%2%3</td><td>%4</td></tr>\n")
                         .arg(caption, names, elements, meaning);
        names.clear();
    };
    for (const Field& field : FormControls()) {
        if ((field.group == FieldGroup::Slot) != characterTab)
            continue;
        // A field with a meaning opens a line, and those after it without one join it: A with a
        // meaning, B without and C with one give the lines "A, B" and "C". The number range is the
        // opening field's alone, counted from firstNumber: 6 elements from 1 read "(1 to 6)".
        if (field.helpMeaning != nullptr) {
            flush();
            // Caption and meaning are inserted unescaped, unlike the names, so the field table has
            // to hold them as HTML.
            caption = QString::fromUtf8(field.helpCaption);
            meaning = QString::fromUtf8(field.helpMeaning);
            // A character tab shows one slot: its fields' element numbers are said above.
            elements = field.elements > 1 && !characterTab
                           ? QStringLiteral(" (%1 to %2)")
                                 .arg(field.firstNumber)
                                 .arg(field.elements - 1 + field.firstNumber)
                           : QString();
        }
        names += (names.isEmpty() ? QString() : QStringLiteral(", ")) + Html(field.name);
    }
    // The loop writes a line only when the next one opens, so the last is still pending here.
    flush();
    return table + QStringLiteral("</table>\n");
}

QString TranslationNoteHtml() {
    if (lang::CurrentLanguage() == QLatin1String("en"))
        return {};
    return QStringLiteral("<p><i>%1</i></p>\n")
        .arg(QCoreApplication::translate("ardentide::ui::HelpWindow",
                                         "This help is not translated yet; it follows in English.")
                 .toHtmlEscaped());
}

QString HelpStartPage() {
    // For "de" the file looked for is ":/help/index_de.html", the form in which QFile reads
    // resources, and the address returned is "qrc:/help/index_de.html", the form a URL takes.
    const QString translated = QStringLiteral("/help/index_%1.html").arg(lang::CurrentLanguage());
    return QStringLiteral("qrc:") + (QFile::exists(QLatin1Char(':') + translated)
                                         ? translated
                                         : QStringLiteral("/help/index.html"));
}

QString FillHelpPage(QString html) {
    // Markers are matched to the character: one spelled differently stays in the page as an HTML
    // comment, which shows nothing, and its list is missing.
    html.replace(QLatin1String(kTranslationNoteMarker), TranslationNoteHtml());
    html.replace(QLatin1String(kReadableFormatsMarker), ReadableFormatsHtml());
    html.replace(QLatin1String(kBoxRangesMarker), BoxRangesHtml());
    html.replace(QLatin1String(kGeneralFieldsMarker), FieldsHtml(false));
    html.replace(QLatin1String(kCharacterFieldsMarker), FieldsHtml(true));
    return html;
}

} // namespace ardentide::ui
