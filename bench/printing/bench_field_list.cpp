// Opening the print page's field list on a column of 10,000 and 100,000
// values of an external SQLite file: the whole column is read and listed.
// The baseline in the same run is the sqlite3 tool selecting the same
// column of the same file into a pipe (process start included).
// Reported: ms per open, and the ratio of that to the tool's time.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "PrintBenchSupport.h"
#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"
#include "printing/FieldListWidget.h"

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One file per size, made once: a table with a spaced name, as card files bind them.
QString databaseOf(int rows)
{
    static std::map<int, QString> made;
    auto found = made.find(rows);
    if (found != made.end())
        return found->second;
    const QString file = folder().filePath(QStringLiteral("people_%1.sqlite").arg(rows));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE \"my people\" (id INTEGER PRIMARY KEY, \"full name\" TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO \"my people\" (\"full name\") VALUES (?)"));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("Employee %1 of the day shift").arg(i));
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    made[rows] = file;
    return file;
}

// Seconds for sqlite3 to print the column, the best of a few runs.
double toolSeconds(const QString& file)
{
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {file, QStringLiteral("SELECT \"full name\" FROM \"my people\";")});
        tool.waitForFinished(-1);
        const QByteArray out = tool.readAllStandardOutput();
        benchmark::DoNotOptimize(out.size());
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

void BM_FieldListOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString file = databaseOf(rows);
    std::unique_ptr<SqlProtocol> db(createSqlProtocol(QStringLiteral("SQLite3")));
    db->kind = QStringLiteral("SQLite3");
    db->databaseName = file;
    if (!db->open().isEmpty()) {
        state.SkipWithError("cannot open the file");
        return;
    }
    const double baseline = toolSeconds(file);
    FieldListWidget list;
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        list.setFieldList(QStringLiteral("my people"), QStringLiteral("full name"), db.get(), false, rows / 2);
        total += t.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(list.values().size());
    }
    if (list.values().size() != rows)
        state.SkipWithError("the list does not hold the whole column");
    const double perOpen = total / double(state.iterations());
    state.counters["ms_per_open"] = perOpen * 1e3;
    state.counters["sqlite3_ms"] = baseline * 1e3;
    state.counters["ratio_to_sqlite3"] = perOpen / baseline;
    db->close();
}
BENCHMARK(BM_FieldListOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

PRINTBENCH_MAIN()
