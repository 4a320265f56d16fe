// The PC/SC back end is not part of this build yet: loading it answers
// "not currently supported", so nothing below is reached.
#define VT_LOG_SOURCE "CardReader"
#include "readers/ReaderBackends.h"

namespace vtpq5x {

namespace {
constexpr VTRESULT kNotSupported = VTMakeResult(10703);
}

VTRESULT Ely_InitReaderContext(void**) { return kNotSupported; }
VTRESULT Ely_ClearReaderContext(void*) { return 0; }
VTRESULT Ely_OpenCardReader(void*, void**) { return kNotSupported; }
VTRESULT Ely_CloseCardReader(void*) { return 0; }
VTRESULT Ely_SetCardMode(void*, int32_t, int32_t, char*, uint32_t*) { return kNotSupported; }
VTRESULT Ely_CPU_ResetUserCard(void*, int32_t, uint8_t, char*, uint8_t*) { return kNotSupported; }
VTRESULT Ely_CPU_ExchangeAPDU(void*, int32_t, uint8_t, const uint8_t*, uint32_t, uint8_t*, uint32_t*) {
    return kNotSupported;
}
VTRESULT Ely_M1_VerifyCard(void*, int32_t, uint8_t, uint8_t, const uint8_t*) { return kNotSupported; }
VTRESULT Ely_M1_CardRead(void*, int32_t, uint8_t, char*) { return kNotSupported; }
VTRESULT Ely_M1_CardWrite(void*, int32_t, uint8_t, const char*) { return kNotSupported; }

}  // namespace vtpq5x
