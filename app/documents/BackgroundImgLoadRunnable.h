#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QObject>
#include <QSize>
#include <QString>

class QListWidgetItem;

// Scans a folder for background pictures on a pool thread and hands a
// thumbnail list item for each to the panel, one queued signal per picture,
// then one with a null item. The receiver owns every item it is sent.
class BackgroundImgLoadRunnable : public QObject, public RunnablePrototype
{
    Q_OBJECT

public:
    BackgroundImgLoadRunnable(const QString &folder, const QSize &thumbnailSize, void *creator, int type);
    ~BackgroundImgLoadRunnable() override;

Q_SIGNALS:
    void loadImgProgress(QListWidgetItem *item, int type);

protected:
    void doWork() override;

private:
    QString m_folder;
    QSize m_thumbnailSize;
    int m_type;
};
