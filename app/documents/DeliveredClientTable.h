#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// A client-information table that comes with a template delivery, so the
// delivered cards bound to it show records from the first start. The file
// is UTF-8 comma-separated text: a line of column names, a line of column
// kinds ("text" or "picture"), then one line per record; a picture cell
// holds the picture's bytes in base64. The table is named after the file.
class DeliveredClientTable
{
public:
    QStringList columns;
    QList<bool> pictures;          // per column: a picture (blob) column
    QList<QVariantList> records;   // QString or QByteArray cells

    // Reads the file's text; false (and the table empty) when it is not
    // one, with why in *why when given.
    bool parse(const QByteArray &text, QString *why = nullptr);

    // Creates the table with its records unless a table of that name exists.
    // Empty on success; otherwise why the file was not taken in (the caller
    // names the file), and nothing is left behind.
    static QString import(const QString &path);
};
