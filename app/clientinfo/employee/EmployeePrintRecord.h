#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>



// One line of the employee print record: who got a card, from which card
// UID (empty for cards of a print job), at what time of day. Lines go to one
// CSV file per day, "EmployeeCardRecord_yyyy.MM.dd.csv".
class EmployeePrintRecord
{
public:
    QString cardUid;
    QString employeeId;
    QString employeeName;
    QString printTime; // "hh:mm:ss"; the date is in the file name

    static EmployeePrintRecord make(const QString& cardUid, const QString& employeeId, const QString& employeeName,
                                    const QDateTime& now);

    static QString fileNameFor(const QDate& date);
    static QByteArray header();
    // The record line with CR LF. A field holding a comma, a quote or a line
    // break is quoted (quotes doubled) so it stays one column; others are
    // written as they are.
    QByteArray line() const;
    static QString csvField(const QString& text);

    // Appends the records to the record file of that date in dir, with the
    // header first when the file is new. False when the file cannot be
    // read or replaced; the file is then as it was and the caller keeps the
    // records for a retry.
    static bool append(const QString& dir, const QDate& date, const QList<EmployeePrintRecord>& records);
};
