// Text objects: content rules, counters, font, fitting to dragged handles and
// painting, with a pinned font so sizes are reproducible.
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QProcess>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <limits>
#include <cmath>
#include <functional>
#include <memory>

#include "scenix/canvasfactory.h"
#include "scenix/scenixtext.h"

#include "scene_fixture.h"

namespace {

// Liberation Sans stands in for Arial in every test run.
const char* const kFamily = "Arial";
// 0.1 mm per pixel: 12 pt is 42 pixels.
const double kRatio = 0.1;

// The factory result is cast down without a check, so the shape passed in must be one for which
// the factory builds a ScenixText. The pointer owns the object because it is in no scene; tests
// that use a QGraphicsScene hold raw pointers instead, since a scene deletes its own items.
std::unique_ptr<ScenixText> makeText(int shape = SHAPE_SIMPLE_TEXT)
{
    return std::unique_ptr<ScenixText>(
        static_cast<ScenixText*>(CanvasFactory::factory(OBJ_TEXT, CanvasShape(shape))));
}

// A single-line text fitted to its content, as the design page makes one.
ScenixText* fittedText(QGraphicsScene& scene, const QString& content, double pt = 12)
{
    return scenefixture::fittedText(scene, content, pt, kRatio);
}

// Gives the bare text size the fit works from, without the 1.08 side allowance, stretch or border.
// Width comes from the text shown but height from sampleText, so the height does not depend on
// which letters were typed. The font is a copy, so changing its pixel size leaves the object as it
// was.
QSizeF measured(ScenixText* t, double pt)
{
    QFont f = t->textProperties().textFont;
    f.setPixelSize(t->pointSzToPixSz(pt));
    const QFontMetricsF fm(f);
    return QSizeF(fm.boundingRect(t->textProperties().displayText).width(),
                  fm.boundingRect(t->textProperties().sampleText).height());
}

using scenefixture::render;

// Bounding rectangle of the pixels darker than mid grey. Faint antialiased edge pixels fall
// outside it, so tests that compare ink sizes allow a few pixels of slack.
QRect darkArea(const QImage& img)
{
    // A default QRect is null, and uniting it with the first dark pixel gives just that pixel. If
    // no pixel is dark it stays null, and isEmpty() then reports that nothing was painted.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                r |= QRect(x, y, 1, 1);
    return r;
}

// The tolerance is absolute, so it suits pixel sizes and scale factors of ordinary magnitude. A
// NaN on either side makes the comparison false, so a broken value fails the test instead of
// slipping through.
bool close(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) < eps;
}

} // namespace

// QtTest runs the private slots in declaration order, initTestCase first, and runs a slot with a
// _data partner once per row. The class has no members, and each test builds its own objects, so
// no test depends on what another left behind.
class TestText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultsByKind_data();
    void defaultsByKind();
    void settersMarkModified();
    void emptyTextBecomesBlank();
    void counterStepping_data();
    void counterStepping();
    void stepOneAgreesWithPythonIntegers();
    void counterDisplay_data();
    void counterDisplay();
    void lineFormats();
    void dateText();
    void fontFromProperties();
    void letterSpacingInMillimetres();
    void cloneThroughRecord();

    void fitsBoxToText();
    void cornerDragRefitsPointSize_data();
    void cornerDragRefitsPointSize();
    void cornerDragToFlatRectangleKeepsSize();
    void cornerFitMatchesFullScan_data();
    void cornerFitMatchesFullScan();
    void sideDragsStretch();
    void topDragRefitsHeight();
    void tinyFitIsRefused();
    void damagedPointSizeStillFits();
    void paragraphResizesLikeShape();
    void setWidthAndHeight();
    void paragraphFlags();
    void paragraphDrawsAligned();
    void unfittedTextStretchesSoundly();
    void paintsInsideItsBox();
    void brokenScalePaintsNothing();
    void doubleClick_data();
    void doubleClick();
};

void TestText::initTestCase()
{
    // QFontInfo reports the face the system really matched, while QFont::family() would just
    // repeat the requested name. A failure here stops the remaining tests, whose expected sizes
    // assume the pinned faces.
    QVERIFY2(QFontInfo(QFont(QString::fromLatin1(kFamily))).family().contains(QLatin1String("Liberation")),
             "the pinned test fonts are not in use");
}

// The kinds and sources are written as plain numbers, so a renumbered enum shows up as a failure
// here.
void TestText::defaultsByKind_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("modified");
    QTest::newRow("plain") << 5 << 2 << true;
    QTest::newRow("counter") << 6 << 0 << true;
    QTest::newRow("date") << 7 << 1 << true;
    // A kind outside the first three still gets source 2, the same as a plain text, but starts out
    // unmodified.
    QTest::newRow("other kind") << 9 << 2 << false;
}

void TestText::defaultsByKind()
{
    QFETCH(int, shape);
    QFETCH(int, source);
    QFETCH(bool, modified);
    auto t = makeText(shape);
    QCOMPARE(int(t->objType()), 0);
    QCOMPARE(int(t->objShape()), shape);
    QCOMPARE(t->textSource(), source);
    QCOMPARE(t->isModified(), modified);
    QCOMPARE(t->fontFamily(), QStringLiteral("宋体"));
    QCOMPARE(t->fontPtSz(), 12.0);
    // No ratio has been set yet, so 12 pt stands at 15 pixels here; at the 0.1 mm per pixel used
    // in most other tests the same size is 42.
    QCOMPARE(t->fontPixSz(), 15);
    QCOMPARE(t->fontColor(), 0xFF000000u);
    QVERIFY(t->isAutoSize());
    QCOMPARE(t->fontxScale(), 1.0);
    QCOMPARE(t->fontyScale(), 1.0);
    QCOMPARE(t->fontSpacing(), 100.0);
    QCOMPARE(t->fontStretch(), 100);
    QCOMPARE(t->fontDateFormat(), QStringLiteral("dd-MM-yyyy(hh:mm:ss)"));
    QCOMPARE(t->fontCounter(), QStringLiteral("1"));
    QCOMPARE(t->fontMinValue(), QStringLiteral("1"));
    QCOMPARE(t->fontMaxValue(), QStringLiteral("999999"));
    QCOMPARE(t->fontIncreaseValue(), 1);
    QVERIFY(t->isJustifyZero());
    QCOMPARE(t->fontDigitsNum(), 6);
    QCOMPARE(t->objAlignment(), 129);
    QCOMPARE(int(t->objBorderPenStyle()), int(Qt::NoPen));
    QCOMPARE(t->objBorderWidthPhy(), 0.1);
    QCOMPARE(t->objBorderWidthPix(), 0.1);
    const _TextProperties p = t->textProperties();
    QCOMPARE(p.sampleText, QStringLiteral("Enter & 123456"));
    QCOMPARE(p.unscaledLineWidth, 0.0);
    QCOMPARE(p.textFlags, 0);
    // The counter starts at "1" and is padded to the 6 digits checked above, giving "000001". The
    // date kind has no fixed text to compare with, so it is left out.
    if (shape == 6)
        QCOMPARE(p.displayText, QStringLiteral("000001"));
    else if (shape != 7)
        QCOMPARE(p.displayText, QStringLiteral("Enter Text..."));
}

