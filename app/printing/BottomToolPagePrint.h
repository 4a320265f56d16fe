#pragma once

#include <QString>

#include "design/widgets/ZoomBarPanel.h"

// The bottom tool bar of the print page. Least form: the zoom value it shows
// and the zoom it asks for.
class BottomToolPagePrint : public ZoomBarPanel
{
    Q_OBJECT

public:
    explicit BottomToolPagePrint(QWidget* parent = nullptr) : ZoomBarPanel(parent) {}

    int zoomValue() const { return m_zoom; }

public Q_SLOTS:
    void setZoomValue(int value) override { m_zoom = value; }

private:
    int m_zoom = 0;
};
