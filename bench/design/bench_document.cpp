// Costs of the card document and the work space: refilling bound objects
// from a large table (records per second, statements per record, beside the
// sqlite3 command selecting the same row), refill and print render of both
// faces per card beside a bare scene render, and fitting a face of 200
// objects to its frame beside moving the same items. Each reports its ratio
// to the baseline measured in the same run.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "database/external/SqlQtDatabase.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_design_document";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt SQL's own statics are gone by the time a static
    // application would run its clean-up at exit.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Counts the statements the card sends through the source.
class CountingSource : public SqlQtDatabase
{
public:
    long long statements = 0;
    QStringList tableNames() override { ++statements; return SqlQtDatabase::tableNames(); }
    int rowCount(const QString& t) override { ++statements; return SqlQtDatabase::rowCount(t); }
    QVariant value(const QString& t, const QString& c, int r) override
    {
        ++statements;
        return SqlQtDatabase::value(t, c, r);
    }
    QVariant imageValue(const QString& t, const QString& c, int r) override
    {
        ++statements;
        return SqlQtDatabase::imageValue(t, c, r);
    }
    QHash<QString, QString> rowTexts(const QString& t, int r) override
    {
        ++statements;
        return SqlQtDatabase::rowTexts(t, r);
    }
    QStringList columnValues(const QString& t, const QString& c, int* n) override
    {
        ++statements;
        return SqlQtDatabase::columnValues(t, c, n);
    }
};

struct Fixture
{
    QTemporaryDir dir;
    QString file;
    std::unique_ptr<CountingSource> db;
    std::unique_ptr<CardType> card;

    explicit Fixture(int rows)
    {
        app();
        file = dir.filePath(QStringLiteral("bench.db"));
        QString sql = QStringLiteral("CREATE TABLE P (id INTEGER PRIMARY KEY");
        for (int c = 0; c < 30; ++c)
            sql += QStringLiteral(", c%1 TEXT").arg(c);
        sql += QStringLiteral(");WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO P SELECT i").arg(rows);
        for (int c = 0; c < 30; ++c)
            sql += QStringLiteral(", 'v' || i || '_%1'").arg(c);
        sql += QStringLiteral(" FROM n;");
        QProcess::execute(QStringLiteral("sqlite3"), {file, sql});
        db = std::make_unique<CountingSource>();
        db->kind = QStringLiteral("SQLite3");
        db->databaseName = file;
        db->open();
        card = std::make_unique<CardType>();
        card->setSceneSize(QSizeF(1011, 638));
        card->setExternalSource(db.get());
        for (int i = 0; i < 30; ++i) {
            Canvas* face = i % 2 ? card->backCanvas() : card->frontCanvas();
            ScenixPrototype* o = i % 3 == 0 ? CanvasFactory::factory(OBJ_BARCODE, SHAPE_BARCODE_1D)
                                            : CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT);
            o->setPhyRect(QRectF(5 + (i % 5) * 16, 5 + (i / 5) * 8, 15, 6));
            o->setPhyBoundingRectWidth(15);
            o->setPhyBoundingRectHeight(6);
            if (auto* t = qobject_cast<ScenixText*>(o)) {
                t->setTextSource(3);
                t->setFontTable(QStringLiteral("P"));
                t->setFontField(QStringLiteral("c%1").arg(i));
            } else if (auto* b = qobject_cast<ScenixBarcode*>(o)) {
                b->setTextScource(3);
                b->setTable(QStringLiteral("P"));
                b->setField(QStringLiteral("c%1").arg(i));
            }
            face->objManage()->refreshItemGeometry(o);
            face->objManage()->registerItem(o);
            face->addItem(o);
        }
    }
};

