#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QAxObject;

// Writes tables as sheets of a workbook (.xls, or .xlsx by its suffix): open,
// one export2Excel per sheet with its insertRows, close. The workbook is built
// beside the target and moves over it only when close writes it whole, so an
// export that fails leaves an older file at the path as it was.
class ExportExcelObject
{
public:
    ExportExcelObject();
    ~ExportExcelObject();
    ExportExcelObject(const ExportExcelObject &) = delete;
    ExportExcelObject &operator=(const ExportExcelObject &) = delete;

    bool open(const QString &path);
    // A sheet of text columns named columnNames[1..]; entry 0, the key "id", is left out.
    bool export2Excel(const QString &sheet, const QStringList &columnNames);
    // One row: values for columnNames[1..], in that order.
    bool insertRows(const QString &sheet, const QStringList &columnNames, const QStringList &values);
    // Writes the workbook; false when it could not be written (nothing moves then).
    bool close();
    // Drops what was written; the path keeps what it held.
    void discard();
    bool isOpen() const { return m_open; }
    QString lastError() const { return m_error; }

private:
    bool run(const QString &statement);

    std::unique_ptr<QAxObject> m_connection;
    QString m_path;
    QString m_sidePath;
    QString m_error;
    bool m_open = false;
    // The INSERT command of the sheet being written, with what it was made for.
    std::unique_ptr<QAxObject> m_command;
    QString m_insertSheet;
    QStringList m_insertColumns;
};
