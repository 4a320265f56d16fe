// What a folder page shows on screen after scrolling is what painting it
// afresh shows: the page's white parts paint themselves whole and hide
// what lies under them, so a scroll copies the part still in view and
// paints only what comes in. Compared pixel for pixel on the window's
// backing store, with photo tiles, a tile checked (its shadow on) and
// scrolls by a line, by a page and back.
#include "cards/Card.h"
#include "cards/CardFolder.h"

#include "LocalStoreFixture.h"
#include "../NoiseImage.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardXmlValues.h"
#include "documents/FolderCardCache.h"
#include "pavo/LenConverter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {
const QString userTemplate = QStringLiteral("User template");
// A day, 86,400,000 ms, which still fits an int: the page's load timer does not fire by itself
// during a run, and the test sends the ticks.
constexpr int manualTicks = 24 * 3600 * 1000;

QByteArray photoCard(int seed)
{
    // The product wraps modulo 2^32, which is defined for quint32. The multiplier is odd, so
    // different inputs give different noise seeds; cards 0 to 29 use 0 to 29 for fronts and 5000
    // to 5029 for backs, so no two faces share one.
    const auto face = [](quint32 s) { return CardXmlValues::imageText(noiseImage(140, 84, s * 2654435761u + 7)).toLatin1(); };
    return "<PlaquetteDoc width=\"85.6\" height=\"54\"><screenShot><frontScreenShot>" + face(quint32(seed)) +
           "</frontScreenShot><backScreenShot>" + face(quint32(seed) + 5000) +
           "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo></PlaquetteDoc>";
}

// Pixels where the window's backing store differs from a fresh render of
// the window, once every posted event (sweeps, updates) has been handled.
int staleOnScreen(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    // Handling the posted events may itself ask for repaints, so the window's update requests are
    // flushed after them and before the screen is read.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    // Both images become RGB32 so that a scan line can be read as one QRgb per pixel.
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A size mismatch gives -1, which also fails callers, since they accept only 0.
    if (shown.size() != fresh.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            differing += a[x] != b[x];
    }
    return differing;
}
} // namespace

class TstPagePaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void scrolledPageShowsAFreshPaint();

private:
    LocalStoreFixture m_fx;
    // Handed by pointer to the pool job and to the page, so it must outlive both.
    FolderCardCache m_cache;
    BaseDictionary m_folder;
};

void TstPagePaint::initTestCase()
{
    QVERIFY(m_fx.setUp());
    LenConverter::setDeviceWidth(1920);
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionary top, photos;
    top.setItemName(userTemplate);
    photos.setItemName(QStringLiteral("Photos"));
    QVERIFY(folders->createFirstLevelFolder({top}));
    QVERIFY(folders->createUserFolder({photos}));
    // Read back by name, because the local record had only its name set before the folder was
    // created.
    m_folder = folders->folderByName(photos.itemName());
    const BaseDictionary home = folders->folderByName(userTemplate);
    for (int i = 0; i < 30; ++i)
        QVERIFY(cards->insertCard(QStringLiteral("p%1").arg(i), home, m_folder, photoCard(i), 0));
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders({m_folder});
    job->setPageKind(1);
    job->setCache(&m_cache);
    job->setPreviewBox(LenConverter::iniRemToPxSz(250, 207));
    // The pool deletes the job once it has run, so it must not be touched after start().
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    // Waiting here keeps the job from still working on the cache when the page receives it; a
    // timeout fails the setup.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
}

void TstPagePaint::cleanupTestCase()
{
    // Waits without a time limit, so no pooled job is running while the store is taken down.
    QThreadPool::globalInstance()->waitForDone();
    LenConverter::setDeviceWidth(0);
    m_fx.tearDown();
}

void TstPagePaint::scrolledPageShowsAFreshPaint()
{
    auto page = std::make_unique<CardFolder>(1, userTemplate, m_folder.itemName(), 0);
    page->setLoadInterval(manualTicks);
    page->setFolderRecord(m_folder, &m_cache);
    page->resize(1500, 700);
    page->startLoading();
    // The timer id is read anew for each tick, and 0 ends the loop. The cap of 1000 stops a load
    // that never finishes, and the tile count below then tells whether it was complete.
    for (int i = 0; i < 1000 && page->loadTimerId() != 0; ++i) {
        QTimerEvent tick(page->loadTimerId());
        QApplication::sendEvent(page.get(), &tick);
    }
    QCOMPARE(page->cards().size(), 30);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QScrollBar *bar = page->scrollArea()->verticalScrollBar();
    // The maximum is content height less viewport height, and the page step is the viewport
    // height. With a 700 pixel viewport the content must exceed 1400, leaving room for a full page
    // scroll.
    QVERIFY(bar->maximum() > bar->pageStep());
    // Every tile in view has its previews in (their reads come from the pool).
    const auto settled = [&] {
        QWidget *viewport = page->scrollArea()->viewport();
        for (Card *tile : page->cards()) {
            // In viewport coordinates a tile scrolled off the top has a negative y: one 200 high
            // at -250 ends above the view and is ignored, while at -150 it still counts.
            const QRect at(tile->mapTo(viewport, QPoint()), tile->size());
            if (tile->isVisible() && at.intersects(viewport->rect()) && (!tile->hasParts() || tile->readBackPending()))
                return false;
        }
        return QThreadPool::globalInstance()->activeThreadCount() == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 60000);
    // A baseline before any scroll, so a later difference comes from checking the tile or from
    // scrolling.
    QCOMPARE(staleOnScreen(page.get()), 0);
    page->cards().at(1)->setChecked(true);
    // The order matters, as each action starts where the last one left the bar. The line up, for
    // instance, leaves the bar short of its maximum, so going to the end is sure to move it.
    const struct {
        const char *what;
        QAbstractSlider::SliderAction action;
    } scrolls[] = {{"a line down", QAbstractSlider::SliderSingleStepAdd},
                   {"another line down", QAbstractSlider::SliderSingleStepAdd},
                   {"a page down", QAbstractSlider::SliderPageStepAdd},
                   {"a line up", QAbstractSlider::SliderSingleStepSub},
                   {"to the end", QAbstractSlider::SliderToMaximum},
                   {"to the top", QAbstractSlider::SliderToMinimum}};
    for (const auto &scroll : scrolls) {
        const int before = bar->value();
        bar->triggerAction(scroll.action);
        // A scroll that moved nothing would let the pixel comparison pass without testing
        // anything.
        QVERIFY2(bar->value() != before, scroll.what);
        // Tiles that just came into view may still await their previews; the event loop runs until
        // they are in, so the two grabs see the same content.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 60000);
        QVERIFY2(staleOnScreen(page.get()) == 0, scroll.what);
    }
}

QTEST_MAIN(TstPagePaint)
#include "tst_page_paint.moc"
