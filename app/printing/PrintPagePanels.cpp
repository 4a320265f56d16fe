#include "printing/PrintPagePanels.h"

#include "design/widgets/CardPagePanels.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/FieldListWidget.h"
#include "printing/LanscapeBar.h"
#include "printing/ObjListWidget.h"
#include "printing/PortraitBar.h"
#include "printing/PrinterProcess.h"

void installPrintPagePanels()
{
    CardPagePanels panels;
    panels.objectList = [](const QString& title, const QString& key) -> ObjectListPanel* {
        return new ObjListWidget(title, key);
    };
    panels.fieldList = [](QWidget* parent) -> FieldListPanel* { return new FieldListWidget(parent); };
    panels.zoomBar = [](QWidget* parent) -> ZoomBarPanel* { return new BottomToolPagePrint(parent); };
    panels.printController = [](QObject* parent) -> PrintController* { return new PrinterProcess(parent); };
    panels.layerBar = [](bool isFront, bool isLandscape) -> LayerNavigationBar* {
        if (isLandscape)
            return new LanscapeBar(isFront);
        return new PortraitBar(isFront);
    };
    CardPagePanels::install(panels);
}
