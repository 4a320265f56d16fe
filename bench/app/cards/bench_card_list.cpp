// Costs of the card store start-up and of the card lists, each with a floor
// measured in the same run and reported as a ratio to it:
// - importing a delivery of 1000 templates, beside the sqlite3 command
//   storing the same rows in one transaction;
// - the folder list job's time to its first folder's tiles and to all tiles
//   for 1000 and 10,000 cards whose previews are photos of their own (the
//   headline), 200 and 1000 stored cards of about 1 MB sharing one preview
//   (10 folders), 10,000 of 32 KB sharing one, and 1000 whose flat previews
//   all differ, beside reading the same contents with one query, and the
//   longest event-loop stall meanwhile;
// - the longest loading tick of a shown folder page with 500 photo cards of
//   their own, and the longest other turn meanwhile, beside laying out 500
//   plain labels with the same pictures;
// - the pixmaps a screen of 24 tiles whose previews all differ paints,
//   made from the tiles' previews on one thread and as the tiles make them
//   (decoded on the pool), beside scaling decoded previews to the same
//   sizes, as labels holding them do;
// - a folder page of 1000 photo cards scrolled a screen at a time: each
//   screen's time until every tile in view has painted, and the longest
//   event-loop stall, beside scaling decoded previews to the same sizes.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmapCache>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QTimerEvent>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "../../common/StallProbe.h"
#include "PhotoPreviews.h"
#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/CardShotLabel.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "database/local/LocalDatabase.h"
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardXmlValues.h"
#include "documents/FolderCardCache.h"
#include "documents/ReadSaveCardsIntializeRunnable.h"
#include "pavo/LenConverter.h"

// The calling thread's posted events not yet delivered (QtCore's).
uint qGlobalPostedEventsCount();

using benchsupport::StallProbe;
using benchcards::photoPreview;
using benchcards::pngText;

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_card_list";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

const QString userTemplate = QStringLiteral("User template");

// A fresh application directory with its PLDB.ac1 open, for one measurement.
class Store
{
public:
    Store()
    {
        app();
        m_saved = Tools::applicationDirectory;
        Tools::applicationDirectory = m_dir.path();
        ok = Tools::openLocalDatabase().isEmpty();
    }
    ~Store()
    {
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = m_saved;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    bool ok = false;

private:
    QTemporaryDir m_dir;
    QString m_saved;
};

QImage noise(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32);
    quint32 x = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            line[i] = x | 0xff000000u;
        }
    }
    return image;
}

QImage preview(QColor colour)
{
    QImage image(428, 270, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A stored card document of about the given size: the previews first, as
// the writer puts them, then one picture of noise. The noise part is made
// once per size.
QByteArray cardDocument(int bytes, QColor front = Qt::red, QColor back = Qt::blue)
{
    QByteArray doc("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">"
                   "<screenShot><frontScreenShot>");
    doc += CardXmlValues::imageText(preview(front)).toLatin1();
    doc += "</frontScreenShot><backScreenShot>";
    doc += CardXmlValues::imageText(preview(back)).toLatin1();
    doc += "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo><surface><item>";
    static int madeFor = -1;
    static QByteArray picture;
    if (madeFor != bytes) {
        // Noise does not compress: about 16/3 bytes of base64 per pixel.
        const int pixels = std::max(1, int((bytes - doc.size() - 64) * 3 / 16));
        const int side = std::max(1, int(std::sqrt(double(pixels))));
        picture = CardXmlValues::imageText(noise(side, side, 7)).toLatin1();
        madeFor = bytes;
    }
    doc += picture;
    doc += "</item></surface></PlaquetteDoc>\n";
    return doc;
}

// A card with photo previews of its own, as the program writes it: the
// previews, the database it prints from, then its objects (a picture of
// about 32 KB, the same in every card).
QByteArray photoDocument(int i)
{
    static const QByteArray body = [] {
        const QByteArray doc = cardDocument(40 << 10);
        return doc.mid(doc.indexOf("<surface>"));
    }();
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">"
                      "<screenShot><frontScreenShot>") +
           pngText(photoPreview(quint32(i), true)) + "</frontScreenShot><backScreenShot>" +
           pngText(photoPreview(quint32(i), false)) +
           "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo>" + body;
}

QByteArray templateDocument(int i)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">"
                      "<!-- template ") +
           QByteArray::number(i) + " " + QByteArray(2000, 'x') + " --></PlaquetteDoc>\n";
}

