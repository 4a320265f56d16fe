#pragma once

#include "shell/EventChannel.h"

#include <QObject>

// Database binding: connections of the database page, the binding of each
// card to them, the record cursor, and letting go of a connection.
// Part of EventChannel, which owns it; it reads the pages through the channel.
class DatabaseBinding : public QObject
{
public:
    explicit DatabaseBinding(EventChannel &channel);

    void onSearchInfo(bool isPrecise, QString content);
    void onReplaceReportContent(QString searchContent, QString replaceContent);
    void onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent,
                                   QString replaceContent);
    void setLockStatus();
    bool showExternalDB(SQL_INFO sqlInfo);
    bool setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers,
                             WorkSpace *boundLike = nullptr);
    void shareBinding(WorkSpace *space, WorkSpace *bound);
    QStringList cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName);
    QString unConnectTips(QStringList list, QString byTips);
    void disconnectDBFromAllCards(QString dbName, bool isLocal = false);
    void updatePropertyInfo(CardWidget *widget);
    void closeDatabaseTab(const QString &name);
    void closeAndRemoveConnection(const QString &name);
    void tellChooserUnbound();
    void tellChooserBound();
    void on_ClickUnConnectDatabase();
    bool onDBTabClose(QString dbName, bool isLocal = false);
    void updateLocalDatabase(bool islocaldatabase, QString tableName);
    CardWorkSpace *recordWorkSpace() const;
    void onPreviousRecordRequested();
    void onNextRecordRequested();
    void setVernierValue(int value);
    void onRecordChanged(int vernier);
    void rebindAfterImport();
    void bindCardDatabase(WorkSpace *space);
    // Binds the current design card to an open connection, only while the
    // design page is current; false when the tab could not be shown.
    bool bindToOpenConnection(WorkSpace *space, const SQL_INFO &info, bool bindCard);
    bool connectExternalSqlList();
    void refreshChooserBinding(CardWidget *widget);
    void showConnectDialogs();

private:
    EventChannel &m_channel;
};
