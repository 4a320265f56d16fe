// The background picture loader on the real pool: which files become items,
// in what order, their thumbnails and paths, and the closing signal; the
// test waits for that last signal, received on its own thread. The
// thumbnails are checked against the whole read followed by the colour
// library picture by picture, and a stopped listing against pictures whose
// reading waits for the test. Pictures that claim far more pixels than their
// bytes hold are measured by this process's peak memory.
#include "common/tools/ColourSession.h"
#include "common/tools/PictureThumbnail.h"
#include "common/tools/Tools.h"
#include "documents/BackgroundImgLoadRunnable.h"
#include "documents/PictureThumbnailCache.h"
#include "picture_fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <QBuffer>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {
struct Received {
    QStringList paths;
    QList<QSize> sizes;
    QList<QColor> centres;
    QList<QImage> images;
    QList<QImage> thumbnails;
    int finished = 0;
    int type = -1;
    QThread *thread = nullptr;
};

// Starts the job as the panel does and collects what arrives.
std::unique_ptr<Received> load(const QString &folder, QObject *context, const QSize &size = QSize(100, 100))
{
    auto got = std::make_unique<Received>();
    auto *job = new BackgroundImgLoadRunnable(folder, size, nullptr, 1);
    job->setAutoDelete(true);
    Received *r = got.get();
    QObject::connect(job, &BackgroundImgLoadRunnable::thumbnailsReady, context,
                     [r](const QVector<BackgroundThumbnail> &thumbnails, int type) {
                         r->type = type;
                         r->thread = QThread::currentThread();
                         for (const BackgroundThumbnail &t : thumbnails) {
                             r->paths << t.path;
                             r->thumbnails << t.image;
                             // Shown as the panel shows it.
                             const QIcon icon(QPixmap::fromImage(t.image));
                             r->sizes << icon.availableSizes().value(0);
                             const QImage shown =
                                 icon.pixmap(100, 100).toImage().convertToFormat(QImage::Format_ARGB32);
                             r->centres << shown.pixelColor(50, 50);
                             r->images << shown;
                         }
                     });
    QObject::connect(job, &BackgroundImgLoadRunnable::listingFinished, context, [r](int type) {
        r->type = type;
        r->thread = QThread::currentThread();
        ++r->finished;
    });
    QThreadPool::globalInstance()->start(job, 0);
    return got;
}
// A thumbnail as the listing made it before it read row by row: the whole
// picture scaled, written to a PNG and that file through the colour library.
QImage wholeReadThumbnail(const QString &path, const QSize &size)
{
    const QImage image = Tools::loadImageFile(path);
    if (image.isNull())
        return QImage();
    const QImage thumbnail = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir scratch;
    const QString small = scratch.filePath(QStringLiteral("thumbnail.png"));
    if (!thumbnail.save(small, "PNG"))
        return thumbnail;
    const QImage transformed = Tools::transformImageColours(small);
    return transformed.isNull() ? thumbnail : transformed;
}

// Pixels alike, whatever the formats.
bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// A small plain PNG for the readers of gated pictures: it fits a pipe whole.
QByteArray plainPng()
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(20, 140, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// This process's peak resident memory in bytes since the last reset; a reset
// sets it to what is resident now. -1 where the system does not tell.
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

void pngWriteToArray(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), int(length));
}

void pngFlushNothing(png_structp) {}

