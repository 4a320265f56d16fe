// Opens the local database on the GUI thread and on a worker thread that
// outlives the application object, then destroys the application object
// without closing anything, as a program that leaves main early would. No
// Qt SQL connection may be left by then; the sanitizers catch a late
// teardown when the worker ends afterwards.
#include "common/tools/Tools.h"
#include "database/local/LocalDatabase.h"

#include <QApplication>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <thread>

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    QSemaphore ready, finish;
    bool workerOk = false;
    std::thread worker;
    {
        QApplication app(argc, argv);
        Tools::applicationDirectory = dir.path();
        if (!Tools::openLocalDatabase().isEmpty()) {
            std::fprintf(stderr, "open failed\n");
            return 3;
        }
        QSqlQuery(LocalDatabase::handle()).exec("CREATE TABLE t (v INTEGER)");
        worker = std::thread([&] {
            workerOk = QSqlQuery(LocalDatabase::handle()).exec("INSERT INTO t VALUES (1)");
            ready.release();
            finish.acquire();
            // The database is gone now: statements fail, nothing crashes.
            QSqlQuery(LocalDatabase::handle()).exec("INSERT INTO t VALUES (2)");
        });
        ready.acquire();
        if (!workerOk || QSqlDatabase::connectionNames().size() != 2) {
            std::fprintf(stderr, "worker connection missing\n");
            finish.release();
            worker.join();
            return 4;
        }
    }
    const bool clean = QSqlDatabase::connectionNames().isEmpty();
    finish.release();
    worker.join();
    if (!clean) {
        std::fprintf(stderr, "connections outlived the application object\n");
        return 5;
    }
    // A close after the application object is gone changes nothing.
    Tools::closeLocalDatabase();
    return 0;
}