double sqlite3Seconds(const QString& db, const QString& script)
{
    QElapsedTimer clock;
    clock.start();
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {db, QStringLiteral(".read ") + script});
    if (!sqlite.waitForFinished(600000) || sqlite.exitCode() != 0)
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

QString sqlText(const QByteArray& bytes)
{
    return QStringLiteral("'") + QString::fromUtf8(bytes).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QStringLiteral("'");
}

void BM_ImportTemplates(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QStringList roots{QStringLiteral("System template"), userTemplate};
    double jobSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        {
            Store store;
            if (!store.ok) {
                state.SkipWithError("store did not open");
                return;
            }
            Tools::setSystemTemplateFolderName(roots[0]);
            Tools::setUserTemplateFolderName(roots[1]);
            for (int i = 0; i < count; ++i) {
                const QString dir = store.path(QStringLiteral("Templates/%1/Folder %2")
                                                   .arg(roots[i % 2])
                                                   .arg(i % 10));
                QDir().mkpath(dir);
                QFile file(dir + QStringLiteral("/T%1.plx").arg(i));
                file.open(QIODevice::WriteOnly);
                file.write(templateDocument(i));
            }
            QElapsedTimer clock;
            clock.start();
            ReadSaveCardsIntializeRunnable job;
            QThreadPool::globalInstance()->start(&job);
            if (!job.waitForFinished(600000) || job.isFailed()) {
                state.SkipWithError("import failed");
                return;
            }
            const double seconds = clock.nsecsElapsed() / 1e9;
            state.SetIterationTime(seconds);
            jobSeconds += seconds;
            std::unique_ptr<CardDetailService> cards(createCardDetailService());
            if (cards->countAll() != count) {
                state.SkipWithError("not every template was stored");
                return;
            }
        }
        // The floor: the same rows into the same empty tables, in one transaction.
        Store store;
        ReadSaveCardsIntializeRunnable().ensureCardTable();
        Tools::closeLocalDatabase();
        QFile script(store.path(QStringLiteral("insert.sql")));
        script.open(QIODevice::WriteOnly);
        script.write("BEGIN;\n");
        for (int i = 0; i < count; ++i)
            script.write(QStringLiteral("INSERT INTO card_detail(card_name,home_folder_id,secondary_folder_id,"
                                        "is_topping,card_sort,card_content) VALUES('T%1',%2,%3,0,%4,%5);\n")
                             .arg(i)
                             .arg(1 + i % 2)
                             .arg(3 + i % 10)
                             .arg(-i)
                             .arg(sqlText(templateDocument(i)))
                             .toUtf8());
        script.write("COMMIT;\n");
        script.close();
        const double floor = sqlite3Seconds(store.path(QStringLiteral("PLDB.ac1")), script.fileName());
        if (floor < 0) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
        floorSeconds += floor;
    }
    state.counters["sqlite3_ms"] = floorSeconds * 1000 / state.iterations();
    state.counters["x_sqlite3"] = jobSeconds / floorSeconds;
}

// Cards of about 1 MB spread over 10 folders of the user template.
struct CardStore
{
    std::unique_ptr<Store> store;
    QList<BaseDictionary> folders;
    qint64 bytes = 0;
};

// Makes the stored content of card i; called on several threads at once.
using DocumentMaker = std::function<QByteArray(int)>;

