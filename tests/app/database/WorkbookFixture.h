#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Workbooks made by the Python writers, and files read back by the Python
// readers, so the files are checked by tools outside this program.
namespace workbook {

inline QString python() { return QStringLiteral("/usr/bin/python3"); }

inline QString script()
{
    return qEnvironmentVariable("PLAQUETTE_SOURCE_DIR") + QStringLiteral("/tests/app/database/make_workbooks.py");
}

inline bool make(const QString &kind, const QString &path, const QStringList &extra = {})
{
    QProcess p;
    p.start(python(), QStringList{script(), kind, path} + extra);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Every sheet as "name:" then one line per row, cells joined by "|" (empty
// cells empty, numbers as Python prints them).
inline QString dump(const QString &path)
{
    const QString code = QStringLiteral(R"(
import sys
p = sys.argv[1]
out = []
if p.lower().endswith('.xlsx'):
    import openpyxl
    wb = openpyxl.load_workbook(p)
    for ws in wb.worksheets:
        out.append(ws.title + ':')
        for row in ws.iter_rows(values_only=True):
            out.append('|'.join('' if v is None else str(v) for v in row))
else:
    import xlrd
    wb = xlrd.open_workbook(p)
    for ws in wb.sheets():
        out.append(ws.name + ':')
        for r in range(ws.nrows):
            out.append('|'.join(str(v) for v in ws.row_values(r)))
print('\n'.join(out))
)");
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), code, path});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("<unreadable: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace workbook
