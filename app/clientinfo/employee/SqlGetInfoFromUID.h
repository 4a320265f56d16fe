#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class SqlProtocol;

// Finds an employee's number, name and department in the employee workbook,
// by card UID or by employee number. One lookup opens and closes the
// workbook, so edits saved in it count at the next lookup.
class SqlGetInfoFromUID : public QObject
{
    Q_OBJECT

public:
    explicit SqlGetInfoFromUID(QObject* parent = nullptr);
    ~SqlGetInfoFromUID() override;

    // "<application directory>/EmployDataFile/employeeData.xls".
    static QString defaultWorkbookPath();
    QString workbookPath() const { return m_path; }
    void setWorkbookPath(const QString& path) { m_path = path; }

    // One element per matching row, in sheet order: a QStringList of
    // employee number, name and department name.
    QList<QVariant> getEmployeeInfo();

    // The lookup statement for a key; quotes in the key are doubled.
    static QString statement(const QString& sheet, bool byEmployeeId, const QString& key);

    QString cardUid;
    QString employeeId;
    bool byEmployeeId = false;

private:
    void warnCannotOpen();

    std::unique_ptr<SqlProtocol> m_db;
    QString m_path;
};
