// The Print Card page over the real main widget and card store: opening a
// card to print leaves the stored card as it was, asks nothing, binds once,
// and says when the card cannot be read; the History row's tiles stand
// apart on every screen and window width; the side bar of a card bound to a
// database lies inside its viewport.
#include "CardLifecycleFixture.h"

#include "../WidgetsInside.h"

#include "cards/HistoryFile.h"
#include "cards/HistoryRecord.h"
#include "design/face/Canvas.h"
#include "design/widgets/ObjectListPanel.h"
#include "pavo/LenConverter.h"
#include "printing/PrintWidget_Print.h"
#include "properties/AbstractPart.h"
#include "properties/PropertyBar_Print.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace lifecycle;

class TstPrintCardPage : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
    }
    void cleanup() { closeWidget(); }

    void openingToPrintChangesNothing();
    void missingDatabaseIsToldOnce();
    void sourceThatStoppedAnsweringIsToldOnce();
    void unreadableCardOpensNoTab();
    void historyTilesStandApart_data();
    void historyTilesStandApart();
    void sideBarInsideItsViewport_data();
    void sideBarInsideItsViewport();

private:
    QString storedCard(const QString& card) const
    {
        return store(QStringLiteral("SELECT hex(card_content) FROM card_detail WHERE card_name = '%1';").arg(card));
    }
};

void TstPrintCardPage::openingToPrintChangesNothing()
{
    const QString before = storedCard(QStringLiteral("b1"));
    QVERIFY(!before.isEmpty());
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    WorkSpace* front = printSpace()->currentFrontWorkSpace();
    WorkSpace* back = printSpace()->currentBackWorkSpace();
    QVERIFY(front && back);
    // The card keeps its own size on the page, on both faces.
    QCOMPARE(front->cardType()->cardSize(), QSizeF(85.6, 53.98));
    QVERIFY(!front->cardType()->frontCanvas()->isOversize());
    QVERIFY(front->isSaved());
    QVERIFY(back->isSaved());
    // Closing asks nothing and the store holds the same card (an answer is
    // queued so that a question fails the test rather than waits).
    DialogAnswers::queue(int(DontSave_Choice));
    QMetaObject::invokeMethod(channel(), "onPrintTabClose", Qt::DirectConnection, Q_ARG(QString, QStringLiteral("b1")));
    QCOMPARE(DialogAnswers::asked(), QStringList());
    DialogAnswers::clear();
    QCOMPARE(storedCard(QStringLiteral("b1")), before);
    QCOMPARE(printBar()->cardNames(), QStringList());
}

void TstPrintCardPage::missingDatabaseIsToldOnce()
{
    store(QStringLiteral("UPDATE card_detail SET card_content = replace(replace(card_content, "
                         "'<DB_Name></DB_Name>', '<DB_Name>/no/such/clients.db</DB_Name>'), "
                         "'<DB_Type>QSQLITE</DB_Type>', '<DB_Type>SQLite3</DB_Type>') WHERE card_name = 'b1';"));
    // Answers for more boxes than should come, so that extra ones are counted.
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    // The two faces share one card: one binding, one box.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Database file:/no/such/clients.db does not exist!")});
    DialogAnswers::clear();
}

// The card's connection is open on the database page but its file went bad:
// the two faces bind to it, the one record read fails, one box says so, and
// the card keeps its binding.
void TstPrintCardPage::sourceThatStoppedAnsweringIsToldOnce()
{
    const QString file = m_fx.dir->filePath(QStringLiteral("gone bad.db"));
    QCOMPARE(lifecycle::run(QStringLiteral("sqlite3"), {file, QStringLiteral("CREATE TABLE people (name TEXT);"
                                                                            "INSERT INTO people VALUES ('Ann');")})
                 .first,
             0);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    bool connected = false;
    QVERIFY(QMetaObject::invokeMethod(channel(), "showExternalDB", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, connected), Q_ARG(SQL_INFO, info)));
    QVERIFY(connected);
    store(QStringLiteral("UPDATE card_detail SET card_content = replace(replace(card_content, "
                         "'<DB_Name></DB_Name>', '<DB_Name>%1</DB_Name>'), "
                         "'<DB_Type>QSQLITE</DB_Type>', '<DB_Type>SQLite3</DB_Type>') WHERE card_name = 'b1';")
              .arg(file));
    {
        QFile bad(file);
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(QByteArray(8192, 'x'));
    }
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    WorkSpace* front = printSpace()->currentFrontWorkSpace();
    QVERIFY(front && front->externalSource());
    QVERIFY(front->cardType()->isDbBound());
    QCOMPARE(front->cardType()->databaseInfo().DB_Name, file);
    WorkSpace* back = printSpace()->currentBackWorkSpace();
    QVERIFY(back && back->externalSource() == front->externalSource());
    // Nothing was edited: closing asks nothing.
    QVERIFY(front->isSaved());
    QVERIFY(back->isSaved());
    DialogAnswers::clear();
}

