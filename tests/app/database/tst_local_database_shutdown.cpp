// Opens the local database, uses it from the GUI thread and a pool thread,
// then destroys the application object without closing anything, as a
// program that leaves main early would. Every Qt SQL connection must be
// gone by then; the sanitizers catch a late teardown.
#include "common/tools/Tools.h"
#include "database/local/LocalDatabase.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    {
        QApplication app(argc, argv);
        Tools::applicationDirectory = dir.path();
        if (!Tools::openLocalDatabase().isEmpty()) {
            std::fprintf(stderr, "open failed\n");
            return 3;
        }
        QSqlQuery(LocalDatabase::handle()).exec("CREATE TABLE t (v INTEGER)");
        bool poolOk = false;
        QThreadPool::globalInstance()->start([&poolOk] {
            QSqlQuery q(LocalDatabase::handle());
            poolOk = q.exec("INSERT INTO t VALUES (1)");
        });
        QThreadPool::globalInstance()->waitForDone();
        if (!poolOk) {
            std::fprintf(stderr, "pool insert failed\n");
            return 4;
        }
        if (QSqlDatabase::connectionNames().size() != 2) {
            std::fprintf(stderr, "expected two connections\n");
            return 5;
        }
    }
    if (!QSqlDatabase::connectionNames().isEmpty()) {
        std::fprintf(stderr, "connections outlived the application object\n");
        return 6;
    }
    // A close after the application object is gone changes nothing.
    Tools::closeLocalDatabase();
    return 0;
}
