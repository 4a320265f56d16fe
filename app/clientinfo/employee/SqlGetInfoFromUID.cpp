#include "clientinfo/employee/SqlGetInfoFromUID.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include "database/external/SqlOLEDB.h"
#include "database/external/SqlProtocolFactory.h"

namespace {
const char* const kExcel = "Microsoft Excel";
} // namespace

SqlGetInfoFromUID::SqlGetInfoFromUID(QObject* parent)
    : QObject(parent), m_db(createSqlProtocol(QStringLiteral("SqlOLEDB"))), m_path(defaultWorkbookPath())
{
    if (m_db) {
        m_db->kind = QString::fromLatin1(kExcel);
        m_db->databaseName = m_path;
    }
}

SqlGetInfoFromUID::~SqlGetInfoFromUID() = default;

QString SqlGetInfoFromUID::defaultWorkbookPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/EmployDataFile/employeeData.xls");
}

QString SqlGetInfoFromUID::statement(const QString& sheet, bool byEmployeeId, const QString& key)
{
    QString literal = key;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString column = byEmployeeId ? QStringLiteral("工号") : QStringLiteral("ID卡号");
    return QStringLiteral("SELECT [工号],[姓名],[部门名称] FROM [%1] WHERE [%2]='%3'").arg(sheet, column, literal);
}

void SqlGetInfoFromUID::warnCannotOpen()
{
    QMessageBox::warning(nullptr, tr("Tips"), tr("Cannot Open Database File\nPlease Close Database File and Retry."),
                         QMessageBox::Ok);
}

QList<QVariant> SqlGetInfoFromUID::getEmployeeInfo()
{
    QList<QVariant> rows;
    auto* oledb = dynamic_cast<SqlOLEDB*>(m_db.get());
    if (!oledb) {
        warnCannotOpen();
        return rows;
    }
    m_db->kind = QString::fromLatin1(kExcel);
    m_db->databaseName = m_path;
    if (!m_db->open().isEmpty()) {
        warnCannotOpen();
        return rows;
    }
    const QStringList sheets = m_db->tableNames();
    if (sheets.isEmpty()) {
        warnCannotOpen();
        m_db->close();
        return rows;
    }
    const QList<QVariant> records =
        oledb->readColumnTypes(statement(sheets.first(), byEmployeeId, byEmployeeId ? employeeId : cardUid));
    for (const QVariant& record : records) {
        const QStringList fields = record.toStringList();
        rows << QVariant(QStringList{fields.value(0), fields.value(1), fields.value(2)});
    }
    m_db->close();
    return rows;
}
