#include "database/transfer/ExportExcelObject.h"

#include "database/external/SqlOLEDB.h"

#include <AdoConnectionString.h>
#include <QAxObject.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

ExportExcelObject::ExportExcelObject() = default;

ExportExcelObject::~ExportExcelObject()
{
    discard();
}

bool ExportExcelObject::open(const QString &path)
{
    discard();
    m_error.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir() || !info.dir().exists()) {
        m_error = QStringLiteral("The workbook path is not usable.");
        return false;
    }
    m_path = info.absoluteFilePath();
    m_sidePath = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".part");
    const bool xlsx = path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    const QString text = (xlsx ? QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=")
                               : QStringLiteral("Provider=Microsoft.JET.OLEDB.4.0;Data Source="))
        + ado::connectionStringValue(m_sidePath)
        + (xlsx ? QStringLiteral(";Extended Properties=\"Excel 12.0 Xml;HDR=YES\"")
                : QStringLiteral(";Extended Properties=\"Excel 8.0;HDR=YES\""));
    m_connection = std::make_unique<QAxObject>(QStringLiteral("ADODB.Connection"));
    QObject::connect(m_connection.get(), &QAxObject::exception,
                     [this](int, const QString &, const QString &description, const QString &) { m_error = description; });
    try {
        m_connection->dynamicCall("Open(QString,QString,QString,int)", text, QString(), QString(), -1);
    } catch (...) {
        m_error = QStringLiteral("Ole db exception fault");
    }
    m_open = m_error.isEmpty();
    if (!m_open)
        m_connection.reset();
    return m_open;
}

bool ExportExcelObject::run(const QString &statement)
{
    if (!m_open)
        return false;
    m_error.clear();
    QAxObject *result = nullptr;
    try {
        result = m_connection->querySubObject("Execute(QString)", statement);
    } catch (...) {
        m_error = QStringLiteral("Ole db exception fault");
    }
    delete result;
    return m_error.isEmpty() && result;
}

bool ExportExcelObject::export2Excel(const QString &sheet, const QStringList &columnNames)
{
    QStringList definitions;
    for (int i = 1; i < columnNames.size(); ++i)
        definitions.append(QStringLiteral("%1 %2").arg(SqlOLEDB::columnReference(columnNames.at(i)), QStringLiteral("TEXT")));
    const QString statement = QStringLiteral("CREATE TABLE %1 (").arg(SqlOLEDB::columnReference(sheet))
        + definitions.join(QStringLiteral(" , ")) + QLatin1Char(')');
    if (!run(statement)) {
        qDebug() << "ExportExcelObject::export2Excel failed: Create Excel sheet failed.";
        return false;
    }
    return true;
}

bool ExportExcelObject::insertRows(const QString &sheet, const QStringList &columnNames, const QStringList &values)
{
    if (!m_open)
        return false;
    // The rows of a sheet share one command; each row's values go in as its
    // parameters, so no row is written out as SQL and read back.
    if (!m_command || sheet != m_insertSheet || columnNames != m_insertColumns) {
        QStringList names, marks;
        for (int i = 1; i < columnNames.size(); ++i) {
            names.append(SqlOLEDB::columnReference(columnNames.at(i)));
            marks.append(QStringLiteral("?"));
        }
        m_insertSheet = sheet;
        m_insertColumns = columnNames;
        m_command = std::make_unique<QAxObject>(QStringLiteral("ADODB.Command"));
        QObject::connect(m_command.get(), &QAxObject::exception,
                         [this](int, const QString &, const QString &description, const QString &) { m_error = description; });
        m_command->setProperty("ActiveConnection", m_connection->asVariant());
        m_command->setProperty("CommandText",
                               QStringLiteral("INSERT INTO %1 (").arg(SqlOLEDB::columnReference(sheet))
                                   + names.join(QStringLiteral(" , ")) + QStringLiteral(") VALUES (")
                                   + marks.join(QStringLiteral(" , ")) + QLatin1Char(')'));
    }
    m_error.clear();
    QVariantList parameters;
    parameters.reserve(values.size());
    for (const QString &value : values)
        parameters.append(value);
    try {
        // 128: adExecuteNoRecords.
        m_command->dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), parameters, 128);
    } catch (...) {
        m_error = QStringLiteral("Ole db exception fault");
    }
    return m_error.isEmpty();
}

bool ExportExcelObject::close()
{
    if (!m_open)
        return false;
    m_error.clear();
    try {
        m_connection->dynamicCall("Close()");
    } catch (...) {
        m_error = QStringLiteral("Ole db exception fault");
    }
    m_command.reset();
    m_connection.reset();
    m_open = false;
    // Nothing created: nothing written, which is no success; the path is
    // left alone.
    bool written = m_error.isEmpty();
    if (written && !QFileInfo::exists(m_sidePath)) {
        m_error = QStringLiteral("No table was exported.");
        written = false;
    }
    if (written && ::rename(QFile::encodeName(m_sidePath).constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_error = QStringLiteral("Cannot replace the workbook file.");
        written = false;
    }
    QFile::remove(m_sidePath);
    return written;
}

void ExportExcelObject::discard()
{
    if (m_connection) {
        // Closing would write the side file; it is dropped instead.
        try {
            m_connection->dynamicCall("Close()");
        } catch (...) {
        }
        m_command.reset();
        m_connection.reset();
    }
    if (!m_sidePath.isEmpty())
        QFile::remove(m_sidePath);
    m_open = false;
}
