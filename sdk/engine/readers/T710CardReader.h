// The card-reader facade the printer operations call, over the desktop
// reader's vendor library (loaded at run time by its full path beside this
// library). One process-wide reader handle; one lock serialises the calls.
#pragma once

#include <mutex>
#include <string>

#include "readers/T710ReaderSession.h"

namespace t710 {

#include "readers/T710ReaderCalls.inc"
int VTInjectCardReader(unsigned char time_s, unsigned char mode);
int VTCardMove(unsigned char time_s, unsigned char mode);
// The direct library's moves: inject with mode 2, move with time 3, both
// logging their parameters.
int VTInjectCardReaderFixedMode(unsigned char time_s);
int VTCardMoveFixedTime(unsigned char mode);
// The reader's version text (the caller gives at least 512 bytes).
int VTGetReaderVersion(unsigned char* pUcdcver);
int VTContactCPUPowerOff();
// Serialises reader work across threads (recursive: the facade takes it too).
std::recursive_mutex& ReaderLock();

struct ReaderNoHold {};
// Opens the reader for one operation and closes it on every way out.
using ReaderSession = BasicReaderSession<ReaderNoHold, &VTOpenCardReader, &VTCloseCardReader>;

}  // namespace t710
