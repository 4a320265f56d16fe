#pragma once

#include <QSqlDatabase>
#include <QString>

class QTConnection;

// The local SQLite database PLDB.ac1.
//
// The program-wide QTConnection is opened once on the GUI thread. A
// connection is never shared across threads: every other thread that runs
// local statements (thread-pool jobs, the print worker) gets its own
// connection to the same file on first use, closed when that thread ends or
// when the local database is closed. All connections run in WAL mode with a
// busy timeout, so readers on one thread never block on a writer elsewhere.
//
// Every local statement takes its handle from LocalDatabase::handle() (or
// DAOProtocol::database, which returns the same).
namespace LocalDatabase
{
constexpr const char fileName[] = "PLDB.ac1";

// The program-wide connection object.
QTConnection &connection();

// Opens the file at path on the program-wide connection (the calling thread
// becomes its owner). Returns the driver's error text, empty on success.
QString open(const QString &path);
// Closes the program-wide connection and every per-thread connection. Also
// run automatically when the application object is destroyed, so no Qt SQL
// connection outlives it. A second call changes nothing.
void close();

bool isOpen();
// The path that the last successful open used.
QString path();

// The calling thread's handle on the local database: the program-wide
// connection on its owner thread, a connection of the thread's own
// elsewhere. Invalid while the local database is not open.
QSqlDatabase handle();
} // namespace LocalDatabase
