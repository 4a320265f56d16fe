#pragma once

#include <QObject>

#include "common/settings/ConfigSettings.h"

class QSettings;

// The only class that touches Sconfig.ini in the application directory.
// Constructing it reads and writes nothing; a missing file is not an error.
class ConfigParser : public QObject
{
    Q_OBJECT

public:
    explicit ConfigParser(QObject *parent = nullptr);
    ~ConfigParser() override;

    // Fills the record from the file; missing keys take their defaults.
    void readSettings();
    // Writes every stored key and syncs the file.
    void writeSettings();

    ConfigSettings settings() const;
    void setSettings(const ConfigSettings &settings);

    // Ss_IsRunFirstTime straight from the file (true when absent).
    bool isRunFirstTime() const;
    // Writes Ss_IsRunFirstTime (synced when the parser goes away).
    void setRunFirstTime(bool value);

    // Path of the file the parser works on.
    QString fileName() const;

private:
    QSettings *settingsFile;
    ConfigSettings record;
};
