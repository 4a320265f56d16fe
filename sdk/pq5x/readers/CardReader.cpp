#define VT_LOG_SOURCE "CardReader"
#include "readers/CardReader.h"

#include <cstring>
#include <new>

#include "readers/ReaderBackends.h"
#include "readers/VTACT.h"
#include "runtime/VTLog.h"

namespace vtpq5x {

namespace {

constexpr VTRESULT kNullPoint = VTMakeResult(100);
constexpr VTRESULT kAlloc = VTMakeResult(101);
constexpr VTRESULT kHandleNull = VTMakeResult(106);
constexpr VTRESULT kInvalid = VTMakeResult(110);
constexpr VTRESULT kNoSuchFunction = VTMakeResult(202);

// Handles, buffers and keys are logged by address: a buffer may hold card
// data or lack a terminating zero.
void* Addr(const void* p) { return const_cast<void*>(p); }
#define VT_PTR(x) #x, Addr(x)

VTRESULT NullContext(const char* function) {
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "Pointer is null; RtnCode:%lld;", static_cast<long long>(kNullPoint));
    return kNullPoint;
}

}  // namespace

VTRESULT VTLoadReaderModule(const char* szVendor, const char* pSzDllName, VTReaderModule** pHandle,
                            const void* pExtraParams) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTLoadReaderModule", VT_ARG(szVendor), VT_ARG(pSzDllName), VT_PTR(pHandle),
                VT_PTR(pExtraParams));
    if (!szVendor || !pHandle) {
        vtlog.SetResult(kNullPoint);
        return NullContext("VTLoadReaderModule");
    }
    int32_t kind = 0;
    if (std::strcmp(szVendor, "DECARD") == 0) kind = VT_READER_DCRF32;
    else if (std::strcmp(szVendor, "ACT") == 0) kind = VT_READER_ACTMAG;
    else if (std::strcmp(szVendor, "ELYCTIS") == 0) kind = VT_READER_PCSC;
    else {
        VT_LOG_ERROR("Card reader vendor:%s is invalid", szVendor);
        vtlog.SetResult(kInvalid);
        return kInvalid;
    }
    void* library = nullptr;
    void* backend = nullptr;
    VTRESULT r = 0;
    if (kind == VT_READER_DCRF32) {
        r = DC_LoadDcrf32Lib(pSzDllName, &library);
        if (r != 0) VT_LOG_ERROR_CODE("Failed to load DECARD card reader", r);
    } else if (kind == VT_READER_ACTMAG) {
        r = VT_ACTMag_InitLib(static_cast<const ACTMagIO*>(pExtraParams));
        if (r != 0) VT_LOG_ERROR_CODE("Failed to load the magnetic stripe reader library", r);
    } else {
        r = Ely_InitReaderContext(&backend);
        if (r != 0) VT_LOG_ERROR_CODE("Failed to load the French card reader library", r);
    }
    if (r != 0) {
        vtlog.SetResult(r);
        return r;
    }
    auto* module = new (std::nothrow) VTReaderModule;
    if (!module) {
        if (kind == VT_READER_DCRF32) {
            const VTRESULT f = DC_FreeDcrf32Lib(library);
            if (f != 0) {
                VT_LOG_ERROR("Call VTFreeLibrary Failed");
                return VTMakeResult(80202, VTResultSysErr(f));
            }
        }
        if (kind == VT_READER_PCSC) Ely_ClearReaderContext(backend);
        VT_LOG_ERROR("Create pVTReaderContext memory failed");
        return kAlloc;
    }
    module->library = library;
    module->kind = kind;
    module->backendContext = backend;
    *pHandle = module;
    vtlog.SetResult(0u);
    return 0;
}

