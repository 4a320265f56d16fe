#include "shell/HandOver.h"

#include "winsys/singleinstance.h"

#include <QDataStream>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

const char kInstanceLockName[] = "plaquetteMutex";
const char kHandOverMessageName[] = "PlaquetteOpenFile";

QString handOverFilePath()
{
    const QString dir = winsys::runtimeDirectory();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/plaquette-handover.tmp");
}

bool writeOpenFileHandOver(const QString &path)
{
    const QString fileName = handOverFilePath();
    if (fileName.isEmpty())
        return false;
    if (QFile::exists(fileName))
        QFile::remove(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDataStream out(&file);
    out << path;
    file.close();
    return true;
}

void forwardOpenFileToRunningInstance(const QString &path)
{
    winsys::sendHandOverMessage(QString::fromLatin1(kHandOverMessageName), path);
}

bool readOpenFileHandOver(QString *path)
{
    const QString fileName = handOverFilePath();
    if (fileName.isEmpty())
        return false;
    struct stat st;
    const QByteArray native = QFile::encodeName(fileName);
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size > 64 * 1024) {
        QFile::remove(fileName);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(fileName);
    return winsys::decodeHandOverString(bytes, path);
}
