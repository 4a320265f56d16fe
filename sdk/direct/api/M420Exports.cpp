// The exported functions: each opens the log, holds a traced scope named after
// itself, logs its parameters and runs one operation.
#include "VTDirect420QeApp.h"

#include <string>

#include "ops/M420CanvasOps.h"
#include "ops/M420CardPath.h"
#include "ops/M420EjectOps.h"
#include "ops/M420InjectOps.h"
#include "ops/M420MagOps.h"
#include "ops/M420MaintenanceOps.h"
#include "ops/M420MoveOps.h"
#include "ops/M420ReaderOps.h"
#include "ops/M420DeviceOps.h"
#include "ops/M420FaceOps.h"
#include "ops/M420LibOps.h"
#include "ops/M420PrintOps.h"
#include "ops/M420StatusOps.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"

namespace {

// A wide text as the log writes it: 32-bit characters become UTF-16.
std::u16string Wide(const wchar_t* text) {
    std::u16string out;
    if (!text) return out;
    for (; *text; ++text) {
        const uint32_t c = static_cast<uint32_t>(*text);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return out;
}

}  // namespace

#define M420_FRAME(name)                 \
    t710::T710ExportFrame frame(name);   \
    if (frame.status() != 0) return frame.status()

// Set-up and release wait for the calls running and hold later ones off; a
// thread inside a call of this library cannot wait for itself and is refused.
#define M420_LIFECYCLE_FRAME(name, refused)          \
    t710::T710LifecycleFrame frame(name, refused);   \
    if (frame.status() != 0) return frame.status()

M420QE_API unsigned int M420QeLibInit(void) {
    M420_LIFECYCLE_FRAME("M420QeLibInit", m420::SDK_libVTDirect420_COMM_LibraryRepeatInit);
    return m420::M420QeInitLibraryOrg();
}

M420QE_API unsigned int M420QeLibClear(void) {
    M420_LIFECYCLE_FRAME("M420QeLibClear", m420::SDK_libVTDirect420_COMM_IsInvalidParameter);
    return m420::M420QeExitLibraryOrg();
}

M420QE_API unsigned int M420QeGetErrorInfo(unsigned int errcode, char* outputstr, int* len) {
    M420_FRAME("M420QeGetErrorInfo");
    frame.Param("errcode", errcode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    return m420::M420QeGetErrorInfoByCode(errcode, outputstr, len);
}

M420QE_API unsigned int M420QeTranslateSDKErrCode(unsigned int unSDKErrCode, char* szDesc, int* pLen) {
    M420_FRAME("M420QeTranslateSDKErrCode");
    frame.Param("unSDKErrCode", unSDKErrCode);
    frame.Param("szDesc", szDesc);
    frame.Param("pLen", pLen);
    return m420::M420QeGetErrorOuterInfoByCode(unSDKErrCode, szDesc, pLen);
}

M420QE_API unsigned int M420QeGetErrorOuterInfo(unsigned int errcode, char* outputstr, int* len) {
    M420_FRAME("M420QeGetErrorOuterInfo");
    frame.Param("errcode", errcode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    return m420::M420QeGetErrorOuterInfoByCode(errcode, outputstr, len);
}

M420QE_API int M420QeGenErrFile(const char* fileName) {
    M420_FRAME("M420QeGenErrFile");
    frame.Param("fileName", fileName);
    return t710::T710GenErrFileWrite(fileName);
}

M420QE_API unsigned int M420QeGetDLibInfo(void* pDLibInfo, int* pLen) {
    M420_FRAME("M420QeGetDLibInfo");
    return m420::M420QeGetDLibInfoOrg(pDLibInfo, pLen);
}

M420QE_API unsigned int M420QeGetDLibVersion(char* pVersion, int* pVersionLen) {
    M420_FRAME("M420QeGetDLibVersion");
    return m420::M420QeGetDLibVersionOrg(pVersion, pVersionLen);
}

M420QE_API unsigned int M420QeOprRetryCtrl(unsigned int iMode, unsigned char cTryTimes) {
    M420_FRAME("M420QeOprRetryCtrl");
    frame.Param("iMode", iMode);
    frame.Param("cTryTimes", cTryTimes);
    return m420::M420QeOprRetryCtrlOrg(iMode, cTryTimes);
}

M420QE_API unsigned int M420QeEnumUsbPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    M420_FRAME("M420QeEnumUsbPrt");
    frame.Param("szEnumList", szEnumList);
    frame.Param("pEnumListLen", pEnumListLen);
    frame.Param("pNum", pNum);
    return m420::M420QeEnumUsbPrtOrg(szEnumList, pEnumListLen, pNum);
}

M420QE_API unsigned int M420QeUsbSetTimeOut(int nReadTimeout, int nWriteTimeout) {
    M420_FRAME("M420QeUsbSetTimeOut");
    frame.Param("nReadTimeout", nReadTimeout);
    frame.Param("nWriteTimeout", nWriteTimeout);
    return m420::VTUsbSetTimeOutOrg(nReadTimeout, nWriteTimeout);
}

M420QE_API unsigned int M420QeEnumTcpPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    M420_FRAME("M420QeEnumTcpPrt");
    frame.Param("szEnumList", szEnumList);
    frame.Param("pEnumListLen", pEnumListLen);
    frame.Param("pNum", pNum);
    return m420::M420QeEnumTcpPrtOrg(szEnumList, pEnumListLen, pNum);
}

M420QE_API unsigned int M420QeTcpSetTimeout(int nReadTimeout, int nWriteTimeout) {
    M420_FRAME("M420QeTcpSetTimeout");
    frame.Param("nReadTimeout", nReadTimeout);
    frame.Param("nWriteTimeout", nWriteTimeout);
    return m420::VTTcpSetTimeOutOrg(nReadTimeout, nWriteTimeout);
}

M420QE_API unsigned int M420QeSelectPrt(const char* Prt) {
    M420_FRAME("M420QeSelectPrt");
    frame.Param("Prt", Prt);
    return m420::M420QeSelectPrtOrg(Prt);
}

M420QE_API unsigned int M420QeDataTransmit(const char* pSendData, int nSendLen, char* pRecvData, int* pRecvDataLen) {
    M420_FRAME("M420QeDataTransmit");
    return m420::M420QeDataTransmitOrg(pSendData, nSendLen, pRecvData, pRecvDataLen);
}

M420QE_API unsigned int M420QePrtReset(void) {
    M420_FRAME("M420QePrtReset");
    return m420::M420QeResetOrg();
}

M420QE_API unsigned int M420QePrtRestart(void) {
    M420_FRAME("M420QePrtRestart");
    return m420::M420QeClearCacheOrg();
}

M420QE_API unsigned int M420QeEnterCleanMode(void) {
    M420_FRAME("M420QeEnterCleanMode");
    return m420::M420QeEnterCleanModeOrg();
}

M420QE_API unsigned int M420QeIsFeederEmpty(int* pflag) {
    M420_FRAME("M420QeIsFeederEmpty");
    frame.Param("pflag", pflag);
    return m420::M420QeIsFeederEmptyOrg(pflag);
}

M420QE_API unsigned int M420QeGetPrtManufInfo(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen) {
    M420_FRAME("M420QeGetPrtManufInfo");
    frame.Param("szPrtName", szPrtName);
    frame.Param("pPrtNameLen", pPrtNameLen);
    frame.Param("szManuf", szManuf);
    frame.Param("pManufLen", pManufLen);
    frame.Param("szPrtSN", szPrtSN);
    frame.Param("pPrtSNLen", pPrtSNLen);
    frame.Param("szDate", szDate);
    frame.Param("pDateLen", pDateLen);
    frame.Param("szMainFWVer", szMainFWVer);
    frame.Param("pMainFWVerLen", pMainFWVerLen);
    return m420::M420QeGetPrtInfoOrg(szPrtName, pPrtNameLen, szManuf, pManufLen, szPrtSN, pPrtSNLen, szDate, pDateLen,
                                     szMainFWVer, pMainFWVerLen);
}

M420QE_API unsigned int M420QeGetPrtManufInfoEX(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen, char* PNPModel, int* PNPModelLen) {
    M420_FRAME("M420QeGetPrtManufInfoEX");
    frame.Param("szPrtName", szPrtName);
    frame.Param("pPrtNameLen", pPrtNameLen);
    frame.Param("szManuf", szManuf);
    frame.Param("pManufLen", pManufLen);
    frame.Param("szPrtSN", szPrtSN);
    frame.Param("pPrtSNLen", pPrtSNLen);
    frame.Param("szDate", szDate);
    frame.Param("pDateLen", pDateLen);
    frame.Param("szMainFWVer", szMainFWVer);
    frame.Param("pMainFWVerLen", pMainFWVerLen);
    frame.Param("PNPModel", PNPModel);
    frame.Param("PNPModelLen", PNPModelLen);
    return m420::M420QeGetPrtInfoEXOrg(szPrtName, pPrtNameLen, szManuf, pManufLen, szPrtSN, pPrtSNLen, szDate,
                                       pDateLen, szMainFWVer, pMainFWVerLen, PNPModel, PNPModelLen);
}

M420QE_API unsigned int M420QeGetPrtInfo(unsigned int* pPrintheadPrintCount, unsigned int* pCardPrintCount, unsigned int* pMainFWVer, unsigned int* pFPGAVer) {
    M420_FRAME("M420QeGetPrtInfo");
    frame.Param("pPrintheadPrintCount", pPrintheadPrintCount);
    frame.Param("pCardPrintCount", pCardPrintCount);
    frame.Param("pMainFWVer", pMainFWVer);
    frame.Param("pFPGAVer", pFPGAVer);
    return m420::M420QeGetVerInfoOrg(pPrintheadPrintCount, pCardPrintCount, pMainFWVer, pFPGAVer);
}

M420QE_API unsigned int M420QeGetSN(char Dev, char* szSN, int* szSNLen) {
    M420_FRAME("M420QeGetSN");
    frame.Param("Dev", Dev);
    frame.Param("szSN", szSN);
    frame.Param("szSNLen", szSNLen);
    return m420::M420QeGetSNOrg(static_cast<uint8_t>(Dev), szSN, szSNLen);
}

M420QE_API unsigned int M420QePrtGetModelID(unsigned char* ucModelID) {
    M420_FRAME("M420QePrtGetModelID");
    return m420::M420QePrtGetModelIDOrg(ucModelID);
}

M420QE_API unsigned int M420QePrtGetCardInfo(unsigned int* ucissueNumber) {
    M420_FRAME("M420QePrtGetCardInfo");
    frame.Param("ucissueNumber", ucissueNumber);
    return m420::M420QePrtGetCardInfoOrg(ucissueNumber);
}

M420QE_API unsigned int M420QeGetCardPrtBoot(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2) {
    M420_FRAME("M420QeGetCardPrtBoot");
    frame.Param("mainBoot", mainBoot);
    frame.Param("subBoot1", subBoot1);
    frame.Param("subBoot2", subBoot2);
    return m420::M420QeGetCardPrtBootOrg(mainBoot, subBoot1, subBoot2);
}

M420QE_API unsigned int M420QePrtRecordErrCode(unsigned char* ucPrtErrCodes) {
    M420_FRAME("M420QePrtRecordErrCode");
    frame.Param("ucPrtErrCodes", ucPrtErrCodes);
    return m420::M420QePrtRecordErrCodeOrg(ucPrtErrCodes);
}

M420QE_API unsigned int M420QeGetPrtCleanInfo(unsigned int* ucCleanCnt, unsigned int* CleanMaxPrn, unsigned int* PrePrnRec, unsigned int* TblIdx, unsigned char* PeriodTbl) {
    M420_FRAME("M420QeGetPrtCleanInfo");
    frame.Param("ucCleanCnt", ucCleanCnt);
    frame.Param("CleanMaxPrn", CleanMaxPrn);
    frame.Param("PrePrnRec", PrePrnRec);
    frame.Param("TblIdx", TblIdx);
    frame.Param("PeriodTbl", PeriodTbl);
    return m420::M420QeGetPrtCleanInfoOrg(ucCleanCnt, CleanMaxPrn, PrePrnRec, TblIdx, PeriodTbl);
}

M420QE_API unsigned int M420QeCardRWGetDevInfo(unsigned int uiType, unsigned char* pUcBuf, unsigned int* pUiBufLen) {
    M420_FRAME("M420QeCardRWGetDevInfo");
    frame.Param("uiType", uiType);
    frame.Param("pUcBuf", pUcBuf);
    frame.Param("pUiBufLen", pUiBufLen);
    return m420::M420QeCardRWGetDevInfoOrg(uiType, pUcBuf, pUiBufLen);
}

M420QE_API unsigned int M420QePrintTest(void) {
    M420_FRAME("M420QePrintTest");
    return m420::M420QePrintTestOrg();
}

M420QE_API unsigned int M420QeQueryPrtStatus(short* pChassisTemp, short* pPrintheadTemp, unsigned int* pMainStatus, unsigned int* pSubStatus, unsigned int* pErrorStatus, unsigned int* pWarningStatus, unsigned char* pMainCode, unsigned char* pSubCode) {
    M420_FRAME("M420QeQueryPrtStatus");
    frame.Param("pChassisTemp", pChassisTemp);
    frame.Param("pPrintheadTemp", pPrintheadTemp);
    frame.Param("pMainStatus", pMainStatus);
    frame.Param("pSubStatus", pSubStatus);
    frame.Param("pErrorStatus", pErrorStatus);
    frame.Param("pWarningStatus", pWarningStatus);
    frame.Param("pMainCode", pMainCode);
    frame.Param("pSubCode", pSubCode);
    return m420::M420QeCheckStatusOrg(pChassisTemp, pPrintheadTemp, pMainStatus, pSubStatus, pErrorStatus,
                                      pWarningStatus, pMainCode, pSubCode, nullptr, 1, nullptr);
}

M420QE_API unsigned int M420QeIsPrtHaveCard(unsigned char* pFlag) {
    M420_FRAME("M420QeIsPrtHaveCard");
    frame.Param("pFlag", pFlag);
    return m420::M420QePrtHaveCardOrg(pFlag);
}

M420QE_API unsigned int M420QeGetRibbonRemaining(int* pRemaining) {
    M420_FRAME("M420QeGetRibbonRemaining");
    frame.Param("pRemaining", pRemaining);
    if (!pRemaining) return m420::M420QeRibbonSurplusOrg(nullptr);
    int16_t remaining = 0;
    const unsigned int code = m420::M420QeRibbonSurplusOrg(&remaining);
    if (code == 0) *pRemaining = remaining;
    return code;
}

M420QE_API unsigned int M420QeTranslatePrtCode(unsigned int unPrtCode, char* szDesc, int* pLen) {
    M420_FRAME("M420QeTranslatePrtCode");
    frame.Param("unPrtCode", unPrtCode);
    frame.Param("szDesc", szDesc);
    frame.Param("pLen", pLen);
    return m420::M420QeGetCheckStatusMsgOrg(unPrtCode, szDesc, pLen);
}

M420QE_API unsigned int M420QeGetCheckStatusMsg(unsigned int statusCode, char* outputstr, int* len) {
    M420_FRAME("M420QeGetCheckStatusMsg");
    frame.Param("statusCode", statusCode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    return m420::M420QeGetCheckStatusMsgOrg(statusCode, outputstr, len);
}

M420QE_API unsigned int M420QeGetSensorPosStatus(unsigned char ucSensorNum, unsigned char* pUCStatus) {
    M420_FRAME("M420QeGetSensorPosStatus");
    frame.Param("ucSensorNum", ucSensorNum);
    frame.Param("pUCStatus", pUCStatus);
    return m420::M420QeGetSensorPosStatusOrg(ucSensorNum, pUCStatus);
}

M420QE_API unsigned int M420QeGetCardPos(int* pPos) {
    M420_FRAME("M420QeGetCardPos");
    frame.Param("pPos", pPos);
    return m420::M420QeGetCardPosOrg(pPos);
}

M420QE_API unsigned int M420QeRibbonSettingsRW(int nMode, unsigned short* pNearEnd) {
    M420_FRAME("M420QeRibbonSettingsRW");
    frame.Param("nMode", nMode);
    frame.Param("pNearEnd", pNearEnd);
    int16_t ribbonType = 0;  // the first output is not handed out
    return m420::M420QePrtFilmRWOrg(nMode, &ribbonType, pNearEnd);
}

M420QE_API unsigned int M420QePrtSettingsRW(int nMode, unsigned char* pBuzzer, unsigned char* pPowerSaveMode, unsigned short* pPowerSaveDuration, short* pYellowOffset, short* pMazentaOffset, short* pCyanOffset, short* pBlackOffset, unsigned char ucPrintSide, unsigned char ucOffsetDir, unsigned char* pPrintMode) {
    M420_FRAME("M420QePrtSettingsRW");
    frame.Param("nMode", nMode);
    frame.Param("pBuzzer", pBuzzer);
    frame.Param("pPowerSaveMode", pPowerSaveMode);
    frame.Param("pPowerSaveDuration", pPowerSaveDuration);
    frame.Param("pYellowOffset", pYellowOffset);
    frame.Param("pMazentaOffset", pMazentaOffset);
    frame.Param("pCyanOffset", pCyanOffset);
    frame.Param("pBlackOffset", pBlackOffset);
    frame.Param("ucPrintSide", ucPrintSide);
    frame.Param("ucOffsetDir", ucOffsetDir);
    frame.Param("pPrintMode", pPrintMode);
    return m420::M420QeAdvancedConfigRWOrg(nMode, pBuzzer, pPowerSaveMode, pPowerSaveDuration, pYellowOffset,
                                           pMazentaOffset, pCyanOffset, pBlackOffset, ucPrintSide, ucOffsetDir, pPrintMode);
}

M420QE_API unsigned int M420QeCardSettingsRW(int nMode, unsigned short* pCardType, unsigned short* pStdCardExitPos, unsigned short* pErrorCardExitPos, unsigned short* pCardInjectMode) {
    M420_FRAME("M420QeCardSettingsRW");
    frame.Param("nMode", nMode);
    frame.Param("pCardType", pCardType);
    frame.Param("pStdCardExitPos", pStdCardExitPos);
    frame.Param("pErrorCardExitPos", pErrorCardExitPos);
    frame.Param("pCardInjectMode", pCardInjectMode);
    return m420::M420QeSetCardOrg(nMode, pCardType, pStdCardExitPos, pErrorCardExitPos, pCardInjectMode);
}

M420QE_API unsigned int M420QeEthernetSetup(int mode, unsigned char* PrinterID, unsigned char* IPAddressType, unsigned int* StaticIPAddress, unsigned int* GatewayIPAddress, unsigned int* SubnetMask) {
    M420_FRAME("M420QeEthernetSetup");
    frame.Param("mode", mode);
    frame.Param("PrinterID", PrinterID);
    frame.Param("IPAddressType", IPAddressType);
    frame.Param("StaticIPAddress", StaticIPAddress);
    frame.Param("GatewayIPAddress", GatewayIPAddress);
    frame.Param("SubnetMask", SubnetMask);
    return m420::M420QeEthernetSetupOrg(mode, PrinterID, IPAddressType, StaticIPAddress, GatewayIPAddress, SubnetMask);
}

M420QE_API unsigned int M420QeSetRibbonOpt(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen) {
    M420_FRAME("M420QeSetRibbonOpt");
    frame.Param("isWrite", isWrite);
    frame.Param("key", key);
    frame.Param("value", value);
    frame.Param("valueLen", valueLen);
    return m420::M420QeSetFilmOptOrg(isWrite != 0, key, value, valueLen);
}

M420QE_API unsigned int M420QeIsClipCardRW(unsigned char mode, unsigned char* isClipCard) {
    M420_FRAME("M420QeIsClipCardRW");
    frame.Param("mode", mode);
    frame.Param("isClipCard", isClipCard);
    return m420::M420QeIsClipCardRWOrg(mode, isClipCard);
}

M420QE_API unsigned int M420QeCardEjectHoldingSettingsRW(unsigned char mode, unsigned char* isClipCard) {
    M420_FRAME("M420QeCardEjectHoldingSettingsRW");
    frame.Param("mode", mode);
    frame.Param("isClipCard", isClipCard);
    return m420::M420QeIsClipCardRWOrg(mode, isClipCard);
}

M420QE_API unsigned int M420QeSetMagCardOpt(unsigned char ucMode) {
    M420_FRAME("M420QeSetMagCardOpt");
    frame.Param("ucMode", ucMode);
    return m420::M420QeSetMagCardOptOrg(ucMode);
}

M420QE_API unsigned int M420QeSetCanvasPortrait(int nPortrait) {
    M420_FRAME("M420QeSetCanvasPortrait");
    frame.Param("nPortrait", nPortrait);
    return m420::M420QeSetPrintPortraitOrg(nPortrait);
}

M420QE_API unsigned int M420QePrepareCanvas(int nChromaticMode, int nMonoChroMode) {
    M420_FRAME("M420QePrepareCanvas");
    frame.Param("nChromaticMode", nChromaticMode);
    frame.Param("nMonoChroMode", nMonoChroMode);
    return m420::M420QeReadyCanvasOrg(nChromaticMode, nMonoChroMode);
}

M420QE_API unsigned int M420QeClearCanvas(void) {
    M420_FRAME("M420QeClearCanvas");
    return m420::M420QeClearCanvasOrg();
}

M420QE_API unsigned int M420QeSetImgSharpLv(char cSharpLv) {
    M420_FRAME("M420QeSetImgSharpLv");
    frame.Param("cSharpLv", cSharpLv);
    return m420::M420QeSetImgSharpLvOrg(cSharpLv);
}

M420QE_API unsigned int M420QeCommitCanvas(char* szImgInfo, int* pImgInfoLen) {
    M420_FRAME("M420QeCommitCanvas");
    frame.Param("szImgInfo", szImgInfo);
    frame.Param("pImgInfoLen", pImgInfoLen);
    return m420::M420QeCommitCanvasOrg(szImgInfo, pImgInfoLen);
}

M420QE_API unsigned int M420QeSetCodeColor(int nR, int nG, int nB) {
    M420_FRAME("M420QeSetCodeColor");
    frame.Param("nR", nR);
    frame.Param("nG", nG);
    frame.Param("nB", nB);
    return m420::M420QeSetCodeColorOrg(nR, nG, nB);
}

M420QE_API unsigned int M420QeSetBarCodePara(int nSymbology, int nHumanRead, int nRotation) {
    M420_FRAME("M420QeSetBarCodePara");
    frame.Param("nSymbology", nSymbology);
    frame.Param("nHumanRead", nHumanRead);
    frame.Param("nRotation", nRotation);
    return m420::M420QeSetBarCodeParaOrg(nSymbology, nHumanRead != 0, nRotation);
}

M420QE_API unsigned int M420QeSetQRCodePara(int iErrorCorrectLevel) {
    M420_FRAME("M420QeSetQRCodePara");
    frame.Param("iErrorCorrectLevel", iErrorCorrectLevel);
    return m420::M420QeSetQrCodeParaOrg(iErrorCorrectLevel);
}

M420QE_API unsigned int M420QeSetFont(const wchar_t* szFontName, float fSize) {
    M420_FRAME("M420QeSetFont");
    const std::u16string szFontNameText = Wide(szFontName);
    frame.Param("szFontName", szFontName ? szFontNameText.c_str() : static_cast<const char16_t*>(nullptr));
    frame.Param("fSize", fSize);
    return m420::M420QeSetFontOrg(szFontName ? &szFontNameText : nullptr, fSize);
}

M420QE_API unsigned int M420QeSetTextColor(int nR, int nG, int nB) {
    M420_FRAME("M420QeSetTextColor");
    frame.Param("nR", nR);
    frame.Param("nG", nG);
    frame.Param("nB", nB);
    return m420::M420QeSetTextColorOrg(nR, nG, nB);
}

M420QE_API unsigned int M420QeSetTextIsStrong(int nStrong) {
    M420_FRAME("M420QeSetTextIsStrong");
    frame.Param("nStrong", nStrong);
    return m420::M420QeSetTextIsStrongOrg(nStrong != 0);
}

M420QE_API unsigned int M420QeSetTextFontWeight(int nFontWeights) {
    M420_FRAME("M420QeSetTextFontWeight");
    frame.Param("nFontWeights", nFontWeights);
    return m420::M420QeSetTextFontWeightOrg(nFontWeights);
}

M420QE_API unsigned int M420QeSetTextIsItalic(int nItalic) {
    M420_FRAME("M420QeSetTextIsItalic");
    frame.Param("nItalic", nItalic);
    return m420::M420QeSetTextIsItalicOrg(nItalic != 0);
}

M420QE_API unsigned int M420QeSetTextIsUnderline(int nUnderline) {
    M420_FRAME("M420QeSetTextIsUnderline");
    frame.Param("nUnderline", nUnderline);
    return m420::M420QeSetTextIsUnderlineOrg(nUnderline != 0);
}

M420QE_API unsigned int M420QeSetTextDecorate(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown) {
    M420_FRAME("M420QeSetTextDecorate");
    frame.Param("nLandScape", nLandScape);
    frame.Param("nReverseSequence", nReverseSequence);
    frame.Param("nAutoLineFeed", nAutoLineFeed);
    frame.Param("nLayDown", nLayDown);
    return m420::M420QeSetTextDirectionOrg(nLandScape != 0, nReverseSequence != 0, nAutoLineFeed != 0, nLayDown != 0);
}

M420QE_API unsigned int M420QeSetTextSpacing(double lineSpacing, double charSpacing) {
    M420_FRAME("M420QeSetTextSpacing");
    frame.Param("lineSpacing", lineSpacing);
    frame.Param("charSpacing", charSpacing);
    return m420::M420QeSetSpacingOrg(lineSpacing, charSpacing);
}

M420QE_API unsigned int M420QeSetTextRotation(int nRotation) {
    M420_FRAME("M420QeSetTextRotation");
    frame.Param("nRotation", nRotation);
    return m420::M420QeSetTextRotationOrg(nRotation);
}

M420QE_API unsigned int M420QeSetImagePara(int nWhiteTransparent, int nRotation, float fScale) {
    M420_FRAME("M420QeSetImagePara");
    frame.Param("nWhiteTransparent", nWhiteTransparent);
    frame.Param("nRotation", nRotation);
    frame.Param("fScale", fScale);
    return m420::M420QeSetImageParaOrg(nWhiteTransparent != 0, nRotation, fScale);
}

M420QE_API unsigned int M420QeSetHalftoneMethod(int nMode, int nValueThreshold) {
    M420_FRAME("M420QeSetHalftoneMethod");
    frame.Param("nMode", nMode);
    frame.Param("nValueThreshold", nValueThreshold);
    return m420::M420QeSetAddImageModeOrg(nMode, nValueThreshold);
}

M420QE_API unsigned int M420QeSetAddImageMode(int nMode, int nValueThreshold) {
    M420_FRAME("M420QeSetAddImageMode");
    frame.Param("nMode", nMode);
    frame.Param("nValueThreshold", nValueThreshold);
    return m420::M420QeSetAddImageModeOrg(nMode, nValueThreshold);
}

M420QE_API unsigned int M420QeDrawBarCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack) {
    M420_FRAME("M420QeDrawBarCode");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return m420::M420QeDrawBarCodeOrg(dX, dY, dWidth, dHeight, szData, nSetNoAbsoluteBlack != 0);
}

M420QE_API unsigned int M420QeDrawQRCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack) {
    M420_FRAME("M420QeDrawQRCode");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return m420::M420QeDrawQRCodeOrg(dX, dY, dWidth, dHeight, szData, nSetNoAbsoluteBlack != 0);
}

