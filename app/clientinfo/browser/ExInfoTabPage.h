#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"

#include <QWidget>

class ExternalTableView;
class QAbstractItemModel;
class OLEDBTableModel;
class QSortFilterProxyModel;
class QtDBTabelModel;
class ReportHeaderView;
class SqlProtocol;

// One table of an external database, read-only and sortable. The view
// sorts through a proxy, never the source model, so a view row maps back to
// the record it shows.
class ExInfoTabPage : public QWidget
{
    Q_OBJECT
public:
    // connection is not owned; the tab widget keeps it open while the page lives.
    ExInfoTabPage(const QString &tableName, SqlProtocol *connection, const QString &kind, QWidget *parent = nullptr);
    ~ExInfoTabPage() override;

    QString tableName() const { return table; }
    void reload();

    ExternalTableView *tableView() const { return view; }
    QAbstractItemModel *sourceModel() const;
    // The request a generation with these picks sends for a view row.
    GenerateCardInfo cardRequest(int viewRow, const QStringList &front, const QStringList &back) const;

signals:
    void generateCardSignal(GenerateCardInfo info);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildUi();
    void loadModel();
    void onGenerateCard(const QModelIndex &modelIndex);

    SqlProtocol *connection = nullptr;
    ExternalTableView *view = nullptr;
    OLEDBTableModel *oleDbModel = nullptr;
    QtDBTabelModel *qtSqlModel = nullptr;
    QSortFilterProxyModel *sortLayer = nullptr;
    QString table;
    QString kind;
};
