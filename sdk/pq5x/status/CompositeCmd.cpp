// The composite mechanism, the version and device queries, the sensor
// status and the service-mode password.
#include <cstdio>

#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
#include "status/Composite.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

std::string SeriesOf(CThreadParam* thread) {
    return thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
}

bool IsGathering(const std::string& s) { return s == "T710" || s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

// Least significant byte first: 0x0A0B0C0D gives 0D.0C.0B.0A.
std::string VersionText(uint32_t v) {
    char b[32];
    std::snprintf(b, sizeof b, "%02X.%02X.%02X.%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
    return b;
}

std::string Render(const CHandlerIo& io, const CustomDataList& a, const composite::DirectField& f) {
    const std::string numeric = GetCmdFieldValueStr(a, f.field, 4);
    switch (f.form) {
        case composite::kVersion: return VersionText(VTStrToUInt(numeric));
        case composite::kRibbonName: return io.RibbonName(static_cast<int32_t>(VTStrToUInt(numeric)));
        case composite::kFilmDesc: return io.FilmDesc(static_cast<int32_t>(VTStrToUInt(numeric)));
        default: return GetCmdFieldValueStr(a, f.field, f.form);
    }
}

VTRESULT RunDirect(CHandlerIo& io, std::string& reply, const composite::Query& q, CThreadParam* thread,
                   const std::string& cmd) {
    CustomDataList answer;
    std::string hs, hr;
    VTRESULT r = FunSendCmdAndParse(thread, nullptr, cmd, &hs, &hr, answer, nullptr);
    if (r != 0) {
        frame::LogFailure(q.name, "Failed to call 'FunSendCmdAndParse' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    if (!q.required.empty()) {
        std::string detail = "Cannot find field. Failed to parse field. ";
        bool missing = false;
        for (size_t i = 0; i < q.required.size(); ++i) {
            const CCustomData* item = GetCustomData(q.required[i], answer);
            missing = missing || !item;
            detail += VTFormatString("%s[p%s]:0x%p", i ? ", " : "", q.required[i], static_cast<const void*>(item));
        }
        if (missing) {
            FreeCustomDataList(answer);
            VTSetDetailMsg(detail.c_str());
            frame::LogFailure(q.name, detail.c_str(), VTMakeResult(10605));
            return frame::Finish(io, cmd, VTMakeResult(10605), reply, hs, hr);
        }
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    for (const auto& f : q.direct) io.Set(std::string("RtnDetail|") + f.out, Render(io, answer, f));
    FreeCustomDataList(answer);
    reply = io.Text();
    return 0;
}

}  // namespace

namespace composite {

VTRESULT Run(CHandlerIo& io, std::string& reply, const Query& q) {
    frame::Enter(q.name);
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    const std::string series = SeriesOf(thread);
    if (series == "VQ4100") return RunDirect(io, reply, q, thread, cmd);
    if (!IsGathering(series)) return 0;
    std::vector<std::string> replies(q.subs.size());
    std::vector<bool> ran(q.subs.size(), false);
    for (size_t i = 0; i < q.subs.size(); ++i) {
        if (q.subs[i].onlySeries && series != q.subs[i].onlySeries) continue;
        ran[i] = true;
        std::unique_ptr<CHandlerIo> nested = io.Nested(q.subs[i].request);
        r = q.subs[i].fn(*nested, replies[i]);
        if (r != 0) {
            const std::string m =
                VTFormatString("Failed to call '%s' function, Error msg: %s", q.subs[i].name, replies[i].c_str());
            VTLogError("VTPQ5xFun", q.name, __LINE__, "%s", m.c_str());
            reply = io.Recast(replies[i], cmd);
            return r;
        }
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    for (const auto& g : q.gathered) {
        auto read = [&](int sub, const char* key) {
            return io.ReplyValue(replies[static_cast<size_t>(sub)], std::string("RtnDetail|") + key);
        };
        std::string v = read(g.sub, g.key);
        if (v.empty() && g.fallback) v = read(g.sub, g.fallback);
        if (g.overSub >= 0 && ran[static_cast<size_t>(g.overSub)]) v = read(g.overSub, g.overKey);
        if (g.always || !v.empty()) io.Set(std::string("RtnDetail|") + g.out, v);
    }
    reply = io.Text();
    return 0;
}

}  // namespace composite

VTRESULT GetPrtVersionInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetPrtVersionInfo",
        {{"MainFWVer", "MainFWVer", kVersion},
         {"FPAGVer", "FPGAVer", kVersion},
         {"FPGAVer", "FPGAVer", kVersion},
         {"MainFWBOOT", "MainFWBOOT", kVersion},
         {"LCDVer", "LCDVer", kVersion}},
        {"MainFWVer", "MainFWBOOT", "FPGAVer", "LCDVer"},
        {{R"({"Cmd":"GetPrtInfo3"})", "GetPrtInfo3", GetPrtInfo3},
         {R"({"Cmd":"GetPrtInfo1"})", "GetPrtInfo1", GetPrtInfo1},
         {R"({"Cmd":"GetPrtInfo4"})", "GetPrtInfo4", GetPrtInfo4}},
        {{"MainFWVer", 0, "MainFWVer", true},
         {"MainFWBOOT", 2, "MainBoot", true},
         {"FPGAVer", 1, "FPGAVer", true},
         {"SubFWVer", 1, "SubFWVer", false},
         {"SubBoot1", 2, "SubBoot1", false},
         {"SubBoot2", 2, "SubBoot2", false}},
    };
    return Run(io, reply, q);
}

VTRESULT GetPrtDeviceInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetPrtDeviceInfo",
        {{"Model", "Model", kTyped},
         {"Factory", "Factory", kTyped},
         {"PrtSN", "PrtSN", kTyped},
         {"Date", "Date", kTyped},
         {"PNPID", "PNPID", kTyped},
         {"ModelID", "ModelID", kTyped},
         {"UCL", "UCL", kNumeric}},
        {},
        {{R"({"Cmd":"GetPrtInfo3"})", "GetPrtInfo3", GetPrtInfo3},
         {R"({"Cmd":"GetPrtModelID"})", "GetPrtModelID", GetPrtModelID},
         {R"({"Cmd":"GetPrtUCL"})", "GetPrtUCL", GetPrtUCL}},
        {{"Model", 0, "Model", true},
         {"Factory", 0, "Factory", true},
         {"PrtSN", 0, "PrtSN", true},
         {"Date", 0, "Date", true},
         {"PNPID", 0, "PNPID", true},
         {"ModelID", 1, "ModelID", true},
         {"UCL", 2, "UCL", false}},
    };
    return Run(io, reply, q);
}

