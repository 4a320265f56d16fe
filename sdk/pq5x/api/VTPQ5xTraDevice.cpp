// Translation routines that take a device handle: card moves, status and
// information queries, and the settings groups.
#define VT_LOG_SOURCE "VTPQ5xTra"
#include <cstring>
#include <string>
#include <vector>

#include "api/TextOut.h"
#include "api/TraFrame.h"
#include "api/VTPQ5xTra.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

using namespace tra;

namespace {

// Handle checks and the binding: 0 with the device, or the code.
int Bind(VTPQ5x_HANDLE h, std::shared_ptr<CDevContext>* dev) {
    if (!h) return 106;
    *dev = Device(h);
    if (!*dev) return 113;
    return TraUseConnection((*dev)->m_sPrinterName.c_str());
}

// A request of "Cmd" and "Params" members, every value a decimal text.
int RunParams(const char* cmd, const std::vector<std::pair<const char*, int>>& params) {
    CJsonDoc req;
    req.SetValue(1, "Cmd", cmd);
    for (const auto& p : params) req.SetValue(0, std::string("Params|") + p.first, VTIntToStr(p.second));
    Reply reply;
    return Send(req, reply);
}

// A query without parameters on a bound device; 0 with the reply parsed into
// out, the query's code, or 10100 for a reply that does not parse.
int Query(VTPQ5x_HANDLE h, const char* cmd, CJsonDoc& out) {
    std::shared_ptr<CDevContext> dev;
    const int b = Bind(h, &dev);
    if (b != 0) return b;
    CJsonDoc req;
    req.SetValue(1, "Cmd", cmd);
    Reply reply;
    const int r = Send(req, reply);
    if (r != 0) return r;
    return ParseReply(reply, out) ? 0 : 10100;
}

// Settings: "Cmd", "Mode", then the members in order.
struct SettingsRequest {
    CJsonDoc doc;
    SettingsRequest(const char* cmd, unsigned int mode) {
        doc.SetValue(1, "Cmd", cmd);
        doc.SetValue(0, "Mode", VTIntToStr(static_cast<int32_t>(mode)));
    }
    void Param(const char* key, const std::string& v) { doc.SetValue(0, std::string("Params|") + key, v); }
    void Number(const char* key, const void* p, bool isSigned) {
        if (!p) return;
        Param(key, VTIntToStr(isSigned ? *static_cast<const int*>(p)
                                       : static_cast<int32_t>(*static_cast<const unsigned int*>(p))));
    }
};

// A group read: every number stored, 0 for an absent value; texts copied.
void ReadUInt(CJsonDoc& d, const char* key, unsigned int* p) {
    if (p) *p = VTStrToUInt(d.GetValue(std::string("RtnDetail|") + key));
}
void ReadIntPattern(CJsonDoc& d, const char* key, int* p) {
    if (p) *p = static_cast<int>(VTStrToUInt(d.GetValue(std::string("RtnDetail|") + key)));
}

// A group function's run: the request, then on a read the reply parsed.
int RunGroup(SettingsRequest& req, unsigned int mode, CJsonDoc& out, bool* read) {
    Reply reply;
    const int r = Send(req.doc, reply);
    if (r != 0) return r;
    if (!ParseReply(reply, out)) return 10100;
    *read = mode == 0;
    return 0;
}

// An item read back into the caller's text buffer (capacity bytes).
void CopyItem(const std::string& text, char* buf, int capacity) {
    if (text.empty() || capacity < 1) return;
    int cap = capacity;
    CopyCutText(text, buf, &cap);
}

// The first nItemValLen bytes of szItemVal, up to a zero byte.
std::string ItemText(const char* szItemVal, int nItemValLen) {
    return std::string(szItemVal, strnlen(szItemVal, static_cast<size_t>(nItemValLen)));
}

}  // namespace

// ---- card transport

