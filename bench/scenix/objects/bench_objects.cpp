// Costs of the card objects that run on every drag, refresh and print.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QGraphicsScene>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "scenix/canvasfactory.h"
#include "scenix/scenixline.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixshape.h"
#include "scenix/scenixtext.h"
#include "scene_fixture.h"

namespace {

// 300 dpi: the card face of 85.6 x 54 mm is 1011 x 638 pixels.
constexpr double kRatio = 25.4 / 300;
const QSize kFace(1011, 638);

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_scenix_objects";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

using scenefixture::fittedText;

// One move of a corner drag and one of a top-edge drag on a fitted 72 pt
// text, swinging the same two per cent of the text's height either way as
// a hand does.
struct TextDrag
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder name"), 72, kRatio);
    QRectF start = t->boundingRect();
    int i = 0;

    double swing() { return ((i++ % 2) ? 0.02 : -0.02) * start.height(); }
    void corner()
    {
        // Diagonally: the handle travels as far as the edge's does.
        const double d = swing() / std::sqrt(2.0);
        t->resize(HANDLE_BOTTOM_RIGHT, start.bottomRight() + QPointF(d, d));
        benchmark::DoNotOptimize(t->fontPtSz());
    }
    void edge()
    {
        t->resize(HANDLE_TOP, QPointF(0, start.top() - swing()));
        benchmark::DoNotOptimize(t->fontPtSz());
    }
};

template <typename Move>
double secondsPerMove(Move move, int n)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < n; ++k)
        move();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

// A corner drag refits the point size to the dragged rectangle on every move.
// The baseline is the top-edge drag over the same distance, timed in the
// same run on its own text.
void BM_TextCornerDrag72pt(benchmark::State& state)
{
    app();
    TextDrag drag;
    int moves = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        drag.corner();
        ++moves;
    }
    const double corner = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / moves;
    TextDrag baseline;
    const double edge = secondsPerMove([&] { baseline.edge(); }, qBound(50, moves, 2000));
    state.counters["edge_drag_us"] = edge * 1e6;
    state.counters["ratio_to_edge_drag"] = edge > 0 ? corner / edge : 0;
}
BENCHMARK(BM_TextCornerDrag72pt)->Unit(benchmark::kMicrosecond);

// An edge drag refits from the present size by half points.
void BM_TextTopDrag72pt(benchmark::State& state)
{
    app();
    TextDrag drag;
    for (auto _ : state)
        drag.edge();
}
BENCHMARK(BM_TextTopDrag72pt)->Unit(benchmark::kMicrosecond);

// A photo-like picture: a gradient with a dark disc and sensor-like noise,
// so that no run of pixels repeats.
QImage photo(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(30, 60, 120));
    g.setColorAt(1, QColor(240, 220, 200));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QRect(w / 4, h / 4, w / 2, h / 2));
    p.end();
    quint32 x = 2463534242u;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int d = int(x % 13) - 6;
            const QRgb c = line[i];
            line[i] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    return img;
}

// The longest gap between two turns of a zero timer on the GUI thread while
// the measured work runs between turns of the event loop.
struct StallProbe
{
    QTimer timer;
    QElapsedTimer since;
    qint64 worstNs = 0;
    StallProbe()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (since.isValid())
                worstNs = qMax(worstNs, since.nsecsElapsed());
            since.start();
        });
        timer.start();
        QCoreApplication::processEvents();
    }
    double worstMs() const { return worstNs / 1e6; }
};

// Mirror, grey, opacity and the gradient effect on the widest source image
// of a photo, refreshed with the opacity changed before each refresh (the
// headline: every refresh does the pixel work), and with the settings
// unchanged (a drag or resize step, which takes the display image made
// before). Baseline: one copy of the image's pixels, the least any pixel
// work on it costs.
void pictureUpdate2112(benchmark::State& state, bool changeEachTime)
{
    app();
    ScenixPicture pic(SHAPE_PICTURE_FILE);
    const QImage img = photo(2112, 1584);
    pic.loadPictureFromImage(&img);
    pic.setBoundingRect(QRectF(0, 0, 300, 225));
    pic.setIsFlipHorizontal(true);
    pic.setIsGray(true);
    pic.setObjOpacity(200);
    pic.setGradientPrcssType(QGradient::LinearGradient);
    pic.updatePictureDisplayRect();
    double copySeconds = 0;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(img.copy().constBits());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        copySeconds = i ? qMin(copySeconds, s) : s;
    }
    StallProbe probe;
    int n = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (changeEachTime)
            pic.setObjOpacity(n % 2 ? 200 : 201);
        pic.updatePictureDisplayRect();
        benchmark::DoNotOptimize(pic.pictureDisplayImage().constBits());
        QCoreApplication::processEvents();
        ++n;
    }
    const double per = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
    state.counters["ratio_to_copy"] = copySeconds > 0 ? per / copySeconds : 0;
    state.counters["copy_ms"] = copySeconds * 1e3;
    state.counters["longest_stall_ms"] = probe.worstMs();
}
void BM_PictureUpdate2112(benchmark::State& state) { pictureUpdate2112(state, true); }
void BM_PictureUpdate2112Unchanged(benchmark::State& state) { pictureUpdate2112(state, false); }
BENCHMARK(BM_PictureUpdate2112)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureUpdate2112Unchanged)->Unit(benchmark::kMillisecond);

