#pragma once

#include "common/dialogs/MenuSignalType.h"
#include "common/ribbon/TabPagePro.h"

#include <QHash>

class ToolBarMenu;
class ToolBarSection;
class ToolBarToolButton;

// The ribbon page of the "Database" page. Every button and menu entry only
// sends its command code; the controller dispatches it.
class TabPageClientsInfoEdit : public TabPagePro
{
    Q_OBJECT
public:
    explicit TabPageClientsInfoEdit(QWidget *parent = nullptr);

    void setLockButton(bool isLocked);
    void showLocalSections();
    void showExternalSections();

    // The widget table: sections and buttons under their key names.
    QWidget *widgetByKey(const QString &key) const { return widgets.value(key); }
    QStringList keys() const { return widgets.keys(); }
    ToolBarMenu *tableMenu() const { return tableMenuPtr; }
    ToolBarMenu *rowMenu() const { return rowMenuPtr; }
    ToolBarMenu *columnMenu() const { return columnMenuPtr; }

signals:
    void signalType(MENU_SIGNAL_TYPE type);

private:
    void setupUi();
    ToolBarSection *addSection(const QString &key);
    ToolBarToolButton *addButton(ToolBarSection *section, const QString &key, const QString &text,
                                 const QString &tip, const QString &icon, int width, int code);
    void hideAllSections();
    void showLocalButtons();
    void showExternalButtons();

    QHash<QString, QWidget *> widgets;
    ToolBarMenu *tableMenuPtr = nullptr;
    ToolBarMenu *rowMenuPtr = nullptr;
    ToolBarMenu *columnMenuPtr = nullptr;
    ToolBarToolButton *lockButton = nullptr;
};