M420QE_API unsigned int M420QeDrawImage(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, int nSetNoAbsoluteBlack) {
    M420_FRAME("M420QeDrawImage");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return m420::M420QeDrawImageOrg(dX, dY, dWidth, dHeight, szImgFilePath, nSetNoAbsoluteBlack != 0);
}

M420QE_API unsigned int M420QeDrawImageBuffer(double dX, double dY, double dWidth, double dHeight, const unsigned char* imagedata, unsigned int imagedataLen, int imageType, int nSetNoAbsoluteBlack) {
    M420_FRAME("M420QeDrawImageBuffer");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("imagedataLen", imagedataLen);
    frame.Param("imageType", imageType);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return m420::M420QeDrawImageBufferOrg(imagedata, imagedataLen, imageType, nSetNoAbsoluteBlack != 0, dX, dY, dWidth, dHeight);
}

M420QE_API unsigned int M420QeDrawText(double x, double y, double dwidth, double dheight, const wchar_t* szText, int nSetNoAbsoluteBlack) {
    M420_FRAME("M420QeDrawText");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dwidth", dwidth);
    frame.Param("dheight", dheight);
    const std::u16string szTextText = Wide(szText);
    frame.Param("szText", szText ? szTextText.c_str() : static_cast<const char16_t*>(nullptr));
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return m420::M420QeDrawTextOrg(x, y, dwidth, dheight, szText ? &szTextText : nullptr, nSetNoAbsoluteBlack != 0);
}

