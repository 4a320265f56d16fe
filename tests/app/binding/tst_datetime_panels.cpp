#include <QtTest>

#include "binding/BarcodeDateTimePart.h"
#include "binding/TextDateTimePart.h"
#include "panel_fixture.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixenums.h"
#include "scenix/scenixtext.h"

class TstDatetimePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void textFormat()
    {
        PanelFixture f;
        auto* t = static_cast<ScenixText*>(f.add(SHAPE_DATETIME));
        t->setFontDateFormat("yyyy-MM-dd");
        f.select({t});
        TextDateTimePart* p = f.container->textDateTimePart();
        QCOMPARE(p->typedTarget(), t);
        QCOMPARE(p->formatCombo->currentIndex(), 11);
        QCOMPARE(f.stack()->count(), 0);
        p->formatCombo->setCurrentText("dd-MMM-yyyy");
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(t->fontDateFormat(), QString("dd-MMM-yyyy"));
        f.undo();
        QCOMPARE(t->fontDateFormat(), QString("yyyy-MM-dd"));

        // A format outside the list leaves the combo where it was.
        p->formatCombo->setCurrentIndex(4);
        f.clearSelection();
        QVERIFY(!p->typedTarget());
        t->setFontDateFormat("yy.MM");
        f.select({t});
        QCOMPARE(p->formatCombo->currentIndex(), 4);
    }

    void barcodeFormat()
    {
        PanelFixture f;
        auto* b = static_cast<ScenixBarcode*>(f.add(SHAPE_BARCODE_1D));
        b->setTextScource(0);
        b->setCounter("12");
        b->setIsJustifyZero(false);
        f.select({b});
        BarcodeDateTimePart* p = f.container->barcodeDateTimePart();
        QCOMPARE(p->typedTarget(), b);
        p->formatCombo->setCurrentText("hh:mm:ss");
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(b->dateFormat(), QString("hh:mm:ss"));
        QCOMPARE(b->contentText(), QString("12"));
    }
};

QTEST_MAIN(TstDatetimePanels)
#include "tst_datetime_panels.moc"
