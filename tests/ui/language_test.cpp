// The window in every language it speaks: each caption fits its control, and a state loaded,
// edited and saved gives the same bytes whatever the language. View > Language remembers the
// pick for the next start.

#include "ui_test_support.h"

#include "fields/form_controls.h"
#include "lang/language.h"
#include "ui/connect_dialog.h"
#include "ui/control_caption.h"
#include "ui/help_window.h"
#include "ui/history_dialogs.h"
#include "ui/item_list_dialog.h"
#include "ui/language_setting.h"
#include "ui/list_box.h"
#include "ui/zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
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

// The captions of a dialog shown at its own size that are cut: a label or button narrower than its
// text needs (a label that wraps has the room its lines need).
QStringList CutDialogCaptions(QDialog& dialog) {
    dialog.show();
    QTest::qWait(0);
    QStringList cut;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty())
            continue;
        const bool whole = label->wordWrap()
                               ? label->height() >= label->heightForWidth(label->width())
                               : label->width() >= label->sizeHint().width();
        if (!whole)
            cut << QString("%1: %2").arg(dialog.objectName(), label->text());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&dialog) && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width())
            cut << QString("%1: %2").arg(dialog.objectName(), button->text());
    dialog.hide();
    return cut;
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
        // The same at the zoom a first start takes on a screen of 1920x1080 (the default zoom).
        const int zoom = ui::FirstStartZoom(editor.Find<QWidget>("cboWEAP_0")->font(),
                                            QSize(362, 400), 2, QSize(12, 108), QSize(1920, 1032));
        QVERIFY(zoom > 100);
        editor.window->setZoom(zoom);
        QTRY_COMPARE(editor.window->zoom(), zoom);
        QCOMPARE(LayoutFaults(*editor.window).join(' '), QString());
        editor.window->setZoom(100);
    }

    // The dialogs keep the system's font at every zoom, and lay out their captions by their text:
    // in every language each caption has the room it needs.
    void dialogsShowTheirCaptionsWholeInEveryLanguage_data() { captionsFitInEveryLanguage_data(); }
    void dialogsShowTheirCaptionsWholeInEveryLanguage() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        ItemListEntries entries{};
        entries[0] = ItemListEntry{139, 0x0F};
        ui::ItemListDialog items(entries, 1, editor.window.get());
        items.setObjectName("items");
        ui::ConnectDialog connect(editor.window.get());
        connect.setObjectName("connect");
        StateDifference difference;
        difference.controls.push_back({"txtMoney", "txtMoney", -1, "100", "200"});
        difference.otherBytes = 3;
        ui::CompareDialog compare("/a/this.state", "/a/other.state", difference,
                                  editor.window.get());
        compare.setObjectName("compare");
        ui::BackupDialog backups("/a/this.state", {}, ui::BackupListing{}, editor.window.get());
        backups.setObjectName("backups");
        QStringList cut;
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&items, &connect, &compare, &backups})
            cut << CutDialogCaptions(*dialog);
        QCOMPARE(cut.join(" | "), QString());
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

    // A pick applies at once to the menus, the panels and the open help, keeping the values, and
    // is remembered for the next start.
    void theLanguageMenuAppliesThePickAtOnceAndRemembersIt() {
        ui::RememberLanguage({});
        lang::UseLanguage("en", true);
        {
            Editor editor;
            const TempDir dir;
            QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", MakeSaveState(5))));
            const QString money = editor.Box("txtMoney")->text();
            TypeInto(editor.Box("txtMoney"), "4321");
            ClickTab(*editor.window, 2);
            editor.window->showHelp();
            QVERIFY(editor.Find<QAction>("mnuViewLanguage_system")->isChecked());
            editor.Find<QAction>("mnuViewLanguage_de")->trigger();
            QCOMPARE(ui::RememberedLanguage(), QString("de"));
            QTRY_COMPARE(editor.Find<QMenu>("mnuFile")->title(), QString("&Datei"));
            QVERIFY(editor.Find<QAction>("mnuViewLanguage_de")->isChecked());
            QCOMPARE(editor.window->tabStrip()->tabText(0), QString("Allgemein"));
            QCOMPARE(editor.window->tabStrip()->currentIndex(), 2);
            QCOMPARE(editor.Box("txtMoney")->text(), QString("4321"));
            QVERIFY(editor.window->isWindowModified());
            QVERIFY(editor.window->findChild<ui::HelpWindow*>() != nullptr);
            QVERIFY(editor.window->findChild<ui::HelpWindow*>()->isVisible());
            // Undo still takes back the edit made before the pick.
            editor.Find<QAction>("mnuEditUndo")->trigger();
            QCOMPARE(editor.Box("txtMoney")->text(), money);
        }
        Editor next;
        QVERIFY(next.Find<QAction>("mnuViewLanguage_de")->isChecked());
        next.Find<QAction>("mnuViewLanguage_system")->trigger();
        QCOMPARE(ui::RememberedLanguage(), QString());
        lang::UseLanguage("en", true);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
