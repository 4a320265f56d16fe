/*
 * Carries one row as plain values between the store and its users; the setters check nothing.
 */
#pragma once

#include <QString>

// One row of InfoSort: a stored sort statement of a client-information table.
class InfoSortRecord
{
public:
    int id() const { return m_id; }
    QString infoName() const { return m_infoName; }
    int columnID() const { return m_columnID; }
    QString sortStatement() const { return m_sortStatement; }

    void setId(int id) { m_id = id; }
    void setInfoName(const QString &name) { m_infoName = name; }
    void setColumnID(int id) { m_columnID = id; }
    void setSortStatement(const QString &statement) { m_sortStatement = statement; }

private:
    // -1 marks a record without a stored row, as AUTOINCREMENT ids start at 1.
    int m_id = -1;
    QString m_infoName;
    int m_columnID = -1;
    QString m_sortStatement;
};