void TestText::settersMarkModified()
{
    auto t = makeText();
    const QList<std::function<void(ScenixText*)>> setters = {
        [](ScenixText* x) { x->setFontFamily(QStringLiteral("Arial")); },
        [](ScenixText* x) { x->setFontPtSz(9); },
        [](ScenixText* x) { x->setIsBold(true); },
        [](ScenixText* x) { x->setFontxScale(2); },
        [](ScenixText* x) { x->setIsWordwrap(true); },
        [](ScenixText* x) { x->setFontCounter(QStringLiteral("5")); },
        [](ScenixText* x) { x->setFontOutputType(TEXT_OUTPUT_PINYIN); },
        [](ScenixText* x) { x->setFontFormatType(TEXT_PARAGRAPH); },
    };
    for (const auto& f : setters) {
        // Cleared before each setter, otherwise the flag raised by one setter would hide another
        // that forgot to raise it.
        t->setIsModified(false);
        f(t.get());
        QVERIFY(t->isModified());
    }
    // The list above left the size at 9, so setting 20 is a real change and must give exactly one
    // signal.
    QSignalSpy spy(t.get(), &ScenixText::fontPtSzChanged);
    t->setFontPtSz(20);
    QCOMPARE(spy.count(), 1);
    // A plain setter recomputes nothing.
    QCOMPARE(t->textProperties().displayText, QStringLiteral("Enter Text..."));
}

void TestText::emptyTextBecomesBlank()
{
    auto t = makeText();
    t->setFontText(QString());
    // This rule covers the stored content. The displayed text can still become empty, as with a
    // single-line text made of line breaks alone.
    QCOMPARE(t->fontText(), QStringLiteral(" "));
}

void TestText::counterStepping_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("step");     // 0 here means increaseCounter()
    // This column decides which method is called. The "step 0" row also has step 0, but with true
    // here it calls increaseCounterByValue(0) and expects the value unchanged.
    QTest::addColumn<bool>("byValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-5 + 3") << "-5" << 3 << true << "-2";
    QTest::newRow("-5 - 3") << "-5" << -3 << true << "-8";
    QTest::newRow("-2 + 5") << "-2" << 5 << true << "3";
    QTest::newRow("10 - 3") << "10" << -3 << true << "7";
    QTest::newRow("3 - 10") << "3" << -10 << true << "-7";
    // A value without a sign keeps its width, so "009" becomes "010"; when the carry runs out of
    // digits, as in the next row, the text grows by one digit.
    QTest::newRow("009 step one") << "009" << 0 << false << "010";
    QTest::newRow("999 step one") << "999" << 0 << false << "1000";
    QTest::newRow("step 0") << "42" << 0 << true << "42";
    // 999999 is the default maximum checked in defaultsByKind; stepping goes past it and does not
    // stop or wrap.
    QTest::newRow("beyond the maximum") << "999999" << 1 << true << "1000000";
    // The magnitude of INT_MIN is 2147483648, one more than an int can hold, so negating the step
    // as an int would overflow.
    QTest::newRow("smallest int step") << "0" << INT_MIN << true << "-2147483648";
    // Forty digits fit no built-in integer type, so the step has to be worked on the digits of the
    // string, with the carry adding a 41st.
    QTest::newRow("40 digits") << "9999999999999999999999999999999999999999" << 1 << true
                               << "10000000000000000000000000000000000000000";
}

void TestText::counterStepping()
{
    QFETCH(QString, counter);
    QFETCH(int, step);
    QFETCH(bool, byValue);
    QFETCH(QString, expected);
    auto t = makeText(SHAPE_COUNTER);
    t->setFontCounter(counter);
    // setFontCounter() raised the flag, so it is cleared here to show that stepping by itself does
    // not count as an edit of the object.
    t->setIsModified(false);
    if (byValue)
        t->increaseCounterByValue(step);
    else
        t->increaseCounter();
    QCOMPARE(t->fontCounter(), expected);
    QVERIFY(!t->isModified());
}

// One step at a time across signs, carries and zero padding: the stored value
// and the text shown, each step against Python's integers. The step of one
// gives what a step by the value 1 gives: a value without a sign keeps its
// leading zeros, a negative one is worked as a difference and drops them.
void TestText::stepOneAgreesWithPythonIntegers()
{
    // The starts cover the crossing from negative to zero, carries and borrows that change the
    // number of digits, leading zeros with and without a sign, and values too long for built-in
    // integers.
    const QStringList counters{
        "-1", "-2", "-9", "-10", "-11", "-100", "-101", "-001", "-0010", "-0", "0", "00", "9", "09", "0999", "99",
        "-999999", "-1000000", "-" + QString(40, QLatin1Char('9')), "-1" + QString(39, QLatin1Char('0')),
        QString(40, QLatin1Char('9'))};
    // Widths 0 and 1 add no padding to these values, while 45 is longer than the largest result of
    // 41 digits, so there every value is padded.
    const int widths[] = {0, 1, 3, 6, 45};
    // Must match the literal 12 in the script's range(), since the reference lines are indexed by
    // step below.
    const int steps = 12;

    // For each "counter width" line the script prints three words per step: the stored value, the
    // padded text and the unpadded text. From "-10" with width 3 the first step gives "-9", "-009"
    // and "-9". zfill() keeps the old width for unsigned values, so "09" becomes "10" and "99"
    // becomes "100".
    const char* script =
        "import sys\n"
        "for line in sys.stdin:\n"
        "    c, w = line.split()\n"
        "    w = int(w)\n"
        "    out = []\n"
        "    for _ in range(12):\n"
        "        v = int(c) + 1\n"
        "        c = str(v).zfill(len(c)) if '-' not in c else str(v)\n"
        "        shown = c.rjust(w, '0') if v >= 0 else '-' + c[1:].rjust(w, '0')\n"
        "        out += [c, shown, c]\n"
        "    print(' '.join(out))\n";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    QVERIFY2(py.waitForStarted(), "python3 is needed as the reference");
    for (const QString& c : counters)
        for (int w : widths)
            py.write(QStringLiteral("%1 %2\n").arg(c).arg(w).toLatin1());
    // The script reads until its input ends. Without closing the channel it would keep waiting for
    // another line and waitForFinished() would time out.
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(30000));
    QCOMPARE(py.exitCode(), 0);
    const QStringList lines =
        QString::fromLatin1(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line per pair of start and width, 21 times 5, so 105. Checking the count first keeps the
    // indexing below within the list.
    QCOMPARE(lines.size(), counters.size() * int(std::size(widths)));

    // Runs through the reference lines, so the two loops must nest in the same order as the loops
    // that wrote the input.
    int line = 0;
    for (const QString& start : counters) {
        for (int w : widths) {
            const QStringList ref = lines[line++].split(QLatin1Char(' '));
            // Three counters take the same steps: one stepped by increaseCounter() with padding,
            // one stepped by the value 1, and one with zero padding switched off.
            auto one = makeText(SHAPE_COUNTER);
            auto byValue = makeText(SHAPE_COUNTER);
            auto plain = makeText(SHAPE_COUNTER);
            for (ScenixText* t : {one.get(), byValue.get(), plain.get()}) {
                t->setFontCounter(start);
                t->setFontDigitsNum(w);
            }
            plain->setIsJustifyZero(false);
            for (int i = 0; i < steps; ++i) {
                one->increaseCounter();
                byValue->increaseCounterByValue(1);
                plain->increaseCounter();
                // Stepping changes just the counter; the text follows when the display is rebuilt.
                // The by-value counter is not rebuilt because only its stored value is compared.
                one->updateContentTextDsp();
                plain->updateContentTextDsp();
                const QString ctx = QStringLiteral("from %1, width %2, step %3").arg(start).arg(w).arg(i + 1);
                // Each step takes three words, so step i starts at 3 * i: stored value, padded
                // text, unpadded text.
                QVERIFY2(one->fontCounter() == ref[3 * i], qPrintable(ctx + ": " + one->fontCounter()));
                QVERIFY2(one->fontText() == ref[3 * i + 1], qPrintable(ctx + ": " + one->fontText()));
                QVERIFY2(byValue->fontCounter() == one->fontCounter(), qPrintable(ctx));
                QVERIFY2(plain->fontText() == ref[3 * i + 2], qPrintable(ctx + ": " + plain->fontText()));
            }
        }
    }
}

