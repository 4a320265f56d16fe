// The background picture loader on the real pool: which files become items,
// in what order, their thumbnails and paths, and the closing null item; the
// test waits for that last signal, received on its own thread.
#include "documents/BackgroundImgLoadRunnable.h"
#include "documents/PictureThumbnailCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QListWidgetItem *)

namespace {
struct Received {
    QStringList paths;
    QList<QSize> sizes;
    QList<QColor> centres;
    QList<QImage> images;
    int nulls = 0;
    int type = -1;
    QThread *thread = nullptr;
};

// Starts the job as the panel does and collects what arrives.
std::unique_ptr<Received> load(const QString &folder, QObject *context)
{
    auto got = std::make_unique<Received>();
    auto *job = new BackgroundImgLoadRunnable(folder, QSize(100, 100), nullptr, 1);
    job->setAutoDelete(true);
    Received *r = got.get();
    QObject::connect(job, &BackgroundImgLoadRunnable::loadImgProgress, context,
                     [r](QListWidgetItem *item, int type) {
                         r->type = type;
                         r->thread = QThread::currentThread();
                         if (!item) {
                             ++r->nulls;
                             return;
                         }
                         std::unique_ptr<QListWidgetItem> owned(item);
                         r->paths << item->data(Qt::UserRole).toString();
                         const QIcon icon = item->data(Qt::DecorationRole).value<QIcon>();
                         r->sizes << icon.availableSizes().value(0);
                         const QImage shown = icon.pixmap(100, 100).toImage().convertToFormat(QImage::Format_ARGB32);
                         r->centres << shown.pixelColor(50, 50);
                         r->images << shown;
                     });
    QThreadPool::globalInstance()->start(job, 0);
    return got;
}
} // namespace

class TstBackgroundImgLoadRunnable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<QListWidgetItem *>();
        // Thumbnails are kept in the program's cache location: this run's own.
        QVERIFY(cacheHome.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
    }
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
    QTRY_COMPARE_WITH_TIMEOUT(got->nulls, 1, 60000);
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
    QTRY_COMPARE_WITH_TIMEOUT(got->nulls, 1, 120000);
    QCOMPARE(got->paths, expected);
    QCOMPARE(got->sizes.count(QSize(100, 100)), expected.size());
}

void TstBackgroundImgLoadRunnable::emptyAndMissingFolders()
{
    QTemporaryDir dir;
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("missing"))}) {
        const auto got = load(folder, this);
        QTRY_COMPARE_WITH_TIMEOUT(got->nulls, 1, 60000);
        QVERIFY(got->paths.isEmpty());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCOMPARE(got->nulls, 1);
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
    QTRY_COMPARE_WITH_TIMEOUT(first->nulls, 1, 60000);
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
    QTRY_COMPARE_WITH_TIMEOUT(again->nulls, 1, 60000);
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
    QTRY_COMPARE_WITH_TIMEOUT(changed->nulls, 1, 60000);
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
    QTRY_COMPARE_WITH_TIMEOUT(first->nulls, 1, 60000);
    QCOMPARE(first->paths, expected);
    QCOMPARE(QDir(cache.folder()).entryList(QDir::Files).size(), expected.size());
    const auto repeat = load(dir.path(), this);
    QTRY_COMPARE_WITH_TIMEOUT(repeat->nulls, 1, 60000);
    QCOMPARE(repeat->paths, first->paths);
    QCOMPARE(repeat->images.size(), first->images.size());
    for (int i = 0; i < first->images.size(); ++i)
        QVERIFY2(repeat->images.at(i) == first->images.at(i), qPrintable(first->paths.at(i)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
}

QTEST_MAIN(TstBackgroundImgLoadRunnable)
#include "tst_background_img_load_runnable.moc"
