// The C interface of libVTDirect420QeApp, the direct-to-card printer library.
// Every function returns 0 on success or a code of the library's table, which
// M420QeGetErrorInfo and M420QeTranslateSDKErrCode turn into text; those two
// use opposite conventions: M420QeGetErrorInfo answers 1 when it copied a
// known code's text, M420QeTranslateSDKErrCode (and M420QeGetErrorOuterInfo)
// answer 0 for a known code and 1 for an unknown one or a null argument.
//
// Wide texts (M420QeSetFont, M420QeDrawText) are wchar_t strings ended by a 0
// wchar_t: on Linux a wchar_t is 4 bytes and holds one code point (UTF-32,
// as L"..." literals and mbstowcs give). UTF-16 text must be widened unit by
// unit first; a surrogate pair so widened is taken as its one character.
// A char16_t string cast to wchar_t* is not UTF-16 to the library: its
// units pair up into values that are no characters and print as U+FFFD.
// CJK characters the chosen font lacks (CJK text in a Latin font) are
// drawn from an installed font that has them.
//
// nSetNoAbsoluteBlack (M420QeDrawText, M420QeDrawBarCode, M420QeDrawQRCode,
// M420QeDrawImage, M420QeDrawImageBuffer; any non-zero value counts as 1):
// for black text and codes (colour 0, 0, 0), 0 prints them with the black (K)
// panel only and 1 with the colour (YMC) panels, the K panel left blank under
// them. Text and codes of any other colour print with the colour panels
// whatever the flag. A picture always prints with the colour panels; with 0
// the K panel takes it as well, with 1 the K panel stays blank under it.
//
// M420QeDrawText checks its arguments at the call; a box lower than one line
// of the font (ascent plus descent: about 5 mm at 12 pt) draws nothing and
// still returns 0.
//
// Threads: M420QeLibClear and M420QeLibInit wait until the calls other threads
// are making have returned, and calls made meanwhile wait for them; a call
// after the release answers that the library is not initialised.
//
// The print area (the margins of the card on the canvas and the card's size,
// in 300-dpi pixels of the 1016 x 656 card space) is shared by the process:
// M420QePrepareCanvas on any thread resets it for that canvas's orientation,
// and M420QeSetPrintRgn with isGlobal 1 sets it, for every thread that keeps
// no area of its own. So while one thread prepares portrait canvases, a
// landscape element drawn on another thread may be placed by the portrait
// margins or refused as outside the print area (0x580800C). A thread keeps
// its own area with M420QeSetPrintRgn with isGlobal 0: its canvases then use
// those values, whatever other threads prepare, until it calls it with
// isGlobal 1.
//
// Network time-outs: once the program sets them with
// M420QeTcpSetTimeout, the read time-out bounds each wait for an answer, a
// printer that stops taking data fails the write within about 4 s, and a
// print on a printer that stops answering returns within the time-out and a
// second.
//
// Two-sided prints: M420QePrintDraw sends the back only once the printer has
// answered the turn-over between the faces with its own whole answer. When it
// does not, the print fails with the code of what went wrong (the exchange's
// own code when no answer came, 0x6000000 for an empty answer, 0x6000001 for
// a short one, 0x5010005 for one with a foreign head) and not one plane of the
// back is sent: the card has its front only. M420QeCardTurnover answers 0
// only for that whole answer too, else with the same codes. A parallel port
// never answers: there the turn-over is taken on trust and the back is sent.
#pragma once

#include <wchar.h>

