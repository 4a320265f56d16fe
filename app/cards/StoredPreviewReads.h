#pragma once

#include "documents/CardDocumentHeader.h"

#include <QImage>
#include <QList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// Reads the previews of stored cards back for the tiles of a page, on the
// pool: a few reads at a time, each pool job taking the next read until
// none is left, so a screen of tiles wakes the pool once or twice and
// leaves the other cores to the window. A read whose tile no longer wants
// it (its live flag cleared) is skipped; what is read is handed to the tile
// on the GUI thread, unless it went meanwhile. Closed (or gone), it drops
// the reads not started, and the ones under way hand over nothing.
class StoredPreviewReads
{
public:
    using Reader =
        std::function<QList<QImage>(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted)>;
    using Done = std::function<void(const QList<QImage> &images)>;
    using Live = std::shared_ptr<std::atomic<bool>>;

    explicit StoredPreviewReads(int readsAtOnce = defaultReadsAtOnce());
    ~StoredPreviewReads();
    StoredPreviewReads(const StoredPreviewReads &) = delete;
    StoredPreviewReads &operator=(const StoredPreviewReads &) = delete;

    // Half the cores, at most four: enough to fill a screen of tiles soon.
    static int defaultReadsAtOnce();

    // Called on pool threads; CardFileHandleRunnable::readStoredPreviews
    // unless set.
    void setReader(const Reader &reader);
    // The same read, here and now.
    QList<QImage> readNow(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted) const;
    // GUI thread: done gets the images there, if receiver is still alive
    // and live still set.
    void read(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted, const Live &live,
              QObject *receiver, Done done);
    void close();
    // Reads asked for and not started yet.
    int waiting() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
