// The print page's field list opening on a column of 10,000 and 100,000
// values of an external SQLite file (the whole column read, the list and the
// completer filled), beside the sqlite3 command selecting the same column,
// measured in the same run (a whole process, its output read).
#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"
#include "printing/FieldListWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_field_list";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

bool makeTable(const QString& file, int rows)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_make"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT)"));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO people (name) VALUES (?)"));
            for (int i = 0; ok && i < rows; ++i) {
                q.addBindValue(QStringLiteral("Person %1 of the staff").arg(i));
                ok = q.exec();
            }
            ok = db.commit() && ok;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_make"));
    return ok;
}

void BM_FieldListOpen(benchmark::State& state)
{
    ensureApplication();
    const int rows = int(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.sqlite"));
    if (!makeTable(file, rows)) {
        state.SkipWithError("could not write the table");
        return;
    }
    std::unique_ptr<SqlProtocol> db(createSqlProtocol(QStringLiteral("SQLite3")));
    db->kind = QStringLiteral("SQLite3");
    db->databaseName = file;
    if (!db->open().isEmpty()) {
        state.SkipWithError("could not open the table");
        return;
    }
    FieldListWidget list;
    double ours = 0, cli = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        list.setFieldList(QStringLiteral("people"), QStringLiteral("name"), db.get(), false, rows / 2);
        ours += t.nsecsElapsed();
        if (list.valueList()->count() != rows) {
            state.SkipWithError("the list missed rows");
            return;
        }
        t.restart();
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {file, QStringLiteral("SELECT name FROM people;")});
        p.waitForFinished(120000);
        benchmark::DoNotOptimize(p.readAllStandardOutput());
        cli += t.nsecsElapsed();
    }
    db->close();
    state.counters["values"] = rows;
    state.counters["ours_ms"] = ours / 1e6 / double(state.iterations());
    state.counters["ratio_to_sqlite3_cli"] = cli > 0 ? ours / cli : 0;
}
BENCHMARK(BM_FieldListOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
