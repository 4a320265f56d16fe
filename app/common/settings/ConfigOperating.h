#pragma once

#include <QWidget>

class ConfigParser;

// Never shown: owns the parser and loads programSettings from Sconfig.ini
// when built, saves it back with saveSettings().
class ConfigOperating : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigOperating(QWidget *parent = nullptr);
    ~ConfigOperating() override;

    void loadSettings();
    void saveSettings();

private:
    ConfigParser *parser = nullptr;
};
