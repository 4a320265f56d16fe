// Navigation bar and its reorderable list: repair of the stored order,
// selection, expand and collapse, and drags through plain mouse events.

#include "shell/DragListItem.h"
#include "shell/NavigationBar.h"
#include "shell/NavigationButton.h"
#include "shell/NavigationListWidget.h"

#include "common/settings/ConfigSettings.h"
#include "common/style/KitResources.h"

#include "../StyleParseGuard.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {
// sendEvent() delivers synchronously, so whatever the handlers do at once can be checked as soon
// as this returns. `button` is the button that caused the event and `held` the buttons down
// afterwards: a press passes left for both, a move passes NoButton with left held, a release
// passes left with nothing held. `pos` is in the coordinates of `target`.
void send(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A left-button drag from one viewport point to another through one
// intermediate move; reports the floating windows seen while it ran.
struct DragResult
{
    // QPointer turns null when its label is deleted, so a test can keep these past the release and
    // see whether the windows are really gone.
    QPointer<QLabel> picture;
    QPointer<QLabel> line;
};

DragResult drag(NavigationListWidget *list, const QPoint &from, const QPoint &to)
{
    QWidget *vp = list->viewport();
    send(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(vp, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(vp, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Read before the release: by the time that event has been handled the list returns null for
    // both.
    DragResult seen{list->dragPicture(), list->insertionLine()};
    send(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return seen;
}

// The point lies a quarter of the row height below its top edge, in viewport coordinates as send()
// needs them. With top 0 and height 40 that is y = 10, clear of the middle where the drop side
// changes.
QPoint upperHalf(NavigationListWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    return QPoint(r.center().x(), r.top() + r.height() / 4);
}

QPoint lowerHalf(NavigationListWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    // QRect::bottom() is top + height - 1, so a row with top 0 and height 40 gives 39 - 10 = 29,
    // below the middle.
    return QPoint(r.center().x(), r.bottom() - r.height() / 4);
}

// Order expected from fresh settings or after a repair. Tests that name rows by number rely on it:
// Print_Card is row 0, Database row 2, Settings row 3.
const QStringList kDefault{"Print_Card", "Create_Card", "Database", "Settings", "Help"};
} // namespace

// The tests build their own widgets but share global state: programSettings, the language index
// and the rem scale. init() and cleanup() put these back around each test and each data row, so a
// test must set them before it constructs the widget that reads them.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initKitResources();
        StyleParseGuard::install();
    }
    // Drops write the new order into programSettings; without this reset it would carry over into
    // the next data row.
    void init() { programSettings = ConfigSettings(); }
    // Qt Test runs this after a failed test too, so widths() cannot leak its language or scale by
    // returning early.
    void cleanup()
    {
        Tools::languageIndex = 0;
        LenConverter::setRemScale(1.0);
        // Strings collected by the guard while the test ran make that same test fail, listed one
        // to a line.
        const QStringList unparsed = StyleParseGuard::take();
        QVERIFY2(unparsed.isEmpty(), qPrintable(unparsed.join('\n')));
    }

    // Qt Test finds slots by name: a slot ending in _data fills the table for the slot without the
    // suffix and does not run as a test itself.
    void storedOrderRepair_data();
    void storedOrderRepair();
    void selectionReportsKeys();
    void setCurrentNavigationIsSilent();
    void collapseKeepsAndReEmitsCurrent();
    void widths_data();
    void widths();
    void drops_data();
    void drops();
    void dragFromEmptySpace();
    void missingIcon();
    void expandButtonArrow();
};

void TestNavigation::storedOrderRepair_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("order");
    // Kept apart from `order` because a stored key can survive in the settings and still get no
    // row.
    QTest::addColumn<QStringList>("rows");
    // A list holding one empty string has count 1, unlike the empty list in the next row; both
    // must end as the default.
    QTest::newRow("first start") << QStringList{QString()} << kDefault << kDefault;
    QTest::newRow("missing key") << QStringList{} << kDefault << kDefault;
    // Four valid keys are not completed with the missing Create_Card: the whole order falls back
    // to the default and the user's sequence is lost.
    QTest::newRow("four keys") << QStringList{"Help", "Settings", "Database", "Print_Card"} << kDefault << kDefault;
    // The lower-case c in Print_card matches no key. With five entries the stored order stays as
    // it is, but the list shows four rows and Help becomes the current one.
    const QStringList misspelt{"Help", "Print_card", "Database", "Settings", "Create_Card"};
    QTest::newRow("misspelt kept") << misspelt << misspelt
                                   << QStringList{"Help", "Database", "Settings", "Create_Card"};
    const QStringList reordered{"Settings", "Help", "Database", "Create_Card", "Print_Card"};
    QTest::newRow("own order") << reordered << reordered << reordered;
}

void TestNavigation::storedOrderRepair()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, order);
    QFETCH(QStringList, rows);
    // Must precede the bar, whose constructor reads the stored order and writes the repaired one
    // back.
    programSettings.navList = stored;
    NavigationBar bar;
    QCOMPARE(programSettings.navList, order);
    QCOMPARE(bar.navigationList()->keys(), rows);
    QCOMPARE(bar.currentNavigation(), rows.first());   // set during construction, nothing emitted
    QVERIFY(bar.previousNavigation().isEmpty());
}

