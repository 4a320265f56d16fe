// The card pages' tile grid places every tile where a QGridLayout does, and
// reports the same sizes, for a table of grids: one orientation and mixed,
// a narrower first tile, hidden tiles, centred (as a search shows), a
// container narrower than the grid, explicit spacing, a tile that is not
// of fixed size (QGridLayout's own way) and a grid changed after it was
// laid out.
#include "cards/TileGridLayout.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Builds the same tiles once in a QGridLayout and once in a TileGridLayout and compares the
// resulting geometry, so the expected positions come from Qt and are not written down here.
// build() lays out a finished grid, grow() adds the tiles in steps, and differences() turns
// mismatches into readable text, empty when the grids agree. The tests differ in how the second
// grid comes about: in one go, by growth, or by changes after the first layout. Both grids have to
// get the same specs, spacing and box size, or the comparison means nothing.
struct TileSpec
{
    QSize size;
    bool hidden = false;
    bool fixed = true;
};

// The box owns the layout and, as their parent, the tiles; the raw pointers are valid for as long
// as it lives. Moving a Grid hands over the box without disturbing them.
struct Grid
{
    std::unique_ptr<QWidget> box;
    QGridLayout *layout = nullptr;
    std::vector<QPushButton *> tiles;
};

// Makes a complete, shown and laid-out grid of either kind. Everything but the layout class is the
// same for both, so a difference can only come from the layout.
Grid build(bool tileGrid, const QList<TileSpec> &specs, int columns, Qt::Alignment alignment, int spacing,
           const QSize &boxSize)
{
    Grid g;
    g.box = std::make_unique<QWidget>();
    // Margins and spacing come from the style, as on the pages.
    g.box->setObjectName(QStringLiteral("content"));
    g.box->setStyleSheet(QStringLiteral("QWidget#content{background-color: #FFFFFF;}"));
    g.layout = tileGrid ? new TileGridLayout : new QGridLayout;
    g.layout->setAlignment(alignment);
    // A negative value leaves the spacing to the style; 0 is a real spacing.
    if (spacing >= 0)
        g.layout->setSpacing(spacing);
    g.box->setLayout(g.layout);
    for (int i = 0; i < specs.size(); ++i) {
        auto *tile = new QPushButton;
        if (specs.at(i).fixed)
            tile->setFixedSize(specs.at(i).size);
        else
            tile->setMinimumSize(specs.at(i).size);
        // Fills row by row: with 4 columns, tile 6 goes to row 1, column 2.
        g.layout->addWidget(tile, i / columns, i % columns, Qt::AlignLeft);
        // Hidden explicitly before the box is shown, so showing the box does not bring the tile
        // back.
        if (specs.at(i).hidden)
            tile->hide();
        g.tiles.push_back(tile);
    }
    g.box->resize(boxSize);
    g.box->show();
    // Lays out now rather than at the next event, so the geometry can be read as soon as this
    // returns.
    g.layout->activate();
    return g;
}

// How a grid is grown: tiles appended and shown a step at a time, with a
// layout after each step; the container shown from the start or only at
// the end (a page not in view); placed once more between appending and
// showing (the tiles then wait to be shown).
struct Growth
{
    const char *name;
    // Tiles per step; must be at least 1, or the loop in grow() would not advance.
    int step;
    bool shownWhileGrowing;
    bool layoutBeforeShow;
};

// Reaches the same grid as build() through appendWidget() and showAppended(). With 11 tiles and a
// step of 3 the rounds start at 0, 3, 6 and 9, the last one adding two tiles.
Grid grow(const QList<TileSpec> &specs, int columns, Qt::Alignment alignment, int spacing, const QSize &boxSize,
          const Growth &how)
{
    Grid g;
    g.box = std::make_unique<QWidget>();
    g.box->setObjectName(QStringLiteral("content"));
    g.box->setStyleSheet(QStringLiteral("QWidget#content{background-color: #FFFFFF;}"));
    auto *layout = new TileGridLayout;
    g.layout = layout;
    layout->setAlignment(alignment);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    g.box->setLayout(layout);
    g.box->resize(boxSize);
    if (how.shownWhileGrowing)
        g.box->show();
    for (int from = 0; from < specs.size(); from += how.step) {
        QVector<QWidget *> shown;
        for (int i = from; i < std::min(int(specs.size()), from + how.step); ++i) {
            // Created as a child of the box from the start. A child added to a visible parent
            // stays invisible until it is shown, which is left to showAppended().
            auto *tile = new QPushButton(g.box.get());
            if (specs.at(i).fixed)
                tile->setFixedSize(specs.at(i).size);
            else
                tile->setMinimumSize(specs.at(i).size);
            layout->appendWidget(tile, i / columns, i % columns, Qt::AlignLeft);
            if (specs.at(i).hidden)
                tile->hide();
            else
                shown << tile;
            g.tiles.push_back(tile);
        }
        // As a resize of the container does.
        if (how.layoutBeforeShow)
            layout->setGeometry(layout->geometry());
        // Gets only the tiles meant to be seen; those hidden by their spec are in the layout but
        // not in this list.
        layout->showAppended(shown);
        layout->activate();
        QCoreApplication::processEvents();
    }
    // Matters for growth out of view; a box that is already shown is not changed by it.
    g.box->show();
    layout->activate();
    return g;
}

