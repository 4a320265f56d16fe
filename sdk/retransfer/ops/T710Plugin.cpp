#include "ops/T710Plugin.h"

namespace t710 {

int LoadPluginLib(CPrtFunCommData&) { return 0; }
void FreePluginLib(bool) {}

}  // namespace t710
