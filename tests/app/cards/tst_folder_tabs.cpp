// The template-type groups and the folder tabs over a real PLDB.ac1: pages
// built on the first show with their tile kinds, the folders' pages made in
// turn after it, the folder bar, creating,
// removing and renaming pages, selection across pages, the tab drag that
// announces one new order, the wheel, and the search box.
#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/FolderTabBar.h"
#include "cards/FolderTabWidget.h"
#include "cards/SearchCardResultTopTip.h"
#include "cards/TempFolderWidget.h"

#include "CardStoreSeed.h"
#include "common/dialogs/InputSearchWidget.h"
#include "pavo/LenConverter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(BaseDictionary)

namespace {
const QString userTemplate = QStringLiteral("User template");
const QString systemTemplate = QStringLiteral("系统模板");
constexpr int loadTimeout = 120000;

QStringList radioNames(const TempFolderWidget &group)
{
    QStringList names;
    for (QRadioButton *r : group.folderButtons())
        names << r->objectName();
    return names;
}

QStringList cardNames(const CardFolder *page)
{
    QStringList names;
    for (Card *c : page->cards())
        names << c->cardName();
    names.sort();
    return names;
}

// Drags tab `from` by its centre to the centre of tab `to`.
void dragTab(QTabBar *bar, int from, int to)
{
    const QPoint start = bar->tabRect(from).center();
    const QPoint end = bar->tabRect(to).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        QMouseEvent move(QEvent::MouseMove, start + (end - start) * i / steps, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
}
} // namespace

class TstFolderTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tileKinds_data();
    void tileKinds();
    void pagesAreBuiltOnTheFirstShow();
    void folderPagesAreMadeInTurn();
    void createRemoveRename();
    void selectionAcrossPages();
    void tabDragAnnouncesOnce();
    void wheelKeepsTheTab();
    void searchBox();

private:
    LocalStoreFixture m_fx;
};

void TstFolderTabs::initTestCase()
{
    qRegisterMetaType<BaseDictionary>();
    LenConverter::setDeviceWidth(1920);
    QVERIFY(m_fx.setUp());
    QVERIFY(seedCardStore());
}

void TstFolderTabs::cleanupTestCase()
{
    QThreadPool::globalInstance()->waitForDone();
    LenConverter::setDeviceWidth(0);
    m_fx.tearDown();
}

void TstFolderTabs::tileKinds_data()
{
    QTest::addColumn<int>("pageKind");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<int>("allKind");
    QTest::addColumn<int>("folderKind");
    QTest::addColumn<bool>("newFolderButton");
    QTest::newRow("management, user") << 1 << userTemplate << 3 << 2 << true;
    QTest::newRow("management, system") << 1 << systemTemplate << 5 << 6 << false;
    QTest::newRow("print, user") << 0 << userTemplate << 0 << 4 << false;
    QTest::newRow("print, system") << 0 << systemTemplate << 0 << 4 << false;
}

void TstFolderTabs::tileKinds()
{
    QFETCH(int, pageKind);
    QFETCH(QString, templateName);
    QFETCH(int, allKind);
    QFETCH(int, folderKind);
    QFETCH(bool, newFolderButton);
    TempFolderWidget group(pageKind, templateName, {});
    QCOMPARE(group.newFolderButton() != nullptr, newFolderButton);
    group.show();
    const QString folder = templateName == userTemplate ? QStringLiteral("U1") : QStringLiteral("S1");
    CardFolder *page = group.folderByName(folder);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(!page->cards().isEmpty(), loadTimeout);
    QCOMPARE(page->cards().first()->tileKind(), folderKind);
    CardFolder *all = group.folderByName(QStringLiteral("All"));
    QTRY_VERIFY_WITH_TIMEOUT(!all->cards().isEmpty(), loadTimeout);
    QCOMPARE(all->cards().first()->tileKind(), allKind);
    // The new-card tile heads the pages of the user template on the management page.
    QCOMPARE(page->addCardTile() != nullptr, newFolderButton);
    QCOMPARE(all->addCardTile() != nullptr, newFolderButton);
    if (newFolderButton) {
        QSignalSpy create(&group, &TempFolderWidget::createFolder);
        group.newFolderButton()->click();
        QCOMPARE(create.count(), 1);
    }
}