void TestText::counterDisplay_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("zeros");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("shown");
    QTest::newRow("42 in 3") << "42" << true << 3 << "042";
    // The sign is not counted as a digit: "-42" in 3 digits gets one zero after the minus, giving
    // "-042".
    QTest::newRow("-42 in 3") << "-42" << true << 3 << "-042";
    QTest::newRow("1000 in 3 is not cut") << "1000" << true << 3 << "1000";
    QTest::newRow("42 without zeros") << "42" << false << 3 << "42";
    QTest::newRow("-42 without zeros") << "-42" << false << 6 << "-42";
    // A digit count from a damaged document pads no further than any card
    // line could show.
    QTest::newRow("damaged digit count") << "42" << true << INT_MAX << QString(9998, QLatin1Char('0')) + "42";
    // The limit is 10000 digits in both rows: 9998 zeros plus the two digits of 42, with the minus
    // sign added on top. Without a limit, INT_MAX would ask for about two billion characters.
    QTest::newRow("damaged digit count, negative")
        << "-42" << true << INT_MAX << "-" + QString(9998, QLatin1Char('0')) + "42";
}

void TestText::counterDisplay()
{
    QFETCH(QString, counter);
    QFETCH(bool, zeros);
    QFETCH(int, digits);
    QFETCH(QString, shown);
    auto t = makeText(SHAPE_COUNTER);
    t->setFontCounter(counter);
    t->setIsJustifyZero(zeros);
    t->setFontDigitsNum(digits);
    t->setFontMaxValue(QStringLiteral("10"));   // never applied by the object
    t->updateContentTextDsp();
    QCOMPARE(t->fontText(), shown);
    QCOMPARE(t->textProperties().displayText, shown);
    // Padding goes into the text and not into the counter: "42" is shown as "042" but stays "42",
    // so the next step starts from the unpadded value.
    QCOMPARE(t->fontCounter(), counter);
}

void TestText::lineFormats()
{
    auto t = makeText();
    t->setFontText(QStringLiteral("A\nB"));
    // The setter only stores the content. Line breaks are dropped when the display text is
    // rebuilt, so this call has to come before the comparison.
    t->updateContentTextDsp();
    QCOMPARE(t->textProperties().displayText, QStringLiteral("AB"));

    t->setFontFormatType(TEXT_PARAGRAPH);
    t->setFontText(QStringLiteral("A\nB\n"));
    t->updateContentTextDsp();
    // A trailing line break opens an empty line of its own, so "A\nB\n" counts as three lines. The
    // count is stored as a double, hence the 3.0.
    QCOMPARE(t->textProperties().lineCount, 3.0);
    QCOMPARE(t->textProperties().displayText, QStringLiteral("A\nB\n"));

    QCOMPARE(t->textProperties().longestLine, QStringLiteral("A"));
    t->setFontText(QStringLiteral("a long line\nb"));
    t->updateContentTextDsp();
    QCOMPARE(t->textProperties().longestLine, QStringLiteral("a long line"));
    t->setFontText(QStringLiteral("a much longer line\nb"));
    t->updateContentTextDsp();
    QCOMPARE(t->textProperties().longestLine, QStringLiteral("a much longer line"));
    t->setFontText(QStringLiteral("x\ny"));
    t->updateContentTextDsp();
    QCOMPARE(t->textProperties().longestLine, QStringLiteral("a much longer line"));

    // An unknown format leaves the drawn text alone.
    t->setFontFormatType(Text_Format(2));
    t->setFontText(QStringLiteral("other"));
    t->updateContentTextDsp();
    QCOMPARE(t->textProperties().displayText, QStringLiteral("x\ny"));
}

void TestText::dateText()
{
    auto t = makeText(SHAPE_DATETIME);
    t->setFontDateFormat(QStringLiteral("yyyy"));
    // Setting the format does not rebuild the text; the year appears after updateContentTextDsp().
    QVERIFY(t->fontText() != QString::number(QDate::currentDate().year()));
    t->updateContentTextDsp();
    QCOMPARE(t->fontText(), QString::number(QDate::currentDate().year()));

    // With a clock handed in, the content is read from it on every rebuild,
    // and the display follows.
    QDateTime now(QDate(2029, 11, 30), QTime(23, 59, 58));
    // Counts the clock calls. Two rebuilds must leave it at 2, which also shows that the setters
    // do not read the clock.
    int reads = 0;
    // The lambda captures by reference, so moving now forward later is seen by the next rebuild
    // without setting the clock again.
    t->setDateClock([&] {
        ++reads;
        return now;
    });
    t->setFontDateFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    t->updateContentTextDsp();
    QCOMPARE(t->fontText(), QStringLiteral("2029-11-30 23:59:58"));
    QCOMPARE(t->textProperties().displayText, QStringLiteral("2029-11-30 23:59:58"));
    // Three seconds from 23:59:58 on 30 November carry through minute, hour, day and month, so a
    // partly refreshed text would show.
    now = now.addSecs(3);
    t->updateContentTextDsp();
    QCOMPARE(t->fontText(), QStringLiteral("2029-12-01 00:00:01"));
    QCOMPARE(reads, 2);
    // The clock is no property: a clone through the record reads its own.
    auto copy = makeText(SHAPE_DATETIME);
    copy->setTextProperties(t->textProperties());
    // dateClock() returns an empty function here because setTextProperties() copies the record
    // alone, and the clock is held outside it.
    QVERIFY(!copy->dateClock());
    // Counters and plain texts never read it.
    auto counter = makeText(SHAPE_COUNTER);
    // The counter gets the same counting clock, so a single read during its rebuild would raise
    // reads to 3.
    counter->setDateClock(t->dateClock());
    counter->updateContentTextDsp();
    QCOMPARE(reads, 2);
    // A plain text keeps its content whatever its source says.
    auto plain = makeText();
    // Source 1 is what a date object starts with. The content is still kept, so the object's kind
    // decides whether a date is written, not the source.
    plain->setTextSource(1);
    plain->setFontText(QStringLiteral("kept"));
    plain->updateContentTextDsp();
    QCOMPARE(plain->fontText(), QStringLiteral("kept"));
}

