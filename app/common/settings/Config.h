#pragma once

#include <QObject>
#include <QVariant>

class QSettings;

// Read-only view of config.ini in the application directory (the template
// delivery settings). Groups are stored under the lowercase hex text of
// their UTF-8 bytes, so folder names in any script make ASCII sections.
class Config : public QObject
{
public:
    explicit Config(QObject *parent = nullptr);
    ~Config() override;

    // Invalid QVariant when the file, group or key is missing.
    QVariant value(const QString &group, const QString &key);

    static QString encodedGroupName(const QString &group);

private:
    QSettings *settingsFile;
};
