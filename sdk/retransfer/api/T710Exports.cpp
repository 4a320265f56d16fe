// The exported functions: each runs the export frame (log, scope, parameters)
// and hands its arguments to one operation.
#include "VTRetransfer710App.h"

#include "ops/T710Ops.h"
#include "ops/T710Plugin.h"
#include "ops/T710MagOps.h"
#include "ops/T710MoveOps.h"
#include "ops/T710PrintOps.h"
#include "ops/T710SettingsOps.h"
#include "ops/T710SmartCardOps.h"
#include "ops/T710StatusOps.h"
#include "runtime/T710Images.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

using namespace t710;

// Gives hosts a C interface to the printer: finding and selecting it, moving cards, printing,
// working with chip and magnetic cards, and reading status, counters and settings. An ordinary
// call opens an export frame, leaves with the frame's status if that is not zero, and otherwise
// returns one operation's result through Done. Starting and closing the library use a lifecycle
// frame instead, which is given its own refusal code. Results travel through pointers owned by the
// caller, while the return value carries the outcome. Some exports share an operation, so a change
// behind one can show in another.
extern "C" T710_API int T710_CALL T710AbanSelectPrt(const char* Prt) {
    T710ExportFrame frame("T710AbanSelectPrt");
    if (frame.status() != 0) return frame.status();
    frame.Param("Prt", Prt);
    // Takes the printer as the same kind of text as T710SelectPrt, but through an operation of its
    // own.
    return frame.Done(T710CalSelectPrtOrg(Prt));
}

// The command length is one byte, so at most 255 can be expressed: a host passing 300 delivers 44.
// T710CPUCardExchangeAPDUImpr takes longer commands.
extern "C" T710_API int T710_CALL T710CPUCardExchangeAPDU(int nSlotNum, unsigned char* pSApdu, unsigned char ucApduLen, char* pRApdu, unsigned char* pRApduLen) {
    T710ExportFrame frame("T710CPUCardExchangeAPDU");
    // Leaves before the operation is called, so on this path the response buffer and its length
    // are not filled and must not be read by the host.
    if (frame.status() != 0) return frame.status();
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pSApdu", pSApdu);
    frame.Param("ucApduLen", ucApduLen);
    frame.Param("pRApdu", pRApdu);
    frame.Param("pRApduLen", pRApduLen);
    return frame.Done(T710CPUExchangeAPDUShort(nSlotNum, pSApdu, ucApduLen, pRApdu, pRApduLen));
}

// Lengths are unsigned int here, so 300 arrives as 300. The response length must point to a full
// unsigned int; the one-byte variable used with T710CPUCardExchangeAPDU would be too small for
// what is written back.
extern "C" T710_API int T710_CALL T710CPUCardExchangeAPDUImpr(int nSlotNum, unsigned char* pSApdu, unsigned int unSApduLen, unsigned char* pRApdu, unsigned int* pRApduLen) {
    T710ExportFrame frame("T710CPUCardExchangeAPDUImpr");
    if (frame.status() != 0) return frame.status();
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pSApdu", pSApdu);
    frame.Param("unSApduLen", unSApduLen);
    frame.Param("pRApdu", pRApdu);
    frame.Param("pRApduLen", pRApduLen);
    return frame.Done(T710CPUExchangeAPDUOrg(nSlotNum, pSApdu, unSApduLen, pRApdu, pRApduLen));
}

// Two results, each a buffer with its length. Both lengths are single bytes and can report at most
// 255, and the buffers must have room for what the operation writes.
extern "C" T710_API int T710_CALL T710CPUCardReset(int nSlotNum, char* pResetInfo, unsigned char* pResetInfolen, char* pUid, unsigned char* pUidLen) {
    T710ExportFrame frame("T710CPUCardReset");
    if (frame.status() != 0) return frame.status();
    frame.Param("nSlotNum", nSlotNum);
    frame.Param("pResetInfo", pResetInfo);
    frame.Param("pResetInfolen", pResetInfolen);
    frame.Param("pUid", pUid);
    frame.Param("pUidLen", pUidLen);
    return frame.Done(T710CPUResetUserCardOrg(nSlotNum, pResetInfo, pResetInfolen, pUid, pUidLen));
}

// The position is a byte, so 256 from a host becomes 0 before the frame or the operation sees it.
extern "C" T710_API int T710_CALL T710CardEject(unsigned char ucDestPos) {
    T710ExportFrame frame("T710CardEject");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucDestPos", ucDestPos);
    return frame.Done(T710PrintEjectOrg(ucDestPos));
}

// The flag is a pointer in both modes, so a host must supply a variable even when it means to hand
// a value in.
extern "C" T710_API int T710_CALL T710CardEjectHoldingSettingsRW(int nRWMode, int nExit, unsigned char* pHoldingFlag) {
    T710ExportFrame frame("T710CardEjectHoldingSettingsRW");
    if (frame.status() != 0) return frame.status();
    frame.Param("nRWMode", nRWMode);
    frame.Param("nExit", nExit);
    frame.Param("pHoldingFlag", pHoldingFlag);
    return frame.Done(T710CardEjectHoldingSettingsRWOrg(nRWMode, nExit, pHoldingFlag));
}

