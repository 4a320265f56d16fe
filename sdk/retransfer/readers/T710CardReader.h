// The card-reader facade the printer operations call, over the desktop
// reader's vendor library (loaded at run time by its full path beside this
// library). One process-wide reader handle; one lock serialises the calls.
#pragma once

#include <string>

#include "readers/T710ReaderSession.h"

namespace t710 {

#include "readers/T710ReaderCalls.inc"
int VTInjectCardReader(unsigned char time_s, unsigned char mode);
int VTCardMove(unsigned char time_s, unsigned char mode);

struct ReaderNoHold {};
// Opens the reader for one operation and closes it on every way out.
using ReaderSession = BasicReaderSession<ReaderNoHold, &VTOpenCardReader, &VTCloseCardReader>;

}  // namespace t710
