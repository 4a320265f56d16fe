/*
 * Declares the ribbon part maker that works with plain Qt widgets; it has no fields, because the
 * layout position is stored on each section.
 */
#pragma once

#include "cards/RibbonPartMaker.h"

// Ribbon parts of plain Qt widgets: a section is a widget with a grid.
class PlainRibbonPartMaker : public RibbonPartMaker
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