void TestText::fontFromProperties()
{
    auto t = makeText();
    // The ratio has to be known before any conversion from points or millimetres to pixels, so it
    // is set ahead of the sizes.
    t->updateRatio(kRatio);
    t->setFontFamily(QString::fromLatin1(kFamily));
    t->setIsBold(true);
    t->setIsItalic(true);
    t->setIsUnderline(true);
    t->setIsStrikeOut(true);
    t->setFontCapitalize(QFont::AllUppercase);
    t->setFontWordSpacing(0.5);
    t->setFontStretch(150);
    t->setFontPtSz(24);
    // Recomputes the pixel size and rebuilds the font from the values set above. 24 pt is 8.467
    // mm, which at 0.1 mm per pixel is 84.67 pixels, cut to 84.
    t->syncFontPixSz();
    QCOMPARE(t->fontPixSz(), 84);
    const QFont f = t->textProperties().textFont;
    QCOMPARE(f.family(), QString::fromLatin1(kFamily));
    QCOMPARE(f.pixelSize(), 84);
    // 75 is QFont::Bold on the Qt 5 weight scale of 0 to 99.
    QCOMPARE(f.weight(), 75);
    QCOMPARE(f.style(), QFont::StyleItalic);
    QVERIFY(f.underline() && f.strikeOut() && !f.overline());
    QCOMPARE(f.capitalization(), QFont::AllUppercase);
    // Word spacing is set in millimetres and reaches the font in pixels: 0.5 mm at 0.1 mm per
    // pixel is 5.
    QCOMPARE(f.wordSpacing(), 5.0);
    QCOMPARE(f.stretch(), 150);
    QCOMPARE(f.letterSpacingType(), QFont::PercentageSpacing);
    QCOMPARE(f.letterSpacing(), 100.0);

    t->setFontColor(0xFF102030u);
    t->setObjOpacity(99);
    t->updateTextItemTextColor();
    // The opacity replaces the alpha of the colour, so FF becomes 99 while red, green and blue
    // stay. The pen must carry the same colour as the record.
    QCOMPARE(t->textProperties().textColor, QColor(0x10, 0x20, 0x30, 99));
    QCOMPARE(t->textProperties().textPen.color(), QColor(0x10, 0x20, 0x30, 99));
}

void TestText::letterSpacingInMillimetres()
{
    auto t = makeText();
    t->updateRatio(kRatio);
    t->setFontFamily(QString::fromLatin1(kFamily));
    t->setFontSpacingType(QFont::AbsoluteSpacing);
    // No extra space corresponds to 100 percent, because the font always receives its spacing as a
    // percentage of the letter advance.
    t->setFontSpacing(0);
    t->syncFontPixSz();
    QCOMPARE(t->textProperties().textFont.letterSpacing(), 100.0);

    // The text repeats a single letter, so one advance is enough to work out the expected
    // percentage.
    t->setFontText(QStringLiteral("iiii"));
    t->updateContentTextDsp();
    t->setFontSpacing(1.0);     // 10 pixels between letters
    t->updateCurTextItemFont();
    QFont probe = t->textProperties().textFont;
    // The probe must measure the letter at its natural width; with the spacing already applied,
    // the advance would include the very pixels being checked.
    probe.setLetterSpacing(QFont::PercentageSpacing, 100);
    const double advance = QFontMetrics(probe).horizontalAdvance(QLatin1Char('i'));
    // The extra pixels are turned into a share of the advance. With an advance of 10 pixels, 10
    // more pixels would make 200 percent.
    QVERIFY(close(t->textProperties().textFont.letterSpacing(), 100 + 10 * 100 / advance, 0.01));

    // A single-line text of line breaks only has no letters to measure.
    t->setFontText(QStringLiteral("\n\n"));
    t->updateContentTextDsp();
    QVERIFY(t->textProperties().displayText.isEmpty());
    t->updateCurTextItemFont();
    // With no letters the advance in the formula above would be zero, so the spacing falls back to
    // 100 percent instead of dividing by it.
    QCOMPARE(t->textProperties().textFont.letterSpacing(), 100.0);
}

void TestText::cloneThroughRecord()
{
    QGraphicsScene scene;
    ScenixText* a = fittedText(scene, QStringLiteral("Clone me"), 14);
    a->setIsItalic(true);
    a->setFontCounter(QStringLiteral("77"));
    auto b = makeText(SHAPE_COUNTER);
    // A new counter object starts out modified, so the flag is cleared to show that taking over a
    // record does not raise it.
    b->setIsModified(false);
    b->setTextProperties(a->textProperties());
    QVERIFY(!b->isModified());
    // The target is a counter, yet it shows the copied content: taking the record does not rebuild
    // the text from the copied counter "77".
    QCOMPARE(b->fontText(), QStringLiteral("Clone me"));
    QCOMPARE(b->fontPtSz(), 14.0);
    QVERIFY(b->isItalic());
    QCOMPARE(b->fontCounter(), QStringLiteral("77"));
    QCOMPARE(b->textProperties().textFont, a->textProperties().textFont);
    QCOMPARE(b->textProperties().unscaledLineWidth, a->textProperties().unscaledLineWidth);
}

