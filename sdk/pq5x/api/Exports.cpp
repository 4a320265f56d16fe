// The exported C functions of libVTPQ5x.
#define VT_LOG_SOURCE "VTPQ5x"
#include <cstdio>

#include "VTPQ5x.h"
#include "api/PrtFun.h"
#include "api/ReaderOps.h"
#include "api/VTPQ5xTra.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace vtpq5x {
void VTTouchThreadDetach();
VTRESULT ExportStatusCodeFile(const char* path, int32_t language);
}

namespace {

constexpr const char* kClearedText = "Functions calling is not allowed while library has been cleared!";

int RefuseCleared(const char* function) {
    VTEnsureLogging();
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s [SysErr:%d ErrCode:%d]", kClearedText, 0, 10323);
    return 10323;
}

// A reader export: refused while cleared, counted while it runs, handed
// unchanged to the reader layer.
template <class Op, class... Args>
int ReaderCall(const char* function, Op op, Args... args) {
    CLibCallGuard running;
    if (!running.Entered()) return RefuseCleared(function);
    VTTouchThreadDetach();
    VTLogStackHelper scope(VT_LOG_LEVEL_INFO, function);
    scope.Enter();
    VTRESULT r = op ? op(args...) : VTMakeResult(PRTFUN_ERROR_FUNCTION_NOT_SUPPORT);
    if (!op) VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s [SysErr:%d ErrCode:%d]",
                        "The card reader layer is not available", 0, PRTFUN_ERROR_FUNCTION_NOT_SUPPORT);
    scope.SetResult(r);
    return static_cast<int>(VTResultCode(r));
}

}  // namespace

extern "C" {

uint64_t VTPQ5x_Lib_Init(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen) {
    return InitLibrary(pSzInitInfo, nInitInfoLen, szResult, pResultLen);
}

uint64_t VTPQ5x_Lib_Clear(void) { return ExitLibrary(); }

int VTPQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen) {
    CLibCallGuard running;
    if (!running.Entered()) {
        VTEnsureLogging();
        const std::string reply = std::string("{\n\t\"RsltMsg\":\t\"") + kClearedText + "\"\n}";
        if (szResult && pResultLen) VTCopyStrToBuf(szResult, pResultLen, reply);
        VTLogError(VT_LOG_SOURCE, "VTPQ5x_Prt_Func", __LINE__, "%s [SysErr:%d ErrCode:%d]", kClearedText, 0, 10323);
        return 10323;
    }
    VTTouchThreadDetach();
    const std::string masked = szCmd ? VTMaskPasswords(szCmd) : std::string();
    const char* szCmdLogged = szCmd ? masked.c_str() : nullptr;
    VTLogStackHelper scope(VT_LOG_LEVEL_INFO, "VTPQ5x_Prt_Func");
    scope.Enter("szCmd", szCmdLogged, VT_ARG(nCmdLen), VT_ARG(szResult), VT_ARG(pResultLen));
    const int r = PQ5x_Prt_Func(szCmd, nCmdLen, szResult, pResultLen);
    scope.SetResult(static_cast<int32_t>(r));
    return r;
}

int VTPQ5x_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey) {
    return ReaderCall("VTPQ5x_RW_Open", VTGetReaderOps().open, cVendor, cConnMode, cIsOpenBeep, pSzCustomInfo, pSzKey);
}
int VTPQ5x_RW_Close(char* pSzKey) { return ReaderCall("VTPQ5x_RW_Close", VTGetReaderOps().close, pSzKey); }
int VTPQ5x_RW_FindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum, unsigned char ucCardtype,
                       char* pSnr, unsigned int* pUiSnrLen) {
    return ReaderCall("VTPQ5x_RW_FindCard", VTGetReaderOps().findCard, pSzKey, iMode, iIsStrHex, ucSlotNum, ucCardtype,
                      pSnr, pUiSnrLen);
}
int VTPQ5x_RW_CPU_Reset(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                        unsigned char* pUcResetInfolen) {
    return ReaderCall("VTPQ5x_RW_CPU_Reset", VTGetReaderOps().cpuReset, pSzKey, iIsStrHex, ucCardtype, pResetInfo,
                      pUcResetInfolen);
}
int VTPQ5x_RW_CPU_APDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                       unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen) {
    return ReaderCall("VTPQ5x_RW_CPU_APDU", VTGetReaderOps().cpuApdu, pSzKey, iIsStrHex, ucCardtype, pUcSAPDU,
                      uiSAPDULen, pUcRAPDU, pUiRAPDULen);
}
int VTPQ5x_RW_M1_Verify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                        unsigned char* pSzPassbuff) {
    return ReaderCall("VTPQ5x_RW_M1_Verify", VTGetReaderOps().m1Verify, pSzKey, iIsStrHex, ucPwdType, ucAddr,
                      pSzPassbuff);
}
int VTPQ5x_RW_M1_Read(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData) {
    return ReaderCall("VTPQ5x_RW_M1_Read", VTGetReaderOps().m1Read, pSzKey, iIsStrHex, ucAddr, pSzData);
}
int VTPQ5x_RW_M1_Write(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData) {
    return ReaderCall("VTPQ5x_RW_M1_Write", VTGetReaderOps().m1Write, pSzKey, iIsStrHex, ucAddr, pSzData);
}
int VTPQ5x_RW_Mag_Read(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1Len,
                       unsigned char* pTrack2Data, unsigned int* pTrack2Len, unsigned char* pTrack3Data,
                       unsigned int* pTrack3Len) {
    return ReaderCall("VTPQ5x_RW_Mag_Read", VTGetReaderOps().magRead, pSzKey, ucTimeout, pTrack1Data, pTrack1Len,
                      pTrack2Data, pTrack2Len, pTrack3Data, pTrack3Len);
}
int VTPQ5x_RW_Mag_Write(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int uiTrack1Len,
                        unsigned char* pTrack2Data, unsigned int uiTrack2Len, unsigned char* pTrack3Data,
                        unsigned int uiTrack3Len) {
    return ReaderCall("VTPQ5x_RW_Mag_Write", VTGetReaderOps().magWrite, pSzKey, ucTimeout, pTrack1Data, uiTrack1Len,
                      pTrack2Data, uiTrack2Len, pTrack3Data, uiTrack3Len);
}
int VTPQ5x_RW_Mag_SetImpedance(char* pSzKey, unsigned char ucMode) {
    return ReaderCall("VTPQ5x_RW_Mag_SetImpedance", VTGetReaderOps().magSetImpedance, pSzKey, ucMode);
}

