// One set of reader operations over three back ends: dcrf32 readers (kind
// 1), the printer's magnetic-encoder module (kind 2) and PC/SC (kind 3).
// Each operation checks its handle, dispatches on the kind and hands the
// back end's result back unchanged.
#pragma once

#include <cstdint>

#include "readers/ACTMagRW.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

enum VTReaderKind : int32_t {
    VT_READER_DCRF32 = 1,
    VT_READER_ACTMAG = 2,
    VT_READER_PCSC = 3,
};

struct VTReaderModule {
    void* library = nullptr;         // the loaded dcrf32 library (kind 1)
    int32_t kind = 0;
    void* backendContext = nullptr;  // the PC/SC context (kind 3)
};

struct VTReaderContext {
    int64_t device = 0;  // dcrf32 reader handle
    int32_t kind = 0;
    uint8_t option = 0;  // beep on open
    int32_t connMode = 1;
    uint8_t cardType = 0;  // of the last successful find
    void* backendContext = nullptr;
    void* pcscReader = nullptr;  // opened PC/SC reader (kind 3)
    void* library = nullptr;
};

VTRESULT VTLoadReaderModule(const char* szVendor, const char* pSzDllName, VTReaderModule** pHandle,
                            const void* pExtraParams);
VTRESULT VTFreeReaderModule(VTReaderModule* hHandle);
VTRESULT VTCreateCardReader(VTReaderModule* hHandle, VTReaderContext** pHandle);
VTRESULT VTDestroyCardReader(VTReaderContext* hHandle);
VTRESULT VTSetConnMode(VTReaderContext* hHandle, int32_t iMode);
VTRESULT VTSetReaderConfigure(VTReaderContext* hHandle, const uint8_t* pInOpt);
VTRESULT VTOpenCardReader(VTReaderContext* hHandle, const char* szDevDesc);
VTRESULT VTCloseCardReader(VTReaderContext* hHandle);
VTRESULT VTReaderHaveCard(VTReaderContext* hHandle, int32_t* pIFlag);
VTRESULT VTInjectCardReader(VTReaderContext* hHandle, uint8_t ucTimes, uint8_t ucMode);
VTRESULT VTEjectCardReader(VTReaderContext* hHandle, uint8_t ucTimes, uint8_t ucMode);
VTRESULT VTFindCard(VTReaderContext* hHandle, int32_t iMode, int32_t iIsStrHex, int32_t nSlotNum, uint8_t ucCardtype,
                    char* pSnr, uint32_t* pUiSnrLen);
VTRESULT VTCPUResetUserCard(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucCardtype, char* pResetInfo,
                            uint8_t* pUcResetInfolen);
VTRESULT VTCPUExecuteAPDU(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucCardtype, const uint8_t* pUcSAPDU,
                          uint32_t uiSAPDULen, uint8_t* pUcRAPDU, uint32_t* pUiRAPDULen);
VTRESULT VTM1CardVerify(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucPwdType, uint8_t ucAddr,
                        const uint8_t* pSzPassbuff);
VTRESULT VTM1CardRead(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucAddr, char* pSzData);
VTRESULT VTM1CardWrite(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucAddr, const char* pSzData);
// Three-track form.
VTRESULT VTMAGCardRead(VTReaderContext* hHandle, uint8_t ucTimeout, uint8_t* pTrack1Data, uint32_t* pTrack1Len,
                       uint8_t* pTrack2Data, uint32_t* pTrack2Len, uint8_t* pTrack3Data, uint32_t* pTrack3Len);
VTRESULT VTMAGCardWrite(VTReaderContext* hHandle, uint8_t ucTimeout, uint8_t* pTrack1Data, uint32_t* pTrack1Len,
                        uint8_t* pTrack2Data, uint32_t* pTrack2Len, uint8_t* pTrack3Data, uint32_t* pTrack3Len);
// Track-record form (MagTracksData in pBuf; bit 0..2 of unTracks select).
VTRESULT VTMAGCardRead(VTReaderContext* hHandle, uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode,
                       uint32_t unTimeout);
VTRESULT VTMAGCardWrite(VTReaderContext* hHandle, uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode,
                        uint32_t unTimeout);
VTRESULT VTGetCardReaderType(VTReaderContext* hHandle, int32_t* pIType);
VTRESULT VTMagCardSettings(VTReaderContext* hHandle, uint8_t ucMode, uint32_t uiTimeout);
VTRESULT VTMagCardSetLanguage(VTReaderContext* hHandle, int32_t iLang);

}  // namespace vtpq5x
