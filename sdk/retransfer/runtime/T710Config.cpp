#include "runtime/T710Config.h"

namespace t710 {

int T710LoadConfiguration(CPrtFunCommData&) { return 0; }

}  // namespace t710