VTRESULT GetPrtOptionInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetPrtOptionInfo",
        {{"UpperFeeder", "UpperFeeder", kNumeric},
         {"ContactCardRW", "ContactCardRW", kNumeric},
         {"ContactlessCardRW", "ContactlessCardRW", kNumeric},
         {"RightFeeder", "ExternalFeeder", kNumeric},
         {"MagneticCardRW", "MagneticCardRW", kNumeric},
         {"Laminator_L", "WithLaminator_L", kNumeric},
         {"DuplexPrint", "DuplexPrint", kNumeric},
         {"ImgResolution", "ImgResolution", kNumeric},
         {"PrintSpeed", "PrintSpeed", kNumeric}},
        {"UpperFeeder", "ContactCardRW", "ContactlessCardRW", "ExternalFeeder", "MagneticCardRW", "WithLaminator_L",
         "DuplexPrint", "ImgResolution", "PrintSpeed"},
        {{R"({"Cmd":"GetPrtInfo2"})", "GetPrtInfo2", GetPrtInfo2},
         {R"({"Cmd":"GetPrtPerformanceInfo"})", "GetPrtPerformanceInfo", GetPrtPerformanceInfo, "T710"},
         {R"({"Cmd":"RWMaintenanceSettings6", "Mode":"0"})", "RWMaintenanceSettings6", RWMaintenanceSettings6,
          "T710"}},
        {{"3In1Reader", 0, "3In1Reader", true},
         {"ContactCardRW", 0, "ContactCardRW", true},
         {"ContactlessCardRW", 0, "ContactlessCardRW", true},
         {"MagneticCardRW", 0, "MagneticCardRW", false, 2, "MagneticCardRW"},
         {"DuplexPrint", 1, "DuplexPrint", false},
         {"ImgResolution", 1, "ImgResolution", false},
         {"PrintSpeed", 1, "PrintSpeed", false},
         {"RightFeeder", 0, "RightFeeder", false},
         {"Laminator_Left", 0, "Laminator_Left", false},
         {"Laminator_Right", 0, "Laminator_Right", false},
         {"FlipModule", 0, "FlipModule", false},
         {"Laminator", 0, "Laminator", false},
         {"M420RWPrt", 0, "M420RWPrt", false},
         {"FrontCardFeeder", 0, "FrontCardFeeder", false},
         {"FrontRecvCardBox", 0, "FrontRecvCardBox", false},
         {"RearRecvCardBox", 0, "RearRecvCardBox", false},
         {"UHFCardReader", 0, "UHFCardReader", false},
         {"ConcaveModule", 0, "ConcaveModule", false},
         {"NetWork", 0, "NetWork", false}},
    };
    return Run(io, reply, q);
}

VTRESULT GetPrtRbnAndFilmInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetPrtRbnAndFilmInfo",
        {{"RbnRemain", "RbnRemain", kNumeric},
         {"FilmRemain", "FilmRemain", kNumeric},
         {"RbnType_Desc", "RbnType", kRibbonName},
         {"FilmType_Desc", "FilmType", kFilmDesc}},
        {"RbnType", "RbnRemain", "FilmType", "FilmRemain"},
        {{R"({"Cmd":"GetPrtInfo2"})", "GetPrtInfo2", GetPrtInfo2},
         {R"({"Cmd":"GetPrtInfo4"})", "GetPrtInfo4", GetPrtInfo4},
         {R"({"Cmd":"RWRbnAndFilmSettings", "Mode":"0"})", "RWRbnAndFilmSettings", RWRbnAndFilmSettings}},
        {{"RbnRemain", 0, "RbnRemain", true},
         {"RbnType_Desc", 2, "RbnType_Desc", true},
         {"FilmRemain", 0, "FilmRemain", false},
         {"FilmType_Desc", 2, "FilmType_Desc", false},
         {"RbnThickness", 1, "RbnThickness", false}},
    };
    return Run(io, reply, q);
}

VTRESULT GetCountInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetCountInfo",
        {{"CardIssuedTotal", "CardIssuedTotal", kNumeric},
         {"PrintTotal", "PrintTotal", kNumeric},
         {"PrintHead_PrintTotal", "PrintHeadTotal", kNumeric},
         {"ErrorPrintTotal", "PrintErrTotal", kNumeric},
         {"PrintTotalSinceClean", "PrintCleanTotal", kNumeric},
         {"ContactRWTotal", "ContactRWTotal", kNumeric}},
        {"CardIssuedTotal", "PrintTotal", "PrintHeadTotal", "PrintErrTotal", "PrintCleanTotal", "ContactRWTotal"},
        {{R"({"Cmd":"GetPrtInfo1"})", "GetPrtInfo1", GetPrtInfo1},
         {R"({"Cmd":"RWMaintenanceSettings1", "Mode":"0"})", "RWMaintenanceSettings1", RWMaintenanceSettings1}},
        {{"CardIssuedTotal", 1, "CardIssuedTotal", true},
         {"PrintTotal", 0, "PrintTotal", true},
         {"PrintHead_PrintTotal", 0, "PrintHead_PrintTotal", true}},
    };
    return Run(io, reply, q);
}

VTRESULT GetPrtHeadInfo(CHandlerIo& io, std::string& reply) {
    using namespace composite;
    static const Query q = {
        "GetPrtHeadInfo",
        {{"PrintTotal", "PrintTotal", kNumeric},
         {"PrtHeadSN", "PrtHeadSN", kNumeric},
         {"PrintHead_PrintTotal", "PrintTotal", kNumeric}},
        {"PrintHeadRVal", "PrintTotal", "PrtHeadSN"},
        {{R"({"Cmd":"GetPrtInfo1"})", "GetPrtInfo1", GetPrtInfo1},
         {R"({"Cmd":"GetSN", "Type":"1"})", "GetSN", GetSN}},
        {{"PrintTotal", 0, "PrintHead_PrintTotal", true},
         {"PrintHead_PrintTotal", 0, "PrintHead_PrintTotal", true},
         {"PrtHeadSN", 1, "PrtHeadSN", true, -1, nullptr, "SerialNumber"}},
    };
    return Run(io, reply, q);
}

