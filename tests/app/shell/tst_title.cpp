// The title bar's quick buttons per page mode, the customise menu and the
// lists it keeps in programSettings.

#include "shell/Title.h"

#include "common/settings/ConfigSettings.h"
#include "common/style/KitResources.h"

#include "../StyleParseGuard.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {
// Asks isHidden() because isVisible() is false for every child while the title bar itself isn't
// shown. Keys come out in quickKeys() order, whatever the order in the stored list.
QList<int> shownKeys(const Title &title)
{
    QList<int> keys;
    for (int key : Title::quickKeys()) {
        if (!title.quickButton(key)->isHidden())
            keys << key;
    }
    return keys;
}

// The ticks in the menu, read separately from the buttons so that tests can require both to agree.
QList<int> checkedKeys(const Title &title)
{
    QList<int> keys;
    for (int key : Title::quickKeys()) {
        if (title.menuEntry(key)->isChecked())
            keys << key;
    }
    return keys;
}

// The entries a mode offers, ticked or not. An action's visibility is its own flag, so the menu
// needn't be open.
QList<int> visibleEntries(const Title &title)
{
    QList<int> keys;
    for (int key : Title::quickKeys()) {
        if (title.menuEntry(key)->isVisible())
            keys << key;
    }
    return keys;
}

// Returns a reference into the global settings, so assigning to it changes what the next Title
// reads. The array order is the mode numbering 0 to 5; other values aren't checked and would read
// past the end.
QStringList &listOf(int mode)
{
    QStringList *lists[] = {&programSettings.menuPrintFolder, &programSettings.menuPrintCard,
                            &programSettings.menuDesignFolder, &programSettings.menuDesignCard,
                            &programSettings.menuDatabase, &programSettings.menuSettings};
    return *lists[mode];
}
} // namespace

// The tests share programSettings, the language index and the rem scale, all of them global.
// init() and cleanup() put these back around each data row, so rows don't depend on the order they
// run in. Most tests set the globals first and construct a Title afterwards.
class TestTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKitResources();
        // Starts collecting style sheets that fail to parse; cleanup() fetches the collected
        // messages after each row and fails it if there are any.
        StyleParseGuard::install();
    }
    // Toggling a menu entry writes into programSettings, so each row starts again from the
    // first-start lists.
    void init() { programSettings = ConfigSettings(); }
    void cleanup()
    {
        // The resets come before the check because a failing QVERIFY2 returns at once and would
        // otherwise leave the language and scale changed for the next row.
        Tools::languageIndex = 0;
        LenConverter::setRemScale(1.0);
        const QStringList unparsed = StyleParseGuard::take();
        QVERIFY2(unparsed.isEmpty(), qPrintable(unparsed.join('\n')));
    }

    void modes_data();
    void modes();
    void changeRewritesOnlyTheCurrentMode_data();
    void changeRewritesOnlyTheCurrentMode();
    void databaseChoiceSurvivesModeChanges();
    void headerEntryStays();
    void menuWidth_data();
    void menuWidth();
    void buttonsEmitTheirCodes();
    void windowButtons();
    void spacingsAtTheEnds_data();
    void spacingsAtTheEnds();
};

void TestTitle::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("stored");   // "<default>": the first-start list
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("entries");
    // A marker that modes() recognises and doesn't store, which leaves the list from init() in
    // place. In these rows key 13 is offered but not shown.
    const QStringList first{"<default>"};
    QTest::newRow("0 first start") << 0 << first << QList<int>{11, 12} << QList<int>{11, 12, 13};
    QTest::newRow("1 first start") << 1 << first << QList<int>{1, 2, 7, 11, 12} << QList<int>{1, 2, 7, 11, 12, 13};
    QTest::newRow("2 first start") << 2 << first << QList<int>{3, 11, 12} << QList<int>{3, 11, 12, 13};
    QTest::newRow("3 first start") << 3 << first << QList<int>{3, 4, 7, 8, 9, 11, 12}
                                   << QList<int>{3, 4, 7, 8, 9, 11, 12, 13};
    QTest::newRow("4 first start") << 4 << first << QList<int>{5, 6, 7, 11, 12} << QList<int>{5, 6, 7, 11, 12, 13};
    QTest::newRow("5 first start") << 5 << first << QList<int>{11, 12} << QList<int>{11, 12, 13};
    // An empty list is a choice of its own and doesn't fall back to the first-start list: no
    // button shows, yet the menu still offers all eight entries.
    QTest::newRow("empty list") << 3 << QStringList{} << QList<int>{} << QList<int>{3, 4, 7, 8, 9, 11, 12, 13};
    QTest::newRow("out of order") << 3 << QStringList{"13", "9", "4", "8", "3"} << QList<int>{3, 4, 8, 9, 13}
                                  << QList<int>{3, 4, 7, 8, 9, 11, 12, 13};
    // 6 counts once, "x" and the empty string are no numbers, and 1 and 10 aren't offered in mode
    // 4. That leaves 5 and 6, shown in key order.
    QTest::newRow("twice, junk, not offered") << 4 << QStringList{"6", "x", "6", "1", "", "10", "5"}
                                              << QList<int>{5, 6} << QList<int>{5, 6, 7, 11, 12, 13};
}

