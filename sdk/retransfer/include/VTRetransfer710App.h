// libVTRetransfer710App: the C interface of the retransfer card printer SDK.
// Every function returns a 32-bit result code, 0 for success
// (index + (group << 14) + (module << 23)); T710GetErrorInfo and
// T710TranslateSDKErrCode give its texts. Text outputs take a buffer and an
// int* that holds the capacity on the way in and the length on the way out.
//
// Wide texts (T710SetFont, T710DrawText) are wchar_t strings ended by a 0
// wchar_t: on Linux a wchar_t is 4 bytes and holds one code point (UTF-32,
// as L"..." literals and mbstowcs give). UTF-16 text must be widened unit by
// unit first; a surrogate pair so widened is taken as its one character.
// A char16_t string cast to wchar_t* is not UTF-16 to the library: its
// units pair up into values that are no characters and print as U+FFFD.
// CJK characters the chosen font lacks (CJK text in a Latin font) are
// drawn from an installed font that has them.
//
// nSetNoAbsoluteBlack (T710DrawText, T710DrawBarCode, T710DrawQRCode,
// T710DrawImage; 0 or 1): for black text and codes (colour 0, 0, 0),
// 0 prints them with the black (K) panel only and 1 with the colour (YMC)
// panels, the K panel left blank under them. Text and codes of any other
// colour print with the colour panels whatever the flag. A picture always
// prints with the colour panels; with 0 the K panel takes it as well, with 1
// the K panel stays blank under it.
//
// T710DrawText checks its arguments at the call; a box lower than one line of
// the font (ascent plus descent: about 5 mm at 12 pt) draws nothing and still
// returns 0.
//
// Threads: T710LibClear and T710LibInit wait until the calls other threads
// are making have returned, and calls made meanwhile wait for them; a call
// after the release answers that the library is not initialised.
//
// The print area (the margins of the card on the canvas and the card's size)
// is shared by the process: T710PrepareCanvas on any thread resets it for
// that canvas's orientation (45, 25, 2022, 1275 pixels at 600 dpi in
// landscape; 25, 45, 1275, 2022 in portrait), and T710SetPrintRgnAndOffset
// with isGlobal 1 sets it, for every thread that keeps no area of its own.
// So while one thread prepares portrait canvases, a landscape element drawn
// on another thread may be placed by the portrait margins or refused as
// outside the print area (0x580800C). A thread keeps its own area with
// T710SetPrintRgnAndOffset with isGlobal 0: its canvases then use those
// values, whatever other threads prepare, until it calls it with isGlobal 1.
//
// Network time-outs: once the program sets them with
// T710TcpSetTimeout, the read time-out bounds each wait for an answer, a
// printer that stops taking data fails the write within about 4 s, and a
// print on a printer that stops answering returns within the time-out and a
// second.
//
// Two-sided prints: T710PrintDraw sends the back only once the printer has
// answered the turn-over between the faces with its own whole answer. When it
// does not, the print fails at once with the code of what went wrong (the
// exchange's own code when no answer came, 0x6000000 for an empty answer,
// 0x6000001 for a short one, 0x5010005 for one with a foreign head), without
// waiting for the printer, and not one plane of the back is sent.
// T710CardTurnover answers 0 only for that whole answer too, else with the
// same codes. A parallel port never answers: there the turn-over is taken on
// trust (the back is sent, T710CardTurnover answers 0).
#ifndef VTRETRANSFER710APP_H
#define VTRETRANSFER710APP_H

#include <stddef.h>
#include <uchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#define T710_API __attribute__((visibility("default")))
#define T710_CALL

