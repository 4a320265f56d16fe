/*
 * Moves the user settings between the parser's record and the global programSettings, field by
 * field. Building the object loads them at once, which also creates the parser that saveSettings()
 * relies on. Saving goes the other way through a fresh record, so the parser's record is replaced
 * as a whole before the file is written.
 */
#include "common/settings/ConfigOperating.h"

#include "common/settings/ConfigParser.h"

// Until the first load it holds the record's initial values, such as 9, 10, 11, 12 in
// menuPrintFolder.
ConfigSettings programSettings;

ConfigOperating::ConfigOperating(QWidget *parent)
    : QWidget(parent)
{
    loadSettings();
}

ConfigOperating::~ConfigOperating() = default;

void ConfigOperating::loadSettings()
{
    // Created on the first call only. A later call reads again and overwrites programSettings,
    // changes not yet saved included.
    if (!parser)
        parser = new ConfigParser(this);
    parser->readSettings();
    // The first-start flag is not copied, so programSettings.isRunFirstTime does not tell what the
    // file holds. A new setting needs a line here and one in saveSettings(), or each save writes
    // its initial value over the stored one.
    const ConfigSettings read = parser->settings();

    programSettings.dirBackGroundImg = read.dirBackGroundImg;
    programSettings.dirBrowseImg = read.dirBrowseImg;
    programSettings.gridVisible = read.gridVisible;
    programSettings.snapToGrid = read.snapToGrid;
    programSettings.metrics = read.metrics;
    programSettings.rulersVisible = read.rulersVisible;
    programSettings.cardScope = read.cardScope;
    programSettings.workspaceColor = read.workspaceColor;
    programSettings.isDontShowUpdate = read.isDontShowUpdate;
    programSettings.menuPrintFolder = read.menuPrintFolder;
    programSettings.menuPrintCard = read.menuPrintCard;
    programSettings.menuDesignFolder = read.menuDesignFolder;
    programSettings.menuDesignCard = read.menuDesignCard;
    programSettings.menuDatabase = read.menuDatabase;
    programSettings.menuSettings = read.menuSettings;
    programSettings.navList = read.navList;
    programSettings.printFrontContent = read.printFrontContent;
    programSettings.printBackContent = read.printBackContent;
    programSettings.printFrontLayers = read.printFrontLayers;
    programSettings.printBackLayers = read.printBackLayers;
}

void ConfigOperating::saveSettings()
{
    // isRunFirstTime stays at the record's initial false: every exit clears
    // the first-start flag.
    ConfigSettings out;
    out.dirBackGroundImg = programSettings.dirBackGroundImg;
    out.dirBrowseImg = programSettings.dirBrowseImg;
    out.gridVisible = programSettings.gridVisible;
    out.snapToGrid = programSettings.snapToGrid;
    out.metrics = programSettings.metrics;
    out.rulersVisible = programSettings.rulersVisible;
    out.cardScope = programSettings.cardScope;
    out.workspaceColor = programSettings.workspaceColor;
    out.isDontShowUpdate = programSettings.isDontShowUpdate;
    out.menuPrintFolder = programSettings.menuPrintFolder;
    out.menuPrintCard = programSettings.menuPrintCard;
    out.menuDesignFolder = programSettings.menuDesignFolder;
    out.menuDesignCard = programSettings.menuDesignCard;
    out.menuDatabase = programSettings.menuDatabase;
    out.menuSettings = programSettings.menuSettings;
    out.navList = programSettings.navList;
    out.printFrontContent = programSettings.printFrontContent;
    out.printBackContent = programSettings.printBackContent;
    out.printFrontLayers = programSettings.printFrontLayers;
    out.printBackLayers = programSettings.printBackLayers;
    // The record must be handed over first, because writeSettings() takes its values from there.
    parser->setSettings(out);
    parser->writeSettings();
}
