/* The C interface of libVTPQ5x: set-up and clean-up, the JSON entry, the
 * card-reader family, devices, maintenance, library utilities, JSON nodes.
 * Every function returns the library's error code, 0 for success, except
 * VTPQ5x_Lib_Init and VTPQ5x_Lib_Clear, whose 64-bit result carries the
 * code in its low and the system error number in its high 32 bits.
 * VTPQ5x_Lib_Init claims the printer for the whole machine (a lock on
 * /run/lock/VT_SDK_DRIVER_MUTEX_VQ4100): while another program holds it,
 * set-up fails with 10705. A command table file (VTPQ5x_Img) that yields no
 * table does not stop set-up: every printer command then fails with 10602.
 * Text outputs with an int* length take the buffer's capacity in bytes;
 * where a text is cut to it, the cut ends at a whole UTF-8 character. */
#ifndef VTPQ5X_H
#define VTPQ5X_H

#include <stdint.h>

#include "VTPQ5x_ErrorCode.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VTPQ5X_API __attribute__((visibility("default")))
#else
#define VTPQ5X_API
#endif

/* Device, card-face and JSON node handles: pointer-sized, 0 is none. */
typedef uintptr_t VTPQ5x_HANDLE;

/* Series numbers: -1 "AutoAdapt", 0 "VQ4100", 1 "T710", 2 "M420Qe", 3 "VQ3900", 4 "M420C". */

VTPQ5X_API uint64_t VTPQ5x_Lib_Init(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen);
VTPQ5X_API uint64_t VTPQ5x_Lib_Clear(void);
VTPQ5X_API int VTPQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen);

/* Card readers and the magnetic encoder. */
VTPQ5X_API int VTPQ5x_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey);
VTPQ5X_API int VTPQ5x_RW_Close(char* pSzKey);
VTPQ5X_API int VTPQ5x_RW_FindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum,
                                  unsigned char ucCardtype, char* pSnr, unsigned int* pUiSnrLen);
VTPQ5X_API int VTPQ5x_RW_CPU_Reset(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                   unsigned char* pUcResetInfolen);
VTPQ5X_API int VTPQ5x_RW_CPU_APDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                                  unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen);
VTPQ5X_API int VTPQ5x_RW_M1_Verify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                   unsigned char* pSzPassbuff);
VTPQ5X_API int VTPQ5x_RW_M1_Read(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData);
VTPQ5X_API int VTPQ5x_RW_M1_Write(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData);
VTPQ5X_API int VTPQ5x_RW_Mag_Read(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                  unsigned int* pTrack1Len, unsigned char* pTrack2Data, unsigned int* pTrack2Len,
                                  unsigned char* pTrack3Data, unsigned int* pTrack3Len);
VTPQ5X_API int VTPQ5x_RW_Mag_Write(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                   unsigned int uiTrack1Len, unsigned char* pTrack2Data, unsigned int uiTrack2Len,
                                   unsigned char* pTrack3Data, unsigned int uiTrack3Len);
VTPQ5X_API int VTPQ5x_RW_Mag_SetImpedance(char* pSzKey, unsigned char ucMode);

/* Devices. VTPQ5x_EnumDev with nEnumType 2 rebuilds the list of network
 * printers found by discovery; printers opened by address (ConnNetworkDev)
 * stay in it, and their handles keep working. Time-outs of SetCommTimeout
 * are in milliseconds for the whole process (nCommType 1 USB, 2 network);
 * 0xFFFFFFFF waits without end. A time-out bounds each wait of an exchange
 * for the printer to take or give bytes: a printer that stops answering
 * makes the call fail after about that time, not after retries of it.
 * VTPQ5x_EnumDev (nEnumType 1 USB, 2 network; any other does nothing and
 * returns 0) copies at most *pDevSize bytes of the list, connection names
 * joined by ",", with no terminating zero, and sets *pDevSize to the bytes
 * copied; the rest of the buffer keeps its bytes. *pDevNum counts the whole
 * list, also when the copy was cut. With no printer found, the buffer and
 * *pDevSize stay as they were and *pDevNum is 0. */
VTPQ5X_API int VTPQ5x_EnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum);
VTPQ5X_API int VTPQ5x_ConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl);
VTPQ5X_API int VTPQ5x_ConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl);
VTPQ5X_API int VTPQ5x_DisconnDev(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_SetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout,
                                     unsigned int unRecvTimeout);

