#pragma once

#include <QString>

// One row of base_dictionary: a folder of the card store. An id of -1 after
// a lookup: no folder was found.
class BaseDictionaryRecord
{
public:
    int id() const { return m_id; }
    QString typeCode() const { return m_typeCode; }
    QString typeName() const { return m_typeName; }
    QString itemName() const { return m_itemName; }
    QString itemCode() const { return m_itemCode; }
    int sort() const { return m_sort; }
    bool enable() const { return m_enable; }
    QString memo() const { return m_memo; }

    void setId(int id) { m_id = id; }
    void setTypeCode(const QString &code) { m_typeCode = code; }
    void setTypeName(const QString &name) { m_typeName = name; }
    void setItemName(const QString &name) { m_itemName = name; }
    void setItemCode(const QString &code) { m_itemCode = code; }
    void setSort(int sort) { m_sort = sort; }
    void setEnable(bool enable) { m_enable = enable; }
    void setMemo(const QString &memo) { m_memo = memo; }

private:
    int m_id = -1;
    QString m_typeCode;
    QString m_typeName;
    QString m_itemName;
    QString m_itemCode;
    int m_sort = 0;
    bool m_enable = true;
    QString m_memo;
};

// The name the card documents and card management pages use.
using BaseDictionary = BaseDictionaryRecord;
