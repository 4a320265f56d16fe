#include "documents/BackgroundImgLoadRunnable.h"

#include "common/tools/ColourSession.h"
#include "common/tools/PictureThumbnail.h"
#include "documents/PictureThumbnailCache.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

namespace {
// At most this many thumbnails go through the colour library and to the
// panel at once: a group stays small next to the window's other work.
constexpr int kMostThumbnailsInGroup = 32;
} // namespace

// What the job and its helpers share; each holds it, so whichever ends last
// frees it.
struct BackgroundImgLoadRunnable::Shared
{
    enum State : char { Pending, Made, Cached, NoPicture };

    QString folder;
    QSize size;
    QStringList names;
    std::vector<QImage> thumbnails;
    // A made thumbnail as its PNG reads back, for the colour library.
    std::vector<QImage> readBacks;
    std::vector<State> states;
    // Finished thumbnails waiting to go into the cache; whoever is free
    // writes them, the job last.
    struct Entry
    {
        QString path;
        QImage thumbnail;
    };
    std::deque<Entry> toStore;
    int storing = 0;
    QAtomicInt next{0};
    // Named at the start of the listing, off the GUI thread: its colour key
    // reads the profiles. Until then it keeps nothing.
    PictureThumbnailCache cache{QString(), QString()};
    std::atomic<bool> stopped{false};
    QMutex lock;
    QWaitCondition changed;
    int helpersRunning = 0;
    // Held while a signal is emitted and while stop() sets stopped: after
    // stop() no emission can begin.
    QMutex sending;

    QString pathOf(int i) const { return folder + QLatin1Char('/') + names.at(i); }

    // The cached thumbnail of an unchanged file, or the file read down to a
    // thumbnail (the colour library comes later, a group at a time).
    void make(int i)
    {
        const QString path = pathOf(i);
        QImage thumbnail = cache.find(path, size);
        QImage readBack;
        State state = Cached;
        if (thumbnail.isNull()) {
            thumbnail = PictureThumbnail::read(path, size, &stopped);
            state = thumbnail.isNull() ? NoPicture : Made;
            if (state == Made)
                readBack = ColourSession::readBack(thumbnail);
        }
        QMutexLocker l(&lock);
        thumbnails[size_t(i)] = std::move(thumbnail);
        readBacks[size_t(i)] = std::move(readBack);
        states[size_t(i)] = state;
        changed.wakeAll();
    }

    // Writes one waiting cache entry; false when none waits. A stopped
    // listing writes none.
    bool storeOne()
    {
        Entry entry;
        {
            QMutexLocker l(&lock);
            if (stopped)
                toStore.clear();
            if (toStore.empty())
                return false;
            entry = std::move(toStore.front());
            toStore.pop_front();
            ++storing;
        }
        cache.store(entry.path, size, entry.thumbnail);
        QMutexLocker l(&lock);
        --storing;
        changed.wakeAll();
        return true;
    }

    int claim() { return stopped.load() ? int(names.size()) : next.fetchAndAddRelaxed(1); }

    void help()
    {
        {
            QMutexLocker l(&lock);
            ++helpersRunning;
        }
        while (!stopped) {
            if (storeOne())
                continue;
            const int i = claim();
            if (i >= names.size())
                break;
            make(i);
        }
        QMutexLocker l(&lock);
        --helpersRunning;
        changed.wakeAll();
    }
};

BackgroundImgLoadRunnable::BackgroundImgLoadRunnable(const QString &folder, const QSize &thumbnailSize, void *,
                                                     int type)
    : m_folder(folder), m_thumbnailSize(thumbnailSize), m_type(type), m_shared(std::make_shared<Shared>())
{
    qRegisterMetaType<BackgroundThumbnail>();
    qRegisterMetaType<QVector<BackgroundThumbnail>>();
}

BackgroundImgLoadRunnable::~BackgroundImgLoadRunnable() = default;