M420QE_API unsigned int M420QeDrawWaterMark(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath) {
    M420_FRAME("M420QeDrawWaterMark");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    return m420::M420QeDrawWaterMarkOrg(dX, dY, dWidth, dHeight, szImgFilePath);
}

M420QE_API unsigned int M420QeSetWaterMarkParam(int nRotation, unsigned char ucIsNeedMirror) {
    M420_FRAME("M420QeSetWaterMarkParam");
    frame.Param("nRotation", nRotation);
    frame.Param("ucIsNeedMirror", ucIsNeedMirror);
    return m420::M420QeSetWaterMarkParamOrg(nRotation, ucIsNeedMirror);
}

M420QE_API unsigned int M420QeSetWaterMarkHalftone(unsigned int unAlgorithm, unsigned int unThreshold) {
    M420_FRAME("M420QeSetWaterMarkHalftone");
    frame.Param("unAlgorithm", unAlgorithm);
    frame.Param("unThreshold", unThreshold);
    return m420::M420QeSetWaterMarkHalftoneOrg(unAlgorithm, unThreshold);
}

M420QE_API unsigned int M420QeGetPreviewImg(const char* szImgInfo, char* preview, int* previewLen) {
    M420_FRAME("M420QeGetPreviewImg");
    frame.Param("szImgInfo", szImgInfo);
    frame.Param("preview", preview);
    frame.Param("previewLen", previewLen);
    return m420::M420QeGetPreviewImgOrg(szImgInfo, preview, previewLen);
}