void TstFolderTabs::pagesAreBuiltOnTheFirstShow()
{
    TempFolderWidget group(1, userTemplate, {QStringLiteral("U1"), QStringLiteral("U2")});
    QVERIFY(!group.isLoaded());
    QCOMPARE(group.folderCount(), 0);
    QVERIFY(!group.currentFolder());
    QVERIFY(!group.checkedCard());
    QCOMPARE(radioNames(group), QStringList{QStringLiteral("All")});
    group.show();
    QVERIFY(group.isLoaded());
    QCOMPARE(group.folderCount(), 3);
    QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2"}));
    QCOMPARE(group.currentFolderName(), QStringLiteral("All"));
    QTRY_COMPARE_WITH_TIMEOUT(cardNames(group.folderByName(QStringLiteral("All"))),
                              (QStringList{"ABC", "a1", "a2", "b1"}), loadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(cardNames(group.folderByName(QStringLiteral("U2"))), QStringList{"b1"}, loadTimeout);
    group.hide();
    group.show();
    QCOMPARE(group.folderCount(), 3);
}

void TstFolderTabs::folderPagesAreMadeInTurn()
{
    // Left to the event loop, the folders' pages come after the show, in
    // the store's order, and each loads its cards.
    {
        TempFolderWidget group(1, userTemplate, {});
        group.show();
        QVERIFY(!group.pagesMade());
        QCOMPARE(group.currentFolderName(), QStringLiteral("All"));
        QTRY_VERIFY_WITH_TIMEOUT(group.pagesMade(), loadTimeout);
        QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2"}));
        QTRY_COMPARE_WITH_TIMEOUT(cardNames(group.folderByName(QStringLiteral("U2"))), QStringList{"b1"},
                                  loadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(cardNames(group.folderByName(QStringLiteral("U1"))), (QStringList{"ABC", "a1", "a2"}),
                                  loadTimeout);
    }
    // Asked for before then, they are all made at once, and a folder made
    // now comes after them.
    {
        TempFolderWidget group(1, userTemplate, {});
        group.show();
        QVERIFY(!group.pagesMade());
        QVERIFY(group.createFolderPage(QStringLiteral("U3")));
        QVERIFY(group.pagesMade());
        QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2", "U3"}));
        QCOMPARE(group.folderCount(), 4);
        QTRY_COMPARE_WITH_TIMEOUT(cardNames(group.folderByName(QStringLiteral("U2"))), QStringList{"b1"},
                                  loadTimeout);
    }
}

void TstFolderTabs::createRemoveRename()
{
    TempFolderWidget group(1, userTemplate, {QStringLiteral("U1"), QStringLiteral("U2")});
    group.show();
    CardFolder *all = group.folderByName(QStringLiteral("All"));
    QTRY_COMPARE_WITH_TIMEOUT(all->cards().size(), 4, loadTimeout);

    // A page of a known name: a second button and page, the name once.
    CardFolder *twin = group.createFolderPage(QStringLiteral("U2"));
    QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2", "U2"}));
    QCOMPARE(group.folderNames(), (QStringList{"U1", "U2"}));
    QVERIFY(group.folderByName(QStringLiteral("U2")) != twin);
    // Buttons keep their order of creation, before the stretch and New Folder.
    group.createFolderPage(QStringLiteral("U9"));
    QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2", "U2", "U9"}));
    QCOMPARE(group.folderNames(), (QStringList{"U1", "U2", "U9"}));

    // Renaming a doubled name changes the first button and the first page.
    group.renameFolder(QStringLiteral("U2a"), QStringLiteral("U2"));
    QCOMPARE(radioNames(group), (QStringList{"All", "U1", "U2a", "U2", "U9"}));
    QCOMPARE(group.folderByName(QStringLiteral("U2")), twin);
    QVERIFY(group.folderByName(QStringLiteral("U2a")));
    group.renameFolder(QStringLiteral("x"), QStringLiteral("nothing"));
    QCOMPARE(group.folderCount(), 5);

    // Clicking a folder shows it and reports its multi-select state.
    QSignalSpy multi(&group, &TempFolderWidget::onChangedMultipleStack);
    group.folderByName(QStringLiteral("U1"))->setMultiSelect(true);
    group.folderButtons().at(1)->click();
    QCOMPARE(group.currentFolderName(), QStringLiteral("U1"));
    QCOMPARE(multi.count(), 1);
    QCOMPARE(multi.first().first().toBool(), true);

    // Removing a folder takes its cards off "All" and shows "All": the cards
    // its page holds, so the page has loaded them first.
    QTRY_COMPARE_WITH_TIMEOUT(group.folderByName(QStringLiteral("U1"))->cards().size(), 3, loadTimeout);
    group.removeFolder(QStringLiteral("U1"));
    QVERIFY(!group.folderByName(QStringLiteral("U1")));
    QCOMPARE(cardNames(all), QStringList{"b1"});
    QCOMPARE(group.currentFolderName(), QStringLiteral("All"));
    QVERIFY(!group.folderNames().contains(QStringLiteral("U1")));
    QVERIFY(!radioNames(group).contains(QStringLiteral("U1")));
}

void TstFolderTabs::selectionAcrossPages()
{
    FolderTabWidget tabs(1);
    auto *group = new TempFolderWidget(1, userTemplate, {});
    tabs.addFolderGroup(group);
    tabs.resize(1600, 900);
    tabs.show();
    CardFolder *u1 = group->folderByName(QStringLiteral("U1"));
    CardFolder *u2 = group->folderByName(QStringLiteral("U2"));
    QTRY_COMPARE_WITH_TIMEOUT(u1->cards().size(), 3, loadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(u2->cards().size(), 1, loadTimeout);
    tabs.setCurrentFolder(QStringLiteral("U2"));
    QCOMPARE(tabs.currentFolderName(), QStringLiteral("U2"));
    tabs.selectCardByName(QStringLiteral("b1"));
    QCOMPARE(tabs.checkedCard() ? tabs.checkedCard()->cardName() : QString(), QStringLiteral("b1"));

    QSignalSpy selected(&tabs, &FolderTabWidget::cardSelected);
    tabs.setCurrentFolder(QStringLiteral("U1"));
    u1->findCard(QStringLiteral("a2"))->click();
    QVERIFY(selected.count() >= 1);
    // The other page's checked tile was unchecked first.
    QVERIFY(!u2->checkedCard());
    QCOMPARE(tabs.checkedCard()->cardName(), QStringLiteral("a2"));
    tabs.uncheckCards();
    QVERIFY(!tabs.checkedCard());
    // By-name operations on an unknown template change nothing.
    tabs.removeFolder(QStringLiteral("nope"), QStringLiteral("U1"));
    tabs.renameFolder(QStringLiteral("nope"), QStringLiteral("U1"), QStringLiteral("x"));
    QVERIFY(group->folderByName(QStringLiteral("U1")));
    QVERIFY(!tabs.tempFolderWidgetByName(QStringLiteral("nope")));
    QCOMPARE(tabs.tempFolderWidgetByName(userTemplate), group);
}

void TstFolderTabs::tabDragAnnouncesOnce()
{
    FolderTabWidget tabs(0);
    for (const char *name : {"A", "B", "C"})
        tabs.addTab(new QWidget, QString::fromLatin1(name));
    tabs.resize(1200, 400);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QVERIFY(tabs.tabOrder().isEmpty());
    QSignalSpy order(&tabs, &FolderTabWidget::tabOrderChange);
    FolderTabBar *bar = tabs.folderTabBar();
    // A click without a move: nothing is pending.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(bar->orderTimerId(), 0);
    dragTab(bar, 2, 0);
    QTRY_COMPARE(bar->tabText(0), QStringLiteral("C"));
    QVERIFY(bar->orderTimerId() != 0);
    QVERIFY(order.wait(60000));
    QCOMPARE(order.count(), 1);
    QCOMPARE(order.first().first().toStringList(), (QStringList{"C", "A", "B"}));
    QCOMPARE(tabs.tabOrder(), (QStringList{"C", "A", "B"}));
    QCOMPARE(bar->orderTimerId(), 0);
}

void TstFolderTabs::wheelKeepsTheTab()
{
    FolderTabWidget tabs(1);
    for (const char *name : {"A", "B", "C"})
        tabs.addTab(new QWidget, QString::fromLatin1(name));
    tabs.show();
    tabs.setCurrentIndex(1);
    FolderTabBar *bar = tabs.folderTabBar();
    for (int delta : {120, -120}) {
        QWheelEvent wheel(QPointF(bar->tabRect(1).center()), QPointF(bar->mapToGlobal(bar->tabRect(1).center())),
                          QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        QCOMPARE(tabs.currentIndex(), 1);
    }
    tabs.setCurrentTabByName(QStringLiteral("C"));
    QCOMPARE(tabs.currentTabText(), QStringLiteral("C"));
    tabs.setCurrentTabByName(QStringLiteral("nope"));
    QCOMPARE(tabs.currentTabText(), QStringLiteral("C"));
    // No group in these tabs: the group operations stay quiet.
    QVERIFY(!tabs.currentTempFolderWidget());
    QCOMPARE(tabs.currentFolderName(), QString());
    QVERIFY(!tabs.checkedCard());
    tabs.searchWidget()->lineEdit()->setText(QStringLiteral("x"));
    tabs.onFuzzySearchConfirmed();
}

void TstFolderTabs::searchBox()
{
    FolderTabWidget tabs(1);
    auto *group = new TempFolderWidget(1, userTemplate, {});
    tabs.addFolderGroup(group);
    tabs.resize(1600, 900);
    tabs.show();
    tabs.setCurrentFolder(QStringLiteral("U1"));
    CardFolder *u1 = group->folderByName(QStringLiteral("U1"));
    QTRY_COMPARE_WITH_TIMEOUT(u1->cards().size(), 3, loadTimeout);
    QLineEdit *edit = tabs.searchWidget()->lineEdit();

    // An empty box changes nothing.
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!u1->isSearchActive());
    // Enter searches, ignoring case.
    edit->setText(QStringLiteral("abc"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(u1->isSearchActive());
    QVERIFY(u1->findCard(QStringLiteral("ABC"))->isVisibleTo(u1));
    QVERIFY(!u1->findCard(QStringLiteral("a2"))->isVisibleTo(u1));
    u1->endSearch();
    QVERIFY(!u1->isSearchActive());
    // The button searches too; the text is not trimmed, so "a 2" finds nothing.
    edit->setText(QStringLiteral(" a2"));
    tabs.searchWidget()->button()->click();
    QVERIFY(u1->searchTip() && u1->searchTip()->isVisibleTo(u1));
    QVERIFY(!u1->findCard(QStringLiteral("a2"))->isVisibleTo(u1));
    u1->endSearch();
    // Only the current page is searched.
    CardFolder *u2 = group->folderByName(QStringLiteral("U2"));
    QVERIFY(!u2->isSearchActive());
}

QTEST_MAIN(TstFolderTabs)
#include "tst_folder_tabs.moc"