int TraFeedCard(VTPQ5x_HANDLE ullDevHdl, int nFeedCardMode, int nIsFlip, int nIsPretend, int nDestPos,
                int nSyncType, int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraFeedCard", VT_ARG(ullDevHdl), VT_ARG(nFeedCardMode), VT_ARG(nIsFlip),
            VT_ARG(nIsPretend), VT_ARG(nDestPos), VT_ARG(nSyncType), VT_ARG(nTimeout));
    std::shared_ptr<CDevContext> dev;
    const int b = Bind(ullDevHdl, &dev);
    if (b != 0) return s.Done(b);
    static const int kDest[] = {1, 3, 4, 5, 7, 8, 9, 10};
    if (nDestPos < 0 || nDestPos > 7) return s.Done(103);
    return s.Done(RunParams("LoadCard", {{"LoadCardMethod", nFeedCardMode},
                                         {"Turnover", nIsFlip},
                                         {"PretendLoad", nIsPretend},
                                         {"DestPos", kDest[nDestPos]},
                                         {"SyncType", nSyncType},
                                         {"Timeout", nTimeout}}));
}

int TraMoveCard(VTPQ5x_HANDLE ullDevHdl, int nDestPos, int nIsFlip, int nSyncType, int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraMoveCard", VT_ARG(ullDevHdl), VT_ARG(nDestPos), VT_ARG(nIsFlip),
            VT_ARG(nSyncType), VT_ARG(nTimeout));
    std::shared_ptr<CDevContext> dev;
    const int b = Bind(ullDevHdl, &dev);
    if (b != 0) return s.Done(b);
    static const int kDest[] = {1, 3, 4, 5, 7};
    const int dest = nDestPos >= 0 && nDestPos <= 4 ? kDest[nDestPos] : 0;
    return s.Done(RunParams("MoveCard",
                            {{"DestPos", dest}, {"Turnover", nIsFlip}, {"SyncType", nSyncType}, {"Timeout", nTimeout}}));
}

int TraEjectCard(VTPQ5x_HANDLE ullDevHdl, int nExit, int nAction, int nSide, int nSyncType, int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraEjectCard", VT_ARG(ullDevHdl), VT_ARG(nExit), VT_ARG(nAction), VT_ARG(nSide),
            VT_ARG(nSyncType), VT_ARG(nTimeout));
    std::shared_ptr<CDevContext> dev;
    const int b = Bind(ullDevHdl, &dev);
    if (b != 0) return s.Done(b);
    return s.Done(RunParams("EjectCard", {{"ExitForStdCard", nExit},
                                          {"CardEjectAction", nAction},
                                          {"CardEjectSide", nSide},
                                          {"SyncType", nSyncType},
                                          {"Timeout", nTimeout}}));
}

int TraFlipCard(VTPQ5x_HANDLE ullDevHdl, int nSyncType, int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraFlipCard", VT_ARG(ullDevHdl), VT_ARG(nSyncType), VT_ARG(nTimeout));
    std::shared_ptr<CDevContext> dev;
    const int b = Bind(ullDevHdl, &dev);
    if (b != 0) return s.Done(b);
    return s.Done(RunParams("TurnoverCard", {{"SyncType", nSyncType}, {"Timeout", nTimeout}}));
}

int TraTakebackCard(VTPQ5x_HANDLE ullDevHdl, int nAction, int nWhereToPlace, int nSyncType, int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraTakebackCard", VT_ARG(ullDevHdl), VT_ARG(nAction), VT_ARG(nWhereToPlace),
            VT_ARG(nSyncType), VT_ARG(nTimeout));
    if (!ullDevHdl) return s.Done(106);
    auto dev = Device(ullDevHdl);
    if (!dev) return s.Done(113);
    // Only the VQ4100 takes a card back with action 0; judged before binding.
    if (dev->m_sPrinterSeries != "VQ4100" && nAction == 0) return s.Done(202);
    const int b = TraUseConnection(dev->m_sPrinterName.c_str());
    if (b != 0) return s.Done(b);
    return s.Done(RunParams("TakebackCard", {{"Action", nAction},
                                             {"WhereToPlace", nWhereToPlace},
                                             {"SyncType", nSyncType},
                                             {"Timeout", nTimeout}}));
}

int TraGetCardPos(VTPQ5x_HANDLE ullDevHdl, int* pCardPos) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetCardPos", VT_ARG(ullDevHdl), VT_ARG(pCardPos));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetCardStatus", out);
    if (r != 0) return s.Done(r);
    OutInt(out, "RtnDetail|CardPos", pCardPos);
    return s.Done(0);
}

