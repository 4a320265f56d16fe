#pragma once

#include <QToolButton>

// A flat white tool button of the ribbon, its text under its icon,
// optionally checkable. Sizes and font size in whole rem.
class ToolBarToolButton : public QToolButton
{
    Q_OBJECT
public:
    ToolBarToolButton(const QIcon &icon, const QString &text, const QString &toolTip, const QSize &size,
                      const QSize &iconSize, const int &fontSize, const bool &checkable,
                      QWidget *parent = nullptr);
};