/* Card moves, status and information, settings.
 * Text outputs without a length (the sz... outputs of GetPrtVersionInfo,
 * GetPrtDeviceInfo, GetPrtHeadInfo, GetPrtConsumableInfo and the address
 * texts of RWPrtInterfaceSettings) each need a zero-filled buffer of at
 * least 64 bytes: up to 64 bytes are written and no terminating zero, so a
 * zero-filled buffer of 65 bytes always ends in one. A null output is
 * skipped; an output without a value keeps what the caller put there. */
VTPQ5X_API int VTPQ5x_FeedCard(VTPQ5x_HANDLE ullDevHdl, int nFeedCardMode, int nIsFlip, int nIsPretend, int nDestPos, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_MoveCard(VTPQ5x_HANDLE ullDevHdl, int nDestPos, int nIsFlip, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_EjectCard(VTPQ5x_HANDLE ullDevHdl, int nExit, int nAction, int nSide, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_FlipCard(VTPQ5x_HANDLE ullDevHdl, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_TakebackCard(VTPQ5x_HANDLE ullDevHdl, int nAction, int nWhereToPlace, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_GetCardPos(VTPQ5x_HANDLE ullDevHdl, int* pCardPos);
VTPQ5X_API int VTPQ5x_GetPrtStatus(VTPQ5x_HANDLE ullDevHdl, double* pChassisTemp, double* pPrintHeadTemp, double* pHeaterTemp, unsigned int* pMainStatus, unsigned int* pError, unsigned int* pWarning);
VTPQ5X_API int VTPQ5x_GetPrtVersionInfo(VTPQ5x_HANDLE ullDevHdl, char* szFWMainVer, char* szFWSubVer, char* szBootVer, char* szFPGAVer, char* szLCDVer);
VTPQ5X_API int VTPQ5x_GetPrtDeviceInfo(VTPQ5x_HANDLE ullDevHdl, char* szModel, char* szFactory, char* szPrtSN, char* szDate, char* szPNPID, char* szModelID);
VTPQ5X_API int VTPQ5x_GetPrtCountInfo(VTPQ5x_HANDLE ullDevHdl, int* pCardIssuedTotal, int* pPrintTotal, int* pPrintHeadPrintTotal, int* pErrorPrintTotal, int* pPrintTotalSinceClean, int* pContactRWTotal);
VTPQ5X_API int VTPQ5x_GetPrtHeadInfo(VTPQ5x_HANDLE ullDevHdl, int* pPrintTotal, char* szPrtHeadSN);
VTPQ5X_API int VTPQ5x_GetPrtOptionInfo(VTPQ5x_HANDLE ullDevHdl, int* p3In1Reader, int* pContactCardRW, int* pContactlessCardRW, int* pMagneticCardRW, int* pDuplexPrint, int* pImgResolution, int* pPrintSpeed);
VTPQ5X_API int VTPQ5x_GetPrtConsumableInfo(VTPQ5x_HANDLE ullDevHdl, char* szRbnType, int* pRbnRemain, char* szFilmType, int* pFilmRemain);
VTPQ5X_API int VTPQ5x_GetPrtCardFeederStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal);
VTPQ5X_API int VTPQ5x_GetPrtSensorStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal);
VTPQ5X_API int VTPQ5x_RWPrtCardSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLoadCardMode, unsigned int* pExitForStdCard, unsigned int* pExitForErrorCard, unsigned int* pCardEjectSide);
VTPQ5X_API int VTPQ5x_RWPrtCardSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int uiItemName, char* szItemVal, int nItemValLen);
VTPQ5X_API int VTPQ5x_RWPrtInterfaceSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pPrtID, unsigned int* pUsbIDSwitch, unsigned int* pIpAddrAllocType, char* szIpAddr, char* szSubnetMask, char* szDefaultGateway, unsigned int* pTimeout);
VTPQ5X_API int VTPQ5x_RWPrtFuncSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLanguage, unsigned int* pBuzzerSwitch, unsigned int* pSleepCountDown, unsigned int* pLCDLightness, unsigned int* pEjectCardOnInit);
VTPQ5X_API int VTPQ5x_RWPrtCardFeederSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unFeederNo, unsigned int unSettingItem, int* pSettingVal);
VTPQ5X_API int VTPQ5x_RWPrtCardReceiverSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unReceiverNo, unsigned int unSettingItem, int* pSettingVal);
VTPQ5X_API int VTPQ5x_RWPrtCardKeepingSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, int* pSettingVal);
VTPQ5X_API int VTPQ5x_RWPrtImageSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, int* pColorBrightness, int* pYBalance, int* pMBalance, int* pCBalance, int* pKBalance, int* pOBalance);
VTPQ5X_API int VTPQ5x_RWPrtConsumableSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pRbnRemainingAlarm, unsigned int* pFilmRemainingAlarm);
VTPQ5X_API int VTPQ5x_RWPrtConsumableSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, unsigned int* pSettingVal);
VTPQ5X_API int VTPQ5x_RWPrtImageSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen);
VTPQ5X_API int VTPQ5x_RWPrtMaintenanceSettings(VTPQ5x_HANDLE ullDevHdl, const char* szPassword, unsigned int unRWOprType, unsigned int unSettingItem, char* szItemVal, int nItemValLen);

