/*
 * Builds ribbon sections and buttons from the shell's own widget classes behind the plain QWidget
 * and QAbstractButton types of the RibbonPartMaker interface. A caller gets a section from
 * createSection and passes it back to the add and newRow methods, which cast it to ToolBarSection
 * again.
 */
#include "shell/ShellRibbonPartMaker.h"

#include "shell/ToolBarPushButton.h"

#include "common/ribbon/ToolBarSection.h"
#include "common/ribbon/ToolBarToolButton.h"

QWidget *ShellRibbonPartMaker::createSection()
{
    // Made without a parent, so it belongs to the caller until it is placed in a widget.
    return new ToolBarSection(nullptr, QString(), false);
}

void ShellRibbonPartMaker::addLargeButton(QWidget *section, QWidget *button)
{
    // A section of another type, or null, fails the cast and the call does nothing; the button
    // then stays with the caller.
    if (auto *s = qobject_cast<ToolBarSection *>(section))
        s->addLargeButton(button, 0);
}

void ShellRibbonPartMaker::addSmallButton(QWidget *section, QWidget *button)
{
    if (auto *s = qobject_cast<ToolBarSection *>(section))
        s->addSmallButton(button, 0, 1);
}

void ShellRibbonPartMaker::newRow(QWidget *section)
{
    if (auto *s = qobject_cast<ToolBarSection *>(section))
        s->newRow();
}

QAbstractButton *ShellRibbonPartMaker::createToolButton(const QIcon &icon, const QString &text,
                                                        const QString &toolTip, const QSize &size,
                                                        const QSize &iconSize, int fontSize)
{
    return new ToolBarToolButton(icon, text, toolTip, size, iconSize, fontSize, false);
}

QAbstractButton *ShellRibbonPartMaker::createPushButton(const QIcon &icon, const QString &text,
                                                        const QString &toolTip, const QSize &size,
                                                        const QSize &iconSize)
{
    return new ToolBarPushButton(icon, text, toolTip, size, iconSize);
}
