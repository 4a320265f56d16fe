/*
 * Tests the helpers in Tools: name checks, table prefixes, date text, image loading, the colour
 * transform, the printer filter and the ODBC source list. The colour transform looks for its
 * library and two profiles in Tools::applicationDirectory, so those tests point this shared value
 * at directories they fill themselves and restore it afterwards. Libraries with special behaviour
 * come in through environment variables such as LCMS_FIXTURE, and the real one is measured against
 * the transicc command. The ODBC test redirects the driver manager through its own environment
 * variables.
 */
#include "common/tools/Tools.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Green grows with x and blue with y, so swapped channels or flipped rows show up in a comparison.
// qRgb() keeps the low eight bits of each value: in a 16 x 16 picture green at x = 13 wraps from
// 260 to 4.
QImage testImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(200, 20 * x, 30 * y));
    return image;
}

// QVERIFY2 returns from this helper only. A failed open marks the running test as failed, but the
// caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}
} // namespace

class TestTools : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in this order and calls a test once for each row of the _data
    // slot with its name.
    void checkFieldName_data();
    void checkFieldName();
    void checkFieldNameLogsOnlyBadCharacters();
    void prefixedTableName();
    void startsWithDigit();
    void dateTimeText_data();
    void dateTimeText();
    void images();
    void transformImageColours();
    void transformThroughColourLibrary();
    void pictureRewrittenDuringTransform();
    void supportedPrinterNames();
    void odbcDataSources();
};

void TestTools::checkFieldName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("keyword") << "select" << false;
    QTest::newRow("keyword any case") << "Select" << false;
    QTest::newRow("keyword with underscore") << "CURRENT_TIMESTAMP" << false;
    QTest::newRow("last keyword") << "right" << false;
    QTest::newRow("ascii") << "Name_1" << true;
    QTest::newRow("cjk") << QString::fromUtf8("姓名") << true;
    QTest::newRow("leading digit") << "7" << true;
    // A keyword inside a longer name does not reject it.
    QTest::newRow("keyword prefix") << "ORDER_NO" << true;
    QTest::newRow("keyword suffix") << "xtable" << true;
    QTest::newRow("starts with keyword") << "Selection" << true;
    QTest::newRow("ends with keyword") << "Address" << true;
    // ON and OR joined: a name made up of nothing but keywords is still no keyword.
    QTest::newRow("two keywords") << "ONOR" << true;
    QTest::newRow("blank") << "first name" << false;
    QTest::newRow("dash") << "a-b" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("umlaut") << QString::fromUtf8("Äpfel") << false;
    // U+9FA6 comes right after U+9FA5, the last character accepted, and one bad character is
    // enough to refuse the name.
    QTest::newRow("outside cjk range") << QString::fromUtf8("名\u9FA6") << false;
    QTest::newRow("bracket injection") << "a]; DROP TABLE x; --" << false;
    // In many regular expression dialects $ also matches before a final line end, so a pattern
    // closed that way would let this name through.
    QTest::newRow("trailing newline") << "name\n" << false;
}

void TestTools::checkFieldName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString result = Tools::checkFieldName(name);
    if (accepted) {
        QCOMPARE(result, name);
    } else {
        // A refusal is a null string, not just an empty one; the row with the empty name has to
        // give null too.
        QVERIFY(result.isNull());
    }
}

void TestTools::checkFieldNameLogsOnlyBadCharacters()
{
    // An announced message that never arrives fails the test, so this also proves that the line is
    // logged.
    QTest::ignoreMessage(QtDebugMsg, "Current field is not reasonable: a-b");
    QVERIFY(Tools::checkFieldName(QStringLiteral("a-b")).isNull());
    // A keyword is refused silently: any debug line here would be unexpected
    // output, which the message handler below turns into a failure.
    static bool sawLine = false;
    sawLine = false;
    // Only a lambda without captures converts to the plain function pointer Qt takes, which is why
    // the flag is static.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &) { sawLine = true; });
    QVERIFY(Tools::checkFieldName(QStringLiteral("WHERE")).isNull());
    // Put back before the check: a failing QVERIFY returns at once and would leave the silent
    // handler installed for the later tests.
    qInstallMessageHandler(previous);
    QVERIFY(!sawLine);
}

