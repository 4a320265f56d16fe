/*
 * Checks the pinyin conversion and several text, number, image and folder helpers against fixed
 * expected values. Two of the tests take their cases from data tables, while the long decimal
 * additions are compared with sums computed by a Python child process. The folder tests cover both
 * which path a name maps to and which folders a purge may delete, using real files in a temporary
 * directory. Each test builds its own objects, so the tests don't depend on the order in which
 * they run.
 */
#include "common/tools/PinyinConverter.h"
#include "common/tools/RecordPictureFolder.h"
#include "common/tools/TextUtilities.h"
#include "common/tools/Tools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestPinyinText : public QObject
{
    Q_OBJECT

private slots:
    void tableLoads();
    // QtTest pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names have to stay matched.
    void toPinyin_data();
    void toPinyin();
    void corrections();
    void addDecimalStrings_data();
    void addDecimalStrings();
    void addDecimalStringsAgainstPython();
    void smallHelpers();
    void picturePathStaysInFolder();
    void purgeRemovesOnlyPictureFolders();
};

void TestPinyinText::tableLoads()
{
    PinyinConverter c;
    // The checked-in table: every kMandarin code point from U+3400 up.
    QVERIFY(c.tableSize() > 41000);
    // Syllables come back in upper case and without tone marks.
    QCOMPARE(c.syllableOf(0x4E00), QStringLiteral("YI"));
    QCOMPARE(c.syllableOf(0x5F20), QStringLiteral("ZHANG"));
    QCOMPARE(c.syllableOf(0x3400), QStringLiteral("QIU"));
    // A code point outside the table gives an empty string. QCOMPARE treats null and empty strings
    // as equal, so this doesn't tell the two apart.
    QCOMPARE(c.syllableOf(0x0041), QString());
}

void TestPinyinText::toPinyin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pinyin");
    QTest::newRow("three characters") << QStringLiteral("李小明") << QStringLiteral("LI XIAO MING");
    // Two-character texts get two blanks between the syllables, whereas the three-character row
    // above gets one.
    QTest::newRow("two characters, doubled blank") << QStringLiteral("张三") << QStringLiteral("ZHANG  SAN");
    QTest::newRow("u with umlaut becomes v") << QStringLiteral("绿") << QStringLiteral("LV");
    QTest::newRow("latin passes unspaced") << QStringLiteral("Tom张") << QStringLiteral("TomZHANG");
    QTest::newRow("below U+3400 unchanged") << QStringLiteral("。") << QStringLiteral("。");
    QTest::newRow("full-width comma gives a blank") << QStringLiteral("李，明") << QStringLiteral("LI  MING");
    // Both characters are dropped together with the blanks that would have stood between them, so
    // the result is empty and not blank.
    QTest::newRow("hangul only gives empty") << QStringLiteral("한국") << QString();
    // U+20000 is held as two UTF-16 units, D840 and DC00. Neither half yields a syllable, and no
    // separator is left behind.
    QTest::newRow("surrogate halves give empty") << QString::fromUcs4(U"\U00020000") << QString();
    QTest::newRow("empty") << QString() << QString();
    // Syllables whose marked letter is not a vowel keep it, upper-cased only.
    QTest::newRow("n with acute") << QStringLiteral("嗯") << QStringLiteral("Ń");
    QTest::newRow("n with caron") << QString(QChar(0x3576)) << QStringLiteral("Ň");
    QTest::newRow("m with acute") << QStringLiteral("呣") << QStringLiteral("Ḿ");
}

void TestPinyinText::toPinyin()
{
    // One converter serves every row, because this function is entered again for each of them.
    static const PinyinConverter c;
    QFETCH(QString, text);
    QFETCH(QString, pinyin);
    QCOMPARE(c.toPinyin(text), pinyin);
}

void TestPinyinText::corrections()
{
    PinyinConverter c;
    QVERIFY(!c.hasFieldText(QStringLiteral("曾")));
    QVERIFY(c.fieldText(QStringLiteral("曾")).isNull());
    c.setFieldText(QStringLiteral("曾"), QStringLiteral("CENG"));
    // The field text says CENG and the correction ZENG; the lookup below must prefer the
    // correction.
    c.addCorrection(QStringLiteral("曾"), QStringLiteral("ZENG"));
    QVERIFY(c.containsTone(QStringLiteral("曾")));
    QCOMPARE(c.lookup(QStringLiteral("曾")), QStringLiteral("ZENG"));
    // Clearing the corrections also drops the text stored through setFieldText, not just the
    // entries from addCorrection.
    c.clearCorrections();
    QVERIFY(!c.hasFieldText(QStringLiteral("曾")));
}

void TestPinyinText::addDecimalStrings_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    // The result is as wide as the longer operand: 0099 + 1 stays four digits, 0100.
    QTest::newRow("width kept") << "0099" << "1" << "0100";
    QTest::newRow("carry grows") << "999" << "1" << "1000";
    QTest::newRow("both empty") << "" << "" << "";
    // The letter counts as 0 in its own place, so 12a is added as 120 and gives 121.
    QTest::newRow("non-digit is zero") << "12a" << "1" << "121";
    QTest::newRow("shorter first") << "1" << "0009" << "0010";
    QTest::newRow("long") << "99999999999999999999999999" << "1" << "100000000000000000000000000";
}

void TestPinyinText::addDecimalStrings()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    QCOMPARE(::addDecimalStrings(a, b), sum);
}

