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

bool DeliveredClientTable::parse(const QByteArray &text)
{
    columns.clear();
    pictures.clear();
    records.clear();
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList names, kinds;
    if (lines.size() < 2 || !splitLine(lines.at(0), names) || !splitLine(lines.at(1), kinds)
        || names.size() != kinds.size() || names.contains(QStringLiteral("id"), Qt::CaseInsensitive)
        || names.removeDuplicates() != 0 || !InfoStorageTables::areColumnNames(names))
        return false;
    QList<bool> picture;
    for (const QString &kind : kinds) {
        if (kind != QLatin1String("text") && kind != QLatin1String("picture"))
            return false;
        picture << (kind == QLatin1String("picture"));
    }
    QList<QVariantList> rows;
    for (int i = 2; i < lines.size(); ++i) {
        QStringList cells;
        if (!splitLine(lines.at(i), cells) || cells.size() != names.size())
            return false;
        QVariantList record;
        for (int c = 0; c < cells.size(); ++c) {
            if (picture.at(c))
                record << QByteArray::fromBase64(cells.at(c).toLatin1());
            else
                record << cells.at(c);
        }
        rows << record;
    }
    columns = names;
    pictures = picture;
    records = rows;
    return true;
}

QString DeliveredClientTable::import(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return failure(path);
    DeliveredClientTable table;
    const bool parsed = table.parse(file.readAll());
    file.close();
    if (!parsed)
        return failure(path);
    const QStringList &columns = table.columns;
    const QList<QVariantList> &records = table.records;

    const QString name = QFileInfo(path).completeBaseName();
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const QStringList existing = service->tableNames();
    if (existing.contains(name))
        return QString();
    InfoSummaryRecord summary;
    summary.setInfoName(name);
    summary.setColumnName(QStringLiteral("id"));
    summary.setTableSort(existing.size());
    if (!service->createTable(summary))
        return failure(path);
    bool ok = service->setTableProtected(name, false, QString());
    for (int c = 0; ok && c < columns.size(); ++c) {
        ok = service->addColumn(name, columns.at(c),
                                table.pictures.at(c) ? QStringLiteral(" blob") : QStringLiteral(" VARCHAR(30)"));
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
