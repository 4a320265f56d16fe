/*
 * Declares a page with a single file entry, whose text is the whole state and is sent on by a slot
 * whenever it changes.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The database file of an SQLite3 or Excel connection.
class SqlSettingSqlite : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingSqlite(QWidget *parent = nullptr);
    QLineEdit *fileEdit() const { return file; }
    QPushButton *openButton() const { return open; }

public slots:
    void on_ClickOpenFile();
    void on_changeFileName(const QString &text);

private:
    QLineEdit *file = nullptr;
    QPushButton *open = nullptr;
};
