#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// Statements on the storage tables ("Info_" + id) of client-information
// tables, on the calling thread's local handle. Storage and column names are
// written into the statement text, so every name is checked first: a storage
// name is "Info_" plus digits, a column name must pass Tools::checkFieldName.
// A statement with a name that fails is not run.
class InfoStorageTables
{
public:
    // type is " VARCHAR(30)" or " blob".
    bool addColumn(const QString &storage, const QString &column, const QString &type);
    // Rebuilds through "Info_temp" with the columns of columns (after "id"),
    // in that order; records are numbered anew from 1.
    bool rebuildTable(const QString &storage, const QStringList &columns, const QMap<QString, QString> &types);
    // Renames one column; records keep their ids.
    bool rebuildWithNewColumnName(const QString &storage, const QStringList &columns,
                                  const QMap<QString, QString> &types, const QString &oldName,
                                  const QString &newName);
    QList<QVariant> columnValues(const QString &storage, const QString &column);
    QVariant value(const QString &storage, const QString &column, int index);
    QStringList rowValues(const QString &storage, const QStringList &columns, int offset);
    // The records at offset .. offset + count - 1 in id order, each as
    // rowValues gives it, read by one statement.
    QList<QStringList> rowBlock(const QString &storage, const QStringList &columns, int offset, int count);
    int rowCount(const QString &storage);
    // Empty on success, else "Database query fail.".
    QString updateValue(const QString &storage, const QString &keyColumn, const QVariant &keyValue,
                        const QString &column, const QVariant &value);

    // The pieces ",'name' VARCHAR(30)" / ",'name' blob" for every entry
    // after the first.
    static QString columnPieces(const QStringList &columns, const QMap<QString, QString> &types);
    static bool isStorageName(const QString &storage);
    static bool areColumnNames(const QStringList &columns);
    static bool isColumnType(const QString &type);
};

// The id of the last record whose listed columns hold the listed values; 0
// when none.
int getIdByTableAndAllCols(const QString &storage, const QStringList &columns, const QStringList &values);
