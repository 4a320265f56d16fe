#include <QtTest>

#include "binding/BarcodeDateTimePart.h"
#include "binding/TextDateTimePart.h"
#include "panel_fixture.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixenums.h"
#include "scenix/scenixtext.h"
#include "scenix/zintwrapper.h"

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

    // The date text is built from the clock handed to the panel, on the
    // step, its undo and its redo; the face shows the same text.
    void textDateFollowsThePanelClock()
    {
        QDateTime now(QDate(2031, 2, 3), QTime(4, 5, 6));
        int reads = 0;
        PanelFixture f;
        auto* t = static_cast<ScenixText*>(f.add(SHAPE_DATETIME));
        t->setFontDateFormat("yyyy-MM-dd");
        f.select({t});
        TextDateTimePart* p = f.container->textDateTimePart();
        p->setClock([&] {
            ++reads;
            return now;
        });
        p->formatCombo->setCurrentText("dd-MMM-yyyy");
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(t->fontText(), QString("03-Feb-2031"));
        QCOMPARE(t->textProperties().displayText, QString("03-Feb-2031"));
        // Each rebuild reads the clock again: undo and redo show its time then.
        now = now.addDays(30);
        f.undo();
        QCOMPARE(t->fontDateFormat(), QString("yyyy-MM-dd"));
        QCOMPARE(t->fontText(), QString("2031-03-05"));
        f.redo();
        QCOMPARE(t->fontText(), QString("05-Mar-2031"));
        QCOMPARE(reads, 3);
        // The clock stays with the text once the panel shows something else.
        f.clearSelection();
        f.undo();
        QCOMPARE(t->fontText(), QString("2031-03-05"));
        QCOMPARE(reads, 4);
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

    // The barcode's date content comes from the clock handed to the panel,
    // on the step and on its undo.
    void barcodeDateFollowsThePanelClock()
    {
        PanelFixture f;
        auto* b = static_cast<ScenixBarcode*>(f.add(SHAPE_BARCODE_1D));
        b->setTextScource(1);
        b->setDateFormat("yyyy-MM-dd");
        f.select({b});
        BarcodeDateTimePart* p = f.container->barcodeDateTimePart();
        const QDateTime fixed(QDate(2031, 2, 3), QTime(4, 5, 6));
        int reads = 0;
        p->setClock([&] {
            ++reads;
            return fixed;
        });
        p->formatCombo->setCurrentText("dd-MMM-yyyy");
        QCOMPARE(f.stack()->count(), 1);
        QCOMPARE(b->contentText(), QString("03-Feb-2031"));
        QCOMPARE(b->zintWrapper()->encodeData(), QByteArray("03-Feb-2031"));
        f.undo();
        QCOMPARE(b->contentText(), QString("2031-02-03"));
        f.redo();
        QCOMPARE(b->contentText(), QString("03-Feb-2031"));
        QCOMPARE(reads, 3);
    }
};

QTEST_MAIN(TstDatetimePanels)
#include "tst_datetime_panels.moc"