// ---- status and information

int TraGetPrtStatus(VTPQ5x_HANDLE ullDevHdl, double* pChassisTemp, double* pPrintHeadTemp, double* pHeaterTemp,
                    unsigned int* pMainStatus, unsigned int* pError, unsigned int* pWarning) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtStatus", VT_ARG(ullDevHdl), VT_ARG(pChassisTemp), VT_ARG(pPrintHeadTemp),
            VT_ARG(pHeaterTemp), VT_ARG(pMainStatus), VT_ARG(pError), VT_ARG(pWarning));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtStatus", out);
    if (r != 0) return s.Done(r);
    OutDouble(out, "RtnDetail|ChassisTemp", pChassisTemp);
    OutDouble(out, "RtnDetail|PrintHeadTemp", pPrintHeadTemp);
    OutDouble(out, "RtnDetail|HeaterTemp", pHeaterTemp);
    OutHexWord(out, "RtnDetail|MainStatus_Hex", pMainStatus);
    OutHexWord(out, "RtnDetail|ErrorStatus_Hex", pError);
    OutHexWord(out, "RtnDetail|WarningStatus_Hex", pWarning);
    return s.Done(0);
}

int TraGetPrtVersionInfo(VTPQ5x_HANDLE ullDevHdl, char* szFWMainVer, char* szFWSubVer, char* szBootVer,
                         char* szFPGAVer, char* szLCDVer) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtVersionInfo", VT_ARG(ullDevHdl), VT_ARG(szFWMainVer), VT_ARG(szFWSubVer),
            VT_ARG(szBootVer), VT_ARG(szFPGAVer), VT_ARG(szLCDVer));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtVersionInfo", out);
    if (r != 0) return s.Done(r);
    OutText64(out, "RtnDetail|MainFWVer", szFWMainVer);
    OutText64(out, "RtnDetail|SubFWVer", szFWSubVer);
    OutText64(out, "RtnDetail|MainFWBOOT", szBootVer);
    OutText64(out, "RtnDetail|FPGAVer", szFPGAVer);
    OutText64(out, "RtnDetail|LCDVer", szLCDVer);
    return s.Done(0);
}

int TraGetPrtDeviceInfo(VTPQ5x_HANDLE ullDevHdl, char* szModel, char* szFactory, char* szPrtSN, char* szDate,
                        char* szPNPID, char* szModelID) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtDeviceInfo", VT_ARG(ullDevHdl), VT_ARG(szModel), VT_ARG(szFactory),
            VT_ARG(szPrtSN), VT_ARG(szDate), VT_ARG(szPNPID), VT_ARG(szModelID));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtDeviceInfo", out);
    if (r != 0) return s.Done(r);
    OutText64(out, "RtnDetail|Model", szModel);
    OutText64(out, "RtnDetail|Factory", szFactory);
    OutText64(out, "RtnDetail|PrtSN", szPrtSN);
    OutText64(out, "RtnDetail|Date", szDate);
    OutText64(out, "RtnDetail|PNPID", szPNPID);
    OutText64(out, "RtnDetail|ModelID", szModelID);
    return s.Done(0);
}

int TraGetPrtCountInfo(VTPQ5x_HANDLE ullDevHdl, int* pCardIssuedTotal, int* pPrintTotal, int* pPrintHeadPrintTotal,
                       int* pErrorPrintTotal, int* pPrintTotalSinceClean, int* pContactRWTotal) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtCountInfo", VT_ARG(ullDevHdl), VT_ARG(pCardIssuedTotal),
            VT_ARG(pPrintTotal), VT_ARG(pPrintHeadPrintTotal), VT_ARG(pErrorPrintTotal),
            VT_ARG(pPrintTotalSinceClean), VT_ARG(pContactRWTotal));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetCountInfo", out);
    if (r != 0) return s.Done(r);
    OutInt(out, "RtnDetail|CardIssuedTotal", pCardIssuedTotal);
    OutInt(out, "RtnDetail|PrintTotal", pPrintTotal);
    OutInt(out, "RtnDetail|PrintHead_PrintTotal", pPrintHeadPrintTotal);
    OutInt(out, "RtnDetail|ErrorPrintTotal", pErrorPrintTotal);
    OutInt(out, "RtnDetail|PrintTotalSinceClean", pPrintTotalSinceClean);
    OutInt(out, "RtnDetail|ContactRWTotal", pContactRWTotal);
    return s.Done(0);
}

