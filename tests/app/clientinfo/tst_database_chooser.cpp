// The database chooser's three choices and the "Set Database" page.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include "clientinfo/chooser/DBConnectDlg.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

// Replays scripted clicks on DatabaseConnectDialog and reads back its result, choice and
// connection name, then checks widths and colours of its buttons and the one button of
// DBConnectDlg. Rows from choices_data() hold the clicks as words separated by single spaces, and
// choices() runs them on a new dialog each time. Expected widths go through LenConverter, so they
// scale with the screen units instead of being fixed pixels. The tests share Tools::languageIndex,
// which localButtonWidth() changes before building each dialog and puts back at the end.
class TestDatabaseChooser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The _data suffix ties this slot to choices(): Qt Test calls it for the rows and does not run
    // it as a test.
    void choices_data();
    void choices();
    void localButtonWidth();
    void greenButtonsTakeTheCommonColours();
    void setDatabasePage();
};

void TestDatabaseChooser::choices_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("result");
    // 0 is the local database, 1 a listed connection, 2 a new one. A cancelled dialog reports 0
    // too, so the choice means something only with result 1.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("name");
    QTest::newRow("local") << QStringList{"A"} << "local" << 1 << 0 << "A";
    QTest::newRow("no connection: only new") << QStringList{} << "external ok" << 1 << 2 << "";
    QTest::newRow("first preselected") << QStringList{"A", "B"} << "external ok" << 1 << 1 << "A";
    QTest::newRow("other name") << QStringList{"A", "B"} << "external pick ok" << 1 << 1 << "B";
    // The combo box keeps "B" after the switch to a new connection, so the name alone does not
    // tell which choice was made.
    QTest::newRow("other name then new") << QStringList{"A", "B"} << "external pick new ok" << 1 << 2 << "B";
    // "new" was clicked, yet the choice stays 0: the radio buttons count only once OK is pressed.
    QTest::newRow("cancel") << QStringList{"A", "B"} << "external new cancel" << 0 << 0 << "A";
    QTest::newRow("title bar close") << QStringList{"A"} << "close" << 0 << 0 << "A";
}

void TestDatabaseChooser::choices()
{
    QFETCH(QStringList, names);
    QFETCH(QString, steps);
    QFETCH(int, result);
    QFETCH(int, choice);
    QFETCH(QString, name);
    DatabaseConnectDialog dlg;
    dlg.setConnectionNames(names);
    QSignalSpy finished(&dlg, &QDialog::finished);
    // open() returns at once, so the steps can run; exec() would block here.
    dlg.open();
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("local"))
            dlg.localConnectButton()->click();
        else if (step == QLatin1String("external")) {
            dlg.externalTab()->click();
            QCOMPARE(dlg.views()->currentIndex(), 1);
            // Without names there is nothing to pick, so that radio button is hidden and the new
            // connection is preselected.
            QCOMPARE(dlg.connectedRadio()->isHidden(), names.isEmpty());
            QCOMPARE(dlg.newRadio()->isChecked(), names.isEmpty());
        } else if (step == QLatin1String("pick"))
            dlg.connectionCombo()->setCurrentIndex(1);
        else if (step == QLatin1String("new"))
            dlg.newRadio()->click();
        else if (step == QLatin1String("ok"))
            dlg.okButton()->click();
        else if (step == QLatin1String("cancel"))
            dlg.cancelButton()->click();
        else if (step == QLatin1String("close"))
            dlg.reject();
    }
    // Every script must close the dialog exactly once; "local" does so without OK.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QCOMPARE(dlg.choice(), choice);
    QCOMPARE(dlg.selectedConnectionName(), name);
}

void TestDatabaseChooser::localButtonWidth()
{
    const int saved = Tools::languageIndex;
    for (int language : {0, 3, 4, 5}) {
        Tools::languageIndex = language;
        DatabaseConnectDialog dlg;
        // Languages 4 and 5 get the 320 rem limit, 0 and 3 the 260 one.
        const bool wide = language == 4 || language == 5;
        QCOMPARE(dlg.localConnectButton()->maximumWidth(),
                 LenConverter::iniRemToPx(wide ? 320 : 260));
    }
    Tools::languageIndex = saved;
}

void TestDatabaseChooser::greenButtonsTakeTheCommonColours()
{
    // Background, hover, pressed and text as every green button of these pages.
    DatabaseConnectDialog dlg;
    for (QPushButton *b : {dlg.localConnectButton(), dlg.okButton()}) {
        const QString sheet = b->styleSheet();
        // Matched as literal text, so the order and spacing of the declarations count as well as
        // the colours.
        QVERIFY2(sheet.contains(QLatin1String("color: #FFFFFF;background-color: #08a174;")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QLatin1String("QPushButton:hover{background-color: #13b585;")), qPrintable(sheet));
        QVERIFY2(sheet.contains(QLatin1String("QPushButton:pressed{background-color: #138765;")), qPrintable(sheet));
    }
}

namespace {
// The kit's width, or what the button's text needs where that is more.
int fitted(QPushButton *b, int rem)
{
    // Polishing applies the style's font first; measured earlier, the text could come out at
    // another width.
    b->ensurePolished();
    return qMax(LenConverter::iniRemToPx(rem),
                b->fontMetrics().horizontalAdvance(b->text()) + 2 * LenConverter::iniRemToPx(5));
}
} // namespace

void TestDatabaseChooser::setDatabasePage()
{
    DBConnectDlg page;
    QSignalSpy asked(&page, &DBConnectDlg::setdatabaseRequested);
    page.setDatabaseButton()->click();
    QCOMPARE(asked.count(), 1);
    // The limit is 95 rem unless the button's text plus 5 rem on either side needs more, which
    // depends on the font in use.
    QCOMPARE(page.setDatabaseButton()->maximumWidth(), fitted(page.setDatabaseButton(), 95));
}

QTEST_MAIN(TestDatabaseChooser)
#include "tst_database_chooser.moc"
