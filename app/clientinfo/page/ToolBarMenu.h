#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QMenu>

class QActionGroup;

// The drop-down of the table (kind 0), row (1) and column (2) buttons of
// the client-information ribbon page. Every entry only sends its code.
class ToolBarMenu : public QMenu
{
    Q_OBJECT
public:
    ToolBarMenu(int kind, QWidget *parent = nullptr);
    int kind() const { return menuKind; }
    void showActions();
    // The entries with a code, in menu order.
    QList<QAction *> entries() const { return actionList; }

signals:
    void signalType(MENU_SIGNAL_TYPE type);

private:
    void init();
    void addEntry(const QString &text, const QString &icon, int code);

    int menuKind = 0;
    QActionGroup *group = nullptr;
    QList<QAction *> actionList;
};
