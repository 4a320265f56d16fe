#include "documents/DeliveredClientTable.h"

#include "database/local/InfoStorageTables.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace {
// Bounds a delivered table; a delivery is a handful of sample records.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// One record per line; quoted cells may hold commas and doubled quotes.
bool splitLine(const QString &line, QStringList &cells)
{
    cells.clear();
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return !quoted;
}

QString failure(const QString &path)
{
    return QObject::tr("%1 is not a client table this program can read.").arg(QFileInfo(path).fileName());
}
} // namespace

QString DeliveredClientTable::import(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return failure(path);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    file.close();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList columns, kinds;
    if (lines.size() < 2 || !splitLine(lines.at(0), columns) || !splitLine(lines.at(1), kinds)
        || columns.size() != kinds.size() || columns.contains(QStringLiteral("id"), Qt::CaseInsensitive)
        || columns.removeDuplicates() != 0 || !InfoStorageTables::areColumnNames(columns))
        return failure(path);
    for (const QString &kind : kinds) {
        if (kind != QLatin1String("text") && kind != QLatin1String("picture"))
            return failure(path);
    }
    QList<QVariantList> records;
    for (int i = 2; i < lines.size(); ++i) {
        QStringList cells;
        if (!splitLine(lines.at(i), cells) || cells.size() != columns.size())
            return failure(path);
        QVariantList record;
        for (int c = 0; c < cells.size(); ++c) {
            if (kinds.at(c) == QLatin1String("picture"))
                record << QByteArray::fromBase64(cells.at(c).toLatin1());
            else
                record << cells.at(c);
        }
        records << record;
    }

    const QString name = QFileInfo(path).completeBaseName();
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const QStringList existing = service->tableNames();
    if (existing.contains(name))
        return QString();
    InfoSummaryRecord table;
    table.setInfoName(name);
    table.setColumnName(QStringLiteral("id"));
    table.setTableSort(existing.size());
    if (!service->createTable(table))
        return failure(path);
    bool ok = service->setTableProtected(name, false, QString());
    for (int c = 0; ok && c < columns.size(); ++c) {
        ok = service->addColumn(name, columns.at(c),
                                kinds.at(c) == QLatin1String("picture") ? QStringLiteral(" blob")
                                                                        : QStringLiteral(" VARCHAR(30)"));
    }
    if (ok) {
        const QString storage = std::unique_ptr<InfoSummaryDAO>(createInfoSummaryDAO())->physicalTableName(name);
        QStringList quoted, marks;
        for (const QString &column : columns) {
            // Checked above against the store's rule for column names.
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
            marks << QStringLiteral("?");
        }
        QSqlDatabase db = LocalDatabase::handle();
        ok = db.transaction();
        QSqlQuery q(db);
        ok = ok
            && q.prepare(QStringLiteral("INSERT INTO '") + storage + QStringLiteral("' (") + quoted.join(QLatin1Char(','))
                         + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QStringLiteral(")"));
        for (int r = 0; ok && r < records.size(); ++r) {
            for (int c = 0; c < columns.size(); ++c)
                q.bindValue(c, records.at(r).at(c));
            ok = q.exec();
        }
        ok = ok ? db.commit() : (db.rollback(), false);
    }
    if (!ok) {
        service->deleteTable(name);
        return failure(path);
    }
    return QString();
}
