#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace ardentide::lang {
namespace {

// The catalogues stay loaded as long as the application runs; Qt keeps only pointers to them.
struct Loaded {
    std::unique_ptr<QTranslator> own, qtBase;
    QString code = QStringLiteral("en");
};

Loaded& Catalogues() {
    static Loaded loaded;
    return loaded;
}

void Unload(std::unique_ptr<QTranslator>& translator) {
    // The application is told first, while the translator its pointer refers to still exists.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

std::unique_ptr<QTranslator> Load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    // A missing file and a refused installation both give null, and the translator is destroyed on
    // return.
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QString WithoutMnemonic(QString caption) {
    // The form usual in Japanese puts the letter in brackets after the word: "所持金(&M)", also
    // in full-width brackets. Read by hand rather than by a regular expression: every caption of
    // the window passes here as it is built, and the expression engine alone would add half a
    // megabyte to the window's memory.
    const auto opens = [](QChar c) { return c == u'(' || c == u'\uFF08'; };
    const auto closes = [](QChar c) { return c == u')' || c == u'\uFF09'; };
    qsizetype kept = 0;
    for (qsizetype at = 0; at < caption.size();) {
        // The key: one character, which may be a pair of surrogates, and not an ampersand.
        const qsizetype key = at + 2;
        const qsizetype keyEnd =
            key + (key + 1 < caption.size() && caption[key].isHighSurrogate() &&
                           caption[key + 1].isLowSurrogate()
                       ? 2
                       : 1);
        if (keyEnd < caption.size() && opens(caption[at]) && caption[at + 1] == u'&' &&
            caption[key] != u'&' && closes(caption[keyEnd])) {
            at = keyEnd + 1;
            continue;
        }
        caption[kept++] = caption[at++];
    }
    caption.truncate(kept);
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 1))
        caption.remove(at, 1); // "&&" keeps one ampersand
    return caption;
}

QString LanguageCodes() {
    QStringList codes;
    for (const Language& language : kLanguages)
        codes << QString::fromLatin1(language.code);
    return codes.join(QStringLiteral(", "));
}

bool IsLanguage(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

QString PickLanguage(const QString& asked, const QLocale& system) {
    if (IsLanguage(asked))
        return asked;
    // "de-DE", "ja", "en-US": the language is what comes before the region.
    for (const QString& wanted : system.uiLanguages()) {
        const QString code = wanted.section(QLatin1Char('-'), 0, 0).toLower();
        if (IsLanguage(code))
            return code;
    }
    return QStringLiteral("en");
}

bool UseLanguage(const QString& code, bool qtBase) {
    Loaded& loaded = Catalogues();
    // The old catalogues go before anything is loaded, so when the new one is not found the
    // program's texts fall back to English and the code says "en".
    Unload(loaded.own);
    Unload(loaded.qtBase);
    loaded.code = QStringLiteral("en");
    // English and an unknown code both stop here with nothing loaded; only the return value tells
    // them apart.
    if (code == QLatin1String("en") || !IsLanguage(code))
        return code == QLatin1String("en");
    loaded.own = Load(QStringLiteral("ardentide_") + code, QStringLiteral(":/i18n"));
    if (qtBase)
        loaded.qtBase = Load(QStringLiteral("qtbase_") + code,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The result depends on the program's own catalogue alone; a missing Qt catalogue is not
    // reported.
    if (loaded.own)
        loaded.code = code;
    return loaded.own != nullptr;
}

QString EngineText(std::string_view text) {
    const std::string source(text); // the catalogue looks texts up by their terminated bytes
    return QCoreApplication::translate("io", source.c_str());
}

QString Word(const Report& report) {
    if (report.empty())
        return {};
    std::vector<std::string> values;
    values.reserve(report.values.size());
    // Nested reports are worded first, by the same function, and go in as plain text. In "%1: %2
    // %3; kept %4" the third value is such a report, the reason, and it is translated before Fill
    // puts it into the translated sentence.
    for (const Report::Value& value : report.values)
        values.push_back(value.report ? Word(*value.report).toStdString() : value.text);
    return QString::fromStdString(Fill(EngineText(report.text).toStdString(), values));
}

QString CurrentLanguage() {
    return Catalogues().code;
}

} // namespace ardentide::lang
