/*
 * Checks how the fill panel turns a whole angle into a gradient line within the unit square and
 * reads the angle back from such a line. The static conversions are compared with Python's results
 * and with a table of fixed lines, and lines of another shape must read as 0. The last slot sends
 * the angles through the real panel, its objects and the undo stack. It needs python3 to be
 * installed.
 */
#include <QProcess>
#include <QtTest>

#include "panel_fixture.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixprototype.h"

// The linear mapping both ways for every whole angle, checked against the
// same geometry worked out by Python's math module.
class TestFillAngle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void againstPython();
    void examples_data();
    void examples();
    void otherGeometryShowsZero();
    void everyAngleComesBackThroughThePanel();
};

void TestFillAngle::againstPython()
{
    // The line runs through the centre (0.5, 0.5) and is stretched until its longer component
    // reaches the square's border. For 30 degrees cos is 0.866 and sin 0.5, so t = 0.577 and the
    // line goes from (0, 0.211) to (1, 0.789). Python's % never gives a negative result here, so
    // an atan2 of -45 degrees comes back as 315.
    const char* script = R"(
import math
for a in range(360):
    r = math.radians(a)
    c, s = math.cos(r), math.sin(r)
    t = 0.5 / max(abs(c), abs(s))
    x1, y1, x2, y2 = 0.5 - t * c, 0.5 - t * s, 0.5 + t * c, 0.5 + t * s
    back = round(math.degrees(math.atan2(y2 - y1, x2 - x1))) % 360
    print(a, repr(x1), repr(y1), repr(x2), repr(y2), back)
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    // Waits without a time limit; false also means that the interpreter could not be started.
    QVERIFY2(python.waitForFinished(-1), "python3 is needed");
    QCOMPARE(python.exitCode(), 0);
    // The output ends with a newline, and skipping empty parts keeps that from counting as a 361st
    // line.
    const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split('\n', QString::SkipEmptyParts);
    QCOMPARE(lines.size(), 360);
    for (const QString& line : lines) {
        const QStringList f = line.split(' ');
        const int a = f.at(0).toInt();
        const QLineF ours = FillingColorPart::linearPoints(a);
        const QLineF theirs(f.at(1).toDouble(), f.at(2).toDouble(), f.at(3).toDouble(), f.at(4).toDouble());
        // The last digits may differ between the two calculations, so the coordinates are compared
        // with a small tolerance.
        QVERIFY2(std::abs(ours.x1() - theirs.x1()) < 1e-9 && std::abs(ours.y1() - theirs.y1()) < 1e-9
                     && std::abs(ours.x2() - theirs.x2()) < 1e-9 && std::abs(ours.y2() - theirs.y2()) < 1e-9,
                 qPrintable(line));
        QCOMPARE(f.at(5).toInt(), a);
        QCOMPARE(FillingColorPart::linearAngle(ours), a);
        // Reading Python's line must also give the angle, so the reverse conversion has to
        // tolerate coordinates that differ slightly from its own.
        QCOMPARE(FillingColorPart::linearAngle(theirs), a);
    }
}

// Y grows downwards, as in the scene, so 90 runs from top to bottom and 45 from the top left to
// the bottom right.
void TestFillAngle::examples_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QLineF>("line");
    QTest::newRow("0") << 0 << QLineF(0, 0.5, 1, 0.5);
    QTest::newRow("45") << 45 << QLineF(0, 0, 1, 1);
    QTest::newRow("90") << 90 << QLineF(0.5, 0, 0.5, 1);
    QTest::newRow("135") << 135 << QLineF(1, 0, 0, 1);
    QTest::newRow("180") << 180 << QLineF(1, 0.5, 0, 0.5);
    QTest::newRow("225") << 225 << QLineF(1, 1, 0, 0);
    QTest::newRow("270") << 270 << QLineF(0.5, 1, 0.5, 0);
    QTest::newRow("315") << 315 << QLineF(0, 1, 1, 0);
}

void TestFillAngle::examples()
{
    // Multiples of 45 land exactly on corners and edge midpoints.
    QFETCH(int, angle);
    QFETCH(QLineF, line);
    QCOMPARE(FillingColorPart::linearPoints(angle), line);
}

// Direction alone is not enough for an angle: the first line slopes at 45 degrees but misses the
// centre. The others stop at the centre, have no length or reach beyond the square.
void TestFillAngle::otherGeometryShowsZero()
{
    QCOMPARE(FillingColorPart::linearAngle(QLineF(0.2, 0.3, 0.7, 0.8)), 0);
    QCOMPARE(FillingColorPart::linearAngle(QLineF(0, 0.5, 0.5, 0.5)), 0);
    QCOMPARE(FillingColorPart::linearAngle(QLineF(0, 0, 0, 0)), 0);
    QCOMPARE(FillingColorPart::linearAngle(QLineF(-1, 0.5, 2, 0.5)), 0);
}

void TestFillAngle::everyAngleComesBackThroughThePanel()
{
    PanelFixture f;
    ScenixPrototype* rect = f.add(SHAPE_RECT);
    ScenixPrototype* other = f.add(SHAPE_RECT, nullptr, QRectF(40, 5, 20, 12));
    f.select({rect});
    FillingColorPart* fill = f.container->fillingColorPart();
    fill->fillTypeBox()->setCurrentIndex(2);
    for (int a = 0; a < 360; ++a) {
        // A fresh linear fill already stands at 0, and setting the same value again would change
        // nothing. Angle 0 is therefore reached by going to 1 in the box and back to 0 with the
        // dial.
        fill->linearAngleBox()->setValue(a == 0 ? 1 : a);
        if (a == 0)
            fill->linearAngleDial()->setValue(0);
        // Selecting another object and coming back makes the panel read the angle from the
        // object's stored coordinates, not from what was just entered.
        f.select({other});
        f.select({rect});
        QCOMPARE(fill->linearAngleBox()->value(), a);
        QCOMPARE(fill->linearAngleDial()->value(), a);
    }
    // Each change is one undo step of four coordinates.
    f.stack()->clear();
    // Going from 359 to 30 leaves the horizontal coordinates at 0 and 1, yet the step still holds
    // four child commands.
    fill->linearAngleDial()->setValue(30);
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->command(0)->childCount(), 4);
    QCOMPARE(fill->linearAngleBox()->value(), 30);
}

QTEST_MAIN(TestFillAngle)
#include "tst_fill_angle.moc"