void TestTools::prefixedTableName()
{
    QString name = QStringLiteral("7");
    // The prefix goes into the argument as well as into the result, so name is set anew before
    // each further call.
    QCOMPARE(Tools::prefixedTableName(0, name), QStringLiteral("Info_7"));
    QCOMPARE(name, QStringLiteral("Info_7"));
    name = QStringLiteral("t");
    QCOMPARE(Tools::prefixedTableName(1, name), QStringLiteral("Batch_t"));
    name = QStringLiteral("t");
    QCOMPARE(Tools::prefixedTableName(2, name), QStringLiteral("Query_t"));
    // The values on either side of the known kinds 0 to 2 give null and must leave name untouched.
    for (int kind : {3, -1}) {
        name = QStringLiteral("t");
        QVERIFY(Tools::prefixedTableName(kind, name).isNull());
        QCOMPARE(name, QStringLiteral("t"));
    }
}

void TestTools::startsWithDigit()
{
    QVERIFY(Tools::startsWithDigit(QStringLiteral("1abc")));
    QVERIFY(Tools::startsWithDigit(QStringLiteral("0")));
    QVERIFY(!Tools::startsWithDigit(QStringLiteral("a1")));
    QVERIFY(!Tools::startsWithDigit(QString()));
    // Unicode classes this character as a decimal digit and QChar::isDigit() accepts it; here only
    // the ASCII digits count.
    QVERIFY(!Tools::startsWithDigit(QString::fromUtf8("\uFF11"))); // full-width one
}

void TestTools::dateTimeText_data()
{
    // Expected texts are built with the system locale, so the rows hold whatever language the
    // machine is set to.
    const QLocale locale = QLocale::system();
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");
    const QDateTime dayZero(QDate(1899, 12, 30), QTime(8, 15, 0));
    QTest::newRow("time only") << dayZero << locale.toString(dayZero.time(), QLocale::LongFormat);
    const QDateTime midnight(QDate(2024, 5, 1), QTime(0, 0, 0));
    QTest::newRow("date only") << midnight << locale.toString(midnight.date(), QLocale::ShortFormat);
    const QDateTime both(QDate(2024, 5, 1), QTime(8, 15, 0));
    QTest::newRow("both") << both
                          << locale.toString(both.date(), QLocale::ShortFormat) + " "
                                 + locale.toString(both.time(), QLocale::LongFormat);
    // Both special cases meet here, the day that stands for no date and the time that stands for
    // no time. The time wins, so the text is never empty.
    const QDateTime dayZeroMidnight(QDate(1899, 12, 30), QTime(0, 0, 0));
    QTest::newRow("day zero at midnight") << dayZeroMidnight
                                          << locale.toString(QTime(0, 0, 0), QLocale::LongFormat);
}

void TestTools::dateTimeText()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);
    QCOMPARE(Tools::dateTimeText(value), expected);
}

void TestTools::images()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // A PNG named .jpg still loads.
    const QImage source = testImage(4, 3);
    const QString misnamed = dir.filePath("picture.jpg");
    QVERIFY(source.save(misnamed, "PNG"));
    // QImage comparison takes the pixel format into account, and a loaded PNG need not come back
    // as RGB32, hence the conversion.
    QCOMPARE(Tools::loadImageFile(misnamed).convertToFormat(QImage::Format_RGB32), source);

    // Not an image: a null image and the debug line.
    const QString text = dir.filePath("notes.png");
    writeFile(text, "not a picture");
    QTest::ignoreMessage(QtDebugMsg, ":图为空");
    QVERIFY(Tools::loadImageFile(text).isNull());
    QTest::ignoreMessage(QtDebugMsg, ":图为空");
    QVERIFY(Tools::loadImageFile(dir.filePath("missing.png")).isNull());

    // Bytes as stored in a database row are JPEG and load back.
    const QByteArray bytes = Tools::imageToBytes(testImage(16, 16));
    QVERIFY(bytes.startsWith("\xFF\xD8\xFF"));
    const QImage back = Tools::imageFromData(bytes);
    // JPEG loses detail, so the size is compared and not the pixels.
    QCOMPARE(back.size(), QSize(16, 16));
    QVERIFY(!Tools::pixmapFromData(bytes).isNull());
    QVERIFY(Tools::imageToBytes(QImage()).isEmpty());
    QVERIFY(Tools::imageFromData("garbage").isNull());
    QVERIFY(Tools::pixmapFromData(QByteArray()).isNull());
}

