// The property bar's live parts and the picture sources, each against a
// baseline measured in the same run: a drag step on a 50-object face with
// the face and layer thumbnails following it, made by the program and by
// the pointer through the shown design view (baseline: the same steps with
// nothing following), one face detection on 720 x 480 (baseline: Debian's
// python3-opencv running the same steps on the same PNG), the user folder's
// thumbnails of 100 pictures of 2000 px, listed first with an empty cache
// and then again (baselines: reading the same files' bytes, decoding them
// whole on as many threads, and python3-pil making the same thumbnails), and
// a 10,000-row column in the binding panel (baseline: the same texts added
// to a bare list; the column counts until its last row is in the shown
// list). A chosen 2112 x 1584 photo read through the colour library stand-in
// reports the longest event-loop stall beside the same read done on the GUI
// thread.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <atomic>
#include <chrono>
#include <memory>

#include "../common/StallProbe.h"
#include "binding/DatabaseInfoExpandable.h"
#include "common/jobs/PoolImageTask.h"
#include "common/tools/Tools.h"
#include "database/external/SqlQtDatabase.h"
#include "design/document/CardType.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/view/CanvasView.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/PavoImageList.h"
#include "properties/BackgroundContainer.h"
#include "properties/ContentOverview.h"
#include "properties/ContentOverviewBar.h"
#include "properties/LayerStack.h"
#include "properties/LiveThumbnail.h"
#include "properties/sources/FaceDetector.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

namespace {
using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_properties_bars";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt SQL's own globals are gone before a static
    // application would run their clean-up routine.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

using benchsupport::StallProbe;

struct Design
{
    std::unique_ptr<WorkSpace> ws;
    QList<ScenixPrototype*> objects;

