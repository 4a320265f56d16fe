// The employee lookup on a 2,000-row workbook written by xlwt: one lookup by
// card UID (the workbook opened, the sheet listed, the statement run, the
// workbook closed) beside two baselines measured in the same run: xlrd
// reading the same sheet and finding the row (a whole python3 process), and
// a bare read of the file's bytes.
#include "clientinfo/employee/SqlGetInfoFromUID.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_employee_lookup";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

const char* const kWriter =
    "import sys, xlwt\n"
    "wb = xlwt.Workbook(encoding='utf-8')\n"
    "ws = wb.add_sheet('Staff')\n"
    "for c, t in enumerate(['工号', '姓名', '部门名称', 'ID卡号']):\n"
    "    ws.write(0, c, t)\n"
    "for r in range(1, 2001):\n"
    "    for c, v in enumerate(['E%04d' % r, 'Name %d' % r, 'Dept %d' % (r % 17), '%010d' % (r * 7919)]):\n"
    "        ws.write(r, c, v)\n"
    "wb.save(sys.argv[1])\n";

const char* const kReader =
    "import sys, xlrd\n"
    "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
    "t = s.row_values(0)\n"
    "k = t.index('ID卡号')\n"
    "for r in range(1, s.nrows):\n"
    "    v = s.row_values(r)\n"
    "    if v[k] == sys.argv[2]: print(v[t.index('工号')], v[t.index('姓名')], v[t.index('部门名称')])\n";

void BM_EmployeeLookup(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("employeeData.xls"));
    QProcess writer;
    writer.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kWriter), path});
    if (!writer.waitForFinished(120000) || writer.exitCode() != 0) {
        state.SkipWithError("xlwt could not write the workbook");
        return;
    }
    SqlGetInfoFromUID lookup;
    lookup.setWorkbookPath(path);
    // A row near the end of the sheet.
    const QString uid = QStringLiteral("%1").arg(1999 * 7919, 10, 10, QLatin1Char('0'));
    lookup.cardUid = uid;
    if (lookup.getEmployeeInfo().size() != 1) {
        state.SkipWithError("lookup found no single row");
        return;
    }
    double ours = 0, xlrd = 0, bare = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(lookup.getEmployeeInfo());
        ours += t.nsecsElapsed();

        t.restart();
        QProcess reader;
        reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kReader), path, uid});
        reader.waitForFinished(120000);
        benchmark::DoNotOptimize(reader.readAllStandardOutput());
        xlrd += t.nsecsElapsed();

        t.restart();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(file.readAll());
        bare += t.nsecsElapsed();
    }
    state.counters["rows"] = 2000;
    state.counters["ours_ms"] = ours / 1e6 / double(state.iterations());
    state.counters["workbook_bytes"] = double(QFile(path).size());
    state.counters["ratio_to_xlrd_process"] = xlrd > 0 ? ours / xlrd : 0;
    state.counters["ratio_to_bare_read"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_EmployeeLookup)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
