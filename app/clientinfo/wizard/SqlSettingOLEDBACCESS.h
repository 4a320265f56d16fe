/*
 * Declares the Access page, whose slots are driven by its own widgets and write to the connection
 * dialog. The accessors return widgets that stay owned by the page.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The file and login of a Microsoft Access connection.
class SqlSettingOLEDBACCESS : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingOLEDBACCESS(QWidget *parent = nullptr);
    QLineEdit *fileEdit() const { return file; }
    QLineEdit *userEdit() const { return user; }
    QLineEdit *passwordEdit() const { return password; }

public slots:
    void on_ClickOpenFile();
    // The path is handed over as the connection's database name.
    void on_ChangeDBFilePath(const QString &text);
    void on_ChangeUserName(const QString &text);
    void on_ChagngePassword(const QString &text);

private:
    QLineEdit *file = nullptr;
    QPushButton *open = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *password = nullptr;
};