int TraGetPrtHeadInfo(VTPQ5x_HANDLE ullDevHdl, int* pPrintTotal, char* szPrtHeadSN) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtHeadInfo", VT_ARG(ullDevHdl), VT_ARG(pPrintTotal), VT_ARG(szPrtHeadSN));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtHeadInfo", out);
    if (r != 0) return s.Done(r);
    OutInt(out, "RtnDetail|PrintTotal", pPrintTotal);
    OutText64(out, "RtnDetail|PrtHeadSN", szPrtHeadSN);
    return s.Done(0);
}

int TraGetPrtOptionInfo(VTPQ5x_HANDLE ullDevHdl, int* p3In1Reader, int* pContactCardRW, int* pContactlessCardRW,
                        int* pMagneticCardRW, int* pDuplexPrint, int* pImgResolution, int* pPrintSpeed) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtOptionInfo", VT_ARG(ullDevHdl), VT_ARG(p3In1Reader),
            VT_ARG(pContactCardRW), VT_ARG(pContactlessCardRW), VT_ARG(pMagneticCardRW), VT_ARG(pDuplexPrint),
            VT_ARG(pImgResolution), VT_ARG(pPrintSpeed));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtOptionInfo", out);
    if (r != 0) return s.Done(r);
    OutInt(out, "RtnDetail|3In1Reader", p3In1Reader);
    OutInt(out, "RtnDetail|ContactCardRW", pContactCardRW);
    OutInt(out, "RtnDetail|ContactlessCardRW", pContactlessCardRW);
    OutInt(out, "RtnDetail|MagneticCardRW", pMagneticCardRW);
    OutInt(out, "RtnDetail|DuplexPrint", pDuplexPrint);
    OutInt(out, "RtnDetail|ImgResolution", pImgResolution);
    OutInt(out, "RtnDetail|PrintSpeed", pPrintSpeed);
    return s.Done(0);
}

int TraGetPrtConsumableInfo(VTPQ5x_HANDLE ullDevHdl, char* szRbnType, int* pRbnRemain, char* szFilmType,
                            int* pFilmRemain) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraGetPrtConsumableInfo", VT_ARG(ullDevHdl), VT_ARG(szRbnType), VT_ARG(pRbnRemain),
            VT_ARG(szFilmType), VT_ARG(pFilmRemain));
    CJsonDoc out;
    const int r = Query(ullDevHdl, "GetPrtRbnAndFilmInfo", out);
    if (r != 0) return s.Done(r);
    OutText64(out, "RtnDetail|RbnType_Desc", szRbnType);
    OutInt(out, "RtnDetail|RbnRemain", pRbnRemain);
    OutText64(out, "RtnDetail|FilmType_Desc", szFilmType);
    OutInt(out, "RtnDetail|FilmRemain", pFilmRemain);
    return s.Done(0);
}

namespace {

// The feeder and sensor reads: pVal required before the handle is looked at.
int ItemQuery(const char* name, VTPQ5x_HANDLE h, unsigned int unItem, int* pVal, const char* cmd,
              const char* const* paths, unsigned int count) {
    Scope s(VT_LOG_LEVEL_DEBUG, name, "ullDevHdl", h, VT_ARG(unItem), VT_ARG(pVal));
    if (!pVal) return s.Done(100);
    CJsonDoc out;
    const int r = Query(h, cmd, out);
    if (r != 0) return s.Done(r);
    const char* path = unItem < count ? paths[unItem] : nullptr;
    if (!path)
        *pVal = 0;
    else
        OutInt(out, path, pVal);
    return s.Done(0);
}

}  // namespace

int TraGetCardFeederStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal) {
    static const char* const kPaths[] = {"RtnDetail|UpperFeederStatus", nullptr, nullptr, "RtnDetail|RightFeederStatus",
                                         "RtnDetail|FrontFeederStatus"};
    return ItemQuery("TraGetCardFeederStatus", ullDevHdl, unItem, pVal, "GetCardStatus", kPaths, 5);
}

