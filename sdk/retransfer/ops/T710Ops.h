// The operation layer: one function per export.
#pragma once

#include "runtime/T710Error.h"

namespace t710 {

int T710InitLibraryOrg();
int T710ExitLibraryOrg();
// Operations that come with later work answer "not implemented".
int T710NotYetOrg(const char* exportName);

}  // namespace t710