void TestTools::transformImageColours()
{
    // Names a library with a predictable result, copied below under the file name the program
    // looks for. The parts are added one at a time, and until the last is there the picture must
    // come back unchanged.
    const QByteArray fixture = qgetenv("LCMS_FIXTURE");
    QVERIFY2(!fixture.isEmpty(), "LCMS_FIXTURE not set");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = Tools::applicationDirectory;
    Tools::applicationDirectory = dir.path();

    const QImage source = testImage(3, 2);
    const QString picture = dir.filePath(QString::fromUtf8("卡片.png"));
    QVERIFY(source.save(picture, "PNG"));

    // No colour library: the picture as read.
    QCOMPARE(Tools::transformImageColours(picture).convertToFormat(QImage::Format_RGB32), source);

    QVERIFY(QFile::copy(QString::fromLocal8Bit(fixture), dir.filePath("liblcms_DLL32.so")));
    // Library present, input profile missing: unchanged.
    QCOMPARE(Tools::transformImageColours(picture).convertToFormat(QImage::Format_RGB32), source);

    // Both present but the library reports failure (no output profile).
    writeFile(dir.filePath("sRGB Color Space Profile.icm"), "icc");
    QCOMPARE(Tools::transformImageColours(picture).convertToFormat(QImage::Format_RGB32), source);

    // Success: rows from the top, bytes as red, green, blue.
    writeFile(dir.filePath("USWebUncoated.icc"), "icc");
    const QImage converted = Tools::transformImageColours(picture);
    QCOMPARE(converted.format(), QImage::Format_RGB32);
    QCOMPARE(converted.size(), QSize(3, 2));
    // The library puts the length of the file name it received into blue. The name has 6 UTF-16
    // units but 10 bytes in UTF-8, so this shows that the Chinese name arrives intact. The pixel
    // at x = 2, y = 1 must be red 21, green 101, blue 6.
    const int units = QFileInfo(picture).fileName().size();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(converted.pixel(x, y), qRgba(10 * x + 1, 100 + y, units & 0xff, 255));

    // An unreadable picture stays a null image whatever the library does.
    QTest::ignoreMessage(QtDebugMsg, ":图为空");
    QVERIFY(Tools::transformImageColours(dir.filePath("missing.png")).isNull());

    Tools::applicationDirectory = saved;
}

namespace {
// Every pixel of picture through transicc, from the sRGB profile to the press
// profile and back, in floating point: the reference for the colour library.
QVector<QRgb> transiccRoundTrip(const QImage &picture, const QString &srgb, const QString &press)
{
    // The output of the first process feeds the second, and the link has to be made before either
    // starts. Any failure returns an empty list, which the caller notices by its size.
    QProcess out, back;
    out.setStandardOutputProcess(&back);
    out.start(QStringLiteral("transicc"), {"-n", "-t0", "-c0", "-i" + srgb, "-o" + press});
    back.start(QStringLiteral("transicc"), {"-n", "-t0", "-c0", "-s", "-i" + press, "-o" + srgb});
    if (!out.waitForStarted() || !back.waitForStarted())
        return {};
    QByteArray input;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            input += QByteArray::number(qRed(c)) + ' ' + QByteArray::number(qGreen(c)) + ' ' +
                     QByteArray::number(qBlue(c)) + '\n';
        }
    out.write(input);
    // The end of input lets the first process finish, which in turn ends the input of the second.
    // Without it both waits below would run into their timeout.
    out.closeWriteChannel();
    if (!out.waitForFinished(60000) || !back.waitForFinished(60000) || out.exitCode() != 0 || back.exitCode() != 0)
        return {};
    QVector<QRgb> pixels;
    const QList<QByteArray> lines = back.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> v = line.simplified().split(' ');
        // Skips whatever is not a colour, such as the empty piece after the last line end. The
        // order of the rest matches the input, row by row.
        if (v.size() == 3)
            pixels.append(qRgb(qRound(v[0].toDouble()), qRound(v[1].toDouble()), qRound(v[2].toDouble())));
    }
    return pixels;
}

QImage colourChart()
{
    // The corners of the colour cube, greys, and a sweep of mixed colours.
    QImage image(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int i = y * image.width() + x;
            // The factors are odd, so each channel passes through all 256 values before it
            // repeats. Pixel 24, the first mixed one, is 120, 176, 0.
            QRgb c = qRgb((i * 37) % 256, (i * 91 + 40) % 256, (i * 13 + 200) % 256);
            // The three bits of i switch red, green and blue: i = 5 gives red and blue, which is
            // magenta. The 16 greys after that run from 0 in steps of 17 to 255.
            if (i < 8)
                c = qRgb(i & 1 ? 255 : 0, i & 2 ? 255 : 0, i & 4 ? 255 : 0);
            else if (i < 24)
                c = qRgb(17 * (i - 8), 17 * (i - 8), 17 * (i - 8));
            image.setPixel(x, y, c);
        }
    return image;
}
} // namespace

