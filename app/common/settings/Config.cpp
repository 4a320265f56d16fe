/*
 * Looks up single values in config.ini, hex-encoding the group name and closing the group again,
 * so that the next lookup starts from the file's root.
 */
#include "common/settings/Config.h"

#include "common/tools/Tools.h"

#include <QSettings>
#include <QTextCodec>

Config::Config(QObject *parent)
    : QObject(parent)
    , settingsFile(new QSettings(Tools::applicationDirectory + QStringLiteral("/config.ini"),
                                 QSettings::IniFormat, this))
{
    settingsFile->setIniCodec(QTextCodec::codecForName("UTF-8"));
}

Config::~Config()
{
    delete settingsFile;
}

QString Config::encodedGroupName(const QString &group)
{
    // "A1" becomes "4131"; hex text holds no slash, which QSettings would take as a nested group.
    return QString::fromLatin1(group.toUtf8().toHex());
}

QVariant Config::value(const QString &group, const QString &key)
{
    settingsFile->beginGroup(encodedGroupName(group));
    const QVariant v = settingsFile->value(key);
    settingsFile->endGroup();
    return v;
}
