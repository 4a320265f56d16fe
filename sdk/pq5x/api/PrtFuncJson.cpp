// The JSON entry of the library, its dispatch by command name and the
// commands of the library group.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <cjson/cJSON.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "api/PrtFun.h"
#include "api/TextOut.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

std::string EarlyReply(const std::string& message) {
    cJSON* obj = cJSON_CreateObject();
    if (!obj) return std::string();
    cJSON_AddStringToObject(obj, "RsltMsg", message.c_str());
    char* text = cJSON_Print(obj);
    std::string out = text ? text : "";
    if (text) cJSON_free(text);
    cJSON_Delete(obj);
    return out;
}

void CopyReply(char* szResult, int* pResultLen, const std::string& text) {
    if (!szResult || !pResultLen || text.empty()) return;
    CopyCutText(text, szResult, pResultLen);
}

VTRESULT Refuse(char* szResult, int* pResultLen, const std::string& reply, const std::string& log,
                uint32_t code) {
    CopyReply(szResult, pResultLen, EarlyReply(reply));
    VT_LOG_ERROR_CODE(log.c_str(), VTMakeResult(code));
    return VTMakeResult(code);
}

bool IEquals(const char* a, size_t n, const char* b) {
    if (std::strlen(b) != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ReadCmd(CJsonDoc& request) { return request.GetValue("Cmd"); }

}  // namespace

std::string VTMaskPasswords(const std::string& request) {
    std::string out = request;
    size_t pos = 0;
    while ((pos = out.find('"', pos)) != std::string::npos) {
        const size_t nameStart = pos + 1;
        size_t nameEnd = nameStart;
        while (nameEnd < out.size() && out[nameEnd] != '"') {
            if (out[nameEnd] == '\\') ++nameEnd;
            ++nameEnd;
        }
        if (nameEnd >= out.size()) break;
        size_t p = nameEnd + 1;
        while (p < out.size() && std::isspace(static_cast<unsigned char>(out[p]))) ++p;
        const bool isName = p < out.size() && out[p] == ':';
        if (isName && IEquals(out.data() + nameStart, nameEnd - nameStart, "Password")) {
            ++p;
            while (p < out.size() && std::isspace(static_cast<unsigned char>(out[p]))) ++p;
            if (p < out.size() && out[p] == '"') {
                size_t v = p + 1;
                while (v < out.size() && out[v] != '"') {
                    if (out[v] == '\\' && v + 1 < out.size()) out[v++] = '*';
                    out[v++] = '*';
                }
                pos = v + 1;
                continue;
            }
            size_t v = p;
            while (v < out.size() && out[v] != ',' && out[v] != '}' &&
                   !std::isspace(static_cast<unsigned char>(out[v])))
                out[v++] = '*';
            pos = v;
            continue;
        }
        pos = isName ? p : nameEnd + 1;
    }
    return out;
}

namespace api {

std::string ErrorInfo(VTRESULT result) { return Fun_GetErrorInfo(VTResultCode(result)); }

std::string StatusDesc(uint32_t value, int32_t group, std::string* hex) {
    if (hex) hex->clear();
    CPrtFunCommData* data = g_commData;
    if (!data || !data->m_pStatusTable) return std::string();
    // The series of the printer this thread bound; a thread that bound none
    // gets no text (no default series stands in here).
    CThreadParam* t = GetTlsThreadParam(0);
    if (!t || t->m_strSeries.empty()) return std::string();
    const std::string& series = t->m_strSeries;
    std::string h;
    std::string d = data->m_pStatusTable->GetDesc(series, static_cast<int32_t>(value), group, &h);
    if (hex) *hex = h;
    return d;
}

std::string ReplyText(CJsonDoc& doc) { return doc.GetValue(""); }

}  // namespace api

int PQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen, std::string* whole) {
    if (!szCmd) return static_cast<int>(VTResultCode(
        Refuse(szResult, pResultLen, "parameter 'szCmd' is null", "parameter 'szCmd' is null", 100)));
    if (!*szCmd)
        return static_cast<int>(VTResultCode(Refuse(szResult, pResultLen, "The 'szCmd' is an empty string",
                                                    "The 'szCmd' is an empty string", 111)));
    if (!szResult || !pResultLen)
        return static_cast<int>(VTResultCode(Refuse(szResult, pResultLen,
                                                    "parameter 'szResult' or 'pResultLen' is null",
                                                    "parameter 'szResult' or 'pResultLen' is null", 100)));
    if (nCmdLen <= 5)
        return static_cast<int>(VTResultCode(
            Refuse(szResult, pResultLen, "Illegal length of input character",
                   VTFormatString("Illegal length of input character! [%d]", nCmdLen), 103)));
    if (*pResultLen <= 5)
        return static_cast<int>(VTResultCode(
            Refuse(szResult, pResultLen, "Illegal length of input character",
                   VTFormatString("Illegal length of input character! [%d]", *pResultLen), 103)));

    const std::string request(szCmd);
    if (VTLogGetLevel() >= VT_LOG_LEVEL_INFO)
        VT_LOG_INFO("[Json Info]: %s, nCmdLen:%d, pResultLen:%d", VTMaskPasswords(request).c_str(), nCmdLen,
                    *pResultLen);
    if (!VTIsUtf8String(szCmd))
        return static_cast<int>(VTResultCode(Refuse(szResult, pResultLen, "The json char code is not utf8",
                                                    "The json char code is not utf8", 10214)));
    CJsonDoc doc;
    if (!doc.Parse(request)) {
        // 50 characters, not bytes: a cut inside a multi-byte character
        // would make the reply itself text that is not UTF-8.
        std::string err = doc.GetError();
        size_t at = 0;
        for (int chars = 0; at < err.size() && chars < 50; ++chars) {
            ++at;
            while (at < err.size() && (static_cast<unsigned char>(err[at]) & 0xC0) == 0x80) ++at;
        }
        err.resize(at);
        const std::string msg = VTFormatString("JSON Parsing fail! [%s]", err.c_str());
        return static_cast<int>(VTResultCode(Refuse(szResult, pResultLen, msg, msg, 10100)));
    }
    (void)doc.GetValue("VTSDKJsonVer");
    std::string reply;
    const VTRESULT r = ExecuteJsonCmd(&doc, reply);
    if (static_cast<int64_t>(*pResultLen) <= static_cast<int64_t>(reply.size()))
        VT_LOG_WARN("pResultLen lenght less![%d,%d]", *pResultLen, static_cast<int>(reply.size()));
    // Cut on a character boundary, so that a cut text stays UTF-8.
    if (!reply.empty()) CopyCutText(reply, szResult, pResultLen);
    if (whole) *whole = reply;
    if (r == 0) {
        VT_LOG_INFO("[RtnJson]:%s,%d[%llu]", reply.empty() ? "" : szResult, *pResultLen, 0ULL);
    } else {
        VT_LOG_ERROR_CODE(VTFormatString("[RtnJson]:%s", reply.c_str()).c_str(), r);
    }
    return static_cast<int>(VTResultCode(r));
}

