#pragma once

#include <functional>

#include <QString>

class FieldListPanel;
class LayerNavigationBar;
class ObjectListPanel;
class PrintController;
class QObject;
class QWidget;
class ZoomBarPanel;

// Builders of the print page's parts that the card widgets show. The print
// page sits above this floor, so it hands them in here; a builder left empty
// means that part is not made.
struct CardPagePanels
{
    std::function<ObjectListPanel*(const QString& title, const QString& key)> objectList;
    std::function<FieldListPanel*(QWidget* parent)> fieldList;
    std::function<ZoomBarPanel*(QWidget* parent)> zoomBar;
    std::function<PrintController*(QObject* parent)> printController;
    // The layer bar of a print face: a column for a landscape card, else a strip.
    std::function<LayerNavigationBar*(bool isFront, bool isLandscape)> layerBar;

    static void install(const CardPagePanels& panels);
    static const CardPagePanels& installed();
};
