/*
 * Checks the ticks computed for a ruler layout, then the ruler widget that shows them. Each table
 * row builds a layout, picks millimetre or inch steps from its unit, and compares the labelled
 * ticks as "position:label" strings. Tick lengths are checked apart, because several step levels
 * can meet at one position. The widget tests cover the unit box that drives two rulers through its
 * signal, and the marks painted for objects.
 */
#include <QtTest>

#include "design/view/QtCornerBox.h"
#include "design/view/Ruler.h"

// QtTest keeps table columns as QVariant, so a custom type has to be declared to the meta-type
// system before it can be a column or be fetched.
Q_DECLARE_METATYPE(RulerLayout)

namespace {

// Builds a layout that shows lower to upper over length pixels. The thickness of 20 and the font
// height of 10 are fixed, and the expected tick lengths and label spacing depend on them.
RulerLayout range(double lower, double upper, int length, double maxSize, int unit = 0)
{
    RulerLayout l;
    l.lower = lower;
    l.upper = upper;
    l.maxSize = maxSize;
    l.length = length;
    l.thickness = 20;
    l.fontHeight = 10;
    l.unit = unit;
    // Equal extents make one scene unit one unit of the scale, so labels show the scene values
    // unchanged.
    l.cardExtent = 100;
    l.sceneExtent = 100;
    return l;
}

// "position:label" of every labelled tick.
QStringList labels(const QVector<RulerTick>& ticks)
{
    QStringList out;
    for (const RulerTick& t : ticks) {
        if (!t.label.isEmpty())
            out.append(QStringLiteral("%1:%2").arg(t.position).arg(t.label));
    }
    return out;
}

} // namespace

class TestRuler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticks_data();
    void ticks();
    void tickLengths();
    void unitBoxSwitchesBoth();
    void marks();
};

// The inch row shows the truncation: the tick at 2.4 inches lies at 60.96 units, thus at pixel
// 610. Its value is cut to 60 before the division, and 60 / 25.4 gives the label 2.36, not 2.40.
void TestRuler::ticks_data()
{
    QTest::addColumn<RulerLayout>("layout");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("expected");
    // Step 100 (the first above 2 x 3 digits x 10 + 2 pixels), labels far apart.
    QTest::newRow("plain") << range(0, 100, 100, 100) << 1 << QStringList{"0:0", "100:100"};
    QTest::newRow("empty range") << range(40, 40, 100, 100) << 1 << QStringList{};
    // Value v lies at pixel v + 50 here. The step that begins inside the range is finished, so 100
    // is still listed at pixel 150, beyond the upper end.
    QTest::newRow("negatives unlabelled") << range(-50, 50, 100, 100) << 1 << QStringList{"50:0", "150:100"};
    // Step 50, 50 px apart (at most 6 text heights): every second label.
    QTest::newRow("6h") << range(0, 500, 500, 99) << 1
                        << QStringList{"0:0", "100:100", "200:200", "300:300", "400:400", "500:500"};
    // Step 25, 25 px apart (at most 3 text heights): every fourth label.
    QTest::newRow("3h") << range(0, 500, 500, 9) << 1
                        << QStringList{"0:0", "100:100", "200:200", "300:300", "400:400", "500:500"};
    // 0.1 inch steps (2.54 units, 25.4 px): every fourth label, two decimals,
    // the value truncated to whole units first.
    QTest::newRow("inches") << range(0, 101.6, 1016, 9, 1) << 1 
                            << QStringList{"0:0.00", "102:0.39", "203:0.79", "305:1.18", "406:1.57", "508:1.97",
                                           "610:2.36", "711:2.80", "813:3.19", "914:3.58", "1016:3.98"};
    // Positions of 2000 units and more convert too (10 units per mm).
    QTest::newRow("far out") << [] {
        // A card of 85.6 on a scene of 856 divides positions by 10: 2000 becomes the label 200 and
        // 2100 becomes 210.
        RulerLayout l = range(2000, 2100, 100, 100);
        l.cardExtent = 85.6;
        l.sceneExtent = 856;
        return l;
    }() << 10 << QStringList{"0:200", "100:210"};
    QTest::newRow("no scene") << [] {
        RulerLayout l = range(0, 100, 100, 100);
        // Without a scene extent there is no ratio between scene and card, and the result is an
        // empty list.
        l.sceneExtent = 0;
        return l;
    }() << 1 << QStringList{};
}

