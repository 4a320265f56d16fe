// The background picture loader on the real pool: which files become items,
// in what order, their thumbnails and paths, and the closing signal; the
// test waits for that last signal, received on its own thread. The
// thumbnails are checked against the whole read followed by the colour
// library picture by picture, and a stopped listing against pictures whose
// reading waits for the test.
#include "common/tools/ColourSession.h"
#include "common/tools/PictureThumbnail.h"
#include "common/tools/Tools.h"
#include "documents/BackgroundImgLoadRunnable.h"
#include "documents/PictureThumbnailCache.h"
#include "picture_fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <QBuffer>

#include <csignal>
#include <memory>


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
    void colourSessionMatchesOneCallPerPicture();
    void listingMatchesTheWholeReadAndColours();
    void stopEndsTheListingAtTheNextPicture();
    void picturesOfAFolder();
    void manyPicturesKeepFolderOrder();
    void emptyAndMissingFolders();
    void cachedThumbnailsOnlyForUnchangedFiles();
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
