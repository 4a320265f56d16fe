/*
 * Declares the ODBC page, which holds its state in its widgets: the checked radio button selects
 * the view, and the slots carry changes to the connection dialog. The accessors hand out widgets
 * that the page's widget tree owns.
 */
#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The data source of an ODBC connection: a user or system DSN from the
// driver manager's list, or a file DSN, and an optional login.
class SqlSettingODBC : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingODBC(QWidget *parent = nullptr);
    QRadioButton *userButton() const { return userDsn; }
    QRadioButton *systemButton() const { return systemDsn; }
    QRadioButton *fileButton() const { return fileDsn; }
    QListWidget *sourceList() const { return sources; }
    QLineEdit *fileEdit() const { return file; }
    QGroupBox *loginBox() const { return login; }
    QLineEdit *userEdit() const { return user; }
    QLineEdit *passwordEdit() const { return password; }
    QPushButton *adminButton() const { return admin; }

public slots:
    // Also serves as the refresh: it may be called at any time to bring the view and the list in
    // line with the checked button.
    void on_clickDSNType();
    void on_clickDSNAdmin();
    void on_clickDSNFileOpen();
    // Takes either a source name from the list or the path of a DSN file.
    void on_changeDBName(const QString &text);
    void on_clickUserAuth(bool checked);
    void on_editUserName(const QString &text);
    void on_editUserPassword(const QString &text);

private:
    QRadioButton *userDsn = nullptr;
    QRadioButton *systemDsn = nullptr;
    QRadioButton *fileDsn = nullptr;
    // Page 0 holds sources, page 1 holds file and open.
    QStackedWidget *views = nullptr;
    QListWidget *sources = nullptr;
    QLineEdit *file = nullptr;
    QPushButton *open = nullptr;
    QPushButton *admin = nullptr;
    // Its check mark is the on/off state of the login, separate from the texts inside it.
    QGroupBox *login = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
};
