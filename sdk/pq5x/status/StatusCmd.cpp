// Printer status and card status queries, and the maintenance commands.
#include <cstdio>
#include <vector>

#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

std::string Hex02(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02X", v);
    return b;
}

// The configuration writes status hex least significant byte first.
std::string HexLE32(uint32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02X%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
    return b;
}

struct Described {
    std::string hex, desc;
};

Described Describe(CThreadParam* thread, uint32_t value, int32_t group) {
    Described d;
    d.desc = GetStatusDesc(thread, static_cast<int32_t>(value), group, &d.hex);
    return d;
}

// The description of every set bit, each followed by "," once the text has
// begun, and the last character dropped. A bit the status table does not
// know adds only its ",", so callers see where one is missing.
std::string WarningBits(CThreadParam* thread, uint32_t value) {
    std::string text;
    for (int bit = 0; bit < 32; ++bit) {
        const uint32_t one = 1u << bit;
        if (!(value & one)) continue;
        text += GetStatusDesc(thread, static_cast<int32_t>(one), VT_STATUS_WARNING);
        if (!text.empty()) text += ",";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string Series(CThreadParam* thread) { return thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES); }

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

// An action command with no fields; print commands check readiness first.
VTRESULT RunAction(CHandlerIo& io, std::string& reply, const char* handler, bool printsCard) {
    frame::Enter(handler);
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    std::string hs, hr;
    if (printsCard && (r = CheckPrtStatusOK(thread, &hs, &hr, 1)) != 0) {
        frame::LogFailure(handler, "Printer is not ready to print", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    hs.clear();
    hr.clear();
    r = FunGenerateCmdSendToPrt(thread, nullptr, cmd, &hs, &hr, 1, 0);
    if (r != 0) frame::LogFailure(handler, "Failed to call 'FunGenerateCmdSendToPrt' function", r);
    return frame::Finish(io, cmd, r, reply, hs, hr);
}

}  // namespace

VTRESULT GetPrtStatus(CHandlerIo& io, std::string& reply) {
    frame::Enter("GetPrtStatus");
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    CKeyDoc st;
    std::string hs, hr;
    r = ParsePrtStatus(thread, "GetPrtStatus", &st, &hs, &hr);
    if (r != 0) {
        frame::LogFailure("GetPrtStatus", "Failed to call 'ParsePrtStatus' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    io.Set("RtnDetail|ChassisTemp", st.Get("PrtTem"));
    io.Set("RtnDetail|PrintHeadTemp", st.Get("HeadTem"));
    const uint32_t warnValue = VTStrToUInt(st.Get("WarningStatus"));
    const Described main = Describe(thread, VTStrToUInt(st.Get("MainStatus")), VT_STATUS_SYSTEM);
    const Described error = Describe(thread, VTStrToUInt(st.Get("ErrorStatus")), VT_STATUS_ERROR);
    Described warn = Describe(thread, warnValue, VT_STATUS_WARNING);
    Described card, print;
    const std::string series = Series(thread);
    if (series == "VQ4100") {
        io.Set("RtnDetail|HeaterTemp", st.Get("RodTem"));
        card = Describe(thread, VTStrToUInt(st.Get("CardStatus")), VT_STATUS_CARD);
        print = Describe(thread, VTStrToUInt(st.Get("PrintStatus")), VT_STATUS_PRINT);
        if (warn.hex.empty()) warn.hex = HexLE32(warnValue);
        if (warn.desc.empty()) warn.desc = WarningBits(thread, warnValue);
    } else if (series == "T710") {
        io.Set("RtnDetail|HeaterTemp", st.Get("RodTem"));
    }
    io.Set("RtnDetail|MainStatus_Hex", main.hex);
    io.Set("RtnDetail|ErrorStatus_Hex", error.hex);
    io.Set("RtnDetail|WarningStatus_Hex", warn.hex);
    if (!card.hex.empty()) io.Set("RtnDetail|CardStatus_Hex", card.hex);
    if (!print.hex.empty()) io.Set("RtnDetail|PrintStatus_Hex", print.hex);
    io.Set("RtnDetail|MainCode_Hex", Hex02(VTStrToUInt(st.Get("MainCode"))));
    io.Set("RtnDetail|SubCode_Hex", Hex02(VTStrToUInt(st.Get("SubCode"))));
    io.Set("RtnDetail|PrintBuff_Hex", Hex02(VTStrToUInt(st.Get("PrintBuff"))));
    io.Set("RtnDetail|MainStatus_Desc", main.desc);
    io.Set("RtnDetail|ErrorStatus_Desc", error.desc);
    io.Set("RtnDetail|WarningStatus_Desc", warn.desc);
    if (!card.desc.empty()) io.Set("RtnDetail|CardStatus_Desc", card.desc);
    if (!print.desc.empty()) io.Set("RtnDetail|PrintStatus_Desc", print.desc);
    reply = io.Text();
    return 0;
}

VTRESULT GetCardStatus(CHandlerIo& io, std::string& reply) {
    frame::Enter("GetCardStatus");
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    CKeyDoc doc;
    std::string hs, hr;
    r = GetPrtStatusCardPos(thread, cmd, &doc, &hs, &hr, 0);
    if (r != 0) {
        frame::LogFailure("GetCardStatus", "Failed to call 'GetPrtStatusCardPos' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    const std::string posDesc = GetResultCodeDesc(thread, doc.Get("CardPos"), 0);
    const std::string series = Series(thread);
    if (series == "VQ4100") {
        io.Set("RtnDetail|CardPos", doc.Get("CardPos"));
        io.Set("RtnDetail|UpperFeederStatus", doc.Get("UpperFeeder"));
        io.Set("RtnDetail|RightFeederStatus", doc.Get("FeederCheckCard_R"));
        io.Set("RtnDetail|RightFeederNear_E", doc.Get("FeederCardAlmostE_R"));
        io.Set("RtnDetail|RightRecvBoxStatus", doc.Get("CardBoxFull_R"));
    } else if (series == "T710") {
        io.Set("RtnDetail|CardPos", doc.Get("CardPos"));
        io.Set("RtnDetail|UpperFeederStatus", doc.Get("UpperFeeder"));
        const Described ex = Describe(thread, VTStrToUInt(doc.Get("MainExStatus")), VT_STATUS_SYSTEM);
        io.Set("RtnDetail|MainExStatus_Hex", ex.hex);
        io.Set("RtnDetail|MainExStatus_Desc", ex.desc);
    } else if (IsM420Family(series)) {
        io.Set("RtnDetail|CardPos", doc.Get("CardPos"));
        CKeyDoc sensor;
        std::string ss, sr;
        r = GetSensorValue(thread, "", &sensor, &ss, &sr);
        if (r != 0) {
            frame::LogFailure("GetCardStatus", "Failed to call 'GetSensorValue' function", r);
            return frame::Finish(io, cmd, r, reply, ss, sr);
        }
        io.Set("RtnDetail|FrontFeederStatus", sensor.Get("CardFeeder_F"));
    }
    io.Set("RtnDetail|CardPos_Desc", posDesc);
    reply = io.Text();
    return 0;
}

VTRESULT ResetPrt(CHandlerIo& io, std::string& reply) { return RunAction(io, reply, "ResetPrt", false); }
VTRESULT ClearPrtCache(CHandlerIo& io, std::string& reply) { return RunAction(io, reply, "ClearPrtCache", false); }
VTRESULT PrintTestCard(CHandlerIo& io, std::string& reply) { return RunAction(io, reply, "PrintTestCard", true); }
VTRESULT PrintSelfCheckCard(CHandlerIo& io, std::string& reply) {
    return RunAction(io, reply, "PrintSelfCheckCard", true);
}

StatusHandler FindStatusHandler(int32_t group, const std::string& cmd) {
    struct Entry {
        const char* name;
        StatusHandler fn;
    };
    // Each group compares in the order of the command table.
    static const Entry kConn[] = {{"ResetPrt", ResetPrt},
                                  {"ClearPrtCache", ClearPrtCache},
                                  {"PrintTestCard", PrintTestCard},
                                  {"PrintSelfCheckCard", PrintSelfCheckCard},
                                  {"FWUpdate", FWUpdate}};
    static const Entry kInfo[] = {{"GetPrtStatus", GetPrtStatus}, {"GetCardStatus", GetCardStatus},
                                  {"GetPrtInfo1", GetPrtInfo1},   {"GetPrtInfo2", GetPrtInfo2},
                                  {"GetPrtInfo3", GetPrtInfo3},   {"GetPrtInfo4", GetPrtInfo4},
                                  {"GetSN", GetSN},               {"GetPrtModelID", GetPrtModelID},
                                  {"GetPrtUCL", GetPrtUCL},       {"GetPrtVersionInfo", GetPrtVersionInfo},
                                  {"GetPrtRbnAndFilmInfo", GetPrtRbnAndFilmInfo},
                                  {"GetCountInfo", GetCountInfo},
                                  {"GetPrtDeviceInfo", GetPrtDeviceInfo},
                                  {"GetPrtOptionInfo", GetPrtOptionInfo},
                                  {"GetPrtHeadInfo", GetPrtHeadInfo},
                                  {"GetPrtSensorStatus", GetPrtSensorStatus}};
    static const Entry kSettings[] = {{"RWRbnAndFilmSettings", RWRbnAndFilmSettings},
                                      {"RWCardSettings", RWCardSettings},
                                      {"RWPrtNetworkSettings1", RWPrtNetworkSettings1},
                                      {"RWPrtNetworkSettings2", RWPrtNetworkSettings2},
                                      {"RWPrtSettings1", RWPrtSettings1},
                                      {"RWPrtSettings2", RWPrtSettings2},
                                      {"RWHoldCardSettings", RWHoldCardSettings},
                                      {"RWHeaterSettings", RWHeaterSettings},
                                      {"RWColorBalanceSettings1", RWColorBalanceSettings1},
                                      {"RWColorBalanceSettings2", RWColorBalanceSettings2},
                                      {"RWMaintenanceSettings1", RWMaintenanceSettings1},
                                      {"RWMaintenanceSettings3", RWMaintenanceSettings3},
                                      {"RWMaintenanceSettings4", RWMaintenanceSettings4},
                                      {"RWMaintenanceSettings5", RWMaintenanceSettings5},
                                      {"RWMaintenanceSettings6", RWMaintenanceSettings6},
                                      {"PrtCommonCmdParseAndSetting", PrtCommonCmdParseAndSetting},
                                      {"RWColorBalanceSettings", RWColorBalanceSettings},
                                      {"BasicSettings_Func", BasicSettings_Func},
                                      {"BasicSettings_Card", BasicSettings_Card},
                                      {"BasicSettings_RibbonAndFilm", BasicSettings_RibbonAndFilm},
                                      {"BasicSettings_Image", BasicSettings_Image},
                                      {"BasicSettings_Interface", BasicSettings_Interface}};
    const Entry* begin = group == 0 ? kConn : group == 1 ? kInfo : kSettings;
    const Entry* end = group == 0   ? kConn + sizeof kConn / sizeof *kConn
                       : group == 1 ? kInfo + sizeof kInfo / sizeof *kInfo
                                    : kSettings + sizeof kSettings / sizeof *kSettings;
    for (const Entry* e = begin; e != end; ++e)
        if (cmd == e->name) return e->fn;
    return nullptr;
}

}  // namespace vtpq5x