// distinct: every card has previews of its own colours, as cards of
// different designs have; else all share the same two. own, when given,
// makes each card's content instead.
bool fillStore(CardStore& s, int cards, int documentBytes, int folderCount, int pinnedPerFolder,
               bool distinct = false, const DocumentMaker& own = {})
{
    s.store = std::make_unique<Store>();
    if (!s.store->ok)
        return false;
    std::unique_ptr<CardDetailService> service(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    if (!service->createTable(QStringLiteral("PLDB.ac1")) || !folders->createTable(QStringLiteral("PLDB.ac1")))
        return false;
    BaseDictionary top;
    top.setItemName(userTemplate);
    folders->createFirstLevelFolder({top});
    const BaseDictionary home = folders->folderByName(userTemplate);
    for (int f = 0; f < folderCount; ++f) {
        BaseDictionary r;
        r.setItemName(QStringLiteral("Folder %1").arg(f));
        folders->createUserFolder({r});
        s.folders << folders->folderByName(r.itemName());
    }
    const QByteArray document = cardDocument(documentBytes);
    QSqlDatabase db = LocalDatabase::handle();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO card_detail(card_name,home_folder_id,secondary_folder_id,is_topping,"
                             "card_sort,card_content) VALUES(?,?,?,?,?,?)"));
    // Made a batch at a time on a few threads: photo previews take a few
    // milliseconds each to encode.
    constexpr int kBatch = 256;
    std::vector<QByteArray> made;
    for (int i = 0; i < cards; ++i) {
        if (own && i % kBatch == 0) {
            made.assign(size_t(std::min(kBatch, cards - i)), QByteArray());
            std::vector<std::thread> makers;
            const int n = int(made.size());
            for (int t = 0; t < 5; ++t)
                makers.emplace_back([&, t] {
                    for (int k = t; k < n; k += 5)
                        made[size_t(k)] = own(i + k);
                });
            for (std::thread& m : makers)
                m.join();
        }
        const int f = i % folderCount;
        q.addBindValue(QStringLiteral("Card %1").arg(i));
        q.addBindValue(home.id());
        q.addBindValue(s.folders[f].id());
        q.addBindValue(i / folderCount < pinnedPerFolder ? 1 : 0);
        q.addBindValue(-i);
        const QByteArray content =
            own ? made[size_t(i % kBatch)]
                : distinct ? cardDocument(documentBytes, QColor::fromRgb(0x400000u + quint32(i)),
                                          QColor::fromRgb(0x004000u + quint32(i) * 256))
                           : document;
        q.addBindValue(content);
        if (!q.exec())
            return false;
        s.bytes += content.size();
    }
    return db.commit();
}

// The tiles' previews held by a cache (pixels, or stored image files), in
// MB: a preview shared by several tiles counts once, one left in the store
// holds nothing.
double tileMegabytes(const FolderCardCache& cache)
{
    qint64 bytes = 0;
    QSet<const void *> seen;
    for (const QString& name : cache.folderNames()) {
        const FolderCardCache::TablePtr table = cache.table(name);
        for (const QList<CardTileRecord>* list : {&table->pinned, &table->unpinned})
            for (const CardTileRecord& tile : *list)
                for (const CardDocumentHeader::Preview *shot : {&tile.frontShot, &tile.backShot})
                    if (shot->heldBytes() > 0 && !seen.contains(shot->heldData())) {
                        seen.insert(shot->heldData());
                        bytes += shot->heldBytes();
                    }
    }
    return bytes / 1048576.0;
}

double peakRssMegabytes()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The peak resident size counts again from the present size.
void resetPeakRss()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double peakRssSinceResetMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The card list's folder list job for the folders, filling cache; it
// deletes itself once run.
CardFileHandleRunnable* folderListJob(const QList<BaseDictionary>& folders, FolderCardCache* cache)
{
    auto* job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders(folders);
    job->setPageKind(1);
    job->setCache(cache);
    // The box the card list asks for: its largest tile frame at 1 px a rem.
    job->setPreviewBox(QSize(250, 207));
    job->setAutoDelete(true);
    return job;
}

