// This library's card-reader facade: the shared facade over the desktop
// reader's vendor library (libdcrf32.so beside this library). It differs from
// the retransfer library's: the in-reader move takes only a mode (time 3),
// the inject always uses mode 2, and the reader version and the contact-card
// power-off are used here. One process-wide reader handle; one lock
// serialises the calls, and a ReaderSession holds it for a whole
// open-work-close sequence.
#pragma once

#include <mutex>
#include <string>

#include "readers/T710CardReader.h"

namespace m420 {

using t710::VOR_EnumComReader;
using t710::VORSetSysRoot;
using t710::VTCloseCardReader;
using t710::VTContactCPUPowerOff;
using t710::VTCPUExchangeAPDU;
using t710::VTCPUResetUserCard;
using t710::VTEjectCardReader;
using t710::VTFreeCardReaderLib;
using t710::VTGetCardType;
using t710::VTGetReaderVersion;
using t710::VTIsCloseBeep;
using t710::VTLoadCardReaderLib;
using t710::VTLoadFundcrf32;
using t710::VTM1CardHalt;
using t710::VTM1CardNum;
using t710::VTM1CardRead;
using t710::VTM1CardWrite;
using t710::VTM1VerifyCard;
using t710::VTMAGCardRead;
using t710::VTOpenCardReader;
using t710::VTReaderHaveCard;
using t710::ReaderLock;

// Takes the card in with mode 2.
inline int VTInjectCardReader(unsigned char time_s) { return t710::VTInjectCardReaderFixedMode(time_s); }
// Mode 0 first clamps the card at the front; the reader's time is 3.
inline int VTCardMove(unsigned char mode) { return t710::VTCardMoveFixedTime(mode); }

struct ReaderLockHold {
    std::lock_guard<std::recursive_mutex> guard{ReaderLock()};
};
// Opens the reader for one operation, holding the lock, and closes it on
// every way out.
using ReaderSession = t710::BasicReaderSession<ReaderLockHold, &VTOpenCardReader, &VTCloseCardReader>;

}  // namespace m420
