#include "clientinfo/ClientInfoResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static bool registerClientInfo()
{
    Q_INIT_RESOURCE(clientinfo);
    return true;
}

void initClientInfoResources()
{
    static const bool registered = registerClientInfo();
    Q_UNUSED(registered);
}
