#include "documents/BackgroundImgLoadRunnable.h"

#include "common/tools/Tools.h"
#include "documents/PictureThumbnailCache.h"

#include <QDir>
#include <QIcon>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <vector>
#include <QListWidgetItem>
#include <QPixmap>

BackgroundImgLoadRunnable::BackgroundImgLoadRunnable(const QString &folder, const QSize &thumbnailSize, void *,
                                                     int type)
    : m_folder(folder), m_thumbnailSize(thumbnailSize), m_type(type)
{
}

BackgroundImgLoadRunnable::~BackgroundImgLoadRunnable() = default;

namespace {
// The list shows thumbnails: a picture is brought to the thumbnail size
// first and only those pixels go through the colour library, which reads
// its input from a file.
QImage thumbnailOf(const QImage &image, const QSize &size, std::unique_ptr<QTemporaryDir> &scratch)
{
    const QImage thumbnail = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Made on the first picture that is not in the cache: a listing served
    // from the cache makes no folder.
    if (!scratch)
        scratch = std::make_unique<QTemporaryDir>();
    const QString small = scratch->isValid() ? scratch->filePath(QStringLiteral("thumbnail.png")) : QString();
    if (thumbnail.isNull() || small.isEmpty() || !thumbnail.save(small, "PNG"))
        return thumbnail;
    const QImage transformed = Tools::transformImageColours(small);
    return transformed.isNull() ? thumbnail : transformed;
}

// The cached thumbnail of an unchanged file, or one made now and kept.
// False when the file is no picture.
bool thumbnailFor(const QString &path, const QSize &size, std::unique_ptr<QTemporaryDir> &scratch,
                  const PictureThumbnailCache &cache, QImage *thumbnail)
{
    *thumbnail = cache.find(path, size);
    if (!thumbnail->isNull())
        return true;
    const QImage image = Tools::loadImageFile(path);
    if (image.isNull())
        return false;
    *thumbnail = thumbnailOf(image, size, scratch);
    cache.store(path, size, *thumbnail);
    return true;
}
} // namespace

void BackgroundImgLoadRunnable::doWork()
{
    QDir dir(m_folder);
    dir.setNameFilters({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                        QStringLiteral("*.jpeg"), QStringLiteral("*.svg"), QStringLiteral("*.tif"),
                        QStringLiteral("*.tiff")});
    // Pictures are decoded by helpers on the pool as well as here, and
    // handed on in folder order as each one is ready. This job waits only
    // for pictures a running helper took, never for a queued helper.
    struct Shared
    {
        QString folder;
        QSize size;
        QStringList names;
        std::vector<QImage> images;
        std::vector<char> decoded;
        std::vector<char> ready;
        QAtomicInt next{0};
        PictureThumbnailCache cache;
        QMutex lock;
        QWaitCondition changed;
        void run()
        {
            std::unique_ptr<QTemporaryDir> scratch;
            for (int i = next.fetchAndAddRelaxed(1); i < names.size(); i = next.fetchAndAddRelaxed(1)) {
                QImage thumbnail;
                const bool ok = thumbnailFor(folder + QLatin1Char('/') + names.at(i), size, scratch, cache, &thumbnail);
                QMutexLocker l(&lock);
                images[size_t(i)] = thumbnail;
                decoded[size_t(i)] = ok;
                ready[size_t(i)] = 1;
                changed.wakeAll();
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->folder = m_folder;
    shared->size = m_thumbnailSize;
    shared->names = dir.entryList();
    const int count = shared->names.size();
    shared->images.resize(size_t(count));
    shared->decoded.assign(size_t(count), 0);
    shared->ready.assign(size_t(count), 0);
    const int helpers = qMin(count - 1, QThreadPool::globalInstance()->maxThreadCount() - 1);
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Shared> s = shared;
        QThreadPool::globalInstance()->start(std::function<void()>([s] { s->run(); }));
    }
    int sent = 0;
    const auto sendReady = [&] {
        for (;;) {
            QImage thumbnail;
            {
                QMutexLocker l(&shared->lock);
                if (sent >= count || !shared->ready[size_t(sent)])
                    return;
                if (!shared->decoded[size_t(sent)]) {
                    ++sent;
                    continue;
                }
                thumbnail = std::move(shared->images[size_t(sent)]);
            }
            auto *item = new QListWidgetItem;
            item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(thumbnail)));
            item->setData(Qt::UserRole, m_folder + QLatin1Char('/') + shared->names.at(sent));
            ++sent;
            emit loadImgProgress(item, m_type);
        }
    };
    {
        // This job's own share, sending what is ready between pictures.
        std::unique_ptr<QTemporaryDir> scratch;
        for (int i = shared->next.fetchAndAddRelaxed(1); i < count; i = shared->next.fetchAndAddRelaxed(1)) {
            QImage thumbnail;
            const bool ok = thumbnailFor(m_folder + QLatin1Char('/') + shared->names.at(i), m_thumbnailSize, scratch,
                                         shared->cache, &thumbnail);
            {
                QMutexLocker l(&shared->lock);
                shared->images[size_t(i)] = thumbnail;
                shared->decoded[size_t(i)] = ok;
                shared->ready[size_t(i)] = 1;
            }
            sendReady();
        }
    }
    while (sent < count) {
        {
            QMutexLocker l(&shared->lock);
            while (!shared->ready[size_t(sent)])
                shared->changed.wait(&shared->lock);
        }
        sendReady();
    }
    emit loadImgProgress(nullptr, m_type);
}