void BackgroundImgLoadRunnable::stop()
{
    requestCancel();
    {
        QMutexLocker l(&m_shared->sending);
        m_shared->stopped = true;
    }
    QMutexLocker l(&m_shared->lock);
    m_shared->changed.wakeAll();
}

void BackgroundImgLoadRunnable::doWork()
{
    RunnablePrototype::doWork();
    Shared &s = *m_shared;
    QDir dir(m_folder);
    dir.setNameFilters({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                        QStringLiteral("*.jpeg"), QStringLiteral("*.svg"), QStringLiteral("*.tif"),
                        QStringLiteral("*.tiff")});
    s.folder = m_folder;
    s.size = m_thumbnailSize;
    s.cache = PictureThumbnailCache();
    s.names = s.stopped ? QStringList() : dir.entryList();
    const int count = s.names.size();
    s.thumbnails.resize(size_t(count));
    s.readBacks.resize(size_t(count));
    s.states.assign(size_t(count), Shared::Pending);
    // Helpers decode, one fewer than the pool has threads, so the GUI thread
    // keeps a core; this job hands on what is ready in folder order. It
    // decodes itself only while no helper runs (none has started yet, or the
    // pool is full), so it never waits for a helper still queued.
    const int helpers = qMin(count, QThreadPool::globalInstance()->maxThreadCount() - 1);
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Shared> shared = m_shared;
        QThreadPool::globalInstance()->start(std::function<void()>([shared] { shared->help(); }));
    }

    // Made on the first picture that needs the colour library: a listing
    // served from the cache makes no folder.
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<ColourSession> colours;
    bool stored = false;
    int sent = 0;
    while (sent < count && !s.stopped) {
        QVector<int> group;
        {
            QMutexLocker l(&s.lock);
            while (sent + group.size() < count && group.size() < kMostThumbnailsInGroup &&
                   s.states[size_t(sent + group.size())] != Shared::Pending)
                group << sent + group.size();
            if (group.isEmpty()) {
                if (!s.toStore.empty()) {
                    l.unlock();
                    s.storeOne();
                } else if (s.helpersRunning == 0 && s.next.loadRelaxed() < count) {
                    l.unlock();
                    const int i = s.claim();
                    if (i < count)
                        s.make(i);
                } else if (!s.stopped) {
                    s.changed.wait(&s.lock);
                }
                continue;
            }
        }
        QVector<int> made;
        QVector<QImage> raw, readBacks;
        for (int i : group) {
            if (s.states[size_t(i)] == Shared::Made) {
                made << i;
                raw << s.thumbnails[size_t(i)];
                readBacks << std::move(s.readBacks[size_t(i)]);
            }
        }
        if (!made.isEmpty()) {
            if (!scratch) {
                scratch = std::make_unique<QTemporaryDir>();
                colours = std::make_unique<ColourSession>(scratch->isValid() ? scratch->path() : QString());
            }
            const QVector<QImage> converted = colours->transform(raw, readBacks);
            QMutexLocker l(&s.lock);
            for (int k = 0; k < made.size(); ++k) {
                s.thumbnails[size_t(made.at(k))] = converted.at(k);
                s.toStore.push_back({s.pathOf(made.at(k)), converted.at(k)});
            }
            stored = true;
            s.changed.wakeAll();
        }
        QVector<BackgroundThumbnail> ready;
        for (int i : group) {
            if (s.states[size_t(i)] != Shared::NoPicture)
                ready.append({s.pathOf(i), s.thumbnails[size_t(i)]});
            s.thumbnails[size_t(i)] = QImage();
        }
        sent += group.size();
        QMutexLocker l(&s.sending);
        if (s.stopped)
            break;
        if (!ready.isEmpty())
            emit thumbnailsReady(ready, m_type);
    }
    // The cache is whole before the listing says it has ended.
    while (s.storeOne()) {
    }
    {
        QMutexLocker l(&s.lock);
        while (s.storing > 0)
            s.changed.wait(&s.lock);
    }
    if (stored && !s.stopped)
        s.cache.trim();
    QMutexLocker l(&s.sending);
    if (!s.stopped)
        emit listingFinished(m_type);
}
