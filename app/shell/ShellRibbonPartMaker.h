#pragma once

#include "cards/RibbonPartMaker.h"

// The shell's ribbon kit handed to the card management head page, so that
// page looks like the other ribbon pages.
class ShellRibbonPartMaker : public RibbonPartMaker
{
public:
    QWidget *createSection() override;
    void addLargeButton(QWidget *section, QWidget *button) override;
    void addSmallButton(QWidget *section, QWidget *button) override;
    void newRow(QWidget *section) override;
    QAbstractButton *createToolButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                      const QSize &size, const QSize &iconSize, int fontSize) override;
    QAbstractButton *createPushButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                      const QSize &size, const QSize &iconSize) override;
};
