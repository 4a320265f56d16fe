#include "properties/PanelResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void registerPanels()
{
    Q_INIT_RESOURCE(panels);
}

void initPanelResources()
{
    static const bool done = (registerPanels(), true);
    Q_UNUSED(done)
}