M420QE_API unsigned int M420QeIsEntireRotate180(unsigned char isRotate) {
    M420_FRAME("M420QeIsEntireRotate180");
    frame.Param("isRotate", isRotate);
    return m420::M420QeIsEntireRotate180Org(isRotate);
}

M420QE_API unsigned int M420QeSetHalfFilmOffset(double offset) {
    M420_FRAME("M420QeSetHalfFilmOffset");
    frame.Param("offset", offset);
    return m420::M420QeSetHalfFilmOffsetOrg(offset);
}

M420QE_API unsigned int M420QeSetPrintRgn(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight, unsigned char isGlobal) {
    M420_FRAME("M420QeSetPrintRgn");
    frame.Param("xoffset", xoffset);
    frame.Param("yoffset", yoffset);
    frame.Param("cardSizeWidth", cardSizeWidth);
    frame.Param("cardSizeHeight", cardSizeHeight);
    frame.Param("isGlobal", isGlobal);
    return m420::M420QeSetPrintRgnAndOffsetOrg(xoffset, yoffset, cardSizeWidth, cardSizeHeight, isGlobal != 0);
}

M420QE_API unsigned int M420QeSetCoatRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase) {
    M420_FRAME("M420QeSetCoatRgn");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    return m420::M420QeSetCoatRgnOrg(x, y, width, height, isFront != 0, isMeansErase != 0);
}

