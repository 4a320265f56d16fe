// .xlsx reading: the zip's workbook, relationships, shared strings, styles
// and sheets through QXmlStreamReader. The zip is read with minizip, the same
// library the workbook writer links (QuaZip exports minizip's names itself,
// and the two cannot share one process).
#include "Workbook.h"

#include <minizip/unzip.h>

#include <QFile>

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace ado {

namespace {

constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;
// Cells of one sheet once rows are padded to the sheet's width: a workbook
// whose last cell lies far out is refused rather than filling memory.
constexpr qint64 kMaxCells = 10000000;

struct Zip
{
    unzFile file = nullptr;
    ~Zip()
    {
        if (file)
            unzClose(file);
    }
};

bool readEntry(Zip &zip, const QString &name, QByteArray &out)
{
    // Case-insensitive, as the package format allows.
    if (unzLocateFile(zip.file, name.toUtf8().constData(), 2) != UNZ_OK)
        return false;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || info.uncompressed_size > quint64(kMaxEntryBytes))
        return false;
    if (unzOpenCurrentFile(zip.file) != UNZ_OK)
        return false;
    out.clear();
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const int n = unzReadCurrentFile(zip.file, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        out.append(buffer, n);
        if (out.size() > kMaxEntryBytes) {
            ok = false;
            break;
        }
    }
    // Also checks the entry's CRC.
    if (unzCloseCurrentFile(zip.file) != UNZ_OK)
        ok = false;
    return ok;
}

// "AB12" -> column 27 (0-based); -1 when no letters.
int columnOfReference(const QStringRef &ref)
{
    int col = 0;
    int letters = 0;
    for (QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            col = col * 26 + (c.unicode() - 'A' + 1);
            if (++letters > 3)
                return -1;
        } else {
            break;
        }
    }
    return letters ? col - 1 : -1;
}

bool isDateFormatCode(const QString &code)
{
    bool inQuote = false;
    bool inBracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            inQuote = !inQuote;
        } else if (inQuote) {
            continue;
        } else if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            inBracket = true;
        } else if (c == QLatin1Char(']')) {
            inBracket = false;
        } else if (!inBracket) {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h')
                || l == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

QString resolveTarget(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString t = target;
    while (t.startsWith(QStringLiteral("../")))
        t = t.mid(3);
    return t.startsWith(QStringLiteral("xl/")) ? t : QStringLiteral("xl/") + t;
}

} // namespace

