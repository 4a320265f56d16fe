#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QHash>
#include <QWidget>

class QHBoxLayout;
class QToolButton;
class ToolBarMenu;

// The ribbon page of the "Database" page. Every button and menu entry only
// sends its command code; the controller dispatches it. The shell's ribbon
// kit lives above this floor, so the page lays out its own sections and
// buttons in the same look; the controller hosts the page in its ribbon.
class TabPageClientsInfoEdit : public QWidget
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setupUi();
    QWidget *addSection(const QString &key);
    QToolButton *addButton(QWidget *section, const QString &key, const QString &text, const QString &tip,
                           const QString &icon, int width, int code);
    void hideAllSections();
    void showLocalButtons();
    void showExternalButtons();

    QHBoxLayout *row = nullptr;
    QHash<QString, QWidget *> widgets;
    ToolBarMenu *tableMenuPtr = nullptr;
    ToolBarMenu *rowMenuPtr = nullptr;
    ToolBarMenu *columnMenuPtr = nullptr;
    QToolButton *lockButton = nullptr;
};
