#pragma once

#include "common/dialogs/MenuSignalType.h"
#include "common/ribbon/TabPagePro.h"

class QLabel;

// The ribbon page of the settings page: a header with the settings logo
// and title, and no commands.
class TabPageSystemSettings : public TabPagePro
{
    Q_OBJECT
public:
    explicit TabPageSystemSettings(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title; }

signals:
    // Declared like the other ribbon pages'; this page never emits it.
    void signalType(MENU_SIGNAL_TYPE type);

private:
    void setupUi();

    QLabel *title = nullptr;
};