#if defined(__GNUC__)
#define M420QE_API __attribute__((visibility("default")))
#else
#define M420QE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Library, errors and retries */
M420QE_API unsigned int M420QeLibInit(void);
M420QE_API unsigned int M420QeLibClear(void);
M420QE_API unsigned int M420QeGetErrorInfo(unsigned int errcode, char* outputstr, int* len);
M420QE_API unsigned int M420QeTranslateSDKErrCode(unsigned int unSDKErrCode, char* szDesc, int* pLen);
M420QE_API unsigned int M420QeGetErrorOuterInfo(unsigned int errcode, char* outputstr, int* len);
M420QE_API int M420QeGenErrFile(const char* fileName);
M420QE_API unsigned int M420QeGetDLibInfo(void* pDLibInfo, int* pLen);
M420QE_API unsigned int M420QeGetDLibVersion(char* pVersion, int* pVersionLen);
M420QE_API unsigned int M420QeOprRetryCtrl(unsigned int iMode, unsigned char cTryTimes);
/* Discovery, connection and raw exchange */
M420QE_API unsigned int M420QeEnumUsbPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
M420QE_API unsigned int M420QeUsbSetTimeOut(int nReadTimeout, int nWriteTimeout);
M420QE_API unsigned int M420QeEnumTcpPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
M420QE_API unsigned int M420QeTcpSetTimeout(int nReadTimeout, int nWriteTimeout);
M420QE_API unsigned int M420QeSelectPrt(const char* Prt);
M420QE_API unsigned int M420QeDataTransmit(const char* pSendData, int nSendLen, char* pRecvData, int* pRecvDataLen);
/* Device control and information */
M420QE_API unsigned int M420QePrtReset(void);
M420QE_API unsigned int M420QePrtRestart(void);
M420QE_API unsigned int M420QeEnterCleanMode(void);
M420QE_API unsigned int M420QeIsFeederEmpty(int* pflag);
M420QE_API unsigned int M420QeGetPrtManufInfo(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen);
M420QE_API unsigned int M420QeGetPrtManufInfoEX(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen, char* PNPModel, int* PNPModelLen);
M420QE_API unsigned int M420QeGetPrtInfo(unsigned int* pPrintheadPrintCount, unsigned int* pCardPrintCount, unsigned int* pMainFWVer, unsigned int* pFPGAVer);
M420QE_API unsigned int M420QeGetSN(char Dev, char* szSN, int* szSNLen);
M420QE_API unsigned int M420QePrtGetModelID(unsigned char* ucModelID);
M420QE_API unsigned int M420QePrtGetCardInfo(unsigned int* ucissueNumber);
M420QE_API unsigned int M420QeGetCardPrtBoot(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2);
M420QE_API unsigned int M420QePrtRecordErrCode(unsigned char* ucPrtErrCodes);
M420QE_API unsigned int M420QeGetPrtCleanInfo(unsigned int* ucCleanCnt, unsigned int* CleanMaxPrn, unsigned int* PrePrnRec, unsigned int* TblIdx, unsigned char* PeriodTbl);
M420QE_API unsigned int M420QeCardRWGetDevInfo(unsigned int uiType, unsigned char* pUcBuf, unsigned int* pUiBufLen);
M420QE_API unsigned int M420QePrintTest(void);
/* Status */
M420QE_API unsigned int M420QeQueryPrtStatus(short* pChassisTemp, short* pPrintheadTemp, unsigned int* pMainStatus, unsigned int* pSubStatus, unsigned int* pErrorStatus, unsigned int* pWarningStatus, unsigned char* pMainCode, unsigned char* pSubCode);
M420QE_API unsigned int M420QeIsPrtHaveCard(unsigned char* pFlag);
M420QE_API unsigned int M420QeGetRibbonRemaining(int* pRemaining);
M420QE_API unsigned int M420QeTranslatePrtCode(unsigned int unPrtCode, char* szDesc, int* pLen);
M420QE_API unsigned int M420QeGetCheckStatusMsg(unsigned int statusCode, char* outputstr, int* len);
M420QE_API unsigned int M420QeGetSensorPosStatus(unsigned char ucSensorNum, unsigned char* pUCStatus);
M420QE_API unsigned int M420QeGetCardPos(int* pPos);
/* Settings */
M420QE_API unsigned int M420QeRibbonSettingsRW(int nMode, unsigned short* pNearEnd);
M420QE_API unsigned int M420QePrtSettingsRW(int nMode, unsigned char* pBuzzer, unsigned char* pPowerSaveMode, unsigned short* pPowerSaveDuration, short* pYellowOffset, short* pMazentaOffset, short* pCyanOffset, short* pBlackOffset, unsigned char ucPrintSide, unsigned char ucOffsetDir, unsigned char* pPrintMode);
M420QE_API unsigned int M420QeCardSettingsRW(int nMode, unsigned short* pCardType, unsigned short* pStdCardExitPos, unsigned short* pErrorCardExitPos, unsigned short* pCardInjectMode);
M420QE_API unsigned int M420QeEthernetSetup(int mode, unsigned char* PrinterID, unsigned char* IPAddressType, unsigned int* StaticIPAddress, unsigned int* GatewayIPAddress, unsigned int* SubnetMask);
M420QE_API unsigned int M420QeSetRibbonOpt(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen);
M420QE_API unsigned int M420QeIsClipCardRW(unsigned char mode, unsigned char* isClipCard);
M420QE_API unsigned int M420QeCardEjectHoldingSettingsRW(unsigned char mode, unsigned char* isClipCard);
M420QE_API unsigned int M420QeSetMagCardOpt(unsigned char ucMode);
/* Canvas and drawing */
M420QE_API unsigned int M420QeSetCanvasPortrait(int nPortrait);
M420QE_API unsigned int M420QePrepareCanvas(int nChromaticMode, int nMonoChroMode);
M420QE_API unsigned int M420QeClearCanvas(void);
M420QE_API unsigned int M420QeSetImgSharpLv(char cSharpLv);
M420QE_API unsigned int M420QeCommitCanvas(char* szImgInfo, int* pImgInfoLen);
M420QE_API unsigned int M420QeSetCodeColor(int nR, int nG, int nB);
M420QE_API unsigned int M420QeSetBarCodePara(int nSymbology, int nHumanRead, int nRotation);
M420QE_API unsigned int M420QeSetQRCodePara(int iErrorCorrectLevel);
M420QE_API unsigned int M420QeSetFont(const wchar_t* szFontName, float fSize);
M420QE_API unsigned int M420QeSetTextColor(int nR, int nG, int nB);
M420QE_API unsigned int M420QeSetTextIsStrong(int nStrong);
M420QE_API unsigned int M420QeSetTextFontWeight(int nFontWeights);
M420QE_API unsigned int M420QeSetTextIsItalic(int nItalic);
M420QE_API unsigned int M420QeSetTextIsUnderline(int nUnderline);
M420QE_API unsigned int M420QeSetTextDecorate(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown);
M420QE_API unsigned int M420QeSetTextSpacing(double lineSpacing, double charSpacing);
M420QE_API unsigned int M420QeSetTextRotation(int nRotation);
M420QE_API unsigned int M420QeSetImagePara(int nWhiteTransparent, int nRotation, float fScale);
M420QE_API unsigned int M420QeSetHalftoneMethod(int nMode, int nValueThreshold);
M420QE_API unsigned int M420QeSetAddImageMode(int nMode, int nValueThreshold);
M420QE_API unsigned int M420QeDrawBarCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack);
M420QE_API unsigned int M420QeDrawQRCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack);
M420QE_API unsigned int M420QeDrawImage(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, int nSetNoAbsoluteBlack);
M420QE_API unsigned int M420QeDrawImageBuffer(double dX, double dY, double dWidth, double dHeight, const unsigned char* imagedata, unsigned int imagedataLen, int imageType, int nSetNoAbsoluteBlack);
M420QE_API unsigned int M420QeDrawText(double x, double y, double dwidth, double dheight, const wchar_t* szText, int nSetNoAbsoluteBlack);
M420QE_API unsigned int M420QeDrawWaterMark(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath);
M420QE_API unsigned int M420QeSetWaterMarkParam(int nRotation, unsigned char ucIsNeedMirror);
M420QE_API unsigned int M420QeSetWaterMarkHalftone(unsigned int unAlgorithm, unsigned int unThreshold);
M420QE_API unsigned int M420QeGetPreviewImg(const char* szImgInfo, char* preview, int* previewLen);
M420QE_API unsigned int M420QeIsEntireRotate180(unsigned char isRotate);
/* Print regions and printing */
M420QE_API unsigned int M420QeSetHalfFilmOffset(double offset);
M420QE_API unsigned int M420QeSetPrintRgn(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight, unsigned char isGlobal);
M420QE_API unsigned int M420QeSetCoatRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase);
M420QE_API unsigned int M420QeSetYmcRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase, unsigned char NotPrintMixBlack);
M420QE_API unsigned int M420QeSetKRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase);
M420QE_API unsigned int M420QePrintDraw(const char* szImgFront, const char* szImgBack);
/* Card transport */
M420QE_API unsigned int M420QeCardInject(unsigned char ucDestPos);
M420QE_API unsigned int M420QeCardMove(unsigned char ucDestPos);
M420QE_API unsigned int M420QeCardMoveImpr(unsigned char ucDestPos);
M420QE_API unsigned int M420QeCardEject(unsigned char ucDestPos);
M420QE_API unsigned int M420QeCardTurnover(void);
M420QE_API unsigned int M420QeCardHoldRecycle(unsigned char recycleWay, unsigned char* retMode);
M420QE_API unsigned int M420QeCardRecycling(unsigned char ucHoldingPos, unsigned char ucTurnoverFlag, unsigned char ucRecyclingPos, unsigned char ucCardBoxNum);
/* Readers and encoders */
M420QE_API unsigned int M420QeReaderHaveCard(int* pFlag);
M420QE_API unsigned int M420QeGetCardType(int* pType);
M420QE_API unsigned int M420QeM1CardGetSN(unsigned char ucMode, unsigned char* pSnrstr);
M420QE_API unsigned int M420QeM1CardPwdAuth(int nIsHexPwd, unsigned char ucPwdType, unsigned char ucAddr, const char* szPwd);
M420QE_API unsigned int M420QeM1CardRead(int nIsHexReading, unsigned char ucAdr, char* pData);
M420QE_API unsigned int M420QeM1CardWrite(int nIsHexWritting, unsigned char ucAdr, const char* pData);
M420QE_API unsigned int M420QeM1CardHalt(void);
M420QE_API unsigned int M420QeCPUCardReset(int nSlotNum, char* pResetInfo, unsigned char* pResetInfolen, char* pUid, unsigned char* pUidLen);
M420QE_API unsigned int M420QeCPUCardExchangeAPDU(int nSlotNum, unsigned char* pSApdu, unsigned char ucApduLen, char* pRApdu, unsigned char* pRApduLen);
M420QE_API unsigned int M420QeCPUCardExchangeAPDUImpr(int nSlotNum, unsigned char* pSApdu, unsigned int ucApduLen, unsigned char* pRApdu, unsigned int* pRApduLen);
M420QE_API unsigned int M420QeIcCardPowerOff(unsigned int uiType);
M420QE_API unsigned int M420QeMAGCardRead(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1DataLen, unsigned char* pTrack2Data, unsigned int* pTrack2DataLen, unsigned char* pTrack3Data, unsigned int* pTrack3DataLen);
M420QE_API unsigned int M420QeMAGCardWrite(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int pTrack1DataLen, unsigned char* pTrack2Data, unsigned int pTrack2DataLen, unsigned char* pTrack3Data, unsigned int pTrack3DataLen);

#ifdef __cplusplus
}
#endif
