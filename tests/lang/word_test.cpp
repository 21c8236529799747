// An engine report worded in each language: the sentence and the reports inside it from the
// catalogue, the plain values as they are, even when they look like placeholders.

#include "lang/language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using ardentide::English;
using ardentide::Report;
namespace lang = ardentide::lang;

// A path that holds what a second substitution would replace.
const std::string kPath = "\"/saves/%2 and %1.zst\"";

Report NotAFile() {
    return Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."), kPath,
                  Report(ARDENTIDE_TEXT("io", "it is not a file")));
}

class Word : public testing::Test {
protected:
    void TearDown() override { lang::UseLanguage(QStringLiteral("en"), false); }

    int argc_ = 1;
    char name_[10] = "word_test";
    char* argv_[1] = {name_};
    QCoreApplication app_{argc_, argv_};
};

TEST_F(Word, EnglishIsTheReportAsWritten) {
    const std::string written = "Cannot load " + kPath + ": it is not a file.";
    EXPECT_EQ(English(NotAFile()), written);
    EXPECT_EQ(lang::Word(NotAFile()).toStdString(), written);
    EXPECT_TRUE(lang::Word(Report()).isEmpty());
}

TEST_F(Word, EachLanguageTranslatesTheSentenceAndTheReportInside) {
    const struct {
        const char* code;
        std::string worded;
    } cases[] = {
        {"de", kPath + " kann nicht geladen werden: es ist keine Datei."},
        {"fr", "Impossible de charger " + kPath + "\u00a0: ce n\u2019est pas un fichier."},
        {"es", "No se puede cargar " + kPath + ": no es un archivo."},
        {"ja", kPath + " \u3092\u8aad\u307f\u8fbc\u3081\u307e\u305b\u3093: "
                       "\u30d5\u30a1\u30a4\u30eb\u3067\u306f\u3042\u308a\u307e\u305b\u3093\u3002"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lang::UseLanguage(QString::fromLatin1(c.code), false)) << c.code;
        EXPECT_EQ(lang::Word(NotAFile()).toStdString(), c.worded) << c.code;
    }
}

TEST(Fill, PutsEachValueInOnceAndLeavesTheRest) {
    const std::vector<std::string> values{"%2", "b"};
    EXPECT_EQ(ardentide::Fill("%1-%2-%3-%%1-100%", values), "%2-b-%3-%%2-100%");
    EXPECT_EQ(ardentide::Fill("%2 before %1", values), "b before %2");
}

// A caption read without its key, where a screen reader or the command line speaks of a control.
TEST(WithoutMnemonic, LeavesTheCaptionAsItReads) {
    const std::pair<const char*, const char*> cases[] = {
        {"&Money:", "Money:"},
        {"E&xp.:", "Exp.:"},
        {"Enemy #&1 HP:", "Enemy #1 HP:"},
        {"Argent\u00a0:", "Argent\u00a0:"},        // no key at all
        {"所持金(&M)", "所持金"},                  // the Japanese form: the key in brackets
        {"敵1 HP(&1)", "敵1 HP"},                  // a number's key
        {"ホスト（&H）:", "ホスト:"},              // full-width brackets
        {"Salt && Pepper (&S)", "Salt & Pepper "}, // "&&" is one ampersand
        {"Trailing &", "Trailing &"},
        {"Money (&M", "Money (M"}, // brackets not closed: the key in the word
        {"絵(&\U0001F5BC)", "絵"}, // a key beyond the first plane
    };
    for (const auto& [caption, read] : cases)
        EXPECT_EQ(lang::WithoutMnemonic(QString::fromUtf8(caption)), QString::fromUtf8(read))
            << caption;
}

} // namespace