M420QE_API unsigned int M420QeSetYmcRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase, unsigned char NotPrintMixBlack) {
    M420_FRAME("M420QeSetYmcRgn");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    frame.Param("NotPrintMixBlack", NotPrintMixBlack);
    return m420::M420QeSetYmcRgnOrg(x, y, width, height, isFront != 0, isMeansErase != 0, NotPrintMixBlack != 0);
}

M420QE_API unsigned int M420QeSetKRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase) {
    M420_FRAME("M420QeSetKRgn");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    return m420::M420QeSetKRgnOrg(x, y, width, height, isFront != 0, isMeansErase != 0);
}

M420QE_API unsigned int M420QePrintDraw(const char* szImgFront, const char* szImgBack) {
    M420_FRAME("M420QePrintDraw");
    frame.Param("szImgFront", szImgFront);
    frame.Param("szImgBack", szImgBack);
    return m420::M420QePrintImageOrg(szImgFront, szImgBack);
}

M420QE_API unsigned int M420QeCardInject(unsigned char ucDestPos) {
    M420_FRAME("M420QeCardInject");
    frame.Param("ucDestPos", ucDestPos);
    return m420::M420QePrintInjectNewOrg(ucDestPos);
}

M420QE_API unsigned int M420QeCardMove(unsigned char ucDestPos) {
    M420_FRAME("M420QeCardMove");
    frame.Param("ucDestPos", ucDestPos);
    return m420::M420QeCardMoveOrg(ucDestPos);
}

