#include "documents/BackgroundImgLoadRunnable.h"

#include "common/tools/Tools.h"

#include <QDir>
#include <QIcon>
#include <QListWidgetItem>
#include <QPixmap>

BackgroundImgLoadRunnable::BackgroundImgLoadRunnable(const QString &folder, const QSize &thumbnailSize, void *,
                                                     int type)
    : m_folder(folder), m_thumbnailSize(thumbnailSize), m_type(type)
{
}

BackgroundImgLoadRunnable::~BackgroundImgLoadRunnable() = default;

void BackgroundImgLoadRunnable::doWork()
{
    QDir dir(m_folder);
    dir.setNameFilters({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                        QStringLiteral("*.jpeg"), QStringLiteral("*.svg"), QStringLiteral("*.tif"),
                        QStringLiteral("*.tiff")});
    const QStringList names = dir.entryList();
    for (const QString &name : names) {
        const QString path = m_folder + QLatin1Char('/') + name;
        const QImage image = Tools::transformImageColours(path);
        if (image.isNull())
            continue;
        const QImage thumbnail = image.scaled(m_thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto *item = new QListWidgetItem;
        item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(thumbnail)));
        item->setData(Qt::UserRole, path);
        emit loadImgProgress(item, m_type);
    }
    emit loadImgProgress(nullptr, m_type);
}
