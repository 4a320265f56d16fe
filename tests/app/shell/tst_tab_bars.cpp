// The table tab bar and the card tab bars: tabs come and go only through
// the controller's calls, and every button reports its present tab.

#include "shell/SubTabBar.h"

#include "common/style/KitResources.h"

#include "pavo/LenConverter.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
QPushButton *closeButtonOf(QTabBar *bar, int index)
{
    return qobject_cast<QPushButton *>(bar->tabButton(index, QTabBar::RightSide));
}
} // namespace

class TestTabBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initKitResources(); }
    void cleanup() { LenConverter::setRemScale(1.0); }

    void tableTabsAddAndSelect();
    void tableCloseButtonsFollowRemoval();
    void tableRemovalByName();
    void tableSelectionSkipsHomeTab();
};

void TestTabBars::tableTabsAddAndSelect()
{
    LenConverter::setRemScale(1.5);
    SubTabBar bar(4, 1, 8, 2);
    QCOMPARE(bar.maximumHeight(), 45);
    QVERIFY(bar.styleSheet().contains("min-width: 345px;max-width: 345px;height: 44px;margin-top: 1px"));
    QVERIFY(bar.styleSheet().contains("border-left:1 px solid #ececec;"));
    QSignalSpy home(&bar, &SubTabBar::homeTabClicked);
    QSignalSpy clicked(&bar, &SubTabBar::tabClicked);
    bar.addTab("Local Database");
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.at(0).at(0).toString(), QStringLiteral("Local Database"));

    QCOMPARE(bar.addTableTab("staff", ":/Info/Edit/Images/Info_Table.svg"), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("staff"));
    QCOMPARE(bar.tabToolTip(1), QStringLiteral("staff"));
    QCOMPARE(bar.tabData(1).toString(), QStringLiteral("staff"));
    QVERIFY(!bar.tabIcon(1).isNull());
    QCOMPARE(bar.addTableTab("visitors", QString()), 2);
    QVERIFY(bar.tabIcon(2).isNull());
    QVERIFY(bar.containsTable("visitors"));
    QVERIFY(!bar.containsTable("Visitors"));
    QCOMPARE(bar.tableNames(), (QStringList{"staff", "visitors"}));
    QVERIFY(!bar.tabButton(0, QTabBar::RightSide));

    bar.showHomeTab();
    QCOMPARE(home.count(), 2);
}

void TestTabBars::tableCloseButtonsFollowRemoval()
{
    SubTabBar bar(4, 1, 8, 2);
    bar.addTab("Local Database");
    bar.addTableTab("a", QString());
    bar.addTableTab("b", QString());
    bar.addTableTab("c", QString());
    QSignalSpy closing(&bar, &SubTabBar::tabAboutToClose);
    QSignalSpy requested(&bar, &QTabBar::tabCloseRequested);

    closeButtonOf(&bar, 2)->click();
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.at(0).at(0).toString(), QStringLiteral("b"));
    QCOMPARE(closing.at(0).at(1).toBool(), false);
    QCOMPARE(bar.count(), 4);   // the tab stays until the controller removes it

    bar.removeTableTab("a");   // a middle removal shifts b and c
    QCOMPARE(bar.count(), 3);
    closeButtonOf(&bar, 1)->click();
    closeButtonOf(&bar, 2)->click();
    QCOMPARE(requested.at(1).at(0).toInt(), 1);
    QCOMPARE(requested.at(2).at(0).toInt(), 2);
    QCOMPARE(closing.at(1).at(0).toString(), QStringLiteral("b"));
    QCOMPARE(closing.at(2).at(0).toString(), QStringLiteral("c"));
    QCOMPARE(requested.count(), 3);   // one report per click, no stale connection left
}

void TestTabBars::tableRemovalByName()
{
    SubTabBar bar(4, 1, 8, 2);
    bar.addTab("Local Database");
    bar.addTableTab("twin", QString());
    bar.addTableTab("other", QString());
    bar.addTableTab("twin", QString());
    QSignalSpy clicked(&bar, &SubTabBar::tabClicked);

    bar.removeTableTab("twin");   // the first such tab and one list entry
    QCOMPARE(bar.tableNames(), (QStringList{"other", "twin"}));
    QCOMPARE(bar.count(), 3);
    QCOMPARE(bar.tabText(1), QStringLiteral("other"));
    QCOMPARE(bar.tabText(2), QStringLiteral("twin"));

    // A name without a tab still leaves the list.
    bar.removeTab(2);
    QCOMPARE(bar.tableNames(), (QStringList{"other", "twin"}));
    bar.removeTableTab("twin");
    QCOMPARE(bar.tableNames(), QStringList{"other"});
    QCOMPARE(bar.count(), 2);
    closeButtonOf(&bar, 1)->click();
    bar.removeTableTab("missing");
    QCOMPARE(bar.tableNames(), QStringList{"other"});
}

void TestTabBars::tableSelectionSkipsHomeTab()
{
    SubTabBar bar(4, 1, 8, 2);
    bar.addTab("Local Database");
    bar.addTableTab("x", QString());
    bar.addTableTab("Local Database", QString());
    bar.setCurrentIndex(1);
    bar.setCurrentTableTab("Local Database");
    QCOMPARE(bar.currentIndex(), 2);
    bar.setCurrentIndex(1);
    bar.setCurrentTableTab("nothing");
    QCOMPARE(bar.currentIndex(), 1);
}

QTEST_MAIN(TestTabBars)
#include "tst_tab_bars.moc"
