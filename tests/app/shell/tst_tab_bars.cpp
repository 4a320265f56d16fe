// The table tab bar and the card tab bars: tabs come and go only through
// the controller's calls, and every button reports its present tab.

#include "shell/ParentTabBar.h"
#include "shell/SubTabBar.h"

#include "common/style/KitResources.h"

#include "../StyleParseGuard.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Null when the tab has no push button on its right side, as with the home tab at index 0. The
// tests click the result directly, so they pass indexes from 1 on.
QPushButton *closeButtonOf(QTabBar *bar, int index)
{
    return qobject_cast<QPushButton *>(bar->tabButton(index, QTabBar::RightSide));
}
} // namespace

class TestTabBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKitResources();
        StyleParseGuard::install();
    }
    void cleanup()
    {
        // The scale and the language are static and would leak into the next test, where they
        // change tag widths and font sizes. They are restored before the style check, because a
        // failing QVERIFY2 returns at once.
        LenConverter::setRemScale(1.0);
        Tools::languageIndex = 0;
        const QStringList unparsed = StyleParseGuard::take();
        QVERIFY2(unparsed.isEmpty(), qPrintable(unparsed.join('\n')));
    }

    void tableTabsAddAndSelect();
    void tableCloseButtonsFollowRemoval();
    void tableRemovalByName();
    void tableSelectionSkipsHomeTab();
    void cardBarBuild();
    void cardButtonsFollowRemoval();
    void cardCloseLeavesTheTab();
    void removingCurrentSelectsPrevious();
    void cardLookups();
    void homeTabColours();
    void tagWidth_data();
    void tagWidth();
    void tagTextScalesWithItsTag_data();
    void tagTextScalesWithItsTag();
};

void TestTabBars::tableTabsAddAndSelect()
{
    LenConverter::setRemScale(1.5);
    SubTabBar bar(4, 1, 8, 2);
    QCOMPARE(bar.maximumHeight(), 45);
    QVERIFY(bar.styleSheet().contains("min-width: 345px;max-width: 345px;height: 44px;margin-top: 1px"));
    QVERIFY(bar.styleSheet().contains("border-left:1 px solid #ececec;"));
    // The spies come before the first addTab on purpose: QTabBar makes its first tab current by
    // itself, and that already counts as one report of the home tab.
    QSignalSpy home(&bar, &SubTabBar::homeTabClicked);
    QSignalSpy clicked(&bar, &SubTabBar::tabClicked);
    bar.addTab("Local Database");
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.at(0).at(0).toString(), QStringLiteral("Local Database"));

    // Adding a table tab returns its index and also selects it, so a single tabClicked with the
    // new name follows without any mouse click.
    QCOMPARE(bar.addTableTab("staff", ":/Info/Edit/Images/Info_Table.svg"), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("staff"));
    QCOMPARE(bar.tabToolTip(1), QStringLiteral("staff"));
    QCOMPARE(bar.tabData(1).toString(), QStringLiteral("staff"));
    QVERIFY(!bar.tabIcon(1).isNull());
    // An empty icon path is allowed and leaves the tab without an icon.
    QCOMPARE(bar.addTableTab("visitors", QString()), 2);
    QVERIFY(bar.tabIcon(2).isNull());
    QVERIFY(bar.containsTable("visitors"));
    // Table names are compared with case, so "Visitors" is a different table from "visitors".
    QVERIFY(!bar.containsTable("Visitors"));
    QCOMPARE(bar.tableNames(), (QStringList{"staff", "visitors"}));
    QVERIFY(!bar.tabButton(0, QTabBar::RightSide));

    // A table tab is current at this point, so going home is a real change of tab and gives the
    // second report.
    bar.showHomeTab();
    QCOMPARE(home.count(), 2);
}

// Tabs start as home 0, a 1, b 2 and c 3. A button must look up its tab's index at the moment of
// the click: an index remembered when the tab was added would be wrong as soon as an earlier tab
// goes.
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

    // Now b sits at 1 and c at 2, and the next two clicks must report those indexes and names.
    // Entry 0 in both spies is still the click on b made before the removal, so the new reports
    // are entries 1 and 2.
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

// Two tables may share a name. The list goes from twin, other, twin to other, twin, and the tabs
// follow: the twin at index 1 is gone, the later one moves from 3 to 2.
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
    // removeTab is QTabBar's own call and does not touch the list of names, so the list still
    // holds twin after its tab has gone. removeTableTab is what brings the two back in line.
    QCOMPARE(bar.tableNames(), (QStringList{"other", "twin"}));
    bar.removeTableTab("twin");
    QCOMPARE(bar.tableNames(), QStringList{"other"});
    QCOMPARE(bar.count(), 2);
    closeButtonOf(&bar, 1)->click();
    // An unknown name changes nothing, neither the list nor the tabs.
    bar.removeTableTab("missing");
    QCOMPARE(bar.tableNames(), QStringList{"other"});
}

