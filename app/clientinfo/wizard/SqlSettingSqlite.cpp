/*
 * Offers one file edit with a browse button and passes its text to the dialog as the database
 * name. The same page serves SQLite3 and Excel connections, and the dialog's current kind decides
 * which file chooser opens.
 */
#include "clientinfo/wizard/SqlSettingSqlite.h"

#include "clientinfo/wizard/SettingsPageKit.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/FileDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SettingsPageKit;

SqlSettingSqlite::SqlSettingSqlite(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    file = lineEdit();
    open = createColouredButton(70, 32, 14, QStringLiteral("..."), QStringLiteral("#08a174"),
                                QStringLiteral("#13b585"), QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 4);
    row->addWidget(fieldLabel(tr("Database file:")));
    row->addWidget(file);
    row->addWidget(open);
    outer->addLayout(row);
    outer->addStretch();
    connect(open, &QPushButton::clicked, this, &SqlSettingSqlite::on_ClickOpenFile);
    connect(file, &QLineEdit::textChanged, this, &SqlSettingSqlite::on_changeFileName);
}

void SqlSettingSqlite::on_ClickOpenFile()
{
    // The kind is read at each click, since the page outlives a change of kind. With no dialog, or
    // any kind other than exactly "Microsoft Excel", the SQLite chooser is used, which passes no
    // file filter.
    SqlConnectDialog *w = wizard();
    const bool excel = w && w->kind() == QLatin1String("Microsoft Excel");
    const QString path = excel ? openFileDialog(this, tr("Select Microsoft Excel file"), Tools::writableLocation(),
                                                QStringLiteral("Microsoft Excel(*.xls *.xlsx *.et)"))
                               : openFileDialog(this, tr("Select Sqlite3 file"), Tools::writableLocation());
    // An empty path changes nothing. A chosen one travels through textChanged to
    // on_changeFileName.
    if (!path.isEmpty())
        file->setText(path);
}

void SqlSettingSqlite::on_changeFileName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setDatabaseName(text);
}