void TestTitle::modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, entries);
    if (stored != QStringList{"<default>"})
        listOf(mode) = stored;
    const QStringList before = listOf(mode);
    Title title;
    QCOMPARE(title.pageMode(), 0);
    // In the mode 0 rows this asks for the mode the title already has, and the result must be just
    // as complete.
    title.setPageMode(mode);
    QCOMPARE(title.pageMode(), mode);
    QCOMPARE(shownKeys(title), shown);
    QCOMPARE(checkedKeys(title), shown);
    QCOMPARE(visibleEntries(title), entries);
    // A ticked entry carries an icon; changeRewritesOnlyTheCurrentMode checks that unticking
    // removes it.
    for (int key : shown)
        QVERIFY(!title.menuEntry(key)->icon().isNull());
    QVERIFY(title.customizeButton()->isVisibleTo(&title));
    QCOMPARE(listOf(mode), before);   // applying a mode writes nothing

    // The buttons keep their row order in the bar.
    title.resize(1200, title.height());
    // Positions are only settled once the bar is shown and laid out, so the order check can't be
    // made earlier.
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    int x = -1;
    for (int key : shown) {
        QVERIFY(title.quickButton(key)->x() > x);
        x = title.quickButton(key)->x();
    }
}

void TestTitle::changeRewritesOnlyTheCurrentMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("toggled");
    QTest::addColumn<QStringList>("after");
    // The new list is made up of the keys ticked in this mode, here 11 and 12 plus the toggled 13.
    // A key that mode 0 doesn't offer, such as 9, must not be in it.
    QTest::newRow("0 drops key 9") << 0 << 13 << QStringList{"11", "12", "13"};
    QTest::newRow("1 refresh off") << 1 << 7 << QStringList{"1", "2", "11", "12"};
    QTest::newRow("2 new card off") << 2 << 3 << QStringList{"11", "12"};
    QTest::newRow("3 help on") << 3 << 13 << QStringList{"3", "4", "7", "8", "9", "11", "12", "13"};
    QTest::newRow("4 about off") << 4 << 12 << QStringList{"5", "6", "7", "11"};
    QTest::newRow("5 language off") << 5 << 11 << QStringList{"12"};
}

void TestTitle::changeRewritesOnlyTheCurrentMode()
{
    QFETCH(int, mode);
    QFETCH(int, toggled);
    QFETCH(QStringList, after);
    Title title;
    title.setPageMode(mode);
    QList<QStringList> others;
    // Copied after the mode is set, so the comparison at the end sees only what the toggle wrote.
    for (int m = 0; m < 6; ++m)
        others << listOf(m);
    QAction *entry = title.menuEntry(toggled);
    // Lets one test serve both directions. For "1 refresh off" key 7 starts ticked, so afterwards
    // its button is hidden and its icon gone; for "3 help on" both are the other way round.
    const bool wasChecked = entry->isChecked();
    entry->trigger();
    QCOMPARE(entry->isChecked(), !wasChecked);
    QCOMPARE(title.quickButton(toggled)->isHidden(), wasChecked);
    QCOMPARE(entry->icon().isNull(), wasChecked);
    QCOMPARE(listOf(mode), after);
    for (int m = 0; m < 6; ++m) {
        if (m != mode)
            QCOMPARE(listOf(m), others.at(m));
    }
}

void TestTitle::databaseChoiceSurvivesModeChanges()
{
    // Starts from nothing chosen, so the keys shown later are exactly those toggled here.
    programSettings.menuDatabase = QStringList{};
    Title title;
    title.setPageMode(4);
    title.menuEntry(5)->trigger();   // "New Table" only
    QCOMPARE(shownKeys(title), QList<int>{5});
    title.setPageMode(1);
    title.menuEntry(7)->trigger();   // Refresh off in mode 1 only
    title.setPageMode(3);
    // The modes share one button and one entry for key 7. Switching it off in mode 1 must not
    // carry over, so each mode change has to apply that mode's own list.
    QVERIFY(!title.quickButton(7)->isHidden());
    title.setPageMode(4);
    QCOMPARE(shownKeys(title), QList<int>{5});
    QCOMPARE(checkedKeys(title), QList<int>{5});
    title.menuEntry(6)->trigger();   // "Save Table"
    QCOMPARE(shownKeys(title), (QList<int>{5, 6}));
    QCOMPARE(programSettings.menuDatabase, (QStringList{"5", "6"}));
    QCOMPARE(programSettings.menuPrintCard, (QStringList{"1", "2", "11", "12"}));
}