void TestNavigation::selectionReportsKeys()
{
    NavigationBar bar;
    QSignalSpy spy(&bar, &NavigationBar::navigationTextChanged);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    NavigationListWidget *list = bar.navigationList();
    // Row 2 is Database in the default order. The previous key is then Print_Card, which became
    // current during construction.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, upperHalf(list, 2));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Database"));
    QCOMPARE(bar.currentNavigation(), QStringLiteral("Database"));
    QCOMPARE(bar.previousNavigation(), QStringLiteral("Print_Card"));
    QVERIFY(!list->dragPicture());   // a click is not a drag
}

void TestNavigation::setCurrentNavigationIsSilent()
{
    NavigationBar bar;
    QSignalSpy spy(&bar, &NavigationBar::navigationTextChanged);
    bar.setCurrentNavigation("Settings");
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.currentNavigation(), QStringLiteral("Settings"));
    QCOMPARE(bar.navigationList()->currentRow(), 3);
    QCOMPARE(bar.previousNavigation(), QStringLiteral("Print_Card"));

    bar.setCurrentNavigation("Settings");   // the current row: only the previous key moves
    QCOMPARE(bar.previousNavigation(), QStringLiteral("Settings"));
    QCOMPARE(bar.currentNavigation(), QStringLiteral("Settings"));

    // An unknown key leaves the current row and key alone.
    bar.setCurrentNavigation("Nowhere");
    QCOMPARE(bar.currentNavigation(), QStringLiteral("Settings"));
    QCOMPARE(bar.navigationList()->currentRow(), 3);
    QCOMPARE(spy.count(), 0);
}

