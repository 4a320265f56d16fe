#pragma once

#include "design/document/DatabaseInfo.h"
#include "shell/ChannelShared.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class BrowseWidget;
class CardWidget;
class CardWorkSpace;
class InfoWidget;
class NavigationBar;
class PageSwitcher;
class ParentTabBar;
class PrintRequests;
class PrinterProcess;
class RFIDSettings;
class SqlProtocol;
class SubTabBar;
class ToolBar;
class WorkSpace;

// Database binding: connections of the database page, the binding of each
// card to them, the record cursor, and letting go of a connection.
class DatabaseBinding : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(EventChannel)

public:
    // The pages it works on; the print controller, the chooser and the
    // database tab bar may be null.
    struct Pages
    {
        NavigationBar *navigationBar = nullptr;
        ToolBar *toolBar = nullptr;
        ParentTabBar *designTab = nullptr;
        ParentTabBar *printTab = nullptr;
        CardWorkSpace *designWorkSpace = nullptr;
        CardWorkSpace *printWorkSpace = nullptr;
        PrinterProcess *printerProcess = nullptr;
        RFIDSettings *rfidSettings = nullptr;
        InfoWidget *infoWidget = nullptr;
        SubTabBar *subTabBar = nullptr;
        BrowseWidget *browseWidget = nullptr;
    };

    DatabaseBinding(const Pages &pages, PrintRequests &print, PageSwitcher &switcher,
                    channel::DialogRunner runDialog, QObject *parent);

    void onSearchInfo(bool isPrecise, QString content);
    void onReplaceReportContent(QString searchContent, QString replaceContent);
    void onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent,
                                   QString replaceContent);
    void setLockStatus();
    bool showExternalDB(SQL_INFO sqlInfo);
    // Binding of a card opened for printing (front with load true, then back).
    // False when the card could not be read.
    bool setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers,
                             WorkSpace *boundLike = nullptr);
    void shareBinding(WorkSpace *space, WorkSpace *bound);
    // Binds a card just opened on the design page to the database it names.
    void bindCardDatabase(WorkSpace *space);
    QStringList cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName);
    QString unConnectTips(QStringList list, QString byTips);
    void disconnectDBFromAllCards(QString dbName, bool isLocal = false);
    void updatePropertyInfo(CardWidget *widget);
    void on_ClickUnConnectDatabase();
    bool onDBTabClose(QString dbName, bool isLocal = false);
    void updateLocalDatabase(bool islocaldatabase, QString tableName);
    void onPreviousRecordRequested();
    void onNextRecordRequested();
    void setVernierValue(int value);
    void onRecordChanged(int vernier);
    void rebindAfterImport();
    bool connectExternalSqlList();
    void showConnectDialogs();

private:
    void closeDatabaseTab(const QString &name);
    void closeAndRemoveConnection(const QString &name);
    // "Failed to connect!" with the driver's reason.
    void reportFailedConnection(const QString &reason);
    // Whether an open connection answers now; one that does not is
    // reported as above.
    bool sourceAnswers(SqlProtocol *source);
    void tellChooserUnbound();
    void tellChooserBound();
    CardWorkSpace *recordWorkSpace() const;
    // Binds the current design card to an open connection, only while the
    // design page is current; false when the tab could not be shown. A
    // connection that does not answer leaves the card unbound.
    bool bindToOpenConnection(WorkSpace *space, const SQL_INFO &info, bool bindCard);
    void refreshChooserBinding(CardWidget *widget);

    const Pages m_pages;
    PrintRequests &m_print;
    PageSwitcher &m_switcher;
    const channel::DialogRunner m_runDialog;
};
