// Costs of the card document: writing a card of 1, 10 and 50 MB (embedded
// pictures of noise, which PNG cannot shrink), counting its items and
// reading it back into a card, with the process's peak resident size. The
// floor is xmllint --stream --noout on the same file: a bare streaming parse
// of the same bytes; each row's x_xmllint is its time over xmllint's.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <map>
#include <memory>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "documents/CardXmlSerializer.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

namespace {

// The object is never deleted, so the cards cached in document() are destroyed at exit while the
// application still exists.
QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_card_document";
    static char* argv[] = {name, nullptr};
    // Has to come before the constructor below, which picks the platform plugin; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB. It is a high-water mark for the
// whole process and never falls, so a row's figure also covers whatever ran before it.
double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A xorshift generator: the same side and seed give the same picture in every run.
QImage noise(int side, quint32 seed)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // A state of zero would stay zero and give a black picture; the 1 makes seed 0 start from 1.
    // From there the first step yields 0x00042021, stored as 0xff042021.
    quint32 x = seed * 2654435761u + 1;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int i = 0; i < side; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            // Forces the pixel opaque, leaving the noise to the three colour bytes.
            line[i] = x | 0xff000000u;
        }
    }
    return image;
}

// A card with 40 texts and as many noise pictures as reach the size.
struct Document
{
    std::unique_ptr<CardType> card;
    QByteArray bytes;
    QString path;
};

// Serializes into memory, so neither the write row nor the size check in document() includes disk
// time.
QByteArray write(CardType* card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CardXmlSerializer writer(card, false, DatabaseInfo(), QString(), QString(), QString(), QString(),
                             CardXmlSerializer::StoredPreviews);
    writer.writeDocument(&buffer);
    return bytes;
}

// Builds the card for a size on first request and keeps it, so the repeated calls the library
// makes while choosing an iteration count cost nothing. References into a std::map stay valid when
// other sizes are added.
Document& document(int megabytes)
{
    static std::map<int, Document> made;
    static QTemporaryDir dir;
    // Inserts an empty entry for a new size; the null card below tells it from one already built.
    Document& d = made[megabytes];
    if (d.card)
        return d;
    app();
    d.card = std::make_unique<CardType>();
    d.card->setSceneSize(QSizeF(856, 539.8));
    Canvas* front = d.card->frontCanvas();
    for (int i = 0; i < 40; ++i) {
        auto* text = CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT);
        text->setPhyRect(QRectF(1 + i, 2, 20, 5));
        qobject_cast<ScenixText*>(text)->setFontText(QStringLiteral("Name %1").arg(i));
        front->objManage()->registerItem(text);
    }
    const qint64 target = qint64(megabytes) * 1024 * 1024;
    // Each check writes the whole card again, so the size compared is that of the real output.
    // Building is slow for 50 MB but happens once, outside the clocks.
    for (int i = 0; write(d.card.get()).size() < target; ++i) {
        auto* picture = qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
        picture->setPhyRect(QRectF(10, 10, 20, 20));
        // The raw pixels are 160 x 160 x 4 = 102,400 bytes for the 1 MB card and 1 MB for the
        // others; smaller pictures keep the small card from going far past its target. The loop
        // index as seed gives each picture different noise.
        picture->setPictureImage(noise(megabytes == 1 ? 160 : 512, quint32(i)));
        d.card->backCanvas()->objManage()->registerItem(picture);
    }
    d.bytes = write(d.card.get());
    d.path = dir.filePath(QStringLiteral("card%1.plx").arg(megabytes));
    QFile file(d.path);
    file.open(QIODevice::WriteOnly);
    // The file is flushed and closed as it goes out of scope on return, before xmllint or the
    // reader opens the path.
    file.write(d.bytes);
    return d;
}

// Seconds xmllint takes to stream the document once, the floor of the
// write and read rows (measured once per size in this run).
double xmllintSeconds(const Document& d)
{
    static std::map<QString, double> measured;
    auto found = measured.find(d.path);
    if (found != measured.end())
        return found->second;
    QElapsedTimer clock;
    clock.start();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--stream"), QStringLiteral("--noout"), d.path});
    // Waits ten minutes at most. A failure is stored as 0 and not tried again, and callers then
    // report a ratio of 0.
    const bool ok = lint.waitForFinished(600000) && lint.exitCode() == 0;
    const double seconds = ok ? clock.nsecsElapsed() / 1e9 : 0;
    measured[d.path] = seconds;
    return seconds;
}

void BM_Write(benchmark::State& state)
{
    Document& d = document(int(state.range(0)));
    QElapsedTimer clock;
    // A clock of its own, because the ratio needs the mean seconds in code. The document is built
    // before it starts and xmllint runs after it is read.
    clock.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(write(d.card.get()));
    const double seconds = clock.nsecsElapsed() / 1e9 / double(state.iterations());
    const double floor = xmllintSeconds(d);
    // A write of 2 s against a parse of 0.5 s gives 4.
    state.counters["x_xmllint"] = floor > 0 ? seconds / floor : 0;
    state.SetBytesProcessed(state.iterations() * d.bytes.size());
    state.counters["MB"] = d.bytes.size() / 1048576.0;
    state.counters["peak_rss_MB"] = peakRssMb();
}

void BM_CountAndRead(benchmark::State& state)
{
    Document& d = document(int(state.range(0)));
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        // A new card for each pass, so items do not pile up from one read to the next; building
        // and destroying it is part of the time.
        CardType card;
        card.setSceneSize(QSizeF(856, 539.8));
        CardXmlSerializer reader(&card, false, DatabaseInfo(), d.path, QString(), QString(), QString(),
                                 CardXmlSerializer::RenderedPreviews);
        // Counting and reading are timed together, so x_xmllint sets both against a single parse.
        benchmark::DoNotOptimize(reader.countFileItems());
        if (!reader.readFromFile(nullptr))
            state.SkipWithError("read failed");
    }
    const double seconds = clock.nsecsElapsed() / 1e9 / double(state.iterations());
    const double floor = xmllintSeconds(d);
    state.counters["x_xmllint"] = floor > 0 ? seconds / floor : 0;
    state.SetBytesProcessed(state.iterations() * d.bytes.size());
    state.counters["peak_rss_MB"] = peakRssMb();
}

void BM_XmllintStream(benchmark::State& state)
{
    Document& d = document(int(state.range(0)));
    for (auto _ : state) {
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), {QStringLiteral("--stream"), QStringLiteral("--noout"), d.path});
        // Starting the process is part of each pass, as it is in xmllintSeconds.
        if (!lint.waitForFinished(600000) || lint.exitCode() != 0)
            state.SkipWithError("xmllint failed");
    }
    state.SetBytesProcessed(state.iterations() * d.bytes.size());
}

} // namespace

// Wall time is needed for a fair comparison: the xmllint row works in a child process, whose CPU
// time is not charged to this one.
BENCHMARK(BM_Write)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CountAndRead)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_XmllintStream)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