void TestText::fitsBoxToText()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    QCOMPARE(t->fontPixSz(), 42);
    const QSizeF m = measured(t, 12);
    // The width gets 8 percent on top of the measured text; the height is used as measured.
    QVERIFY(close(t->width(), m.width() * 1.08));
    QVERIFY(close(t->height(), m.height()));
    // With neither stretch nor border the unscaled width equals the box width. Later width changes
    // are divided by it to get the stretch.
    QVERIFY(close(t->textProperties().unscaledLineWidth, t->width()));

    // With a stretch the box widens by it; a border widens it on both sides.
    t->setFontxScale(2);
    t->setObjBorderPenStyle(Qt::SolidLine);
    t->setObjBorderWidthPix(3);
    // The setters leave the box alone, so it has to be refitted before the new size can be
    // checked.
    t->resizeToByLineType();
    // The border of 3 pixels adds 6 in all. It is added last, so neither the stretch nor the 1.08
    // enlarges it.
    QVERIFY(close(t->width(), 6 + m.width() * 2 * 1.08));
    QVERIFY(close(t->height(), 6 + m.height()));
    // The unscaled width leaves out both stretch and border but keeps the 1.08, so it stays the
    // same when the text is stretched.
    QVERIFY(close(t->textProperties().unscaledLineWidth, m.width() * 1.08));
}

void TestText::cornerDragRefitsPointSize_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("factor");
    QTest::newRow("bottom-right twice") << 4 << 2.0;
    QTest::newRow("bottom-right smaller") << 4 << 0.6;
    QTest::newRow("top-left twice") << 0 << 2.0;
    QTest::newRow("top-right 1.5") << 2 << 1.5;
    QTest::newRow("bottom-left 3") << 6 << 3.0;
}

void TestText::cornerDragRefitsPointSize()
{
    QFETCH(int, handle);
    QFETCH(double, factor);
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    // Moves the item off the scene origin, so that scene and item coordinates differ and a mix-up
    // between them would fail the test.
    t->setPos(100, 100);
    // The anchor is the corner opposite the dragged handle, which must not move during the drag.
    const QRectF r = t->boundingRect();
    QPointF anchor, corner;
    switch (handle) {
    case 0: anchor = r.bottomRight(); break;
    case 2: anchor = r.bottomLeft(); break;
    case 4: anchor = r.topLeft(); break;
    default: anchor = r.topRight(); break;
    }
    // Twice the way from the anchor to the centre is the handle's own corner, so factor 1 would be
    // no drag at all and factor 2 doubles both sides at the same proportions.
    corner = anchor + (QPointF(r.center()) - anchor) * 2 * factor;
    QSignalSpy spy(t, &ScenixText::fontPtSzChanged);
    // resize() takes a scene point, while the corner was worked out in item coordinates, so the
    // item's position is added.
    t->resize(HandleDirect(handle), corner + QPointF(100, 100));

    const double pt = t->fontPtSz();
    QVERIFY(spy.count() >= 1);
    QVERIFY(factor > 1 ? pt > 12 : pt < 12);
    QCOMPARE(std::fmod(pt, 0.5), 0.0);
    // The fit is the first half-point size whose box reaches the drag in
    // width or height; the one before stayed inside both.
    const QSizeF at = measured(t, pt);
    // One half-point step below the result; it must still lie inside the drag on both sides, which
    // proves that the fit did not go too far.
    const QSizeF before = measured(t, pt - 0.5);
    // The drag starts from a box that holds the 1.08 allowance, but the fit compares bare text
    // sizes. At factor 2 the text would need about 26 pt to reach the width, so the height is
    // reached first, near 24 pt.
    const double wl = std::abs(corner.x() - anchor.x()), hl = std::abs(corner.y() - anchor.y());
    QVERIFY(at.width() >= wl || at.height() >= hl);
    QVERIFY(before.width() < wl && before.height() < hl);
    // The box is the fitted size, anchored at the opposite corner.
    const QRectF n = t->boundingRect().normalized();
    QVERIFY(close(n.width(), at.width() * 1.08));
    QVERIFY(close(n.height(), at.height()));
    const QList<QPointF> corners{n.topLeft(), n.topRight(), n.bottomLeft(), n.bottomRight()};
    bool anchored = false;
    for (const QPointF& c : corners)
        anchored = anchored || close(QLineF(c, anchor).length(), 0);
    QVERIFY(anchored);
    // A corner drag changes the point size and leaves both stretches at 1; the side handles are
    // what stretch.
    QCOMPARE(t->fontxScale(), 1.0);
    QCOMPARE(t->fontyScale(), 1.0);
}

namespace {
// A size of 0 with a null box means that no size was found, which the test expects for flat and
// undefined rectangles.
struct Fit
{
    double pt = 0;
    QRectF box;
};

// The fit as the plain scan finds it: every half point from 0.5 pt up to the
// 2000 pt ceiling until the box reaches the dragged width or height.
Fit fullScanFit(ScenixText* t, const QRectF& d)
{
    const _TextProperties tp = t->textProperties();
    QFont q = tp.textFont;
    // The border width counts only when a pen style draws it.
    const double b = t->objBorderPenStyle() != Qt::NoPen ? t->objBorderWidthPix() : 0;
    // The stretch is divided out so that the scan can compare unstretched text. A scale of 0 makes
    // the width infinite, leaving the height as the limit, and 0 / 0 gives NaN, for which the loop
    // condition is false. fabs() covers mirrored text and rectangles dragged past their anchor.
    const double wl = std::fabs(d.width() / tp.fontxScale);
    const double hl = std::fabs(d.height());
    Fit fit;
    // The box starts at 0 by 0, so a flat rectangle fails the strict comparison at once and the
    // size stays 0. Half-point steps are exact in a double, so the sizes can be compared for
    // equality.
    while (fit.box.width() < wl && fit.box.height() < hl && fit.pt < 2000) {
        fit.pt += 0.5;
        // Small sizes can round to no pixels at all: 0.5 pt at 1 mm per pixel is 0.18 pixel. Qt
        // does not accept a pixel size of 0, so 1 is the least.
        q.setPixelSize(qMax(1, t->pointSzToPixSz(fit.pt)));
        const QFontMetricsF fm(q);
        fit.box = fm.boundingRect(tp.displayText);
        fit.box.setWidth(fit.box.width() + 2 * b);
        fit.box.setHeight(fm.boundingRect(tp.sampleText).height() + 2 * b);
    }
    // The border is taken out, the text width stretched and widened by 1.08, and the border put
    // back. Skipped when no size was found, since a border would otherwise turn the null box into
    // one with a width.
    if (fit.pt > 0)
        fit.box.setWidth((fit.box.width() - 2 * b) * tp.fontxScale * 1.08 + 2 * b);
    return fit;
}
} // namespace