// A 16-bit RGB PNG of one colour: a few hundred bytes for each megapixel.
QByteArray flatPng16(int w, int h)
{
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return QByteArray();
    }
    png_set_write_fn(png, &bytes, pngWriteToArray, pngFlushNothing);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<png_byte> row(size_t(w) * 6, 0x40);
    for (int y = 0; y < h; ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A photo-like progressive JPEG, every component sampled at full resolution
// (4:4:4), written row by row: gradients, waves and a little grain.
bool writeProgressivePhoto(const QString &path, int w, int h)
{
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(w) * 3);
    std::vector<float> across(size_t(w), 0.0f);
    for (int x = 0; x < w; ++x)
        across[size_t(x)] = float(100 * std::sin(x / 37.0));
    quint32 grain = 12345;
    for (int y = 0; y < h; ++y) {
        const float down = float(std::cos(y / 53.0));
        const int green = int(qint64(y) * 255 / h);
        for (int x = 0; x < w; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 29) - 4;
            JSAMPLE *p = row.data() + size_t(x) * 3;
            p[0] = JSAMPLE(qBound(0, int(qint64(x) * 255 / w) + noise, 255));
            p[1] = JSAMPLE(qBound(0, green + noise, 255));
            p[2] = JSAMPLE(qBound(0, int(128 + across[size_t(x)] * down) + noise, 255));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

QStringList gatedNames(int first, int count)
{
    QStringList names;
    for (int i = first; i < first + count; ++i)
        names << QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}
} // namespace

class TstBackgroundImgLoadRunnable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Thumbnails are kept in the program's cache location: this run's own.
        QVERIFY(cacheHome.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
        // A gated picture's reader may leave before the picture is written.
        std::signal(SIGPIPE, SIG_IGN);
    }
    void thumbnailReadMatchesTheWholeRead_data();
    void thumbnailReadMatchesTheWholeRead();
    void pictureClaimingMoreThanItHoldsGetsNoThumbnail_data();
    void pictureClaimingMoreThanItHoldsGetsNoThumbnail();
    void largeProgressivePhotoKeepsItsThumbnail();
    void colourSessionMatchesOneCallPerPicture();
    void listingMatchesTheWholeReadAndColours();
    void stopEndsTheListingAtTheNextPicture();
    void picturesOfAFolder();
    void manyPicturesKeepFolderOrder();
    void emptyAndMissingFolders();
    void cachedThumbnailsOnlyForUnchangedFiles();
    void thumbnailFollowsAChangedColourProfile();
    void cacheKeepsWithinItsBound();
    void repeatListingMatchesFirst();

private:
    QTemporaryDir cacheHome;
};

void TstBackgroundImgLoadRunnable::picturesOfAFolder()
{
    QTemporaryDir dir;
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(dir.filePath(QStringLiteral("a.PNG")), "PNG"));
    QVERIFY(wide.save(dir.filePath(QStringLiteral("b.jpg")), "JPG"));
    QVERIFY(wide.save(dir.filePath(QStringLiteral("d.gif")), "PNG")); // not a listed extension
    QFile text(dir.filePath(QStringLiteral("c.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QFile fake(dir.filePath(QStringLiteral("e.png")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("no picture in here");
    fake.close();

    const auto got = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(got->finished, 1, 60000);
    QCOMPARE(got->paths, (QStringList{dir.path() + "/a.PNG", dir.path() + "/b.jpg"}));
    // Stretched to the thumbnail size, not letterboxed.
    QCOMPARE(got->sizes, (QList<QSize>{QSize(100, 100), QSize(100, 100)}));
    QCOMPARE(got->type, 1);
    QCOMPARE(got->thread, QThread::currentThread());
}

// Pictures are decoded side by side on the pool; they still arrive one by
// one in folder order, the unreadable ones left out, whatever finishes first.
void TstBackgroundImgLoadRunnable::manyPicturesKeepFolderOrder()
{
    QTemporaryDir dir;
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')));
        if (i % 7 == 3) {
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
            continue;
        }
        // Big ones early, small ones late: the late ones are ready first.
        QImage picture(i < 5 ? 1600 : 40, i < 5 ? 1200 : 30, QImage::Format_RGB32);
        picture.fill(QColor(i * 6, 100, 200));
        QVERIFY(picture.save(path, "PNG"));
        expected << path;
    }
    const auto got = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(got->finished, 1, 120000);
    QCOMPARE(got->paths, expected);
    QCOMPARE(got->sizes.count(QSize(100, 100)), expected.size());
}

void TstBackgroundImgLoadRunnable::emptyAndMissingFolders()
{
    QTemporaryDir dir;
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("missing"))}) {
        const auto got = load(folder, this);
        QTRY_COMPARE_WITH_TIMEOUT(got->finished, 1, 60000);
        QVERIFY(got->paths.isEmpty());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCOMPARE(got->finished, 1);
    }
}

