/*
 * Holds the one shared set of builders, empty until install() replaces it whole; installed()
 * returns it by reference.
 */
#include "design/widgets/CardPagePanels.h"

namespace {
CardPagePanels& registry()
{
    static CardPagePanels panels;
    return panels;
}
} // namespace

void CardPagePanels::install(const CardPagePanels& panels)
{
    registry() = panels;
}

const CardPagePanels& CardPagePanels::installed()
{
    return registry();
}