void TestNavigation::collapseKeepsAndReEmitsCurrent()
{
    NavigationBar bar;
    bar.setCurrentNavigation("Database");
    QSignalSpy keys(&bar, &NavigationBar::navigationTextChanged);
    QSignalSpy finished(&bar, &NavigationBar::animationFinished);
    QSignalSpy started(&bar, &NavigationBar::animationStarted);
    // click() runs the handlers before it returns, so the checks up to the wait see the bar at the
    // start of the animation: the texts are already cleared and the tool tip set, while the final
    // width comes later.
    bar.expandButton()->click();
    QVERIFY(!bar.isExpanded());
    QCOMPARE(started.count(), 1);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toString(), QStringLiteral("Database"));
    // The current key is reported again without a change of row, so previous and current are now
    // both Database.
    QCOMPARE(bar.previousNavigation(), QStringLiteral("Database"));
    QCOMPARE(bar.navigationList()->currentRow(), 2);
    QVERIFY(bar.titleLabel()->text().isEmpty());
    QListWidgetItem *row = bar.navigationList()->item(2);
    QCOMPARE(row->data(Qt::ToolTipRole).toString(), QStringLiteral("Database"));
    QVERIFY(bar.navigationList()->dragListItem(row)->text().isEmpty());
    // QPropertyAnimation finds its property by this string, so renaming the property means
    // changing both.
    QCOMPARE(bar.widthAnimation()->propertyName(), QByteArray("m_expandWidth"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(bar.width(), 60);
    QCOMPARE(bar.expandWidth(), 60.0);

    bar.expandButton()->click();
    // The spy keeps counting across both clicks, so the second report is entry 1.
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(1).at(0).toString(), QStringLiteral("Database"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(bar.width(), 150);
    QCOMPARE(bar.titleLabel()->text(), QStringLiteral("Plaquette"));
    QVERIFY(!bar.navigationList()->item(2)->data(Qt::ToolTipRole).isValid());
}

// Expected pixels are already scaled: Spanish at 1.5 is 190 * 1.5 = 285, Japanese 150 * 1.5 = 225,
// and the collapsed 60 becomes 90.
void TestNavigation::widths_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("expanded");
    QTest::addColumn<int>("collapsed");
    QTest::newRow("English") << 0 << 1.0 << 150 << 60;
    QTest::newRow("German") << 3 << 1.0 << 170 << 60;
    QTest::newRow("French") << 4 << 1.0 << 190 << 60;
    QTest::newRow("Spanish 1.5") << 5 << 1.5 << 285 << 90;
    QTest::newRow("Japanese 1.5") << 2 << 1.5 << 225 << 90;
}

void TestNavigation::widths()
{
    QFETCH(int, language);
    QFETCH(double, scale);
    QFETCH(int, expanded);
    QFETCH(int, collapsed);
    Tools::languageIndex = language;
    LenConverter::setRemScale(scale);
    NavigationBar bar;
    QCOMPARE(int(bar.expandedWidth()), expanded);
    QCOMPARE(int(bar.collapsedWidth()), collapsed);
    QCOMPARE(bar.navigationList()->maximumWidth(), expanded);   // the list keeps its width collapsed too
}

void TestNavigation::drops_data()
{
    QTest::addColumn<int>("from");
    // -1 stands for the empty space below the last row; `lower` has no effect then.
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("current");   // -1: unchanged
    // Taking out row 0 moves Database from row 2 to row 1, so a drop below it lands on row 2, not
    // 3.
    QTest::newRow("row 0 to lower half of row 2")
        << 0 << 2 << true << QStringList{"Create_Card", "Database", "Print_Card", "Settings", "Help"} << 2;
    // Moving upwards shifts nothing above the target, so the row lands on 0 itself.
    QTest::newRow("row 3 to upper half of row 0")
        << 3 << 0 << false << QStringList{"Settings", "Print_Card", "Create_Card", "Database", "Help"} << 0;
    QTest::newRow("row 1 to lower half of last row")
        << 1 << 4 << true << QStringList{"Print_Card", "Database", "Settings", "Help", "Create_Card"} << 4;
    QTest::newRow("own row") << 2 << 2 << true << kDefault << -1;
    QTest::newRow("empty space") << 1 << -1 << true << kDefault << -1;
}

void TestNavigation::drops()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, lower);
    QFETCH(QStringList, order);
    QFETCH(int, current);
    NavigationBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    NavigationListWidget *list = bar.navigationList();
    QSignalSpy keys(&bar, &NavigationBar::navigationTextChanged);

    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const QPoint target = to < 0 ? QPoint(last.center().x(), last.bottom() + 20)
                                 : (lower ? lowerHalf(list, to) : upperHalf(list, to));
    // The press lands on row `from` and selects it, even when the drop then changes nothing.
    const DragResult seen = drag(list, upperHalf(list, from), target);
    QVERIFY(seen.picture);
    QVERIFY(seen.line);
    QVERIFY(!list->dragPicture());
    QVERIFY(!list->insertionLine());
    // The list has let go of the labels already, but their deletion may need the event loop, which
    // QTRY_VERIFY keeps running while it polls.
    QTRY_VERIFY(!seen.picture && !seen.line);   // both floating windows are deleted

    QCOMPARE(list->keys(), order);
    if (current < 0) {
        QCOMPARE(programSettings.navList, kDefault);
        QCOMPARE(list->currentRow(), from);   // the press selected it
    } else {
        QCOMPARE(programSettings.navList, order);
        // The selection follows the dragged row: in the first case Print_Card is current again,
        // now at row 2.
        QCOMPARE(list->currentRow(), current);
        QCOMPARE(bar.currentNavigation(), order.at(current));
        QCOMPARE(keys.last().at(0).toString(), order.at(current));
    }
}

