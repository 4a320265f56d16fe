#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"

#include <QWidget>

class ExternalTableView;
class QAbstractItemModel;
class OLEDBTableModel;
class QLabel;
class QSortFilterProxyModel;
class QStandardItemModel;
class QtDBTabelModel;
class ReportHeaderView;
class SqlProtocol;

// One table of an external database, read-only and sortable. The view
// sorts through a proxy, never the source model, so a view row maps back to
// the record it shows.
//
// A server's connection may be lost and opened again, by this page or by
// another user of the source (a bound card's step). A page never shows rows
// of a connection that went: it lets go of them when the source closes it,
// shows why the table cannot be read, and reads it again on the connection
// that replaced it once it is seen.
class ExInfoTabPage : public QWidget
{
    Q_OBJECT
public:
    // connection is not owned; the tab widget keeps it open while the page lives.
    ExInfoTabPage(const QString &tableName, SqlProtocol *connection, const QString &kind, QWidget *parent = nullptr);
    ~ExInfoTabPage() override;

    QString tableName() const { return table; }
    // The operator's Refresh: the source is asked once (a lost connection is
    // opened again), then the table is read on the live connection. When it
    // does not answer, one "Failed to connect!" with its reason, and the page
    // stays as it was.
    void reload();
    // The operator showed this sheet: the source is asked as by Refresh; a
    // table not read on the live connection is read again, one read on it
    // stays as it is.
    void showSheet();

    ExternalTableView *tableView() const { return view; }
    QAbstractItemModel *sourceModel() const;
    // The request a generation with these picks sends for a view row.
    GenerateCardInfo cardRequest(int viewRow, const QStringList &front, const QStringList &back) const;

signals:
    void generateCardSignal(GenerateCardInfo info);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    bool isQtSqlKind() const;
    void loadModel();
    // One check of the source: why it does not answer, empty when it does.
    QString askSource();
    // askSource, and when it does not answer the page left as it was (its
    // note saying why, when it shows one) and one message.
    bool sourceAnswers();
    void showUnread(const QString &reason);
    void onConnectionClosing();
    void onConnectionReopened();
    void readReopened();
    void onGenerateCard(const QModelIndex &modelIndex);

    SqlProtocol *connection = nullptr;
    ExternalTableView *view = nullptr;
    OLEDBTableModel *oleDbModel = nullptr;
    QtDBTabelModel *qtSqlModel = nullptr;
    QSortFilterProxyModel *sortLayer = nullptr;
    // The column titles alone, while the table cannot be read.
    QStandardItemModel *unreadModel = nullptr;
    QLabel *unreadNote = nullptr;
    QString unread;
    QString table;
    QString kind;
    // The source was opened again since the table was last read.
    bool reopened = false;
    // This page's own check runs: it reads afterwards itself.
    bool checking = false;
};