int TraGetPrtSensorStatus(VTPQ5x_HANDLE ullDevHdl, unsigned int unItem, int* pVal) {
    static const char* const kPaths[] = {"RtnDetail|FrontFeederSen", "RtnDetail|FliperSen",
                                         "RtnDetail|RearExitSen",    "RtnDetail|FrontRecvSen",
                                         "RtnDetail|PrintSen",       "RtnDetail|ICCardSen",
                                         "RtnDetail|CardNearEndSen", "RtnDetail|FrontFeederExitSen",
                                         "RtnDetail|HorzFeedCardSen"};
    return ItemQuery("TraGetPrtSensorStatus", ullDevHdl, unItem, pVal, "GetPrtSensorStatus", kPaths, 9);
}

// ---- settings groups

int TraRWPrtCardSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLoadCardMode,
                         unsigned int* pExitForStdCard, unsigned int* pExitForErrorCard, unsigned int* pCardEjectSide) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtCardSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType), VT_ARG(pLoadCardMode),
            VT_ARG(pExitForStdCard), VT_ARG(pExitForErrorCard), VT_ARG(pCardEjectSide));
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req("BasicSettings_Card", unRWOprType);
    req.Number("LoadCardMode", pLoadCardMode, false);
    req.Number("ExitForStdCard", pExitForStdCard, false);
    req.Number("ExitForErrorCard", pExitForErrorCard, false);
    req.Number("CardEjectSide", pCardEjectSide, false);
    CJsonDoc out;
    bool read = false;
    r = RunGroup(req, unRWOprType, out, &read);
    if (r != 0 || !read) return s.Done(r);
    ReadUInt(out, "LoadCardMode", pLoadCardMode);
    ReadUInt(out, "ExitForStdCard", pExitForStdCard);
    ReadUInt(out, "ExitForErrorCard", pExitForErrorCard);
    ReadUInt(out, "CardEjectSide", pCardEjectSide);
    return s.Done(0);
}

int TraRWPrtCardSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int uiItemName,
                           char* szItemVal, int nItemValLen) {
    Scope s(VT_LOG_LEVEL_INFO, "TraRWPrtCardSettingsEx", VT_ARG(ullDevHdl), VT_ARG(unRWOprType), VT_ARG(uiItemName),
            VT_ARG(szItemVal), VT_ARG(nItemValLen));
    if (!ullDevHdl || !szItemVal || nItemValLen == 0) {
        VTLogError(VT_LOG_SOURCE, "TraRWPrtCardSettingsEx", __LINE__,
                   "COMM_ERROR_CODE_NULL_POINT, (0 == ullDevHdl || NULL == szItemVal || 0 == nItemValLen)");
        return s.Done(100);
    }
    if (nItemValLen < 0) return s.Done(104);
    auto dev = Device(ullDevHdl);
    if (!dev) return s.Done(113);
    int r = TraUseConnection(dev->m_sPrinterName.c_str());
    if (r != 0) {
        VTLogError(VT_LOG_SOURCE, "TraRWPrtCardSettingsEx", __LINE__, "UseConnPrt(%s) fail",
                   dev->m_sPrinterName.c_str());
        return s.Done(r);
    }
    static const char* const kKeys[] = {"DecurlTime_F", "DecurlTime_B"};
    const char* key = uiItemName < 2 ? kKeys[uiItemName] : nullptr;
    SettingsRequest req("BasicSettings_Card", unRWOprType);
    if (unRWOprType == 1) {
        if (key && IsValueOutOfRange(63, szItemVal, "DecurlTime")) {
            VTLogError(VT_LOG_SOURCE, "TraRWPrtCardSettingsEx", __LINE__,
                       "PRTFUN_ERROR_OFTEN_OUT_OF_RANGE, [DecurlTime szItemVal]:%s", szItemVal);
            return s.Done(10700);
        }
        VTLogDebug(VT_LOG_SOURCE, "TraRWPrtCardSettingsEx", __LINE__, "[szItemVal]:%s", szItemVal);
        if (key) req.Param(key, ItemText(szItemVal, nItemValLen));
    }
    Reply reply;
    r = Send(req.doc, reply, kReplySize - 1);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!ParseReply(reply, out)) return s.Done(10100);
    if (unRWOprType == 0 && key) CopyItem(out.GetValue(std::string("RtnDetail|") + key), szItemVal, nItemValLen - 1);
    return s.Done(0);
}

int TraRWPrtInterfaceSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pPrtID,
                              unsigned int* pUsbIDSwitch, unsigned int* pIpAddrAllocType, char* szIpAddr,
                              char* szSubnetMask, char* szDefaultGateway, unsigned int* pTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtInterfaceSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType), VT_ARG(pPrtID),
            VT_ARG(pUsbIDSwitch), VT_ARG(pIpAddrAllocType), VT_ARG(szIpAddr), VT_ARG(szSubnetMask),
            VT_ARG(szDefaultGateway), VT_ARG(pTimeout));
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req("BasicSettings_Interface", unRWOprType);
    req.Number("PrinterID", pPrtID, false);
    req.Number("USBID", pUsbIDSwitch, false);
    req.Number("IPAllocType", pIpAddrAllocType, false);
    if (szIpAddr) req.Param("IPAddress", szIpAddr);
    if (szSubnetMask) req.Param("SubnetMask", szSubnetMask);
    if (szDefaultGateway) req.Param("DefaultGateway", szDefaultGateway);
    req.Number("NetTimeout", pTimeout, false);
    CJsonDoc out;
    bool read = false;
    r = RunGroup(req, unRWOprType, out, &read);
    if (r != 0 || !read) return s.Done(r);
    ReadUInt(out, "PrinterID", pPrtID);
    ReadUInt(out, "USBID", pUsbIDSwitch);
    ReadUInt(out, "IPAllocType", pIpAddrAllocType);
    OutText64(out, "RtnDetail|IPAddress", szIpAddr);
    OutText64(out, "RtnDetail|SubnetMask", szSubnetMask);
    OutText64(out, "RtnDetail|DefaultGateway", szDefaultGateway);
    ReadUInt(out, "NetTimeout", pTimeout);
    return s.Done(0);
}

int TraRWPrtFuncSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pLanguage,
                         unsigned int* pBuzzerSwitch, unsigned int* pSleepCountDown, unsigned int* pLCDLightness,
                         unsigned int* pEjectCardOnInit) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtFuncSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType), VT_ARG(pLanguage),
            VT_ARG(pBuzzerSwitch), VT_ARG(pSleepCountDown), VT_ARG(pLCDLightness), VT_ARG(pEjectCardOnInit));
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req("BasicSettings_Func", unRWOprType);
    req.Number("Language", pLanguage, false);
    req.Number("Buzzer", pBuzzerSwitch, false);
    req.Number("SleepCountdown", pSleepCountDown, false);
    req.Number("LCDLight", pLCDLightness, false);
    req.Number("NoCardEjectOnInit", pEjectCardOnInit, false);
    CJsonDoc out;
    bool read = false;
    r = RunGroup(req, unRWOprType, out, &read);
    if (r != 0 || !read) return s.Done(r);
    ReadUInt(out, "Language", pLanguage);
    ReadUInt(out, "Buzzer", pBuzzerSwitch);
    ReadUInt(out, "SleepCountdown", pSleepCountDown);
    ReadUInt(out, "LCDLight", pLCDLightness);
    ReadUInt(out, "NoCardEjectOnInit", pEjectCardOnInit);
    return s.Done(0);
}