// Fifty mixed objects painted into a 300 dpi card image. Baseline, in the
// same run: a painter drawing the same fills, lines, texts and pictures at
// the same places straight into the same image.
void BM_PaintCardFace50(benchmark::State& state)
{
    app();
    QGraphicsScene scene(QRectF(QPointF(0, 0), kFace));
    const QImage img = photo(400, 300);
    for (int i = 0; i < 50; ++i) {
        const QRectF r(20 + (i % 10) * 95, 20 + (i / 10) * 120, 90, 60);
        switch (i % 5) {
        case 0: {
            auto* s = static_cast<ScenixShape*>(CanvasFactory::factory(OBJ_SHAPE, CanvasShape(2 + i % 3)));
            scene.addItem(s);
            s->setBoundingRect(r);
            s->setObjBrushStyle(i % 2 ? Qt::SolidPattern : Qt::LinearGradientPattern);
            s->setObjBrushColor(QColor(200, 40, 40).rgb());
            s->setObjBorderWidthPix(3);
            s->updateObjFillStyle();
            s->updateObjOutLineStyle();
            break;
        }
        case 1: {
            ScenixPrototype* l = CanvasFactory::factory(OBJ_LINE, SHAPE_LINE);
            scene.addItem(l);
            l->setBoundingRect(QRectF(r.topLeft(), QSizeF(r.width(), -r.height() / 2)));
            l->setObjBorderWidthPix(2);
            l->updateObjOutLineStyle();
            break;
        }
        case 2:
        case 3: {
            ScenixText* t = fittedText(scene, QStringLiteral("Name %1").arg(i), 10, kRatio);
            t->setObjPos(r.topLeft());
            t->updateTextItemTextColor();
            break;
        }
        default: {
            auto* p = static_cast<ScenixPicture*>(CanvasFactory::factory(OBJ_PICTURE, SHAPE_PICTURE_FILE));
            scene.addItem(p);
            p->setPictureImage(img);
            p->setBoundingRect(r);
            p->setObjClipShape(ClipPath_Shape(i % 3));
            p->updatePictureDisplayRect();
            break;
        }
        }
    }
    QImage face(kFace, QImage::Format_ARGB32_Premultiplied);
    const auto bare = [&] {
        face.fill(Qt::white);
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font;
        // 10 pt at 300 dpi, as the texts are fitted.
        font.setPixelSize(int(10 / 72.0 * 25.4 / kRatio));
        painter.setFont(font);
        for (int i = 0; i < 50; ++i) {
            const QRectF r(20 + (i % 10) * 95, 20 + (i / 10) * 120, 90, 60);
            switch (i % 5) {
            case 0:
                painter.setPen(QPen(Qt::black, 3));
                painter.setBrush(QColor(200, 40, 40));
                painter.drawEllipse(r);
                break;
            case 1:
                painter.setPen(QPen(Qt::black, 2));
                painter.drawLine(r.topLeft(), r.topRight());
                break;
            case 2:
            case 3:
                painter.setPen(Qt::black);
                painter.drawText(r, QStringLiteral("Name %1").arg(i));
                break;
            default:
                painter.drawImage(r, img);
                break;
            }
        }
        painter.end();
        benchmark::DoNotOptimize(face.constBits());
    };
    double baseline = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        bare();
        baseline = std::min(baseline, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    int n = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        face.fill(Qt::white);
        QPainter painter(&face);
        scene.render(&painter, QRectF(QPointF(0, 0), kFace), scene.sceneRect());
        painter.end();
        benchmark::DoNotOptimize(face.constBits());
        ++n;
    }
    const double per = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
    state.counters["bare_painter_ms"] = baseline * 1e3;
    state.counters["ratio_to_bare_painter"] = per / baseline;
}
BENCHMARK(BM_PaintCardFace50)->Unit(benchmark::kMillisecond);

} // namespace
