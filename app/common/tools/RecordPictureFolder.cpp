#include "common/tools/RecordPictureFolder.h"

#include "common/tools/Tools.h"

#include <QDir>
#include <QFileInfo>

bool RecordPictureFolder::contains(const QString &name) const
{
    return names.contains(name);
}

QString RecordPictureFolder::picturePath(const QString &name) const
{
    if (directory.isEmpty())
        return QString();
    // A record value is outside input: it names a file in the folder, never
    // a path. Without a separator it cannot leave the folder, dots or not.
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QString();
    return directory + QLatin1Char('/') + name + QLatin1String(".png");
}

namespace {
bool isProtectedLocation(const QString &canonical)
{
    if (canonical.isEmpty() || canonical == QDir::rootPath())
        return true;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    if (canonical == home)
        return true;
    if (!Tools::applicationDirectory.isEmpty()
        && canonical == QFileInfo(Tools::applicationDirectory).canonicalFilePath())
        return true;
    return false;
}

// The working folder holds only the pictures the workspace wrote there.
bool holdsOnlyPictures(const QDir &dir)
{
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile()
            || entry.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}
} // namespace

void RecordPictureFolder::purge()
{
    names.clear();
    if (directory.isEmpty())
        return;
    const QFileInfo info(directory);
    if (!info.isDir() || info.isSymLink())
        return;
    const QString canonical = info.canonicalFilePath();
    if (isProtectedLocation(canonical))
        return;
    QDir dir(canonical);
    if (!holdsOnlyPictures(dir))
        return;
    dir.removeRecursively();
}
