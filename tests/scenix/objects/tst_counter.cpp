// Decimal counter arithmetic, against worked examples and against Python's
// integers on random long values.
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include "numberstrings.h"

// Checks compareNumberStrings, addNumberStrings and subtractNumberStrings, which do decimal
// arithmetic on strings of digits. Hand-written rows fix the special cases, such as leading zeros,
// empty strings, non-digits and signs; a data slot fills the table and the slot of the same name
// runs once per row. The last test sends random operands, many too long for a machine integer, to
// a Python process and compares the answers as text, so the width and sign of a result count as
// well as its value.
class TestCounter : public QObject
{
    Q_OBJECT
private slots:
    void compare_data();
    void compare();
    void add_data();
    void add();
    void subtract_data();
    void subtract();
    void againstBigIntegers();
};

void TestCounter::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("greater");
    // As plain text 010 would sort below 9; the row holds only when the strings are weighed by
    // value, 10 against 9.
    QTest::newRow("010 > 9") << "010" << "9" << true;
    QTest::newRow("9 > 010") << "9" << "010" << false;
    QTest::newRow("equal") << "7" << "7" << false;
    QTest::newRow("equal with zeros") << "007" << "7" << false;
    QTest::newRow("empty and 0") << "" << "0" << false;
    QTest::newRow("both empty") << "" << "" << false;
    QTest::newRow("a non-digit counts below 0") << "0" << "x" << true;
}

void TestCounter::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, greater);
    QCOMPARE(compareNumberStrings(a, b), greater);
}

void TestCounter::add_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    QTest::newRow("95 + 7") << "95" << "7" << "102";
    QTest::newRow("7 + 95") << "7" << "95" << "102";
    // A sum is as wide as its longer operand, so 001 + 1 is 002 and not 2. It grows by a digit
    // only when a carry leaves the top, as in 999 + 1.
    QTest::newRow("001 + 1") << "001" << "1" << "002";
    QTest::newRow("009 + 1") << "009" << "1" << "010";
    QTest::newRow("999 + 1") << "999" << "1" << "1000";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("a non-digit counts as 0") << "1a" << "1" << "11";
}

void TestCounter::add()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    QCOMPARE(addNumberStrings(a, b), sum);
}

void TestCounter::subtract_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("difference");
    QTest::newRow("10 - 3") << "10" << "3" << "7";
    QTest::newRow("3 - 10") << "3" << "10" << "-7";
    QTest::newRow("100 - 99") << "100" << "99" << "1";
    QTest::newRow("1000 - 999") << "1000" << "999" << "1";
    // Without signs on the operands, a difference drops leading zeros where a sum keeps them: the
    // result is -5, not -005.
    QTest::newRow("005 - 010") << "005" << "010" << "-5";
    QTest::newRow("5 - 10") << "5" << "10" << "-5";
    QTest::newRow("7 - 7") << "7" << "7" << "0";
    QTest::newRow("-5 - 3") << "-5" << "3" << "-8";
    QTest::newRow("3 - -5") << "3" << "-5" << "8";
    QTest::newRow("-5 - -3") << "-5" << "-3" << "-2";
    QTest::newRow("-3 - -5") << "-3" << "-5" << "2";
    QTest::newRow("-7 - -7") << "-7" << "-7" << "0";
    QTest::newRow("both empty") << "" << "" << "0";
    QTest::newRow("zeros") << "000" << "0" << "0";
}

void TestCounter::subtract()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, difference);
    QCOMPARE(subtractNumberStrings(a, b), difference);
}

void TestCounter::againstBigIntegers()
{
    QRandomGenerator rng(20240611);
    auto digits = [&](int maxLen) {
        // bounded() stops below its argument, so the length runs from 1 to maxLen. An empty
        // operand would leave split() in the script one field short.
        const int n = 1 + int(rng.bounded(maxLen));
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar('0' + int(rng.bounded(10)));
        return s;
    };
    struct Case
    {
        QString a, b;
    };
    QList<Case> cases;
    for (int i = 0; i < 600; ++i) {
        QString a = digits(i < 100 ? 40 : 70);
        QString b = digits(i % 3 == 0 ? 5 : 70);
        // Long random values hardly ever coincide, so every seventh pair is made equal to reach
        // the zero difference and the false comparison.
        if (i % 7 == 0)
            b = a;  // equal values
        cases.append({a, b});
    }

    // Python computes sums, differences and comparisons on the same inputs.
    // Sums keep the width of the longer operand, as counters do, and so do the
    // differences that are worked as sums (mixed signs).
    const char* script =
        "import sys\n"
        "for line in sys.stdin:\n"
        "    a, b = line.split()\n"
        "    w = max(len(a), len(b))\n"
        "    A, B = int(a), int(b)\n"
        "    s = str(A + B).zfill(w)\n"
        "    print(s, A - B, s, '-' + s, -A - -B, int(A > B))\n";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    QVERIFY2(py.waitForStarted(), "python3 is needed as the reference");
    for (const Case& c : cases)
        py.write((c.a + QLatin1Char(' ') + c.b + QLatin1Char('\n')).toLatin1());
    // The script reads until end of input; with the channel left open it would wait on, and
    // waitForFinished would run out its 30 seconds.
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(30000));
    QCOMPARE(py.exitCode(), 0);
    // The newline after the last answer leaves an empty part at the end, which has to go for the
    // count to match the cases.
    const QStringList lines = QString::fromLatin1(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), cases.size());

    for (int i = 0; i < cases.size(); ++i) {
        const QString& a = cases[i].a;
        const QString& b = cases[i].b;
        const QStringList ref = lines[i].split(QLatin1Char(' '));
        const QString ctx = a + QLatin1Char(' ') + b;
        QVERIFY2(addNumberStrings(a, b) == ref[0], qPrintable(ctx));
        QVERIFY2(subtractNumberStrings(a, b) == ref[1], qPrintable(ctx));
        // Taking away -b adds b, so the reference is the padded sum: 001 and 1 give 002.
        QVERIFY2(subtractNumberStrings(a, QLatin1Char('-') + b) == ref[2], qPrintable(ctx));
        QVERIFY2(subtractNumberStrings(QLatin1Char('-') + a, b) == ref[3], qPrintable(ctx));
        QVERIFY2(subtractNumberStrings(QLatin1Char('-') + a, QLatin1Char('-') + b) == ref[4], qPrintable(ctx));
        QVERIFY2(compareNumberStrings(a, b) == (ref[5] == QLatin1String("1")), qPrintable(ctx));
    }
}

QTEST_MAIN(TestCounter)
#include "tst_counter.moc"
