#include "cards/CardsResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static bool registerCards()
{
    Q_INIT_RESOURCE(cards);
    return true;
}

void initCardsResources()
{
    static const bool registered = registerCards();
    Q_UNUSED(registered);
}
