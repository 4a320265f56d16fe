#pragma once

namespace winsys {

// True when the process runs with administrator rights (effective root).
bool isRunningAsAdministrator();

} // namespace winsys
