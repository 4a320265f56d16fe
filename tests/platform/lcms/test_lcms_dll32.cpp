// The colour library loaded from the application directory: its answers to
// bad arguments, profiles and pictures, and transparency laid on white.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

#include "lcms/lcms_DLL32.h"

// The tests call the library through one function pointer, with the picture path in UTF-16, the
// profile paths as byte strings and a buffer of three bytes per pixel. A result other than zero
// means success. The library, the profiles and the files made in initTestCase are shared by all
// tests.
class TestLcmsDll32 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusals_data();
    void refusals();
    void transparencyOnWhite();
    void resultsFollowTheProfiles();

private:
    void *m_lib = nullptr;
    // Points into the loaded library, so it must not be called after dlclose.
    CheckAndTransformFn m_transform = nullptr;
    QTemporaryDir m_dir;
    // Encoded file names, kept as members so that the pointers passed to the library stay valid.
    QByteArray m_srgb, m_press;
};

void TestLcmsDll32::initTestCase()
{
    const QString appDir = QString::fromLocal8Bit(qgetenv("PLAQUETTE_APP_DIR"));
    // RTLD_NOW resolves every function at load time, so a missing dependency fails here with a
    // message from dlerror and not in the middle of a test. If the variable is unset the path
    // starts at the root directory.
    m_lib = dlopen(QFile::encodeName(appDir + "/liblcms_DLL32.so").constData(), RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_lib, dlerror());
    m_transform = reinterpret_cast<CheckAndTransformFn>(dlsym(m_lib, "checkAndTransform"));
    QVERIFY(m_transform);
    m_srgb = QFile::encodeName(appDir + "/sRGB Color Space Profile.icm");
    m_press = QFile::encodeName(appDir + "/USWebUncoated.icc");
    QVERIFY(m_dir.isValid());
    // Two by two pixels, matching the 12-byte buffer in refusals(). A larger picture here would
    // need a larger buffer there.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 230));
    QVERIFY(picture.save(m_dir.filePath("picture.png")));
    // Serves twice: as a damaged profile and as a file that is not a picture.
    QFile junk(m_dir.filePath("junk.icc"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a profile");
}

void TestLcmsDll32::cleanupTestCase()
{
    // The handle is still null if loading failed.
    if (m_lib)
        dlclose(m_lib);
}

// Each row after the first changes one argument of the successful call, so a refusal can be traced
// to that argument.
void TestLcmsDll32::refusals_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("in");   // "srgb", "press" or a file in the temporary directory
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("nullBuffer");
    QTest::newRow("success") << "picture.png" << "srgb" << "press" << false;
    QTest::newRow("no picture") << "missing.png" << "srgb" << "press" << false;
    QTest::newRow("not a picture") << "junk.icc" << "srgb" << "press" << false;
    QTest::newRow("no input profile") << "picture.png" << "missing.icm" << "press" << false;
    QTest::newRow("input profile damaged") << "picture.png" << "junk.icc" << "press" << false;
    QTest::newRow("input profile not RGB") << "picture.png" << "press" << "press" << false;
    QTest::newRow("no output profile") << "picture.png" << "srgb" << "missing.icc" << false;
    QTest::newRow("output profile damaged") << "picture.png" << "srgb" << "junk.icc" << false;
    QTest::newRow("no buffer") << "picture.png" << "srgb" << "press" << true;
}

void TestLcmsDll32::refusals()
{
    QFETCH(QString, picture);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(bool, nullBuffer);
    auto profile = [this](const QString &p) {
        return p == "srgb" ? m_srgb : p == "press" ? m_press : QFile::encodeName(m_dir.filePath(p));
    };
    // Kept in a variable because c_str() is used in several calls below; the pointer would not
    // outlive a temporary string.
    const std::u16string path = m_dir.filePath(picture).toStdU16String();
    // Filled with a marker value so that even a partly written result shows up after a refusal.
    std::vector<unsigned char> rgb(2 * 2 * 3, 0xAB);
    // The row's name decides the expected result, so renaming "success" would turn its expectation
    // round.
    const bool success = QTest::currentDataTag() == QLatin1String("success");
    const int ok = m_transform(path.c_str(), profile(in).constData(), profile(out).constData(),
                               nullBuffer ? nullptr : rgb.data());
    QCOMPARE(ok != 0, success);
    if (!success)
        QCOMPARE(rgb, std::vector<unsigned char>(2 * 2 * 3, 0xAB));   // untouched on failure
    // Null paths are refused too.
    QCOMPARE(m_transform(nullptr, m_srgb.constData(), m_press.constData(), rgb.data()), 0);
    QCOMPARE(m_transform(path.c_str(), nullptr, m_press.constData(), rgb.data()), 0);
    QCOMPARE(m_transform(path.c_str(), m_srgb.constData(), nullptr, rgb.data()), 0);
}

void TestLcmsDll32::transparencyOnWhite()
{
    // Clear, half covered and opaque pixels against the same colours laid on
    // white by hand: the results match pixel for pixel.
    QImage layered(3, 1, QImage::Format_ARGB32);
    // The red of a fully clear pixel must vanish: the expected result is plain white.
    layered.setPixel(0, 0, qRgba(200, 0, 0, 0));
    layered.setPixel(1, 0, qRgba(0, 0, 200, 128));
    layered.setPixel(2, 0, qRgba(0, 150, 0, 255));
    QImage flat(3, 1, QImage::Format_RGB32);
    flat.setPixel(0, 0, qRgb(255, 255, 255));
    // Alpha 128 leaves 127/255 of the white, which adds 127 to each channel. Blue becomes 200 *
    // 128 / 255 + 127, about 227.4, so 227; red and green are just 127.
    flat.setPixel(1, 0, qRgb(127, 127, 227));
    flat.setPixel(2, 0, qRgb(0, 150, 0));
    QVERIFY(layered.save(m_dir.filePath("layered.png")));
    QVERIFY(flat.save(m_dir.filePath("flat.png")));
    // Three pixels of three bytes, with no padding at the end of the row.
    std::vector<unsigned char> a(9), b(9);
    const std::u16string pa = m_dir.filePath("layered.png").toStdU16String();
    const std::u16string pb = m_dir.filePath("flat.png").toStdU16String();
    QVERIFY(m_transform(pa.c_str(), m_srgb.constData(), m_press.constData(), a.data()));
    QVERIFY(m_transform(pb.c_str(), m_srgb.constData(), m_press.constData(), b.data()));
    QCOMPARE(a, b);
    // Paper white stays white.
    QCOMPARE(int(a[0]) + a[1] + a[2], 3 * 255);
}

void TestLcmsDll32::resultsFollowTheProfiles()
{
    // Colours met under one pair of profiles are not handed out for
    // another: sRGB to itself keeps the picture, the press round trip does
    // not, and each answer stays the same when asked again.
    QImage picture(2, 1, QImage::Format_RGB32);
    // Fully saturated blue and green lie outside what the press profile can reproduce, so the two
    // pairs of profiles must give different results.
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    QVERIFY(picture.save(m_dir.filePath("saturated.png")));
    const std::u16string path = m_dir.filePath("saturated.png").toStdU16String();
    std::vector<unsigned char> press(6), same(6), pressAgain(6), sameAgain(6);
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), m_press.constData(), press.data()));
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), m_srgb.constData(), same.data()));
    // The pairs alternate, so an answer remembered by colour alone would surface in the second
    // call or in these repeats.
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), m_press.constData(), pressAgain.data()));
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), m_srgb.constData(), sameAgain.data()));
    const std::vector<unsigned char> original = {0, 0, 255, 0, 255, 0};
    // One step of difference is allowed for rounding in the conversion.
    for (size_t i = 0; i < 6; ++i)
        QVERIFY2(std::abs(int(same[i]) - int(original[i])) <= 1, qPrintable(QString::number(i)));
    QVERIFY(press != same);
    QCOMPARE(pressAgain, press);
    QCOMPARE(sameAgain, same);

    // A profile file rewritten in place counts as another profile.
    const QString copy = m_dir.filePath("changing.icc");
    QVERIFY(QFile::copy(QFile::decodeName(m_press), copy));
    std::vector<unsigned char> viaCopy(6), viaRewritten(6);
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), QFile::encodeName(copy).constData(), viaCopy.data()));
    QCOMPARE(viaCopy, press);
    // QFile::copy does not overwrite, so the old file has to go first. The path stays the same
    // while the contents change from press to sRGB; a result remembered by file name would still
    // equal press.
    QVERIFY(QFile::remove(copy));
    QVERIFY(QFile::copy(QFile::decodeName(m_srgb), copy));
    QVERIFY(m_transform(path.c_str(), m_srgb.constData(), QFile::encodeName(copy).constData(), viaRewritten.data()));
    QCOMPARE(viaRewritten, same);
}

QTEST_GUILESS_MAIN(TestLcmsDll32)
#include "test_lcms_dll32.moc"
