// What a screen reader is told of the window, read through Qt's accessibility interface as an
// assistive technology reads it: the name of every control, the portrait's description, the names
// of the tabs and frames; and the Alt keys the labels' mnemonics give, in every language.

#include "ui_test_support.h"

#include "lang/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>

using namespace ardentide;
using namespace ardentide::test;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (accessible == nullptr)
        qWarning("%s has no accessible interface", qPrintable(object->objectName()));
    return accessible;
}

QString Name(QObject* object) {
    QAccessibleInterface* accessible = Accessible(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QString Description(QObject* object) {
    QAccessibleInterface* accessible = Accessible(object);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

// What the player changes on a panel: its boxes, lists and buttons.
QList<QWidget*> EditableControls(QWidget* panel) {
    QList<QWidget*> controls;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) != nullptr ||
            qobject_cast<QComboBox*>(widget) != nullptr ||
            qobject_cast<QAbstractButton*>(widget) != nullptr)
            controls << widget;
    }
    return controls;
}

// The title of the frame a control stands in, as a screen reader says it; empty for none.
QString FrameTitle(const QWidget* control) {
    for (const QWidget* up = control->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(up))
            return Name(const_cast<QGroupBox*>(frame));
    }
    return {};
}

// The Alt key a caption's mnemonic gives ("&Money:" Alt+M), as text; empty for none.
QString Mnemonic(const QString& caption) {
    return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
}

// Mnemonics that more than one of the captions gives.
QStringList Clashes(const QStringList& captions) {
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions) {
        const QString key = Mnemonic(caption);
        if (!key.isEmpty())
            byKey[key] << caption;
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << it.key() + ": " + it.value().join(" / ");
    }
    return clashes;
}