void TestTools::transformThroughColourLibrary()
{
    const QString appDir = QString::fromLocal8Bit(qgetenv("PLAQUETTE_APP_DIR"));
    const QString srgb = appDir + QStringLiteral("/sRGB Color Space Profile.icm");
    const QString press = appDir + QStringLiteral("/USWebUncoated.icc");
    const QString library = appDir + QStringLiteral("/liblcms_DLL32.so");
    // Checked up front, because a missing part is no error to the transform: it would hand back
    // the picture as read, and the comparison further down would fail without naming the cause.
    for (const QString &f : {srgb, press, library})
        QVERIFY2(QFile::exists(f), qPrintable(f + " is not laid out in the application directory"));
    const QString saved = Tools::applicationDirectory;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QImage chart = colourChart();
    const QString picture = dir.filePath(QString::fromUtf8("照片 chart.png"));
    QVERIFY(chart.save(picture, "PNG"));

    // The application directory as the build lays it out.
    Tools::applicationDirectory = appDir;
    const QImage converted = Tools::transformImageColours(picture);
    // Restored before the checks, since a failing one leaves the function at once.
    Tools::applicationDirectory = saved;
    QCOMPARE(converted.format(), QImage::Format_RGB32);
    QCOMPARE(converted.size(), chart.size());
    const QVector<QRgb> reference = transiccRoundTrip(chart, srgb, press);
    // Also guards the indexing below: when transicc cannot run, the reference is empty instead of
    // holding 384 colours.
    QCOMPARE(reference.size(), chart.width() * chart.height());
    int changed = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb got = converted.pixel(x, y), want = reference[y * chart.width() + x];
            // The largest difference in any of the three channels, so that a big error in one is
            // not averaged away.
            const int off = qMax(qAbs(qRed(got) - qRed(want)),
                                 qMax(qAbs(qGreen(got) - qGreen(want)), qAbs(qBlue(got) - qBlue(want))));
            // Only the rounding to 8 bits may differ.
            QVERIFY2(off <= 1, qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                                              .arg(x).arg(y).arg(got, 0, 16).arg(want, 0, 16)));
            changed += got != chart.pixel(x, y);
        }
    // Press colours are a smaller gamut: saturated colours do come back changed.
    QVERIFY(changed > chart.width() * chart.height() / 2);

    // Each missing part keeps the picture as read.
    auto layOut = [&](const QString &name, bool lib, bool input, bool output) {
        // Each case has a directory to itself, so a part copied for one cannot fill the gap in
        // another.
        const QString d = dir.filePath(name);
        QDir().mkpath(d);
        if (lib)
            QFile::copy(library, d + "/liblcms_DLL32.so");
        if (input)
            QFile::copy(srgb, d + "/sRGB Color Space Profile.icm");
        if (output)
            QFile::copy(press, d + "/USWebUncoated.icc");
        return d;
    };
    struct Case
    {
        const char *what;
        QString directory;
    };
    // Laid out without the library first, because QFile::copy() does not overwrite and would fail
    // on a file already there.
    const QString noExport = layOut("no export", false, true, true);
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("LCMS_NO_EXPORT")), noExport + "/liblcms_DLL32.so"));
    const Case cases[] = {{"no library", layOut("no library", false, true, true)},
                          {"no export", noExport},
                          {"no input profile", layOut("no input", true, false, true)},
                          {"no output profile", layOut("no output", true, true, false)}};
    for (const Case &c : cases) {
        Tools::applicationDirectory = c.directory;
        const QImage image = Tools::transformImageColours(picture);
        Tools::applicationDirectory = saved;
        // Exact equality, without the tolerance used above: the picture must not have been touched
        // at all. On failure the message names the case.
        QVERIFY2(image.convertToFormat(QImage::Format_RGB32) == chart, c.what);
    }
}