void TstPrintCardPage::unreadableCardOpensNoTab()
{
    store(QStringLiteral("UPDATE card_detail SET card_content = '<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\"' "
                         "WHERE card_name = 'b1';"));
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList());
    QVERIFY2(DialogAnswers::asked().contains(QStringLiteral("Read failed")), qPrintable(DialogAnswers::asked().join('|')));
    DialogAnswers::clear();
}

void TstPrintCardPage::historyTilesStandApart_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("window"); // 0: the narrowest the main widget allows
    QTest::newRow("1920") << 1920 << 1920;
    QTest::newRow("1366") << 1366 << 1366;
    QTest::newRow("1280") << 1280 << 1280;
    QTest::newRow("1280, narrowest window") << 1280 << 0;
    QTest::newRow("1920, window of 1280") << 1920 << 1280;
    QTest::newRow("1920, narrowest window") << 1920 << 0;
}

// Five cards in the history: the tiles of its first row lie side by side
// inside the row, each whole (its frame, thumbnails and name inside it).
void TstPrintCardPage::historyTilesStandApart()
{
    QFETCH(int, screen);
    QFETCH(int, window);
    struct RestoreScreen
    {
        ~RestoreScreen() { LenConverter::setDeviceWidth(0); }
    } restore;
    // The panel takes the screen's width when it is built.
    closeWidget();
    LenConverter::setDeviceWidth(screen);
    QVERIFY(openWidget());
    navigate(QStringLiteral("Print_Card"));
    HistoryRecord* history = printList()->historyRecord();
    QVERIFY(history);
    QList<HistoryEntry> entries;
    for (const char* card : {"a1", "a2", "ABC", "b1"})
        entries.append({QString::fromLatin1(card), card[0] == 'b' ? QStringLiteral("U2") : QStringLiteral("U1"),
                        QStringLiteral("User template")});
    entries.append({QStringLiteral("s1"), QStringLiteral("S1"), QStringLiteral("系统模板")});
    QVERIFY(HistoryFile::save(history->filePath(), entries));
    history->refresh();
    m_widget->resize(window ? window : 1, 720);
    if (!window)
        QCOMPARE(m_widget->width(), m_widget->minimumWidth());
    else
        QCOMPARE(m_widget->width(), window);

    // The page scrolls sideways when its folder pages are wider than the
    // window: the row is whole inside the page, and in sight without that
    // on a window as wide as the screen.
    QWidget* row = history->recordWidget();
    QWidget* view = printList()->scrollArea()->viewport();
    const auto problems = [&] {
        QStringList bad;
        const QList<Card*> tiles = history->tiles();
        if (tiles.size() != qMin(5, history->columns()))
            bad << QStringLiteral("%1 tiles in %2 columns").arg(tiles.size()).arg(history->columns());
        for (int i = 0; i < tiles.size(); ++i) {
            Card* tile = tiles.at(i);
            const QRect at(tile->mapTo(row, QPoint(0, 0)), tile->size());
            if (at.left() < 0 || at.right() >= row->width())
                bad << QStringLiteral("%1 spans %2..%3 of a row %4 wide")
                           .arg(tile->cardName())
                           .arg(at.left())
                           .arg(at.right())
                           .arg(row->width());
            const int right = tile->mapTo(view, QPoint(tile->width(), 0)).x();
            if (window == screen && right > view->width())
                bad << QStringLiteral("%1 ends at %2 of a view %3 wide").arg(tile->cardName()).arg(right).arg(view->width());
            for (int j = i + 1; j < tiles.size(); ++j)
                if (at.intersects(QRect(tiles.at(j)->mapTo(row, QPoint(0, 0)), tiles.at(j)->size())))
                    bad << tile->cardName() + QStringLiteral(" overlaps ") + tiles.at(j)->cardName();
            for (QWidget* part : tile->findChildren<QWidget*>()) {
                if (!part->isVisibleTo(tile) || part->width() <= 0)
                    continue;
                const int left = part->mapTo(tile, QPoint(0, 0)).x();
                if (left < 0 || left + part->width() > tile->width())
                    bad << QStringLiteral("%1's %2 spans %3..%4 of a tile %5 wide")
                               .arg(tile->cardName(), QString::fromLatin1(part->metaObject()->className()))
                               .arg(left)
                               .arg(left + part->width())
                               .arg(tile->width());
            }
        }
        return bad;
    };
    QTRY_VERIFY2(problems().isEmpty(), qPrintable(problems().join(QLatin1Char('\n'))));
}