namespace {

// MSB first from 1, 2 or 4 bytes; of 8 bytes the low 32 bits; else the first byte.
uint32_t SensorWord(const CCustomData& item) {
    const unsigned char* p = item.m_pData;
    const int32_t n = item.m_nLen;
    if (!p || n <= 0) return 0;
    if (n == 1 || n == 2 || n == 4) return VTBytesToInt(p, n, false);
    if (n == 8) return VTBytesToInt(p + 4, 4, false);
    return p[0];
}

}  // namespace

VTRESULT GetPrtSensorStatus(CHandlerIo& io, std::string& reply) {
    frame::Enter("GetPrtSensorStatus");
    const std::string cmd = io.Value("Cmd");
    enum { kFrontFeeder, kFliper, kRearExit, kFrontRecv, kPrint, kICCard, kCardNearEnd, kFrontFeederExit, kHorzFeed };
    static const char* const kKeys[] = {"FrontFeederSen", "FliperSen",          "RearExitSen",
                                        "FrontRecvSen",   "PrintSen",           "ICCardSen",
                                        "CardNearEndSen", "FrontFeederExitSen", "HorzFeedCardSen"};
    bool on[9] = {};
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    CustomDataList answer;
    std::string hs, hr;
    r = FunSendCmdAndParse(thread, nullptr, cmd, &hs, &hr, answer, nullptr);
    if (r != 0) {
        frame::LogFailure("GetPrtSensorStatus", "Failed to call 'FunSendCmdAndParse' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    const CCustomData* first = GetCustomData("SensorVal", answer);
    if (!first) {
        FreeCustomDataList(answer);
        const std::string m = VTFormatString("Cannot find field. Failed to parse field. [pSensorVal]:0x%p",
                                             static_cast<const void*>(first));
        VTSetDetailMsg(m.c_str());
        frame::LogFailure("GetPrtSensorStatus", m.c_str(), VTMakeResult(10605));
        return frame::Finish(io, cmd, VTMakeResult(10605), reply, hs, hr);
    }
    const std::string series = SeriesOf(thread);
    const bool qe = series == "M420Qe";
    if (!qe && series != "VQ3900") {
        FreeCustomDataList(answer);
        return 0;
    }
    for (const CCustomData* item : answer) {
        if (!item || item->m_sFillName != "SensorVal") continue;
        const uint32_t w = SensorWord(*item);
        auto bit = [w](int b) { return ((w >> b) & 1u) != 0; };
        on[kFrontFeeder] |= bit(2);
        on[kFliper] |= bit(9);
        on[kRearExit] |= qe ? bit(11) : bit(10);
        on[kFrontRecv] |= !bit(12);
        on[kPrint] |= qe ? bit(4) : (bit(10) && bit(11));
        on[kICCard] |= bit(10);
        if (qe) {
            on[kCardNearEnd] |= bit(23);
            on[kFrontFeederExit] |= bit(5);
        } else {
            on[kHorzFeed] |= bit(3);
        }
    }
    FreeCustomDataList(answer);
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    for (int k = 0; k < 9; ++k) {
        if (qe && k == kHorzFeed) continue;
        if (!qe && (k == kCardNearEnd || k == kFrontFeederExit)) continue;
        io.Set(std::string("RtnDetail|") + kKeys[k], on[k] ? "1" : "0");
    }
    reply = io.Text();
    return 0;
}

VTRESULT GetPrtServiceModePassword(CThreadParam* thread, std::string& password) {
    frame::Enter("GetPrtServiceModePassword");
    CustomDataList answer;
    VTRESULT r;
    {
        // The answer carries the password: its frames are logged masked.
        VTSecretExchange secret;
        r = FunSendCmdAndParse(thread, nullptr, "GetPrtServiceModePassword", nullptr, nullptr, answer, nullptr);
    }
    if (r != 0) return r;
    const CCustomData* item = GetCustomData("Password", answer);
    if (!item) {
        FreeCustomDataList(answer);
        const std::string m = VTFormatString("Cannot find field. Failed to parse field. [pPassword]:0x%p",
                                             static_cast<const void*>(item));
        VTSetThreadDetailMsg(m.c_str(), VTGetThreadId());
        frame::LogFailure("GetPrtServiceModePassword", m.c_str(), VTMakeResult(10605));
        return VTMakeResult(10605);
    }
    password = item->ToString(4);
    FreeCustomDataList(answer);
    return 0;
}

}  // namespace vtpq5x