VTRESULT VTFreeReaderModule(VTReaderModule* hHandle) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTFreeReaderModule", VT_PTR(hHandle));
    if (!hHandle) return 0;
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32) r = DC_FreeDcrf32Lib(hHandle->library);
    else if (hHandle->kind == VT_READER_PCSC) r = Ely_ClearReaderContext(hHandle->backendContext);
    delete hHandle;
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTCreateCardReader(VTReaderModule* hHandle, VTReaderContext** pHandle) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTCreateCardReader", VT_PTR(hHandle), VT_PTR(pHandle));
    if (!hHandle || !pHandle) {
        VT_LOG_ERROR("The CardReader Module Handle is null");
        vtlog.SetResult(kHandleNull);
        return kHandleNull;
    }
    auto* ctx = new (std::nothrow) VTReaderContext;
    if (!ctx) {
        VT_LOG_ERROR("Creat pVTReaderContext memory failed");
        return kAlloc;
    }
    ctx->kind = hHandle->kind;
    ctx->backendContext = hHandle->backendContext;
    ctx->library = hHandle->library;
    *pHandle = ctx;
    vtlog.SetResult(0u);
    return 0;
}

VTRESULT VTDestroyCardReader(VTReaderContext* hHandle) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTDestroyCardReader", VT_PTR(hHandle));
    delete hHandle;
    return 0;
}

VTRESULT VTSetConnMode(VTReaderContext* hHandle, int32_t iMode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTSetConnMode", VT_PTR(hHandle), VT_ARG(iMode));
    if (!hHandle) return NullContext("VTSetConnMode");
    hHandle->connMode = iMode;
    return 0;
}

VTRESULT VTSetReaderConfigure(VTReaderContext* hHandle, const uint8_t* pInOpt) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTSetReaderConfigure", VT_PTR(hHandle), VT_PTR(pInOpt));
    if (!hHandle) return NullContext("VTSetReaderConfigure");
    if (pInOpt) hHandle->option = *pInOpt;
    return 0;
}

VTRESULT VTOpenCardReader(VTReaderContext* hHandle, const char* szDevDesc) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTOpenCardReader", VT_PTR(hHandle), VT_ARG(szDevDesc));
    if (!hHandle) {
        VT_LOG_ERROR("The CardReader Module Handle is null");
        return kHandleNull;
    }
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_OpenCardReader(hHandle->library, &hHandle->device, hHandle->connMode, hHandle->option, szDevDesc);
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_OpenCardReader(hHandle->backendContext, &hHandle->pcscReader);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTCloseCardReader(VTReaderContext* hHandle) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTCloseCardReader", VT_PTR(hHandle));
    if (!hHandle) {
        VT_LOG_ERROR("The incoming pointer of hHandle is null.");
        return kNullPoint;
    }
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32) {
        r = DC_CloseCardReader(hHandle->library, hHandle->device);
    } else if (hHandle->kind == VT_READER_PCSC) {
        r = Ely_CloseCardReader(hHandle->pcscReader);
        hHandle->pcscReader = nullptr;
    }
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTReaderHaveCard(VTReaderContext* hHandle, int32_t* pIFlag) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTReaderHaveCard", VT_PTR(hHandle), VT_PTR(pIFlag));
    if (!hHandle) return NullContext("VTReaderHaveCard");
    return hHandle->kind == VT_READER_DCRF32 ? DC_ReaderHaveCard(hHandle->library, hHandle->device, pIFlag) : 0;
}

VTRESULT VTInjectCardReader(VTReaderContext* hHandle, uint8_t ucTimes, uint8_t ucMode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTInjectCardReader", VT_PTR(hHandle), VT_ARG(ucTimes), VT_ARG(ucMode));
    if (!hHandle) return NullContext("VTInjectCardReader");
    return hHandle->kind == VT_READER_DCRF32 ? DC_InjectCardReader(hHandle->library, hHandle->device, ucTimes, ucMode)
                                            : 0;
}

VTRESULT VTEjectCardReader(VTReaderContext* hHandle, uint8_t ucTimes, uint8_t ucMode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTEjectCardReader", VT_PTR(hHandle), VT_ARG(ucTimes), VT_ARG(ucMode));
    if (!hHandle) return NullContext("VTEjectCardReader");
    return hHandle->kind == VT_READER_DCRF32 ? DC_EjectCardReader(hHandle->library, hHandle->device, ucTimes, ucMode)
                                            : 0;
}

