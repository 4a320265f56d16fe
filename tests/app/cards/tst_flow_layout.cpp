// The flow layout: placing in rows that wrap at the usable right edge, an
// item wider than a row, the measured height and out-of-range indexes.
#include "cards/FlowLayout.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

// Lays fixed-size buttons out in a host widget that is never shown, hands the layout its rectangle
// directly and compares the geometry with coordinates worked out by hand. The table of widths and
// corners feeds placesAndWraps, while the other tests build small layouts of their own. In each
// test the host owns the layout and the buttons added to it.
class TstFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesAndWraps_data();
    void placesAndWraps();
    void heightForWidth();
    void indexesOutOfRange();
};

void TstFlowLayout::placesAndWraps_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<QPoint>>("places");
    // Margins 45, 10, 54, 0 and gaps of 20 in a row 400 wide: the usable
    // right edge is 345.
    QTest::newRow("third wraps") << QList<int>{100, 100, 100}
                                 << QList<QPoint>{{45, 10}, {165, 10}, {45, 60}};
    // The second button starts at 45 + 100 + 20 = 165. With 180 it ends at 345 and stays in the
    // row; with 181, in the next case, it reaches 346 and wraps.
    QTest::newRow("exactly to the edge") << QList<int>{100, 180}
                                         << QList<QPoint>{{45, 10}, {165, 10}};
    QTest::newRow("one past the edge") << QList<int>{100, 181}
                                       << QList<QPoint>{{45, 10}, {45, 60}};
    // An item too wide for any row is not pushed down when it is first in its row: it stays at y
    // 10, and its follower goes to 10 + 30 + 20 = 60.
    QTest::newRow("wide item alone first") << QList<int>{500, 100}
                                           << QList<QPoint>{{45, 10}, {45, 60}};
    QTest::newRow("wide item alone after one") << QList<int>{100, 500, 100}
                                               << QList<QPoint>{{45, 10}, {45, 60}, {45, 110}};
}

void TstFlowLayout::placesAndWraps()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<QPoint>, places);
    QWidget host;
    auto *layout = new FlowLayout(QMargins(45, 10, 54, 0), 20, 20, &host);
    QList<QPushButton *> buttons;
    for (int w : widths) {
        auto *b = new QPushButton;
        b->setFixedSize(w, 30);
        layout->addWidget(b);
        buttons.append(b);
    }
    layout->setGeometry(QRect(0, 0, 400, 300));
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->geometry(), QRect(places.at(i), QSize(widths.at(i), 30)));
    // The bottom margin is 0 here, so the height ends at the last row's lower edge.
    QCOMPARE(layout->heightForWidth(400), places.last().y() + 30);
}

void TstFlowLayout::heightForWidth()
{
    QWidget host;
    auto *layout = new FlowLayout(QMargins(45, 10, 54, 7), 20, 20, &host);
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
    QCOMPARE(layout->heightForWidth(400), 17);
    auto *b = new QPushButton;
    b->setFixedSize(100, 30);
    layout->addWidget(b);
    QCOMPARE(layout->heightForWidth(400), 10 + 30 + 7);
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
}

void TstFlowLayout::indexesOutOfRange()
{
    QWidget host;
    auto *layout = new FlowLayout(QMargins(), -1, -1, &host);
    layout->addWidget(new QPushButton);
    layout->addWidget(new QPushButton);
    // Index 2 equals the count, just past the last item. The unchanged count shows that a refused
    // take removes nothing.
    for (int index : {-1, 2}) {
        QVERIFY(!layout->itemAt(index));
        QVERIFY(!layout->takeAt(index));
        QCOMPARE(layout->count(), 2);
    }
    std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
    QVERIFY(taken);
    QCOMPARE(layout->count(), 1);
    // A layout item does not own its widget, so the button is deleted separately.
    delete taken->widget();
    // A negative spacing comes from the parent's style.
    QCOMPARE(layout->horizontalSpacing(), host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
}

QTEST_MAIN(TstFlowLayout)
#include "tst_flow_layout.moc"