// Takes the reference first and the grid under test second, and both need the same number of
// tiles. Tiles not visible in the reference are skipped, as their geometry has no meaning. In the
// text the tested position comes first and the expected one after "for".
QString differences(const Grid &a, const Grid &b)
{
    QStringList out;
    for (size_t i = 0; i < a.tiles.size(); ++i)
        if (a.tiles[i]->isVisible() && a.tiles[i]->geometry() != b.tiles[i]->geometry())
            out << QStringLiteral("tile %1: %2,%3 %4x%5 for %6,%7 %8x%9")
                       .arg(i)
                       .arg(b.tiles[i]->x())
                       .arg(b.tiles[i]->y())
                       .arg(b.tiles[i]->width())
                       .arg(b.tiles[i]->height())
                       .arg(a.tiles[i]->x())
                       .arg(a.tiles[i]->y())
                       .arg(a.tiles[i]->width())
                       .arg(a.tiles[i]->height());
    if (a.layout->sizeHint() != b.layout->sizeHint())
        out << QStringLiteral("size hint");
    if (a.layout->minimumSize() != b.layout->minimumSize())
        out << QStringLiteral("minimum size");
    if (a.layout->maximumSize() != b.layout->maximumSize())
        out << QStringLiteral("maximum size");
    if (a.box->minimumSizeHint() != b.box->minimumSizeHint())
        out << QStringLiteral("container's minimum size");
    return out.join(QLatin1String("; "));
}

QList<TileSpec> tiles(int count, const std::function<TileSpec(int)> &tileAt)
{
    QList<TileSpec> list;
    for (int i = 0; i < count; ++i)
        list << tileAt(i);
    return list;
}
} // namespace

// Allows a list of specs to be a column of the data table and to be fetched from it.
Q_DECLARE_METATYPE(QList<TileSpec>)

class TstTileGridLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's application style sheet: every widget is styled.
        qApp->setStyleSheet(QStringLiteral("QMenu{border: 1px solid #C8C8C8;}QLineEdit{border: 1px solid #D9D9D9;}"));
    }
    void sameAsQGridLayout_data();
    void sameAsQGridLayout();
    // Runs the same table of grids, so a row added there is tested for growth too.
    void sameWhenGrown_data() { sameAsQGridLayout_data(); }
    void sameWhenGrown();
    void sameAfterChanges();
};

void TstTileGridLayout::sameAsQGridLayout_data()
{
    QTest::addColumn<QList<TileSpec>>("specs");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QSize>("box");
    const int topLeft = int(Qt::AlignLeft | Qt::AlignTop);
    const auto landscape = [](int) { return TileSpec{QSize(337, 330)}; };
    // Tiles 0, 3, 6 and so on are 397 high, the others 330, so most rows mix the two heights.
    const auto mixed = [](int i) { return TileSpec{QSize(337, i % 3 ? 330 : 397)}; };
    QTest::newRow("landscape") << tiles(11, landscape) << 5 << topLeft << -1 << QSize(1800, 900);
    QTest::newRow("mixed heights") << tiles(14, mixed) << 4 << topLeft << -1 << QSize(1500, 900);
    QTest::newRow("narrower first tile")
        << tiles(9, [](int i) { return TileSpec{QSize(i == 0 ? 250 : 337, i == 0 ? 300 : 330)}; }) << 4 << topLeft
        << -1 << QSize(1500, 900);
    // Tiles 4 to 7 are the whole second row of three, which leaves a row with nothing visible in
    // it.
    QTest::newRow("hidden tiles")
        << tiles(12, [](int i) { return TileSpec{QSize(337, 330), i >= 4 && i < 8}; }) << 4 << topLeft << -1
        << QSize(1500, 900);
    // Tiles 1 and 5 are all there is in the second column, so that column has nothing visible.
    QTest::newRow("a hidden column")
        << tiles(8, [](int i) { return TileSpec{QSize(337, 330), i % 4 == 1}; }) << 4 << topLeft << -1
        << QSize(1500, 900);
    QTest::newRow("centred, as a search shows")
        << tiles(6, mixed) << 4 << int(Qt::AlignTop | Qt::AlignHCenter) << -1 << QSize(1900, 900);
    // Five tiles of 337 need at least 1685 pixels, and the box has 900.
    QTest::newRow("container narrower than the grid") << tiles(10, landscape) << 5 << topLeft << -1 << QSize(900, 400);
    QTest::newRow("explicit spacing") << tiles(10, mixed) << 3 << topLeft << 20 << QSize(1200, 900);
    QTest::newRow("one tile not of fixed size")
        << tiles(7, [](int i) { return TileSpec{QSize(337, 330), false, i != 3}; }) << 4 << topLeft << -1
        << QSize(1500, 900);
    QTest::newRow("no alignment: QGridLayout's own way")
        << tiles(7, landscape) << 4 << 0 << -1 << QSize(1500, 900);
    QTest::newRow("empty") << QList<TileSpec>() << 4 << topLeft << -1 << QSize(800, 600);
}

