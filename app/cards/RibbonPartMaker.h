#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// How the card management head page gets its ribbon sections and buttons.
// The ribbon kit lives above the card pages, so the shell hands its own
// maker in; PlainRibbonPartMaker is the stand-in of plain Qt widgets.
// Sizes are in rem.
class RibbonPartMaker
{
public:
    virtual ~RibbonPartMaker() = default;

    // A section without caption or separator.
    virtual QWidget *createSection() = 0;
    // Two grid rows and two columns at the section's next free column.
    virtual void addLargeButton(QWidget *section, QWidget *button) = 0;
    // One column in the current row.
    virtual void addSmallButton(QWidget *section, QWidget *button) = 0;
    virtual void newRow(QWidget *section) = 0;
    // Text under the icon, not checkable.
    virtual QAbstractButton *createToolButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                              const QSize &size, const QSize &iconSize, int fontSize) = 0;
    // Icon and text beside each other.
    virtual QAbstractButton *createPushButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                              const QSize &size, const QSize &iconSize) = 0;
};