void TestTitle::headerEntryStays()
{
    Title title;
    QAction *header = title.headerEntry();
    QCOMPARE(title.quickMenu()->actions().first(), header);
    // The header plus one entry for each of the 12 quick keys. Entries a mode doesn't offer are
    // hidden, not removed, so the count holds in every mode.
    QCOMPARE(title.quickMenu()->actions().size(), 13);
    QCOMPARE(header->text(), QStringLiteral("Custom Quick Toolbar"));
    for (int mode = 0; mode < 6; ++mode) {
        title.setPageMode(mode);
        QVERIFY(header->isVisible());
    }
    // Disabled, so a click in the open menu does nothing.
    QVERIFY(!header->isEnabled());
    QVERIFY(!header->isCheckable());
    QSignalSpy triggered(header, &QAction::triggered);
    QMenu *menu = title.quickMenu();
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Needs the menu on screen, as the click goes to the place where the header is drawn. The menu
    // must also stay open afterwards.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(header).center());
    QCOMPARE(triggered.count(), 0);
    QVERIFY(menu->isVisible());
    menu->hide();
    // The loop above ended in mode 5, which is why 5 is expected after the rejected call.
    title.setPageMode(7);   // no such mode: nothing changes
    QCOMPARE(title.pageMode(), 5);
}

void TestTitle::menuWidth_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::newRow("English") << 0 << 1.0 << 189;
    QTest::newRow("Japanese") << 2 << 1.0 << 189;
    QTest::newRow("German") << 3 << 1.0 << 229;
    // 229 × 1.5 is 343.5, which becomes 344; the last row's 189 × 1.5 is 283.5 and becomes 284.
    QTest::newRow("French") << 4 << 1.5 << 344;
    QTest::newRow("Spanish") << 5 << 1.0 << 229;
    QTest::newRow("none") << -1 << 1.5 << 284;
}

void TestTitle::menuWidth()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(int, width);
    Tools::languageIndex = language;
    LenConverter::setRemScale(scale);
    Title title;
    QCOMPARE(title.quickMenu()->maximumWidth(), width);
    QCOMPARE(title.customizeButton()->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(title.customizeButton()->menu(), title.quickMenu());
}

void TestTitle::buttonsEmitTheirCodes()
{
    Title title;
    QSignalSpy spy(&title, &Title::signalType);
    // Matched with quickKeys() by position, not by key number, so a key added there needs its code
    // at the same place here.
    const QList<int> codes{89, 77, 56, 53, 27, 18, 20, 73, 72, 46, 47, 48};
    const QList<int> keys = Title::quickKeys();
    for (int i = 0; i < keys.size(); ++i)
        title.quickButton(keys.at(i))->click();
    QCOMPARE(spy.count(), codes.size());
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(int(spy.at(i).at(0).value<MENU_SIGNAL_TYPE>()), codes.at(i));
}

void TestTitle::windowButtons()
{
    Title title;
    QSignalSpy closing(&title, &Title::onCloseClicked);
    QSignalSpy minimising(&title, &Title::onMinClicked);
    title.closeButton()->click();
    title.minimizeButton()->click();
    QCOMPARE(closing.count(), 1);
    QCOMPARE(minimising.count(), 1);
    QCOMPARE(title.closeButton()->maximumSize(), QSize(48, 18));
    // The close button turns to its hover icon under the pointer and back.
    auto iconImage = [&title] { return title.closeButton()->icon().pixmap(11, 11).toImage(); };
    const QImage normal = iconImage();
    QEvent enter(QEvent::Enter);
    // Delivered directly and handled before the call returns, so the real pointer needn't move and
    // nothing has to be waited for.
    QApplication::sendEvent(title.closeButton(), &enter);
    QVERIFY(iconImage() != normal);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(title.closeButton(), &leave);
    QCOMPARE(iconImage(), normal);
    QCOMPARE(title.maximumHeight(), 28);
}

void TestTitle::spacingsAtTheEnds_data()
{
    // At 2.0 the right-hand gap doubles with the scale while the left one stays at 10 pixels, so
    // the second row tells the two rules apart.
    QTest::addColumn<double>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("192 dpi") << 2.0;
}

void TestTitle::spacingsAtTheEnds()
{
    // The quick buttons start 10 pixels in, whatever the screen; the window
    // buttons end 6 rem before the right edge.
    QFETCH(double, scale);
    LenConverter::setRemScale(scale);
    Title title;
    title.resize(LenConverter::iniRemToPx(800), title.maximumHeight());
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QToolButton *first = nullptr;
    for (int key : Title::quickKeys()) {
        if (!title.quickButton(key)->isHidden()) {
            first = title.quickButton(key);
            break;
        }
    }
    QVERIFY(first);
    QCOMPARE(first->geometry().left(), 10);
    // QRect::right() is the last column inside the button, hence the -1. In a bar 800 wide with
    // the button ending at column 793, the gap is 800 - 1 - 793 = 6.
    QCOMPARE(title.width() - 1 - title.closeButton()->geometry().right(), LenConverter::iniRemToPx(6));
}

QTEST_MAIN(TestTitle)
#include "tst_title.moc"