void folderListTiles(benchmark::State& state, int documentBytes, bool distinct = false,
                     const DocumentMaker& own = {})
{
    const int cards = int(state.range(0));
    CardStore s;
    if (!fillStore(s, cards, documentBytes, 10, 2, distinct, own)) {
        state.SkipWithError("store not filled");
        return;
    }
    double firstSeconds = 0;
    double allSeconds = 0;
    double floorSeconds = 0;
    double tilesMB = 0;
    double listPeakMB = 0;
    StallProbe probe;
    for (auto _ : state) {
        FolderCardCache cache;
        resetPeakRss();
        QElapsedTimer clock;
        clock.start();
        CardFileHandleRunnable* job = folderListJob(s.folders, &cache);
        probe.arm();
        QThreadPool::globalInstance()->start(job);
        double first = -1;
        // The GUI thread turns its loop meanwhile, as the program's does.
        while (cache.folderNames().size() < s.folders.size()) {
            if (first < 0 && !cache.folderNames().isEmpty())
                first = clock.nsecsElapsed() / 1e9;
            QCoreApplication::processEvents();
            QThread::usleep(100);
        }
        const double all = clock.nsecsElapsed() / 1e9;
        probe.disarm();
        QThreadPool::globalInstance()->waitForDone();
        if (first < 0)
            first = all;
        tilesMB = tileMegabytes(cache);
        listPeakMB = std::max(listPeakMB, peakRssSinceResetMegabytes());
        state.SetIterationTime(all);
        firstSeconds += first;
        allSeconds += all;

        // The floor: the same contents, read with one query.
        clock.restart();
        QSqlQuery q(LocalDatabase::handle());
        // Row by row: a cached result would hold every content at once.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT card_content FROM card_detail"));
        qint64 read = 0;
        while (q.next())
            read += q.value(0).toByteArray().size();
        benchmark::DoNotOptimize(read);
        floorSeconds += clock.nsecsElapsed() / 1e9;
    }
    const double n = state.iterations();
    state.counters["first_tiles_ms"] = firstSeconds * 1000 / n;
    state.counters["read_ms"] = floorSeconds * 1000 / n;
    state.counters["first_x_read"] = firstSeconds / floorSeconds;
    state.counters["all_x_read"] = allSeconds / floorSeconds;
    state.counters["MB"] = s.bytes / 1048576.0;
    state.counters["tiles_MB"] = tilesMB;
    state.counters["peak_rss_MB"] = peakRssMegabytes();
    // The process's peak while the list loads, the store already filled.
    state.counters["list_peak_rss_MB"] = listPeakMB;
    state.counters["longest_stall_ms"] = probe.worstMs();
}

// Cards of about 1 MB that all share one flat preview, as copies of one
// card do.
void BM_FolderListTilesSharedPreview(benchmark::State& state)
{
    folderListTiles(state, 1 << 20);
}

// Ten thousand cards of about 32 KB sharing one preview: the list must come
// in whole without running out of memory.
void BM_FolderListTenThousandSharedPreview(benchmark::State& state)
{
    folderListTiles(state, 32 << 10);
}

// Cards of about 64 KB whose previews all differ: nothing to share.
void BM_FolderListDistinctPreviews(benchmark::State& state)
{
    folderListTiles(state, 64 << 10, true);
}

// The headline: cards whose previews are photos of their own (about 115 KB
// of PNG each, more than the pixels a tile shows), as an issuing office's
// cards are.
void BM_FolderListTiles(benchmark::State& state)
{
    folderListTiles(state, 0, false, photoDocument);
    const QByteArray one = photoDocument(0);
    const int from = one.indexOf("<frontScreenShot>") + 17;
    state.counters["preview_KB"] = QByteArray::fromBase64(one.mid(from, one.indexOf('<', from) - from)).size() / 1024.0;
}

bool settle(qint64* longestTurnNs = nullptr);

// A folder page of 500 photo cards of their own (50 pinned), listed by the
// folder list job and shown on a 1920-pixel screen, loaded tick by tick:
// the longest tick, and the longest other turn of the event loop meanwhile
// (the tiles coming into view make their parts and paint). The floor: as
// many labels holding the same decoded pictures laid out in a grid.
void BM_LongestLoadingTick(benchmark::State& state)
{
    const int cards = int(state.range(0));
    CardStore s;
    if (!fillStore(s, cards, 0, 1, 50, false, photoDocument)) {
        state.SkipWithError("store not filled");
        return;
    }
    FolderCardCache cache;
    QThreadPool::globalInstance()->start(folderListJob({s.folders[0]}, &cache));
    QThreadPool::globalInstance()->waitForDone();
    std::vector<QPixmap> fronts, backs;
    for (int i = 0; i < cards; ++i) {
        fronts.push_back(QPixmap::fromImage(photoPreview(quint32(i), true)));
        backs.push_back(QPixmap::fromImage(photoPreview(quint32(i), false)));
    }
    LenConverter::setDeviceWidth(1920);
    double longest = 0, longestTurn = 0, worstSeconds = 0, floorSeconds = 0;
    int ticks = 0;
    for (auto _ : state) {
        QPixmapCache::clear();
        CardFolder page(1, userTemplate, s.folders[0].itemName(), 0);
        page.setLoadInterval(24 * 3600 * 1000);
        page.addCardAddFirst();
        page.setFolderRecord(s.folders[0], &cache);
        page.resize(1920, 1080);
        page.show();
        settle();
        page.startLoading();
        double worst = 0;
        qint64 turnNs = 0;
        ticks = 0;
        // Tiles come in slices; the cap only guards against a stuck load.
        while (page.loadTimerId() != 0 && ticks < 100000) {
            QElapsedTimer clock;
            clock.start();
            QTimerEvent tick(page.loadTimerId());
            QApplication::sendEvent(&page, &tick);
            worst = std::max(worst, clock.nsecsElapsed() / 1e9);
            ++ticks;
            settle(&turnNs);
        }
        if (page.cards().size() != cards) {
            state.SkipWithError("not every tile was made");
            return;
        }
        state.SetIterationTime(worst);
        longest = std::max(longest, worst);
        longestTurn = std::max(longestTurn, turnNs / 1e9);
        worstSeconds += worst;

        // The floor: as many labels with the same pictures in a grid.
        QElapsedTimer clock;
        clock.start();
        {
            QWidget plain;
            auto* grid = new QGridLayout(&plain);
            for (int i = 0; i < cards; ++i) {
                auto* label = new QLabel;
                label->setPixmap(fronts[size_t(i)]);
                label->setToolTip(backs[size_t(i)].isNull() ? QString() : QStringLiteral("Card %1").arg(i));
                grid->addWidget(label, i / 4, i % 4);
            }
            floorSeconds += clock.nsecsElapsed() / 1e9;
        }
    }
    LenConverter::setDeviceWidth(0);
    state.counters["ticks"] = ticks;
    state.counters["longest_ms"] = longest * 1000;
    state.counters["longest_turn_ms"] = longestTurn * 1000;
    state.counters["labels_ms"] = floorSeconds * 1000 / state.iterations();
    state.counters["x_labels"] = worstSeconds / floorSeconds;
}

