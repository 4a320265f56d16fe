// The paged local table on a real PLDB.ac1: one page query (count, limit,
// fetch) beside the sqlite3 command running the same statements, "All" on a
// large table (time and heap) beside a bare select, and the repaint of
// picture cells decoded per paint beside pre-decoded pixmaps. Each reports
// its ratio to the baseline measured in the same run.
#include "clientinfo/tables/ImageViewDelegate.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "common/tools/Tools.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"

#include "pavo/PavoInputs.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>

namespace {

// The application is built once per process however many benchmarks call this, and is never
// destroyed. QApplication keeps references to argc and argv, so both are static, and the platform
// variable has to be set before the constructor reads it.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "app_clientinfo_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    (void)app;
}

// Owns a fresh local database in a temporary directory for one benchmark. The application
// directory and the database handle are shared by the whole process, so only one instance may be
// alive at a time.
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
        // The && chain stops at the first failed step and leaves ok false, which callers must
        // check before they measure.
        ok = ok && s->createTable(row) && s->addColumn("T", "A", " VARCHAR(30)") && s->addColumn("T", "B", " VARCHAR(30)");
        QSqlDatabase db = LocalDatabase::handle();
        // One transaction around the whole fill; without it SQLite would commit each insert on its
        // own, and 100,000 rows would take far longer to set up.
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO Info_1 (A, B) VALUES (?, ?)"));
        for (int i = 0; i < rows; ++i) {
            // Values bind by position, A first and then B, and exec starts the positions over for
            // the next row.
            q.addBindValue(QStringLiteral("name %1").arg(i));
            q.addBindValue(QStringLiteral("code %1").arg(i));
            q.exec();
        }
        db.commit();
    }
    // This body runs before the members are destroyed, so the database is closed before dir
    // removes its files.
    ~LocalTable() { Tools::closeLocalDatabase(); }
    QString file() const { return dir.filePath(QStringLiteral("PLDB.ac1")); }

    QTemporaryDir dir;
    bool ok = false;
};

// Counts bytes in malloc's arenas; large blocks that glibc maps separately are not in this figure.
size_t heapInUse() { return mallinfo2().uordblks; }

void BM_PageQuery(benchmark::State &state)
{
    const int rows = int(state.range(0));
    LocalTable table(rows);
    if (!table.ok) {
        state.SkipWithError("local database");
        return;
    }
    InfoTabPage page(QStringLiteral("T"));
    // Both sums are in nanoseconds. The time the framework reports covers both sides of an
    // iteration, so the ratio has to come from these.
    double ours = 0, cli = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            // The command's script also starts with a count, so this one belongs to the timed
            // side.
            std::unique_ptr<InfoTableService> s(createInfoTableService());
            benchmark::DoNotOptimize(s->rowCount(QStringLiteral("T")));
        }
        // Aims at the middle page. From the second iteration on the value is unchanged and the
        // spin box emits nothing, so the goto is called directly.
        page.gotoSpinBox()->setValue(page.pages() / 2);
        page.onclickedGoto();
        ours += t.nsecsElapsed();
        t.restart();
        QProcess p;
        // The filter is read after the goto, from the page itself. The command's time includes
        // starting its process and opening the file.
        p.start(QStringLiteral("sqlite3"), {table.file(), QStringLiteral("SELECT COUNT(*) FROM [Info_1];"
                                                                         "SELECT * FROM Info_1 WHERE%1;")
                                                              .arg(page.filterText())});
        p.waitForFinished(60000);
        benchmark::DoNotOptimize(p.readAllStandardOutput());
        cli += t.nsecsElapsed();
    }
    state.counters["rows"] = rows;
    // Below 1 the page was faster: 2 ms against 8 ms gives 0.25.
    state.counters["ratio_to_sqlite3_cli"] = cli > 0 ? ours / cli : 0;
}
BENCHMARK(BM_PageQuery)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AllRows(benchmark::State &state)
{
    LocalTable table(100000);
    if (!table.ok) {
        state.SkipWithError("local database");
        return;
    }
    InfoTabPage page(QStringLiteral("T"));
    double ours = 0, bare = 0;
    size_t peak = 0;
    for (auto _ : state) {
        // Goes back to the first choice, untimed, so that selecting index 3 below is a real change
        // in every iteration; a combo box already at 3 would emit nothing. The heap is read after
        // this switch, to leave it out of the growth.
        page.countPerPageCombo()->setCurrentIndex(0);
        const size_t before = heapInUse();
        QElapsedTimer t;
        t.start();
        page.countPerPageCombo()->setCurrentIndex(3);
        ours += t.nsecsElapsed();
        // The sizes are unsigned, so a heap that shrank counts as 0 instead of wrapping to a huge
        // number. The largest growth of the iterations is kept.
        peak = std::max(peak, heapInUse() > before ? heapInUse() - before : 0);
        t.restart();
        QSqlQuery q(LocalDatabase::handle());
        q.exec(QStringLiteral("SELECT * FROM Info_1"));
        while (q.next())
            benchmark::DoNotOptimize(q.value(1));
        bare += t.nsecsElapsed();
    }
    state.counters["heap_bytes_all"] = double(peak);
    state.counters["ratio_to_bare_select"] = bare > 0 ? ours / bare : 0;
}
BENCHMARK(BM_AllRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PictureCells(benchmark::State &state)
{
    ensureApplication();
    QImage photo(320, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QByteArray bytes = Tools::imageToBytes(photo);
    QStandardItemModel model(100, 1);
    for (int r = 0; r < 100; ++r)
        model.setData(model.index(r, 0), bytes);
    // Decoding and scaling happen here, outside the clock; 320 x 400 fitted into 30 x 30 becomes
    // 24 x 30.
    QList<QPixmap> decoded;
    for (int r = 0; r < 100; ++r)
        decoded << Tools::pixmapFromData(bytes).scaled(30, 30, Qt::KeepAspectRatio, Qt::FastTransformation);
    ImageViewDelegate delegate;
    QImage canvas(200, 4000, QImage::Format_ARGB32);
    // Touched before either side draws: the first pass would otherwise pay
    // the canvas's page faults and the second none.
    canvas.fill(Qt::white);
    double ours = 0, pre = 0;
    for (auto _ : state) {
        QPainter painter(&canvas);
        QElapsedTimer t;
        t.start();
        for (int r = 0; r < 100; ++r) {
            QStyleOptionViewItem option;
            // A hundred rows of 40 pixels fill the canvas height of 4000 exactly.
            option.rect = QRect(0, r * 40, 200, 40);
            delegate.paint(&painter, option, model.index(r, 0));
        }
        ours += t.nsecsElapsed();
        t.restart();
        // The last pixmap covers y 3968 to 3998, still on the canvas, so no draw is clipped.
        for (int r = 0; r < 100; ++r)
            painter.drawPixmap(QPoint(85, r * 40 + 8), decoded.at(r));
        pre += t.nsecsElapsed();
    }
    state.counters["cells"] = 100;
    state.counters["ratio_to_predecoded"] = pre > 0 ? ours / pre : 0;
}
BENCHMARK(BM_PictureCells)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