M420QE_API unsigned int M420QeCardMoveImpr(unsigned char ucDestPos) {
    M420_FRAME("M420QeCardMoveImpr");
    frame.Param("ucDestPos", ucDestPos);
    return m420::M420QeCardMoveImprOrg(ucDestPos);
}

M420QE_API unsigned int M420QeCardEject(unsigned char ucDestPos) {
    M420_FRAME("M420QeCardEject");
    frame.Param("ucDestPos", ucDestPos);
    return m420::M420QePrintEjectNewOrg(ucDestPos);
}

M420QE_API unsigned int M420QeCardTurnover(void) {
    M420_FRAME("M420QeCardTurnover");
    return m420::M420QeReversalOrg();
}

M420QE_API unsigned int M420QeCardHoldRecycle(unsigned char recycleWay, unsigned char* retMode) {
    M420_FRAME("M420QeCardHoldRecycle");
    frame.Param("recycleWay", recycleWay);
    frame.Param("retMode", retMode);
    return m420::M420QeCardHoldRecycleOrg(recycleWay, retMode);
}

M420QE_API unsigned int M420QeCardRecycling(unsigned char ucHoldingPos, unsigned char ucTurnoverFlag, unsigned char ucRecyclingPos, unsigned char ucCardBoxNum) {
    M420_FRAME("M420QeCardRecycling");
    frame.Param("ucHoldingPos", ucHoldingPos);
    frame.Param("ucTurnoverFlag", ucTurnoverFlag);
    frame.Param("ucRecyclingPos", ucRecyclingPos);
    frame.Param("ucCardBoxNum", ucCardBoxNum);
    return m420::M420QeCardRecyclingOrg(ucHoldingPos, ucTurnoverFlag, ucRecyclingPos, ucCardBoxNum);
}