extern "C" T710_API int T710_CALL T710CardInject(unsigned char ucDestPos) {
    T710ExportFrame frame("T710CardInject");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucDestPos", ucDestPos);
    // Uses the operation with New in its name. T710CardInjectPlus runs a different one, so the two
    // ways of feeding a card have to be changed separately.
    return frame.Done(T710PrintInjectNewOrg(ucDestPos));
}

extern "C" T710_API int T710_CALL T710CardInjectPlus(unsigned char unCardEntrance, unsigned char ucCardBoxNum, unsigned char ucTurnoverFlag, unsigned char ucDestPos) {
    T710ExportFrame frame("T710CardInjectPlus");
    if (frame.status() != 0) return frame.status();
    frame.Param("unCardEntrance", unCardEntrance);
    frame.Param("ucCardBoxNum", ucCardBoxNum);
    frame.Param("ucTurnoverFlag", ucTurnoverFlag);
    frame.Param("ucDestPos", ucDestPos);
    return frame.Done(T710CardInjectPlusOrg(unCardEntrance, ucTurnoverFlag));
}

// Needs an entrance to act on, given as one byte in the same form as the first argument of
// T710CardInjectPlus.
extern "C" T710_API int T710_CALL T710CardInjectStop(unsigned char unCardEntrance) {
    T710ExportFrame frame("T710CardInjectStop");
    if (frame.status() != 0) return frame.status();
    frame.Param("unCardEntrance", unCardEntrance);
    return frame.Done(T710CardInjectStopOrg(unCardEntrance));
}

// Same signature as T710CardMoveImpr but another operation, so a change made for one of them does
// not carry over.
extern "C" T710_API int T710_CALL T710CardMove(unsigned char ucDestPos) {
    T710ExportFrame frame("T710CardMove");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucDestPos", ucDestPos);
    return frame.Done(T710CardMoveOrg(ucDestPos));
}

extern "C" T710_API int T710_CALL T710CardMoveImpr(unsigned char ucDestPos) {
    T710ExportFrame frame("T710CardMoveImpr");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucDestPos", ucDestPos);
    // The Impr operation is the whole difference from T710CardMove; calling the plain one here
    // would compile and make the two exports identical.
    return frame.Done(T710CardMoveImprOrg(ucDestPos));
}

extern "C" T710_API int T710_CALL T710CardRecycling(unsigned char ucHoldingPos, unsigned char ucTurnoverFlag, unsigned char ucRecyclingPos, unsigned char ucCardBoxNum) {
    T710ExportFrame frame("T710CardRecycling");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucHoldingPos", ucHoldingPos);
    frame.Param("ucTurnoverFlag", ucTurnoverFlag);
    frame.Param("ucRecyclingPos", ucRecyclingPos);
    frame.Param("ucCardBoxNum", ucCardBoxNum);
    return frame.Done(T710CardRecyclingOrg(ucHoldingPos, ucTurnoverFlag, ucRecyclingPos));
}

// The settings are passed by address in both directions, so the host needs seven unsigned short
// variables, even for a call that hands values in.
extern "C" T710_API int T710_CALL T710CardSettingsRW(int nMode, unsigned short* pCardType, unsigned short* pFontOrthTime, unsigned short* pBackOrthTime, unsigned short* pStdCardExitPos, unsigned short* pErrorCardExitPos, unsigned short* pSSSetting, unsigned short* pCardEjectSide) {
    T710ExportFrame frame("T710CardSettingsRW");
    if (frame.status() != 0) return frame.status();
    frame.Param("nMode", nMode);
    frame.Param("pCardType", pCardType);
    frame.Param("pFontOrthTime", pFontOrthTime);
    frame.Param("pBackOrthTime", pBackOrthTime);
    frame.Param("pStdCardExitPos", pStdCardExitPos);
    frame.Param("pErrorCardExitPos", pErrorCardExitPos);
    frame.Param("pSSSetting", pSSSetting);
    frame.Param("pCardEjectSide", pCardEjectSide);
    // Seven pointers of one type in a row: the compiler cannot catch two that are exchanged, and a
    // swap would put one setting's value under another. Keep the order equal to the operation's.
    return frame.Done(T710SetCardOrg(nMode, pCardType, pFontOrthTime, pBackOrthTime, pStdCardExitPos, pErrorCardExitPos, pSSSetting, pCardEjectSide));
}

extern "C" T710_API int T710_CALL T710CardTurnover(void) {
    T710ExportFrame frame("T710CardTurnover");
    if (frame.status() != 0) return frame.status();
    // The operation behind turning the card over is named Reversal.
    return frame.Done(T710ReversalOrg());
}

// The list length is a pointer, so the operation can report a size through it, and the number of
// printers comes back separately. A host should read the list only after a successful return.
extern "C" T710_API int T710_CALL T710EnumTcpPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    T710ExportFrame frame("T710EnumTcpPrt");
    if (frame.status() != 0) return frame.status();
    frame.Param("szEnumList", szEnumList);
    frame.Param("pEnumListLen", pEnumListLen);
    frame.Param("pNum", pNum);
    return frame.Done(T710EnumTcpPrtOrg(szEnumList, pEnumListLen, pNum));
}

