/*
 * Pushes barcode property commands through a fixture panel's undo manager and checks the content
 * text after the push and after the undo. A push applies its command at once, so the new text can
 * be read straight after it. The text depends on the barcode's source number: 0 takes the counter,
 * with or without leading zeros, 1 the date and 2 typed text. Each test builds its own
 * PanelFixture, so no undo history passes from one test to the next.
 */
#include <QtTest>

#include "binding/BarcodeCounterCommand.h"
#include "binding/BarcodeDataSourceCommand.h"
#include "binding/BarcodeDateFormatCommand.h"
#include "binding/BarcodeDigitCounterCommand.h"
#include "binding/BarcodeJustfyWithZeroCommand.h"
#include "binding/BarcodeMinCounterCommand.h"
#include "panel_fixture.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

class TstBarcodeCommands : public QObject
{
    Q_OBJECT

private slots:
    void padding_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("pad");
        QTest::addColumn<QString>("content");
        QTest::newRow("padded") << "42" << 5 << true << "00042";
        // The field is filled as text, so the sign counts as a character: two zeros and "-5" make
        // up the four.
        QTest::newRow("zeros before the minus") << "-5" << 4 << true << "00-5";
        QTest::newRow("longer than the field") << "123456" << 4 << true << "123456";
        // Twenty digits do not fit a 64-bit integer either, so the counter has to stay a string;
        // five zeros bring it to 25.
        QTest::newRow("beyond int32") << "98765432109876543210" << 25 << true << "0000098765432109876543210";
        QTest::newRow("no padding") << "42" << 5 << false << "42";
        QTest::newRow("negative width") << "42" << -3 << true << "42";
    }
    void padding()
    {
        QFETCH(QString, counter);
        QFETCH(int, digits);
        QFETCH(bool, pad);
        PanelFixture f;
        auto* b = static_cast<ScenixBarcode*>(f.add(9));
        b->setTextScource(0);
        b->setDigitsNum(digits);
        b->setIsJustifyZero(pad);
        const QString old = b->counter();
        f.manage()->pushCommand(new BarcodeCounterCommand(b, old, counter));
        QTEST(b->contentText(), "content");
        f.undo();
        QCOMPARE(b->counter(), old);
        // The undo must leave the text that the old counter gives under the digits and padding set
        // before the push.
        QCOMPARE(b->contentText(), BarcodeUpdateCommand::paddedCounter(old, digits, pad));
    }

    // Leaving typed content for the counter and undoing gives the typed
    // text back; the date source reads the clock it is handed.
    void dataSourceAndDate()
    {
        PanelFixture f;
        auto* b = static_cast<ScenixBarcode*>(f.add(9));
        b->setTextScource(2);
        b->setContentText("TYPED");
        b->setCounter("7");
        b->setIsJustifyZero(false);
        f.manage()->pushCommand(new BarcodeDataSourceCommand(b, 2, 0));
        QCOMPARE(b->contentText(), QString("7"));
        f.undo();
        QCOMPARE(b->textScource(), 2);
        QCOMPARE(b->contentText(), QString("TYPED"));

        b->setTextScource(1);
        auto* step = new BarcodeDateFormatCommand(b, b->dateFormat(), "yyyy-MM-dd hh:mm");
        // The clock has to be in place before the push, because the push already formats the date.
        step->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(8, 30)); });
        f.manage()->pushCommand(step);
        QCOMPARE(b->contentText(), QString("2026-12-17 08:30"));

        // A format change on a counter barcode hands the counter again.
        b->setTextScource(0);
        f.manage()->pushCommand(new BarcodeDateFormatCommand(b, b->dateFormat(), "hh:mm"));
        QCOMPARE(b->contentText(), QString("7"));
        QCOMPARE(b->dateFormat(), QString("hh:mm"));
    }

    void digitsAndPaddingRefresh()
    {
        PanelFixture f;
        auto* b = static_cast<ScenixBarcode*>(f.add(9));
        b->setTextScource(0);
        b->setCounter("42");
        b->setDigitsNum(5);
        b->setIsJustifyZero(false);
        f.manage()->pushCommand(new BarcodeJustfyWithZeroCommand(b, false, true));
        QCOMPARE(b->contentText(), QString("00042"));
        f.manage()->pushCommand(new BarcodeDigitCounterCommand(b, 5, 3));
        QCOMPARE(b->contentText(), QString("042"));
        // The first undo widens the field from 3 back to 5 and the second turns padding off, so
        // the text goes from 042 through 00042 to 42.
        f.undo();
        f.undo();
        QCOMPARE(b->contentText(), QString("42"));
        f.manage()->pushCommand(new BarcodeMinCounterCommand(b, b->minValue(), "-9"));
        QCOMPARE(b->minValue(), QString("-9"));
        QCOMPARE(b->contentText(), QString("42"));
    }
};

QTEST_MAIN(TstBarcodeCommands)
#include "tst_barcode_commands.moc"