M420QE_API unsigned int M420QeReaderHaveCard(int* pFlag) {
    M420_FRAME("M420QeReaderHaveCard");
    frame.Param("pFlag", pFlag);
    char flag = 0;
    const unsigned int code = m420::M420QeReaderHaveCardOrg(pFlag ? &flag : nullptr, false);
    if (code == 0) *pFlag = flag;
    return code;
}

M420QE_API unsigned int M420QeGetCardType(int* pType) {
    M420_FRAME("M420QeGetCardType");
    frame.Param("pType", pType);
    return m420::M420QeGetCardTypeOrg(pType);
}

M420QE_API unsigned int M420QeM1CardGetSN(unsigned char ucMode, unsigned char* pSnrstr) {
    M420_FRAME("M420QeM1CardGetSN");
    frame.Param("ucMode", ucMode);
    frame.Param("pSnrstr", pSnrstr);
    return m420::M420QeM1CardNumOrg(ucMode, pSnrstr);
}

M420QE_API unsigned int M420QeM1CardPwdAuth(int nIsHexPwd, unsigned char ucPwdType, unsigned char ucAddr, const char* szPwd) {
    M420_FRAME("M420QeM1CardPwdAuth");
    frame.Param("nIsHexPwd", nIsHexPwd);
    frame.Param("ucPwdType", ucPwdType);
    frame.Param("ucAddr", ucAddr);
    frame.Param("szPwd", szPwd);
    return m420::M420QeM1VerifyCardOrg(nIsHexPwd, ucPwdType, ucAddr, szPwd);
}

