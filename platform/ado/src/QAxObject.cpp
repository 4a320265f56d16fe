/*
 * Stands in for ADO's automation objects behind ActiveQt's string-named calls, running on the
 * engines that makeEngine supplies. A QAxObject holds a Node that says which ADO object it plays:
 * setControl creates connections and commands, and querySubObject derives recordsets, then their
 * fields, from an open connection. Nodes share connection and recordset state, so closing a
 * connection or moving a recordset shows in the objects derived from it. Failures go out as
 * exception signals with a null or false result, while a planted fault is thrown as a C++
 * exception.
 */
#include "QAxObject.h"

#include "AdoEngine.h"

#include <QPointer>

namespace ado {

// Shared by a connection object, the recordsets and fields opened from it and the commands bound
// to it. Close() and clear() reset engine and drop open together, so code here tests open before
// it touches engine.
struct ConnectionState
{
    std::unique_ptr<Engine> engine;
    bool open = false;
    // Open copies this into its parameters, so a change made while open waits for the next Open.
    int timeoutSeconds = 15;
    // The member whose next call is to throw; empty when no fault is planted.
    QString fault;
};

// Shared by a recordset and its Fields and Field objects. position counts from 0 and is not
// clamped: a value the cursor cannot fetch, at or past the row count, is what EOF means here.
struct RecordsetState
{
    std::shared_ptr<Cursor> cursor;
    int position = 0;
};

// kind decides which members are set: a connection has connection, a command has commandText and
// gets connection from ActiveConnection, a recordset and its Fields have both pointers, and a
// Field has column as well.
struct Node
{
    // raise() indexes its table of source names by these values, so both lists must keep the same
    // order.
    enum Kind { Connection, Recordset, Fields, Field, Command } kind = Connection;
    std::shared_ptr<ConnectionState> connection;
    std::shared_ptr<RecordsetState> recordset;
    int column = -1;
    QString commandText;
};

namespace {

thread_local int oleStarts = 0;

const char *const kNoRecord =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.";
const char *const kClosed = "Operation is not allowed when the object is closed.";
const char *const kNoConnection =
    "The connection cannot be used to perform this operation. It is either closed or invalid in this context.";
const char *const kNoItem = "Item cannot be found in the collection corresponding to the requested name or ordinal.";

// "NAME='literal'" with doubled quotes inside; false when it is not that form.
bool parseFilter(const QString &text, QString &field, QString &literal)
{
    // Splitting at the first '=' lets the literal hold others: A='x=y' gives the field A and the
    // literal x=y. A missing or leading '=' is refused.
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    field = text.left(eq).trimmed();
    const QString rest = text.mid(eq + 1).trimmed();
    // The size test stops a lone quote from counting as both the opening and the closing one.
    if (rest.size() < 2 || !rest.startsWith(QLatin1Char('\'')) || !rest.endsWith(QLatin1Char('\'')))
        return false;
    const QString inner = rest.mid(1, rest.size() - 2);
    literal.clear();
    for (int i = 0; i < inner.size(); ++i) {
        // A quote inside must be doubled: 'O''Brien' gives O'Brien, while 'O'Brien' makes the
        // whole filter invalid.
        if (inner.at(i) == QLatin1Char('\'')) {
            if (i + 1 < inner.size() && inner.at(i + 1) == QLatin1Char('\''))
                ++i;
            else
                return false;
        }
        literal += inner.at(i);
    }
    return true;
}

} // namespace

// Counts starts per thread: the first returns 0 (S_OK), a nested one 1 (S_FALSE), both of which
// mean success to COM callers.
long OleInitialize(void *)
{
    return oleStarts++ == 0 ? 0 : 1;
}

// A call without a matching start is ignored, so the count stays at 0 or above and the next start
// still returns 0.
void OleUninitialize()
{
    if (oleStarts > 0)
        --oleStarts;
}

} // namespace ado

using ado::Node;