void TestText::cornerFitMatchesFullScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("ratio");   // mm per pixel
    QTest::addColumn<double>("present"); // point size before the drag
    QTest::addColumn<double>("xs");
    QTest::addColumn<double>("border");  // pixels, drawn with a solid pen
    QTest::addColumn<QSizeF>("drag");    // the dragged rectangle, in pixels

    // A NaN present size compares false with everything, so the fit must not rely on it as a
    // starting point.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Face
    {
        const char* text;
        const char* family;
        bool bold;
    };
    const Face faces[] = {{"Card holder name", "Arial", false},
                          {"W", "DejaVu Sans", true},
                          {"i.i", "Liberation Serif", false},
                          {"持卡人 Name 123", "Noto Sans CJK SC", false}};
    // From a size far below the target, near it, on it and far above it, at
    // three resolutions and with stretched, squeezed and mirrored text.
    struct Drag
    {
        double ratio, present, xs, border;
        QSizeF drag;
    };
    // 25.4 / 300 is the millimetres per pixel at 300 dots per inch. Negative sides stand for
    // rectangles dragged past the anchor, and the negative scale for mirrored text. With four
    // faces these ten drags give 40 rows.
    const Drag drags[] = {
        {0.1, 12, 1, 0, {900, 150}},          {0.1, 72, 1, 0, {120, 300}},
        {0.1, 72, 1, 0, {2000, 40}},          {0.1, 0.5, 2.5, 3, {640, -210}},
        {25.4 / 300, 72, 1, 0, {-1650, -230}}, {25.4 / 300, 30, 0.4, 0, {300, 120}},
        {25.4 / 300, 200, -1, 2, {-420, 90}},  {1.0, 12, 1, 0, {35, 11}},
        {1.0, 400, 1, 0, {2, 3}},              {0.1, 12, 1, 0, {0.4, 0.4}},
    };
    for (const Face& f : faces) {
        for (const Drag& d : drags) {
            // The row name carries all the numbers of the case, so a failure can be traced without
            // counting rows.
            QTest::addRow("%s %s ratio %g from %g xs %g border %g to %gx%g", f.family, f.text, d.ratio, d.present,
                          d.xs, d.border, d.drag.width(), d.drag.height())
                << QString::fromUtf8(f.text) << QString::fromLatin1(f.family) << f.bold << d.ratio << d.present
                << d.xs << d.border << d.drag;
        }
    }
    // The ceiling: nothing up to 2000 pt reaches the drag.
    QTest::newRow("ceiling, huge drag") << "Card" << "Arial" << false << 1.0 << 72.0 << 1.0 << 0.0
                                        << QSizeF(1e7, 1e7);
    // At 1 mm per pixel 2000 pt is about 705 pixels, so no size comes near 1e7 and the fit must
    // stop at the ceiling, even when it starts there.
    QTest::newRow("ceiling, present size at it") << "Card" << "Arial" << false << 1.0 << 2000.0 << 1.0 << 0.0
                                                 << QSizeF(1e7, 1e7);
    // The width of 1e7 marks a row whose negative height is a point size and not a length; the
    // test replaces it with the box height at that size.
    QTest::newRow("reaching the drag at the ceiling") << "Card" << "Arial" << false << 1.0 << 12.0 << 1.0 << 0.0
                                                      << QSizeF(1e7, -2000);
    QTest::newRow("reaching the drag just below it") << "Card" << "Arial" << false << 1.0 << 12.0 << 1.0 << 0.0
                                                     << QSizeF(1e7, -1990);
    QTest::newRow("zero scale: only the height limits") << "Card" << "Arial" << false << 1.0 << 12.0 << 0.0 << 0.0
                                                        << QSizeF(50, 120);
    // Damaged present sizes.
    QTest::newRow("present size NaN") << "Card" << "Arial" << false << 0.1 << nan << 1.0 << 0.0 << QSizeF(500, 200);
    // The expected size comes from the drag alone, so a present size far above the ceiling, or
    // below zero as in the next row, must lead to the same result as a normal one.
    QTest::newRow("present size beyond the ceiling") << "Card" << "Arial" << false << 0.1 << 1e9 << 1.0 << 0.0
                                                     << QSizeF(500, 200);
    QTest::newRow("present size negative") << "Card" << "Arial" << false << 0.1 << -40.0 << 1.0 << 0.0
                                           << QSizeF(500, 200);
    // Flat and undefined rectangles find no size.
    QTest::newRow("flat") << "Card" << "Arial" << false << 0.1 << 12.0 << 1.0 << 0.0 << QSizeF(300, 0);
    // Zero width divided by zero scale is NaN, so no size is found although the height alone would
    // allow one.
    QTest::newRow("zero scale, zero width") << "Card" << "Arial" << false << 0.1 << 12.0 << 0.0 << 0.0
                                            << QSizeF(0, 100);
}

void TestText::cornerFitMatchesFullScan()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(double, ratio);
    QFETCH(double, present);
    QFETCH(double, xs);
    QFETCH(double, border);
    QFETCH(QSizeF, drag);

    QGraphicsScene scene;
    ScenixText* t = scenefixture::fittedText(scene, text, 12, ratio);
    t->setFontFamily(family);
    t->setIsBold(bold);
    if (border > 0) {
        t->setObjBorderPenStyle(Qt::SolidLine);
        t->setObjBorderWidthPix(border);
    }
    // The new face, weight and border have to reach the font and the record before the fit. The
    // stretch and the present size are set afterwards, so a damaged size is not used to build the
    // font.
    t->syncFontPixSz();
    t->updateTextAll();
    t->setFontxScale(xs);
    t->setFontPtSz(present);
    // If a face were not installed, both the object and the scan would measure the same substitute
    // and agree. Checking the resolved family keeps each row on the face it names.
    const QString resolved = QFontInfo(t->textProperties().textFont).family();
    QCOMPARE(resolved, family == QLatin1String("Arial") ? QStringLiteral("Liberation Sans") : family);

    // A negative height stands for the box height at that point size, so the
    // fit ends exactly there.
    if (drag.height() < 0 && drag.width() > 1e6)
        drag.setHeight(measured(t, -drag.height()).height());
    const QRectF d(QPointF(40, 30), drag);
    const Fit expected = fullScanFit(t, d);
    const QRectF got = t->adjustFontLanscapeRectF(d, true);
    // When no size is found the object returns a null rectangle and keeps the point size it had.
    if (expected.pt == 0) {
        QCOMPARE(got, QRectF());
        QCOMPARE(t->fontPtSz(), present);
        return;
    }
    // At 1 mm per pixel a half point is 0.18 pixel, so several sizes share one pixel size and one
    // box. The result has to be the first of them, as the scan finds it, not just any that fits.
    QCOMPARE(t->fontPtSz(), expected.pt);
    // The position is that of the font's bounding rectangle, not the (40, 30) of the dragged one.
    QCOMPARE(got.x(), expected.box.x());
    QCOMPARE(got.y(), expected.box.y());
    QCOMPARE(got.width(), expected.box.width());
    QCOMPARE(got.height(), expected.box.height());
}

void TestText::cornerDragToFlatRectangleKeepsSize()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    const QRectF before = t->boundingRect();
    // The top-left corner is the anchor, so a point level with the top edge makes a rectangle with
    // no height. No size can be found for it, and the box and size stay as they were.
    t->resize(HANDLE_BOTTOM_RIGHT, QPointF(before.right(), before.top()));  // zero height
    QCOMPARE(t->fontPtSz(), 12.0);
    QCOMPARE(t->boundingRect(), before);
}

