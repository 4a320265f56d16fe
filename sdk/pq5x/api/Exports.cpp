// The exported C functions of libVTPQ5x.
#define VT_LOG_SOURCE "VTPQ5x"
#include <cstdio>

#include "VTPQ5x.h"
#include "api/PrtFun.h"
#include "api/ReaderOps.h"
#include "api/TextOut.h"
#include "api/TraFrame.h"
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

// A reader export: refused while cleared, counted while it runs, its entry
// line written by enter (every argument by name and type), its arguments
// handed unchanged to the reader layer.
template <class Enter, class Op, class... Args>
int ReaderCall(const char* function, Enter enter, Op op, Args... args) {
    CLibCallGuard running;
    if (!running.Entered()) return RefuseCleared(function);
    VTTouchThreadDetach();
    VTLogStackHelper scope(VT_LOG_LEVEL_INFO, function);
    enter(scope);
    VTRESULT r = op ? op(args...) : VTMakeResult(PRTFUN_ERROR_FUNCTION_NOT_SUPPORT);
    if (!op) VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s [SysErr:%d ErrCode:%d]",
                        "The card reader layer is not available", 0, PRTFUN_ERROR_FUNCTION_NOT_SUPPORT);
    scope.SetResult(r);
    return static_cast<int>(VTResultCode(r));
}

// A MIFARE key, or block data that may carry one (a sector trailer), shown
// by its length only: 6 bytes or 12 hex digits, 16 bytes or 32 digits.
VTSecretArg CardSecret(const void* data, int iIsStrHex, size_t binaryLength) {
    return VTSecretArg{data, data ? (iIsStrHex == 1 ? 2 * binaryLength : binaryLength) : 0};
}

}  // namespace

namespace vtpq5x {

int VTPrtFuncWhole(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen, std::string* whole) {
    CLibCallGuard running;
    if (!running.Entered()) {
        VTEnsureLogging();
        const std::string reply = std::string("{\n\t\"RsltMsg\":\t\"") + kClearedText + "\"\n}";
        if (szResult && pResultLen && !reply.empty()) CopyCutText(reply, szResult, pResultLen);
        VTLogError(VT_LOG_SOURCE, "VTPQ5x_Prt_Func", __LINE__, "%s [SysErr:%d ErrCode:%d]", kClearedText, 0, 10323);
        return 10323;
    }
    VTTouchThreadDetach();
    // The request is masked only when its entry line is written: a request
    // can carry megabytes of image text.
    const bool logged = VTLogGetLevel() >= VT_LOG_LEVEL_INFO;
    const std::string masked = szCmd && logged ? VTMaskPasswords(szCmd) : std::string();
    const char* szCmdLogged = szCmd ? masked.c_str() : nullptr;
    VTLogStackHelper scope(VT_LOG_LEVEL_INFO, "VTPQ5x_Prt_Func");
    scope.Enter("szCmd", szCmdLogged, VT_ARG(nCmdLen), VT_ARG(szResult), VT_ARG(pResultLen));
    const int r = PQ5x_Prt_Func(szCmd, nCmdLen, szResult, pResultLen, whole);
    scope.SetResult(static_cast<int32_t>(r));
    return r;
}

}  // namespace vtpq5x

extern "C" {

uint64_t VTPQ5x_Lib_Init(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen) {
    return InitLibrary(pSzInitInfo, nInitInfoLen, szResult, pResultLen);
}

uint64_t VTPQ5x_Lib_Clear(void) { return ExitLibrary(); }

int VTPQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen) {
    return VTPrtFuncWhole(szCmd, nCmdLen, szResult, pResultLen, nullptr);
}

