#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"
#include "database/transfer/InfoTabConnections.h"

#include <QTabWidget>

#include <functional>
#include <memory>

class ExInfoTabPage;
class InfoTabPage;
class SqlProtocol;

// The tabs of one data source: for the local database one InfoTabPage per
// client table (added by the information page), for an external database
// one ExInfoTabPage per table of the connection it opens itself.
class InfoTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    using ProtocolFactory = std::function<SqlProtocol *(const QString &kind)>;

    // External connection (kind 1); factory defaults to createSqlProtocol.
    InfoTabWidget(const QString &name, int kind, const DatabaseInfo &settings, QWidget *parent = nullptr,
                  ProtocolFactory factory = {});
    // The local database (kind 0).
    InfoTabWidget(const QString &name, int kind, QWidget *parent = nullptr);
    ~InfoTabWidget() override;

    int addInfoTabPage(InfoTabPage *page);
    int addExInfoTabPage(ExInfoTabPage *page);
    QString tabTitle(int index) const;
    void removeTabAt(int index);
    void renameTableTab(int index, const QString &name);

    InfoTabPage *currentInfoTabPage() const;
    InfoTabPage *infoTabPageAt(int index) const;
    ExInfoTabPage *exInfoTabPageAt(int index) const;
    InfoTabPage *infoTabPageByName(const QString &name) const;

    int saveCurrentTable();
    void revertCurrentTable();

    void setLockedIcon(int index);
    void updateLockIcon(int index);

    QString connectionName() const { return name; }
    int sourceKindValue() const { return sourceKind; }
    void closeConnection();
    SqlProtocol *sqlProtocol() const { return connection.get(); }
    DatabaseInfo connectionSettings() const { return settings; }
    int connectResult() const { return result; }
    QString lastError() const { return error; }
    InfoTabConnections *importSource() { return &importConnections; }
    // The tab texts, in tab order.
    QStringList tabTitles() const;

signals:
    void folderTabMoved(int from, int to);
    void folderDeleteClicked(int indxOfTab);
    void folderNameRenameClicked(int indxOfTab);
    void foldetTabClicked();
    void generateCardSignal(GenerateCardInfo info);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    bool openConnection();
    void loadExternalTables();
    void showTabMenu(int index, const QPoint &globalPos);
    QWidget *pageAt(int index) const;

    QString name;
    int sourceKind = 0;
    int result = 0;
    DatabaseInfo settings;
    std::unique_ptr<SqlProtocol> connection;
    QString error;
    InfoTabConnections importConnections;
    ProtocolFactory factory;
};