VTRESULT ExecuteJsonCmd(CJsonDoc* request, std::string& reply) {
    if (!request) {
        reply = EarlyReply("parameter 'pJsRoot' is null");
        VT_LOG_ERROR_CODE("parameter 'pJsRoot' is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    const std::string cmd = ReadCmd(*request);
    if (cmd.empty() || cmd == VT_JSON_NOT_ITEM) {
        reply = EarlyReply("JSON parsing key[Cmd] fail!");
        VT_LOG_ERROR_CODE("JSON parsing key[Cmd] fail", VTMakeResult(10101));
        return VTMakeResult(10101);
    }
    if (cmd != "TranslateRtnCode" && !VTIsLibInited()) {
        reply = EarlyReply("Dynamic library not initialized");
        VT_LOG_ERROR_CODE("Dynamic library not initialized", VTMakeResult(10301));
        return VTMakeResult(10301);
    }
    using Group = VTRESULT (*)(CJsonDoc&, std::string&);
    static const Group kGroups[] = {ExecuteLibCmd,     ExecuteConnCmd, ExecuteInfoCmd,  ExecuteSettingCmd,
                                    ExecuteDrawCmd,    ExecutePrintCmd, ExecuteCardCmd, ExecuteTransmitCmd};
    for (Group g : kGroups) {
        if (!reply.empty()) break;
        const VTRESULT r = g(*request, reply);
        if (r != 0) {
            VT_LOG_ERROR_CODE("Execute cmd fail", r);
            return r;
        }
    }
    if (!reply.empty()) return 0;
    VT_LOG_ERROR_CODE("not find Execute Cmd", VTMakeResult(10102));
    return VTMakeResult(10102);
}

VTRESULT ExecuteLibCmd(CJsonDoc& request, std::string& reply) {
    const std::string cmd = ReadCmd(request);
    if (cmd == "GetLibInfo") return GetLibVersion(request, reply);
    if (cmd == "TranslateRtnCode") return TranslateReturnCode(request, reply);
    if (cmd == "SetLanguage") return SetLanguage(request, reply);
    // "InitLibrary" and "ExitLibrary" are exports only: passed on unserved.
    return 0;
}

// The settings commands (group 4), drawing (5) and printing (6) are served by
// their own layers. Until a layer is present its group knows no command, and
// the request ends as an unknown command; so does an information command not
// built yet.
VTRESULT ExecuteInfoCmd(CJsonDoc& request, std::string& reply) { return ExecuteStatusGroup(1, request, reply); }
VTRESULT ExecuteSettingCmd(CJsonDoc& request, std::string& reply) { return ExecuteStatusGroup(2, request, reply); }

// ---- library group

VTRESULT GetLibVersion(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "GetLibVersion", __LINE__, "()");
    const std::string cmd = ReadCmd(request);
    CJsonDoc out;
    out.BuildReply(cmd, "succeed");
    out.SetValue(0, "RtnDetail|LibVersion", VT_LIB_VERSION);
    out.SetValue(0, "RtnDetail|LibInfo", VT_LIB_INFO);
    reply = api::ReplyText(out);
    return 0;
}

namespace {
uint64_t ParseCode64(const std::string& text) {
    const std::string t = VTTrimSpace(text);
    if (t.empty()) return 0;
    if (t.find('.') != std::string::npos) {
        const long double v = std::strtold(t.c_str(), nullptr);
        if (!(v > 0)) return static_cast<uint64_t>(static_cast<int64_t>(std::llroundl(v)));
        if (v >= 18446744073709551615.0L) return UINT64_MAX;
        return static_cast<uint64_t>(v + 0.5L);
    }
    if (t[0] == '-') return static_cast<uint64_t>(std::strtoll(t.c_str(), nullptr, 10));
    return std::strtoull(t.c_str(), nullptr, 10);
}
}  // namespace

VTRESULT TranslateReturnCode(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "TranslateReturnCode", __LINE__, "()");
    const std::string cmd = ReadCmd(request);
    const uint64_t code = ParseCode64(request.GetValue("FuncRtnCode"));
    CJsonDoc out;
    out.BuildReply(cmd, "succeed");
    if (code != 0) {
        out.SetValue(0, "RtnDetail|LibErrorCode",
                     VTFormatString("%d", static_cast<int32_t>(VTResultCode(code))));
        out.SetValue(0, "RtnDetail|LibErrorCode_Desc", api::ErrorInfo(code & 0xFFFFFFFFull));
    }
    static const struct {
        const char* in;
        int32_t group;
        const char* out;
    } kStatus[] = {{"MainStatus", VT_STATUS_SYSTEM, "RtnDetail|MainStatus_Desc"},
                   {"WarningStatus", VT_STATUS_WARNING, "RtnDetail|WarningStatus_Desc"},
                   {"ErrorStatus", VT_STATUS_ERROR, "RtnDetail|ErrorStatus_Desc"},
                   {"CardStatus", VT_STATUS_CARD, "RtnDetail|CardStatus_Desc"},
                   {"PrintStatus", VT_STATUS_PRINT, "RtnDetail|PrintStatus_Desc"}};
    for (const auto& s : kStatus) {
        const uint32_t v = VTStrToUInt(request.GetValue(s.in));
        if (v != 0) out.SetValue(0, s.out, api::StatusDesc(v, s.group));
    }
    reply = api::ReplyText(out);
    return 0;
}