// An object made by the caller is its own root, so raise() signals once on it.
QAxObject::QAxObject(QObject *parent) : QObject(parent), m_root(this) {}

QAxObject::QAxObject(const QString &control, QObject *parent) : QObject(parent), m_root(this)
{
    setControl(control);
}

// Used by child() for derived objects: they keep the root of the object they came from, where
// raise() repeats their errors.
QAxObject::QAxObject(std::shared_ptr<Node> node, QAxObject *root, QObject *parent)
    : QObject(parent), m_node(std::move(node)), m_root(root)
{
}

// The connection is closed here, before the QObject base deletes the child objects; these then
// find open false in the state they share.
QAxObject::~QAxObject()
{
    clear();
}

// The old control is dropped before the name is looked at, so an unknown name returns false and
// leaves a null object. Names compare without regard to case.
bool QAxObject::setControl(const QString &control)
{
    clear();
    if (control.compare(QLatin1String("ADODB.Command"), Qt::CaseInsensitive) == 0) {
        // Runs on the connection given as its ActiveConnection.
        m_node = std::make_shared<Node>();
        m_node->kind = Node::Command;
        m_control = control;
        return true;
    }
    if (control.compare(QLatin1String("ADODB.Connection"), Qt::CaseInsensitive) != 0)
        return false;
    m_node = std::make_shared<Node>();
    m_node->kind = Node::Connection;
    m_node->connection = std::make_shared<ado::ConnectionState>();
    m_control = control;
    return true;
}

QString QAxObject::control() const
{
    return m_control;
}

// Closes the engine when this is an open connection. A command, recordset or field just lets go of
// its share and leaves the connection open for the others.
void QAxObject::clear()
{
    if (m_node && m_node->kind == Node::Connection && m_node->connection && m_node->connection->open) {
        m_node->connection->engine->close();
        m_node->connection->engine.reset();
        m_node->connection->open = false;
    }
    m_node.reset();
    m_control.clear();
}

bool QAxObject::isNull() const
{
    return !m_node;
}

// Wrapped as a QObject pointer because that is what setProperty unwraps for ActiveConnection.
QVariant QAxObject::asVariant() const
{
    return QVariant::fromValue(static_cast<QObject *>(const_cast<QAxObject *>(this)));
}

// Plants a one-time fault in the shared connection state, so a recordset or field derived from it
// can be the one that throws. The text must equal the name later passed: "MoveNext()" is not hit
// by a call of "MoveNext".
void QAxObject::raiseFaultOn(const QString &member)
{
    if (m_node && m_node->connection)
        m_node->connection->fault = member;
}

// Called before the member is carried out, so the throw leaves position, cursor and open flag as
// they were. The fault is cleared first, which lets a repeated call go through.
void QAxObject::checkFault(const QString &member) const
{
    if (m_node && m_node->connection && !m_node->connection->fault.isEmpty() && m_node->connection->fault == member) {
        m_node->connection->fault.clear();
        throw ado::StructuredException("access violation inside the data provider");
    }
}

void QAxObject::raise(const QString &description) const
{
    static const char *const sources[] = {"ADODB.Connection", "ADODB.Recordset", "ADODB.Fields", "ADODB.Field",
                                          "ADODB.Command"};
    const QString source = QString::fromLatin1(m_node ? sources[m_node->kind] : "ADODB");
    // property() is const but has to report errors too, and emitting the signal needs a non-const
    // object.
    auto *self = const_cast<QAxObject *>(this);
    // 0x80004005, the code ADO raises for provider errors.
    const int code = int(0x80004005u);
    emit self->exception(code, source, description, QString());
    // A caller may listen to the connection alone, so errors of derived objects are repeated
    // there; the test against this keeps a root from signalling twice.
    QPointer<QAxObject> root(m_root);
    if (root && root != this)
        emit root->exception(code, source, description, QString());
}

// The new object is owned by this one and is deleted with it at the latest.
QAxObject *QAxObject::child(std::shared_ptr<Node> node)
{
    return new QAxObject(std::move(node), m_root, this);
}

