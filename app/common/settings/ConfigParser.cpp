/*
 * Maps the settings record to the keys of Sconfig.ini and back, one ini group after another.
 * readSettings() fills the record, settings() and setSettings() pass copies of it to and from
 * callers, and writeSettings() stores it. Each key name stands in both the reading and the writing
 * method, so the two must be changed together. The first-start flag can also be read and set on
 * its own, without going through the whole record.
 */
#include "common/settings/ConfigParser.h"

#include "common/tools/Tools.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString groupDirectories = QStringLiteral("GROUP_DIRECTORIES");
const QString groupSystem = QStringLiteral("GROUP_SYSTEMSETTING");
const QString groupTitleMenu = QStringLiteral("GROUP_TITLE_MENU");
const QString groupNavigation = QStringLiteral("GROUP_NAVIGATION_LIST");
const QString groupPrintDialog = QStringLiteral("GROUP_PRINTDIALOG_OPTIONS");

// Keeps a path that still exists and otherwise gives the user's Pictures location, for a missing
// key as well as for a folder removed since the last run. The replacement lands in the record, so
// the next write stores it unless another path is set before.
QString existingOrPictures(const QString &path)
{
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
} // namespace

ConfigParser::ConfigParser(QObject *parent)
    : QObject(parent)
    , settingsFile(new QSettings(Tools::applicationDirectory + QStringLiteral("/Sconfig.ini"),
                                 QSettings::IniFormat, this))
{
}

// The QSettings object is a child of the parser and goes with it; its destructor writes out
// pending changes.
ConfigParser::~ConfigParser() = default;

QString ConfigParser::fileName() const
{
    return settingsFile->fileName();
}

void ConfigParser::readSettings()
{
    // Each beginGroup() needs its endGroup(): a group left open would prefix the keys that follow,
    // and the full paths used by the first-start methods too.
    QSettings &s = *settingsFile;

    s.beginGroup(groupDirectories);
    record.dirBackGroundImg = existingOrPictures(s.value(QStringLiteral("Dir_BackGroundImg")).toString());
    record.dirBrowseImg = existingOrPictures(s.value(QStringLiteral("Dir_BrowseImg")).toString());
    s.endGroup();

    s.beginGroup(groupSystem);
    // The defaults given here count, not those of the record: with no file, gridVisible becomes
    // true although the record starts it as false.
    record.gridVisible = s.value(QStringLiteral("Ss_GridVisible"), true).toBool();
    record.snapToGrid = s.value(QStringLiteral("Ss_SnapToGrid"), true).toBool();
    record.metrics = s.value(QStringLiteral("Ss_Metrics"), true).toBool();
    record.rulersVisible = s.value(QStringLiteral("Ss_RulersVisible"), true).toBool();
    record.cardScope = s.value(QStringLiteral("Ss_CardScope"), true).toBool();
    // The 5 stands in for a missing key only; text that is not a number reads as 0.
    record.workspaceColor = s.value(QStringLiteral("Ss_WorkspaceColor"), 5).toInt();
    record.isDontShowUpdate = s.value(QStringLiteral("Ss_IsDontShowUpdate"), false).toBool();
    record.isRunFirstTime = s.value(QStringLiteral("Ss_IsRunFirstTime"), true).toBool();
    s.endGroup();

    // A missing key replaces the initial list with an empty one: a first
    // start shows no quick buttons.
    s.beginGroup(groupTitleMenu);
    // An entry with a single value comes back from the ini file as a string, which toStringList()
    // turns into a list of one.
    record.menuPrintFolder = s.value(QStringLiteral("Menu_Print_Folder")).toStringList();
    record.menuPrintCard = s.value(QStringLiteral("Menu_Print_Card")).toStringList();
    record.menuDesignFolder = s.value(QStringLiteral("Menu_Design_Folder")).toStringList();
    record.menuDesignCard = s.value(QStringLiteral("Menu_Design_Card")).toStringList();
    record.menuDatabase = s.value(QStringLiteral("Menu_Database")).toStringList();
    record.menuSettings = s.value(QStringLiteral("Menu_Settings")).toStringList();
    s.endGroup();

    s.beginGroup(groupNavigation);
    // With no stored key this list is empty too, in place of the initial list of one empty string.
    record.navList = s.value(QStringLiteral("Nav_List")).toStringList();
    s.endGroup();

    s.beginGroup(groupPrintDialog);
    record.printFrontContent = s.value(QStringLiteral("Print_Front_Content"), true).toBool();
    record.printBackContent = s.value(QStringLiteral("Print_Back_Content"), true).toBool();
    record.printFrontLayers = s.value(QStringLiteral("Print_Front_Layers")).toStringList();
    record.printBackLayers = s.value(QStringLiteral("Print_Back_Layers")).toStringList();
    s.endGroup();
}

