#include "winsys/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace winsys {

namespace {
QString &baseDirOverride()
{
    static QString dir;
    return dir;
}

QString canonicalRoot(const QString &root)
{
    const QString r = root.toUpper();
    if (r == QLatin1String("HKEY_CURRENT_USER") || r == QLatin1String("HKCU"))
        return QStringLiteral("HKEY_CURRENT_USER");
    if (r == QLatin1String("HKEY_LOCAL_MACHINE") || r == QLatin1String("HKLM"))
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    return QString();
}
} // namespace

void RegistryStore::setBaseDirectory(const QString &dir)
{
    baseDirOverride() = dir;
}

QString RegistryStore::baseDirectory()
{
    if (!baseDirOverride().isEmpty())
        return baseDirOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Plaquette/registry");
}

QString RegistryStore::rootFile(const QString &root)
{
    const QString name = canonicalRoot(root);
    if (name.isEmpty())
        return QString();
    return baseDirectory() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> RegistryStore::open(const QString &nativePath)
{
    QString path = nativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return nullptr;
    const QString file = rootFile(parts.first());
    if (file.isEmpty())
        return nullptr;
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    const QString group = parts.mid(1).join(QLatin1Char('/'));
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings;
}

} // namespace winsys
