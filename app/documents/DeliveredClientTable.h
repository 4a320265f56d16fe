#pragma once

#include <QString>

// A client-information table that comes with a template delivery, so the
// delivered cards bound to it show records from the first start. The file
// is UTF-8 comma-separated text: a line of column names, a line of column
// kinds ("text" or "picture"), then one line per record; a picture cell
// holds the picture's bytes in base64. The table is named after the file.
class DeliveredClientTable
{
public:
    // Creates the table with its records unless a table of that name exists.
    // The error text names the file; empty on success, nothing left behind
    // on failure.
    static QString import(const QString &path);
};