// A listing keeps each thumbnail in the cache; the next listing takes it
// from there while the file keeps its size and time, and reads the file
// again (and replaces the entry) once either changes.
void TstBackgroundImgLoadRunnable::cachedThumbnailsOnlyForUnchangedFiles()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(a, "PNG"));
    QVERIFY(picture.save(b, "PNG"));
    // A cache location of its own, which the earlier listings did not fill.
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    const PictureThumbnailCache cache;
    QVERIFY(cache.folder().startsWith(home.path()));
    const QSize size(100, 100);

    auto first = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(first->finished, 1, 60000);
    QCOMPARE(first->paths, (QStringList{a, b}));
    QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), 2);
    const QImage kept = cache.find(a, size);
    QCOMPARE(kept.size(), size);
    QVERIFY(cache.find(a, QSize(50, 50)).isNull());

    // An entry that differs from the file shows that the cache answered.
    QImage marker(size, QImage::Format_RGB32);
    marker.fill(Qt::green);
    cache.store(a, size, marker);
    cache.store(b, size, marker);
    auto again = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(again->finished, 1, 60000);
    QCOMPARE(again->centres, (QList<QColor>{QColor(Qt::green), QColor(Qt::green)}));

    // a: new pixels and a new time; b: another size under the old time.
    const QDateTime stamp = QFileInfo(b).lastModified();
    picture.fill(Qt::blue);
    QVERIFY(picture.save(a, "PNG"));
    {
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp.addSecs(5), QFileDevice::FileModificationTime));
    }
    QImage other(300, 100, QImage::Format_RGB32);
    other.fill(Qt::blue);
    QVERIFY(other.save(b, "PNG"));
    {
        QFile f(b);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QVERIFY(QFileInfo(b).size() != QFileInfo(a).size() || QFileInfo(b).lastModified() == stamp);
    auto changed = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(changed->finished, 1, 60000);
    QCOMPARE(changed->paths, (QStringList{a, b}));
    for (const QColor &c : changed->centres)
        QVERIFY2(c.blue() > 150 && c.green() < 150, qPrintable(c.name()));
    // The entries now hold the new thumbnails.
    for (const QString &path : {a, b}) {
        const QImage refreshed = cache.find(path, size);
        QVERIFY(!refreshed.isNull());
        QVERIFY(refreshed.pixelColor(50, 50).blue() > 150);
    }
    QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), 2);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

// A thumbnail kept from a listing under one press profile is not shown
// once the profile file changed: the next listing gives what the colour
// library gives under the new profile, and the entry then holds that.
void TstBackgroundImgLoadRunnable::thumbnailFollowsAChangedColourProfile()
{
    const QString savedAppDir = Tools::applicationDirectory;
    QTemporaryDir appDir;
    for (const QString &name : {QStringLiteral("liblcms_DLL32.so"), QStringLiteral("sRGB Color Space Profile.icm"),
                                QStringLiteral("USWebUncoated.icc")})
        QVERIFY(QFile::copy(QStringLiteral(APP_DIR "/") + name, appDir.filePath(name)));
    Tools::applicationDirectory = appDir.path();
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bright.png"));
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    QVERIFY(picture.save(path, "PNG"));
    const QSize size(100, 60);

    const auto press = load(dir.path(), this, size);
    QTRY_COMPARE_WITH_TIMEOUT(press->finished, 1, 60000);
    QCOMPARE(press->thumbnails.size(), 1);
    QVERIFY(samePixels(press->thumbnails.at(0), wholeReadThumbnail(path, size)));

    // The press profile is now the screen's own: the round trip keeps the
    // bright green the press profile dulled.
    const QString out = appDir.filePath(QStringLiteral("USWebUncoated.icc"));
    QVERIFY(QFile::remove(out));
    QVERIFY(QFile::copy(appDir.filePath(QStringLiteral("sRGB Color Space Profile.icm")), out));
    const QImage screen = wholeReadThumbnail(path, size);
    QVERIFY(!samePixels(screen, press->thumbnails.at(0)));
    const auto again = load(dir.path(), this, size);
    QTRY_COMPARE_WITH_TIMEOUT(again->finished, 1, 60000);
    QCOMPARE(again->thumbnails.size(), 1);
    QVERIFY(samePixels(again->thumbnails.at(0), screen));
    QVERIFY(samePixels(PictureThumbnailCache().find(path, size), screen));

    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    Tools::applicationDirectory = savedAppDir;
}

