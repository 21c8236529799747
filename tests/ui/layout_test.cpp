// The look of the window: every control named and placed as drawn, captions that fit, nothing
// overlapping, portraits of the drawn sizes.

#include "ui_test_support.h"

#include "fields/form_controls.h"
#include "ui/portrait_store.h"
#include "ui/widget_factory.h"

using namespace ardentide;
using namespace ardentide::test;

// Builds a fresh editor window in each widget test and compares its child widgets, looked up by
// object name, with the control table or with fixed names and pixel rectangles. Overlaps and cut
// captions come back from LayoutFaults as a list of texts, and the portrait test asks the picture
// store without opening an editor. The tests share no state, so they can run alone or in any
// order.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfTheTableIsThereByName() {
        Editor editor;
        for (const Field& info : FormControls()) {
            if (info.kind == ControlKind::Entries) // rows of View > Item List, no widgets
                continue;
            for (int e = 0; e < info.elements; ++e) {
                // Some names carry an index, as txtExp_4 does, and others stand bare, as txtMoney
                // does, so the element count goes in beside the index.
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
        // An x of 208 pixels is 3120 twips.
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
        // geometry() is relative to the parent widget, so a rectangle holds within its own
        // container, not within the window.
        QCOMPARE(editor.Find<QWidget>(name)->geometry(), geometry);
    }

    void nothingOverlapsAndNoCaptionIsCut() {
        Editor editor;
        // Joining the faults into one string makes a failure print each of them, where a bare
        // count would not.
        QCOMPARE(LayoutFaults(*editor.window).join(' '), QString());
    }

    void portraitsHaveTheirDrawnSizes() {
        const ui::PortraitStore store;
        for (int i = 0; i < kPortraitCount; ++i) {
            const auto portrait = static_cast<Portrait>(i);
            const QPixmap& picture = store.Picture(portrait);
            QVERIFY2(!picture.isNull(), PortraitName(portrait).data());
            // These two pictures are one pixel narrower; the height is 66 for both widths.
            const bool narrow = portrait == Portrait::Cless || portrait == Portrait::Lia;
            QCOMPARE(picture.size(), QSize(narrow ? 65 : 66, 66));
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