void TstTileGridLayout::sameAsQGridLayout()
{
    QFETCH(QList<TileSpec>, specs);
    QFETCH(int, columns);
    QFETCH(int, alignment);
    QFETCH(int, spacing);
    QFETCH(QSize, box);
    const Grid reference = build(false, specs, columns, Qt::Alignment(alignment), spacing, box);
    const Grid tileGrid = build(true, specs, columns, Qt::Alignment(alignment), spacing, box);
    QCOMPARE(differences(reference, tileGrid), QString());
}

void TstTileGridLayout::sameWhenGrown()
{
    QFETCH(QList<TileSpec>, specs);
    QFETCH(int, columns);
    QFETCH(int, alignment);
    QFETCH(int, spacing);
    QFETCH(QSize, box);
    const Grid reference = build(false, specs, columns, Qt::Alignment(alignment), spacing, box);
    // One reference serves all four ways of growing, since the end result must not depend on the
    // path taken.
    for (const Growth &how : {Growth{"a tile a step", 1, true, false}, Growth{"three a step", 3, true, false},
                              Growth{"placed before shown", 2, true, true},
                              Growth{"out of view while growing", 4, false, false}}) {
        const Grid grown = grow(specs, columns, Qt::Alignment(alignment), spacing, box, how);
        const QString diff = differences(reference, grown);
        QVERIFY2(diff.isEmpty(), qPrintable(QString::fromLatin1(how.name) + QLatin1String(": ") + diff));
    }
}

// Tiles taken out, moved, shown and resized after the first layout, as the
// pages' pins, deletions and searches do.
void TstTileGridLayout::sameAfterChanges()
{
    const auto tileAt = [](int i) { return TileSpec{QSize(337, i % 2 ? 330 : 397)}; };
    // Index 0 is the QGridLayout reference and index 1 the tile grid, the order differences()
    // expects.
    Grid grids[2] = {build(false, tiles(10, tileAt), 4, Qt::AlignLeft | Qt::AlignTop, -1, QSize(1500, 900)),
                     build(true, tiles(10, tileAt), 4, Qt::AlignLeft | Qt::AlignTop, -1, QSize(1500, 900))};
    // The steps build on one another: each starts from the grid the one before it left.
    const std::vector<std::pair<const char *, std::function<void(Grid &)>>> steps{
        {"second tile moved to the end",
         [](Grid &g) {
             // Removing takes the tile out of the layout but neither hides nor deletes it. Ten
             // tiles in 4 columns end at row 2, column 1, so row 2, column 2 is the next free
             // cell, and the old cell stays empty.
             g.layout->removeWidget(g.tiles[1]);
             g.layout->addWidget(g.tiles[1], 2, 2, Qt::AlignLeft);
         }},
        {"third tile hidden", [](Grid &g) { g.tiles[2]->hide(); }},
        {"third tile shown again", [](Grid &g) { g.tiles[2]->show(); }},
        {"first tile turned to landscape", [](Grid &g) { g.tiles[0]->setFixedSize(337, 330); }},
        {"container widened", [](Grid &g) { g.box->resize(1900, 1000); }},
    };
    for (const auto &step : steps) {
        // Both grids take the step and are laid out before they are compared, so the first step
        // that parts them is the one named in the message.
        for (Grid &g : grids) {
            step.second(g);
            g.layout->activate();
            QCoreApplication::processEvents();
        }
        QVERIFY2(differences(grids[0], grids[1]).isEmpty(),
                 qPrintable(QString::fromLatin1(step.first) + QLatin1String(": ") + differences(grids[0], grids[1])));
    }
}

QTEST_MAIN(TstTileGridLayout)
#include "tst_tile_grid_layout.moc"