void TestNavigation::dragFromEmptySpace()
{
    // The sixth key gets no row, yet it does not trigger a reset to the default, so Help is still
    // row 4.
    programSettings.navList = QStringList{"Print_Card", "Create_Card", "Database", "Settings", "Help", "Bogus"};
    NavigationBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    NavigationListWidget *list = bar.navigationList();
    QWidget *vp = list->viewport();
    const QRect last = list->visualItemRect(list->item(4));
    const QPoint empty(last.center().x(), last.bottom() + 20);
    // Sent by hand because drag() has a single intermediate point at the midpoint, while this path
    // must start on no row and then cross the last one.
    send(vp, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    send(vp, QEvent::MouseMove, lowerHalf(list, 4), Qt::NoButton, Qt::LeftButton);   // picks up the last row
    // The upper half of row 1 means before Create_Card, so Help lands on row 1.
    send(vp, QEvent::MouseMove, upperHalf(list, 1), Qt::NoButton, Qt::LeftButton);
    send(vp, QEvent::MouseButtonRelease, upperHalf(list, 1), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(list->keys(), (QStringList{"Print_Card", "Help", "Create_Card", "Database", "Settings"}));
    QCOMPARE(programSettings.navList, list->keys());   // the unknown key is gone with the drop
}

void TestNavigation::missingIcon()
{
    // Set before the list is built, as the expected icon sizes below are for a scale of 1.5.
    LenConverter::setRemScale(1.5);
    NavigationListWidget list;
    list.addNavigationItem("Print Card", ":/navigationBar/Images/Nav_Print.svg", "Print_Card", QString(), false);
    list.addNavigationItem("Broken", ":/no/such/icon.svg", "Create_Card", "tip", true);
    list.addNavigationItem("Database", ":/navigationBar/Images/Nav_Database.svg", "Database", QString(), false);
    DragListItem *good = list.dragListItem(list.item(0));
    DragListItem *broken = list.dragListItem(list.item(1));
    QCOMPARE(good->iconPath(), QStringLiteral(":/navigationBar/Images/Nav_Print.svg"));
    QCOMPARE(good->iconLabel()->maximumSize(), QSize(30, 30));
    // A path that cannot be loaded is not kept: the row reports an empty one and its icon label
    // gets a larger maximum, 38 instead of 30.
    QVERIFY(broken->iconPath().isEmpty());
    QCOMPARE(broken->iconLabel()->maximumSize(), QSize(38, 38));
    QCOMPARE(list.item(1)->data(Qt::ToolTipRole).toString(), QStringLiteral("tip"));
    QCOMPARE(list.currentRow(), -1);   // adding selects nothing

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Row 1 dropped below row 2 ends on row 2, since Database moves up into the gap.
    drag(&list, upperHalf(&list, 1), lowerHalf(&list, 2));
    QCOMPARE(list.keys(), (QStringList{"Print_Card", "Database", "Create_Card"}));
    // Looked up again by its new row; `broken` was fetched for the row as it stood before the
    // drop.
    DragListItem *moved = list.dragListItem(list.item(2));
    QCOMPARE(moved->text(), QStringLiteral("Broken"));
    QVERIFY(moved->iconPath().isEmpty());
    QVERIFY(!list.item(2)->data(Qt::ToolTipRole).isValid());   // a moved row has no tool tip
}

void TestNavigation::expandButtonArrow()
{
    NavigationButton button(QString(), ":/navigationBar/Images/Nav_Scale.svg");
    QVERIFY(button.isCheckable());
    QCOMPARE(button.toolTip(), QStringLiteral("Telescopic navigation"));
    // toImage() takes a copy of the picture now, so the later change of the label's pixmap cannot
    // alter it.
    const QImage unchecked = button.arrowLabel()->pixmap()->toImage();
    button.setChecked(true);
    QVERIFY(button.arrowLabel()->pixmap()->toImage() != unchecked);
    QSignalSpy doubled(&button, &NavigationButton::doubleClicked);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseDClick(&button, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
