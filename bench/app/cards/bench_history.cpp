// The print page's history panel with 30 entries of stored cards of about
// 1 MB each whose previews are photos of their own (the headline rows), and
// the same with every card sharing one flat preview: a refresh (file read,
// 30 card rows and their previews, five tiles), and an expand followed by a
// collapse, each a click the event loop delivers and timed until every tile
// is made and has painted, with the longest stall of the loop meanwhile. The
// floor, measured in the same run, is one query reading the same 30 card
// contents.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "../../common/StallProbe.h"
#include "PhotoPreviews.h"
#include "cards/HistoryFile.h"
#include "cards/HistoryRecord.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "database/local/LocalDatabase.h"
#include "documents/CardXmlValues.h"
#include "pavo/LenConverter.h"

// The calling thread's posted events not yet delivered (QtCore's).
uint qGlobalPostedEventsCount();

namespace {

QApplication &app()
{
    static int argc = 1;
    static char name[] = "bench_history";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

QImage noise(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32);
    quint32 x = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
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

// A stored card document of about the given size: previews first (card i's
// own photos, or the flat ones every card shares when i is negative), then
// one picture of noise (which does not compress).
QByteArray cardDocument(int bytes, int i)
{
    QByteArray doc("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\" isLandscape=\"true\">"
                   "<screenShot><frontScreenShot>");
    doc += i < 0 ? CardXmlValues::imageText(preview(Qt::red)).toLatin1()
                 : benchcards::pngText(benchcards::photoPreview(quint32(i), true));
    doc += "</frontScreenShot><backScreenShot>";
    doc += i < 0 ? CardXmlValues::imageText(preview(Qt::blue)).toLatin1()
                 : benchcards::pngText(benchcards::photoPreview(quint32(i), false));
    doc += "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo><surface><item>";
    const int pixels = std::max(1, int((bytes - doc.size() - 64) * 3 / 16));
    const int side = std::max(1, int(std::sqrt(double(pixels))));
    doc += CardXmlValues::imageText(noise(side, side, 7)).toLatin1();
    doc += "</item></surface></PlaquetteDoc>\n";
    return doc;
}

// An application directory with 30 stored cards and a history naming them.
class HistoryStore
{
public:
    explicit HistoryStore(bool ownPreviews) : m_ownPreviews(ownPreviews)
    {
        app();
        LenConverter::setDeviceWidth(1920);
        m_saved = Tools::applicationDirectory;
        Tools::applicationDirectory = m_dir.path();
        ok = Tools::openLocalDatabase().isEmpty() && seed();
    }
    ~HistoryStore()
    {
        Tools::closeLocalDatabase();
        Tools::applicationDirectory = m_saved;
        LenConverter::setDeviceWidth(0);
    }
    bool ok = false;
    qint64 bytes = 0;

private:
    bool seed()
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        if (!cards->createTable(QStringLiteral("PLDB.ac1")) || !folders->createTable(QStringLiteral("PLDB.ac1")))
            return false;
        BaseDictionary top, folder;
        top.setItemName(QStringLiteral("User template"));
        folder.setItemName(QStringLiteral("F1"));
        if (!folders->createFirstLevelFolder({top}) || !folders->createUserFolder({folder}))
            return false;
        const BaseDictionary home = folders->folderByName(QStringLiteral("User template"));
        const BaseDictionary f1 = folders->folderByName(QStringLiteral("F1"));
        QList<HistoryEntry> entries;
        for (int i = 0; i < HistoryRecord::maxEntries; ++i) {
            const QByteArray document = cardDocument(1 << 20, m_ownPreviews ? i : -1);
            const QString name = QStringLiteral("card %1").arg(i);
            if (!cards->insertCard(name, home, f1, document, 0))
                return false;
            bytes += document.size();
            entries.append({name, QStringLiteral("F1"), QStringLiteral("User template")});
        }
        return HistoryFile::save(m_dir.filePath(QStringLiteral("history")), entries);
    }

    bool m_ownPreviews;
    QTemporaryDir m_dir;
    QString m_saved;
};

// Runs one piece of the panel's work as a turn of the event loop, the stall
// probe armed, and turns the loop until the panel has no tile waiting and
// nothing is left to paint (no posted event, no pool job); returns the time
// to then.
template <typename Work>
double asEvent(benchsupport::StallProbe &probe, HistoryRecord &panel, Work work)
{
    bool ran = false;
    QElapsedTimer t;
    probe.arm();
    t.start();
    QTimer::singleShot(0, [&] {
        work();
        ran = true;
    });
    // Asked while a read is out, the panel would finish the read here.
    while (!ran || panel.isReading() || panel.tilesWaiting() > 0 || qGlobalPostedEventsCount() > 0 ||
           QThreadPool::globalInstance()->activeThreadCount() > 0)
        QCoreApplication::processEvents();
    const double seconds = t.nsecsElapsed() / 1e9;
    probe.disarm();
    return seconds;
}

double readFloor()
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(LocalDatabase::handle());
    qint64 total = 0;
    if (q.exec(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name LIKE 'card %' ;")))
        while (q.next())
            total += q.value(0).toByteArray().size();
    benchmark::DoNotOptimize(total);
    return t.nsecsElapsed() / 1e9;
}

void historyRefresh(benchmark::State &state, bool ownPreviews)
{
    HistoryStore store(ownPreviews);
    if (!store.ok) {
        state.SkipWithError("store not seeded");
        return;
    }
    // Shown, as on the print page, so its tiles paint.
    HistoryRecord panel;
    panel.resize(1920, 800);
    panel.show();
    benchsupport::StallProbe probe;
    double floorSeconds = 0, seconds = 0;
    for (auto _ : state) {
        floorSeconds += readFloor();
        const double s = asEvent(probe, panel, [&] { panel.refresh(); });
        seconds += s;
        state.SetIterationTime(s);
    }
    state.counters["tiles"] = panel.tiles().size();
    state.counters["read_ms"] = floorSeconds * 1000 / state.iterations();
    state.counters["x_read"] = seconds / floorSeconds;
    state.counters["MB"] = store.bytes / 1048576.0;
    state.counters["longest_stall_ms"] = probe.worstMs();
}

void BM_HistoryRefresh(benchmark::State &state) { historyRefresh(state, true); }
void BM_HistoryRefreshSharedPreviews(benchmark::State &state) { historyRefresh(state, false); }

void historyExpandCollapse(benchmark::State &state, bool ownPreviews)
{
    HistoryStore store(ownPreviews);
    if (!store.ok) {
        state.SkipWithError("store not seeded");
        return;
    }
    HistoryRecord panel;
    panel.resize(1920, 800);
    panel.show();
    panel.refresh();
    benchsupport::StallProbe probe;
    double floorSeconds = 0, expandSeconds = 0, collapseSeconds = 0;
    for (auto _ : state) {
        floorSeconds += readFloor();
        const double expand = asEvent(probe, panel, [&] { panel.expandButton()->click(); });
        const double collapse = asEvent(probe, panel, [&] { panel.expandButton()->click(); });
        expandSeconds += expand;
        collapseSeconds += collapse;
        state.SetIterationTime(expand + collapse);
    }
    state.counters["expand_ms"] = expandSeconds * 1000 / state.iterations();
    state.counters["collapse_ms"] = collapseSeconds * 1000 / state.iterations();
    state.counters["read_ms"] = floorSeconds * 1000 / state.iterations();
    state.counters["expand_x_read"] = expandSeconds / floorSeconds;
    state.counters["collapse_x_read"] = collapseSeconds / floorSeconds;
    state.counters["longest_stall_ms"] = probe.worstMs();
}

void BM_HistoryExpandCollapse(benchmark::State &state) { historyExpandCollapse(state, true); }
void BM_HistoryExpandCollapseSharedPreviews(benchmark::State &state) { historyExpandCollapse(state, false); }

} // namespace

BENCHMARK(BM_HistoryRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_HistoryRefreshSharedPreviews)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_HistoryExpandCollapse)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_HistoryExpandCollapseSharedPreviews)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