T710_API int T710_CALL T710AbanSelectPrt(const char* Prt);
T710_API int T710_CALL T710CPUCardExchangeAPDU(int nSlotNum, unsigned char* pSApdu, unsigned char ucApduLen, char* pRApdu, unsigned char* pRApduLen);
T710_API int T710_CALL T710CPUCardExchangeAPDUImpr(int nSlotNum, unsigned char* pSApdu, unsigned int unSApduLen, unsigned char* pRApdu, unsigned int* pRApduLen);
T710_API int T710_CALL T710CPUCardReset(int nSlotNum, char* pResetInfo, unsigned char* pResetInfolen, char* pUid, unsigned char* pUidLen);
T710_API int T710_CALL T710CardEject(unsigned char ucDestPos);
T710_API int T710_CALL T710CardEjectHoldingSettingsRW(int nRWMode, int nExit, unsigned char* pHoldingFlag);
T710_API int T710_CALL T710CardInject(unsigned char ucDestPos);
T710_API int T710_CALL T710CardInjectPlus(unsigned char unCardEntrance, unsigned char ucCardBoxNum, unsigned char ucTurnoverFlag, unsigned char ucDestPos);
T710_API int T710_CALL T710CardInjectStop(unsigned char unCardEntrance);
T710_API int T710_CALL T710CardMove(unsigned char ucDestPos);
T710_API int T710_CALL T710CardMoveImpr(unsigned char ucDestPos);
T710_API int T710_CALL T710CardRecycling(unsigned char ucHoldingPos, unsigned char ucTurnoverFlag, unsigned char ucRecyclingPos, unsigned char ucCardBoxNum);
T710_API int T710_CALL T710CardSettingsRW(int nMode, unsigned short* pCardType, unsigned short* pFontOrthTime, unsigned short* pBackOrthTime, unsigned short* pStdCardExitPos, unsigned short* pErrorCardExitPos, unsigned short* pSSSetting, unsigned short* pCardEjectSide);
T710_API int T710_CALL T710CardTurnover(void);
T710_API int T710_CALL T710ClearCanvas(void);
T710_API int T710_CALL T710CommitCanvas(char* szImgInfo, int* pImgInfoLen);
T710_API int T710_CALL T710DrawBarCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack);
T710_API int T710_CALL T710DrawExtraRibbon(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, const char* szSliceId);
T710_API int T710_CALL T710DrawImage(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, int nSetNoAbsoluteBlack);
T710_API int T710_CALL T710DrawQRCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack);
T710_API int T710_CALL T710DrawText(double x, double y, double width, double height, const wchar_t* szText, int nSetNoAbsoluteBlack);
T710_API int T710_CALL T710DrawWaterMark(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath);
T710_API int T710_CALL T710EnumTcpPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
T710_API int T710_CALL T710EnumUsbPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
T710_API int T710_CALL T710EthernetSetup(int mode, unsigned char* PrinterID, unsigned char* IPAddressType, unsigned int* StaticIPAddress, unsigned int* GatewayIPAddress, unsigned int* SubnetMask);
T710_API int T710_CALL T710ExtFunction(const char* szCallInfo, unsigned int uiCallInfoLen, void* pOutData, unsigned int* pUnOutDataLen);
T710_API int T710_CALL T710GenErrFile(const char* fileName);
T710_API int T710_CALL T710GetCardPos(int* pPos);
T710_API int T710_CALL T710GetCardPrtBoot(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2);
T710_API int T710_CALL T710GetCardType(int* pType);
T710_API int T710_CALL T710GetCheckStatusMsg(unsigned int statusCode, char* outputstr, int* len);
T710_API int T710_CALL T710GetDLibVersion(char* pVersion, int* pVersionLen);
T710_API int T710_CALL T710GetDynamicLibInfo(void* pDLibInfo, int* pLen);
T710_API int T710_CALL T710GetErrorInfo(unsigned int errcode, char* outputstr, int* len);
T710_API int T710_CALL T710GetErrorOuterInfo(unsigned int errcode, char* outputstr, int* len);
T710_API int T710_CALL T710GetPreviewImg(const char* szImgInfo, char* preview, int* previewLen);
T710_API int T710_CALL T710GetPrtCleanInfo(unsigned int* ucCleanCnt, unsigned int* CleanMaxPrn, unsigned int* PrePrnRec, unsigned int* TblIdx, unsigned char* PeriodTbl);
T710_API int T710_CALL T710GetPrtInfo(unsigned int* pPrintheadPrintCount, unsigned int* pCardPrintCount, unsigned int* pMainFWVer, unsigned int* pSubFWVer, unsigned int* pFPGAVer);
T710_API int T710_CALL T710GetPrtManufInfo(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen);
T710_API int T710_CALL T710GetPrtManufInfoEX(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen, char* PNPModel, int* PNPModelLen);
T710_API int T710_CALL T710GetPrtUCLInfo(unsigned short* usPrtUCL);
T710_API int T710_CALL T710GetRbnAndFilmRemaining(unsigned short* pRbnRemaining, unsigned short* pFilmRemaining);
T710_API int T710_CALL T710GetSN(char Dev, char* szSN, int* szSNLen);
T710_API int T710_CALL T710IsFeederNoEmpty(int* pflag);
T710_API int T710_CALL T710IsPrtHaveCard(unsigned char* pFlag);
T710_API int T710_CALL T710LibClear(void);
T710_API int T710_CALL T710LibInit(void);
T710_API int T710_CALL T710M1CardGetSN(unsigned char ucMode, unsigned char* pSnrstr);
T710_API int T710_CALL T710M1CardHalt(void);
T710_API int T710_CALL T710M1CardPwdAuth(int nIsHexPwd, unsigned char ucPwdType, unsigned char ucAddr, const char* szPwd);
T710_API int T710_CALL T710M1CardRead(int nIsHexReading, unsigned char ucAddr, char* pData);
T710_API int T710_CALL T710M1CardWrite(int nIsHexWritting, unsigned char ucAddr, const char* pData);
T710_API int T710_CALL T710MAGCardRead(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1DataLen, unsigned char* pTrack2Data, unsigned int* pTrack2DataLen, unsigned char* pTrack3Data, unsigned int* pTrack3DataLen);
T710_API int T710_CALL T710MAGCardWrite(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int pTrack1DataLen, unsigned char* pTrack2Data, unsigned int pTrack2DataLen, unsigned char* pTrack3Data, unsigned int pTrack3DataLen);
T710_API int T710_CALL T710OprRetryCtrl(unsigned int iMode, unsigned char cTryTimes);
T710_API int T710_CALL T710PreCardInject(unsigned char mode);
T710_API int T710_CALL T710PrePrintDraw(const char* SzImgFront, const char* SzImgBack);
T710_API int T710_CALL T710PrepareCanvas(int nChromaticMode, int nMonoChroMode);
T710_API int T710_CALL T710PrintDraw(const char* szImgFront, const char* szImgBack);
T710_API int T710_CALL T710PrintTechTestCard(void);
T710_API int T710_CALL T710PrintTestCard(void);
T710_API int T710_CALL T710PrtGetCardInfo(unsigned int* ucissueNumber);
T710_API int T710_CALL T710PrtGetModelID(unsigned char* ucModelID);
T710_API int T710_CALL T710PrtRecordErrCode(unsigned char* ucPrtErrCodes);
T710_API int T710_CALL T710PrtReset(void);
T710_API int T710_CALL T710PrtRestart(void);
T710_API int T710_CALL T710PrtSettingsRW(int nMode, unsigned char* pBuzzer, unsigned char* pPowerOffDelayTime, unsigned char* pSleepTime, char* pYellow_Color_Shift, char* pMazenta_Color_Shift, char* pCyan_Color_Shift, char* pBlack_Color_Shift, char* pYellow_Color_Shift_Back, char* pMazenta_Color_Shift_Back, char* pCyan_Color_Shift_Back, char* pBlack_Color_Shift_Back, short* p2ndPrintingOffset);
T710_API int T710_CALL T710QueryPrtStatus(unsigned short* pAuxValue1, unsigned short* pAuxValue2, unsigned short* pAuxValue3, unsigned int* pMainStatus, unsigned int* pSubStatus, unsigned int* pErrorStatus, unsigned int* pWarningStatus, unsigned char* pMainCode, unsigned char* pSubCode);
T710_API int T710_CALL T710QueryPrtStatusEx(unsigned int* mainStatus, unsigned int* subStatus, unsigned int* errorStatus, unsigned int* warningStatus, unsigned int* externMainStatus);
T710_API int T710_CALL T710ReaderHaveCard(int* pFlag);
T710_API int T710_CALL T710RibbonSettingsRW(int nMode, unsigned char* pRibbonNearEnd, unsigned char* pFilmNearEnd);
T710_API int T710_CALL T710SelectPrt(const char* Prt);
T710_API int T710_CALL T710SetAddImageMode(int nMode, int nValueThreshold);
T710_API int T710_CALL T710SetBarCodePara(int nSymbology, int nHumanRead, int nRotation);
T710_API int T710_CALL T710SetCanvasPortrait(int nPortrait);
T710_API int T710_CALL T710SetCoatRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase);
T710_API int T710_CALL T710SetCodeColor(int nR, int nG, int nB);
T710_API int T710_CALL T710SetFont(const wchar_t* szFontName, float fSize);
T710_API int T710_CALL T710SetHalfRibbonOffset(double offset);
T710_API int T710_CALL T710SetHalftoneMethod(int nMode, int nValueThreshold);
T710_API int T710_CALL T710SetImagePara(int nWhiteTransparent, int nRotation, float fScale);
T710_API int T710_CALL T710SetImgSharpness(unsigned char cSharpLv);
T710_API int T710_CALL T710SetKRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase);
T710_API int T710_CALL T710SetPrintRgnAndOffset(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight, unsigned char isGlobal);
T710_API int T710_CALL T710SetPrintRotation(unsigned int uiIsEntireRotate);
T710_API int T710_CALL T710SetQRCodePara(int iErrorCorrectLevel);
T710_API int T710_CALL T710SetRibbonOpt(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen);
T710_API int T710_CALL T710SetTextColor(int nR, int nG, int nB);
T710_API int T710_CALL T710SetTextDecorate(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown);
T710_API int T710_CALL T710SetTextFontWeight(int nFontWeights);
T710_API int T710_CALL T710SetTextIsItalic(int nItalic);
T710_API int T710_CALL T710SetTextIsStrong(int nStrong);
T710_API int T710_CALL T710SetTextIsUnderline(int nUnderline);
T710_API int T710_CALL T710SetTextRotation(int nRotation);
T710_API int T710_CALL T710SetTextSpacing(double lineSpacing, double charSpacing);
T710_API int T710_CALL T710SetWaterMarkHalftone(int algorithm, int threshold);
T710_API int T710_CALL T710SetWaterMarkParam(int rotation, unsigned char isNeedMirror);
T710_API int T710_CALL T710SetYmcRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase, unsigned char NotPrintMixBlack);
T710_API int T710_CALL T710SingleSidePrint(const char* szCommitOutput);
T710_API int T710_CALL T710TcpSetTimeout(int nReadTimeout, int nWriteTimeout);
T710_API int T710_CALL T710TranslatePrtCode(unsigned int statusCode, char* outputstr, int* len);
T710_API int T710_CALL T710TranslateSDKErrCode(unsigned int errcode, char* outputstr, int* len);
T710_API int T710_CALL T710UsbSetTimeout(int nReadTimeout, int nWriteTimeout);

#ifdef __cplusplus
}
#endif

#endif