void TestText::sideDragsStretch()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    const QRectF r = t->boundingRect();
    const double unscaled = t->textProperties().unscaledLineWidth;

    t->resize(HANDLE_RIGHT, QPointF(r.x() + r.width() * 1.5, r.center().y()));
    QCOMPARE(t->fontPtSz(), 12.0);
    QVERIFY(close(t->width(), r.width() * 1.5));
    // The stretch is the new width over the unscaled width, here 1.5, since the fitted text had no
    // stretch.
    QVERIFY(close(t->fontxScale(), r.width() * 1.5 / unscaled));

    // The left handle stretches the same way, with the right edge fixed.
    const QRectF r2 = t->boundingRect();
    t->resize(HANDLE_LEFT, QPointF(r2.right() - r.width() * 2, 0));
    QVERIFY(close(t->boundingRect().right(), r2.right()));
    // Worked from the unscaled width again and not multiplied onto the earlier 1.5, so repeated
    // drags do not build up errors: the scale is now 2.
    QVERIFY(close(t->fontxScale(), r.width() * 2 / unscaled));
    QCOMPARE(t->fontPtSz(), 12.0);

    // Narrower than 10 pixels: refused.
    const QRectF r3 = t->boundingRect();
    const double xs = t->fontxScale();
    t->resize(HANDLE_RIGHT, QPointF(r3.x() + 9, 0));
    QCOMPARE(t->boundingRect(), r3);
    QCOMPARE(t->fontxScale(), xs);
}

void TestText::topDragRefitsHeight()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    const QRectF r = t->boundingRect();
    // The bottom edge stays, so a top edge two heights above it doubles the box.
    t->resize(HANDLE_TOP, QPointF(0, r.bottom() - r.height() * 2));
    const double pt = t->fontPtSz();
    QVERIFY(pt > 12);
    QCOMPARE(std::fmod(pt - 12, 0.5), 0.0);
    // Grown until the fitted height reached the new height, not further.
    QVERIFY(measured(t, pt).height() >= r.height() * 2);
    QVERIFY(measured(t, pt - 0.5).height() < r.height() * 2);
    QVERIFY(close(t->boundingRect().bottom(), r.bottom()));
    // The box takes the dragged height exactly, unlike a corner drag, where it takes the fitted
    // size.
    QVERIFY(close(t->height(), r.height() * 2));
    // The fitted size overshoots the drag by less than one step, and the vertical scale squeezes
    // the text back into the box, so it lies just below or at 1.
    QVERIFY(t->fontyScale() <= 1.0 && t->fontyScale() > 0.9);

    // Shrinking takes no step once the size is 1 point or less.
    ScenixText* small = fittedText(scene, QStringLiteral("Ab"), 1.5);
    const QRectF s = small->boundingRect();
    small->resize(HANDLE_BOTTOM, QPointF(0, s.y() + s.height() / 100));
    // One step leads from 1.5 to 1.0 and then the shrinking stops, although the text is still far
    // taller than the hundredth that was asked for.
    QCOMPARE(small->fontPtSz(), 1.0);
}

void TestText::tinyFitIsRefused()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    const QRectF r = t->boundingRect();
    t->resize(HANDLE_BOTTOM_RIGHT, QPointF(r.x() + 2, r.y() + 2));
    QCOMPARE(t->boundingRect(), r);
    // The size found before the refusal stays, as the fit already ran.
    QCOMPARE(t->fontPtSz(), 0.5);
    // The refused drag left the size at 0.5, so it is put back before the height drag is tried.
    t->setFontPtSz(12);
    t->resize(HANDLE_BOTTOM, QPointF(0, r.y() + 3));
    QCOMPARE(t->boundingRect(), r);
}

// A point size from a damaged document: the height fit shrinks from the
// largest size it fits to, instead of stepping down for ever.
void TestText::damagedPointSizeStillFits()
{
    {
        // Infinity minus 0.5 is still infinity, so stepping down from it would never end; the fit
        // has to start from a finite size.
        const double pt = std::numeric_limits<double>::infinity();
        QGraphicsScene scene;
        ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
        const QRectF box = t->boundingRect();
        t->setFontPtSz(pt);
        t->resize(HANDLE_BOTTOM, t->mapToScene(QPointF(box.x(), box.y() + 2)));
        QVERIFY(t->fontPtSz() <= 2000);
        QVERIFY(t->fontPtSz() >= 1);
    }
}

void TestText::paragraphResizesLikeShape()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Line one\nLine two"));
    t->setFontFormatType(TEXT_PARAGRAPH);
    t->updateContentTextDsp();
    // A paragraph box is as wide as its longest line and as high as the line count times the line
    // height, here two lines, without the 1.08 used for single lines.
    t->resizeToOnChangeTOParagraph();
    QFont f = t->textProperties().textFont;
    const QRectF m = QFontMetricsF(f).boundingRect(QStringLiteral("Line one"));
    QVERIFY(close(t->width(), m.width()));
    QVERIFY(close(t->height(), 2 * m.height()));
    t->setBoundingRect(QRectF(0, 0, 200, 100));
    // A paragraph takes the dragged rectangle as it is and wraps its text inside it, so neither
    // point size nor stretch changes. The later drag to a width of 5 is refused, as for
    // single-line text.
    t->resize(HANDLE_BOTTOM_RIGHT, QPointF(300, 160));
    QCOMPARE(t->boundingRect(), QRectF(0, 0, 300, 160));
    QCOMPARE(t->fontPtSz(), 12.0);
    t->resize(HANDLE_BOTTOM_RIGHT, QPointF(5, 160));
    QCOMPARE(t->boundingRect(), QRectF(0, 0, 300, 160));
}

void TestText::setWidthAndHeight()
{
    QGraphicsScene scene;
    ScenixText* t = fittedText(scene, QStringLiteral("Card holder"));
    const double unscaled = t->textProperties().unscaledLineWidth;
    t->setWidth(unscaled * 1.25);
    QVERIFY(close(t->width(), unscaled * 1.25));
    QVERIFY(close(t->fontxScale(), 1.25));
    QCOMPARE(t->fontPtSz(), 12.0);

    const double h = t->height();
    t->setHeight(h * 3);
    QVERIFY(t->fontPtSz() > 12);
    // The height asked for only steers the fit: the box takes the height of the size found, which
    // can lie a little above h * 3.
    QVERIFY(close(t->height(), measured(t, t->fontPtSz()).height()));
    t->setHeight(3);        // too low: refused
    QVERIFY(t->height() > 10);

    ScenixText* p = fittedText(scene, QStringLiteral("para"));
    p->setFontFormatType(TEXT_PARAGRAPH);
    // For a paragraph both setters store the number given; stretch and point size stay out of it.
    p->setWidth(333);
    p->setHeight(44);
    QCOMPARE(p->width(), 333.0);
    QCOMPARE(p->height(), 44.0);
    QCOMPARE(p->fontxScale(), 1.0);
    QCOMPARE(p->fontPtSz(), 12.0);
}

