#pragma once

#include <QString>

#include "common/dialogs/MenuSignalType.h"
#include "design/widgets/ZoomBarPanel.h"

// The bottom tool bar of the print page. Least form: the zoom value it shows,
// the zoom it asks for, whether its "Save" button shows, and the commands
// its buttons send.
class BottomToolPagePrint : public ZoomBarPanel
{
    Q_OBJECT

public:
    explicit BottomToolPagePrint(QWidget* parent = nullptr) : ZoomBarPanel(parent) {}

    int zoomValue() const { return m_zoom; }
    void setSaveButtonVisible(bool visible) { m_saveVisible = visible; }
    bool isSaveButtonVisible() const { return m_saveVisible; }

public Q_SLOTS:
    void setZoomValue(int value) override { m_zoom = value; }

Q_SIGNALS:
    void signalType(MENU_SIGNAL_TYPE type);

private:
    int m_zoom = 0;
    bool m_saveVisible = false;
};
