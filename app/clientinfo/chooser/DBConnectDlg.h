#pragma once

#include <QDialog>

class QPushButton;

// The page shown where a database binding is needed but none exists: one
// "Set Database" button that asks for a connection.
class DBConnectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DBConnectDlg(QWidget* parent = nullptr);

    QPushButton* setDatabaseButton() const { return m_setDatabaseBtn; }

Q_SIGNALS:
    void setdatabaseRequested();

public Q_SLOTS:
    void on_m_setDatabaseBtnClicked();

private:
    QPushButton* m_setDatabaseBtn;
};
