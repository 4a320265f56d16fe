#pragma once

#include "clientinfo/tables/ReportSpace.h"

// The page of one client-information table: a paged view of its storage
// table with the row, column, picture, lock and card commands.
class InfoTabPage : public ReportSpace
{
    Q_OBJECT
public:
    explicit InfoTabPage(const QString &name, QWidget *parent = nullptr);
    ~InfoTabPage() override;

    QString tableName() const { return infoName; }
    void setTableName(const QString &name);
    QString storageName() const { return storageTableName; }

    bool isLocked() const { return locked; }
    void setLocked(bool isLocked);

    int saveChanges() override;
    void revertChanges();

    bool appendRow();
    bool deleteSelectedRows();
    bool copySelectedRows();
    bool pasteRows();

    QString currentColumnName();
    bool columnExists(const QString &name) override;
    bool addColumn(const QString &name, const QString &type) override;
    bool renameColumn(QString oldName, const QString &newName);
    bool deleteCurrentColumn() override;
    bool hasUserColumns() const;
    void saveColumnOrder();
    QStringList pendingColumnOrder() const { return columnOrder; }

    void resetSearchCursor() override;

    // The request a card generation with these picks would send from the
    // given view row; the context menu runs the picker and sends it.
    GenerateCardInfo cardRequest(int viewRow, const QStringList &front, const QStringList &back) const;

protected:
    void setupUi() override;
    void createModel() override;

private:
    void resolveStorageName();
    void loadLockState();
    void onSectionMoved(int logical, int oldVisual, int newVisual);
    void onGenerateCard(const QModelIndex &index);

    QString infoName;
};
