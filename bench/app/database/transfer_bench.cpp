// Table import and export through the transfer job on a real PLDB.ac1, each
// beside the sqlite3 command doing the same work on the same rows as CSV in
// the same run: import of 10,000 rows x 10 columns from .xlsx (OLE DB back
// end over the workbook engine) and from a SQLite file (Qt SQL back end, which
// reads the whole table for every row), and export of 10,000 rows to .xls.
#include "common/tools/Tools.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"
#include "database/transfer/DatabaseRunnable.h"
#include "database/transfer/InfoTabConnections.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

// PLAQUETTE_BENCH_ROWS overrides the row count (the Qt SQL path grows with its square).
const int kRows = qEnvironmentVariableIsSet("PLAQUETTE_BENCH_ROWS") ? qEnvironmentVariableIntValue("PLAQUETTE_BENCH_ROWS") : 10000;
// Also handed to the workbook script, so the CSV and the .xlsx keep the same width.
constexpr int kColumns = 10;

// Repeated calls keep the one application object, which is never deleted, so its destructor does
// not run at exit.
void ensureApplication()
{
    // argc and argv are static because QCoreApplication keeps references to them for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "app_database_transfer_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
}

QString sourceDir()
{
    return QStringLiteral(PLAQUETTE_SOURCE_DIR_TEXT);
}

