#pragma once

#include <QPushButton>

// A flat white push button of the ribbon. Sizes in whole rem.
class ToolBarPushButton : public QPushButton
{
    Q_OBJECT
public:
    ToolBarPushButton(const QIcon &icon, const QString &text, const QString &toolTip, const QSize &size,
                      const QSize &iconSize, QWidget *parent = nullptr);
};
