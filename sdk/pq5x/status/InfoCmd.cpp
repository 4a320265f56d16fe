// The printer information blocks: one printer command each, selected fields
// of its answer in the reply.
#include <cstdio>
#include <utility>
#include <vector>

#include "io/CmdDataField.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
#include "status/HandlerIo.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

constexpr int kTyped = 0, kNumeric = 4, kCount24 = 8;

// Least significant byte first: 0x04030201 gives 01.02.03.04.
std::string DottedHex(const CustomDataList& a, const char* name) {
    const uint32_t v = VTStrToUInt(GetCmdFieldValueStr(a, name, kNumeric));
    char b[32];
    std::snprintf(b, sizeof b, "%02X.%02X.%02X.%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
    return b;
}

// The low 24 bits as major.minor.patch.
std::string ThreePart(const CustomDataList& a, const char* name) {
    const uint32_t v = VTStrToUInt(GetCmdFieldValueStr(a, name, kCount24));
    char b[32];
    std::snprintf(b, sizeof b, "%d.%d.%d", static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>(v & 0xFF));
    return b;
}

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

// The outputs of one block, set on the success reply in order.
using Outputs = void (*)(CHandlerIo& io, const CustomDataList& answer, const std::string& series);

VTRESULT RunInfo(CHandlerIo& io, std::string& reply, const char* handler, Outputs outputs) {
    frame::Enter(handler);
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    CustomDataList answer;
    std::string hs, hr;
    r = FunSendCmdAndParse(thread, nullptr, cmd, &hs, &hr, answer, nullptr);
    if (r != 0) {
        frame::LogFailure(handler, "Failed to call 'FunSendCmdAndParse' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    outputs(io, answer, thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES));
    FreeCustomDataList(answer);
    reply = io.Text();
    return 0;
}

void Info1(CHandlerIo& io, const CustomDataList& a, const std::string& series) {
    io.Set("RtnDetail|PrintHead_PrintTotal", GetCmdFieldValueStr(a, "PrtHeadPrintNum", kCount24));
    io.Set("RtnDetail|PrintTotal", GetCmdFieldValueStr(a, "PrintTotalNum", kCount24));
    if (series == "T710") {
        io.Set("RtnDetail|SubFWVer", DottedHex(a, "SubVer"));
        io.Set("RtnDetail|FPGAVer", ThreePart(a, "FPGAVer"));
    } else if (IsM420Family(series)) {
        io.Set("RtnDetail|FPGAVer", DottedHex(a, "FPGAVer"));
    }
}

void Info3(CHandlerIo& io, const CustomDataList& a, const std::string&) {
    static const char* const kKeys[][2] = {{"MachineName", "RtnDetail|Model"}, {"Manufacturer", "RtnDetail|Factory"},
                                           {"SerialNum", "RtnDetail|PrtSN"},   {"Date", "RtnDetail|Date"},
                                           {"PNPID", "RtnDetail|PNPID"},       {"Version", "RtnDetail|MainFWVer"}};
    for (auto& k : kKeys) io.Set(k[1], GetCmdFieldValueStr(a, k[0], kTyped));
}

void Info4(CHandlerIo& io, const CustomDataList& a, const std::string& series) {
    io.Set("RtnDetail|MainBoot", DottedHex(a, "MainBoot"));
    if (series == "T710") {
        io.Set("RtnDetail|SubBoot1", DottedHex(a, "subBoot1"));
        io.Set("RtnDetail|SubBoot2", DottedHex(a, "subBoot2"));
    } else if (IsM420Family(series)) {
        io.Set("RtnDetail|RbnThickness", GetCmdFieldValueStr(a, "RbnThin", kNumeric));
    }
}

void Info2(CHandlerIo& io, const CustomDataList& a, const std::string& series) {
    static const char* const kT710[][2] = {
        {"3In1Reader", "3In1Reader"},         {"ICWithContact", "ContactCardRW"},
        {"ICWithContactless", "ContactlessCardRW"}, {"PrtBoxEx", "RightFeeder"},
        {"Laminator_Left", "Laminator_Left"}, {"Laminator_Right", "Laminator_Right"},
        {"Option7", "MagneticCardRW"},        {"RbnRemain", "RbnRemain"},
        {"FilmRemain", "FilmRemain"}};
    static const char* const kM420[][2] = {
        {"3In1Reader", "3In1Reader"},             {"ICWithContact", "ContactCardRW"},
        {"ICWithContactless", "ContactlessCardRW"}, {"FlipModule", "FlipModule"},
        {"Laminator", "Laminator"},               {"M420RWPrt", "M420RWPrt"},
        {"FrontCardFeeder", "FrontCardFeeder"},   {"FrontRecvCardBox", "FrontRecvCardBox"},
        {"MagneticCardRW", "MagneticCardRW"},     {"RearRecvCardBox", "RearRecvCardBox"},
        {"UHFCardReader", "UHFCardReader"},       {"ConcaveModule", "ConcaveModule"},
        {"NetWork", "NetWork"},                   {"RbnRemain", "RbnRemain"}};
    auto put = [&](const char* const (*rows)[2], size_t n) {
        for (size_t i = 0; i < n; ++i)
            io.Set(std::string("RtnDetail|") + rows[i][1], GetCmdFieldValueStr(a, rows[i][0], kNumeric));
    };
    if (series == "T710") put(kT710, sizeof kT710 / sizeof *kT710);
    else if (IsM420Family(series)) put(kM420, sizeof kM420 / sizeof *kM420);
}

// A stated length of 0 means the printer has no model identifier.
void ModelID(CHandlerIo& io, const CustomDataList& a, const std::string&) {
    const CCustomData* len = GetCustomData("ModelIDDataLen", a);
    const bool none = len && VTStrToUInt(GetCmdFieldValueStr(a, "ModelIDDataLen", kNumeric)) == 0;
    io.Set("RtnDetail|ModelID", none ? std::string() : GetCmdFieldValueStr(a, "ModelID", kNumeric));
}

}  // namespace

VTRESULT GetPrtInfo1(CHandlerIo& io, std::string& reply) { return RunInfo(io, reply, "GetPrtInfo1", Info1); }
VTRESULT GetPrtInfo3(CHandlerIo& io, std::string& reply) { return RunInfo(io, reply, "GetPrtInfo3", Info3); }
VTRESULT GetPrtInfo2(CHandlerIo& io, std::string& reply) { return RunInfo(io, reply, "GetPrtInfo2", Info2); }
VTRESULT GetPrtInfo4(CHandlerIo& io, std::string& reply) { return RunInfo(io, reply, "GetPrtInfo4", Info4); }
VTRESULT GetPrtModelID(CHandlerIo& io, std::string& reply) { return RunInfo(io, reply, "GetPrtModelID", ModelID); }

}  // namespace vtpq5x

namespace vtpq5x {

// Serial numbers: T710 asks plainly; the M420 family names which one (5 the
// print head's, 2 the printer's); other series have no such query and get
// no reply.
VTRESULT GetSN(CHandlerIo& io, std::string& reply) {
    frame::Enter("GetSN");
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    const bool t710 = series == "T710";
    if (!t710 && !IsM420Family(series)) return 0;
    CustomDataList fill;
    if (!t710) {
        const uint8_t type = io.Value("Type") == "1" ? 5 : 2;
        auto* item = new CCustomData();
        item->SetData("Type", &type, 1, true, false);
        fill.push_back(item);
    }
    CustomDataList answer;
    std::string hs, hr;
    r = FunSendCmdAndParse(thread, t710 ? nullptr : &fill, "GetSN", &hs, &hr, answer, nullptr);
    FreeCustomDataList(fill);
    if (r != 0) {
        frame::LogFailure("GetSN", "Failed to call 'FunSendCmdAndParse' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    if (t710) {
        io.Set("RtnDetail|PrtSN", GetCmdFieldValueStr(answer, "SN", kTyped));
        io.Set("RtnDetail|PrtHeadSN", GetCmdFieldValueStr(answer, "HN", kTyped));
    } else {
        io.Set("RtnDetail|SerialNumber", GetCmdFieldValueStr(answer, "SerialNum", kTyped));
    }
    FreeCustomDataList(answer);
    reply = io.Text();
    return 0;
}

}  // namespace vtpq5x

namespace vtpq5x {

namespace {

// One command named by "Cmd"; `outputs` sees the answer before the reply is
// built, so that a detail message it leaves reaches this reply. It gives 0
// with the outputs to set, or the code that ends the call.
using Checked = VTRESULT (*)(const CustomDataList& answer, std::vector<std::pair<std::string, std::string>>& out);

VTRESULT RunChecked(CHandlerIo& io, std::string& reply, const char* handler, Checked outputs) {
    frame::Enter(handler);
    const std::string cmd = io.Value("Cmd");
    CThreadParam* thread = nullptr;
    VTRESULT r = io.CommFieldCheck(0, reply, &thread);
    if (r != 0) return frame::Finish(io, cmd, r, reply);
    CustomDataList answer;
    std::string hs, hr;
    r = FunSendCmdAndParse(thread, nullptr, cmd, &hs, &hr, answer, nullptr);
    if (r != 0) {
        frame::LogFailure(handler, "Failed to call 'FunSendCmdAndParse' function", r);
        return frame::Finish(io, cmd, r, reply, hs, hr);
    }
    std::vector<std::pair<std::string, std::string>> out;
    r = outputs(answer, out);
    FreeCustomDataList(answer);
    if (r != 0) return frame::Finish(io, cmd, r, reply, hs, hr);
    io.BuildReply(cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    for (auto& o : out) io.Set("RtnDetail|" + o.first, o.second);
    reply = io.Text();
    return 0;
}

void MissingField(const char* handler, const std::string& detail) {
    VTSetDetailMsg(detail.c_str());
    frame::LogFailure(handler, detail.c_str(), VTMakeResult(10605));
}

// The UCL block is optional: a missing field is reported and the call succeeds.
VTRESULT Ucl(const CustomDataList& a, std::vector<std::pair<std::string, std::string>>& out) {
    const CCustomData* ucl = GetCustomData("UCL", a);
    if (!ucl) {
        MissingField("GetPrtUCL",
                     VTFormatString("Cannot find the 'UCL'(%p) field. Failed to parse field. Rtn code: %d",
                                    static_cast<const void*>(ucl), 10605));
        out.emplace_back("UCL", std::string());
        return 0;
    }
    out.emplace_back("UCL", ucl->ToString(kNumeric));
    return 0;
}

VTRESULT Performance(const CustomDataList& a, std::vector<std::pair<std::string, std::string>>& out) {
    const CCustomData* duplex = GetCustomData("DuplexPrint", a);
    const CCustomData* resolution = GetCustomData("ImgResolution", a);
    const CCustomData* speed = GetCustomData("PrintSpeed", a);
    if (!duplex || !resolution || !speed) {
        MissingField("GetPrtPerformanceInfo",
                     VTFormatString("Cannot find field. Failed to parse field. [pDuplexPrint]:0x%p, "
                                    "[pImgResolution]:0x%p, [pPrintSpeed]:0x%p",
                                    static_cast<const void*>(duplex), static_cast<const void*>(resolution),
                                    static_cast<const void*>(speed)));
        return VTMakeResult(10605);
    }
    out.emplace_back("DuplexPrint", duplex->ToString(kNumeric));
    out.emplace_back("ImgResolution", resolution->ToString(kNumeric));
    out.emplace_back("PrintSpeed", speed->ToString(kNumeric));
    return 0;
}

}  // namespace

VTRESULT GetPrtUCL(CHandlerIo& io, std::string& reply) { return RunChecked(io, reply, "GetPrtUCL", Ucl); }
VTRESULT GetPrtPerformanceInfo(CHandlerIo& io, std::string& reply) {
    return RunChecked(io, reply, "GetPrtPerformanceInfo", Performance);
}

}  // namespace vtpq5x