void BM_ScreenOfDistinctPreviews(benchmark::State &state)
{
    const int cards = int(state.range(0));
    CardStore s;
    if (!fillStore(s, cards, 16 << 10, 1, 0, true)) {
        state.SkipWithError("store not filled");
        return;
    }
    FolderCardCache cache;
    QThreadPool::globalInstance()->start(folderListJob({s.folders[0]}, &cache));
    QThreadPool::globalInstance()->waitForDone();
    const FolderCardCache::TablePtr table = cache.table(s.folders[0].itemName());
    if (!table || table->unpinned.size() != cards) {
        state.SkipWithError("not every tile was read");
        return;
    }
    // What a tile paints at 1 px a rem: its frame and two thumbnails.
    const QSize frame(250, 150);
    const QSize thumb(45, 24);
    // A 1920x1080 screen shows about four rows of six tiles.
    constexpr int perScreen = 24;
    // The floor: the pixmaps labels holding decoded previews scale to at
    // their first paint.
    std::vector<QPixmap> decoded;
    for (const CardTileRecord &tile : table->unpinned)
        decoded.push_back(QPixmap::fromImage(tile.frontShot.image())),
            decoded.push_back(QPixmap::fromImage(tile.backShot.image()));
    double worst = 0, worstFloor = 0, total = 0, totalFloor = 0, longestOne = 0, guiWorst = 0, fillWorst = 0;
    for (auto _ : state) {
        QPixmapCache::clear();
        // The longest single preview: a tile's paint waits for one at most
        // past its turn's decoding time.
        for (int i = 0; i < std::min(cards, 2 * perScreen); ++i) {
            QElapsedTimer one;
            one.start();
            benchmark::DoNotOptimize(table->unpinned.at(cards - 1 - i).backShot.pixmap(frame));
            longestOne = std::max(longestOne, one.nsecsElapsed() / 1e9);
        }
        QPixmapCache::clear();
        for (int from = 0; from < cards; from += perScreen) {
            QElapsedTimer clock;
            clock.start();
            for (int i = from; i < std::min(cards, from + perScreen); ++i) {
                const CardTileRecord &tile = table->unpinned.at(i);
                benchmark::DoNotOptimize(tile.frontShot.pixmap(frame));
                benchmark::DoNotOptimize(tile.frontShot.pixmap(thumb));
                benchmark::DoNotOptimize(tile.backShot.pixmap(thumb));
            }
            const double screen = clock.nsecsElapsed() / 1e9;
            clock.restart();
            for (int i = from; i < std::min(cards, from + perScreen); ++i) {
                benchmark::DoNotOptimize(
                    decoded[size_t(2 * i)].scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                benchmark::DoNotOptimize(
                    decoded[size_t(2 * i)].scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                benchmark::DoNotOptimize(decoded[size_t(2 * i + 1)].scaled(thumb, Qt::IgnoreAspectRatio,
                                                                           Qt::SmoothTransformation));
            }
            const double floor = clock.nsecsElapsed() / 1e9;
            // As the tiles paint them: decoded on the pool, made pixmaps on
            // this thread.
            QPixmapCache::clear();
            clock.restart();
            const int n = std::min(cards, from + perScreen) - from;
            std::vector<QImage> images(size_t(3 * n));
            for (int k = 0; k < 3 * n; ++k)
                QThreadPool::globalInstance()->start([&, k] {
                    const CardTileRecord &tile = table->unpinned.at(from + k / 3);
                    images[size_t(k)] = k % 3 == 2 ? tile.backShot.imageAt(thumb)
                                                   : tile.frontShot.imageAt(k % 3 == 0 ? frame : thumb);
                });
            QThreadPool::globalInstance()->waitForDone();
            QElapsedTimer gui;
            gui.start();
            for (const QImage &image : images)
                benchmark::DoNotOptimize(QPixmap::fromImage(image));
            guiWorst = std::max(guiWorst, gui.nsecsElapsed() / 1e9);
            fillWorst = std::max(fillWorst, clock.nsecsElapsed() / 1e9);
            worst = std::max(worst, screen);
            worstFloor = std::max(worstFloor, floor);
            total += screen;
            totalFloor += floor;
        }
        state.SetIterationTime(worst);
    }
    state.counters["longest_screen_ms"] = worst * 1000;
    state.counters["longest_one_ms"] = longestOne * 1000;
    // The pool's way: the screen filled in, and the GUI thread's part.
    state.counters["pool_screen_ms"] = fillWorst * 1000;
    state.counters["pool_screen_gui_ms"] = guiWorst * 1000;
    state.counters["scaled_screen_ms"] = worstFloor * 1000;
    state.counters["x_scaled"] = total / totalFloor;
}

// Runs the event loop until nothing is left to do: no posted event waiting
// and no pool job running (previews made on the pool come back as posted
// events). False when that took over a minute. longestTurnNs, when given,
// takes the longest single turn of the loop: how long input would wait.
bool settle(qint64* longestTurnNs)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (longestTurnNs)
            *longestTurnNs = std::max(*longestTurnNs, turn.nsecsElapsed());
        if (pool->activeThreadCount() == 0 && qGlobalPostedEventsCount() == 0)
            return true;
    }
    return false;
}