VTRESULT VTFindCard(VTReaderContext* hHandle, int32_t iMode, int32_t iIsStrHex, int32_t nSlotNum, uint8_t ucCardtype,
                    char* pSnr, uint32_t* pUiSnrLen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTFindCard", VT_PTR(hHandle), VT_ARG(iMode), VT_ARG(iIsStrHex),
                VT_ARG(nSlotNum), VT_ARG(ucCardtype), VT_PTR(pSnr), VT_PTR(pUiSnrLen));
    if (!hHandle) return NullContext("VTFindCard");
    VTRESULT r = kNoSuchFunction;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_SetCardMode(hHandle->library, hHandle->device, iMode, iIsStrHex, nSlotNum, ucCardtype, pSnr, pUiSnrLen);
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_SetCardMode(hHandle->pcscReader, iMode, iIsStrHex, pSnr, pUiSnrLen);
    if (r == 0) hHandle->cardType = ucCardtype;
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTCPUResetUserCard(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucCardtype, char* pResetInfo,
                            uint8_t* pUcResetInfolen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTCPUResetUserCard", VT_PTR(hHandle), VT_ARG(iIsStrHex), VT_ARG(ucCardtype),
                VT_PTR(pResetInfo), VT_PTR(pUcResetInfolen));
    if (!hHandle) return NullContext("VTCPUResetUserCard");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_CPU_ResetUserCard(hHandle->library, hHandle->device, iIsStrHex, ucCardtype, pResetInfo, pUcResetInfolen,
                                 hHandle->cardType, hHandle);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_CPU_ResetUserCard(hHandle->pcscReader, iIsStrHex, ucCardtype, pResetInfo, pUcResetInfolen);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTCPUExecuteAPDU(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucCardtype, const uint8_t* pUcSAPDU,
                          uint32_t uiSAPDULen, uint8_t* pUcRAPDU, uint32_t* pUiRAPDULen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTCPUExecuteAPDU", VT_PTR(hHandle), VT_ARG(iIsStrHex), VT_ARG(ucCardtype),
                VT_PTR(pUcSAPDU), VT_ARG(uiSAPDULen), VT_PTR(pUcRAPDU), VT_PTR(pUiRAPDULen));
    if (!hHandle) return NullContext("VTCPUExecuteAPDU");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_CPU_ExchangeAPDU(hHandle->library, hHandle->device, iIsStrHex, ucCardtype, pUcSAPDU, uiSAPDULen,
                                pUcRAPDU, pUiRAPDULen);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_CPU_ExchangeAPDU(hHandle->pcscReader, iIsStrHex, ucCardtype, pUcSAPDU, uiSAPDULen, pUcRAPDU,
                                 pUiRAPDULen);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTM1CardVerify(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucPwdType, uint8_t ucAddr,
                        const uint8_t* pSzPassbuff) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTM1CardVerify", VT_PTR(hHandle), VT_ARG(iIsStrHex), VT_ARG(ucPwdType),
                VT_ARG(ucAddr), VT_PTR(pSzPassbuff));
    if (!hHandle) return NullContext("VTM1CardVerify");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_M1_VerifyCard(hHandle->library, hHandle->device, iIsStrHex, ucPwdType, ucAddr, pSzPassbuff);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_M1_VerifyCard(hHandle->pcscReader, iIsStrHex, ucPwdType, ucAddr, pSzPassbuff);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTM1CardRead(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucAddr, char* pSzData) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTM1CardRead", VT_PTR(hHandle), VT_ARG(iIsStrHex), VT_ARG(ucAddr), VT_PTR(pSzData));
    if (!hHandle) return NullContext("VTM1CardRead");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_M1_CardRead(hHandle->library, hHandle->device, iIsStrHex, ucAddr, pSzData);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_M1_CardRead(hHandle->pcscReader, iIsStrHex, ucAddr, pSzData);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTM1CardWrite(VTReaderContext* hHandle, int32_t iIsStrHex, uint8_t ucAddr, const char* pSzData) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTM1CardWrite", VT_PTR(hHandle), VT_ARG(iIsStrHex), VT_ARG(ucAddr), VT_PTR(pSzData));
    if (!hHandle) return NullContext("VTM1CardWrite");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_M1_CardWrite(hHandle->library, hHandle->device, iIsStrHex, ucAddr, pSzData);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_PCSC)
        r = Ely_M1_CardWrite(hHandle->pcscReader, iIsStrHex, ucAddr, pSzData);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTMAGCardRead(VTReaderContext* hHandle, uint8_t ucTimeout, uint8_t* pTrack1Data, uint32_t* pTrack1Len,
                       uint8_t* pTrack2Data, uint32_t* pTrack2Len, uint8_t* pTrack3Data, uint32_t* pTrack3Len) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMAGCardRead", VT_PTR(hHandle), VT_ARG(ucTimeout), VT_PTR(pTrack1Data),
                VT_PTR(pTrack1Len), VT_PTR(pTrack2Data), VT_PTR(pTrack2Len), VT_PTR(pTrack3Data), VT_PTR(pTrack3Len));
    if (!hHandle) return NullContext("VTMAGCardRead");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32)
        r = DC_MAG_CardRead(hHandle->library, hHandle->device, ucTimeout, pTrack1Data, pTrack1Len, pTrack2Data,
                            pTrack2Len, pTrack3Data, pTrack3Len);
    else if (hHandle->kind == VT_READER_ACTMAG)
        r = kNoSuchFunction;
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTMAGCardWrite(VTReaderContext* hHandle, uint8_t ucTimeout, uint8_t* pTrack1Data, uint32_t* pTrack1Len,
                        uint8_t* pTrack2Data, uint32_t* pTrack2Len, uint8_t* pTrack3Data, uint32_t* pTrack3Len) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMAGCardWrite", VT_PTR(hHandle), VT_ARG(ucTimeout), VT_PTR(pTrack1Data),
                VT_PTR(pTrack1Len), VT_PTR(pTrack2Data), VT_PTR(pTrack2Len), VT_PTR(pTrack3Data), VT_PTR(pTrack3Len));
    if (!hHandle) return NullContext("VTMAGCardWrite");
    // No back end writes the three-track form.
    const VTRESULT r =
        (hHandle->kind == VT_READER_DCRF32 || hHandle->kind == VT_READER_ACTMAG) ? kNoSuchFunction : 0;
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTMAGCardRead(VTReaderContext* hHandle, uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode,
                       uint32_t unTimeout) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMAGCardRead", VT_PTR(hHandle), VT_ARG(unTracks), VT_PTR(pBuf),
                VT_PTR(pUnErrCode), VT_ARG(unTimeout));
    if (!hHandle) return NullContext("VTMAGCardRead");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32) r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_ACTMAG) r = VT_ACTMag_ReadTracksData(unTracks, pBuf, pUnErrCode, unTimeout);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTMAGCardWrite(VTReaderContext* hHandle, uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode,
                        uint32_t unTimeout) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMAGCardWrite", VT_PTR(hHandle), VT_ARG(unTracks), VT_PTR(pBuf),
                VT_PTR(pUnErrCode), VT_ARG(unTimeout));
    if (!hHandle) return NullContext("VTMAGCardWrite");
    VTRESULT r = 0;
    if (hHandle->kind == VT_READER_DCRF32) r = kNoSuchFunction;
    else if (hHandle->kind == VT_READER_ACTMAG) r = VT_ACTMag_WriteTracksData(unTracks, pBuf, pUnErrCode, unTimeout);
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTGetCardReaderType(VTReaderContext* hHandle, int32_t* pIType) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTGetCardReaderType", VT_PTR(hHandle), VT_PTR(pIType));
    if (!hHandle || !pIType) return NullContext("VTGetCardReaderType");
    *pIType = hHandle->kind;
    return 0;
}

VTRESULT VTMagCardSettings(VTReaderContext* hHandle, uint8_t ucMode, uint32_t uiTimeout) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMagCardSettings", VT_PTR(hHandle), VT_ARG(ucMode), VT_ARG(uiTimeout));
    if (!hHandle) return NullContext("VTMagCardSettings");
    const VTRESULT r = hHandle->kind == VT_READER_ACTMAG ? VT_ACTMag_SetMagCardOpt(ucMode) : 0;
    vtlog.SetResult(r);
    return r;
}

VTRESULT VTMagCardSetLanguage(VTReaderContext* hHandle, int32_t iLang) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_INFO, "VTMagCardSetLanguage", VT_PTR(hHandle), VT_ARG(iLang));
    if (!hHandle) return NullContext("VTMagCardSetLanguage");
    return hHandle->kind == VT_READER_ACTMAG ? VT_ACTMag_SetMagCardLang(iLang) : 0;
}

#undef VT_PTR

}  // namespace vtpq5x
