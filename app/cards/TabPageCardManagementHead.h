#pragma once

#include "common/dialogs/MenuSignalType.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class RibbonPartMaker;

// The ribbon page of the card management page: paste, cut and copy, folder
// and template commands, export and import. Buttons only emit their
// command code; which ones show depends on whether the current template
// tab is the user template. The shell hands in its ribbon kit as the part
// maker; without one, plain widgets are used.
class TabPageCardManagementHead : public QWidget
{
    Q_OBJECT

public:
    explicit TabPageCardManagementHead(QWidget *parent = nullptr, RibbonPartMaker *maker = nullptr);
    ~TabPageCardManagementHead() override;

    void showUserTemplateSections();
    void showSystemTemplateSections();

    // Buttons and sections by key ("Paste", "FolderEdit", ...).
    QHash<QString, QWidget *> widgets() const { return m_widgets; }
    // Every button by its name in the ribbon ("Export" included).
    QAbstractButton *button(const QString &name) const { return m_buttons.value(name); }
    QList<QWidget *> sections() const { return m_sections; }

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLanguageWidths(int languageIndex);

    QHash<QString, QWidget *> m_widgets;
    QHash<QString, QAbstractButton *> m_buttons;
    QList<QWidget *> m_sections;
    QHBoxLayout *m_row = nullptr;
};
