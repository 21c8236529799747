// Checks the catalogues against the sources, as lupdate sees them: no text left untranslated, no
// translation whose text has gone from the sources, and every placeholder (%1, %2, ...) of a
// source standing in its translation, which has no other.
//
//   catalogue_check LUPDATE SOURCE_LIST TS_FILE... -- LUPDATE_OPTION...
//
// lupdate runs on copies, so the check never rewrites the catalogues it reads.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QSet<QString> Placeholders(const QString& text) {
    // %n is the count of a text with plural forms.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QString Short(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

// The problems of one catalogue, one line each.
QStringList Problems(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read")};
    QStringList problems;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool numerus = false; // lupdate marks a message with plural forms on <message>
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QStringList forms;
            if (numerus) {
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
            } else {
                forms << xml.readElementText();
            }
            const QString where = context + QStringLiteral(": \"") + Short(source) + '"';
            if (!type.isEmpty())
                problems << type + QStringLiteral(" ") + where;
            for (const QString& form : forms) {
                if (type.isEmpty() && Placeholders(form) != Placeholders(source))
                    problems << QStringLiteral("placeholders differ ") + where;
            }
        }
    }
    if (xml.hasError())
        problems << xml.errorString();
    return problems;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const qsizetype dashes = args.indexOf(QStringLiteral("--"));
    if (args.size() < 3 || dashes < 3) {
        std::fputs("usage: catalogue_check LUPDATE SOURCE_LIST TS_FILE... -- OPTION...\n", stderr);
        return 2;
    }
    const QString lupdate = args[0], sources = args[1];
    const QStringList catalogues = args.mid(2, dashes - 2), options = args.mid(dashes + 1);

    const QTemporaryDir copies;
    QStringList copied;
    for (const QString& catalogue : catalogues) {
        const QString copy = copies.filePath(QFileInfo(catalogue).fileName());
        if (!QFile::copy(catalogue, copy)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(catalogue));
            return 1;
        }
        copied << copy;
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(lupdate,
              options + QStringList{QLatin1Char('@') + sources, QStringLiteral("-ts")} + copied);
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        std::fprintf(stderr, "lupdate failed: %s\n", qPrintable(run.errorString()));
        return 1;
    }

    int count = 0;
    for (const QString& copy : copied) {
        for (const QString& problem : Problems(copy)) {
            std::printf("%s: %s\n", qPrintable(QFileInfo(copy).fileName()), qPrintable(problem));
            ++count;
        }
    }
    std::printf("%d problem(s) in %lld catalogue(s)\n", count,
                static_cast<long long>(copied.size()));
    return count == 0 ? 0 : 1;
}
