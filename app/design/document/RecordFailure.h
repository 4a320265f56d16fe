#pragma once

#include <QCoreApplication>
#include <QString>

// Why a card's record cannot be read from its external source: the source
// does not answer, or it answers but no longer has a table or column the
// card's objects read. Either is a failed read, never a record of empty
// fields.
class RecordFailure
{
    Q_DECLARE_TR_FUNCTIONS(RecordFailure)

public:
    enum Kind { None, Silent, MissingTable, MissingColumn };

    RecordFailure() = default;
    // A source that does not answer, with the driver's reason.
    static RecordFailure silent(const QString &reason);
    // The table the source does not have, or its column.
    static RecordFailure missing(const QString &database, const QString &table, const QString &column = QString());

    bool isEmpty() const { return m_kind == None; }
    Kind kind() const { return m_kind; }
    // The box's headline: "Failed to connect!" for a silent source, else
    // what the source lacks.
    QString headline() const;
    // The reason, or the missing table (and column) named with the database.
    QString detail() const { return m_detail; }
    // One text: the headline, a line break and the detail.
    QString text() const;

private:
    Kind m_kind = None;
    QString m_detail;
};