/* Maintenance. */
VTPQ5X_API int VTPQ5x_ResetPrt(VTPQ5x_HANDLE ullDevHdl, int nMode);
VTPQ5X_API int VTPQ5x_RestartPrt(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_PrintTestCard(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_PrintSelfCheckCard(VTPQ5x_HANDLE ullDevHdl);

/* Library utilities.
 * VTPQ5x_ApiRtnCodeToMsg and VTPQ5x_PrtRtnCodeToMsg copy at most *pLen bytes
 * of the text, with no terminating zero, and set *pLen to the bytes copied;
 * the rest of the buffer keeps its bytes. Read *pLen bytes, or pass a
 * zero-filled buffer larger than the text. Where there is no text (code 0; a
 * status on a thread bound to no printer, or one its series does not
 * describe), the buffer and *pLen stay as they were; the result is 0. Status
 * texts are those of the printer the calling thread is bound to, the one
 * its last device call used.
 * VTPQ5x_GetLibInfo writes "Version: ", the version, a line feed and the
 * library's information, cut to *pLen - 1 bytes and ended with a zero, and
 * sets *pLen to the text's length; a capacity below 1 writes nothing. */
VTPQ5X_API int VTPQ5x_SetLibLang(int nLanguage);
VTPQ5X_API int VTPQ5x_ApiRtnCodeToMsg(unsigned int unSDKErrCode, char* szDesc, int* pLen);
VTPQ5X_API int VTPQ5x_PrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen);
VTPQ5X_API int VTPQ5x_GetLibInfo(char* szLibInfo, int* pLen);
VTPQ5X_API int VTPQ5x_Export_File(void);

/* Card-face contexts. Elements are drawn on the canvas (layer) they name:
 * "YMC" the colour dye panels, "K" the black resin panel, "O" the overlay;
 * other single panel letters of the ribbon in the printer are accepted too.
 * Black text therefore goes to the black panel when drawn on "K" and is
 * printed with the colour panels when drawn on "YMC"; this library has no
 * separate black-text flag. Texts are UTF-8 (char), never wchar_t.
 * Font name, size and error level are checked when the face is previewed
 * or printed (10402 for a missing one); the drawing calls only store them.
 * A text laid out glyph by glyph (SetTextStrMode 1) in a box lower than its
 * line is refused there with 103; one laid out as a single run (mode 0, the
 * default) is drawn from the box's top and cut at its foot.
 * VTPQ5x_PreviewCFC: nType 0 the path of the drawn PNG, 1 the path of the
 * print file, 2 the PNG as Base64 text. Paths are cut to fit the buffer,
 * never inside a character, and always end in a zero; a null buffer only
 * draws. Each preview writes a file of its own. Overlay and other clear
 * panels are left out of the picture.
 * A number that is no number or infinite is refused by the call with 110
 * and changes nothing; every finite value is kept, and the print handler
 * judges it when the face is previewed or printed. SetPrnRotation: any value
 * but 0 turns the face half round, 0 changes nothing. SetPrnDirMultiple: 1,
 * 2 and 4 give 300, 600 and 1200 dpi, any other the print handler's default. */
VTPQ5X_API int VTPQ5x_CreateCardFaceContext(int nMdlCapSet, int nOrientation, VTPQ5x_HANDLE* pCFC);
VTPQ5X_API int VTPQ5x_DeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl);
VTPQ5X_API int VTPQ5x_CFCRes_SetPrnDirMultiple(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nMultiple);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextFontName(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szFontName);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextFontSize(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dbFontSize);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextBold(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsBold);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextItalic(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsItalic);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextAutoLineFeed(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nIsAutoLineFeed);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextLineSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextCharSpacing(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextCharSpacingByPt(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextCharSpacingByMM(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextCharSpacingByPx(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nSpacing);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextStrMode(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nStrMode);
VTPQ5X_API int VTPQ5x_CFCDraw_SetTextNoPadding(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nPaddingPos);
VTPQ5X_API int VTPQ5x_CFCDraw_SetCodeColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB);
VTPQ5X_API int VTPQ5x_CFCDraw_SetCodeRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
VTPQ5X_API int VTPQ5x_CFCDraw_SetBarCodeExpl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nExplanation);
VTPQ5X_API int VTPQ5x_CFCDraw_SetBarCodeEcLvl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nErrorCorrectLevel);
VTPQ5X_API int VTPQ5x_CFCDraw_SetImageRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint);
VTPQ5X_API int VTPQ5x_CFCDraw_SetImageHalftoneAlgo(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAlgorithm, int nThreshold);
VTPQ5X_API int VTPQ5x_CFCDraw_SetImageContentMove(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szCanvasNames, int nType);
VTPQ5X_API int VTPQ5x_CFCRgn_SetPrintable(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nPrintable, double dbX, double dbY, double dbW, double dbH, int nColorExclusion);
VTPQ5X_API int VTPQ5x_CFCImg_SetICM(VTPQ5x_HANDLE ullCFCHdl, int nICM);
VTPQ5X_API int VTPQ5x_CFCImg_SetImageEffects(VTPQ5x_HANDLE ullCFCHdl, unsigned int unSettingItem, int nSettingVal);
VTPQ5X_API int VTPQ5x_CFCPrn_SetRbnSplit(VTPQ5x_HANDLE ullCFCHdl, int nRbnSplit);
VTPQ5X_API int VTPQ5x_CFCPrn_SetRbnOffset(VTPQ5x_HANDLE ullCFCHdl, double dbRbnOffset);
VTPQ5X_API int VTPQ5x_CFCPrn_SetImageOffset(VTPQ5x_HANDLE ullCFCHdl, double dbImageOffset);
VTPQ5X_API int VTPQ5x_CFCPrn_SetPrnDataCompress(VTPQ5x_HANDLE ullCFCHdl, int nDataCompress);
VTPQ5X_API int VTPQ5x_CFCPrn_SetPrnRotation(VTPQ5x_HANDLE ullCFCHdl, int nRotation);
VTPQ5X_API int VTPQ5x_SetPrintMode(VTPQ5x_HANDLE ullCFCHdl, int nMode);
VTPQ5X_API int VTPQ5x_SetTransferMode(VTPQ5x_HANDLE ullCFCHdl, int nMode);
VTPQ5X_API int VTPQ5x_DrawText(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, const char* szText);
VTPQ5X_API int VTPQ5x_DrawBarCode(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, int nCodeType, const char* szData);
VTPQ5X_API int VTPQ5x_DrawImage(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH, double dbScale, int nImgDataType, const char* szImage, unsigned int unImgDataSize);
VTPQ5X_API int VTPQ5x_DrawRectangle(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH);
VTPQ5X_API int VTPQ5x_PreviewCFC(VTPQ5x_HANDLE ullCFCHdl, int nType, char* pImg, int* pImgLen);
VTPQ5X_API int VTPQ5x_PrintCFC(VTPQ5x_HANDLE ullDevHdl, VTPQ5x_HANDLE ullCFCHdl, int nPrnType, int nCtrlMode, int nSyncType, int nTimeout);
VTPQ5X_API int VTPQ5x_FullCoverPrint(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames);
/* Does nothing; kept for hosts that call it. */
VTPQ5X_API int VTPQ5x_CFCPrn_SetReprint(unsigned int unArg1, unsigned int unArg2, unsigned int unArg3);

/* JSON nodes: types 0 false, 1 true, 2 null, 3 number, 4 string, 5 array, 6 object.
 * VTPQ5x_Json_GetItemVal and VTPQ5x_Json_OutputStr copy the whole text or
 * nothing: a size below the text's length gives 105 and a size of 0, with
 * nothing written. Otherwise the size's bytes are zero-filled, the text is
 * copied and the size becomes its length: a buffer exactly as long as the
 * text holds no terminating zero. */
VTPQ5X_API int VTPQ5x_Json_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot);
VTPQ5X_API int VTPQ5x_Json_CreateJson(VTPQ5x_HANDLE* pJsonRoot);
VTPQ5X_API int VTPQ5x_Json_DeleteRoot(VTPQ5x_HANDLE jsonRoot);
VTPQ5X_API int VTPQ5x_Json_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName,
                                      const char* szChildVal, VTPQ5x_HANDLE* pNewItem);
VTPQ5X_API int VTPQ5x_Json_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                                        int* pJsonItemType);
VTPQ5X_API int VTPQ5x_Json_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize);
VTPQ5X_API int VTPQ5x_Json_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize);

#ifdef __cplusplus
}
#endif

#endif /* VTPQ5X_H */