// Has exactly the parameters of T710EnumTcpPrt, so a host can handle both lists with the same
// code. The searches themselves are separate operations.
extern "C" T710_API int T710_CALL T710EnumUsbPrt(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    T710ExportFrame frame("T710EnumUsbPrt");
    if (frame.status() != 0) return frame.status();
    frame.Param("szEnumList", szEnumList);
    frame.Param("pEnumListLen", pEnumListLen);
    frame.Param("pNum", pNum);
    return frame.Done(T710EnumUsbPrtOrg(szEnumList, pEnumListLen, pNum));
}

// The addresses are unsigned int, wide enough for the four bytes of an IPv4 address. No byte order
// is changed at this level, so host and operation must agree on it.
extern "C" T710_API int T710_CALL T710EthernetSetup(int mode, unsigned char* PrinterID, unsigned char* IPAddressType, unsigned int* StaticIPAddress, unsigned int* GatewayIPAddress, unsigned int* SubnetMask) {
    T710ExportFrame frame("T710EthernetSetup");
    if (frame.status() != 0) return frame.status();
    frame.Param("mode", mode);
    frame.Param("PrinterID", PrinterID);
    frame.Param("IPAddressType", IPAddressType);
    frame.Param("StaticIPAddress", StaticIPAddress);
    frame.Param("GatewayIPAddress", GatewayIPAddress);
    frame.Param("SubnetMask", SubnetMask);
    // Address, gateway and mask are three pointers of the same type, so their order here decides
    // which value ends up in which setting.
    return frame.Done(T710EthernetSetupOrg(mode, PrinterID, IPAddressType, StaticIPAddress, GatewayIPAddress, SubnetMask));
}

// A general entry: the request is text with an explicit length, and the output is an untyped
// buffer whose layout depends on the request. The host must supply memory that suits the answer it
// asks for.
extern "C" T710_API int T710_CALL T710ExtFunction(const char* szCallInfo, unsigned int uiCallInfoLen, void* pOutData, unsigned int* pUnOutDataLen) {
    T710ExportFrame frame("T710ExtFunction");
    if (frame.status() != 0) return frame.status();
    frame.Param("szCallInfo", szCallInfo);
    frame.Param("uiCallInfoLen", uiCallInfoLen);
    frame.Param("pOutData", pOutData);
    frame.Param("pUnOutDataLen", pUnOutDataLen);
    return frame.Done(T710ExtFunctionOrg(szCallInfo, uiCallInfoLen, pOutData, pUnOutDataLen));
}

extern "C" T710_API int T710_CALL T710GenErrFile(const char* fileName) {
    T710ExportFrame frame("T710GenErrFile");
    if (frame.status() != 0) return frame.status();
    frame.Param("fileName", fileName);
    // The operation here is the one that writes the file, named Write instead of the usual Org
    // ending.
    return frame.Done(T710GenErrFileWrite(fileName));
}

extern "C" T710_API int T710_CALL T710GetCardPos(int* pPos) {
    T710ExportFrame frame("T710GetCardPos");
    if (frame.status() != 0) return frame.status();
    frame.Param("pPos", pPos);
    // Calls the Ex form of the position query, and a single int receives the answer.
    return frame.Done(T710GetCardPosExOrg(pPos));
}

// Three separate results, one for the main part and two for the sub parts. They are of one type,
// so a changed order would mix them up without a compiler message.
extern "C" T710_API int T710_CALL T710GetCardPrtBoot(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2) {
    T710ExportFrame frame("T710GetCardPrtBoot");
    if (frame.status() != 0) return frame.status();
    frame.Param("mainBoot", mainBoot);
    frame.Param("subBoot1", subBoot1);
    frame.Param("subBoot2", subBoot2);
    return frame.Done(T710GetCardPrtBootOrg(mainBoot, subBoot1, subBoot2));
}

extern "C" T710_API int T710_CALL T710GetCardType(int* pType) {
    T710ExportFrame frame("T710GetCardType");
    if (frame.status() != 0) return frame.status();
    frame.Param("pType", pType);
    return frame.Done(T710GetCardTypeOrg(pType));
}