    Design()
    {
        initLayerTypeLetters();
        bool landscape = true;
        ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                         &landscape, nullptr, nullptr, nullptr);
        ws->buildLayout({{3, 1}});
        Canvas* face = ws->cardType()->frontCanvas();
        for (int i = 0; i < 50; ++i) {
            const int shape = 1 + i % 8;
            const int type = shape == SHAPE_LINE ? OBJ_LINE : shape <= SHAPE_ELLIPSE ? OBJ_SHAPE : OBJ_TEXT;
            ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(shape));
            o->setPaintMode(PAINT_DESIGN);
            const QRectF mm(2 + (i % 10) * 8.3, 2 + (i / 10) * 10.0, 7, shape == SHAPE_LINE ? 0 : 6);
            o->setPhyRect(mm);
            o->setPhyBoundingRectWidth(mm.width());
            o->setPhyBoundingRectHeight(mm.height());
            face->objManage()->refreshItemGeometry(o);
            face->objManage()->pushCommand(new AddCommand(o, face));
            objects << o;
        }
        face->objManage()->clearUndoStack();
    }
    ~Design()
    {
        for (Canvas* face : ws->cardType()->allFaces()) {
            face->objManage()->clearUndoStack();
            face->objManage()->clearAll();
        }
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_DragStepWithThumbnails(benchmark::State& state)
{
    app();
    Design d;
    ContentOverviewBar bar;
    LayerStack stack;
    stack.setCardType(d.ws->cardType());
    stack.rebuildLayerOverviews(false);
    settle();
    Canvas* face = d.ws->cardType()->frontCanvas();
    ScenixPrototype* moved = d.objects.at(7);
    double ours = 0, bare = 0;
    long renders = 0, steps = 0, byAreas = 0, matching = 0;
    StallProbe probe;
    for (auto _ : state) {
        // Baseline: nothing follows the face.
        bar.frontOverview()->setCanvas(nullptr);
        auto t = Clock::now();
        moved->moveBy(1, 0);
        settle();
        bare += seconds(t);
        bar.setCardType(d.ws->cardType());
        settle();
        LiveThumbnail* live = bar.frontOverview()->liveThumbnail();
        const int before = live->renderCount();
        probe.arm();
        t = Clock::now();
        moved->moveBy(-1, 0);
        settle();
        const double s = seconds(t);
        probe.disarm();
        ours += s;
        renders += live->renderCount() - before;
        ++steps;
        // Outside the measured time: what the overview shows is the face
        // as a thumbnail drawn whole shows it.
        byAreas += !face->thumbnailDrawnWhole();
        matching += bar.frontOverview()->thumbnailImage() == face->toThumbnail(live->box());
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_bare_step"] = bare > 0 ? ours / bare : 0;
    state.counters["renders_per_step"] = steps ? double(renders) / steps : 0;
    state.counters["drawn_by_areas"] = steps ? double(byAreas) / steps : 0;
    state.counters["matches_whole_drawing"] = steps ? double(matching) / steps : 0;
    state.counters["longest_stall_ms"] = probe.worstMs();
}
BENCHMARK(BM_DragStepWithThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The operator's drag through the shown design view, one pointer move a
// step with the button held: first steps with nothing following the face,
// then the same number with its live thumbnail following. Both include the
// view's own repaint.
void BM_PointerDragStepWithThumbnails(benchmark::State& state)
{
    app();
    Design d;
    d.ws->resize(1200, 800);
    d.ws->show();
    settle();
    ContentOverviewBar bar;
    bar.frontOverview()->setCanvas(nullptr);
    Canvas* face = d.ws->cardType()->frontCanvas();
    CanvasView* view = d.ws->designView();
    QWidget* port = view->viewport();
    ScenixPrototype* moved = d.objects.at(7);
    QPoint at = view->mapFromScene(static_cast<QGraphicsItem*>(moved)->sceneBoundingRect().center());
    QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(port, &press);
    settle();
    int direction = 1;
    auto step = [&] {
        at += QPoint(direction, 0);
        direction = -direction;
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        const auto t = Clock::now();
        QCoreApplication::sendEvent(port, &move);
        settle();
        return seconds(t);
    };
    constexpr int kSteps = 30;
    double ours = 0, bare = 0;
    long steps = 0, byAreas = 0, matching = 0;
    StallProbe probe;
    for (auto _ : state) {
        bar.frontOverview()->setCanvas(nullptr);
        settle();
        for (int i = 0; i < kSteps; ++i)
            bare += step();
        bar.setCardType(d.ws->cardType());
        settle();
        LiveThumbnail* live = bar.frontOverview()->liveThumbnail();
        double s = 0;
        probe.arm();
        for (int i = 0; i < kSteps; ++i) {
            s += step();
            // Outside the measured time.
            byAreas += !face->thumbnailDrawnWhole();
            matching += bar.frontOverview()->thumbnailImage() == face->toThumbnail(live->box());
            ++steps;
        }
        probe.disarm();
        ours += s;
        state.SetIterationTime(s / kSteps);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(port, &release);
    settle();
    state.counters["ratio_to_bare_step"] = bare > 0 ? ours / bare : 0;
    state.counters["bare_step_ms"] = steps ? 1000 * bare / steps : 0;
    state.counters["drawn_by_areas"] = steps ? double(byAreas) / steps : 0;
    state.counters["matches_whole_drawing"] = steps ? double(matching) / steps : 0;
    state.counters["longest_stall_ms"] = probe.worstMs();
}
BENCHMARK(BM_PointerDragStepWithThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void drawFace(QImage& image, int cx, int cy, int s)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto ellipse = [&](double x, double y, double rx, double ry, QColor c) {
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), rx, ry);
    };
    ellipse(cx, cy, 0.5 * s, 0.62 * s, QColor(225, 190, 170));
    for (int dx : {-1, 1}) {
        const double ex = cx + dx * 0.21 * s, ey = cy - 0.08 * s;
        ellipse(ex, ey - 0.11 * s, 0.13 * s, 0.035 * s, QColor(70, 50, 50));
        ellipse(ex, ey, 0.06 * s, 0.04 * s, QColor(40, 40, 40));
    }
    ellipse(cx, cy + 0.28 * s, 0.17 * s, 0.04 * s, QColor(140, 70, 70));
}

void BM_DetectOnce720x480(benchmark::State& state)
{
    app();
    const QString saved = Tools::applicationDirectory;
    Tools::applicationDirectory = QCoreApplication::applicationDirPath() + QStringLiteral("/../../Plaquette");
    FaceDetector detector;
    Tools::applicationDirectory = saved;
    QImage image(720, 480, QImage::Format_RGB32);
    image.fill(QColor(110, 110, 110));
    drawFace(image, 360, 240, 200);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("face.png"));
    image.save(png);
    const QString cascade =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../../Plaquette/haarcascade_frontalface_alt.xml");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"), QStringLiteral(R"(
import sys, time, cv2
img = cv2.imread(sys.argv[1]); c = cv2.CascadeClassifier(sys.argv[2]); n = 20; t = time.perf_counter()
for _ in range(n):
    g = cv2.equalizeHist(cv2.resize(cv2.cvtColor(img, cv2.COLOR_BGR2GRAY), (img.shape[1], img.shape[0])))
    c.detectMultiScale(g, 1.1, 2, cv2.CASCADE_SCALE_IMAGE, (100, 100))
print((time.perf_counter() - t) / n)
)"),
              png, cascade});
    py.waitForFinished(300000);
    const double python = py.readAllStandardOutput().trimmed().toDouble();
    double ours = 0;
    long runs = 0;
    const QImage input(png);
    for (auto _ : state) {
        const auto t = Clock::now();
        benchmark::DoNotOptimize(detector.detect(input));
        const double s = seconds(t);
        ours += s;
        ++runs;
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_python_opencv"] = python > 0 && runs ? (ours / runs) / python : 0;
}
BENCHMARK(BM_DetectOnce720x480)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The user folder's thumbnails of 100 photo-like pictures of 2000 x 1300, listed first
// with an empty cache and then again, with the colour library stand-in and
// its profiles where the program has them. Baselines, all in the same run:
// reading the same files' bytes; the same files decoded whole by a bare
// QImage loop on as many pool threads as the listing uses (the least any
// decoder does); Debian's python3-pil making the same thumbnails (box
// filter) in as many processes.
void BM_UserFolderThumbnails(benchmark::State& state)
{
    app();
    const QString oldAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = QStringLiteral(APP_DIR);
    QTemporaryDir dir;
    // A photo-like picture (a gradient with sensor-like noise): a flat one
    // decodes and goes through the colour profiles at next to no cost.
    QImage picture(2000, 1300, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        QLinearGradient g(0, 0, picture.width(), picture.height());
        g.setColorAt(0, QColor(20, 110, 120));
        g.setColorAt(1, QColor(230, 200, 170));
        p.fillRect(picture.rect(), g);
    }
    quint32 seed = 2463534242u;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            const int d = int(seed % 13) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    QStringList files;
    for (int i = 0; i < 100; ++i) {
        files << dir.filePath(QStringLiteral("bg%1.png").arg(i, 3, 10, QLatin1Char('0')));
        // Written once, then copied: every file is read and decoded anyway.
        if (i == 0)
            picture.save(files.last());
        else
            QFile::copy(files.first(), files.last());
    }
    // The program's cache location, emptied before every first listing.
    QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    const int workers = qMax(1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    BackgroundContainer sizing;
    const QSize thumb = sizing.userImageList()->iconSize();

    // The outside tool, timed inside Python once its workers are up.
    QStringList pilArgs{QStringLiteral("-c"), QStringLiteral(R"(
import sys, time
from multiprocessing import Pool
from PIL import Image
w, h, n = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
files = sys.argv[4:]
def thumb(p):
    with Image.open(p) as im:
        return im.convert('RGB').resize((w, h), Image.BOX).size
with Pool(n) as pool:
    pool.map(abs, range(4 * n))
    best = []
    for _ in range(3):
        t = time.perf_counter()
        pool.map(thumb, files, chunksize=1)
        best.append(time.perf_counter() - t)
print(sorted(best)[1])
)"),
                        QString::number(thumb.width()), QString::number(thumb.height()), QString::number(workers)};
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), pilArgs + files);
    py.waitForFinished(300000);
    const double pil = py.readAllStandardOutput().trimmed().toDouble();

    double firstSum = 0, lastSum = 0, repeatSum = 0, bareSum = 0, decodeSum = 0;
    long runs = 0;
    StallProbe probe;
    auto list = [&](double* first) {
        BackgroundContainer bg;
        const auto t = Clock::now();
        bg.setUserPath(dir.path());
        // One event-loop turn at a time: with a time limit, processEvents()
        // goes on while the stall probe's timer keeps it busy, and the load
        // would be measured as at least that limit.
        while (!bg.isUserLoadIdle()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (first && *first < 0 && bg.userImageList()->count() > 0)
                *first = seconds(t);
        }
        return seconds(t);
    };
    QThreadPool decoders;
    decoders.setMaxThreadCount(workers);
    for (auto _ : state) {
        auto t = Clock::now();
        qint64 bytes = 0;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            bytes += f.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
        bareSum += seconds(t);
        {
            QAtomicInt next(0);
            std::atomic<qint64> pixels{0};
            t = Clock::now();
            for (int i = 0; i < workers; ++i)
                decoders.start([&] {
                    for (int k = next.fetchAndAddRelaxed(1); k < files.size(); k = next.fetchAndAddRelaxed(1))
                        pixels += QImage(files.at(k)).width();
                });
            decoders.waitForDone();
            decodeSum += seconds(t);
            benchmark::DoNotOptimize(pixels.load());
        }
        QDir(cacheHome.path()).removeRecursively();
        QDir().mkpath(cacheHome.path());
        double first = -1;
        probe.arm();
        const double last = list(&first);
        const double repeat = list(nullptr);
        probe.disarm();
        firstSum += first;
        lastSum += last;
        repeatSum += repeat;
        ++runs;
        state.SetIterationTime(last);
    }
    state.counters["first_ms"] = runs ? 1000 * firstSum / runs : 0;
    state.counters["ratio_last_to_bare_read"] = bareSum > 0 ? lastSum / bareSum : 0;
    state.counters["ratio_last_to_bare_decode"] = decodeSum > 0 ? lastSum / decodeSum : 0;
    state.counters["ratio_last_to_pil"] = pil > 0 && runs ? (lastSum / runs) / pil : 0;
    state.counters["bare_decode_ms"] = runs ? 1000 * decodeSum / runs : 0;
    state.counters["pil_ms"] = 1000 * pil;
    state.counters["repeat_ms"] = runs ? 1000 * repeatSum / runs : 0;
    state.counters["repeat_ratio_to_bare_read"] = bareSum > 0 ? repeatSum / bareSum : 0;
    state.counters["longest_stall_ms"] = probe.worstMs();
    Tools::applicationDirectory = oldAppDir;
}
BENCHMARK(BM_UserFolderThumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TenThousandRows(benchmark::State& state)
{
    app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rows.db"));
    const QString sql = QStringLiteral("CREATE TABLE t(v TEXT); WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL "
                                       "SELECT i + 1 FROM c WHERE i < 9999) INSERT INTO t SELECT 'row ' || i FROM c;");
    QProcess::execute(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    SqlQtDatabase source;
    source.kind = QStringLiteral("SQLite3");
    source.databaseName = file;
    const QString opened = source.open();
    if (!opened.isEmpty()) {
        state.SkipWithError(qPrintable(opened));
        return;
    }
    Design d;
    // Shown and open, as in the program: the list lays out what it gets.
    DatabaseInfoExpandable panel(true);
    panel.show();
    settle();
    panel.bindExternalSource(&source);
    ScenixPrototype* text = d.objects.at(4); // a simple text
    panel.setObj(text);
    const auto columns = panel.columnList()->findItems(QStringLiteral("v"), Qt::MatchExactly);
    if (!columns.isEmpty())
        panel.columnList()->setCurrentItem(columns.first());
    const QStringList values = source.columnValuesCounted(QStringLiteral("t"), QStringLiteral("v"));
    double ours = 0, bare = 0;
    StallProbe probe;
    for (auto _ : state) {
        auto t = Clock::now();
        {
            QListWidget list;
            for (const QString& v : values)
                new QListWidgetItem(v, &list);
        }
        bare += seconds(t);
        probe.arm();
        t = Clock::now();
        panel.setRowFieldList(QStringLiteral("t"), QStringLiteral("v"));
        // Until the whole column is in the list, however it goes in.
        while (panel.rowList()->count() < values.size())
            QCoreApplication::processEvents();
        const double s = seconds(t);
        probe.disarm();
        ours += s;
        state.SetIterationTime(s);
    }
    state.counters["rows"] = panel.rowList()->count();
    state.counters["columns"] = panel.columnList()->count();
    state.counters["values"] = values.size();
    state.counters["ratio_to_bare_list"] = bare > 0 ? ours / bare : 0;
    state.counters["longest_stall_ms"] = probe.worstMs();
    panel.clearBinding();
    source.close();
}
BENCHMARK(BM_TenThousandRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// A 2112 x 1584 photo with sensor-like noise.
QImage noisyPhoto(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(240, 220, 200));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(180, 40, 30));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    p.end();
    quint32 seed = 7;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 28) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img;
}