void EveryLanguage() {
    QTest::addColumn<QString>("code");
    for (const lang::Language& language : lang::kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { lang::UseLanguage(QStringLiteral("en"), true); }

    // Each control is named for what it holds: a box without a label of its own too (the second
    // box of a pair, the enemies' boxes), and never by the title of the frame it stands in.
    void everyEditableControlHasANameOfItsOwn_data() { EveryLanguage(); }
    void everyEditableControlHasANameOfItsOwn() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        for (int tab = 0; tab < ui::kPanelCount; ++tab) {
            ClickTab(*editor.window, tab);
            QWidget* panel = editor.window->panel(tab);
            QMap<QString, QString> seen; // name -> control
            const QList<QWidget*> controls = EditableControls(panel);
            QVERIFY(!controls.isEmpty());
            for (QWidget* control : controls) {
                const QString name = Name(control);
                const QString what = control->objectName() + ": \"" + name + "\"";
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
                QVERIFY2(!name.contains(QLatin1Char('&')), qPrintable(what));
                QVERIFY2(!name.endsWith(QLatin1Char(':')), qPrintable(what));
                QVERIFY2(name != FrameTitle(control), qPrintable(what + " is its frame's title"));
                QVERIFY2(!seen.contains(name), qPrintable(what + " is also " + seen.value(name)));
                seen.insert(name, control->objectName());
            }
        }
    }

    void controlsAreNamedAsTheirCaptionsSay_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* code, int tab, const char* control, const QString& name) {
            QTest::addRow("%s %s", code, control)
                << QString(code) << tab << QString(control) << name;
        };
        row("en", 0, "txtTimeH", "Time (hours)");
        row("en", 0, "txtTimeM", "Time (minutes)");
        row("en", 0, "txtMoney", "Money");
        row("en", 0, "cboAge", "Time/Age");
        row("en", 0, "txtEnemyHPL_0", "Enemy #1 HP (left)");
        row("en", 0, "txtEnemyHPR_3", "Enemy #4 HP (right)");
        row("en", 0, "cmdTres", "Have All Treasures");
        row("en", 0, "chkSkills_1", "All Mana for Mint");
        row("en", 0, "optItem_2", "Create Random List");
        row("en", 2, "cboCharacter_1", "Character");
        row("en", 2, "txtHPR_1", "HP (right)");
        row("en", 2, "txtTPL_1", "TP (left)");
        row("en", 5, "cboACC2_4", "ACC2");
        row("de", 0, "txtMoney", "Geld");
        row("de", 0, "txtTimeM", "Zeit (Minuten)");
        row("de", 0, "txtEnemyHPR_0", "Gegner 1 LP (rechts)");
        row("de", 1, "txtHPL_0", "LP (links)");
        row("ja", 0, "txtMoney", QString::fromUtf8("所持金"));
        row("ja", 1, "txtLevel_0", QString::fromUtf8("レベル"));
    }
    void controlsAreNamedAsTheirCaptionsSay() {
        QFETCH(QString, code);
        QFETCH(int, tab);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        ClickTab(*editor.window, tab);
        QWidget* widget = editor.window->panel(tab)->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(Name(widget), name);
    }

    // Every caption of a tab labels the control to its right, and its mnemonic is the only one of
    // its key in the window while the tab is shown (the menu bar's and the notice's buttons
    // included), so that Alt and the underlined letter always reach that control. Japanese
    // captions put the letter in brackets after the word, as is usual there.
    void labelsAreBuddiesWithMnemonicsOfTheirOwn_data() { EveryLanguage(); }
    void labelsAreBuddiesWithMnemonicsOfTheirOwn() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        QStringList always;
        for (const QAction* menu : editor.window->menuBar()->actions())
            always << menu->text();
        for (const QPushButton* button : editor.window->statusBar()->findChildren<QPushButton*>())
            always << button->text();
        const QRegularExpression bracketed(QStringLiteral("\\(&[A-Z0-9]\\)"));
        for (int tab = 0; tab < ui::kPanelCount; ++tab) {
            ClickTab(*editor.window, tab);
            QWidget* panel = editor.window->panel(tab);
            QStringList captions = always;
            for (QLabel* label : panel->findChildren<QLabel*>()) {
                if (label->text().isEmpty())
                    continue; // the portrait
                const QString what = label->objectName() + " \"" + label->text() + "\"";
                QWidget* buddy = label->buddy();
                QVERIFY2(buddy != nullptr && EditableControls(panel).contains(buddy),
                         qPrintable(what));
                QVERIFY2(buddy->parentWidget() == label->parentWidget(), qPrintable(what));
                QVERIFY2(buddy->geometry().left() > label->geometry().left(), qPrintable(what));
                QVERIFY2(!Mnemonic(label->text()).isEmpty(), qPrintable(what));
                // Japanese captions of Latin letters alone ("HP:") underline one of them.
                const bool latin = !label->text().contains(QRegularExpression("[^\\x{0}-\\x{7F}]"));
                QCOMPARE(label->text().contains(bracketed), code == QLatin1String("ja") && !latin);
                // The buddy's name is its caption's, without the mnemonic and the colon.
                QVERIFY2(Name(buddy).contains(Name(label).remove(QRegularExpression(QStringLiteral(
                             "[\\s\\x{00A0}]*(\\(\\w\\))?[\\s\\x{00A0}]*[:\\x{FF1A}]?$")))),
                         qPrintable(what + " labels " + Name(buddy)));
                captions << label->text();
            }
            for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
                captions << button->text();
            QCOMPARE(Clashes(captions).join("; "), QString());
        }
        // Within each menu, as on the menu bar, each entry has a key of its own.
        for (const QMenu* menu : editor.window->menuBar()->findChildren<QMenu*>()) {
            QStringList entries;
            for (const QAction* action : menu->actions())
                entries << action->text();
            QCOMPARE(Clashes(entries).join("; "), QString());
        }
    }

    // Alt and a caption's letter puts the keyboard in the control the caption labels, on the tab
    // shown; on the push button it presses it.
    void altAndTheUnderlinedLetterReachTheControl() {
        Editor editor;
        PressOnWindow(*editor.window, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor.Box("txtMoney"));
        PressOnWindow(*editor.window, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor.Box("txtTimeH"));
        PressOnWindow(*editor.window, Qt::Key_3, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor.Box("txtEnemyHPL_2"));
        auto* treasures = editor.Find<QPushButton>("cmdTres");
        PressOnWindow(*editor.window, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(treasures->text(), QString("ON"));
        ClickTab(*editor.window, 2);
        PressOnWindow(*editor.window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor.Box("txtLevel_1"));
        PressOnWindow(*editor.window, Qt::Key_W, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor.Find<QWidget>("cboWEAP_1"));
    }

    // The portrait says whom it shows, and follows the character picked.
    void thePortraitDescribesTheCharacterShown() {
        Editor editor;
        ClickTab(*editor.window, 1);
        auto* portrait = editor.Find<QLabel>("imgSlot_0");
        auto* character = editor.Find<QComboBox>("cboCharacter_0");
        QVERIFY(!Name(portrait).isEmpty());
        const QString none = Description(portrait);
        QVERIFY(!none.isEmpty());
        character->setCurrentIndex(3);
        QCOMPARE(Description(portrait), QString("Arche"));
        character->setCurrentIndex(7);
        QCOMPARE(Description(portrait), QString("Lia S."));
        character->setCurrentIndex(0);
        QCOMPARE(Description(portrait), none);
        QVERIFY(!none.contains(QLatin1String("Lia")));
    }

    // The tab strip, each tab's panel and each frame are named; the treasure button tells its
    // state beside its name.
    void theTabsPanelsAndFramesAreNamed_data() { EveryLanguage(); }
    void theTabsPanelsAndFramesAreNamed() {
        QFETCH(QString, code);
        QVERIFY(lang::UseLanguage(code, true));
        Editor editor;
        QVERIFY(!Name(editor.window->tabStrip()).isEmpty());
        for (int tab = 0; tab < ui::kPanelCount; ++tab) {
            QWidget* panel = editor.window->panel(tab);
            QCOMPARE(Name(panel), editor.window->tabStrip()->tabText(tab));
            for (QGroupBox* frame : panel->findChildren<QGroupBox*>()) {
                QVERIFY2(!Name(frame).isEmpty(), qPrintable(frame->objectName()));
                QCOMPARE(Name(frame), frame->title());
            }
        }
        auto* treasures = editor.Find<QPushButton>("cmdTres");
        QCOMPARE(Description(treasures), QString("OFF"));
        QTest::mouseClick(treasures, Qt::LeftButton);
        QCOMPARE(Description(treasures), QString("ON"));
    }
};

QTEST_MAIN(AccessTest)
#include "access_test.moc"
