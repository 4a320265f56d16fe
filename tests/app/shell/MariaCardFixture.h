#pragma once

// Cards of the card store bound to a MariaDB server of the test's own,
// directly ("MySQL") or through Debian's MariaDB ODBC driver under a data
// source of the test's own, and a closer of the real message boxes that
// reads them as the operator does.
#include "CardLifecycleFixture.h"

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixtext.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace mariacards {

inline const char *mariaOdbc() { return "/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so"; }

// The golden card bound to the data source "MariaSource" (or, with a port,
// to the server's database "cards" directly), its first front text reading
// column "name" of "people".
inline QByteArray boundContent(quint16 mysqlPort = 0)
{
    QFile f(QStringLiteral(GOLDEN_CARD));
    f.open(QIODevice::ReadOnly);
    QByteArray bytes = f.readAll();
    if (mysqlPort) {
        bytes.replace("<DB_Name>clients.db</DB_Name>", "<DB_Name>cards</DB_Name>");
        bytes.replace("<DB_Type>QSQLITE</DB_Type>", "<DB_Type>MySQL</DB_Type>");
        bytes.replace("<port>-1</port>", "<port>" + QByteArray::number(mysqlPort) + "</port>");
    } else {
        bytes.replace("<DB_Name>clients.db</DB_Name>", "<DB_Name>MariaSource</DB_Name>");
        bytes.replace("<DB_Type>QSQLITE</DB_Type>", "<DB_Type>ODBC</DB_Type>");
    }
    bytes.replace("<usr></usr>", "<usr>op</usr>");
    bytes.replace("<passwd></passwd>", "<passwd>secret</passwd>");
    const int text = bytes.indexOf("<sourceType>2</sourceType>");
    bytes.replace(text, int(qstrlen("<sourceType>2</sourceType>")), "<sourceType>3</sourceType>");
    const int table = bytes.indexOf("<tableDB></tableDB>", text);
    bytes.replace(table, int(qstrlen("<tableDB></tableDB>")), "<tableDB>people</tableDB>");
    const int column = bytes.indexOf("<columnDB></columnDB>", text);
    bytes.replace(column, int(qstrlen("<columnDB></columnDB>")), "<columnDB>name</columnDB>");
    return bytes;
}

inline ScenixText *boundText(WorkSpace *space)
{
    for (QGraphicsItem *item : space->cardType()->frontCanvas()->items())
        if (auto *t = dynamic_cast<ScenixText *>(item))
            if (t->textSource() == 3)
                return t;
    return nullptr;
}

inline ScenixText *counterText(WorkSpace *space)
{
    for (Canvas *face : space->cardType()->allFaces())
        for (ScenixPrototype *object : face->objManage()->objList())
            if (auto *t = dynamic_cast<ScenixText *>(object))
                if (t->objShape() == SHAPE_COUNTER)
                    return t;
    return nullptr;
}

// The ODBC driver manager's files of the test's own: the MariaDB driver and
// the data source "MariaSource" on the server's port, database "cards".
inline bool writeOdbcFiles(const QString &dir, quint16 port)
{
    QFile drivers(dir + QStringLiteral("/odbcinst.ini"));
    if (!drivers.open(QIODevice::WriteOnly))
        return false;
    drivers.write(QStringLiteral("[MariaDB Unicode]\nDriver=%1\n").arg(QLatin1String(mariaOdbc())).toUtf8());
    drivers.close();
    QFile sources(dir + QStringLiteral("/odbc.ini"));
    if (!sources.open(QIODevice::WriteOnly))
        return false;
    sources.write(
        QStringLiteral("[MariaSource]\nDriver=MariaDB Unicode\nServer=127.0.0.1\nPort=%1\nDatabase=cards\n").arg(port).toUtf8());
    sources.close();
    qputenv("ODBCSYSINI", dir.toUtf8());
    qputenv("ODBCINI", (dir + QStringLiteral("/odbc.ini")).toUtf8());
    return true;
}

// Closes every modal box as soon as it shows and keeps the texts of its
// labels, one line each: a box with a button named in `press` (by a line of
// its text) is answered with that button, any other is accepted.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // The wizard, the print dialog and the job's monitor are the test's to answer;
            // a job's wait dialog closes with its job (accepted, it would fail the job).
            if (!box || !box->isVisible() || box->inherits("SqlConnectDialog") || box->inherits("PrintDialog_Design")
                || box->inherits("BatchPrintMonitorDialog") || box->inherits("RunnableWaitDialogPrototype"))
                return;
            if (onBox)
                onBox();
            QStringList labels;
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    labels << label->text();
            texts << labels.join(QLatin1Char('\n'));
            for (const QString &line : qAsConst(labels)) {
                const QString button = press.value(line);
                if (button.isEmpty())
                    continue;
                for (QPushButton *b : box->findChildren<QPushButton *>()) {
                    if (b->isVisible() && b->text() == button) {
                        b->click();
                        return;
                    }
                }
            }
            box->accept();
        });
        m_timer.start(20);
    }

    // Whether exactly one box was shown and it had this line.
    bool oneWith(const QString &line) const
    {
        return texts.size() == 1 && texts.first().split(QLatin1Char('\n')).contains(line);
    }

    QStringList texts;
    QHash<QString, QString> press;
    // Runs while each box is up, before it is answered.
    std::function<void()> onBox;

private:
    QTimer m_timer;
};

} // namespace mariacards