// The cache folder stays within its bytes: a trim removes the entries used
// longest ago, a found entry counting as used when it was found.
void TstBackgroundImgLoadRunnable::cacheKeepsWithinItsBound()
{
    QTemporaryDir dir, folder;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QImage thumbnail = picture.scaled(32, 32);
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << dir.filePath(QStringLiteral("p%1.png").arg(i));
        QVERIFY(picture.save(paths.last(), "PNG"));
    }
    const QSize size(32, 32);
    PictureThumbnailCache probe(folder.path(), QStringLiteral("colours"));
    probe.store(paths.at(0), size, thumbnail);
    const QFileInfoList one = QDir(folder.path()).entryInfoList(QDir::Files);
    QCOMPARE(one.size(), 1);
    // Room for three entries of this size.
    const PictureThumbnailCache cache(folder.path(), QStringLiteral("colours"), 3 * one.first().size() + 10);
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-10);
    for (int i = 0; i < paths.size(); ++i) {
        cache.store(paths.at(i), size, thumbnail);
        const QFileInfoList entries = QDir(folder.path()).entryInfoList(QDir::Files, QDir::Time);
        QFile entry(entries.first().filePath());
        QVERIFY(entry.open(QIODevice::Append));
        QVERIFY(entry.setFileTime(past.addSecs(i), QFileDevice::FileModificationTime));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 5);
    // p0 is used again; p1 and p2 are the ones used longest ago.
    QVERIFY(!cache.find(paths.at(0), size).isNull());
    cache.trim();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 3);
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(cache.find(paths.at(i), size).isNull(), i == 1 || i == 2);
    // Another colour key finds none of them.
    QVERIFY(PictureThumbnailCache(folder.path(), QStringLiteral("other")).find(paths.at(0), size).isNull());
}

