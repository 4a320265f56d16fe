/*
 * Declares a page whose edits are reachable through accessors and whose slots each pass one value
 * to the connection dialog. The edits belong to the widget tree, so callers must not delete them.
 */
#pragma once

#include <QRegExp>
#include <QWidget>

class QLineEdit;

// Server, port, database and login of a MySQL or Oracle connection.
class SqlSettingMySQL : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingMySQL(QWidget *parent = nullptr);
    void setPortText(const QString &text);
    QLineEdit *serverEdit() const { return server; }
    QLineEdit *portEdit() const { return port; }
    QLineEdit *databaseEdit() const { return database; }
    QLineEdit *userEdit() const { return user; }
    QLineEdit *passwordEdit() const { return password; }

public slots:
    void updateMySqlServer(const QString &text);
    void updateMySqlPort(const QString &text);
    void updateMySqlDBName(const QString &text);
    void updateMysqlUserName(const QString &text);
    void updateMySqlPassword(const QString &text);

private:
    // One to five digits. As a member initialiser it is ready before the constructor body builds
    // the validator from it.
    QRegExp portPattern{QStringLiteral("^[0-9]{1,5}$")};
    QLineEdit *server = nullptr;
    QLineEdit *port = nullptr;
    QLineEdit *database = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
};