// True only when the tool started, ended and returned 0; a program that cannot be started makes
// waitForFinished false. The wait has no time limit.
bool runTool(const QString &program, const QStringList &args, const QString &input = QString())
{
    QProcess p;
    p.start(program, args);
    if (!input.isEmpty()) {
        p.write(input.toUtf8());
        // Gives the tool its end of input; one that reads to the end would otherwise never finish,
        // and the wait below would not return.
        p.closeWriteChannel();
    }
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

// The same rows three ways: CSV, .xlsx and a SQLite file.
struct Sources
{
    Sources()
    {
        QFile csvFile(dir.filePath(QStringLiteral("rows.csv")));
        csvFile.open(QIODevice::WriteOnly);
        QStringList header;
        for (int c = 0; c < kColumns; ++c)
            header << QStringLiteral("c%1").arg(c);
        csvFile.write((header.join(',') + '\n').toUtf8());
        for (int r = 0; r < kRows; ++r) {
            QStringList row;
            // Row 3, column 2 becomes "r3c2". No cell holds a comma, a quote or a line break, so a
            // plain join is valid CSV.
            for (int c = 0; c < kColumns; ++c)
                row << QStringLiteral("r%1c%2").arg(r).arg(c);
            csvFile.write((row.join(',') + '\n').toUtf8());
        }
        // Closing flushes the buffered rows, which must be on disk before sqlite3 reads the file
        // in the last step below.
        csvFile.close();
        csv = csvFile.fileName();
        xlsx = dir.filePath(QStringLiteral("rows.xlsx"));
        sqlite = dir.filePath(QStringLiteral("rows.sqlite"));
        // The second tool runs only if the first succeeded, and ok is true only after both. As the
        // database is new, .import creates the table Data and takes its column names, c0 to c9,
        // from the CSV's first line.
        ok = runTool(QStringLiteral("/usr/bin/python3"),
                     {sourceDir() + QStringLiteral("/tests/app/database/make_workbooks.py"), QStringLiteral("wide-xlsx"),
                      xlsx, QString::number(kRows), QString::number(kColumns)})
            && runTool(QStringLiteral("/usr/bin/sqlite3"), {sqlite, QStringLiteral(".import --csv %1 Data").arg(csv)});
    }
    // Ready before the constructor's body uses it; the three files are deleted with it.
    QTemporaryDir dir;
    QString csv, xlsx, sqlite;
    bool ok = false;
};

// Built on the first call and then shared by the three benchmarks, so the fixtures are made once
// per process and stay on disk until exit.
Sources &sources()
{
    static Sources s;
    return s;
}

// Seconds the sqlite3 command takes to import the CSV into a new database.
double sqliteImportSeconds()
{
    // A new directory for each call, so .import always creates the table and never adds to an
    // earlier one. The time taken includes starting the sqlite3 process.
    QTemporaryDir d;
    QElapsedTimer t;
    t.start();
    runTool(QStringLiteral("/usr/bin/sqlite3"),
            {d.filePath(QStringLiteral("b.db")), QStringLiteral(".import --csv %1 Data").arg(sources().csv)});
    return t.nsecsElapsed() / 1e9;
}

// A local database in a temporary directory of its own, open for as long as the object lives. The
// directory must be set before the open, since the database file is placed there.
struct LocalStore
{
    LocalStore()
    {
        ensureApplication();
        Tools::applicationDirectory = dir.path();
        ok = Tools::openLocalDatabase().isEmpty();
    }
    // The body runs before the members are destroyed, so the database is closed before its
    // directory is removed.
    ~LocalStore() { Tools::closeLocalDatabase(); }
    QTemporaryDir dir;
    bool ok = false;
};

void importFrom(benchmark::State &state, const QString &path)
{
    if (!sources().ok) {
        state.SkipWithError("fixtures");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        // Each pass starts from a new database, opened before the clock starts. The declaration
        // order matters: the job holds a pointer to tabs, so it has to be destroyed first, and the
        // store closes last.
        LocalStore store;
        InfoTabConnections tabs;
        // 1 selects import; BM_ExportXls passes 0 for export.
        DatabaseRunnable job(1, path, &tabs, {});
        QElapsedTimer t;
        t.start();
        // Called directly on this thread, so the clock covers the whole job and result() can be
        // read as soon as it returns.
        job.run();
        seconds = t.nsecsElapsed() / 1e9;
        if (job.result() != 0)
            state.SkipWithError(("import failed: " + std::to_string(job.result())).c_str());
    }
    const double baseline = sqliteImportSeconds();
    // With 10,000 rows, an import of 2 s gives 5,000 rows per second; if sqlite3 took 0.05 s, the
    // ratio is 40. A zero time gives 0 instead of a division by zero.
    state.counters["rows_per_second"] = seconds > 0 ? kRows / seconds : 0;
    state.counters["sqlite3_rows_per_second"] = baseline > 0 ? kRows / baseline : 0;
    state.counters["ratio_to_sqlite3"] = baseline > 0 ? seconds / baseline : 0;
}

void BM_ImportXlsx(benchmark::State &state)
{
    importFrom(state, sources().xlsx);
}
// One pass only: seconds keeps just the last pass's time, and the library would otherwise choose
// the number of passes itself.
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportSqliteFile(benchmark::State &state)
{
    importFrom(state, sources().sqlite);
}
BENCHMARK(BM_ImportSqliteFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportXls(benchmark::State &state)
{
    if (!sources().ok) {
        state.SkipWithError("fixtures");
        return;
    }
    LocalStore store;
    {
        // Fills the store once, outside the timed loop. The inner scope destroys the import job
        // and its connections before an export begins.
        InfoTabConnections tabs;
        DatabaseRunnable job(1, sources().xlsx, &tabs, {});
        job.run();
        if (job.result() != 0) {
            state.SkipWithError("import failed");
            return;
        }
    }
    // sqlite3 opens the database file directly, so it needs the name the table has in storage, not
    // the display name "Data". The temporary pointer frees the DAO at the end of this statement.
    const QString storage = std::unique_ptr<InfoSummaryDAO>(createInfoSummaryDAO())->physicalTableName("Data");
    double seconds = 0;
    for (auto _ : state) {
        InfoTabConnections tabs;
        DatabaseRunnable job(0, store.dir.filePath(QStringLiteral("out.xls")), &tabs, {QStringLiteral("Data")});
        QElapsedTimer t;
        t.start();
        job.run();
        seconds = t.nsecsElapsed() / 1e9;
        if (job.result() != 0)
            state.SkipWithError("export failed");
    }
    QElapsedTimer t;
    t.start();
    // The .output command comes before the SELECT, so the rows go to the file and not through the
    // pipe to this process. The store is still open while sqlite3 reads its file.
    runTool(QStringLiteral("/usr/bin/sqlite3"),
            {QStringLiteral("-csv"), store.dir.filePath(QStringLiteral("PLDB.ac1")),
             QStringLiteral(".output %1").arg(store.dir.filePath(QStringLiteral("out.csv"))),
             QStringLiteral("SELECT * FROM %1").arg(storage)});
    const double baseline = t.nsecsElapsed() / 1e9;
    state.counters["rows_per_second"] = seconds > 0 ? kRows / seconds : 0;
    state.counters["ratio_to_sqlite3_csv"] = baseline > 0 ? seconds / baseline : 0;
}
BENCHMARK(BM_ExportXls)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