void ConfigParser::writeSettings()
{
    QSettings &s = *settingsFile;

    s.beginGroup(groupDirectories);
    s.setValue(QStringLiteral("Dir_BackGroundImg"), record.dirBackGroundImg);
    s.setValue(QStringLiteral("Dir_BrowseImg"), record.dirBrowseImg);
    s.endGroup();

    s.beginGroup(groupSystem);
    s.setValue(QStringLiteral("Ss_GridVisible"), record.gridVisible);
    s.setValue(QStringLiteral("Ss_SnapToGrid"), record.snapToGrid);
    s.setValue(QStringLiteral("Ss_Metrics"), record.metrics);
    s.setValue(QStringLiteral("Ss_RulersVisible"), record.rulersVisible);
    s.setValue(QStringLiteral("Ss_CardScope"), record.cardScope);
    s.setValue(QStringLiteral("Ss_WorkspaceColor"), record.workspaceColor);
    s.setValue(QStringLiteral("Ss_IsDontShowUpdate"), record.isDontShowUpdate);
    // Writes the flag as the record has it, so a record passed to setSettings() also decides
    // whether the next start counts as the first.
    s.setValue(QStringLiteral("Ss_IsRunFirstTime"), record.isRunFirstTime);
    s.endGroup();

    s.beginGroup(groupTitleMenu);
    s.setValue(QStringLiteral("Menu_Print_Folder"), record.menuPrintFolder);
    s.setValue(QStringLiteral("Menu_Print_Card"), record.menuPrintCard);
    s.setValue(QStringLiteral("Menu_Design_Folder"), record.menuDesignFolder);
    s.setValue(QStringLiteral("Menu_Design_Card"), record.menuDesignCard);
    s.setValue(QStringLiteral("Menu_Database"), record.menuDatabase);
    s.setValue(QStringLiteral("Menu_Settings"), record.menuSettings);
    s.endGroup();

    s.beginGroup(groupNavigation);
    s.setValue(QStringLiteral("Nav_List"), record.navList);
    s.endGroup();

    s.beginGroup(groupPrintDialog);
    s.setValue(QStringLiteral("Print_Front_Content"), record.printFrontContent);
    s.setValue(QStringLiteral("Print_Back_Content"), record.printBackContent);
    s.setValue(QStringLiteral("Print_Front_Layers"), record.printFrontLayers);
    s.setValue(QStringLiteral("Print_Back_Layers"), record.printBackLayers);
    s.endGroup();

    // Puts the changes on disk now instead of leaving them to the event loop or the destructor.
    s.sync();
}

ConfigSettings ConfigParser::settings() const
{
    return record;
}

void ConfigParser::setSettings(const ConfigSettings &settings)
{
    record = settings;
}

bool ConfigParser::isRunFirstTime() const
{
    // Reads past the record, so it works before readSettings() and leaves the record as it is.
    return settingsFile->value(groupSystem + QStringLiteral("/Ss_IsRunFirstTime"), true).toBool();
}

void ConfigParser::setRunFirstTime(bool value)
{
    settingsFile->setValue(groupSystem + QStringLiteral("/Ss_IsRunFirstTime"), value);
    // Keeps the record in step; otherwise a later writeSettings() would put the old flag back.
    record.isRunFirstTime = value;
}
