/*
 * Carries one metadata row between callers and the DAO as a plain value: copies are independent,
 * and the setters store what they get without checking it or touching the database.
 */
#pragma once

#include <QString>

// One row of InfoSummary: the table row of a client-information table
// (columnName "id") or one of its column rows.
class InfoSummaryRecord
{
public:
    int id() const { return m_id; }
    QString infoName() const { return m_infoName; }
    QString columnName() const { return m_columnName; }
    bool isShow() const { return m_isShow; }
    bool isReiterated() const { return m_isReiterated; }
    double columnWidth() const { return m_columnWidth; }
    int columnSort() const { return m_columnSort; }
    bool isProtected() const { return m_isProtected; }
    int tableSort() const { return m_tableSort; }
    bool isClassify() const { return m_isClassify; }

    void setId(int id) { m_id = id; }
    void setInfoName(const QString &name) { m_infoName = name; }
    void setColumnName(const QString &name) { m_columnName = name; }
    void setIsShow(bool show) { m_isShow = show; }
    void setIsReiterated(bool reiterated) { m_isReiterated = reiterated; }
    void setColumnWidth(const double &width) { m_columnWidth = width; }
    void setColumnSort(int sort) { m_columnSort = sort; }
    void setIsProtected(bool isProtected) { m_isProtected = isProtected; }
    void setTableSort(int sort) { m_tableSort = sort; }
    void setIsClassify(bool classify) { m_isClassify = classify; }

private:
    // A new record reads -1 here and in the width and both sort fields until they are set, so -1
    // cannot be told from a value set to -1.
    int m_id = -1;
    QString m_infoName;
    QString m_columnName;
    bool m_isShow = false;
    bool m_isReiterated = false;
    double m_columnWidth = -1.0;
    int m_columnSort = -1;
    // Unlike the other flags this one starts true: a record whose setIsProtected was not called
    // reads as protected.
    bool m_isProtected = true;
    int m_tableSort = -1;
    bool m_isClassify = false;
};