extern "C" T710_API int T710_CALL T710GetCheckStatusMsg(unsigned int statusCode, char* outputstr, int* len) {
    T710ExportFrame frame("T710GetCheckStatusMsg");
    if (frame.status() != 0) return frame.status();
    frame.Param("statusCode", statusCode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    // T710TranslatePrtCode uses this operation too, so a change in the wording of status texts
    // appears in both exports.
    return frame.Done(T710GetCheckStatusMsgOrg(statusCode, outputstr, len));
}

// Returns the version as text with a length, whereas T710GetDynamicLibInfo fills an untyped block.
// The two pointers belong together and describe one buffer.
extern "C" T710_API int T710_CALL T710GetDLibVersion(char* pVersion, int* pVersionLen) {
    T710ExportFrame frame("T710GetDLibVersion");
    if (frame.status() != 0) return frame.status();
    frame.Param("pVersion", pVersion);
    frame.Param("pVersionLen", pVersionLen);
    return frame.Done(T710GetDLibVersionOrg(pVersion, pVersionLen));
}

// The block is untyped, so its layout is an agreement between host and operation that the compiler
// cannot check. Changing it breaks hosts that are already built.
extern "C" T710_API int T710_CALL T710GetDynamicLibInfo(void* pDLibInfo, int* pLen) {
    T710ExportFrame frame("T710GetDynamicLibInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("pDLibInfo", pDLibInfo);
    frame.Param("pLen", pLen);
    return frame.Done(T710GetDynamicLibInfoOrg(pDLibInfo, pLen));
}

// The code is unsigned while the exports return int. A negative result keeps its bits when passed
// in, so -1 is looked up as 4294967295.
extern "C" T710_API int T710_CALL T710GetErrorInfo(unsigned int errcode, char* outputstr, int* len) {
    T710ExportFrame frame("T710GetErrorInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("errcode", errcode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    return frame.Done(T710GetErrorInfoByCode(errcode, outputstr, len));
}

// Looks the code up through the outer variant, which is separate from the one behind
// T710GetErrorInfo. The same code may therefore have two texts to maintain.
extern "C" T710_API int T710_CALL T710GetErrorOuterInfo(unsigned int errcode, char* outputstr, int* len) {
    T710ExportFrame frame("T710GetErrorOuterInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("errcode", errcode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    return frame.Done(T710GetErrorOuterInfoByCode(errcode, outputstr, len));
}

// The table comes without a length, so the caller's memory must already be large enough for
// everything the operation writes. The other four results are single unsigned ints.
extern "C" T710_API int T710_CALL T710GetPrtCleanInfo(unsigned int* ucCleanCnt, unsigned int* CleanMaxPrn, unsigned int* PrePrnRec, unsigned int* TblIdx, unsigned char* PeriodTbl) {
    T710ExportFrame frame("T710GetPrtCleanInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucCleanCnt", ucCleanCnt);
    frame.Param("CleanMaxPrn", CleanMaxPrn);
    frame.Param("PrePrnRec", PrePrnRec);
    frame.Param("TblIdx", TblIdx);
    frame.Param("PeriodTbl", PeriodTbl);
    return frame.Done(T710GetPrtCleanInfoOrg(ucCleanCnt, CleanMaxPrn, PrePrnRec, TblIdx, PeriodTbl));
}

extern "C" T710_API int T710_CALL T710GetPrtInfo(unsigned int* pPrintheadPrintCount, unsigned int* pCardPrintCount, unsigned int* pMainFWVer, unsigned int* pSubFWVer, unsigned int* pFPGAVer) {
    T710ExportFrame frame("T710GetPrtInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("pPrintheadPrintCount", pPrintheadPrintCount);
    frame.Param("pCardPrintCount", pCardPrintCount);
    frame.Param("pMainFWVer", pMainFWVer);
    frame.Param("pSubFWVer", pSubFWVer);
    frame.Param("pFPGAVer", pFPGAVer);
    // The names cross here: this export runs T710GetVerInfoOrg, while T710GetPrtInfoOrg belongs to
    // T710GetPrtManufInfo. Check the operation, not the export name, before changing either one.
    return frame.Done(T710GetVerInfoOrg(pPrintheadPrintCount, pCardPrintCount, pMainFWVer, pSubFWVer, pFPGAVer));
}

// Five texts, each a buffer followed by its own length pointer. The pairs must stay together and
// in order, as a length next to the wrong buffer would describe memory of another size.
extern "C" T710_API int T710_CALL T710GetPrtManufInfo(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen) {
    T710ExportFrame frame("T710GetPrtManufInfo");
    if (frame.status() != 0) return frame.status();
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
    return frame.Done(T710GetPrtInfoOrg(szPrtName, pPrtNameLen, szManuf, pManufLen, szPrtSN, pPrtSNLen, szDate, pDateLen, szMainFWVer, pMainFWVerLen));
}

// The first ten parameters equal those of T710GetPrtManufInfo, and the model text with its length
// is added at the end. The operation is a different one, so shared fields have to be kept alike in
// both.
extern "C" T710_API int T710_CALL T710GetPrtManufInfoEX(char* szPrtName, int* pPrtNameLen, char* szManuf, int* pManufLen, char* szPrtSN, int* pPrtSNLen, char* szDate, int* pDateLen, char* szMainFWVer, int* pMainFWVerLen, char* PNPModel, int* PNPModelLen) {
    T710ExportFrame frame("T710GetPrtManufInfoEX");
    if (frame.status() != 0) return frame.status();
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
    return frame.Done(T710GetPrtInfoEXOrg(szPrtName, pPrtNameLen, szManuf, pManufLen, szPrtSN, pPrtSNLen, szDate, pDateLen, szMainFWVer, pMainFWVerLen, PNPModel, PNPModelLen));
}

// The result needs a full unsigned short; a one-byte variable would be too small.
extern "C" T710_API int T710_CALL T710GetPrtUCLInfo(unsigned short* usPrtUCL) {
    T710ExportFrame frame("T710GetPrtUCLInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("usPrtUCL", usPrtUCL);
    return frame.Done(T710GetPrtUCLInfoOrg(usPrtUCL));
}

extern "C" T710_API int T710_CALL T710GetRbnAndFilmRemaining(unsigned short* pRbnRemaining, unsigned short* pFilmRemaining) {
    T710ExportFrame frame("T710GetRbnAndFilmRemaining");
    if (frame.status() != 0) return frame.status();
    frame.Param("pRbnRemaining", pRbnRemaining);
    frame.Param("pFilmRemaining", pFilmRemaining);
    // Ribbon comes first and film second in the operation as well. Each is an unsigned short, so a
    // reported amount cannot exceed 65535.
    return frame.Done(T710RbnAndFilmSurplusOrg(pRbnRemaining, pFilmRemaining));
}

// Dev is a plain char, whose sign depends on the platform. Where char is signed, 200 arrives as
// -56, so values up to 127 are the portable ones.
extern "C" T710_API int T710_CALL T710GetSN(char Dev, char* szSN, int* szSNLen) {
    T710ExportFrame frame("T710GetSN");
    if (frame.status() != 0) return frame.status();
    frame.Param("Dev", Dev);
    frame.Param("szSN", szSN);
    frame.Param("szSNLen", szSNLen);
    return frame.Done(T710GetSNOrg(Dev, szSN, szSNLen));
}

// The answer is written to an int, so the host must not pass the one-byte flag it uses with
// T710IsPrtHaveCard.
extern "C" T710_API int T710_CALL T710IsFeederNoEmpty(int* pflag) {
    T710ExportFrame frame("T710IsFeederNoEmpty");
    if (frame.status() != 0) return frame.status();
    frame.Param("pflag", pflag);
    return frame.Done(T710IsFeederNoEmptyOrg(pflag));
}

// The flag is one byte. A host that hands in the address of a wider variable through a cast should
// clear it first, since the other bytes are not covered by this type.
extern "C" T710_API int T710_CALL T710IsPrtHaveCard(unsigned char* pFlag) {
    T710ExportFrame frame("T710IsPrtHaveCard");
    if (frame.status() != 0) return frame.status();
    frame.Param("pFlag", pFlag);
    return frame.Done(T710PrtHaveCardOrg(pFlag));
}

extern "C" T710_API int T710_CALL T710LibClear(void) {
    // Waits for the calls running; a plug-in calling back from one is refused.
    T710LifecycleFrame frame("T710LibClear", SDK_libVTRetransfer710_COMM_IsInvalidParameter);
    if (frame.status() != 0) return frame.status();
    // Reached only once the frame has let the call in, so the library is not taken down on a
    // refused call.
    return frame.Done(T710ExitLibraryOrg());
}

// Gives its frame the repeat-initialisation code, where T710LibClear gives the invalid-parameter
// code. The second argument is therefore chosen per function and must not be copied from one to
// the other.
extern "C" T710_API int T710_CALL T710LibInit(void) {
    T710LifecycleFrame frame("T710LibInit", SDK_libVTRetransfer710_COMM_LibraryRepeatInit);
    if (frame.status() != 0) return frame.status();
    // The work of starting up is left to the operation, and its result is what the host sees after
    // Done.
    return frame.Done(T710InitLibraryOrg());
}

// No length goes with the output, so the buffer must be sized beforehand for the longest number
// the chosen mode can deliver.
extern "C" T710_API int T710_CALL T710M1CardGetSN(unsigned char ucMode, unsigned char* pSnrstr) {
    T710ExportFrame frame("T710M1CardGetSN");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucMode", ucMode);
    frame.Param("pSnrstr", pSnrstr);
    return frame.Done(T710M1CardNumOrg(ucMode, pSnrstr));
}

extern "C" T710_API int T710_CALL T710M1CardHalt(void) {
    T710ExportFrame frame("T710M1CardHalt");
    if (frame.status() != 0) return frame.status();
    return frame.Done(T710M1CardHaltOrg());
}

// The type and the address are neighbouring bytes, so exchanged arguments compile and would check
// the password against another place.
extern "C" T710_API int T710_CALL T710M1CardPwdAuth(int nIsHexPwd, unsigned char ucPwdType, unsigned char ucAddr, const char* szPwd) {
    T710ExportFrame frame("T710M1CardPwdAuth");
    if (frame.status() != 0) return frame.status();
    frame.Param("nIsHexPwd", nIsHexPwd);
    frame.Param("ucPwdType", ucPwdType);
    frame.Param("ucAddr", ucAddr);
    frame.Param("szPwd", szPwd);
    return frame.Done(T710M1VerifyCardOrg(nIsHexPwd, ucPwdType, ucAddr, szPwd));
}

// The buffer has no length argument, so the host must provide room for the longest form of the
// data. Text in hex needs two characters for each byte: 16 bytes take 32 characters, plus a
// terminator if one is written.
extern "C" T710_API int T710_CALL T710M1CardRead(int nIsHexReading, unsigned char ucAddr, char* pData) {
    T710ExportFrame frame("T710M1CardRead");
    if (frame.status() != 0) return frame.status();
    frame.Param("nIsHexReading", nIsHexReading);
    frame.Param("ucAddr", ucAddr);
    frame.Param("pData", pData);
    return frame.Done(T710M1CardReadOrg(nIsHexReading, ucAddr, pData));
}

// The data is const and arrives without a count, so the host cannot limit through this call how
// much of it is taken.
extern "C" T710_API int T710_CALL T710M1CardWrite(int nIsHexWritting, unsigned char ucAddr, const char* pData) {
    T710ExportFrame frame("T710M1CardWrite");
    if (frame.status() != 0) return frame.status();
    frame.Param("nIsHexWritting", nIsHexWritting);
    frame.Param("ucAddr", ucAddr);
    frame.Param("pData", pData);
    return frame.Done(T710M1CardWriteOrg(nIsHexWritting, ucAddr, pData));
}

// Each track is a buffer with a length pointer, which lets the three lengths be reported
// independently. T710MAGCardWrite takes its lengths by value, so the two calls cannot share an
// argument list.
extern "C" T710_API int T710_CALL T710MAGCardRead(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int* pTrack1DataLen, unsigned char* pTrack2Data, unsigned int* pTrack2DataLen, unsigned char* pTrack3Data, unsigned int* pTrack3DataLen) {
    T710ExportFrame frame("T710MAGCardRead");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucTimeout", ucTimeout);
    frame.Param("pTrack1Data", pTrack1Data);
    frame.Param("pTrack1DataLen", pTrack1DataLen);
    frame.Param("pTrack2Data", pTrack2Data);
    frame.Param("pTrack2DataLen", pTrack2DataLen);
    frame.Param("pTrack3Data", pTrack3Data);
    frame.Param("pTrack3DataLen", pTrack3DataLen);
    // The operation has one more argument than the export, a flag that is fixed to true here.
    // Hosts cannot change it, and other callers of the operation choose their own value.
    return frame.Done(T710MAGCardReadOrg(ucTimeout, pTrack1Data, pTrack1DataLen, pTrack2Data, pTrack2DataLen, pTrack3Data, pTrack3DataLen, true));
}

extern "C" T710_API int T710_CALL T710MAGCardWrite(unsigned char ucTimeout, unsigned char* pTrack1Data, unsigned int pTrack1DataLen, unsigned char* pTrack2Data, unsigned int pTrack2DataLen, unsigned char* pTrack3Data, unsigned int pTrack3DataLen) {
    T710ExportFrame frame("T710MAGCardWrite");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucTimeout", ucTimeout);
    frame.Param("pTrack1Data", pTrack1Data);
    frame.Param("pTrack1DataLen", pTrack1DataLen);
    frame.Param("pTrack2Data", pTrack2Data);
    frame.Param("pTrack2DataLen", pTrack2DataLen);
    frame.Param("pTrack3Data", pTrack3Data);
    frame.Param("pTrack3DataLen", pTrack3DataLen);
    // Each length must stay beside its own track. All three pairs have the same types, so a mix-up
    // would compile and put data on the wrong track.
    return frame.Done(T710MAGCardWriteOrg(pTrack1Data, pTrack1DataLen, pTrack2Data, pTrack2DataLen, pTrack3Data, pTrack3DataLen));
}

// The number of tries is a byte, so 255 is the highest count and 256 turns into 0.
extern "C" T710_API int T710_CALL T710OprRetryCtrl(unsigned int iMode, unsigned char cTryTimes) {
    T710ExportFrame frame("T710OprRetryCtrl");
    if (frame.status() != 0) return frame.status();
    frame.Param("iMode", iMode);
    frame.Param("cTryTimes", cTryTimes);
    return frame.Done(T710OprRetryCtrlOrg(iMode, cTryTimes));
}

// One byte of mode is the whole request; the card position is not an argument, unlike in
// T710CardInject.
extern "C" T710_API int T710_CALL T710PreCardInject(unsigned char mode) {
    T710ExportFrame frame("T710PreCardInject");
    if (frame.status() != 0) return frame.status();
    frame.Param("mode", mode);
    return frame.Done(T710PreCardInjectOrg(mode));
}

extern "C" T710_API int T710_CALL T710PrePrintDraw(const char* SzImgFront, const char* SzImgBack) {
    T710ExportFrame frame("T710PrePrintDraw");
    if (frame.status() != 0) return frame.status();
    frame.Param("SzImgFront", SzImgFront);
    frame.Param("SzImgBack", SzImgBack);
    // Front and back are handed on as received, in that order. T710PrintDraw has the same
    // signature but runs another operation, so mixing up the two calls would not be noticed when
    // compiling.
    return frame.Done(T710PrePrintImageOrg(SzImgFront, SzImgBack));
}

extern "C" T710_API int T710_CALL T710PrintDraw(const char* szImgFront, const char* szImgBack) {
    T710ExportFrame frame("T710PrintDraw");
    if (frame.status() != 0) return frame.status();
    frame.Param("szImgFront", szImgFront);
    frame.Param("szImgBack", szImgBack);
    // Uses the New print operation with both sides in one call, whereas T710SingleSidePrint gives
    // its operation a single text.
    return frame.Done(T710PrintImageNewOrg(szImgFront, szImgBack));
}

extern "C" T710_API int T710_CALL T710PrintTechTestCard(void) {
    T710ExportFrame frame("T710PrintTechTestCard");
    if (frame.status() != 0) return frame.status();
    // A different card from the one T710PrintTestCard produces, as each has its own operation.
    return frame.Done(T710PrintTechTestCardOrg());
}

extern "C" T710_API int T710_CALL T710PrintTestCard(void) {
    T710ExportFrame frame("T710PrintTestCard");
    if (frame.status() != 0) return frame.status();
    return frame.Done(T710PrintTestCardOrg());
}

extern "C" T710_API int T710_CALL T710PrtGetCardInfo(unsigned int* ucissueNumber) {
    T710ExportFrame frame("T710PrtGetCardInfo");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucissueNumber", ucissueNumber);
    return frame.Done(T710PrtGetCardInfoOrg(ucissueNumber));
}

extern "C" T710_API int T710_CALL T710PrtGetModelID(unsigned char* ucModelID) {
    T710ExportFrame frame("T710PrtGetModelID");
    if (frame.status() != 0) return frame.status();
    return frame.Done(T710PrtGetModelIDOrg(ucModelID));
}

// The codes are written to an array whose size is not passed, so host and operation must agree on
// the number of entries.
extern "C" T710_API int T710_CALL T710PrtRecordErrCode(unsigned char* ucPrtErrCodes) {
    T710ExportFrame frame("T710PrtRecordErrCode");
    if (frame.status() != 0) return frame.status();
    frame.Param("ucPrtErrCodes", ucPrtErrCodes);
    return frame.Done(T710PrtRecordErrCodeOrg(ucPrtErrCodes));
}

extern "C" T710_API int T710_CALL T710PrtReset(void) {
    T710ExportFrame frame("T710PrtReset");
    if (frame.status() != 0) return frame.status();
    // Reset and restart are two distinct operations: this one runs T710ResetOrg, and
    // T710PrtRestart does not.
    return frame.Done(T710ResetOrg());
}

extern "C" T710_API int T710_CALL T710PrtRestart(void) {
    T710ExportFrame frame("T710PrtRestart");
    if (frame.status() != 0) return frame.status();
    // Restarting goes through the operation named after clearing the cache. Whoever changes that
    // operation also changes what this export does.
    return frame.Done(T710ClearCacheOrg());
}

// Twelve pointers follow the mode: three bytes, eight colour shifts and one short. The shifts are
// plain char, so where char is signed they cover -128 to 127 and can express a shift in either
// direction.
extern "C" T710_API int T710_CALL T710PrtSettingsRW(int nMode, unsigned char* pBuzzer, unsigned char* pPowerOffDelayTime, unsigned char* pSleepTime, char* pYellow_Color_Shift, char* pMazenta_Color_Shift, char* pCyan_Color_Shift, char* pBlack_Color_Shift, char* pYellow_Color_Shift_Back, char* pMazenta_Color_Shift_Back, char* pCyan_Color_Shift_Back, char* pBlack_Color_Shift_Back, short* p2ndPrintingOffset) {
    T710ExportFrame frame("T710PrtSettingsRW");
    if (frame.status() != 0) return frame.status();
    frame.Param("nMode", nMode);
    frame.Param("pBuzzer", pBuzzer);
    frame.Param("pPowerOffDelayTime", pPowerOffDelayTime);
    frame.Param("pSleepTime", pSleepTime);
    frame.Param("pYellow_Color_Shift", pYellow_Color_Shift);
    frame.Param("pMazenta_Color_Shift", pMazenta_Color_Shift);
    frame.Param("pCyan_Color_Shift", pCyan_Color_Shift);
    frame.Param("pBlack_Color_Shift", pBlack_Color_Shift);
    frame.Param("pYellow_Color_Shift_Back", pYellow_Color_Shift_Back);
    frame.Param("pMazenta_Color_Shift_Back", pMazenta_Color_Shift_Back);
    frame.Param("pCyan_Color_Shift_Back", pCyan_Color_Shift_Back);
    frame.Param("pBlack_Color_Shift_Back", pBlack_Color_Shift_Back);
    frame.Param("p2ndPrintingOffset", p2ndPrintingOffset);
    // The shifts run yellow, magenta, cyan, black for the front and then again for the back. All
    // eight have the same type, so a slip in this order would silently move the wrong colour or
    // side.
    return frame.Done(T710AdvancedConfigRWOrg(nMode, pBuzzer, pPowerOffDelayTime, pSleepTime, pYellow_Color_Shift, pMazenta_Color_Shift, pCyan_Color_Shift, pBlack_Color_Shift, pYellow_Color_Shift_Back, pMazenta_Color_Shift_Back, pCyan_Color_Shift_Back, pBlack_Color_Shift_Back, p2ndPrintingOffset));
}

extern "C" T710_API int T710_CALL T710QueryPrtStatus(unsigned short* pAuxValue1, unsigned short* pAuxValue2, unsigned short* pAuxValue3, unsigned int* pMainStatus, unsigned int* pSubStatus, unsigned int* pErrorStatus, unsigned int* pWarningStatus, unsigned char* pMainCode, unsigned char* pSubCode) {
    T710ExportFrame frame("T710QueryPrtStatus");
    if (frame.status() != 0) return frame.status();
    // The frame is given the main, error and warning pointers, while the operation receives all
    // nine results.
    frame.Param("pMainStatus", pMainStatus);
    frame.Param("pErrorStatus", pErrorStatus);
    frame.Param("pWarningStatus", pWarningStatus);
    // The closing true is an extra argument of the operation that hosts cannot set.
    // T710QueryPrtStatusEx passes the same value to its own operation.
    return frame.Done(T710CheckStatusOrg(pAuxValue1, pAuxValue2, pAuxValue3, pMainStatus, pSubStatus, pErrorStatus, pWarningStatus, pMainCode, pSubCode, true));
}

// Compared with T710QueryPrtStatus, this form has an additional main status word and leaves out
// the auxiliary values and the two code bytes.
extern "C" T710_API int T710_CALL T710QueryPrtStatusEx(unsigned int* mainStatus, unsigned int* subStatus, unsigned int* errorStatus, unsigned int* warningStatus, unsigned int* externMainStatus) {
    T710ExportFrame frame("T710QueryPrtStatusEx");
    if (frame.status() != 0) return frame.status();
    frame.Param("mainStatus", mainStatus);
    frame.Param("errorStatus", errorStatus);
    frame.Param("warningStatus", warningStatus);
    frame.Param("externMainStatus", externMainStatus);
    return frame.Done(T710CheckStatusExOrg(mainStatus, subStatus, errorStatus, warningStatus, externMainStatus, true));
}

extern "C" T710_API int T710_CALL T710ReaderHaveCard(int* pFlag) {
    T710ExportFrame frame("T710ReaderHaveCard");
    if (frame.status() != 0) return frame.status();
    frame.Param("pFlag", pFlag);
    // The operation ends in Export instead of Org, so a search for the usual name does not find
    // it.
    return frame.Done(T710ReaderHaveCardExport(pFlag));
}

extern "C" T710_API int T710_CALL T710RibbonSettingsRW(int nMode, unsigned char* pRibbonNearEnd, unsigned char* pFilmNearEnd) {
    T710ExportFrame frame("T710RibbonSettingsRW");
    if (frame.status() != 0) return frame.status();
    frame.Param("nMode", nMode);
    frame.Param("pRibbonNearEnd", pRibbonNearEnd);
    frame.Param("pFilmNearEnd", pFilmNearEnd);
    // The operation also wants addresses for the two types, which this export does not offer to
    // hosts. These locals supply valid storage: both go in as 0, and whatever is written to them
    // is dropped on return.
    unsigned char ribbonType = 0, filmType = 0;
    return frame.Done(T710PrtFilmRWOrg(nMode, &ribbonType, &filmType, pRibbonNearEnd, pFilmNearEnd));
}

// The printer is named by const text, which the host still owns after the call.
extern "C" T710_API int T710_CALL T710SelectPrt(const char* Prt) {
    T710ExportFrame frame("T710SelectPrt");
    if (frame.status() != 0) return frame.status();
    frame.Param("Prt", Prt);
    return frame.Done(T710SelectPrtOrg(Prt));
}

extern "C" T710_API int T710_CALL T710SingleSidePrint(const char* szCommitOutput) {
    T710ExportFrame frame("T710SingleSidePrint");
    if (frame.status() != 0) return frame.status();
    frame.Param("szCommitOutput", szCommitOutput);
    // Takes one text instead of a front and back pair, and runs an operation separate from that of
    // T710PrintDraw.
    return frame.Done(T710PrintImageImprOrg(szCommitOutput));
}

// Read comes first, then write; both are ints, so a swap compiles. The values go to the TCP
// operation and not to the USB one.
extern "C" T710_API int T710_CALL T710TcpSetTimeout(int nReadTimeout, int nWriteTimeout) {
    T710ExportFrame frame("T710TcpSetTimeout");
    if (frame.status() != 0) return frame.status();
    frame.Param("nReadTimeout", nReadTimeout);
    frame.Param("nWriteTimeout", nWriteTimeout);
    return frame.Done(VTTcpSetTimeOutOrg(nReadTimeout, nWriteTimeout));
}

extern "C" T710_API int T710_CALL T710TranslatePrtCode(unsigned int statusCode, char* outputstr, int* len) {
    T710ExportFrame frame("T710TranslatePrtCode");
    if (frame.status() != 0) return frame.status();
    frame.Param("statusCode", statusCode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    // The same operation and arguments as T710GetCheckStatusMsg, so both names give the same text
    // for one status code.
    return frame.Done(T710GetCheckStatusMsgOrg(statusCode, outputstr, len));
}

extern "C" T710_API int T710_CALL T710TranslateSDKErrCode(unsigned int errcode, char* outputstr, int* len) {
    T710ExportFrame frame("T710TranslateSDKErrCode");
    if (frame.status() != 0) return frame.status();
    frame.Param("errcode", errcode);
    frame.Param("outputstr", outputstr);
    frame.Param("len", len);
    // Shares the outer lookup with T710GetErrorOuterInfo, not the one behind T710GetErrorInfo. A
    // text added there alone does not appear here.
    return frame.Done(T710GetErrorOuterInfoByCode(errcode, outputstr, len));
}

// The USB counterpart of T710TcpSetTimeout with the same argument order. A host that uses both
// kinds of connection has to call both.
extern "C" T710_API int T710_CALL T710UsbSetTimeout(int nReadTimeout, int nWriteTimeout) {
    T710ExportFrame frame("T710UsbSetTimeout");
    if (frame.status() != 0) return frame.status();
    frame.Param("nReadTimeout", nReadTimeout);
    frame.Param("nWriteTimeout", nWriteTimeout);
    return frame.Done(VTUsbSetTimeOutOrg(nReadTimeout, nWriteTimeout));
}