// One record step of 30 bound objects, against the sqlite3 command
// selecting that same row of the table.
void BM_RefillExternal(benchmark::State& state)
{
    Fixture fx(10000);
    long long records = 0;
    double ours = 0;
    double bare = 0;
    fx.db->statements = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        fx.card->nextRecord();
        const double s = seconds(t0);
        ours += s;
        ++records;
        state.PauseTiming();
        t0 = Clock::now();
        QProcess select;
        select.setStandardOutputFile(QProcess::nullDevice());
        select.start(QStringLiteral("sqlite3"),
                     {fx.file, QStringLiteral("SELECT * FROM P WHERE id = %1;").arg(fx.db->currentRow + 1)});
        select.waitForFinished(-1);
        bare += seconds(t0);
        state.ResumeTiming();
        state.SetIterationTime(s);
    }
    state.counters["records_per_s"] = ours > 0 ? records / ours : 0;
    state.counters["statements_per_record"] = records ? double(fx.db->statements) / records : 0;
    state.counters["ratio_to_sqlite3_select"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_RefillExternal)->UseManualTime()->Unit(benchmark::kMillisecond);

// A prepared one-row select through Qt SQL, for scale beside the refill.
void BM_SelectOneRow(benchmark::State& state)
{
    Fixture fx(10000);
    QSqlDatabase handle = QSqlDatabase::database(fx.db->connectionName());
    QSqlQuery q(handle);
    q.prepare(QStringLiteral("SELECT * FROM P WHERE id = ?"));
    int row = 1;
    for (auto _ : state) {
        q.addBindValue(row++ % 10000 + 1);
        q.exec();
        q.next();
        benchmark::DoNotOptimize(q.value(1));
    }
}
BENCHMARK(BM_SelectOneRow)->Unit(benchmark::kMicrosecond);

// Refill and print render of both faces at 300 dpi, against the bare scene
// render of the same faces into the same page.
void BM_CardRefillAndRender300(benchmark::State& state)
{
    Fixture fx(100);
    QImage image(1011, 638, QImage::Format_ARGB32);
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        fx.card->nextRecord();
        for (Canvas* face : {fx.card->frontCanvas(), fx.card->backCanvas()}) {
            image.fill(Qt::white);
            QPainter painter(&image);
            face->renderToPainter(&painter, QRectF(0, 0, 1011, 638));
        }
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        for (Canvas* face : {fx.card->frontCanvas(), fx.card->backCanvas()}) {
            image.fill(Qt::white);
            QPainter painter(&image);
            face->QGraphicsScene::render(&painter, QRectF(0, 0, 1011, 638), face->sceneRect(),
                                         Qt::IgnoreAspectRatio);
        }
        bare += seconds(t0);
        if (fx.db->currentRow >= 98)
            fx.db->currentRow = 0;
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_bare_render"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_CardRefillAndRender300)->UseManualTime()->Unit(benchmark::kMillisecond);

// Fitting a face of 200 objects to a changed frame, against moving the same
// 200 items to new places.
void BM_FitSceneToFrame200(benchmark::State& state)
{
    app();
    bool landscape = true;
    WorkSpace ws(nullptr, QString(), QStringLiteral("c"), QStringLiteral("k"), 1, true, &landscape, nullptr, nullptr,
                 nullptr);
    ws.buildLayout({});
    Canvas* face = ws.cardType()->frontCanvas();
    for (int i = 0; i < 200; ++i) {
        ScenixPrototype* o = CanvasFactory::factory(OBJ_SHAPE, SHAPE_RECT);
        o->setPhyRect(QRectF((i % 20) * 4, (i / 20) * 5, 3, 4));
        o->setPhyBoundingRectWidth(3);
        o->setPhyBoundingRectHeight(4);
        face->objManage()->registerItem(o);
        face->addItem(o);
    }
    const QList<QGraphicsItem*> items = face->items();
    int width = 400;
    double ours = 0;
    double bare = 0;
    for (auto _ : state) {
        ws.resize(width, 300);
        width = width == 400 ? 1000 : 400;
        auto t0 = Clock::now();
        ws.fitSceneToFrame();
        const double s = seconds(t0);
        ours += s;
        t0 = Clock::now();
        for (QGraphicsItem* item : items)
            item->setPos(item->pos() + QPointF(width == 400 ? 1 : -1, 0));
        bare += seconds(t0);
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_moving_items"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_FitSceneToFrame200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
