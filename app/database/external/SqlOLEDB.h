#pragma once

#include "database/external/SqlProtocol.h"

#include <QObject>

#include <functional>
#include <memory>

class QAxObject;
class OLEDBTableModel;

// SqlProtocol over ADO for Excel workbooks, Access databases and SQL Server.
// ADO errors arrive as the connection's exception signal during the call and
// land in the error text; the guarded operations turn a fault inside the
// provider into a closed back end and "Ole db exception fault".
class SqlOLEDB : public QObject, public SqlProtocol
{
    Q_OBJECT
public:
    explicit SqlOLEDB(QObject *parent = nullptr);
    ~SqlOLEDB() override;

    QString open() override;
    void close() override;
    QStringList tableNames() override;
    QStringList textFieldNames(const QString &table) override;
    QStringList binaryFieldNames(const QString &table) override;
    QVector<QPair<QString, int>> fieldTypes(const QString &table) override;
    QStringList loadTable(const QString &table) override;
    QStringList rowValues(const QString &table, const int &fieldCount, int row) override;
    QList<QStringList> rowBlock(const QString &table, int fieldCount, int first, int count) override;
    QStringList columnValuesCounted(const QString &table, const QString &column) override;
    QStringList columnValues(const QString &table, const QString &column, int *count) override;
    int countColumnValues(const QString &table, const QString &column) override;
    bool dropTable() override;
    bool createTable(const QString &table, const QStringList &columns) override;
    bool insertRecord(const QString &table, const QStringList &columns, const QStringList &values) override;
    QString databaseKind() override { return QString(); }
    QString connectionName() override { return QString(); }
    // Runs the statement; true when ADO took it.
    bool execute(const QString &statement) override;
    int rowCount(const QString &table) override;
    QVariant value(const QString &table, const QString &column, int row) override;
    QVariant imageValue(const QString &table, const QString &column, int row) override;
    QAbstractTableModel *tableModel(const QString &table) override;
    void *reservedOperation(const QVariant &, const QVariant &, const QVariant &) override { return nullptr; }
    bool updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue, const QString &column,
                     const QVariant &newValue) override;
    QString checkKeyColumn(const QString &table, const QString &column) override;
    QString checkColumn(const QString &table, const QString &column, QList<QVariant> &values) override;

    QAxObject *adoConnection() const { return m_adoConnection.get(); }
    void setExtendedOption(const QString &option) { m_extendedOption = option; }
    QString extendedOption() const { return m_extendedOption; }
    // Fields 0 to 2 of every record of the caller's statement, as texts.
    QList<QVariant> readColumnTypes(const QString &statement);
    // The text of the last ADO error.
    QString errorText() const { return m_err; }

    // The connection string of the members: a pure function of them.
    static QString connectionString(const SqlProtocol &members);
    // Names and literals as the statements write them.
    static QString tableReference(const QString &table);
    static QString columnReference(const QString &column);
    static QString textLiteral(const QString &value);

public slots:
    void onAxObjException(int code, const QString &source, const QString &description, const QString &help);

private:
    bool runGuarded(const std::function<void()> &steps, const char *debugLine, const char *criticalLine,
                    bool debugAfterClose = false);
    void connectErrors();
    void disconnectErrors();
    QString dateAwareText(const QVariant &value, int adoType) const;

    std::unique_ptr<QAxObject> m_adoConnection;
    QString m_err;
    QString m_extendedOption;
    std::unique_ptr<OLEDBTableModel> m_tableModel;
};