int VTPQ5x_EnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum) {
    return TraEnumDev(nEnumType, szEnumList, pDevSize, pDevNum);
}
int VTPQ5x_ConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl) {
    return TraConnEnumeratedDev(nSeries, szDevName, pDevHdl);
}
int VTPQ5x_ConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl) {
    return TraConnNetworkDev(nSeries, szIpPort, pDevHdl);
}
int VTPQ5x_DisconnDev(VTPQ5x_HANDLE ullDevHdl) { return TraDisconnDev(ullDevHdl); }
int VTPQ5x_SetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout,
                          unsigned int unRecvTimeout) {
    return TraSetCommTimeout(ullDevHdl, nCommType, unSendTimeout, unRecvTimeout);
}
int VTPQ5x_ResetPrt(VTPQ5x_HANDLE ullDevHdl, int nMode) { return TraResetPrt(ullDevHdl, nMode); }
int VTPQ5x_RestartPrt(VTPQ5x_HANDLE ullDevHdl) { return TraRestartPrt(ullDevHdl); }
int VTPQ5x_PrintTestCard(VTPQ5x_HANDLE ullDevHdl) { return TraPrintTestCard(ullDevHdl); }
int VTPQ5x_PrintSelfCheckCard(VTPQ5x_HANDLE ullDevHdl) { return TraPrintSelfCheckCard(ullDevHdl); }
int VTPQ5x_SetLibLang(int nLanguage) { return TraSetLibLanguage(nLanguage); }
int VTPQ5x_ApiRtnCodeToMsg(unsigned int unSDKErrCode, char* szDesc, int* pLen) {
    return TraTranslateSDKRtnCode(unSDKErrCode, szDesc, pLen);
}
int VTPQ5x_PrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen) {
    return TraPrtRtnCodeToMsg(unPrtCode, szDesc, pLen);
}
int VTPQ5x_GetLibInfo(char* szLibInfo, int* pLen) { return TraGetLibInfo(szLibInfo, pLen); }

int VTPQ5x_CreateCardFaceContext(int nMdlCapSet, int nOrientation, VTPQ5x_HANDLE* pCFC) {
    return TraCreateCardFaceContext(nMdlCapSet, nOrientation, 0, pCFC);
}
int VTPQ5x_DeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl) { return TraDeleteCardFaceContext(ullCFCHdl); }

int VTPQ5x_Json_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot) {
    return TraJson_LoadString(szJson, pJsonRoot);
}
int VTPQ5x_Json_CreateJson(VTPQ5x_HANDLE* pJsonRoot) { return TraJson_CreateJson(pJsonRoot); }
int VTPQ5x_Json_DeleteRoot(VTPQ5x_HANDLE jsonRoot) { return TraJson_DeleteRoot(jsonRoot); }
int VTPQ5x_Json_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName, const char* szChildVal,
                           VTPQ5x_HANDLE* pNewItem) {
    return TraJson_AppendItem(parent, nChildItemType, szChildName, szChildVal, pNewItem);
}
int VTPQ5x_Json_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                             int* pJsonItemType) {
    return TraJson_GetChildItem(parent, szChildName, pChildItem, pJsonItemType);
}
int VTPQ5x_Json_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize) {
    return TraJson_GetItemVal(item, szItemVal, pItemValSize);
}
int VTPQ5x_Json_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize) {
    return TraJson_OutputStr(jsonRoot, szJsonOut, pJsonOutSize);
}

int VTPQ5x_Export_File(void) {
    CLibCallGuard running;
    if (!running.Entered()) return RefuseCleared("VTPQ5x_Export_File");
    std::string dir = VTGetModuleDir();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    struct {
        const char* name;
        bool status;
        int32_t language;
    } files[] = {{"VTPQ5x_ErrorCode_zh-CN.txt", false, 0},
                 {"VTPQ5x_ErrorCode_en-US.txt", false, 1},
                 {"VTPQ5x_StatusCode_zh-CN.txt", true, 0},
                 {"VTPQ5x_StatusCode_en-US.txt", true, 1}};
    VTRESULT r = 0;
    for (const auto& f : files) {
        const std::string path = dir + f.name;
        r = f.status ? ExportStatusCodeFile(path.c_str(), f.language) : VTExportErrorCodeFile(path.c_str(), f.language);
        std::printf(r == 0 ? "Export %s successed\n" : "Export %s error\n", path.c_str());
    }
    std::fflush(stdout);
    return static_cast<int>(VTResultCode(r));
}

}  // extern "C"