M420QE_API unsigned int M420QeM1CardRead(int nIsHexReading, unsigned char ucAdr, char* pData) {
    M420_FRAME("M420QeM1CardRead");
    frame.Param("nIsHexReading", nIsHexReading);
    frame.Param("ucAdr", ucAdr);
    frame.Param("pData", pData);
    return m420::M420QeM1CardReadOrg(nIsHexReading, ucAdr, pData);
}

M420QE_API unsigned int M420QeM1CardWrite(int nIsHexWritting, unsigned char ucAdr, const char* pData) {
    M420_FRAME("M420QeM1CardWrite");
    frame.Param("nIsHexWritting", nIsHexWritting);
    frame.Param("ucAdr", ucAdr);
    frame.Param("pData", pData);
    return m420::M420QeM1CardWriteOrg(nIsHexWritting, ucAdr, pData);
}

M420QE_API unsigned int M420QeM1CardHalt(void) {
    M420_FRAME("M420QeM1CardHalt");
    return m420::M420QeM1CardHaltOrg();
}

M420QE_API unsigned int M420QeCPUCardReset(int nSlotNum, char* pResetInfo, unsigned char* pResetInfolen, char* pUid, unsigned char* pUidLen) {
    M420_FRAME("M420QeCPUCardReset");
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pResetInfo", pResetInfo);
    frame.Param("pResetInfolen", pResetInfolen);
    frame.Param("pUid", pUid);
    frame.Param("pUidLen", pUidLen);
    return m420::M420QeCPUResetUserCardOrg(nSlotNum, pResetInfo, pResetInfolen, pUid, pUidLen);
}

M420QE_API unsigned int M420QeCPUCardExchangeAPDU(int nSlotNum, unsigned char* pSApdu, unsigned char ucApduLen, char* pRApdu, unsigned char* pRApduLen) {
    M420_FRAME("M420QeCPUCardExchangeAPDU");
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pSApdu", pSApdu);
    frame.Param("ucApduLen", ucApduLen);
    frame.Param("pRApdu", pRApdu);
    frame.Param("pRApduLen", pRApduLen);
    if (!pSApdu || !pRApdu || !pRApduLen)
        return m420::M420QeCPUExchangeAPDUOrg(nSlotNum, pSApdu, ucApduLen, reinterpret_cast<unsigned char*>(pRApdu), nullptr);
    unsigned int replyLen = *pRApduLen;
    const unsigned int code =
        m420::M420QeCPUExchangeAPDUOrg(nSlotNum, pSApdu, ucApduLen, reinterpret_cast<unsigned char*>(pRApdu), &replyLen);
    *pRApduLen = static_cast<unsigned char>(replyLen);
    return code;
}

M420QE_API unsigned int M420QeCPUCardExchangeAPDUImpr(int nSlotNum, unsigned char* pSApdu, unsigned int ucApduLen, unsigned char* pRApdu, unsigned int* pRApduLen) {
    M420_FRAME("M420QeCPUCardExchangeAPDUImpr");
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pSApdu", pSApdu);
    frame.Param("ucApduLen", ucApduLen);
    frame.Param("pRApdu", pRApdu);
    frame.Param("pRApduLen", pRApduLen);
    return m420::M420QeCPUExchangeAPDUOrg(nSlotNum, pSApdu, ucApduLen, pRApdu, pRApduLen);
}

M420QE_API unsigned int M420QeIcCardPowerOff(unsigned int uiType) {
    M420_FRAME("M420QeIcCardPowerOff");
    frame.Param("uiType", uiType);
    return m420::M420QeContactCPUPowerOffOrg();
}

M420QE_API unsigned int M420QeMAGCardRead(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1DataLen, unsigned char* pTrack2Data, unsigned int* pTrack2DataLen, unsigned char* pTrack3Data, unsigned int* pTrack3DataLen) {
    M420_FRAME("M420QeMAGCardRead");
    frame.Param("ucTimeout", ucTimeout);
    frame.Param("pTrack1Data", pTrack1Data);
    frame.Param("pTrack1DataLen", pTrack1DataLen);
    frame.Param("pTrack2Data", pTrack2Data);
    frame.Param("pTrack2DataLen", pTrack2DataLen);
    frame.Param("pTrack3Data", pTrack3Data);
    frame.Param("pTrack3DataLen", pTrack3DataLen);
    return m420::M420QeMAGCardReadOrg(ucTimeout, pTrack1Data, pTrack1DataLen, pTrack2Data, pTrack2DataLen, pTrack3Data, pTrack3DataLen, nullptr);
}

M420QE_API unsigned int M420QeMAGCardWrite(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int pTrack1DataLen, unsigned char* pTrack2Data, unsigned int pTrack2DataLen, unsigned char* pTrack3Data, unsigned int pTrack3DataLen) {
    M420_FRAME("M420QeMAGCardWrite");
    frame.Param("ucTimeout", ucTimeout);
    frame.Param("pTrack1Data", pTrack1Data);
    frame.Param("pTrack1DataLen", pTrack1DataLen);
    frame.Param("pTrack2Data", pTrack2Data);
    frame.Param("pTrack2DataLen", pTrack2DataLen);
    frame.Param("pTrack3Data", pTrack3Data);
    frame.Param("pTrack3DataLen", pTrack3DataLen);
    return m420::M420QeMAGCarWriteOrg(pTrack1Data, pTrack1DataLen, pTrack2Data, pTrack2DataLen, pTrack3Data, pTrack3DataLen);
}
