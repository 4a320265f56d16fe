#include "printing/PrintPagePanels.h"

#include <QPointer>

#include "design/widgets/CardPagePanels.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/FieldListWidget.h"
#include "printing/LanscapeBar.h"
#include "printing/ObjListWidget.h"
#include "printing/PortraitBar.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "printing/page/MoveRecordWidget.h"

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

PropertyBar_Print::PageHooks printSideBarHooks(PrintWidget_Print* panel)
{
    PropertyBar_Print::PageHooks hooks;
    // The panel belongs to the print controller and may go first.
    QPointer<PrintWidget_Print> shown(panel);
    hooks.setLayerList = [shown](const PropertyBar_Print::LayerList& layers) {
        if (shown)
            shown->setLayerList(layers);
    };
    hooks.setStartRecordValue = [shown](int record, bool quiet) {
        if (shown)
            shown->setStartRecordValue(record, quiet);
    };
    hooks.setObjectListLayers = [](ObjectListPanel* list, const PropertyBar_Print::LayerList& layers) {
        if (auto* objects = qobject_cast<ObjListWidget*>(list))
            objects->setLayers(layers);
    };

    // The bar owns both widgets, so they outlive every hook it calls.
    auto* fields = new FieldListWidget(nullptr);
    hooks.fieldList = fields;
    hooks.clearFieldList = [fields] { fields->clearList(); };
    hooks.setFieldListTitle = [fields](const QString& side, const QString& layer, const QString& id) {
        fields->setTitle(side, layer, id);
    };
    hooks.setFieldListBinding = [fields](const QString& table, const QString& column, SqlProtocol* source,
                                         bool isLocal, int record) {
        fields->setBinding(table, column, source, isLocal, record);
    };
    hooks.setFieldListRecord = [fields](int record) { fields->setRecord(record); };
    hooks.showFieldList = [fields](QPoint pos) { fields->showListPopup(pos); };

    auto* mover = new MoveRecordWidget;
    hooks.recordMover = mover;
    hooks.updateRecordRange = [mover](int total, int current) { mover->updateRecordRange(total, current); };
    hooks.connectRecordMover = [mover](std::function<void(MENU_SIGNAL_TYPE)> onType,
                                       std::function<void(QPoint)> onDetail) {
        QObject::connect(mover, &MoveRecordWidget::signalType, mover, std::move(onType));
        QObject::connect(mover, &MoveRecordWidget::showDetailedList, mover, std::move(onDetail));
    };
    return hooks;
}

void handOverPrintPanel(PrintController* controller, PropertyBar_Print* bar)
{
    auto* process = qobject_cast<PrinterProcess*>(controller);
    if (!process || !bar || !process->printWidget())
        return;
    bar->setPrintPanel(process->printWidget(), printSideBarHooks(process->printWidget()));
}
