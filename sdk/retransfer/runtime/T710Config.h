// The configuration read at initialisation.
#pragma once

#include "runtime/T710CommData.h"

namespace t710 {

// Reads the settings file and the two configuration images into the context.
int T710LoadConfiguration(CPrtFunCommData& ctx);

}  // namespace t710