void TestRuler::ticks()
{
    QFETCH(RulerLayout, layout);
    QFETCH(int, scale);
    QFETCH(QStringList, expected);
    const RulerSteps steps = layout.unit == 0 ? RulerSteps::millimetres(scale) : RulerSteps::inches(scale);
    const QVector<RulerTick> t = rulerTicks(layout, steps);
    QCOMPARE(labels(t), expected);
    // The label comparison would also pass if unlabelled ticks were left over, so the empty range
    // is checked on the ticks themselves.
    if (layout.upper == layout.lower)
        QVERIFY(t.isEmpty());
}

void TestRuler::tickLengths()
{
    // Step 100: levels 10 (length 20/3-1), 20 (20/2-1) and 100 (20-1).
    const QVector<RulerTick> t = rulerTicks(range(0, 100, 100, 100), RulerSteps::millimetres(1));
    // A position can occur once per step level, so the longest tick there is the one that counts.
    QMap<int, int> longest;
    for (const RulerTick& tick : t)
        longest[tick.position] = qMax(longest.value(tick.position), tick.length);
    QCOMPARE(longest.value(0), 19);
    QCOMPARE(longest.value(20), 9);
    QCOMPARE(longest.value(10), 5);
    // Steps of 10 from 0 to 100, both ends included, make 11 positions.
    QCOMPARE(longest.size(), 11);
}

void TestRuler::unitBoxSwitchesBoth()
{
    // Declared first and so destroyed last: the rulers and the box live on the stack too, and have
    // to leave their parent before it deletes its children.
    QWidget host;
    Ruler top(1, nullptr, &host, 10);
    Ruler left(2, nullptr, &host, 10);
    QtCornerBox box(&host);
    connect(&box, &QtCornerBox::unitChanged, &top, &Ruler::changeUint);
    connect(&box, &QtCornerBox::unitChanged, &left, &Ruler::changeUint);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(1), QStringLiteral("inch"));
    box.setCurrentIndex(1);
    for (Ruler* r : {&top, &left}) {
        QCOMPARE(r->unit(), 1);
        // Entry 1 of the step table tells the units apart: 25.4 for inches, 20 for millimetres.
        QCOMPARE(r->currentSteps().lengths[1], 25.4);
    }
    QVERIFY(!box.isMillimetre());
    box.setCurrentIndex(0);
    QCOMPARE(top.unit(), 0);
    QCOMPARE(left.currentSteps().lengths[1], 20.0);
    top.setScale(2);
    // A new scale rebuilds the table at once; entry 12 is its last step here, and entry 13 holds
    // 0.
    QCOMPARE(top.currentSteps().lengths[12], 20000.0);
    QCOMPARE(top.currentSteps().lengths[13], 0.0);
}

void TestRuler::marks()
{
    Ruler top(1, nullptr, nullptr, 1);
    top.resize(300, 25);
    top.setSizes(QSizeF(85.6, 53.98), QSizeF(856, 539.8));
    top.setScale(10);
    // One pixel per scene unit, so the object from 10 to 60 covers pixels 10 to 60, and pixel 35
    // lies in the middle of its band.
    top.setRange(0, 300, 300);
    QVERIFY(!top.currentTicks().isEmpty());
    top.setObjMarks({QPointF(10, 10)}, {QPointF(10, 40)}, {QPointF(10, 10)}, {QPointF(60, 40)});
    QCOMPARE(top.markCount(), 1);
    QImage image(top.size(), QImage::Format_ARGB32);
    // Rendering into an image paints the ruler without showing it on screen.
    top.render(&image);
    // The grey band runs 4 px inside the object's ends.
    QVERIFY(image.pixelColor(35, 10) != QColor(Qt::white));
    // Pixel 8 lies left of the object's start at 10 and must stay unpainted.
    QCOMPARE(image.pixelColor(8, 10), QColor(Qt::white));
    top.setObjMarks({}, {}, {}, {});
    QCOMPARE(top.markCount(), 0);
}

QTEST_MAIN(TestRuler)
#include "tst_ruler.moc"
