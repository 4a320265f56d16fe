// Client-information reads and rebuilds on a real PLDB.ac1, the external
// whole-table reads of the Qt SQL back end, and the pinyin table load that
// every card document pays. Each reports its ratio to a plain baseline
// measured in the same run.
#include "common/tools/PinyinConverter.h"
#include "common/tools/Tools.h"
#include "database/external/SqlQtDatabase.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "app_database_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

// A local database with one client-information table "T" of rows records
// in the text columns A and B.
struct LocalTable
{
    explicit LocalTable(int rows)
    {
        ensureApplication();
        Tools::applicationDirectory = dir.path();
        ok = Tools::openLocalDatabase().isEmpty();
        std::unique_ptr<InfoTableService> s(createInfoTableService());
        InfoSummaryRecord row;
        row.setInfoName(QStringLiteral("T"));
        row.setColumnName(QStringLiteral("id"));
        row.setTableSort(0);
        ok = ok && s->createTable(row) && s->addColumn("T", "A", " VARCHAR(30)") && s->addColumn("T", "B", " VARCHAR(30)");
        fill(rows);
    }
    ~LocalTable() { Tools::closeLocalDatabase(); }

    void fill(int rows)
    {
        QSqlDatabase db = LocalDatabase::handle();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Info_1 (A, B) VALUES (?, ?)"));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("name %1").arg(i));
            q.addBindValue(QStringLiteral("code %1").arg(i));
            q.exec();
        }
        db.commit();
    }

    QTemporaryDir dir;
    bool ok = false;
};

constexpr int kWalkRows = 10000;
constexpr int kSampledCells = 100;

// InfoTableService::value per cell against one SELECT of the same cells.
void BM_LocalValueWalk(benchmark::State &state)
{
    LocalTable table(kWalkRows);
    if (!table.ok) {
        state.SkipWithError("local database");
        return;
    }
    std::unique_ptr<InfoTableService> s(createInfoTableService());
    double walk = 0, select = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kWalkRows; ++i)
            benchmark::DoNotOptimize(s->value(QStringLiteral("T"), QStringLiteral("A"), i));
        walk += t.nsecsElapsed();
        t.restart();
        QSqlQuery q(LocalDatabase::handle());
        q.exec(QStringLiteral("SELECT A FROM Info_1 ORDER BY id"));
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
        select += t.nsecsElapsed();
    }
    state.counters["ratio_to_one_select"] = select > 0 ? walk / select : 0;
}
BENCHMARK(BM_LocalValueWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a card's objects read at each record: both cells of the record by
// the one-query record read, beside the same cells read one call each and
// beside one SELECT of both columns.
void BM_LocalRecordRead(benchmark::State &state)
{
    LocalTable table(kWalkRows);
    if (!table.ok) {
        state.SkipWithError("local database");
        return;
    }
    std::unique_ptr<InfoTableService> s(createInfoTableService());
    double records = 0, cells = 0, select = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kWalkRows; ++i) {
            const RecordValues r = s->recordValues(QStringLiteral("T"), i);
            benchmark::DoNotOptimize(r.value(QStringLiteral("A")));
            benchmark::DoNotOptimize(r.value(QStringLiteral("B")));
        }
        records += t.nsecsElapsed();
        t.restart();
        for (int i = 0; i < kWalkRows; ++i) {
            benchmark::DoNotOptimize(s->value(QStringLiteral("T"), QStringLiteral("A"), i));
            benchmark::DoNotOptimize(s->value(QStringLiteral("T"), QStringLiteral("B"), i));
        }
        cells += t.nsecsElapsed();
        t.restart();
        QSqlQuery q(LocalDatabase::handle());
        q.exec(QStringLiteral("SELECT A, B FROM Info_1 ORDER BY id"));
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            benchmark::DoNotOptimize(q.value(1));
        }
        select += t.nsecsElapsed();
    }
    state.counters["ratio_to_one_select"] = select > 0 ? records / select : 0;
    state.counters["ratio_to_cell_reads"] = cells > 0 ? records / cells : 0;
}
BENCHMARK(BM_LocalRecordRead)->Unit(benchmark::kMillisecond)->Iterations(3);

// The external back end reads the whole table for every cell: a sample of
// cells spread over 10,000 rows, against one SELECT of the same cells.
void BM_ExternalValueWalk(benchmark::State &state)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-fill"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO person (name) VALUES (?)"));
        for (int i = 0; i < kWalkRows; ++i) {
            q.addBindValue(QStringLiteral("name %1").arg(i));
            q.exec();
        }
        db.commit();
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));

    SqlQtDatabase c;
    c.kind = QStringLiteral("SQLite3");
    c.databaseName = file;
    if (!c.open().isEmpty()) {
        state.SkipWithError("open");
        return;
    }
    const int step = kWalkRows / kSampledCells;
    double walk = 0, select = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (int row = 0; row < kWalkRows; row += step)
            benchmark::DoNotOptimize(c.value(QStringLiteral("person"), QStringLiteral("name"), row));
        walk += t.nsecsElapsed();
        t.restart();
        QSqlQuery q(QSqlDatabase::database(c.connectionName(), false));
        q.exec(QStringLiteral("SELECT name FROM person WHERE (id - 1) % %1 = 0").arg(step));
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
        select += t.nsecsElapsed();
    }
    c.close();
    state.counters["cells"] = kSampledCells;
    state.counters["ratio_to_one_select"] = select > 0 ? walk / select : 0;
}
BENCHMARK(BM_ExternalValueWalk)->Unit(benchmark::kMillisecond)->Iterations(2);

// A column delete rebuilds the storage table through Info_temp; the
// baseline copies the same rows into a plain table.
void BM_DeleteColumnRebuild(benchmark::State &state)
{
    constexpr int kRows = 100000;
    double rebuild = 0, copy = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LocalTable table(kRows);
        std::unique_ptr<InfoTableService> s(createInfoTableService());
        s->addColumn("T", "C", " VARCHAR(30)");
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        if (!s->deleteColumn(QStringLiteral("T"), QStringLiteral("C")))
            state.SkipWithError("delete column");
        rebuild += t.nsecsElapsed();
        t.restart();
        QSqlQuery q(LocalDatabase::handle());
        q.exec(QStringLiteral("CREATE TABLE plain_copy AS SELECT id, A, B FROM Info_1"));
        copy += t.nsecsElapsed();
    }
    state.counters["rows"] = kRows;
    state.counters["ratio_to_plain_copy"] = copy > 0 ? rebuild / copy : 0;
}
BENCHMARK(BM_DeleteColumnRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every card document loads the whole pinyin table; the baseline reads the
// same resource bytes only.
void BM_PinyinTableLoad(benchmark::State &state)
{
    ensureApplication();
    PinyinConverter warm; // registers the resource
    double load = 0, read = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        QElapsedTimer t;
        t.start();
        auto converter = std::make_unique<PinyinConverter>();
        load += t.nsecsElapsed();
        bytes = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(converter->tableSize());
        t.restart();
        QFile f(QStringLiteral(":/FunctionalTools/UI/WorkSpace/functionalTools/unicode_pinyin.txt"));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
        read += t.nsecsElapsed();
    }
    state.counters["heap_bytes_per_document"] = double(bytes);
    state.counters["ratio_to_resource_read"] = read > 0 ? load / read : 0;
}
BENCHMARK(BM_PinyinTableLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
