// The look of the window: every control named and placed as drawn, captions that fit, nothing
// overlapping, portraits of the drawn sizes.

#include "ui_test_support.h"

#include "io/form_controls.h"
#include "ui/portrait_store.h"
#include "ui/widget_factory.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace ardentide;
using namespace ardentide::test;

namespace {

// Visible children of a container that overlap, or lie too close to the right of a caption.
QStringList Collisions(const QWidget* container) {
    QList<QWidget*> children;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow())
            children.append(child);
    }
    QStringList found;
    for (int i = 0; i < children.size(); ++i) {
        for (int j = i + 1; j < children.size(); ++j) {
            // A caption keeps a gap to whatever follows it.
            const auto area = [](const QWidget* w) {
                const int gap = qobject_cast<const QLabel*>(w) != nullptr ? ui::kCaptionGap : 0;
                return w->geometry().adjusted(0, 0, gap, 0);
            };
            if (area(children[i]).intersects(area(children[j])))
                found << children[i]->objectName() + " x " + children[j]->objectName();
        }
    }
    return found;
}

// Captions cut by their control's size.
QStringList CutCaptions(const QWidget* panel) {
    QStringList cut;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->sizeHint().width() > label->width())
            cut << label->objectName();
    }
    for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
        // A push button's size hint asks for a wide margin; its caption needs only its text.
        const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
        const int needed = push ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                                : button->sizeHint().width();
        if (needed > button->width())
            cut << button->objectName();
    }
    for (const QGroupBox* frame : panel->findChildren<QGroupBox*>()) {
        if (frame->minimumSizeHint().width() > frame->width())
            cut << frame->objectName();
    }
    return cut;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfTheTableIsThereByName() {
        Editor editor;
        for (const ControlInfo& info : FormControls()) {
            for (int e = 0; e < info.elements; ++e) {
                const QString name = ui::ControlName(info.name, e, info.elements);
                QVERIFY2(editor.Find<QWidget>(name) != nullptr, qPrintable(name));
            }
        }
        for (const char* name : {"tbsOptions", "picOptions_0", "picOptions_5", "Frame1", "Frame2",
                                 "Frame3", "Frame4", "imgSlot_4", "Label2_9", "Label1_89"})
            QVERIFY2(editor.Find<QWidget>(name) != nullptr, name);
    }

    void controlsSitWhereTheLayoutDrawsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Twips divided by fifteen.
        QTest::newRow("panel") << "picOptions_3" << QRect(16, 32, 329, 353);
        QTest::newRow("money") << "txtMoney" << QRect(208, 24, 97, 17);
        QTest::newRow("era") << "cboAge" << QRect(208, 56, 81, 22);
        QTest::newRow("treasures") << "cmdTres" << QRect(256, 88, 33, 17);
        QTest::newRow("battle frame") << "Frame3" << QRect(0, 224, 161, 121);
        QTest::newRow("enemy 4 right") << "txtEnemyHPR_3" << QRect(120, 96, 33, 17);
        QTest::newRow("character") << "cboCharacter_2" << QRect(144, 8, 81, 22);
        QTest::newRow("experience") << "txtExp_4" << QRect(200, 176, 105, 17);
        QTest::newRow("second accessory") << "cboACC2_1" << QRect(216, 288, 105, 22);
        QTest::newRow("portrait") << "imgSlot_0" << QRect(8, 8, 66, 66);
    }
    void controlsSitWhereTheLayoutDrawsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Editor editor;
        QCOMPARE(editor.Find<QWidget>(name)->geometry(), geometry);
    }

    void nothingOverlapsAndNoCaptionIsCut() {
        Editor editor;
        for (int tab = 0; tab < ui::kPanelCount; ++tab) {
            ClickTab(*editor.window, tab);
            QWidget* panel = editor.window->panel(tab);
            QCOMPARE(Collisions(panel).join(' '), QString());
            for (const QGroupBox* frame : panel->findChildren<QGroupBox*>())
                QCOMPARE(Collisions(frame).join(' '), QString());
            QCOMPARE(CutCaptions(panel).join(' '), QString());
            // No control of a panel covers the tabs.
            const QRect tabs = editor.window->tabStrip()->geometry();
            for (const QWidget* control : panel->findChildren<QWidget*>()) {
                const QRect area(control->mapTo(editor.window->centralWidget(), QPoint()),
                                 control->size());
                QVERIFY2(!area.intersects(tabs), qPrintable(control->objectName()));
            }
        }
    }

    void portraitsHaveTheirDrawnSizes() {
        const ui::PortraitStore store;
        for (int i = 0; i < kPortraitCount; ++i) {
            const auto portrait = static_cast<Portrait>(i);
            const QPixmap& picture = store.Picture(portrait);
            QVERIFY2(!picture.isNull(), PortraitName(portrait).data());
            const bool narrow = portrait == Portrait::Cless || portrait == Portrait::Lia;
            QCOMPARE(picture.size(), QSize(narrow ? 65 : 66, 66));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