// A folder page of photo cards on a 1920-pixel screen, scrolled from top to
// bottom a screen at a time; each screen counts from the scroll until every
// tile in view has painted (nothing left for the event loop or the pool).
// The floor: making and scaling the pixmaps of the same tiles from decoded
// previews, as labels holding them do at their first paint.
void BM_ScreenOfPhotoPreviews(benchmark::State& state)
{
    const int cards = int(state.range(0));
    CardStore s;
    if (!fillStore(s, cards, 0, 1, 0, false, photoDocument)) {
        state.SkipWithError("store not filled");
        return;
    }
    FolderCardCache cache;
    QThreadPool::globalInstance()->start(folderListJob({s.folders[0]}, &cache));
    QThreadPool::globalInstance()->waitForDone();
    LenConverter::setDeviceWidth(1920);
    auto page = std::make_unique<CardFolder>(1, userTemplate, s.folders[0].itemName(), 0);
    page->setLoadInterval(24 * 3600 * 1000);
    page->setFolderRecord(s.folders[0], &cache);
    page->resize(1920, 1080);
    page->show();
    page->startLoading();
    while (page->loadTimerId() != 0) {
        QTimerEvent tick(page->loadTimerId());
        QApplication::sendEvent(page.get(), &tick);
    }
    if (page->cards().size() != cards || !settle()) {
        state.SkipWithError("not every tile was made");
        return;
    }
    QWidget* viewport = page->scrollArea()->viewport();
    QScrollBar* bar = page->scrollArea()->verticalScrollBar();
    const QSize frame = page->cards().first()->screenshotFrame()->contentsRect().size();
    const QSize thumb = page->cards().first()->frontThumbnail()->contentsRect().size();
    // Tiles are placed by their own rectangle: asking a tile out of view for
    // its frame would make the parts the page leaves unmade there.
    const auto tileInView = [&](const Card* tile) {
        return QRect(tile->mapTo(viewport, QPoint(0, 0)), tile->size()).intersects(viewport->rect());
    };
    const auto inView = [&] {
        std::vector<int> shown;
        for (Card* tile : page->cards())
            if (tileInView(tile) && tile->hasParts()) {
                QWidget* f = tile->screenshotFrame();
                if (QRect(f->mapTo(viewport, QPoint(0, 0)), f->size()).intersects(viewport->rect()))
                    shown.push_back(tile->cardName().mid(5).toInt());
            }
        return shown;
    };
    double worst = 0, total = 0, worstFloor = 0, totalFloor = 0, perScreen = 0;
    int screens = 0, unpainted = 0;
    qint64 longestTurnNs = 0;
    StallProbe probe;
    for (auto _ : state) {
        bar->setValue(0);
        settle();
        QPixmapCache::clear();
        double iterationWorst = 0;
        for (int value = 0;; value = std::min(bar->maximum(), value + viewport->height())) {
            probe.arm();
            QElapsedTimer clock;
            clock.start();
            // The first screen paints again with nothing in the cache.
            if (value == 0)
                page->scrollArea()->widget()->update();
            else
                bar->setValue(value);
            // The scroll is a turn of the loop of its own (a wheel event's).
            longestTurnNs = std::max(longestTurnNs, clock.nsecsElapsed());
            if (!settle(&longestTurnNs)) {
                state.SkipWithError("a screen did not settle");
                return;
            }
            const double screen = clock.nsecsElapsed() / 1e9;
            probe.disarm();
            const std::vector<int> shown = inView();
            // What the tiles paint, checked where it costs no measured time.
            const QImage view = viewport->grab().toImage();
            for (Card* tile : page->cards()) {
                if (!tileInView(tile))
                    continue;
                if (!tile->hasParts()) {
                    ++unpainted;
                    continue;
                }
                QWidget* f = tile->screenshotFrame();
                const QPoint at = f->mapTo(viewport, f->rect().center());
                if (view.rect().contains(at) && view.pixel(at) == qRgb(255, 255, 255))
                    ++unpainted;
            }
            std::vector<QImage> decoded;
            for (int i : shown)
                decoded.push_back(photoPreview(quint32(i), true).scaled(250, 148, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation)),
                    decoded.push_back(photoPreview(quint32(i), false).scaled(250, 148, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation));
            clock.restart();
            for (size_t k = 0; k < decoded.size(); ++k) {
                const QPixmap pixmap = QPixmap::fromImage(decoded[k]);
                if (k % 2 == 0)
                    benchmark::DoNotOptimize(pixmap.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                benchmark::DoNotOptimize(pixmap.scaled(thumb, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            const double floor = clock.nsecsElapsed() / 1e9;
            iterationWorst = std::max(iterationWorst, screen);
            worstFloor = std::max(worstFloor, floor);
            total += screen;
            totalFloor += floor;
            perScreen = std::max(perScreen, double(shown.size()));
            ++screens;
            if (value == bar->maximum())
                break;
        }
        worst = std::max(worst, iterationWorst);
        state.SetIterationTime(iterationWorst);
    }
    state.counters["screens"] = screens / double(state.iterations());
    state.counters["tiles_per_screen"] = perScreen;
    state.counters["longest_screen_ms"] = worst * 1000;
    state.counters["mean_screen_ms"] = total * 1000 / screens;
    // The longest turn of the event loop, and the longest wait of a zero
    // timer (which the loop runs only once nothing else is waiting).
    state.counters["longest_stall_ms"] = longestTurnNs / 1e6;
    state.counters["zero_timer_wait_ms"] = probe.worstNs / 1e6;
    state.counters["unpainted_tiles"] = unpainted;
    state.counters["scaled_screen_ms"] = worstFloor * 1000;
    state.counters["x_scaled"] = total / totalFloor;
    page.reset();
    LenConverter::setDeviceWidth(0);
}

} // namespace

BENCHMARK(BM_ImportTemplates)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_FolderListTiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FolderListTilesSharedPreview)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);
BENCHMARK(BM_FolderListTenThousandSharedPreview)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(BM_FolderListDistinctPreviews)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_LongestLoadingTick)->Arg(500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ScreenOfDistinctPreviews)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_ScreenOfPhotoPreviews)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