// The second listing is served from the cache (no picture is decoded or
// colour-transformed again): the same items in the same order with the
// same pixels as the listing that made the entries.
void TstBackgroundImgLoadRunnable::repeatListingMatchesFirst()
{
    QTemporaryDir dir;
    QStringList expected;
    for (int i = 0; i < 24; ++i) {
        const QString path = dir.filePath(QStringLiteral("r%1.png").arg(i, 2, 10, QLatin1Char('0')));
        if (i % 5 == 2) {
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
            continue;
        }
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(QColor(i * 10, 255 - i * 10, 120));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 150; ++x)
                picture.setPixelColor(x, y, QColor(x, y, i * 10));
        QVERIFY(picture.save(path, "PNG"));
        expected << path;
    }
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    const PictureThumbnailCache cache;
    const auto first = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(first->finished, 1, 60000);
    QCOMPARE(first->paths, expected);
    QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), expected.size());
    const auto repeat = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(repeat->finished, 1, 60000);
    QCOMPARE(repeat->paths, first->paths);
    QCOMPARE(repeat->images.size(), first->images.size());
    for (int i = 0; i < first->images.size(); ++i)
        QVERIFY2(repeat->images.at(i) == first->images.at(i), qPrintable(first->paths.at(i)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

// Every PNG colour type and bit depth, JPEG, BMP, TIFF, SVG and damaged
// files: the thumbnail read gives the whole read's scaled pixels exactly.
// The kinds read row by row say so; the others (16-bit and interlaced PNG,
// BMP, TIFF, SVG, and pictures not larger than the thumbnail) are read whole.
void TstBackgroundImgLoadRunnable::thumbnailReadMatchesTheWholeRead_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("thumbnail");
    QTest::newRow("640x400 to 126x80") << QSize(640, 400) << QSize(126, 80);
    // Spans of one or two pixels, and odd ratios both ways.
    QTest::newRow("131x83 to 126x80") << QSize(131, 83) << QSize(126, 80);
    QTest::newRow("301x199 to 37x61") << QSize(301, 199) << QSize(37, 61);
    // Smaller one way: read whole.
    QTest::newRow("100x300 to 126x80") << QSize(100, 300) << QSize(126, 80);
}

void TstBackgroundImgLoadRunnable::thumbnailReadMatchesTheWholeRead()
{
    QFETCH(QSize, source);
    QFETCH(QSize, thumbnail);
    QTemporaryDir dir;
    const auto files = picture_fixtures::writeAll(dir.path(), source.width(), source.height());
    QVERIFY(files.size() >= 30);
    const bool larger = source.width() > thumbnail.width() && source.height() > thumbnail.height();
    const QStringList streamedKinds{"grey1", "grey1-trns", "grey2", "grey4-trns", "grey8", "grey8-trns",
                                    "greyalpha8", "palette1", "palette2-trns", "palette4", "palette8",
                                    "palette8-trns", "rgb8", "rgb8-trns", "rgba8", "qt-rgb", "qt-argb",
                                    "jpeg", "jpeg-grey", "jpeg-progressive"};
    for (const auto &f : files) {
        const QImage whole = Tools::loadImageFile(f.path);
        const QImage expected =
            whole.isNull() ? QImage() : whole.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage got = PictureThumbnail::read(f.path, thumbnail);
        QVERIFY2(got.isNull() == expected.isNull(), qPrintable(f.kind));
        QVERIFY2(got.isNull() || (got.format() == expected.format() && got == expected), qPrintable(f.kind));
        QFile file(f.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QImage streamed;
        const bool wasStreamed = PictureThumbnail::readStreamed(file, thumbnail, nullptr, &streamed);
        QVERIFY2(wasStreamed == (larger && streamedKinds.contains(f.kind)), qPrintable(f.kind));
        QVERIFY2(!wasStreamed || streamed == expected, qPrintable(f.kind));
    }
    // A set stop ends a read with nothing.
    const std::atomic<bool> stop{true};
    QVERIFY(PictureThumbnail::read(files.first().path, thumbnail, &stop).isNull());
}

void TstBackgroundImgLoadRunnable::pictureClaimingMoreThanItHoldsGetsNoThumbnail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("claimed");
    // A progressive JPEG of 24 x 18 with its frame's size made 17634 x 15122:
    // a decoder keeps 0.8 GB of coefficients for it, and 1.6 GB once its
    // first component is sampled like the others; the picture itself is 1 GB.
    for (const char *sampling : {"", "-444"}) {
        QFile corpus(
            QStringLiteral(PICTURE_CORPUS "/jpeg-progressive-claims-17634x15122%1.jpeg").arg(sampling));
        QVERIFY(corpus.open(QIODevice::ReadOnly));
        QTest::newRow(*sampling ? "jpeg 4:4:4" : "jpeg 4:2:0")
            << QStringLiteral("a.jpg") << corpus.readAll() << QSize(17634, 15122);
    }
    // Read whole: 16-bit samples, and a drawing of a stated size.
    QTest::newRow("png 16-bit") << QStringLiteral("a.png") << flatPng16(8000, 6000) << QSize(8000, 6000);
    QTest::newRow("svg") << QStringLiteral("a.svg")
                         << QByteArray(
                                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\">"
                                "<rect width=\"100\" height=\"100\" fill=\"red\"/></svg>")
                         << QSize(20000, 20000);
}

void TstBackgroundImgLoadRunnable::pictureClaimingMoreThanItHoldsGetsNoThumbnail()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, claimed);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    QVERIFY(bytes.size() < 1 << 20);
    QCOMPARE(QImageReader(path).size(), claimed);
    const QSize thumbnail(120, 90);

    QVERIFY2(resetPeakMemory(), "the peak of resident memory cannot be reset here");
    const qint64 before = peakMemory();
    QVERIFY(before > 0);
    const QImage got = PictureThumbnail::read(path, thumbnail);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QImage streamed;
    const bool wasStreamed = PictureThumbnail::readStreamed(file, thumbnail, nullptr, &streamed);
    file.close();
    // Each claims 380 MB and more.
    const qint64 grown = peakMemory() - before;
    QVERIFY2(grown < qint64(64) << 20, qPrintable(QStringLiteral("peak grew by %1 MB").arg(grown >> 20)));
    QVERIFY(got.isNull());
    QVERIFY(!wasStreamed);

    // Listed beside a real picture, it is left out as an unreadable one is.
    QImage real(400, 300, QImage::Format_RGB32);
    real.fill(QColor(30, 90, 160));
    QVERIFY(real.save(dir.filePath(QStringLiteral("b.png")), "PNG"));
    const auto listed = load(dir.path(), this, thumbnail);
    QTRY_COMPARE_WITH_TIMEOUT(listed->finished, 1, 60000);
    QCOMPARE(listed->paths, QStringList{dir.filePath(QStringLiteral("b.png"))});
}

