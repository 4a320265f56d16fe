#include "clientinfo/employee/EmployeePrintRecord.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>

namespace {
QByteArray encode(const QString& text)
{
    // The locale's codec, as the record files always had; no byte-order mark.
    QTextCodec* codec = QTextCodec::codecForLocale();
    return codec ? codec->fromUnicode(text) : text.toLocal8Bit();
}
} // namespace

EmployeePrintRecord EmployeePrintRecord::make(const QString& cardUid, const QString& employeeId,
                                              const QString& employeeName, const QDateTime& now)
{
    EmployeePrintRecord r;
    r.cardUid = cardUid;
    r.employeeId = employeeId;
    r.employeeName = employeeName;
    r.printTime = now.time().toString(QStringLiteral("hh:mm:ss"));
    return r;
}

QString EmployeePrintRecord::fileNameFor(const QDate& date)
{
    return QStringLiteral("EmployeeCardRecord_") + date.toString(QStringLiteral("yyyy.MM.dd")) +
           QStringLiteral(".csv");
}

QByteArray EmployeePrintRecord::header()
{
    return QByteArrayLiteral("Employee ID, Employee Name, Card UID, PrintDateTime\r\n");
}

QString EmployeePrintRecord::csvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray EmployeePrintRecord::line() const
{
    const QString text = csvField(employeeId) + QLatin1Char(',') + csvField(employeeName) + QLatin1Char(',') +
                         csvField(cardUid) + QLatin1Char(',') + csvField(printTime);
    return encode(text) + QByteArrayLiteral("\r\n");
}

bool EmployeePrintRecord::append(const QString& dir, const QDate& date, const QList<EmployeePrintRecord>& records)
{
    // The whole file goes to a side file that replaces it only once written:
    // a failed write leaves the file as it was, so a retry adds the records
    // once, and no broken line is left behind.
    const QString path = QDir(dir).filePath(fileNameFor(date));
    QByteArray bytes;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        bytes = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return false;
        existing.close();
    } else {
        bytes = header();
    }
    for (const EmployeePrintRecord& r : records)
        bytes += r.line();
    QSaveFile file(path);
    // Unbuffered: a short write shows in the count, where a buffered one
    // would be cut at the commit without a word.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