// A table may be named like the home tab. The search leaves out index 0, so "Local Database"
// selects the table's tab at 2. A name that isn't found keeps the present tab, here 1.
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

// The tag sits on the left side of a card's tab and the close button on the right. The home tab
// has no tag, so index 0 gives null.
QPushButton *tagOf(QTabBar *bar, int index)
{
    return qobject_cast<QPushButton *>(bar->tabButton(index, QTabBar::LeftSide));
}

void TestTabBars::cardBarBuild()
{
    // The constructor's argument decides the home tab's text: 1 gives "Template", 0 gives
    // "Selection". Unlike the table bar, this bar adds its home tab itself, so cards start at
    // index 1.
    ParentTabBar design(1);
    ParentTabBar print(0);
    QCOMPARE(design.tabText(0), QStringLiteral("Template"));
    QCOMPARE(print.tabText(0), QStringLiteral("Selection"));
    QCOMPARE(design.maximumHeight(), 40);
    QVERIFY(design.isHomeTabCurrent());
    QVERIFY(design.cardNames().isEmpty());
    QVERIFY(!design.tabButton(0, QTabBar::RightSide) && !design.tabButton(0, QTabBar::LeftSide));

    QSignalSpy clicked(&design, &ParentTabBar::tabClicked);
    // The first argument is kept as the tab's data, the second becomes its tooltip and the name
    // that tabClicked reports. Adding also selects the tab, hence one report.
    QCOMPARE(design.addCardTab("/cards/a.plx", "Card A"), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("Card A"));
    QVERIFY(!design.isHomeTabCurrent());
    QCOMPARE(design.tabData(1).toString(), QStringLiteral("/cards/a.plx"));
    QCOMPARE(design.tabToolTip(1), QStringLiteral("Card A"));
    // The space at the end belongs to the tag's text, and the comparison is exact.
    QCOMPARE(tagOf(&design, 1)->text(), QStringLiteral("Template "));
    QCOMPARE(closeButtonOf(&design, 1)->maximumSize(), QSize(20, 20));
}

// Cards A to D sit at 1 to 4. Once B is removed C is at 2 and D at 3, so the close button of D
// must report 3 and no longer 4, and the tag of C must select index 2.
void TestTabBars::cardButtonsFollowRemoval()
{
    ParentTabBar bar(0);
    for (const char *name : {"A", "B", "C", "D"})
        bar.addCardTab(QString(), name);
    QSignalSpy requested(&bar, &QTabBar::tabCloseRequested);
    QSignalSpy closing(&bar, &ParentTabBar::tabAboutToClose);
    QSignalSpy clicked(&bar, &ParentTabBar::tabClicked);

    bar.removeCardTab("B");   // the tab at index 2 of four card tabs
    QCOMPARE(bar.cardNames(), (QStringList{"A", "C", "D"}));
    // Taking out a tab in front of the current one shifts the current index, which can itself be
    // reported as a selection. Those reports are dropped so that only the click on the tag is
    // counted.
    clicked.clear();
    closeButtonOf(&bar, 3)->click();   // the former index-4 tab
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), 3);
    QCOMPARE(closing.at(0).at(0).toString(), QStringLiteral("D"));
    // A click on the tag has to select its tab just as a click on the tab would, since the button
    // covers that part of the tab and takes the mouse press.
    tagOf(&bar, 2)->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("C"));
}

// The close button only announces the wish to close. The home tab and the card are both still
// there afterwards, and the tab goes when removeCardTab is called.
void TestTabBars::cardCloseLeavesTheTab()
{
    ParentTabBar bar(1);
    bar.addCardTab(QString(), "Only");
    QSignalSpy closing(&bar, &ParentTabBar::tabAboutToClose);
    closeButtonOf(&bar, 1)->click();
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.at(0).at(0).toString(), QStringLiteral("Only"));
    QCOMPARE(bar.count(), 2);
    QVERIFY(bar.containsCard("Only"));
}