// 48 megapixels, progressive, every component at full resolution: about
// 290 MB of coefficients before the first row, and still a thumbnail.
void TstBackgroundImgLoadRunnable::largeProgressivePhotoKeepsItsThumbnail()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeProgressivePhoto(path, 8000, 6000));
    const QSize thumbnail(120, 90);
    const QImage got = PictureThumbnail::read(path, thumbnail);
    QVERIFY(!got.isNull());
    QImage whole = Tools::loadImageFile(path);
    QCOMPARE(whole.size(), QSize(8000, 6000));
    const QImage expected = whole.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    whole = QImage();
    QCOMPARE(got.format(), expected.format());
    QVERIFY(got == expected);
}

// Pictures laid into one file go through the colour library in one call and
// come out as each would alone; pictures PNG keeps in another form go alone.
// Without the library each is its PNG read back, as before.
void TstBackgroundImgLoadRunnable::colourSessionMatchesOneCallPerPicture()
{
    const QString savedAppDir = Tools::applicationDirectory;
    QList<QImage> pictures;
    for (const auto &[w, h, alpha] : {std::tuple{126, 80, false}, {126, 80, true}, {126, 80, false}, {126, 33, true}})
        pictures << picture_fixtures::busyPicture(w, h, alpha)
                        .convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    pictures << picture_fixtures::busyPicture(126, 80, false).convertToFormat(QImage::Format_Indexed8);
    pictures << picture_fixtures::busyPicture(126, 80, true).convertToFormat(QImage::Format_RGBA64_Premultiplied);
    pictures << picture_fixtures::busyPicture(90, 80, false).convertToFormat(QImage::Format_RGB32);
    QTemporaryDir emptyAppDir;
    for (const QString &appDir : {QStringLiteral(APP_DIR), emptyAppDir.path()}) {
        Tools::applicationDirectory = appDir;
        QTemporaryDir scratch;
        ColourSession session(scratch.path());
        const QVector<QImage> got = session.transform(pictures.toVector());
        QCOMPARE(got.size(), pictures.size());
        for (int i = 0; i < pictures.size(); ++i) {
            QTemporaryDir own;
            const QString file = own.filePath(QStringLiteral("thumbnail.png"));
            QVERIFY(pictures.at(i).save(file, "PNG"));
            const QImage alone = Tools::transformImageColours(file);
            QVERIFY2(samePixels(got.at(i), alone), qPrintable(QString::number(i)));
        }
        // The four 8-bit ones of the first width in one call; the palette,
        // 16-bit and narrower ones each alone.
        QCOMPARE(session.calls(), appDir == QLatin1String(APP_DIR) ? 4 : 0);
        QVERIFY(QDir(scratch.path()).isEmpty());
    }
    Tools::applicationDirectory = savedAppDir;
}

