/*
 * Fills a drop-down with the entries for its kind and turns each triggered entry into a signalType
 * carrying that entry's code. The kind is fixed at construction, and a kind other than 0, 1 or 2
 * gives an empty menu.
 */
#include "clientinfo/page/ToolBarMenu.h"

#include "common/style/StyleSheets.h"

#include <QActionGroup>

ToolBarMenu::ToolBarMenu(int kind, QWidget *parent) : QMenu(parent), menuKind(kind)
{
    group = new QActionGroup(this);
    group->setExclusive(false);
    // Runs last because addEntry puts each action into the group created above.
    init();
}

// Entries made here go into actionList as well as the menu. Separators bypass this method, so for
// kind 1 the menu holds five actions but entries() returns four.
void ToolBarMenu::addEntry(const QString &text, const QString &icon, int code)
{
    QAction *a = addAction(QIcon(icon), text);
    a->setToolTip(text);
    group->addAction(a);
    actionList << a;
    connect(a, &QAction::triggered, this, [this, code] { emit signalType(static_cast<MENU_SIGNAL_TYPE>(code)); });
}

void ToolBarMenu::init()
{
    applyContextMenuStyle(this);
    QFont f = font();
    f.setHintingPreference(QFont::PreferVerticalHinting);
    setFont(f);
    switch (menuKind) {
    case 0:
        addEntry(tr("Create Table"), QStringLiteral(":/Info/Edit/Images/Info_CreateTable.svg"), 27);
        addEntry(tr("Copy Table"), QStringLiteral(":/Info/Edit/Images/Info_CopyTable.svg"), 28);
        addEntry(tr("Delete Table"), QStringLiteral(":/Info/Edit/Images/Info_DeleteTable.svg"), 29);
        addEntry(tr("Rename Table"), QStringLiteral(":/Info/Edit/Images/Info_RenameTable.svg"), 30);
        break;
    case 1:
        addEntry(tr("Create Row"), QStringLiteral(":/Info/Edit/Images/Info_CreateRow.svg"), 36);
        addEntry(tr("Delete Row"), QStringLiteral(":/Info/Edit/Images/Info_DeleteRow.svg"), 39);
        addSeparator();
        addEntry(tr("Copy Row"), QStringLiteral(":/common/Images/Commen_Copy.svg"), 38);
        addEntry(tr("Paste Row"), QStringLiteral(":/common/Images/Commen_Paste.svg"), 37);
        break;
    case 2:
        addEntry(tr("Create Column"), QStringLiteral(":/Info/Edit/Images/Info_CreateColumn.svg"), 32);
        addEntry(tr("Modify Column"), QStringLiteral(":/Info/Edit/Images/Info_ModifyColumn.svg"), 33);
        addEntry(tr("Delete Column"), QStringLiteral(":/Info/Edit/Images/Info_DeleteColumn.svg"), 34);
        break;
    default:
        break;
    }
}

// Leaves every action visible, whatever was hidden before. It goes through actions() rather than
// actionList so that the separator is included.
void ToolBarMenu::showActions()
{
    for (QAction *a : actions())
        a->setVisible(false);
    for (QAction *a : actions())
        a->setVisible(true);
}
