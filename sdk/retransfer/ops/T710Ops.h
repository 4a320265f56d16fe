// The operation layer: one function per export.
#pragma once

#include "runtime/T710Error.h"

namespace t710 {

int T710InitLibraryOrg();
int T710ExitLibraryOrg();
// Retry counts of the magnetic-stripe reads (bit 0) and writes (bit 1).
int T710OprRetryCtrlOrg(unsigned int iMode, unsigned char cTryTimes);
// Operations that come with later work answer "not implemented".
int T710NotYetOrg(const char* exportName);

}  // namespace t710