// Runs the event loop until the task has applied its result.
void waitApplied(PoolImageTask* task)
{
    if (!task->isPending())
        return;
    QEventLoop loop;
    QObject::connect(task, &PoolImageTask::applied, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_PicturePickStall(benchmark::State& state)
{
    app();
    const QString oldDir = Tools::applicationDirectory;
    Tools::applicationDirectory = QStringLiteral(APP_DIR);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("photo.png"));
    noisyPhoto(2112, 1584).save(file, "PNG");
    Design d;
    Canvas* face = d.ws->cardType()->frontCanvas();
    auto* picture = qobject_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
    picture->setPaintMode(PAINT_DESIGN);
    picture->setPhyRect(QRectF(10, 10, 30, 40));
    face->objManage()->refreshItemGeometry(picture);
    face->objManage()->pushCommand(new AddCommand(picture, face));
    PictureSources sources;
    sources.chooseFile = [file](QWidget*, const QString&, const QString&, const QString&) { return file; };
    d.ws->setPictureSources(sources);
    double onGui = 1e9;
    {
        // The transform where the panels ran it before: on the GUI thread.
        const auto t = Clock::now();
        benchmark::DoNotOptimize(Tools::transformImageColours(file));
        onGui = seconds(t);
    }
    StallProbe probe;
    for (auto _ : state) {
        probe.arm();
        const auto t = Clock::now();
        d.ws->openFileDlg(picture);
        waitApplied(PoolImageTask::of(picture));
        const double s = seconds(t);
        probe.disarm();
        state.SetIterationTime(s);
    }
    state.counters["longest_stall_ms"] = probe.worstMs();
    state.counters["on_gui_thread_ms"] = onGui * 1e3;
    state.counters["picture_px"] = picture->pictureImage().width() * picture->pictureImage().height();
    Tools::applicationDirectory = oldDir;
}
BENCHMARK(BM_PicturePickStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
