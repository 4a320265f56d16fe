/*
 * Declares the SQL Server page, where the state of sqlAuth governs both the login widgets and the
 * dialog's authentication flag. The slots write to the dialog and the accessors lend out widgets
 * the page owns.
 */
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

// Server, database and authentication of a Microsoft SQL Server connection.
class SqlSettingOLEDBSQLSERVER : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingOLEDBSQLSERVER(QWidget *parent = nullptr);
    QLineEdit *serverEdit() const { return server; }
    QLineEdit *databaseEdit() const { return database; }
    QLineEdit *userEdit() const { return user; }
    QLineEdit *passwordEdit() const { return password; }
    QRadioButton *windowsButton() const { return windows; }
    QRadioButton *sqlButton() const { return sqlAuth; }

public slots:
    // checked is the state of the SQL Server button, not of the Windows one.
    void on_ClickAuditSQL(bool checked);
    void on_changeServer(const QString &text);
    void on_changeDBName(const QString &text);
    void on_changeUserName(const QString &text);
    void on_changePassword(const QString &text);

private:
    QLineEdit *server = nullptr;
    QLineEdit *database = nullptr;
    QRadioButton *windows = nullptr;
    QRadioButton *sqlAuth = nullptr;
    // The two labels are kept as members so that they can be greyed together with their edits.
    QLabel *userLabel = nullptr;
    QLabel *passwordLabel = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
};
