#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

class QDateTime;

// The column lists of one client-information table, as the database layer
// reads them (InfoTableService: columnNames, textColumnNames,
// blobColumnNames). Tools sits below the database layer, so the lists are
// handed in.
struct InfoColumnLists
{
    QStringList columns;
    QStringList textColumns;
    QStringList blobColumns;
};

// Program-wide values and small helpers used all over the program. Never
// instantiated: every member is static.
//
// One source of truth: Tools::applicationDirectory, Tools::overlayDirectory
// and Tools::languageIndex ARE the program-wide application directory,
// overlay directory and UI language index. Every other name for them
// (AppEnvironment::appDirPath, AppEnvironment::overlayDirPath,
// AppEnvironment::languageIndex, "applicationDirectory", "languageIndex",
// "currentLanguageIndex") must read and write these members, never keep a
// copy of its own.
//
// Written on the GUI thread during start-up, before any other thread runs;
// read-only afterwards (except languageIndex, changed by the language dialog
// just before a restart).
class Tools : public QObject
{
    Q_OBJECT

public:
    Tools() = delete;

    // --- program-wide values -------------------------------------------
    // Base of every data file (PLDB.ac1, Sconfig.ini, config.ini,
    // language.dat, Templates/, ...). Set by the shell right after the
    // application object exists, from QCoreApplication::applicationDirPath().
    static QString applicationDirectory;
    // QDir::tempPath() + "/Plaquette-<uid>/Overlayers/"; set by the shell.
    static QString overlayDirectory;
    // UI language: -1 none chosen, 0 English, 1 Chinese, 2 Japanese,
    // 3 German, 4 French, 5 Spanish. Read from language.dat by the shell.
    static int languageIndex;
    // Whether the program runs with administrator rights, decided once at
    // start-up (AppEnvironment::runningAsAdministrator is this member).
    static bool runningAsAdministrator;
    // The printer chosen for printing and encoding.
    static QString currentPrinterName;
    // Page size of the card being printed, in millimetres; set by the print
    // controller for the card it prints, handed to the driver by the print
    // dialog and the print panel.
    static double cardPageWidth;
    static double cardPageHeight;
    // Template folder names, filled at start-up.
    static QStringList templateFolderNameList;
    // ODBC data-source name -> driver description; filled by
    // odbcDataSourceNames(), never cleared. Read it through
    // dataSourceDriver from any thread but the GUI's start-up.
    static QHash<QString, QString> dataSourceDrivers;
    // The driver description of one data source, read under the lock that
    // odbcDataSourceNames writes under (print jobs ask from their thread).
    static QString dataSourceDriver(const QString &dsn);

    static void setUserTemplateFolderName(const QString &name);
    static void setSystemTemplateFolderName(const QString &name);
    static QString userTemplateFolderName();
    static QString systemTemplateFolderName();
    static QStringList templateFolderNames();
    // First start: the template folders found under Templates/ whose names
    // are the two template folder names of the language in
    // languageSetup.txt. An empty finding keeps the list as it was.
    static void loadTemplateFolderNamesFromDirectory();
    // Every start: the card store's top-level folder names in their order
    // (FolderService::itemNamesOfType("001"), handed in by the caller); an
    // empty list keeps the list as it was.
    static void loadTemplateFolderNamesFromStore(const std::function<QStringList()> &topLevelFolderNames);

    // --- client-information columns ----------------------------------------
    // Both lists come from the first ten columns after "id" only.
    static QStringList textColumnsOfInfoTable(const InfoColumnLists &lists);
    static QStringList pictureColumnsOfInfoTable(const InfoColumnLists &lists);

    // --- dates, locations, images ---------------------------------------
    // Text of a date-time cell read from Excel or Access: the time alone on
    // day zero (1899-12-30), the date alone at midnight, else both.
    static QString dateTimeText(const QDateTime &t);
    // The user's desktop directory, the default of file dialogs.
    static QString writableLocation();
    // Loads by content first, then tries a fixed list of formats.
    static QImage loadImageFile(const QString &path);
    // The same, but a picture whose size, as its reader reports it before
    // decoding, would take more than mostBytes is not decoded: a null image.
    static QImage loadImageFile(const QString &path, qint64 mostBytes);
    static QImage imageFromData(const QByteArray &bytes);
    static QPixmap pixmapFromData(const QByteArray &bytes);
    // JPG at default quality; the form pictures take in database rows.
    static QByteArray imageToBytes(const QImage &image);
    // The picture converted from sRGB to the press profile through the
    // colour library, or the picture as read when that is not available.
    static QImage transformImageColours(const QString &path);
    // What the colour library hands back: rows of red, green and blue bytes,
    // as an opaque picture.
    static QImage imageOfRgbRows(const unsigned char *rgb, size_t width, size_t height);

    // --- local database ---------------------------------------------------
    // Opens PLDB.ac1 in the application directory on the program-wide
    // connection; returns the driver's error text, empty on success.
    static QString openLocalDatabase();
    static void closeLocalDatabase();
    // The database area hands its open and close in from above (this area
    // sits below it); open takes the application directory.
    struct LocalDatabaseHooks
    {
        std::function<QString(const QString &applicationDirectory)> open;
        std::function<void()> close;
    };
    static void setLocalDatabaseHooks(LocalDatabaseHooks hooks);

    // --- names --------------------------------------------------------------
    // name when it can be used as a column or table name, else a null string.
    static QString checkFieldName(const QString &name);
    static bool startsWithDigit(const QString &text);
    // kind 0 "Info_", 1 "Batch_", 2 "Query_": prefixes name in place and
    // returns a copy; other kinds return a null string and leave name alone.
    static QString prefixedTableName(int kind, QString &name);

    // --- printers and ODBC ------------------------------------------------
    // Installed card printers of the supported families.
    static QStringList supportedPrinterNames();
    // The entries of names that belong to a supported family, in order.
    static QStringList supportedPrinterNames(const QStringList &names);
    // kind 1 user, 2 system, other all ODBC data sources; records each
    // source's driver in dataSourceDrivers.
    static QStringList odbcDataSourceNames(int kind);

    // --- input devices --------------------------------------------------------
    // Whether a present HID device's top-level collection has this usage
    // page (13: a pen digitizer). Devices are the hidraw nodes under
    // sysfsRoot/class/hidraw, each read through its report descriptor; one
    // that cannot be read is skipped. Logs each step at debug level.
    static bool findHidDevice(int usagePage, const QString &sysfsRoot = QStringLiteral("/sys"));

private:
    static QString userTemplateName;
    static QString systemTemplateName;
};