QVariant QAxObject::dynamicCall(const char *function, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                                const QVariant &a4)
{
    Q_UNUSED(a2);
    Q_UNUSED(a3);
    Q_UNUSED(a4);
    if (!m_node)
        return QVariant();
    // The whole signature is compared as text, so a caller's spelling, argument types included,
    // has to match one of the strings below.
    const QString f = QString::fromLatin1(function);
    checkFault(f);
    if (m_node->kind == Node::Connection) {
        auto &c = *m_node->connection;
        if (f == QLatin1String("Open(QString,QString,QString,int)")) {
            if (c.open) {
                raise(QStringLiteral("Operation is not allowed when the object is open."));
                return QVariant();
            }
            QString error;
            auto engine = ado::makeEngine(a1.toString(), error);
            if (engine) {
                ado::ConnectionParameters p;
                p.connectionString = a1.toString();
                p.timeoutSeconds = c.timeoutSeconds;
                error = engine->open(p);
            }
            // Covers both a failed makeEngine and a failed open. The connection's own state is set
            // below this point, so after an error it is still closed and Open may be tried again.
            if (!error.isEmpty()) {
                if (engine)
                    engine->close();
                raise(error);
                return QVariant();
            }
            c.engine = std::move(engine);
            c.open = true;
            return QVariant();
        }
        if (f == QLatin1String("Close()")) {
            if (!c.open) {
                raise(QString::fromLatin1(ado::kClosed));
                return QVariant();
            }
            // The state is closed before the error is raised, so a failing engine close still ends
            // the connection and a slot sees State 0.
            const QString error = c.engine->close();
            c.engine.reset();
            c.open = false;
            if (!error.isEmpty())
                raise(error);
            return QVariant();
        }
    } else if (m_node->kind == Node::Command) {
        if (f == QLatin1String("Execute(QVariant&,QVariant&,int)")) {
            // As ADO's Command.Execute(RecordsAffected, Parameters, Options):
            // the values of the "?" marks in order, no records handed back.
            if (!m_node->connection || !m_node->connection->open) {
                raise(QString::fromLatin1(ado::kNoConnection));
                return QVariant();
            }
            QString error;
            // a2 carries the parameter values. a1, the place for the affected record count, is not
            // filled in.
            if (!m_node->connection->engine->executeWith(m_node->commandText, a2.toList(), error))
                raise(error);
            return QVariant();
        }
    } else if (m_node->kind == Node::Recordset) {
        auto &r = *m_node->recordset;
        if (f == QLatin1String("MoveFirst()")) {
            if (!r.cursor->fetch(0)) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            r.position = 0;
            return QVariant();
        }
        if (f == QLatin1String("MoveNext()") || f == QLatin1String("MoveNext")) {
            // Tests the current record, not the next: with 3 records a move from position 2 to 3
            // succeeds and reaches EOF, and the move after that raises.
            if (!r.cursor->fetch(r.position)) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            ++r.position;
            return QVariant();
        }
        if (f == QLatin1String("GetRows(int)")) {
            // As ADO's: up to n records from the current one, by field and
            // then by record, the current record moving past them.
            const int n = a1.toInt();
            // At EOF this raises even for n = 0; on a record, n = 0 gives an empty list for each
            // field.
            if (n < 0 || !r.cursor->fetch(r.position)) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            const int fields = r.cursor->names.size();
            QVector<QVariantList> columns(fields);
            // The caller's n may be far above what is left, so the space set aside up front stops
            // at 4096 and append grows it beyond that.
            for (QVariantList &column : columns)
                column.reserve(qMin(n, 4096));
            // A record at a time, not a look-up for every value.
            for (int taken = 0; taken < n; ++taken, ++r.position) {
                const QVector<QVariant> *values = r.cursor->record(r.position);
                if (!values)
                    break;
                for (int c = 0; c < fields; ++c)
                    columns[c].append(values->at(c));
            }
            QVariantList result;
            result.reserve(fields);
            for (QVariantList &column : columns)
                result.append(QVariant(std::move(column)));
            return result;
        }
        if (f == QLatin1String("Move(int,AdBookmarkFirst)")) {
            const int n = a1.toInt();
            // Moving onto EOF is allowed, beyond it is an error that still
            // leaves the cursor at EOF, as ADO's own.
            if (n < 0) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            // n counts from the first record, not from the current one. With 3 records Move(3)
            // fetches record 2 and lands on EOF, Move(5) raises with position 5, where EOF reads
            // true as well, and Move(0) works even on an empty recordset.
            r.position = n;
            if (n > 0 && !r.cursor->fetch(n - 1)) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            return QVariant();
        }
    }
    raise(QStringLiteral("Unknown name: %1").arg(f));
    return QVariant();
}

