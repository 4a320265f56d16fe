/*
 * Stacks all the settings pages and brings forward the one that fits the chosen database kind. For
 * MySQL and Oracle it also resets the port, both in the page and in the dialog.
 */
#include "clientinfo/wizard/SqlSettingWidget.h"

#include "clientinfo/wizard/SqlConnectDialog.h"
#include "clientinfo/wizard/SqlSettingMySQL.h"
#include "clientinfo/wizard/SqlSettingODBC.h"
#include "clientinfo/wizard/SqlSettingOLEDBACCESS.h"
#include "clientinfo/wizard/SqlSettingOLEDBSQLSERVER.h"
#include "clientinfo/wizard/SqlSettingSqlite.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

SqlSettingWidget::SqlSettingWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    // The pages start without a parent; addWidget below makes the stack their owner. ODBC is added
    // first and is therefore the page shown at the start.
    odbc = new SqlSettingODBC;
    mySql = new SqlSettingMySQL;
    file = new SqlSettingSqlite;
    access = new SqlSettingOLEDBACCESS;
    sqlServer = new SqlSettingOLEDBSQLSERVER;
    oracle = new SqlSettingMySQL;
    for (QWidget *w : std::initializer_list<QWidget *>{odbc, mySql, file, access, sqlServer, oracle})
        stack->addWidget(w);
    layout->addWidget(stack);
}

QWidget *SqlSettingWidget::currentPage() const { return stack->currentWidget(); }

// The names must match exactly. An unknown kind is still recorded, but the page on show stays.
void SqlSettingWidget::showPageForKind(const QString &k)
{
    kind = k;
    if (k == QLatin1String("Microsoft Excel") || k == QLatin1String("SQLite3")) {
        stack->setCurrentWidget(file);
    } else if (k == QLatin1String("Microsoft Access")) {
        stack->setCurrentWidget(access);
    } else if (k == QLatin1String("ODBC")) {
        stack->setCurrentWidget(odbc);
    } else if (k == QLatin1String("Microsoft SQL Server")) {
        stack->setCurrentWidget(sqlServer);
    } else if (k == QLatin1String("MySQL")) {
        stack->setCurrentWidget(mySql);
        mySql->setPortText(QStringLiteral("3306"));
        // Needed although setPortText normally reaches the dialog. After MySQL, Oracle, MySQL the
        // edit still shows 3306, so it emits nothing while the dialog holds 1521.
        if (SqlConnectDialog *w = SqlConnectDialog::current())
            w->setPort(3306);
    } else if (k == QLatin1String("Oracle")) {
        stack->setCurrentWidget(oracle);
        // Oracle reuses the MySQL page class, whose constructor enters 3306, so its own port is
        // written here.
        oracle->setPortText(QStringLiteral("1521"));
        if (SqlConnectDialog *w = SqlConnectDialog::current())
            w->setPort(1521);
    }
}
