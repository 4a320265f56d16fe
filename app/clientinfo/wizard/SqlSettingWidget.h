/*
 * Declares the container that owns one page for each form layout and shows one at a time.
 * showPageForKind is the way to switch, and it keeps the recorded kind and the page together.
 */
#pragma once

#include <QWidget>

class QStackedWidget;
class SqlSettingMySQL;
class SqlSettingODBC;
class SqlSettingOLEDBACCESS;
class SqlSettingOLEDBSQLSERVER;
class SqlSettingSqlite;

// The wizard's second page: one settings page per kind.
class SqlSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SqlSettingWidget(QWidget *parent = nullptr);
    void showPageForKind(const QString &kind);
    // Empty until showPageForKind has been called, even though a page is already on show.
    QString shownKind() const { return kind; }
    QWidget *currentPage() const;

    SqlSettingODBC *odbcPage() const { return odbc; }
    SqlSettingMySQL *mySqlPage() const { return mySql; }
    // Shared by the Excel and SQLite3 kinds.
    SqlSettingSqlite *filePage() const { return file; }
    SqlSettingOLEDBACCESS *accessPage() const { return access; }
    SqlSettingOLEDBSQLSERVER *sqlServerPage() const { return sqlServer; }
    SqlSettingMySQL *oraclePage() const { return oracle; }

private:
    QString kind;
    QStackedWidget *stack = nullptr;
    SqlSettingODBC *odbc = nullptr;
    SqlSettingMySQL *mySql = nullptr;
    SqlSettingSqlite *file = nullptr;
    SqlSettingOLEDBACCESS *access = nullptr;
    SqlSettingOLEDBSQLSERVER *sqlServer = nullptr;
    // A second instance of the MySQL page, so the two kinds keep separate entries.
    SqlSettingMySQL *oracle = nullptr;
};