void TestText::paragraphFlags()
{
    auto t = makeText();
    t->setFontFormatType(TEXT_PARAGRAPH);
    // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128).
    t->setObjAlignment(132);
    t->setIsWordwrap(true);
    t->setFontText(QStringLiteral("two words"));
    t->updateTextFlag();
    QCOMPARE(t->textProperties().textFlags, 132 | int(Qt::TextWordWrap));
    // Without a space there is no word boundary to wrap at, so the flag changes from word wrap to
    // wrapping anywhere.
    t->setFontText(QStringLiteral("oneword"));
    t->setObjAlignment(33);
    t->updateTextFlag();
    QCOMPARE(t->textProperties().textFlags, 33 | int(Qt::TextWrapAnywhere));
    // An alignment outside the nine keeps the flags it had.
    t->setIsWordwrap(false);
    t->setObjAlignment(1);
    t->updateTextFlag();
    QCOMPARE(t->textProperties().textFlags, 33 | int(Qt::TextWrapAnywhere));
    // Single-line text uses no layout flags, so going back from a paragraph must clear the ones it
    // had.
    t->setFontFormatType(TEXT_SINGLE_LINE);
    t->updateTextFlag();
    QCOMPARE(t->textProperties().textFlags, 0);
}

void TestText::paragraphDrawsAligned()
{
    QGraphicsScene scene(0, 0, 600, 300);
    ScenixText* t = fittedText(scene, QStringLiteral("wrapped words here"), 10);
    t->setFontFormatType(TEXT_PARAGRAPH);
    t->setObjAlignment(132);
    t->setIsWordwrap(true);
    t->updateContentTextDsp();
    t->updateTextFlag();
    t->updateTextItemTextColor();
    // Set last, so that the updates above cannot replace it. The box runs from x 50 to 210 and y
    // 20 to 220, which puts the centre at (130, 120), the point the ink is compared with.
    t->setBoundingRect(QRectF(50, 20, 160, 200));
    const QRect ink = darkArea(render(scene, QSize(600, 300)));
    QVERIFY(!ink.isEmpty());
    // Centred both ways, and wrapped: taller than one line, inside the box.
    QVERIFY(std::abs(ink.center().x() - 130) <= 4);
    QVERIFY(std::abs(ink.center().y() - 120) <= 6);
    // Ink taller than two pixel sizes cannot come from one line, so this shows that the text was
    // wrapped.
    QVERIFY(ink.height() > 2 * t->textProperties().textFont.pixelSize());
    QVERIFY(QRect(50, 20, 160, 200).contains(ink));
}

void TestText::unfittedTextStretchesSoundly()
{
    // A text that was never fitted has no unscaled width to divide by.
    QGraphicsScene scene;
    auto* t = static_cast<ScenixText*>(CanvasFactory::factory(OBJ_TEXT, SHAPE_SIMPLE_TEXT));
    scene.addItem(t);
    t->setFontFamily(QString::fromLatin1(kFamily));
    t->updateCurTextItemFont();
    t->setPhyWidth(10);
    t->setBoundingRect(QRectF(0, 0, 100, 20));
    t->resize(HANDLE_RIGHT, QPointF(150, 10));
    // unscaledLineWidth is still 0 here, so the plain quotient of 150 over 0 would store an
    // infinite stretch.
    QVERIFY(std::isfinite(t->fontxScale()) && t->fontxScale() > 0);
    t->setWidth(120);
    QVERIFY(std::isfinite(t->fontxScale()) && t->fontxScale() > 0);
    // No ink is compared; the painting just has to get through with the stretch these calls left.
    render(scene, QSize(200, 50));
}

void TestText::paintsInsideItsBox()
{
    QGraphicsScene scene(0, 0, 600, 200);
    ScenixText* t = fittedText(scene, QStringLiteral("HOLDER"), 10);
    t->setPos(20, 30);
    t->setFontColor(0xFF000000u);
    t->updateTextItemTextColor();
    const QImage img = render(scene, QSize(600, 200));
    const QRect dark = darkArea(img);
    QVERIFY(!dark.isEmpty());
    // One pixel of margin on each side allows for antialiasing and rounding at the box edge.
    QVERIFY(QRectF(t->sceneBoundingRect()).adjusted(-1, -1, 1, 1).contains(QRectF(dark)));

    // Stretched twice as wide, the ink is about twice as wide.
    t->setFontxScale(2);
    t->resizeToByLineType();
    const QRect wide = darkArea(render(scene, QSize(600, 200)));
    // Glyph edges round to whole pixels before and after stretching, hence the tolerance of 3. The
    // height must match exactly, since the horizontal stretch does not touch it.
    QVERIFY(std::abs(wide.width() - 2 * dark.width()) <= 3);
    QCOMPARE(wide.height(), dark.height());
}

void TestText::brokenScalePaintsNothing()
{
    QGraphicsScene scene(0, 0, 300, 100);
    ScenixText* t = fittedText(scene, QStringLiteral("HOLDER"));
    // Set after the fit and without a refit, so the painting meets the zero scale directly.
    t->setFontxScale(0);
    QVERIFY(darkArea(render(scene, QSize(300, 100))).isEmpty());
    // Restored so that the NaN in the vertical scale is the sole reason for the empty picture that
    // follows.
    t->setFontxScale(1);
    t->setFontyScale(std::nan(""));
    QVERIFY(darkArea(render(scene, QSize(300, 100))).isEmpty());
}

void TestText::doubleClick_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("emitted");
    QTest::newRow("plain") << 5 << 1;
    QTest::newRow("counter") << 6 << 0;
    QTest::newRow("date") << 7 << 0;
}

void TestText::doubleClick()
{
    QFETCH(int, shape);
    QFETCH(int, emitted);
    QGraphicsScene scene;
    auto* t = static_cast<ScenixText*>(CanvasFactory::factory(OBJ_TEXT, CanvasShape(shape)));
    scene.addItem(t);
    QSignalSpy spy(t, &ScenixText::requestTextPopup);
    QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMouseDoubleClick);
    ev.setButton(Qt::LeftButton);
    // Sent straight to the item, so no position has to be set and no hit test decides who receives
    // the event.
    scene.sendEvent(t, &ev);
    QCOMPARE(spy.count(), emitted);
    // The signal carries a pointer to the base class, so the item is cast to it before comparing.
    // The guard is needed because first() on an empty spy is not allowed.
    if (emitted)
        QCOMPARE(spy.first().first().value<ScenixPrototype*>(), static_cast<ScenixPrototype*>(t));
}

// Creates the QApplication that fonts and graphics scenes need, then runs the slots. The moc
// output is included after it because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestText)
#include "tst_text.moc"