// Returns a new object owned by this one, or null after raising. On an object without a node it
// returns null and raises nothing.
QAxObject *QAxObject::querySubObject(const char *name, const QVariant &a1, const QVariant &a2)
{
    Q_UNUSED(a2);
    if (!m_node)
        return nullptr;
    const QString f = QString::fromLatin1(name);
    checkFault(f);
    if (m_node->kind == Node::Connection) {
        auto &c = *m_node->connection;
        const bool execute = f == QLatin1String("Execute(QString)");
        if (execute || f == QLatin1String("OpenSchema(int)")) {
            if (!c.open) {
                raise(QString::fromLatin1(ado::kClosed));
                return nullptr;
            }
            QString error;
            auto cursor = execute ? c.engine->execute(a1.toString(), error) : c.engine->openSchema(a1.toInt(), error);
            if (!cursor) {
                raise(error);
                return nullptr;
            }
            auto node = std::make_shared<Node>();
            node->kind = Node::Recordset;
            node->connection = m_node->connection;
            node->recordset = std::make_shared<ado::RecordsetState>();
            node->recordset->cursor = std::move(cursor);
            return child(node);
        }
    } else if (m_node->kind == Node::Recordset && f == QLatin1String("Fields")) {
        // A result without columns, as from a statement that yields no records, counts as a closed
        // recordset.
        if (m_node->recordset->cursor->names.isEmpty()) {
            raise(QString::fromLatin1(ado::kClosed));
            return nullptr;
        }
        // Copying the node copies its shared pointers, so the Fields object follows later moves
        // and filters of this recordset.
        auto node = std::make_shared<Node>(*m_node);
        node->kind = Node::Fields;
        return child(node);
    } else if (m_node->kind == Node::Fields && (f == QLatin1String("Item(int)") || f == QLatin1String("Item(QString)"))) {
        const auto &names = m_node->recordset->cursor->names;
        int index = -1;
        if (f == QLatin1String("Item(int)")) {
            index = a1.toInt();
        } else {
            // Names match without regard to case, and the first of several equal names wins.
            for (int i = 0; i < names.size(); ++i)
                if (names.at(i).compare(a1.toString(), Qt::CaseInsensitive) == 0) {
                    index = i;
                    break;
                }
        }
        if (index < 0 || index >= names.size()) {
            raise(QString::fromLatin1(ado::kNoItem));
            return nullptr;
        }
        // The column is fixed here but the row is not: Value reads whichever record the shared
        // position is on at that time.
        auto node = std::make_shared<Node>(*m_node);
        node->kind = Node::Field;
        node->column = index;
        return child(node);
    }
    raise(QStringLiteral("Unknown name: %1").arg(f));
    return nullptr;
}