namespace {

// The item functions with one number: `add` fills the request, `take` reads
// the reply when reading.
template <class AddFn, class TakeFn>
int NumberItem(Scope& s, VTPQ5x_HANDLE h, unsigned int mode, const void* pSettingVal, const char* cmd, AddFn add,
               TakeFn take) {
    if (!pSettingVal) return s.Done(100);
    std::shared_ptr<CDevContext> dev;
    int r = Bind(h, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req(cmd, mode);
    add(req, *dev);
    Reply reply;
    r = Send(req.doc, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!ParseReply(reply, out)) return s.Done(10100);
    if (mode == 0) take(out);
    return s.Done(0);
}

// The first non-empty of two reply keys.
std::string Either(CJsonDoc& d, const char* first, const char* second) {
    std::string t = d.GetValue(std::string("RtnDetail|") + first);
    if (t.empty()) t = d.GetValue(std::string("RtnDetail|") + second);
    return t;
}

}  // namespace

int TraRWPrtCardFeederSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unFeederNo,
                               unsigned int unSettingItem, int* pSettingVal) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtCardFeederSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unFeederNo), VT_ARG(unSettingItem), VT_ARG(pSettingVal));
    const bool item = unFeederNo == 0 && unSettingItem == 0;
    return NumberItem(
        s, ullDevHdl, unRWOprType, pSettingVal, "BasicSettings_Func",
        [&](SettingsRequest& req, CDevContext&) {
            if (!item) return;
            req.Number("UpperCardFeederEmptyCheck", pSettingVal, true);
            req.Number("FrontCardFeederEmptyCheck", pSettingVal, true);
        },
        [&](CJsonDoc& out) {
            if (item)
                *pSettingVal = static_cast<int>(
                    VTStrToUInt(Either(out, "UpperCardFeederEmptyCheck", "FrontCardFeederEmptyCheck")));
        });
}

int TraRWPrtCardReceiverSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unReceiverNo,
                                 unsigned int unSettingItem, int* pSettingVal) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtCardReceiverSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unReceiverNo), VT_ARG(unSettingItem), VT_ARG(pSettingVal));
    const bool item = unReceiverNo == 0 && unSettingItem == 0;
    return NumberItem(
        s, ullDevHdl, unRWOprType, pSettingVal, "BasicSettings_Func",
        [&](SettingsRequest& req, CDevContext& dev) {
            if (!item) return;
            if (dev.m_sPrinterSeries == "VQ4100") req.Number("RightCardReciverFullCheck", pSettingVal, true);
            else if (dev.m_sPrinterSeries == "M420Qe") req.Number("RecvCardBoxFullCheck_F", pSettingVal, true);
        },
        [&](CJsonDoc& out) {
            if (item)
                *pSettingVal = static_cast<int>(
                    VTStrToUInt(Either(out, "RightCardReciverFullCheck", "RecvCardBoxFullCheck_F")));
        });
}

int TraRWPrtCardKeepingSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem,
                                int* pSettingVal) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtCardKeepingSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unSettingItem), VT_ARG(pSettingVal));
    return NumberItem(
        s, ullDevHdl, unRWOprType, pSettingVal, "BasicSettings_Func",
        [&](SettingsRequest& req, CDevContext&) {
            if (unRWOprType == 1) req.Number("HoldingCardOnExit", pSettingVal, true);
        },
        [&](CJsonDoc& out) {
            const std::string t = out.GetValue("RtnDetail|HoldingCardOnExit");
            if (!t.empty()) *pSettingVal = VTStrToInt(t, 0);
        });
}

int TraRWPrtImageSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, int* pColorBrightness, int* pYBalance,
                          int* pMBalance, int* pCBalance, int* pKBalance, int* pOBalance) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtImageSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(pColorBrightness), VT_ARG(pYBalance), VT_ARG(pMBalance), VT_ARG(pCBalance), VT_ARG(pKBalance),
            VT_ARG(pOBalance));
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req("BasicSettings_Image", unRWOprType);
    req.Number("ColorBrightness", pColorBrightness, true);
    req.Number("YellowBalance", pYBalance, true);
    req.Number("MagentaBalance", pMBalance, true);
    req.Number("CyanBalance", pCBalance, true);
    req.Number("BlackBalance", pKBalance, true);
    req.Number("OverCoatBalance", pOBalance, true);
    CJsonDoc out;
    bool read = false;
    r = RunGroup(req, unRWOprType, out, &read);
    if (r != 0 || !read) return s.Done(r);
    ReadIntPattern(out, "ColorBrightness", pColorBrightness);
    ReadIntPattern(out, "YellowBalance", pYBalance);
    ReadIntPattern(out, "MagentaBalance", pMBalance);
    ReadIntPattern(out, "CyanBalance", pCBalance);
    ReadIntPattern(out, "BlackBalance", pKBalance);
    ReadIntPattern(out, "OverCoatBalance", pOBalance);
    return s.Done(0);
}

