// The translation routines behind the C exports.
#pragma once

#include "VTPQ5x.h"

namespace vtpq5x {

// TraPrintCFC calls this with the printer name held by the device object before it sends any
// request. 0 lets the call go on; any other result ends it and is handed back unchanged.
int TraUseConnection(const char* printerName);
int TraSendCmd(const char* cmd);
int TraEnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum);
int TraConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl);
int TraConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl);
int TraDisconnDev(VTPQ5x_HANDLE ullDevHdl);
int TraSetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout, unsigned int unRecvTimeout);
// TraPrintCFC feeds with zero for every option after the handle, in control mode 3 and, when the
// reported card position is 0, in control mode 1.
int TraFeedCard(VTPQ5x_HANDLE ullDevHdl, int nFeedCardMode, int nIsFlip, int nIsPretend, int nDestPos, int nSyncType, int nTimeout);
// Control mode 1 of TraPrintCFC uses this for a card at a position other than 0, 1 or 2, with
// nDestPos 0, nSyncType 1 and nTimeout 20000.
int TraMoveCard(VTPQ5x_HANDLE ullDevHdl, int nDestPos, int nIsFlip, int nSyncType, int nTimeout);
// This is the last step of control modes 2 and 3 of TraPrintCFC. Mode 2 passes nSyncType 0 and
// nTimeout 0, mode 3 passes 1 and 30000; a failed print returns before it.
int TraEjectCard(VTPQ5x_HANDLE ullDevHdl, int nExit, int nAction, int nSide, int nSyncType, int nTimeout);
int TraFlipCard(VTPQ5x_HANDLE ullDevHdl, int nSyncType, int nTimeout);
int TraTakebackCard(VTPQ5x_HANDLE ullDevHdl, int nAction, int nWhereToPlace, int nSyncType, int nTimeout);
// In control mode 1 TraPrintCFC reads the position first, and a non-zero result here means nothing
// is printed.
int TraGetCardPos(VTPQ5x_HANDLE ullDevHdl, int* pCardPos);
int TraGetPrtStatus(VTPQ5x_HANDLE ullDevHdl, double* pChassisTemp, double* pPrintHeadTemp, double* pHeaterTemp, unsigned int* pMainStatus, unsigned int* pError, unsigned int* pWarning);
int TraGetPrtVersionInfo(VTPQ5x_HANDLE ullDevHdl, char* szFWMainVer, char* szFWSubVer, char* szBootVer, char* szFPGAVer, char* szLCDVer);
int TraGetPrtDeviceInfo(VTPQ5x_HANDLE ullDevHdl, char* szModel, char* szFactory, char* szPrtSN, char* szDate, char* szPNPID, char* szModelID);
int TraGetPrtCountInfo(VTPQ5x_HANDLE ullDevHdl, int* pCardIssuedTotal, int* pPrintTotal, int* pPrintHeadPrintTotal, int* pErrorPrintTotal, int* pPrintTotalSinceClean, int* pContactRWTotal);
int TraGetPrtHeadInfo(VTPQ5x_HANDLE ullDevHdl, int* pPrintTotal, char* szPrtHeadSN);
int TraGetPrtOptionInfo(VTPQ5x_HANDLE ullDevHdl, int* p3In1Reader, int* pContactCardRW, int* pContactlessCardRW, int* pMagneticCardRW, int* pDuplexPrint, int* pImgResolution, int* pPrintSpeed);
int TraGetPrtConsumableInfo(VTPQ5x_HANDLE ullDevHdl, char* szRbnType, int* pRbnRemain, char* szFilmType, int* pFilmRemain);
int TraGetCardFeederStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal);
int TraGetPrtSensorStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal);
int TraRWPrtCardSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLoadCardMode, unsigned int* pExitForStdCard, unsigned int* pExitForErrorCard, unsigned int* pCardEjectSide);
int TraRWPrtCardSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int uiItemName, char* szItemVal, int nItemValLen);
int TraRWPrtInterfaceSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pPrtID, unsigned int* pUsbIDSwitch, unsigned int* pIpAddrAllocType, char* szIpAddr, char* szSubnetMask, char* szDefaultGateway, unsigned int* pTimeout);
int TraRWPrtFuncSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLanguage, unsigned int* pBuzzerSwitch, unsigned int* pSleepCountDown, unsigned int* pLCDLightness, unsigned int* pEjectCardOnInit);
int TraRWPrtCardFeederSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unFeederNo, unsigned int unSettingItem, int* pSettingVal);
int TraRWPrtCardReceiverSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unReceiverNo, unsigned int unSettingItem, int* pSettingVal);
int TraRWPrtCardKeepingSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, int* pSettingVal);
int TraRWPrtImageSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, int* pColorBrightness, int* pYBalance, int* pMBalance, int* pCBalance, int* pKBalance, int* pOBalance);
int TraRWPrtConsumableSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pRbnRemainingAlarm, unsigned int* pFilmRemainingAlarm);
int TraRWPrtConsumableSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, unsigned int* pSettingVal);
int TraRWPrtImageSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen);
int TraRWPrtMaintenanceSettings(VTPQ5x_HANDLE ullDevHdl, const char* szPassword, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen);
int TraResetPrt(VTPQ5x_HANDLE ullDevHdl, int nMode);
int TraRestartPrt(VTPQ5x_HANDLE ullDevHdl);
int TraPrintTestCard(VTPQ5x_HANDLE ullDevHdl);
int TraPrintSelfCheckCard(VTPQ5x_HANDLE ullDevHdl);
int TraSetLibLanguage(int nLanguage);
int TraTranslateSDKRtnCode(unsigned int unSDKErrCode, char* szDesc, int* pLen);
int TraPrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen);
int TraGetLibInfo(char* szLibInfo, int* pLen);
int TraCreateCardFaceContext(int nMdlCapSet, int nOrientation, int nResolution, VTPQ5x_HANDLE* pCFC);
int TraDeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl);
// Multiples 1, 2 and 4 name the canvas with resolution 300, 600 and 1200. A null canvas name gives
// 100 even when the handle is null too.
int TraCFCRes_SetPrnDirMultiple(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nMultiple);
// The nTemporary rule is shared by the TraCFCDraw_ setters: 0 changes the lasting style, any other
// value is held for the next element that reads that setting and is then used up.
int TraCFCDraw_SetTextFontName(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szFontName);
int TraCFCDraw_SetTextFontSize(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dbFontSize);
int TraCFCDraw_SetTextBold(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsBold);
int TraCFCDraw_SetTextItalic(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsItalic);
int TraCFCDraw_SetTextAutoLineFeed(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsAutoLineFeed);
// The top eight bits of nARGB are dropped, so 0xFFFF8000 and 0x00FF8000 both give "255,128,0".
int TraCFCDraw_SetTextColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB);
int TraCFCDraw_SetTextLineSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
// This form stores the number without a unit, so the unit from an earlier ByPt, ByMM or ByPx call
// still applies.
int TraCFCDraw_SetTextCharSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
int TraCFCDraw_SetTextCharSpacingByPt(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
int TraCFCDraw_SetTextCharSpacingByMM(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
int TraCFCDraw_SetTextCharSpacingByPx(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nSpacing);
int TraCFCDraw_SetTextRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
int TraCFCDraw_SetTextStrMode(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nStrMode);
int TraCFCDraw_SetTextNoPadding(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nPaddingPos);
int TraCFCDraw_SetCodeColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB);
int TraCFCDraw_SetCodeRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
// Only one-dimensional codes read this setting; a pending value waits through any two-dimensional
// code drawn in between.
int TraCFCDraw_SetBarCodeExpl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nExplanation);
// Only two-dimensional codes read this, which for TraDrawBarCode means code types 58 and 84.
int TraCFCDraw_SetBarCodeEcLvl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nErrorCorrectLevel);
int TraCFCDraw_SetImageRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
int TraCFCDraw_SetImageHalftoneAlgo(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAlgorithm, int nThreshold);
int TraCFCDraw_SetImageContentMove(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szCanvasNames, int nType);
// Each call adds one more region and replaces none. nColorExclusion counts only for the canvas
// "YMC", and -1 means no excluded colour.
int TraCFCRgn_SetPrintable(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nPrintable, double dbX, double dbY, double dbW, double dbH, int nColorExclusion);
int TraCFCImg_SetICM(VTPQ5x_HANDLE ullCFCHdl, int nICM);
// Items 0 to 3 are sharpness, contrast, lightness and saturation; a higher item returns 0 and
// changes nothing.
int TraCFCImg_SetImageEffects(VTPQ5x_HANDLE ullCFCHdl, unsigned int unSettingItem, int nSettingVal);
int TraCFCPrn_SetRbnSplit(VTPQ5x_HANDLE ullCFCHdl, int nRbnSplit);
int TraCFCPrn_SetRbnOffset(VTPQ5x_HANDLE ullCFCHdl, double dbRbnOffset);
int TraCFCPrn_SetImageOffset(VTPQ5x_HANDLE ullCFCHdl, double dbImageOffset);
int TraCFCPrn_SetPrnDataCompress(VTPQ5x_HANDLE ullCFCHdl, int nDataCompress);
// Any non-zero value is stored as 180, so 1 and 90 have the same effect.
int TraCFCPrn_SetPrnRotation(VTPQ5x_HANDLE ullCFCHdl, int nRotation);
// The mode is stored unchecked and read only when a request is built: 1 leaves out the command
// name, 2 and 3 turn erasing on, and 3 also changes the command.
int TraSetPrintMode(VTPQ5x_HANDLE ullCFCHdl, int nMode);
int TraSetTransferMode(VTPQ5x_HANDLE ullCFCHdl, int nMode);
// Drawing functions only record an element in the context. It reaches the print handler with
// TraPreviewCFC or TraPrintCFC, so problems found there are not reported here.
int TraDrawText(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, const char* szText);
int TraDrawBarCode(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, int nCodeType, const char* szData);
// nImgDataType 0 takes szImage as a local path, 1 as raw bytes counted by unImgDataSize, and 2 as
// text already in Base64. The size is read for type 1 only.
int TraDrawImage(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, double dbScale, int nImgDataType, const char* szImage, unsigned int unImgDataSize);
int TraDrawRectangle(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH);
// Types 0 and 1 give the path of the produced file, type 2 the file's content in Base64. *pImgLen
// holds the room in pImg on entry.
int TraPreviewCFC(VTPQ5x_HANDLE ullCFCHdl, int nType, char* pImg, int* pImgLen);
// nPrnType 0 prints, 1 makes a print file and 2 only draws. A null device handle is accepted for
// type 2 alone, and nCtrlMode matters for type 0 alone.
int TraPrintCFC(VTPQ5x_HANDLE ullDevHdl, VTPQ5x_HANDLE ullCFCHdl, int nPrnType, int nCtrlMode, int nSyncType, int nTimeout);
int TraJson_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot);
int TraJson_CreateJson(VTPQ5x_HANDLE* pJsonRoot);
int TraJson_DeleteRoot(VTPQ5x_HANDLE jsonRoot);
int TraJson_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName, const char* szChildVal,
                       VTPQ5x_HANDLE* pNewItem);
int TraJson_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                         int* pJsonItemType);
int TraJson_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize);
int TraJson_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize);

}  // namespace vtpq5x
