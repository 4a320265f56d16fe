// This library's card-reader facade over the desktop reader's vendor library
// (libdcrf32.so beside this library), built from the retransfer library's
// facade source with readers/M420ReaderTraits.h. It differs from that
// library's facade: the in-reader move takes only a mode (time 3), the
// reader eject takes its caller's time and mode, and the reader version and
// the contact-card power-off exist only here. One process-wide reader handle;
// one lock serialises the calls, and a ReaderSession holds it for a whole
// open-work-close sequence.
#pragma once

#include <mutex>
#include <string>

#include "readers/T710ReaderSession.h"

namespace m420 {

#include "readers/T710ReaderCalls.inc"
// Takes the card in with mode 2.
int VTInjectCardReader(unsigned char time_s);
// Mode 0 first clamps the card at the front; the reader's time is 3.
int VTCardMove(unsigned char mode);
// The reader's version text (the caller gives at least 512 bytes).
int VTGetReaderVersion(unsigned char* pUcdcver);
int VTContactCPUPowerOff();

// Serialises reader work across threads (recursive: the facade takes it too).
std::recursive_mutex& ReaderLock();

struct ReaderLockHold {
    std::lock_guard<std::recursive_mutex> guard{ReaderLock()};
};
// Opens the reader for one operation, holding the lock, and closes it on
// every way out.
using ReaderSession = t710::BasicReaderSession<ReaderLockHold, &VTOpenCardReader, &VTCloseCardReader>;

}  // namespace m420
