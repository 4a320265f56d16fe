#pragma once

#include <QString>
#include <QStringList>

// The user settings kept in Sconfig.ini. A plain copyable record.
struct ConfigSettings
{
    // GROUP_DIRECTORIES
    QString dirBackGroundImg;
    QString dirBrowseImg;        // where the picture file dialogs start
    // GROUP_SYSTEMSETTING
    bool metrics = false;
    bool rulersVisible = false;
    bool gridVisible = false;
    bool snapToGrid = false;
    bool cardScope = false;
    int workspaceColor = 5;
    bool isDontShowUpdate = false;
    bool isRunFirstTime = false;
    // GROUP_TITLE_MENU: the positions (1-13) of the quick-toolbar entries
    // chosen for each title-bar page mode, as decimal text; 10 names no
    // entry and is ignored. The *Text fields are the initial values, never
    // stored; a missing key reads as an empty list.
    QString menuPrintFolderText = QStringLiteral("9,10,11,12");
    QStringList menuPrintFolder = menuPrintFolderText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QString menuPrintCardText = QStringLiteral("1,2,7,9,10,11,12");
    QStringList menuPrintCard = menuPrintCardText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QString menuDesignFolderText = QStringLiteral("3,9,10,11,12");
    QStringList menuDesignFolder = menuDesignFolderText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QString menuDesignCardText = QStringLiteral("4,7,8,3,9,10,11,12");
    QStringList menuDesignCard = menuDesignCardText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QString menuDatabaseText = QStringLiteral("5,7,6,9,10,11,12");
    QStringList menuDatabase = menuDatabaseText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    QString menuSettingsText = QStringLiteral("9,10,11,12");
    QStringList menuSettings = menuSettingsText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // GROUP_NAVIGATION_LIST: page keys in display order
    QStringList navList = QStringList{QString()};
    // GROUP_PRINTDIALOG_OPTIONS
    bool printFrontContent = true;
    bool printBackContent = true;
    QStringList printFrontLayers = QStringList{QString()};
    QStringList printBackLayers = QStringList{QString()};
};

// The program-wide copy that the whole program reads and changes, on the
// GUI thread only. Loaded by ConfigOperating when the main widget is built,
// written back when it is destroyed.
extern ConfigSettings programSettings;