QVariant QAxObject::property(const char *name) const
{
    if (!m_node)
        return QVariant();
    const QString p = QString::fromLatin1(name);
    checkFault(p);
    switch (m_node->kind) {
    case Node::Connection:
        if (p == QLatin1String("ConnectionTimeout"))
            return m_node->connection->timeoutSeconds;
        if (p == QLatin1String("State"))
            return m_node->connection->open ? 1 : 0;
        break;
    case Node::Recordset:
        // EOF is worked out by trying to fetch the current row, so it holds for any position past
        // the end.
        if (p == QLatin1String("EOF"))
            return !m_node->recordset->cursor->fetch(m_node->recordset->position);
        // No move here goes before the first record, so BOF is true just for an empty recordset.
        if (p == QLatin1String("BOF"))
            return !m_node->recordset->cursor->fetch(0);
        break;
    case Node::Command:
        if (p == QLatin1String("CommandText"))
            return m_node->commandText;
        break;
    case Node::Fields:
        if (p == QLatin1String("Count"))
            return m_node->recordset->cursor->names.size();
        break;
    case Node::Field: {
        const auto &cursor = m_node->recordset->cursor;
        if (p == QLatin1String("Name"))
            return cursor->names.value(m_node->column);
        if (p == QLatin1String("Type"))
            return cursor->types.value(m_node->column);
        if (p == QLatin1String("Value")) {
            // The fetch has to succeed before value() is asked for the row; at EOF the caller gets
            // an error and a null value.
            const int row = m_node->recordset->position;
            if (!cursor->fetch(row)) {
                raise(QString::fromLatin1(ado::kNoRecord));
                return QVariant();
            }
            return cursor->value(row, m_node->column);
        }
        break;
    }
    }
    raise(QStringLiteral("Unknown name: %1").arg(p));
    return QVariant();
}

bool QAxObject::setProperty(const char *name, const QVariant &value)
{
    if (!m_node)
        return false;
    const QString p = QString::fromLatin1(name);
    checkFault(p);
    if (m_node->kind == Node::Connection && p == QLatin1String("ConnectionTimeout")) {
        m_node->connection->timeoutSeconds = value.toInt();
        return true;
    }
    if (m_node->kind == Node::Command && p == QLatin1String("CommandText")) {
        m_node->commandText = value.toString();
        return true;
    }
    if (m_node->kind == Node::Command && p == QLatin1String("ActiveConnection")) {
        // Takes what asVariant() gives. Another kind of object, or a connection without a node, is
        // refused and the earlier binding stays.
        auto *other = qobject_cast<QAxObject *>(value.value<QObject *>());
        if (!other || !other->m_node || other->m_node->kind != Node::Connection) {
            raise(QString::fromLatin1(ado::kNoConnection));
            return false;
        }
        // The state is shared, not copied: if the connection is closed or destroyed later, Execute
        // finds open false and raises.
        m_node->connection = other->m_node->connection;
        return true;
    }
    if (m_node->kind == Node::Recordset && p == QLatin1String("Filter")) {
        QString field, literal;
        if (!ado::parseFilter(value.toString(), field, literal)) {
            raise(QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."));
            return false;
        }
        auto &r = *m_node->recordset;
        const int column = r.cursor->names.indexOf(field);
        if (column < 0) {
            raise(QString::fromLatin1(ado::kNoItem));
            return false;
        }
        // The matching rows are copied into a table of their own, and the cursor is replaced after
        // the loop because the loop still reads the old one. Names and types keep their order, so
        // the column of a Field object made earlier stays right. A second Filter works on the rows
        // the first one left.
        auto filtered = std::make_shared<ado::TableCursor>();
        filtered->names = r.cursor->names;
        filtered->types = r.cursor->types;
        for (int row = 0; r.cursor->fetch(row); ++row) {
            if (r.cursor->value(row, column).toString().compare(literal, Qt::CaseInsensitive) != 0)
                continue;
            QVector<QVariant> values;
            for (int c = 0; c < filtered->names.size(); ++c)
                values.append(r.cursor->value(row, c));
            filtered->rows.append(values);
        }
        r.cursor = filtered;
        // Positions of the old cursor mean nothing in the new one, so reading restarts at the
        // first match, or at EOF when none matched.
        r.position = 0;
        return true;
    }
    raise(QStringLiteral("Unknown name: %1").arg(p));
    return false;
}