int VTPQ5x_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey) {
    return ReaderCall(
        "VTPQ5x_RW_Open",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(cVendor), VT_ARG(cConnMode), VT_ARG(cIsOpenBeep), VT_ARG(pSzCustomInfo), VT_ARG(pSzKey));
        },
        VTGetReaderOps().open, cVendor, cConnMode, cIsOpenBeep, pSzCustomInfo, pSzKey);
}
int VTPQ5x_RW_Close(char* pSzKey) {
    return ReaderCall(
        "VTPQ5x_RW_Close", [&](VTLogStackHelper& s) { s.Enter(VT_ARG(pSzKey)); }, VTGetReaderOps().close, pSzKey);
}
int VTPQ5x_RW_FindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum, unsigned char ucCardtype,
                       char* pSnr, unsigned int* pUiSnrLen) {
    return ReaderCall(
        "VTPQ5x_RW_FindCard",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(iMode), VT_ARG(iIsStrHex), VT_ARG(ucSlotNum), VT_ARG(ucCardtype),
                    VT_ARG(pSnr), VT_ARG(pUiSnrLen));
        },
        VTGetReaderOps().findCard, pSzKey, iMode, iIsStrHex, ucSlotNum, ucCardtype, pSnr, pUiSnrLen);
}
int VTPQ5x_RW_CPU_Reset(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                        unsigned char* pUcResetInfolen) {
    return ReaderCall(
        "VTPQ5x_RW_CPU_Reset",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(iIsStrHex), VT_ARG(ucCardtype), VT_ARG(pResetInfo), VT_ARG(pUcResetInfolen));
        },
        VTGetReaderOps().cpuReset, pSzKey, iIsStrHex, ucCardtype, pResetInfo, pUcResetInfolen);
}
int VTPQ5x_RW_CPU_APDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                       unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen) {
    return ReaderCall(
        "VTPQ5x_RW_CPU_APDU",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(iIsStrHex), VT_ARG(ucCardtype), VT_ARG(pUcSAPDU), VT_ARG(uiSAPDULen),
                    VT_ARG(pUcRAPDU), VT_ARG(pUiRAPDULen));
        },
        VTGetReaderOps().cpuApdu, pSzKey, iIsStrHex, ucCardtype, pUcSAPDU, uiSAPDULen, pUcRAPDU, pUiRAPDULen);
}
int VTPQ5x_RW_M1_Verify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                        unsigned char* pSzPassbuff) {
    return ReaderCall(
        "VTPQ5x_RW_M1_Verify",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(iIsStrHex), VT_ARG(ucPwdType), VT_ARG(ucAddr), "pSzPassbuff",
                    CardSecret(pSzPassbuff, iIsStrHex, 6));
        },
        VTGetReaderOps().m1Verify, pSzKey, iIsStrHex, ucPwdType, ucAddr, pSzPassbuff);
}
int VTPQ5x_RW_M1_Read(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData) {
    return ReaderCall(
        "VTPQ5x_RW_M1_Read",
        [&](VTLogStackHelper& s) { s.Enter(VT_ARG(pSzKey), VT_ARG(iIsStrHex), VT_ARG(ucAddr), VT_ARG(pSzData)); },
        VTGetReaderOps().m1Read, pSzKey, iIsStrHex, ucAddr, pSzData);
}
int VTPQ5x_RW_M1_Write(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData) {
    return ReaderCall(
        "VTPQ5x_RW_M1_Write",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(iIsStrHex), VT_ARG(ucAddr), "pSzData", CardSecret(pSzData, iIsStrHex, 16));
        },
        VTGetReaderOps().m1Write, pSzKey, iIsStrHex, ucAddr, pSzData);
}
int VTPQ5x_RW_Mag_Read(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1Len,
                       unsigned char* pTrack2Data, unsigned int* pTrack2Len, unsigned char* pTrack3Data,
                       unsigned int* pTrack3Len) {
    return ReaderCall(
        "VTPQ5x_RW_Mag_Read",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(ucTimeout), VT_ARG(pTrack1Data), VT_ARG(pTrack1Len), VT_ARG(pTrack2Data),
                    VT_ARG(pTrack2Len), VT_ARG(pTrack3Data), VT_ARG(pTrack3Len));
        },
        VTGetReaderOps().magRead, pSzKey, ucTimeout, pTrack1Data, pTrack1Len, pTrack2Data, pTrack2Len, pTrack3Data,
        pTrack3Len);
}
int VTPQ5x_RW_Mag_Write(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int uiTrack1Len,
                        unsigned char* pTrack2Data, unsigned int uiTrack2Len, unsigned char* pTrack3Data,
                        unsigned int uiTrack3Len) {
    return ReaderCall(
        "VTPQ5x_RW_Mag_Write",
        [&](VTLogStackHelper& s) {
            s.Enter(VT_ARG(pSzKey), VT_ARG(ucTimeout), VT_ARG(pTrack1Data), VT_ARG(uiTrack1Len), VT_ARG(pTrack2Data),
                    VT_ARG(uiTrack2Len), VT_ARG(pTrack3Data), VT_ARG(uiTrack3Len));
        },
        VTGetReaderOps().magWrite, pSzKey, ucTimeout, pTrack1Data, uiTrack1Len, pTrack2Data, uiTrack2Len, pTrack3Data,
        uiTrack3Len);
}
int VTPQ5x_RW_Mag_SetImpedance(char* pSzKey, unsigned char ucMode) {
    return ReaderCall(
        "VTPQ5x_RW_Mag_SetImpedance", [&](VTLogStackHelper& s) { s.Enter(VT_ARG(pSzKey), VT_ARG(ucMode)); },
        VTGetReaderOps().magSetImpedance, pSzKey, ucMode);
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
int VTPQ5x_FeedCard(VTPQ5x_HANDLE ullDevHdl, int nFeedCardMode, int nIsFlip, int nIsPretend, int nDestPos, int nSyncType, int nTimeout) { return TraFeedCard(ullDevHdl, nFeedCardMode, nIsFlip, nIsPretend, nDestPos, nSyncType, nTimeout); }
int VTPQ5x_MoveCard(VTPQ5x_HANDLE ullDevHdl, int nDestPos, int nIsFlip, int nSyncType, int nTimeout) { return TraMoveCard(ullDevHdl, nDestPos, nIsFlip, nSyncType, nTimeout); }
int VTPQ5x_EjectCard(VTPQ5x_HANDLE ullDevHdl, int nExit, int nAction, int nSide, int nSyncType, int nTimeout) { return TraEjectCard(ullDevHdl, nExit, nAction, nSide, nSyncType, nTimeout); }
int VTPQ5x_FlipCard(VTPQ5x_HANDLE ullDevHdl, int nSyncType, int nTimeout) { return TraFlipCard(ullDevHdl, nSyncType, nTimeout); }
int VTPQ5x_TakebackCard(VTPQ5x_HANDLE ullDevHdl, int nAction, int nWhereToPlace, int nSyncType, int nTimeout) { return TraTakebackCard(ullDevHdl, nAction, nWhereToPlace, nSyncType, nTimeout); }
int VTPQ5x_GetCardPos(VTPQ5x_HANDLE ullDevHdl, int* pCardPos) { return TraGetCardPos(ullDevHdl, pCardPos); }
int VTPQ5x_GetPrtStatus(VTPQ5x_HANDLE ullDevHdl, double* pChassisTemp, double* pPrintHeadTemp, double* pHeaterTemp, unsigned int* pMainStatus, unsigned int* pError, unsigned int* pWarning) { return TraGetPrtStatus(ullDevHdl, pChassisTemp, pPrintHeadTemp, pHeaterTemp, pMainStatus, pError, pWarning); }
int VTPQ5x_GetPrtVersionInfo(VTPQ5x_HANDLE ullDevHdl, char* szFWMainVer, char* szFWSubVer, char* szBootVer, char* szFPGAVer, char* szLCDVer) { return TraGetPrtVersionInfo(ullDevHdl, szFWMainVer, szFWSubVer, szBootVer, szFPGAVer, szLCDVer); }
int VTPQ5x_GetPrtDeviceInfo(VTPQ5x_HANDLE ullDevHdl, char* szModel, char* szFactory, char* szPrtSN, char* szDate, char* szPNPID, char* szModelID) { return TraGetPrtDeviceInfo(ullDevHdl, szModel, szFactory, szPrtSN, szDate, szPNPID, szModelID); }
int VTPQ5x_GetPrtCountInfo(VTPQ5x_HANDLE ullDevHdl, int* pCardIssuedTotal, int* pPrintTotal, int* pPrintHeadPrintTotal, int* pErrorPrintTotal, int* pPrintTotalSinceClean, int* pContactRWTotal) { return TraGetPrtCountInfo(ullDevHdl, pCardIssuedTotal, pPrintTotal, pPrintHeadPrintTotal, pErrorPrintTotal, pPrintTotalSinceClean, pContactRWTotal); }
int VTPQ5x_GetPrtHeadInfo(VTPQ5x_HANDLE ullDevHdl, int* pPrintTotal, char* szPrtHeadSN) { return TraGetPrtHeadInfo(ullDevHdl, pPrintTotal, szPrtHeadSN); }
int VTPQ5x_GetPrtOptionInfo(VTPQ5x_HANDLE ullDevHdl, int* p3In1Reader, int* pContactCardRW, int* pContactlessCardRW, int* pMagneticCardRW, int* pDuplexPrint, int* pImgResolution, int* pPrintSpeed) { return TraGetPrtOptionInfo(ullDevHdl, p3In1Reader, pContactCardRW, pContactlessCardRW, pMagneticCardRW, pDuplexPrint, pImgResolution, pPrintSpeed); }
int VTPQ5x_GetPrtConsumableInfo(VTPQ5x_HANDLE ullDevHdl, char* szRbnType, int* pRbnRemain, char* szFilmType, int* pFilmRemain) { return TraGetPrtConsumableInfo(ullDevHdl, szRbnType, pRbnRemain, szFilmType, pFilmRemain); }
int VTPQ5x_GetPrtCardFeederStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal) { return TraGetCardFeederStatus(ullDevHdl, unItem, pVal); }
int VTPQ5x_GetPrtSensorStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal) { return TraGetPrtSensorStatus(ullDevHdl, unItem, pVal); }
int VTPQ5x_RWPrtCardSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLoadCardMode, unsigned int* pExitForStdCard, unsigned int* pExitForErrorCard, unsigned int* pCardEjectSide) { return TraRWPrtCardSettings(ullDevHdl, unRWOprType, pLoadCardMode, pExitForStdCard, pExitForErrorCard, pCardEjectSide); }
int VTPQ5x_RWPrtCardSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int uiItemName, char* szItemVal, int nItemValLen) { return TraRWPrtCardSettingsEx(ullDevHdl, unRWOprType, uiItemName, szItemVal, nItemValLen); }
int VTPQ5x_RWPrtInterfaceSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pPrtID, unsigned int* pUsbIDSwitch, unsigned int* pIpAddrAllocType, char* szIpAddr, char* szSubnetMask, char* szDefaultGateway, unsigned int* pTimeout) { return TraRWPrtInterfaceSettings(ullDevHdl, unRWOprType, pPrtID, pUsbIDSwitch, pIpAddrAllocType, szIpAddr, szSubnetMask, szDefaultGateway, pTimeout); }
int VTPQ5x_RWPrtFuncSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLanguage, unsigned int* pBuzzerSwitch, unsigned int* pSleepCountDown, unsigned int* pLCDLightness, unsigned int* pEjectCardOnInit) { return TraRWPrtFuncSettings(ullDevHdl, unRWOprType, pLanguage, pBuzzerSwitch, pSleepCountDown, pLCDLightness, pEjectCardOnInit); }
int VTPQ5x_RWPrtCardFeederSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unFeederNo, unsigned int unSettingItem, int* pSettingVal) { return TraRWPrtCardFeederSettings(ullDevHdl, unRWOprType, unFeederNo, unSettingItem, pSettingVal); }
int VTPQ5x_RWPrtCardReceiverSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unReceiverNo, unsigned int unSettingItem, int* pSettingVal) { return TraRWPrtCardReceiverSettings(ullDevHdl, unRWOprType, unReceiverNo, unSettingItem, pSettingVal); }
int VTPQ5x_RWPrtCardKeepingSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, int* pSettingVal) { return TraRWPrtCardKeepingSettings(ullDevHdl, unRWOprType, unSettingItem, pSettingVal); }
int VTPQ5x_RWPrtImageSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, int* pColorBrightness, int* pYBalance, int* pMBalance, int* pCBalance, int* pKBalance, int* pOBalance) { return TraRWPrtImageSettings(ullDevHdl, unRWOprType, pColorBrightness, pYBalance, pMBalance, pCBalance, pKBalance, pOBalance); }
int VTPQ5x_RWPrtConsumableSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pRbnRemainingAlarm, unsigned int* pFilmRemainingAlarm) { return TraRWPrtConsumableSettings(ullDevHdl, unRWOprType, pRbnRemainingAlarm, pFilmRemainingAlarm); }
int VTPQ5x_RWPrtConsumableSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, unsigned int* pSettingVal) { return TraRWPrtConsumableSettingsEx(ullDevHdl, unRWOprType, unSettingItem, pSettingVal); }
int VTPQ5x_RWPrtImageSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen) { return TraRWPrtImageSettingsEx(ullDevHdl, unRWOprType, unSettingItem, szItemVal, nItemValLen); }
int VTPQ5x_RWPrtMaintenanceSettings(VTPQ5x_HANDLE ullDevHdl, const char* szPassword, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen) { return TraRWPrtMaintenanceSettings(ullDevHdl, szPassword, unRWOprType, unSettingItem, szItemVal, nItemValLen); }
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
int VTPQ5x_CFCRes_SetPrnDirMultiple(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nMultiple) { return TraCFCRes_SetPrnDirMultiple(ullCFCHdl, szCanvasName, nMultiple); }
int VTPQ5x_CFCDraw_SetTextFontName(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szFontName) { return TraCFCDraw_SetTextFontName(ullCFCHdl, nTemporary, szFontName); }
int VTPQ5x_CFCDraw_SetTextFontSize(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dbFontSize) { return TraCFCDraw_SetTextFontSize(ullCFCHdl, nTemporary, dbFontSize); }
int VTPQ5x_CFCDraw_SetTextBold(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsBold) { return TraCFCDraw_SetTextBold(ullCFCHdl, nTemporary, nIsBold); }
int VTPQ5x_CFCDraw_SetTextItalic(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsItalic) { return TraCFCDraw_SetTextItalic(ullCFCHdl, nTemporary, nIsItalic); }
int VTPQ5x_CFCDraw_SetTextAutoLineFeed(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsAutoLineFeed) { return TraCFCDraw_SetTextAutoLineFeed(ullCFCHdl, nTemporary, nIsAutoLineFeed); }
int VTPQ5x_CFCDraw_SetTextColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB) { return TraCFCDraw_SetTextColor(ullCFCHdl, nTemporary, nARGB); }
int VTPQ5x_CFCDraw_SetTextLineSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) { return TraCFCDraw_SetTextLineSpacing(ullCFCHdl, nTemporary, dSpacing); }
int VTPQ5x_CFCDraw_SetTextCharSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) { return TraCFCDraw_SetTextCharSpacing(ullCFCHdl, nTemporary, dSpacing); }
int VTPQ5x_CFCDraw_SetTextCharSpacingByPt(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) { return TraCFCDraw_SetTextCharSpacingByPt(ullCFCHdl, nTemporary, dSpacing); }
int VTPQ5x_CFCDraw_SetTextCharSpacingByMM(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) { return TraCFCDraw_SetTextCharSpacingByMM(ullCFCHdl, nTemporary, dSpacing); }
int VTPQ5x_CFCDraw_SetTextCharSpacingByPx(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nSpacing) { return TraCFCDraw_SetTextCharSpacingByPx(ullCFCHdl, nTemporary, nSpacing); }
int VTPQ5x_CFCDraw_SetTextRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) { return TraCFCDraw_SetTextRotation(ullCFCHdl, nTemporary, nAngle, nAnchorPoint); }
int VTPQ5x_CFCDraw_SetTextStrMode(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nStrMode) { return TraCFCDraw_SetTextStrMode(ullCFCHdl, nTemporary, nStrMode); }
int VTPQ5x_CFCDraw_SetTextNoPadding(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nPaddingPos) { return TraCFCDraw_SetTextNoPadding(ullCFCHdl, nTemporary, nPaddingPos); }
int VTPQ5x_CFCDraw_SetCodeColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB) { return TraCFCDraw_SetCodeColor(ullCFCHdl, nTemporary, nARGB); }
int VTPQ5x_CFCDraw_SetCodeRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) { return TraCFCDraw_SetCodeRotation(ullCFCHdl, nTemporary, nAngle, nAnchorPoint); }
int VTPQ5x_CFCDraw_SetBarCodeExpl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nExplanation) { return TraCFCDraw_SetBarCodeExpl(ullCFCHdl, nTemporary, nExplanation); }
int VTPQ5x_CFCDraw_SetBarCodeEcLvl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nErrorCorrectLevel) { return TraCFCDraw_SetBarCodeEcLvl(ullCFCHdl, nTemporary, nErrorCorrectLevel); }
int VTPQ5x_CFCDraw_SetImageRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) { return TraCFCDraw_SetImageRotation(ullCFCHdl, nTemporary, nAngle, nAnchorPoint); }
int VTPQ5x_CFCDraw_SetImageHalftoneAlgo(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAlgorithm, int nThreshold) { return TraCFCDraw_SetImageHalftoneAlgo(ullCFCHdl, nTemporary, nAlgorithm, nThreshold); }
int VTPQ5x_CFCDraw_SetImageContentMove(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szCanvasNames, int nType) { return TraCFCDraw_SetImageContentMove(ullCFCHdl, nTemporary, szCanvasNames, nType); }
int VTPQ5x_CFCRgn_SetPrintable(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nPrintable, double dbX, double dbY, double dbW, double dbH, int nColorExclusion) { return TraCFCRgn_SetPrintable(ullCFCHdl, szCanvasName, nPrintable, dbX, dbY, dbW, dbH, nColorExclusion); }
int VTPQ5x_CFCImg_SetICM(VTPQ5x_HANDLE ullCFCHdl, int nICM) { return TraCFCImg_SetICM(ullCFCHdl, nICM); }
int VTPQ5x_CFCImg_SetImageEffects(VTPQ5x_HANDLE ullCFCHdl, unsigned int unSettingItem, int nSettingVal) { return TraCFCImg_SetImageEffects(ullCFCHdl, unSettingItem, nSettingVal); }
int VTPQ5x_CFCPrn_SetRbnSplit(VTPQ5x_HANDLE ullCFCHdl, int nRbnSplit) { return TraCFCPrn_SetRbnSplit(ullCFCHdl, nRbnSplit); }
int VTPQ5x_CFCPrn_SetRbnOffset(VTPQ5x_HANDLE ullCFCHdl, double dbRbnOffset) { return TraCFCPrn_SetRbnOffset(ullCFCHdl, dbRbnOffset); }
int VTPQ5x_CFCPrn_SetImageOffset(VTPQ5x_HANDLE ullCFCHdl, double dbImageOffset) { return TraCFCPrn_SetImageOffset(ullCFCHdl, dbImageOffset); }
int VTPQ5x_CFCPrn_SetPrnDataCompress(VTPQ5x_HANDLE ullCFCHdl, int nDataCompress) { return TraCFCPrn_SetPrnDataCompress(ullCFCHdl, nDataCompress); }
int VTPQ5x_CFCPrn_SetPrnRotation(VTPQ5x_HANDLE ullCFCHdl, int nRotation) { return TraCFCPrn_SetPrnRotation(ullCFCHdl, nRotation); }
int VTPQ5x_SetPrintMode(VTPQ5x_HANDLE ullCFCHdl, int nMode) { return TraSetPrintMode(ullCFCHdl, nMode); }
int VTPQ5x_SetTransferMode(VTPQ5x_HANDLE ullCFCHdl, int nMode) { return TraSetTransferMode(ullCFCHdl, nMode); }
int VTPQ5x_DrawText(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, const char* szText) { return TraDrawText(ullCFCHdl, szCanvasNames, dbX, dbY, dbW, dbH, szText); }
int VTPQ5x_DrawBarCode(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, int nCodeType, const char* szData) { return TraDrawBarCode(ullCFCHdl, szCanvasNames, dbX, dbY, dbW, dbH, nCodeType, szData); }
int VTPQ5x_DrawImage(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, double dbScale, int nImgDataType, const char* szImage, unsigned int unImgDataSize) { return TraDrawImage(ullCFCHdl, szCanvasNames, dbX, dbY, dbW, dbH, dbScale, nImgDataType, szImage, unImgDataSize); }
int VTPQ5x_DrawRectangle(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH) { return TraDrawRectangle(ullCFCHdl, szCanvasNames, dbX, dbY, dbW, dbH); }
int VTPQ5x_PreviewCFC(VTPQ5x_HANDLE ullCFCHdl, int nType, char* pImg, int* pImgLen) { return TraPreviewCFC(ullCFCHdl, nType, pImg, pImgLen); }
int VTPQ5x_PrintCFC(VTPQ5x_HANDLE ullDevHdl, VTPQ5x_HANDLE ullCFCHdl, int nPrnType, int nCtrlMode, int nSyncType, int nTimeout) { return TraPrintCFC(ullDevHdl, ullCFCHdl, nPrnType, nCtrlMode, nSyncType, nTimeout); }
int VTPQ5x_FullCoverPrint(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames) {
    return TraDrawRectangle(ullCFCHdl, szCanvasNames, 0, 0, 0, 0);
}
int VTPQ5x_CFCPrn_SetReprint(unsigned int, unsigned int, unsigned int) { return 0; }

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