void TestPinyinText::addDecimalStringsAgainstPython()
{
    // Python's integers are the reference; the width of the longer operand
    // (zero-padded) is kept.
    QRandomGenerator rng(1234);
    QStringList lines;
    QStringList as, bs;
    for (int i = 0; i < 200; ++i) {
        QString a, b;
        // Lengths run from 1 to 40 digits, well past 64-bit integers. They must not be 0, since
        // the script's split() needs two non-empty fields on a line.
        const int la = 1 + rng.bounded(40), lb = 1 + rng.bounded(40);
        for (int k = 0; k < la; ++k)
            a += QChar('0' + rng.bounded(10));
        for (int k = 0; k < lb; ++k)
            b += QChar('0' + rng.bounded(10));
        as << a;
        bs << b;
        lines << a + QLatin1Char(' ') + b;
    }
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys\n"
                             "for line in sys.stdin:\n"
                             "    a, b = line.split()\n"
                             "    w = max(len(a), len(b))\n"
                             "    print(str(int(a) + int(b)).zfill(w))\n")});
    QVERIFY(py.waitForStarted());
    py.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    // The script loops until its input ends, so without closing the channel it would never exit.
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished(60000));
    const QStringList expected = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Equal counts have to be established first, because the loop below indexes both lists with
    // the same i.
    QCOMPARE(expected.size(), as.size());
    for (int i = 0; i < as.size(); ++i)
        QCOMPARE(::addDecimalStrings(as.at(i), bs.at(i)), expected.at(i));
}

void TestPinyinText::smallHelpers()
{
    QCOMPARE(rectText(QRectF(0.5, 1, 85.6, 53.98)), QStringLiteral("0.5 1 85.6 53.98"));
    QCOMPARE(reverseString(QStringLiteral("ab张")), QStringLiteral("张ba"));
    QImage image(4, 3, QImage::Format_ARGB32);
    // The partly transparent colour makes the round trip cover the alpha channel too.
    image.fill(QColor(10, 20, 30, 40));
    const QByteArray png = imageToPngBytes(image);
    QVERIFY(png.startsWith("\x89PNG"));
    QImage back;
    QVERIFY(back.loadFromData(png, "PNG"));
    // The decoder chooses its own pixel format, so the image is converted back before the
    // comparison.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), image);
}

void TestPinyinText::picturePathStaysInFolder()
{
    RecordPictureFolder f;
    // Without a directory there is no path, whatever the name.
    QVERIFY(f.picturePath(QStringLiteral("A001")).isNull());
    f.directory = QStringLiteral("/tmp/work");
    f.names << QStringLiteral("A001");
    QVERIFY(f.contains(QStringLiteral("A001")));
    QVERIFY(!f.contains(QStringLiteral("a001")));
    QCOMPARE(f.picturePath(QStringLiteral("A001")), QStringLiteral("/tmp/work/A001.png"));
    // Values with a slash or a zero character are refused with a null path.
    for (const QString &bad : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("/etc/passwd"),
                               QStringLiteral("a") + QChar(0) + QStringLiteral("b")})
        QVERIFY2(f.picturePath(bad).isNull(), qPrintable(bad));
    // Without a separator a value names a file in the folder, dots and all.
    QCOMPARE(f.picturePath(QStringLiteral("Smith..Jr")), QStringLiteral("/tmp/work/Smith..Jr.png"));
    // The appended .png turns the two dots into an ordinary file name, so the path doesn't climb
    // to the parent folder.
    QCOMPARE(f.picturePath(QStringLiteral("..")), QStringLiteral("/tmp/work/...png"));
    QCOMPARE(f.picturePath(QStringLiteral("a\\b")), QStringLiteral("/tmp/work/a\\b.png"));
}

void TestPinyinText::purgeRemovesOnlyPictureFolders()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The file closes when the lambda returns, so the byte is on disk before purge looks at the
    // folder.
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };

    // Null and empty directories remove nothing.
    RecordPictureFolder none;
    none.names << QStringLiteral("a");
    none.purge();
    QVERIFY(none.names.isEmpty());
    // An empty string that isn't null is a separate case from the unset directory above.
    none.directory = QString("");
    none.purge();

    // The working folder with its pictures goes.
    const QString work = tmp.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    QVERIFY(touch(work + "/A001.png"));
    RecordPictureFolder f;
    f.directory = work;
    f.names << QStringLiteral("A001");
    f.purge();
    QVERIFY(f.names.isEmpty());
    QVERIFY(!QFileInfo::exists(work));

    // A folder holding anything else, the home directory and the root stay.
    const QString mixed = tmp.filePath(QStringLiteral("mixed"));
    // The subfolder is what makes this folder mixed. The picture beside it must survive as well:
    // purge takes the whole folder or nothing.
    QVERIFY(QDir().mkpath(mixed + "/sub"));
    QVERIFY(touch(mixed + "/A.png"));
    RecordPictureFolder g;
    g.directory = mixed;
    g.purge();
    QVERIFY(QFileInfo::exists(mixed + "/A.png"));
    for (const QString &kept : {QDir::homePath(), QDir::rootPath(), QStringLiteral("/"), QStringLiteral("//")}) {
        RecordPictureFolder h;
        h.directory = kept;
        h.purge();
        QVERIFY(QFileInfo::exists(kept));
    }
}

// No test here needs a window system, and QImage works without a GUI application object.
QTEST_GUILESS_MAIN(TestPinyinText)
#include "tst_pinyin_text.moc"