void TestTools::pictureRewrittenDuringTransform()
{
    // The picture is replaced by a larger one between the program's read and
    // the library's: the library still reads what the buffer was sized for.
    const QString appDir = QString::fromLocal8Bit(qgetenv("PLAQUETTE_APP_DIR"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath("picture.png");
    const QString larger = dir.filePath("larger.png");
    // 4 x 3 against 240 x 160: a result that followed the file on disk would need far more room
    // than one sized for the first read.
    QVERIFY(colourChart().copy(0, 0, 4, 3).save(picture, "PNG"));
    QVERIFY(colourChart().scaled(240, 160).save(larger, "PNG"));

    const QString saved = Tools::applicationDirectory;
    Tools::applicationDirectory = appDir;
    // Taken with the real library while the file still holds the small picture; the second call
    // overwrites it.
    const QImage expected = Tools::transformImageColours(picture);

    const QString rewriting = dir.filePath("app");
    QVERIFY(QDir().mkpath(rewriting));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("LCMS_REWRITING")), rewriting + "/liblcms_DLL32.so"));
    QVERIFY(QFile::copy(appDir + "/sRGB Color Space Profile.icm", rewriting + "/sRGB Color Space Profile.icm"));
    QVERIFY(QFile::copy(appDir + "/USWebUncoated.icc", rewriting + "/USWebUncoated.icc"));
    // Set before the transform is called, as the rewriting library needs to know what to copy,
    // where to, and which library does the real work.
    qputenv("LCMS_REWRITE_FROM", QFile::encodeName(larger));
    qputenv("LCMS_REWRITE_TO", QFile::encodeName(picture));
    qputenv("LCMS_REAL", QFile::encodeName(appDir + "/liblcms_DLL32.so"));
    Tools::applicationDirectory = rewriting;
    const QImage converted = Tools::transformImageColours(picture);
    Tools::applicationDirectory = saved;

    QCOMPARE(QImage(picture).size(), QSize(240, 160));   // the rewrite did happen
    QCOMPARE(converted.size(), QSize(4, 3));
    // The pixels count as well as the size: they must come from the small picture, although the
    // file now holds the larger one.
    QCOMPARE(converted, expected);
}

void TestTools::supportedPrinterNames()
{
    // Case does not matter and text may follow the model, while the result keeps the installed
    // spelling and order. The last name stops two letters short of an accepted one and must be
    // left out.
    const QStringList installed = {
        "vortan vq-4100 card printer", "Office Laser 5", "Vortan VZ-2 (USB)",
        "KESU orin-62qx", "Quell 7", "Vortan VX-1", "Kesu ORIN-62"};
    QCOMPARE(Tools::supportedPrinterNames(installed),
             QStringList({"vortan vq-4100 card printer", "Vortan VZ-2 (USB)", "KESU orin-62qx", "Quell 7"}));
    QVERIFY(Tools::supportedPrinterNames(QStringList()).isEmpty());
}

void TestTools::odbcDataSources()
{
    // The driver manager reads the user list from $ODBCINI and the system
    // list from $ODBCSYSINI/odbc.ini; point both at files of our own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The driver file does not exist and need not: sources are only listed, never connected to.
    writeFile(dir.filePath("odbcinst.ini"), "[Fake Driver]\nDescription = fake\nDriver = /nonexistent/libfake.so\n");
    writeFile(dir.filePath("odbc.ini"),
              "[System One]\nDriver = Fake Driver\nDescription = first\n"
              "[System Two]\nDriver = Fake Driver\n");
    writeFile(dir.filePath("user.ini"), QString::fromUtf8("[用户源]\nDriver = Fake Driver\n").toUtf8());
    // Both variables are set before the first listing, so that the machine's own sources stay out
    // of the results.
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
    qputenv("ODBCINI", dir.filePath("user.ini").toLocal8Bit());

    // The map is shared and each listing adds to it, so it has to start empty for the counts
    // below.
    Tools::dataSourceDrivers.clear();
    // The argument picks the list: 2 for system sources, 1 for those of the user, 0 for both.
    QCOMPARE(Tools::odbcDataSourceNames(2), QStringList({"System One", "System Two"}));
    QCOMPARE(Tools::dataSourceDrivers.value("System One"), QStringLiteral("Fake Driver"));
    QCOMPARE(Tools::odbcDataSourceNames(1), QStringList({QString::fromUtf8("用户源")}));
    const QStringList all = Tools::odbcDataSourceNames(0);
    QCOMPARE(all.size(), 3);
    QVERIFY(all.contains("System Two"));
    QVERIFY(all.contains(QString::fromUtf8("用户源")));
    // Still 3 after listings of 2, 1 and 3 names: the source name is the key, so a repeated
    // listing replaces entries and adds none.
    QCOMPARE(Tools::dataSourceDrivers.size(), 3);

    // No sources at all: an empty list, and earlier entries are kept.
    writeFile(dir.filePath("odbc.ini"), "");
    writeFile(dir.filePath("user.ini"), "");
    QVERIFY(Tools::odbcDataSourceNames(0).isEmpty());
    QCOMPARE(Tools::dataSourceDrivers.size(), 3);
}

// Pixmaps need a GUI application object, which the guiless variant of this macro does not create.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
