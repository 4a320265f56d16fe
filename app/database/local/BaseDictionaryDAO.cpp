#include "database/local/BaseDictionaryDAO.h"

#include "database/local/LocalDatabase.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char selectColumns[] =
    "SELECT id,dict_type_code,dict_type_name,dict_item_name,dict_item_code,dict_sort,dict_enable,dict_memo "
    "FROM base_dictionary ";

BaseDictionaryRecord recordOf(const QSqlQuery &q)
{
    BaseDictionaryRecord r;
    r.setId(q.value(0).toInt());
    r.setTypeCode(q.value(1).toString());
    r.setTypeName(q.value(2).toString());
    r.setItemName(q.value(3).toString());
    r.setItemCode(q.value(4).toString());
    r.setSort(q.value(5).toInt());
    r.setEnable(q.value(6).toBool());
    r.setMemo(q.value(7).toString());
    return r;
}

QList<BaseDictionaryRecord> records(const QString &where, const QVariant &bind)
{
    QList<BaseDictionaryRecord> result;
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QLatin1String(selectColumns) + where);
    q.addBindValue(bind);
    if (!q.exec())
        return result;
    while (q.next())
        result << recordOf(q);
    return result;
}

bool run(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec();
}

} // namespace

bool BaseDictionaryDAO::createTable(const QString &key)
{
    QSqlQuery q(database(key));
    return q.exec(QStringLiteral(
        "CREATE TABLE base_dictionary( id INTEGER PRIMARY KEY AUTOINCREMENT,dict_type_code VARCHAR(20),"
        "dict_type_name VARCHAR(20),dict_item_name VARCHAR(20),dict_item_code VARCHAR(20),dict_sort SMALLINT,"
        "dict_enable BOOLEAN,dict_memo VARCHAR(20))"));
}

QList<BaseDictionaryRecord> BaseDictionaryDAO::foldersOfType(const QString &typeCode)
{
    return records(QStringLiteral("WHERE dict_type_code = ? ORDER BY dict_sort ;"), typeCode);
}

QStringList BaseDictionaryDAO::itemNamesOfType(const QString &typeCode)
{
    QStringList names;
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QStringLiteral("SELECT dict_item_name FROM base_dictionary WHERE dict_type_code = ? ORDER BY dict_sort ;"));
    q.addBindValue(typeCode);
    if (!q.exec())
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

BaseDictionaryRecord BaseDictionaryDAO::folderById(int id)
{
    const QList<BaseDictionaryRecord> found = records(QStringLiteral("WHERE id = ? ;"), id);
    return found.isEmpty() ? BaseDictionaryRecord() : found.last();
}

BaseDictionaryRecord BaseDictionaryDAO::folderByName(const QString &name)
{
    const QList<BaseDictionaryRecord> found = records(QStringLiteral("WHERE dict_item_name = ? ;"), name);
    return found.isEmpty() ? BaseDictionaryRecord() : found.last();
}

int BaseDictionaryDAO::maxSortOfType(const QString &typeCode)
{
    QSqlQuery q(LocalDatabase::handle());
    q.prepare(QStringLiteral("SELECT MAX(dict_sort) FROM base_dictionary WHERE dict_type_code = ? ;"));
    q.addBindValue(typeCode);
    if (!q.exec())
        return 0;
    int value = 0;
    while (q.next())
        value = q.value(0).toInt();
    return value;
}

bool BaseDictionaryDAO::setFolderSort(int sort, const QString &name, const QString &typeCode)
{
    return run(QStringLiteral("UPDATE base_dictionary SET dict_sort = ? WHERE dict_type_code = ? AND dict_item_name = ? ;"),
               {sort, typeCode, name});
}

bool BaseDictionaryDAO::renameFolder(const QString &oldName, const QString &newName)
{
    return run(QStringLiteral("UPDATE base_dictionary SET dict_item_name = ? WHERE dict_item_name = ? ;"),
               {newName, oldName});
}

bool BaseDictionaryDAO::insertFolders(const QList<BaseDictionaryRecord> &list)
{
    QVariantList codes, typeNames, names, itemCodes, sorts, enables, memos;
    for (const BaseDictionaryRecord &r : list) {
        codes << r.typeCode();
        typeNames << r.typeName();
        names << r.itemName();
        // A null text is stored as NULL.
        itemCodes << (r.itemCode().isNull() ? QVariant(QVariant::String) : QVariant(r.itemCode()));
        sorts << r.sort();
        enables << r.enable();
        memos << (r.memo().isNull() ? QVariant(QVariant::String) : QVariant(r.memo()));
    }
    QSqlQuery q(LocalDatabase::handle());
    if (!q.prepare(QStringLiteral("INSERT INTO base_dictionary ( dict_type_code,dict_type_name,dict_item_name,"
                                  "dict_item_code,dict_sort,dict_enable,dict_memo ) VALUES(?,?,?,?,?,?,?) ;")))
        return false;
    q.addBindValue(codes);
    q.addBindValue(typeNames);
    q.addBindValue(names);
    q.addBindValue(itemCodes);
    q.addBindValue(sorts);
    q.addBindValue(enables);
    q.addBindValue(memos);
    return q.execBatch();
}

bool BaseDictionaryDAO::deleteFolder(int id)
{
    return run(QStringLiteral("DELETE FROM base_dictionary WHERE id = ?"), {id});
}
