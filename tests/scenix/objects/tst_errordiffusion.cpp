// The gradient effect's error diffusion: rows worked side by side on a
// thread pool give the bytes of the plain one-thread diffusion, at sizes that
// cut the rows' spans short and with one row or one column.
#include <QThreadPool>
#include <QtTest>
#include <atomic>
#include <vector>

#include "errordiffusion.h"

namespace {

// Grey levels with noise over a ramp: the errors run both ways and carry far.
std::vector<uchar> noisyLevels(int w, int h, quint32 seed)
{
    std::vector<uchar> levels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 25) - 64;
            levels[size_t(y) * size_t(w) + size_t(x)] = uchar(qBound(0, (x + 2 * y) * 255 / (w + 2 * h) + n, 255));
        }
    return levels;
}

struct Result
{
    std::vector<uchar> black;
    std::vector<int> rowsDone;
    std::vector<int> levelsAsked;
};

enum class Way { InOrder, SideBySide, Behind, HandedOver };

Result run(const std::vector<uchar>& levels, int w, int h, Way way, QThreadPool* pool = nullptr, int helpers = 0,
           int step = 64)
{
    Result r;
    r.black.assign(levels.size(), 2);
    r.rowsDone.assign(size_t(h), 0);
    r.levelsAsked.assign(size_t(h), 0);
    std::vector<std::atomic<int>> asked(static_cast<size_t>(h)), done(static_cast<size_t>(h));
    const errordiffusion::RowLevels rowLevels = [&](int, int y, uchar* scratch) {
        asked[size_t(y)].fetch_add(1);
        // Every other row comes through the scratch row, the rest straight.
        const uchar* row = levels.data() + size_t(y) * size_t(w);
        if (y % 2 == 0)
            return row;
        std::copy(row, row + w, scratch);
        return const_cast<const uchar*>(scratch);
    };
    const errordiffusion::RowDone rowDone = [&](int, int y, const uchar* black) {
        done[size_t(y)].fetch_add(1);
        std::copy(black, black + w, r.black.begin() + std::ptrdiff_t(y) * w);
    };
    switch (way) {
    case Way::InOrder: errordiffusion::diffuseInOrder(w, h, rowLevels, rowDone); break;
    case Way::SideBySide: errordiffusion::diffuse(w, h, rowLevels, rowDone, pool, helpers, step); break;
    case Way::Behind: errordiffusion::diffuseBehind(w, h, rowLevels, rowDone, pool, helpers); break;
    // The caller hands the rest over after its first few rows.
    case Way::HandedOver:
        errordiffusion::diffuse(w, h, rowLevels, rowDone, pool, helpers, step, qMax(1, h / (3 * (helpers + 1))));
        break;
    }
    for (int y = 0; y < h; ++y) {
        r.rowsDone[size_t(y)] = done[size_t(y)].load();
        r.levelsAsked[size_t(y)] = asked[size_t(y)].load();
    }
    return r;
}

} // namespace

class TestErrorDiffusion : public QObject
{
    Q_OBJECT
private slots:
    void sideBySideMatchesInOrder_data();
    void sideBySideMatchesInOrder();
    void inOrderDithers();
};

void TestErrorDiffusion::sideBySideMatchesInOrder_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("helpers");
    QTest::addColumn<int>("step");
    QTest::newRow("one pixel") << 1 << 1 << 3 << 64;
    QTest::newRow("one column") << 1 << 97 << 3 << 64;
    QTest::newRow("one column, step 1") << 1 << 97 << 3 << 1;
    QTest::newRow("one row") << 203 << 1 << 3 << 64;
    QTest::newRow("two by two") << 2 << 2 << 3 << 1;
    QTest::newRow("two columns") << 2 << 61 << 3 << 1;
    QTest::newRow("width under one step") << 37 << 45 << 3 << 64;
    QTest::newRow("width not a multiple of the step") << 331 << 77 << 3 << 64;
    QTest::newRow("step 1") << 67 << 53 << 3 << 1;
    QTest::newRow("step 3") << 67 << 53 << 3 << 3;
    QTest::newRow("the caller alone") << 331 << 77 << 0 << 64;
    QTest::newRow("more helpers than rows") << 150 << 3 << 7 << 16;
    QTest::newRow("wide and tall") << 1031 << 263 << 3 << 64;
}

void TestErrorDiffusion::sideBySideMatchesInOrder()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, helpers);
    QFETCH(int, step);
    const std::vector<uchar> levels = noisyLevels(w, h, quint32(w * 31 + h));
    const Result expected = run(levels, w, h, Way::InOrder);
    // A pool of its own: its threads are free to join at once.
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    // Rows side by side, the errors on one thread with the levels and results
    // on the pool, and the first handing over to the second part way.
    const Way ways[] = {Way::SideBySide, Way::Behind, Way::HandedOver};
    for (int round = 0; round < 6; ++round) {
        const Result got = run(levels, w, h, ways[round % 3], &pool, helpers, step);
        QCOMPARE(got.rowsDone, std::vector<int>(size_t(h), 1));
        QCOMPARE(got.levelsAsked, std::vector<int>(size_t(h), 1));
        if (got.black != expected.black) {
            const auto at = std::mismatch(got.black.begin(), got.black.end(), expected.black.begin()).first
                            - got.black.begin();
            QFAIL(qPrintable(QStringLiteral("round %1: first difference at x %2, y %3").arg(round).arg(at % w).arg(at / w)));
        }
    }
}

// The plain diffusion on levels worked by hand: 100 throws 100 right (7/16
// rounded: 44), 100 + 44 = 144 turns white and throws -111 on (-49), and so
// on; worked out from the same rules in Python.
void TestErrorDiffusion::inOrderDithers()
{
    const std::vector<uchar> levels = {100, 100, 100, 100, 0, 255, 127, 128};
    const Result r = run(levels, 4, 2, Way::InOrder);
    const std::vector<uchar> expected = {1, 0, 1, 1, 1, 0, 0, 1};
    QCOMPARE(r.black, expected);
}

QTEST_MAIN(TestErrorDiffusion)
#include "tst_errordiffusion.moc"
