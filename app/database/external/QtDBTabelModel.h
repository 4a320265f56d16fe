#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

// Editable model over one table of a database reached through Qt SQL, with
// statements quoted in the dialect of the database kind and a check state
// per row carried by column 0.
class QtDBTabelModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    QtDBTabelModel(const QString &kind, const QSqlDatabase &database, QObject *parent = nullptr);

    bool setTable(const QString &name);
    bool select();
    QString tableName() const { return table; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int checkState(int row) const { return checkStates.value(row, -1); }

    // The statement texts, as the model runs them.
    QString selectStatement() const;
    QString updateStatement(const QSqlRecord &record, bool prepared) const;
    QString insertStatement(const QSqlRecord &record, bool prepared) const;
    QString whereStatement(const QSqlRecord &key, bool prepared) const;

    // An identifier in the quoting of a kind: [name] for Excel and SQL
    // Server, `name` for the others, closing delimiters doubled. Oracle
    // names stand bare, so only plain identifiers are accepted there (a null
    // text otherwise).
    static QString quoted(const QString &kind, const QString &name);

signals:
    void signalSelectAll(bool isAll);
    void signalSelectNone(bool isAll);
    void signalToggleSelect();
    void signalEditRs(bool isEdit);

public slots:
    void on_CheckedSelectAllOrNone(bool isAll);
    void on_CheckedToggleSelect();

private:
    QString q(const QString &name) const { return quoted(kind, name); }
    bool isBracketKind() const;
    QSqlRecord rowRecord(int row) const;
    QSqlRecord keyRecord(int row) const;
    bool writeRow(int row, const QSqlRecord &record);
    bool runStatement(const QString &statement, const QSqlRecord &record, const QSqlRecord &key, bool prepared);

    QString kind;
    QSqlDatabase db;
    QString table;
    int sortColumn = -1;
    QString sortOrderText;
    bool sortRequested = false;
    bool checkResetPending = false;
    QSqlRecord tableRecord;
    QSqlIndex primaryIndex;
    QSqlQuery editQuery;
    QMap<int, int> checkStates;
};
