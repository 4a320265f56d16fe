// The dcrf32 and PC/SC back ends are not part of this build yet: loading
// either answers "not currently supported", so nothing below is reached.
#define VT_LOG_SOURCE "CardReader"
#include "readers/ReaderBackends.h"

namespace vtpq5x {

namespace {
// Both back ends refuse with this one word, whose code 10703 is also what an unset transport entry
// answers, so callers can handle both cases in one way.
constexpr VTRESULT kNotSupported = VTMakeResult(10703);
}

// The out pointer is not written, so after the refusal it still holds whatever the caller put
// there. Go by the result word, not by the pointer.
VTRESULT DC_LoadDcrf32Lib(const char*, void**) { return kNotSupported; }
// Release and close answer 0 instead of the refusal, so a clean-up path that runs with nothing
// loaded does not add an error of its own.
VTRESULT DC_FreeDcrf32Lib(void*) { return 0; }
VTRESULT DC_OpenCardReader(void*, int64_t*, int32_t, uint8_t, const char*) { return kNotSupported; }
VTRESULT DC_CloseCardReader(void*, int64_t) { return 0; }
VTRESULT DC_ReaderHaveCard(void*, int64_t, int32_t*) { return kNotSupported; }
VTRESULT DC_InjectCardReader(void*, int64_t, uint8_t, uint8_t) { return kNotSupported; }
VTRESULT DC_EjectCardReader(void*, int64_t, uint8_t, uint8_t) { return kNotSupported; }
VTRESULT DC_SetCardMode(void*, int64_t, int32_t, int32_t, int32_t, uint8_t, char*, uint32_t*) { return kNotSupported; }
VTRESULT DC_CPU_ResetUserCard(void*, int64_t, int32_t, uint8_t, char*, uint8_t*, uint8_t, VTReaderContext*) {
    return kNotSupported;
}
VTRESULT DC_CPU_ExchangeAPDU(void*, int64_t, int32_t, uint8_t, const uint8_t*, uint32_t, uint8_t*, uint32_t*) {
    return kNotSupported;
}
VTRESULT DC_M1_VerifyCard(void*, int64_t, int32_t, uint8_t, uint8_t, const uint8_t*) { return kNotSupported; }
VTRESULT DC_M1_CardRead(void*, int64_t, int32_t, uint8_t, char*) { return kNotSupported; }
VTRESULT DC_M1_CardWrite(void*, int64_t, int32_t, uint8_t, const char*) { return kNotSupported; }
// Neither the track buffers nor the lengths are touched; a length left from an earlier read must
// not be taken for data after this result.
VTRESULT DC_MAG_CardRead(void*, int64_t, uint8_t, uint8_t*, uint32_t*, uint8_t*, uint32_t*, uint8_t*, uint32_t*) {
    return kNotSupported;
}

VTRESULT Ely_InitReaderContext(void**) { return kNotSupported; }
// As with the dcrf32 release, there is nothing to give back, so clearing a context that was never
// made counts as done.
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