QString readXlsx(const QString &path, QVector<Sheet> &sheets)
{
    const QString notExpected = QStringLiteral("External table is not in the expected format.");
    Zip zip;
    zip.file = unzOpen64(QFile::encodeName(path).constData());
    if (!zip.file)
        return notExpected;

    QByteArray bytes;
    if (!readEntry(zip, QStringLiteral("xl/workbook.xml"), bytes))
        return notExpected;

    struct SheetRef { QString name, rid; };
    QVector<SheetRef> refs;
    QSet<int> filterSheets;
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("sheet")) {
                QString rid;
                for (const auto &a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                refs.append({xml.attributes().value(QLatin1String("name")).toString(), rid});
            } else if (xml.name() == QLatin1String("definedName")
                       && xml.attributes().value(QLatin1String("name")) == QLatin1String("_xlnm._FilterDatabase")) {
                bool ok = false;
                const int sheet = xml.attributes().value(QLatin1String("localSheetId")).toInt(&ok);
                if (ok)
                    filterSheets.insert(sheet);
            }
        }
        if (xml.hasError())
            return notExpected;
    }

    QHash<QString, QString> targets;
    if (readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), bytes)) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               resolveTarget(xml.attributes().value(QLatin1String("Target")).toString()));
    }

    QStringList shared;
    if (readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), bytes)) {
        QXmlStreamReader xml(bytes);
        QString current;
        bool inSi = false;
        bool inRph = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == QLatin1String("si")) {
                    inSi = true;
                    current.clear();
                } else if (xml.name() == QLatin1String("rPh")) {
                    inRph = true;
                } else if (xml.name() == QLatin1String("t") && inSi && !inRph) {
                    current += xml.readElementText();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == QLatin1String("si")) {
                    shared.append(current);
                    inSi = false;
                } else if (xml.name() == QLatin1String("rPh")) {
                    inRph = false;
                }
            }
        }
    }

    // Which cell styles show dates.
    QVector<bool> dateStyles;
    if (readEntry(zip, QStringLiteral("xl/styles.xml"), bytes)) {
        QXmlStreamReader xml(bytes);
        QHash<int, bool> customDate;
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == QLatin1String("numFmt")) {
                    customDate.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                      isDateFormatCode(xml.attributes().value(QLatin1String("formatCode")).toString()));
                } else if (xml.name() == QLatin1String("cellXfs")) {
                    inCellXfs = true;
                } else if (xml.name() == QLatin1String("xf") && inCellXfs) {
                    const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                    const bool builtinDate = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
                    dateStyles.append(customDate.contains(id) ? customDate.value(id) : builtinDate);
                }
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
    }

    for (int s = 0; s < refs.size(); ++s) {
        Sheet sheet;
        sheet.name = refs[s].name;
        sheet.hasFilterRange = filterSheets.contains(s);
        const QString target = targets.value(refs[s].rid);
        if (target.isEmpty() || !readEntry(zip, target, bytes))
            return notExpected;
        QXmlStreamReader xml(bytes);
        QVector<QVector<QVariant>> grid;
        int rowIndex = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("row")) {
                bool ok = false;
                const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
                rowIndex = ok ? r - 1 : rowIndex + 1;
                if (rowIndex < 0 || rowIndex >= kMaxRows)
                    return notExpected;
            } else if (xml.name() == QLatin1String("c")) {
                const auto attrs = xml.attributes();
                int col = columnOfReference(attrs.value(QLatin1String("r")));
                if (col < 0 || col >= kMaxColumns)
                    return notExpected;
                const QString type = attrs.value(QLatin1String("t")).toString();
                const int style = attrs.value(QLatin1String("s")).toInt();
                QString v;
                QString inlineText;
                while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c"))) {
                    if (xml.atEnd())
                        break;
                    if (xml.isStartElement() && xml.name() == QLatin1String("v"))
                        v = xml.readElementText();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("t"))
                        inlineText += xml.readElementText();
                }
                QVariant cell;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int i = v.toInt(&ok);
                    if (ok && i >= 0 && i < shared.size())
                        cell = shared.at(i);
                } else if (type == QLatin1String("inlineStr")) {
                    cell = inlineText;
                } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                    if (!v.isEmpty())
                        cell = v;
                } else if (type == QLatin1String("b")) {
                    cell = v == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (!v.isEmpty()) {
                    bool ok = false;
                    const double d = v.toDouble(&ok);
                    if (ok && style >= 0 && style < dateStyles.size() && dateStyles.at(style))
                        cell = excelSerialToDateTime(d);
                    else if (ok)
                        cell = d;
                    else
                        cell = v;
                }
                if (rowIndex < 0)
                    rowIndex = 0;
                if (!cell.isNull()) {
                    if (grid.size() <= rowIndex)
                        grid.resize(rowIndex + 1);
                    auto &row = grid[rowIndex];
                    if (row.size() <= col)
                        row.resize(col + 1);
                    row[col] = cell;
                }
            }
        }
        if (xml.hasError())
            return notExpected;
        if (!grid.isEmpty()) {
            int width = 0;
            for (const auto &row : grid)
                width = qMax(width, row.size());
            if (qint64(width) * grid.size() > kMaxCells)
                return QStringLiteral("The sheet \"%1\" is too large to read.").arg(sheet.name);
            const auto &head = grid.first();
            for (int c = 0; c < width; ++c) {
                const QVariant h = c < head.size() ? head.at(c) : QVariant();
                QString text = h.type() == QVariant::Double ? QString::number(h.toDouble(), 'g', 15)
                    : h.type() == QVariant::DateTime ? h.toDateTime().toString(Qt::ISODate) : h.toString();
                sheet.header.append(text);
            }
            for (int r = 1; r < grid.size(); ++r) {
                QVector<QVariant> row = grid.at(r);
                row.resize(width);
                sheet.rows.append(row);
            }
            // Trailing empty rows are not records.
            while (!sheet.rows.isEmpty()) {
                bool empty = true;
                for (const auto &c : sheet.rows.last())
                    empty = empty && c.isNull();
                if (!empty)
                    break;
                sheet.rows.removeLast();
            }
        }
        sheets.append(sheet);
    }
    return QString();
}

QDateTime excelSerialToDateTime(double serial)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    const qint64 ms = qint64(serial * 86400000.0 + (serial >= 0 ? 0.5 : -0.5));
    QDateTime t = base.addMSecs(ms);
    t.setTimeSpec(Qt::LocalTime);
    // Whole seconds: the workbook stores fractions of a day.
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}

double dateTimeToExcelSerial(const QDateTime &t)
{
    QDateTime utc(t.date(), t.time(), Qt::UTC);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return double(base.msecsTo(utc)) / 86400000.0;
}

} // namespace ado