// A listing with the colour library: every item as the whole read and the
// per-picture colour call made it, in folder order, and the cache holds it.
void TstBackgroundImgLoadRunnable::listingMatchesTheWholeReadAndColours()
{
    const QString savedAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = QStringLiteral(APP_DIR);
    QTemporaryDir dir;
    const auto files = picture_fixtures::writeAll(dir.path(), 400, 260);
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    const QSize size(126, 80);
    QStringList expectedPaths;
    QList<QImage> expected;
    for (const auto &f : files) {
        const QImage old = wholeReadThumbnail(f.path, size);
        if (!old.isNull()) {
            expectedPaths << f.path;
            expected << old;
        }
    }
    expectedPaths.sort();
    const auto got = load(dir.path(), this, size);
    QTRY_COMPARE_WITH_TIMEOUT(got->finished, 1, 120000);
    QCOMPARE(got->paths, expectedPaths);
    const PictureThumbnailCache cache;
    for (int i = 0; i < got->paths.size(); ++i) {
        const int at = [&] {
            for (int k = 0; k < files.size(); ++k)
                if (files.at(k).path == got->paths.at(i))
                    return k;
            return -1;
        }();
        QVERIFY(at >= 0);
        const QImage old = wholeReadThumbnail(files.at(at).path, size);
        QVERIFY2(samePixels(got->thumbnails.at(i), old), qPrintable(files.at(at).kind));
        QVERIFY2(samePixels(cache.find(got->paths.at(i), size), old), qPrintable(files.at(at).kind));
    }
    int entries = 0;
    QVERIFY(picture_fixtures::cacheIsWhole(cache.folder(), &entries));
    QCOMPARE(entries, expectedPaths.size());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    Tools::applicationDirectory = savedAppDir;
}

// Stopped while its pictures' reads wait: once stop() returns nothing more
// is emitted; each thread finishes the picture it holds and takes no other,
// so no more pictures are opened than the pool has threads; the cache holds
// whole entries only.
void TstBackgroundImgLoadRunnable::stopEndsTheListingAtTheNextPicture()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    QVERIFY(pool->waitForDone(60000));
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(4);
    QTemporaryDir dir, fifos, home;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    QVERIFY(picture_fixtures::busyPicture(300, 200, false).save(dir.filePath(QStringLiteral("p00.png"))));
    {
        picture_fixtures::GatedPictures gates(dir.path(), fifos.path(), gatedNames(1, 40), plainPng());
        QCOMPARE(gates.count(), 40);
        auto *job = new BackgroundImgLoadRunnable(dir.path(), QSize(100, 100), nullptr, 1);
        std::atomic<bool> stopReturned{false};
        std::atomic<int> afterStop{0}, shown{0};
        connect(job, &BackgroundImgLoadRunnable::thumbnailsReady, this,
                [&](const QVector<BackgroundThumbnail> &t, int) {
                    shown += t.size();
                    afterStop += stopReturned ? 1 : 0;
                },
                Qt::DirectConnection);
        connect(job, &BackgroundImgLoadRunnable::listingFinished, this, [&](int) { ++afterStop; },
                Qt::DirectConnection);
        pool->start(job);
        QTRY_VERIFY_WITH_TIMEOUT(gates.opened() >= 1, 60000);
        job->stop();
        stopReturned = true;
        gates.release();
        QVERIFY(job->waitForFinished(60000));
        QVERIFY(pool->waitForDone(60000));
        QCOMPARE(afterStop.load(), 0);
        QVERIFY2(gates.opened() <= 4, qPrintable(QString::number(gates.opened())));
        QVERIFY(shown.load() <= 1);
        delete job;
    }
    int entries = 0;
    QVERIFY(picture_fixtures::cacheIsWhole(PictureThumbnailCache().folder(), &entries));
    QVERIFY(entries <= 1);
    pool->setMaxThreadCount(threads);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

QTEST_MAIN(TstBackgroundImgLoadRunnable)
#include "tst_background_img_load_runnable.moc"
