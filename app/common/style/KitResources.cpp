#include "common/style/KitResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void registerKit()
{
    Q_INIT_RESOURCE(kit);
}

void initKitResources()
{
    registerKit();
}