int TraRWPrtConsumableSettings(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int* pRbnRemainingAlarm,
                               unsigned int* pFilmRemainingAlarm) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtConsumableSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(pRbnRemainingAlarm), VT_ARG(pFilmRemainingAlarm));
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    SettingsRequest req("BasicSettings_RibbonAndFilm", unRWOprType);
    req.Number("RbnNearEnd", pRbnRemainingAlarm, false);
    req.Number("FilmNearEnd", pFilmRemainingAlarm, false);
    CJsonDoc out;
    bool read = false;
    r = RunGroup(req, unRWOprType, out, &read);
    if (r != 0 || !read) return s.Done(r);
    ReadUInt(out, "RbnNearEnd", pRbnRemainingAlarm);
    ReadUInt(out, "FilmNearEnd", pFilmRemainingAlarm);
    return s.Done(0);
}

int TraRWPrtConsumableSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem,
                                 unsigned int* pSettingVal) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtConsumableSettingsEx", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unSettingItem), VT_ARG(pSettingVal));
    static const char* const kKeys[] = {"EncryptPrintTotal", "EncryptReprintOffset"};
    const char* key = unSettingItem < 2 ? kKeys[unSettingItem] : nullptr;
    return NumberItem(
        s, ullDevHdl, unRWOprType, pSettingVal, "BasicSettings_RibbonAndFilm",
        [&](SettingsRequest& req, CDevContext&) {
            if (unRWOprType == 1 && key) req.Number(key, pSettingVal, false);
        },
        [&](CJsonDoc& out) {
            if (!key) return;
            const std::string t = out.GetValue(std::string("RtnDetail|") + key);
            if (!t.empty()) *pSettingVal = static_cast<unsigned int>(VTStrToInt(t, 0));
        });
}

int TraRWPrtImageSettingsEx(VTPQ5x_HANDLE ullDevHdl, unsigned int unRWOprType, unsigned int unSettingItem,
                            char* szItemVal, int nItemValLen) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtImageSettingsEx", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unSettingItem), VT_ARG(szItemVal), VT_ARG(nItemValLen));
    if (!szItemVal) return s.Done(100);
    if (nItemValLen < 0) return s.Done(104);
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    const char* key = unSettingItem == 0 ? "CustomBalance" : nullptr;
    SettingsRequest req("BasicSettings_Image", unRWOprType);
    if (unRWOprType == 1 && key) req.Param(key, ItemText(szItemVal, nItemValLen));
    Reply reply;
    r = Send(req.doc, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!ParseReply(reply, out)) return s.Done(10100);
    if (unRWOprType == 0 && key) CopyItem(out.GetValue(std::string("RtnDetail|") + key), szItemVal, nItemValLen);
    return s.Done(0);
}

int TraRWPrtMaintenanceSettings(VTPQ5x_HANDLE ullDevHdl, const char* szPassword, unsigned int unRWOprType,
                                unsigned int unSettingItem, char* szItemVal, int nItemValLen) {
    // The password is never written to the log.
    Scope s(VT_LOG_LEVEL_DEBUG, "TraRWPrtMaintenanceSettings", VT_ARG(ullDevHdl), VT_ARG(unRWOprType),
            VT_ARG(unSettingItem), VT_ARG(szItemVal), VT_ARG(nItemValLen));
    if (!szPassword || !szItemVal) return s.Done(100);
    if (nItemValLen < 0) return s.Done(104);
    std::shared_ptr<CDevContext> dev;
    int r = Bind(ullDevHdl, &dev);
    if (r != 0) return s.Done(r);
    static const char* const kKeys[] = {"ContactlessRWPos", "ContactRWPos"};
    const char* key = unSettingItem < 2 ? kKeys[unSettingItem] : nullptr;
    SettingsRequest req("RWMaintenanceSettings3", unRWOprType);
    req.doc.SetValue(0, "Password", szPassword);
    if (unRWOprType == 1 && key) req.Param(key, ItemText(szItemVal, nItemValLen));
    Reply reply;
    r = Send(req.doc, reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    if (!ParseReply(reply, out)) return s.Done(10100);
    if (unRWOprType == 0 && key) CopyItem(out.GetValue(std::string("RtnDetail|") + key), szItemVal, nItemValLen);
    return s.Done(0);
}

}  // namespace vtpq5x
