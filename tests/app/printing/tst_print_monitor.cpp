/*
 * Drives the batch print monitor and the print log through their modal loops, with no print job
 * behind them. Each test queues its clicks and reports with a zero-delay single shot before it
 * calls start or exec, so they run inside that loop, and checks the returned result afterwards.
 * The monitor and the test share two atomic flags, through which pause and stop become visible
 * outside the dialog.
 */
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <atomic>

#include "pavo/PavoButton.h"
#include "printing/BatchPrintMonitorDialog.h"
#include "printing/PrintLogDialog.h"
#include "pavo/LenConverter.h"

class TestPrintMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closesAfterLastCard();
    void pauseResumeStop();
    void printLog_data();
    void printLog();
};

void TestPrintMonitor::closesAfterLastCard()
{
    // Both flags start raised, so finding them lowered after setTotal shows that preparing a job
    // clears them.
    std::atomic<bool> pause{true};
    std::atomic<bool> stop{true};
    BatchPrintMonitorDialog monitor;
    monitor.setPauseFlag(&pause);
    monitor.setStopFlag(&stop);
    monitor.setTotal(3);
    QVERIFY(!pause && !stop);
    QCOMPARE(monitor.currentLabel()->text(), QStringLiteral("0"));
    QCOMPARE(monitor.totalLabel()->text(), QStringLiteral("3"));

    QStringList seen;
    QTimer::singleShot(0, &monitor, [&] {
        seen << monitor.statusLabel()->text();
        // The worker's reports: 1, 2, 3, then the closing 4.
        for (int n = 1; n <= 3; ++n)
            monitor.setCurrent(n);
        // The label follows on a later refresh, not inside setCurrent, so the check has to spin
        // the event loop. Still being visible at 3 of 3 shows that the last card does not close
        // the dialog; the report of total + 1 does.
        QTRY_COMPARE(monitor.currentLabel()->text(), QStringLiteral("3"));
        QVERIFY(monitor.isVisible());
        monitor.setCurrent(4);
    });
    QCOMPARE(monitor.start(0), 1);
    QCOMPARE(seen, QStringList{QStringLiteral("Printing...")});
    QCOMPARE(monitor.currentLabel()->text(), QStringLiteral("4"));
    QVERIFY(!monitor.isTimerRunning());
}

void TestPrintMonitor::pauseResumeStop()
{
    std::atomic<bool> pause{false};
    std::atomic<bool> stop{false};
    BatchPrintMonitorDialog monitor;
    monitor.setPauseFlag(&pause);
    monitor.setStopFlag(&stop);
    monitor.setTotal(5);
    QStringList states;
    QTimer::singleShot(0, &monitor, [&] {
        states << monitor.statusLabel()->text();
        monitor.pauseButton()->click();
        states << monitor.statusLabel()->text();
        // isHidden reads the button's own hide state and does not depend on whether its parents
        // are shown.
        QVERIFY(pause && monitor.pauseButton()->isHidden() && !monitor.resumeButton()->isHidden());
        monitor.resumeButton()->click();
        states << monitor.statusLabel()->text();
        QVERIFY(!pause && !monitor.pauseButton()->isHidden() && monitor.resumeButton()->isHidden());
        monitor.stopButton()->click();
        states << monitor.statusLabel()->text();
        QVERIFY(stop);
        QVERIFY(!monitor.isTimerRunning());
        // No longer refreshed and no longer closing by itself.
        monitor.setCurrent(9);
        QCoreApplication::processEvents();
        QCOMPARE(monitor.currentLabel()->text(), QStringLiteral("0"));
        // Stopping leaves the dialog open, so the test must close it itself or start would not
        // return. The accept gives the result compared below.
        monitor.hide();
        monitor.accept();
    });
    QCOMPARE(monitor.start(6), int(QDialog::Accepted));
    QCOMPARE(states, (QStringList{QStringLiteral("Writing..."), QStringLiteral("Paused"), QStringLiteral("Writing..."),
                                  QStringLiteral("Stopping ...")}));
    QCOMPARE(monitor.statusLabel()->text(), QStringLiteral("Stopping ..."));

    // The next job starts clean.
    monitor.pauseButton()->click();
    // The flags hold whatever the clicks of the first job left. With a total of 2, the report 3
    // closes this second run.
    monitor.setTotal(2);
    QVERIFY(!pause && !stop);
    QVERIFY(!monitor.pauseButton()->isHidden() && monitor.resumeButton()->isHidden());
    QTimer::singleShot(0, &monitor, [&] { monitor.setCurrent(3); });
    QCOMPARE(monitor.start(0), 1);
}

void TestPrintMonitor::printLog_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestPrintMonitor::printLog()
{
    QFETCH(double, scale);
    struct RestoreScale
    {
        // A failed check returns from the test at once, so the reset sits in a destructor. The
        // scale is static and would otherwise carry over into the next row.
        ~RestoreScale() { LenConverter::setRemScale(1.0); }
    } restore;
    LenConverter::setRemScale(scale);
    PrintLogDialog dialog(nullptr);
    // The entries and the common green Close, sized in rem as the dialog.
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closeButton"));
    QVERIFY(close);
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.textLabel(), close}) {
        // The dialog is not shown yet, so the style sheet's font has to be applied by hand before
        // it is measured.
        w->ensurePolished();
        QCOMPARE(QFontInfo(w->font()).pixelSize(), LenConverter::iniRemToPx(14));
    }
    QCOMPARE(close->size(), LenConverter::iniRemToPxSz(90, 30));
    QVERIFY(close->styleSheet().contains(QStringLiteral("background-color: #08a174")));
    QVERIFY(close->styleSheet().contains(QStringLiteral("#13b585")));
    QString text;
    for (int n = 1; n <= 3; ++n)
        text += QStringLiteral("Card %1\n Epc: Success  \n\r\n").arg(n) + QLatin1Char('\n');
    dialog.setText(text);
    QCOMPARE(dialog.textLabel()->text(), text);
    QVERIFY(dialog.textLabel()->text().indexOf(QStringLiteral("Card 1")) < dialog.textLabel()->text().indexOf(QStringLiteral("Card 3")));
    // Queued ahead of exec, which blocks until the button closes the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

QTEST_MAIN(TestPrintMonitor)
#include "tst_print_monitor.moc"
