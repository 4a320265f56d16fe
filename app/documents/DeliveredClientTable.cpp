/*
 * Loads a delivered comma-separated table into the local database as a new table named after the
 * file. parse checks the whole text and fills the columns, kinds and records before import changes
 * anything in the store. import then creates the table, adds its columns and inserts the rows in
 * one transaction, deleting the table again if a step fails. It returns an empty string on success
 * and also when a table of that name already exists; other results are the reason for the
 * operator.
 */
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
    // The line a,"b,""c""" gives the two cells a and b,"c". A quote opens quoting in the middle of
    // a cell too, and an empty line gives one empty cell.
    cells.clear();
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Looks one character ahead: a doubled quote stands for one literal quote and both
                // are consumed, while a single one ends the quoting.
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

QString storeRefused()
{
    return QObject::tr("the local database refused the table");
}

// Why a line's cells cannot be read: the one way splitLine fails.
QString openQuote(int line)
{
    return QObject::tr("line %1: a quoted cell does not end on its line").arg(line);
}
} // namespace

bool DeliveredClientTable::parse(const QByteArray &text, QString *why)
{
    // The members are emptied first and filled only after the last check, so a failed parse leaves
    // an empty table rather than part of one. why may be null and is written only on failure.
    columns.clear();
    pictures.clear();
    records.clear();
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // Lines are cut before quotes are looked at, so a quoted cell cannot span lines.
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Only empty lines at the end are dropped. One in the middle counts as a record with a single
    // empty cell, which fails the cell count unless the table has one column.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Two lines are enough: a table without records is valid.
    if (lines.size() < 2)
        return fail(QObject::tr("the first line must name the columns and the second give their kinds"));
    QStringList names, kinds;
    if (!splitLine(lines.at(0), names))
        return fail(openQuote(1));
    if (!splitLine(lines.at(1), kinds))
        return fail(openQuote(2));
    if (names.size() != kinds.size())
        return fail(QObject::tr("line 2 gives a different number of kinds (%1) than the first line has columns (%2)")
                        .arg(kinds.size())
                        .arg(names.size()));
    for (const QString &name : qAsConst(names)) {
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            return fail(QObject::tr("a column is named \"%1\", a name the program keeps for its own key").arg(name));
        if (names.count(name) > 1)
            return fail(QObject::tr("the column name \"%1\" appears twice").arg(name));
        // import puts these names into its INSERT statement as text, not as bound values, so it
        // depends on this check.
        if (!InfoStorageTables::areColumnNames({name}))
            return fail(QObject::tr("\"%1\" is not a column name the program accepts").arg(name));
    }
    QList<bool> picture;
    for (const QString &kind : qAsConst(kinds)) {
        // The match is exact: "Text" or a kind with a blank beside it is refused.
        if (kind != QLatin1String("text") && kind != QLatin1String("picture"))
            return fail(QObject::tr("line 2: the kind \"%1\" is neither text nor picture").arg(kind));
        picture << (kind == QLatin1String("picture"));
    }
    QList<QVariantList> rows;
    for (int i = 2; i < lines.size(); ++i) {
        QStringList cells;
        if (!splitLine(lines.at(i), cells))
            return fail(openQuote(i + 1));
        if (cells.size() != names.size())
            return fail(QObject::tr("line %1 has a different number of cells (%2) than the first line has columns (%3)")
                            .arg(i + 1)
                            .arg(cells.size())
                            .arg(names.size()));
        QVariantList record;
        for (int c = 0; c < cells.size(); ++c) {
            // fromBase64 skips characters it does not know, so a damaged picture cell does not
            // make the parse fail.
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
    const QFileInfo info(path);
    if (!info.isFile())
        return QObject::tr("it is not a file");
    // Checked before readAll, which takes the whole file into memory.
    if (info.size() > kMaxFileBytes)
        return QObject::tr("the file is larger than %1 MB").arg(kMaxFileBytes / (1024 * 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QObject::tr("the file cannot be read (%1)").arg(file.errorString());
    const QByteArray text = file.readAll();
    // readAll returns what it got before an error, and a table cut off at a line end would still
    // parse, so the error must be checked first.
    if (file.error() != QFileDevice::NoError)
        return QObject::tr("the file cannot be read (%1)").arg(file.errorString());
    file.close();
    DeliveredClientTable table;
    QString why;
    if (!table.parse(text, &why))
        return why;
    const QStringList &columns = table.columns;
    const QList<QVariantList> &records = table.records;

    // Only the last suffix is removed: "clients.v2.csv" becomes the table "clients.v2".
    const QString name = QFileInfo(path).completeBaseName();
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    const QStringList existing = service->tableNames();
    // Must come before createTable: the cleanup at the end deletes the table of this name, which
    // would otherwise destroy one that was there before. As parse has already run, a malformed
    // file is reported even when its table exists.
    if (existing.contains(name))
        return QString();
    InfoSummaryRecord summary;
    summary.setInfoName(name);
    summary.setColumnName(QStringLiteral("id"));
    // With three tables stored, the new one gets sort value 3.
    summary.setTableSort(existing.size());
    if (!service->createTable(summary))
        return storeRefused();
    // From here on the table exists, so a failure must not return directly but clear ok and reach
    // the cleanup.
    bool ok = service->setTableProtected(name, false, QString());
    for (int c = 0; ok && c < columns.size(); ++c) {
        ok = service->addColumn(name, columns.at(c),
                                table.pictures.at(c) ? QStringLiteral(" blob") : QStringLiteral(" VARCHAR(30)"));
    }
    if (ok) {
        // The rows go into the physical table, whose name the DAO supplies for the table's given
        // name.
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
        // The statement is prepared once and bound anew for each record; positions follow the
        // column order used to build it.
        for (int r = 0; ok && r < records.size(); ++r) {
            for (int c = 0; c < columns.size(); ++c)
                q.bindValue(c, records.at(r).at(c));
            ok = q.exec();
        }
        // The comma expression rolls back and still yields false, whatever rollback returns.
        ok = ok ? db.commit() : (db.rollback(), false);
    }
    if (!ok) {
        // The rollback covers only the rows, since the table and its columns were made before the
        // transaction. Left in place, the table would make the next import of this file stop early
        // and report success.
        service->deleteTable(name);
        return storeRefused();
    }
    return QString();
}
