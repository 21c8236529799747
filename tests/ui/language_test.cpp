// The window in every language it speaks: each caption fits its control, and a state loaded,
// edited and saved gives the same bytes whatever the language. View > Language remembers the
// pick for the next start.

#include "ui_test_support.h"

#include "fields/form_controls.h"
#include "lang/language.h"
#include "ui/control_caption.h"
#include "ui/language_setting.h"
#include "ui/list_box.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace ardentide;
using namespace ardentide::test;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads a state, makes edits of every kind of control through the widgets and saves; returns the
// bytes the file then holds.
QByteArray EditAndSave(const TempDir& dir, const char* name) {
    Bytes image = MakeSaveState(5);
    const QString path = WriteState(dir, name, image);
    Editor editor;
    if (!LoadAndWait(*editor.window, path))
        return {};
    TypeInto(editor.Box("txtMoney"), "123456");
    editor.Find<ui::ListBox>("cboAge")->setCurrentIndex(1);
    QTest::mouseClick(editor.Find<QPushButton>("cmdTres"), Qt::LeftButton);
    ClickTab(*editor.window, 2);
    TypeInto(editor.Box("txtLevel_1"), "42");
    TypeInto(editor.Box("txtName_1"), "Rhea");
    editor.Find<ui::ListBox>("cboWEAP_1")->setCurrentIndex(7);
    editor.window->fileSave();
    WaitForWindows();
    return ReadAll(path);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir settings_;

private slots:
    void initTestCase() {
        // The language picked in the menu goes to a folder of the test, not the player's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void cleanup() { lang::UseLanguage(QStringLiteral("en"), true); }

    void captionsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const lang::Language& language : lang::kLanguages)
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
    void captionsFitInEveryLanguage() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        // The catalogue is there: a language other than English names the tabs its own way.
        QCOMPARE(editor.window->tabStrip()->tabText(1) == QLatin1String("Chr#1"),
                 code == QLatin1String("en"));
        QCOMPARE(LayoutFaults(*editor.window).join(' '), QString());
    }

    // Where the window names a control to the player (the notes of a save, Compare With,
    // Restore Backup), each control and slot has a caption of its own in every language, the
    // tab's, never an object name.
    void everyControlHasACaptionOfItsOwn_data() { captionsFitInEveryLanguage_data(); }
    void everyControlHasACaptionOfItsOwn() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        QSet<QString> captions;
        for (const Field& info : FormControls()) {
            const QString name = QString::fromLatin1(info.name.data(), info.name.size());
            // The option buttons are one control, the "Item Editor".
            const int elements = info.kind == ControlKind::Options ? 1 : info.elements;
            for (int e = 0; e < elements; ++e) {
                const QString caption = ui::ControlCaption(info.name, e);
                const QString what = name + QLatin1Char('.') + QString::number(e) + ": " + caption;
                QVERIFY2(!caption.isEmpty(), qPrintable(what));
                QVERIFY2(!caption.contains(name.left(3)), qPrintable(what));
                QVERIFY2(!caption.endsWith(QLatin1Char(':')), qPrintable(what));
                QVERIFY2(!captions.contains(caption), qPrintable(what));
                captions.insert(caption);
            }
        }
        if (code == QLatin1String("en")) {
            QCOMPARE(ui::ControlCaption("txtHPR", 0), QString("Chr#1 HP (right)"));
            QCOMPARE(ui::ControlCaption("cboWEAP", 4), QString("Chr#5 WEAP"));
            QCOMPARE(ui::ControlCaption("txtMoney", 0), QString("Money"));
            QCOMPARE(ui::ControlCaption("txtEnemyHPL", 0), QString("Enemy #1 HP (left)"));
            QCOMPARE(ui::ControlCaption("txtTimeM", 0), QString("Time (minutes)"));
            QCOMPARE(ui::ControlCaption("chkSkills", 3), QString("All Spells for Arche"));
        }
    }

    void savingGivesTheSameBytesInEveryLanguage() {
        const TempDir dir;
        const QByteArray english = EditAndSave(dir, "en.zst");
        QVERIFY(!english.isEmpty());
        QVERIFY(english != QByteArray(reinterpret_cast<const char*>(MakeSaveState(5).data()),
                                      static_cast<qsizetype>(MakeSaveState(5).size())));
        for (const lang::Language& language : lang::kLanguages) {
            QVERIFY(lang::UseLanguage(QString::fromLatin1(language.code), true));
            const QByteArray saved =
                EditAndSave(dir, (std::string(language.code) + ".zst").c_str());
            QVERIFY2(saved == english, language.code);
        }
    }

    void theLanguageMenuRemembersThePickForTheNextStart() {
        ui::RememberLanguage({});
        {
            Editor editor;
            QVERIFY(editor.Find<QAction>("mnuViewLanguage_system")->isChecked());
            QVERIFY(!editor.Find<QAction>("mnuViewLanguageNote")->isEnabled());
            editor.Find<QAction>("mnuViewLanguage_ja")->trigger();
            QCOMPARE(ui::RememberedLanguage(), QString("ja"));
            // The window keeps its language until the next start, and says so.
            QCOMPARE(editor.window->tabStrip()->tabText(1), QString("Chr#1"));
            QVERIFY(editor.window->statusBar()->currentMessage().contains("next start"));
        }
        Editor next;
        QVERIFY(next.Find<QAction>("mnuViewLanguage_ja")->isChecked());
        next.Find<QAction>("mnuViewLanguage_system")->trigger();
        QCOMPARE(ui::RememberedLanguage(), QString());
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