void TestTabBars::removingCurrentSelectsPrevious()
{
    ParentTabBar bar(1);
    bar.addCardTab(QString(), "A");
    bar.addCardTab(QString(), "B");
    bar.setCurrentCardTab("A");
    bar.setCurrentCardTab("B");
    // Both spies start after the setup, so the selections made while adding and switching cards
    // are not counted.
    QSignalSpy clicked(&bar, &ParentTabBar::tabClicked);
    QSignalSpy home(&bar, &ParentTabBar::homeTabClicked);
    bar.removeCardTab("B");
    QCOMPARE(bar.currentIndex(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("A"));
    // Reports of the home tab: one from this call, and a second when A, the last card, is removed
    // and nothing but the home tab is left to select.
    bar.showHomeTab();
    bar.setCurrentCardTab("A");
    bar.removeCardTab("A");
    QCOMPARE(home.count(), 2);
    QVERIFY(bar.isHomeTabCurrent());
}

void TestTabBars::cardLookups()
{
    ParentTabBar bar(1);
    bar.addCardTab(QString(), "Template");   // named like the home tab
    bar.addCardTab(QString(), "Other");
    // This lookup does include the home tab, so a card named like it gives 0, and so does a name
    // that isn't there. A result of 0 therefore doesn't tell whether the card exists; containsCard
    // answers that.
    QCOMPARE(bar.indexOfCardTab("Template"), 0);
    QCOMPARE(bar.indexOfCardTab("Other"), 2);
    QCOMPARE(bar.indexOfCardTab("missing"), 0);
    bar.showHomeTab();
    bar.setCurrentCardTab("Template");
    QCOMPARE(bar.currentIndex(), 1);   // never the home tab
    QVERIFY(bar.containsCard("Other"));
    QVERIFY(!bar.containsCard("other"));

    // A rename changes the name in the list and the tooltip but leaves the tab's text as it was.
    bar.renameCardTab("Other", "Renamed");
    QCOMPARE(bar.tabToolTip(2), QStringLiteral("Renamed"));
    QCOMPARE(bar.tabText(2), QStringLiteral("Other"));   // the caller sets the text
    QCOMPARE(bar.cardNames(), (QStringList{"Template", "Renamed"}));

    // Removing the card named like the home tab removes the card's tab.
    bar.removeCardTab("Template");
    // What remains is the home tab and the renamed card, whose text is still "Other". Had the
    // search begun at index 0, the home tab would have been removed instead.
    QCOMPARE(bar.count(), 2);
    QCOMPARE(bar.tabText(0), QStringLiteral("Template"));
    QCOMPARE(bar.tabText(1), QStringLiteral("Other"));
    bar.removeCardTab("nothing");
    QCOMPARE(bar.count(), 2);
}

void TestTabBars::homeTabColours()
{
    ParentTabBar bar(1);
    bar.addCardTab(QString(), "A");
    bar.resize(800, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The pixel at (10, 30) falls within the home tab at the left end. The card just added is the
    // current tab, so this is the home tab's unselected colour; the darker one appears once it is
    // selected.
    QCOMPARE(bar.grab().toImage().pixelColor(10, 30), QColor("#227547"));
    bar.showHomeTab();
    QCOMPARE(bar.grab().toImage().pixelColor(10, 30), QColor("#1d643c"));
}

// Widths are in pixels at scale 1.5: language 1 gets a tag of 60 rem, which is 90 px, and
// languages 0 and 3 get 80 rem, which is 120 px.
void TestTabBars::tagWidth_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("width");
    QTest::newRow("Chinese") << 1 << 90;
    QTest::newRow("English") << 0 << 120;
    QTest::newRow("German") << 3 << 120;
}

void TestTabBars::tagWidth()
{
    QFETCH(int, language);
    QFETCH(int, width);
    // Language and scale are both set before the card is added, because the tag gets its text and
    // width when its tab is made.
    Tools::languageIndex = language;
    LenConverter::setRemScale(1.5);
    ParentTabBar bar(0);
    bar.addCardTab(QString(), "A");
    QCOMPARE(tagOf(&bar, 1)->maximumWidth(), width);
}

void TestTabBars::tagTextScalesWithItsTag_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("language");
    QTest::newRow("small screen") << 0.5 << 0;
    QTest::newRow("plain") << 1.0 << 0;
    QTest::newRow("150 %") << 1.5 << 0;
    QTest::newRow("150 %, German") << 1.5 << 3;
    QTest::newRow("200 %") << 2.0 << 0;
}

// The tag's text is sized like the tag itself, so it neither spills out of a
// small tag nor shrinks to a dot in a large one.
void TestTabBars::tagTextScalesWithItsTag()
{
    QFETCH(double, scale);
    QFETCH(int, language);
    Tools::languageIndex = language;
    LenConverter::setRemScale(scale);
    ParentTabBar bar(1);
    // The bar's height follows the scale as well: 40 rem is 20 px at 0.5 and 80 px at 2.0, so the
    // tag is laid out in a bar of matching size.
    bar.resize(1200, LenConverter::iniRemToPx(40));
    bar.addCardTab(QString(), "A");
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QPushButton *tag = tagOf(&bar, 1);
    tag->ensurePolished();
    // The font must be 12 rem at every scale: 6 px at 0.5, 12 at 1.0, 18 at 1.5 and 24 at 2.0. The
    // two checks below measure the text with this very font, so they hold for the platform's real
    // glyph sizes and not only for the nominal ones.
    QCOMPARE(tag->font().pixelSize(), LenConverter::iniRemToPx(12));
    const QFontMetrics fm(tag->font());
    QVERIFY2(fm.horizontalAdvance(tag->text()) <= tag->width(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(fm.horizontalAdvance(tag->text())).arg(tag->width())));
    QVERIFY2(fm.height() <= tag->height(),
             qPrintable(QStringLiteral("%1 px high text in %2 px").arg(fm.height()).arg(tag->height())));
}

QTEST_MAIN(TestTabBars)
#include "tst_tab_bars.moc"
