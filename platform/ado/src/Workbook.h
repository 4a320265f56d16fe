#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace ado {

// One sheet as the engines see it: the first row's texts, then the data rows.
// Cells are null, double, QDateTime or text.
struct Sheet
{
    QString name;
    QStringList header;
    QVector<QVector<QVariant>> rows;
    bool hasFilterRange = false;
};

// Empty error on success.
QString readXlsx(const QString &path, QVector<Sheet> &sheets);
QString readXls(const QString &path, QVector<Sheet> &sheets);
QString writeXlsx(const QString &path, const QVector<Sheet> &sheets);
QString writeXls(const QString &path, const QVector<Sheet> &sheets);

// Excel's day count (day 0 = 1899-12-30) as a date and time.
QDateTime excelSerialToDateTime(double serial);
double dateTimeToExcelSerial(const QDateTime &t);

} // namespace ado
