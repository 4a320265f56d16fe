// The library-internal face of the magnetic-encoder module: each operation
// logs, runs one module step and gives the result as a library word.
#pragma once

#include <cstdint>

#include "readers/ACTMagRW.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

VTRESULT VT_ACTMag_InitLib(const ACTMagIO* io);
VTRESULT VT_ACTMag_ReadTracksData(uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode, uint32_t unTimeout);
VTRESULT VT_ACTMag_WriteTracksData(uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode, uint32_t unTimeout);
VTRESULT VT_ACTMag_SetMagCardOpt(uint8_t mode);
VTRESULT VT_ACTMag_SetMagCardLang(int32_t language);

}  // namespace vtpq5x
