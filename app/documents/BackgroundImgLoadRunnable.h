#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

// One picture of a listed folder: its path and its thumbnail.
struct BackgroundThumbnail
{
    QString path;
    QImage image;
};
Q_DECLARE_METATYPE(BackgroundThumbnail)
Q_DECLARE_METATYPE(QVector<BackgroundThumbnail>)

// Scans a folder for background pictures on a pool thread, with helpers on
// the pool making the thumbnails side by side, and hands them to the panel in
// folder order, a group at a time as they are ready, then says the listing
// has ended. The signals carry values only: a receiver that is gone leaves
// nothing behind. Connect them queued.
class BackgroundImgLoadRunnable : public QObject, public RunnablePrototype
{
    Q_OBJECT

public:
    BackgroundImgLoadRunnable(const QString &folder, const QSize &thumbnailSize, void *creator, int type);
    ~BackgroundImgLoadRunnable() override;

    // Ends the listing from any thread: once this returns no signal is
    // emitted any more; the job and its helpers stop at their next picture
    // (a picture being decoded at its next row) and store nothing further.
    void stop();

Q_SIGNALS:
    // The next thumbnails in folder order; files that are no picture are
    // left out.
    void thumbnailsReady(const QVector<BackgroundThumbnail> &thumbnails, int type);
    // After the last thumbnail; a stopped listing never says it.
    void listingFinished(int type);

protected:
    void doWork() override;

private:
    struct Shared;
    QString m_folder;
    QSize m_thumbnailSize;
    int m_type;
    std::shared_ptr<Shared> m_shared;
};
