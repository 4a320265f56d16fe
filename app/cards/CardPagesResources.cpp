#include "cards/CardPagesResources.h"

#include "common/style/KitResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static bool registerCardPages()
{
    Q_INIT_RESOURCE(cardpages);
    return true;
}

void initCardPagesResources()
{
    static const bool registered = registerCardPages();
    Q_UNUSED(registered);
    // The pages also use the kit's pictures (radio indicators, close).
    initKitResources();
}