void TstPrintCardPage::sideBarInsideItsViewport_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrollBar");
    for (double scale : {1.0, 1.5}) {
        const QByteArray name = QByteArray::number(scale * 96, 'f', 0) + " dpi";
        QTest::newRow(name + ", scroll bar") << scale << int(600 * scale) << true;
        QTest::newRow(name + ", no scroll bar") << scale << int(2400 * scale) << false;
    }
}

// A card bound to a database open on the print page, so that the print
// range and the record mover show too: every shown widget of the page's
// side bar lies whole inside the bar's viewport, with and without its
// scroll bar.
void TstPrintCardPage::sideBarInsideItsViewport()
{
    QFETCH(double, scale);
    QFETCH(int, height);
    QFETCH(bool, scrollBar);
    struct RestoreScale
    {
        ~RestoreScale() { LenConverter::setRemScale(1.0); }
    } restore;
    closeWidget();
    LenConverter::setRemScale(scale);
    QVERIFY(openWidget());

    const QString file = m_fx.dir->filePath(QStringLiteral("clients.db"));
    QFile::remove(file);
    QCOMPARE(lifecycle::run(QStringLiteral("sqlite3"),
                            {file, QStringLiteral("CREATE TABLE people (name TEXT, number TEXT);"
                                                  "INSERT INTO people VALUES ('Ann', '1'), ('Bob', '2');")})
                 .first,
             0);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    bool connected = false;
    QVERIFY(QMetaObject::invokeMethod(channel(), "showExternalDB", Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, connected), Q_ARG(SQL_INFO, info)));
    QVERIFY(connected);
    store(QStringLiteral("UPDATE card_detail SET card_content = replace(replace(card_content, "
                         "'<DB_Name></DB_Name>', '<DB_Name>%1</DB_Name>'), "
                         "'<DB_Type>QSQLITE</DB_Type>', '<DB_Type>SQLite3</DB_Type>') WHERE card_name = 'b1';")
              .arg(file));
    navigate(QStringLiteral("Print_Card"));
    request(QStringLiteral("User template"), QStringLiteral("U2"), QStringLiteral("b1"), 0);
    QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("b1")});
    QCOMPARE(DialogAnswers::asked(), QStringList());

    m_widget->resize(m_widget->width(), height);
    PropertyBar_Print* bar = m_widget->printPage()->propertyBarPrint();
    QTRY_VERIFY(m_widget->printPage()->printBarWidget()->isVisible());
    auto* scroll = bar->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTRY_COMPARE(scroll->verticalScrollBar()->isVisible(), scrollBar);
    QWidget* viewport = scroll->viewport();
    const auto outside = [&] { return widgetsOutside(scroll->widget(), viewport); };
    QTRY_VERIFY2(outside().isEmpty(), qPrintable(outside().join(QLatin1Char('\n'))));
    // The bound card's parts are there to be checked.
    QVERIFY(bar->recordMover() && bar->recordMover()->isVisibleTo(viewport));
    QVERIFY(bar->currentObjectList() && bar->currentObjectList()->isVisibleTo(viewport));
    auto* panel = qobject_cast<PrintWidget_Print*>(bar->printPanel());
    QVERIFY(panel);
    QVERIFY(panel->isVisibleTo(viewport));
}

QTEST_MAIN(TstPrintCardPage)
#include "tst_print_card_page.moc"
