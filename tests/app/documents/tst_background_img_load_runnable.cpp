// The background picture loader on the real pool: which files become items,
// in what order, their thumbnails and paths, and the closing null item; the
// test waits for that last signal, received on its own thread.
#include "documents/BackgroundImgLoadRunnable.h"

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
                     });
    QThreadPool::globalInstance()->start(job, 0);
    return got;
}
} // namespace

class TstBackgroundImgLoadRunnable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QListWidgetItem *>(); }
    void picturesOfAFolder();
    void manyPicturesKeepFolderOrder();
    void emptyAndMissingFolders();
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

QTEST_MAIN(TstBackgroundImgLoadRunnable)
#include "tst_background_img_load_runnable.moc"
