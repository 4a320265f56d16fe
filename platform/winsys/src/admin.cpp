#include "winsys/admin.h"

#include <unistd.h>

namespace winsys {

bool isRunningAsAdministrator()
{
    return geteuid() == 0;
}

} // namespace winsys