VTRESULT SetLanguage(CJsonDoc& request, std::string& reply) {
    VTLogDebug(VT_LOG_SOURCE, "SetLanguage", __LINE__, "()");
    const std::string cmd = ReadCmd(request);
    const std::string lang = request.GetValue("Language");
    CJsonDoc out;
    if (IsCheckStrErrorAndFieldLog(lang, "Language", 0)) {
        const VTRESULT r = VTMakeResult(10402);
        const std::string text = api::ErrorInfo(r);
        out.BuildReply(cmd, text);
        VT_LOG_ERROR_CODE(text.c_str(), r);
        reply = api::ReplyText(out);
        return r;
    }
    if (IsValueOutOfRange(0, lang, "Language")) {
        const VTRESULT r = VTMakeResult(10700);
        out.BuildReply(cmd, api::ErrorInfo(r));
        VT_LOG_ERROR_CODE("Key Value Out of Range", r);
        reply = api::ReplyText(out);
        return r;
    }
    const int32_t n = lang == "1" ? 1 : 0;
    if (g_commData) g_commData->m_language = n;
    CPrtFunCommData::SetThreadsLanguage(n);
    out.BuildReply(cmd, "succeed");
    reply = api::ReplyText(out);
    return 0;
}

}  // namespace vtpq5x
