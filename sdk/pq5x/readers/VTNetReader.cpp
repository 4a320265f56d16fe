// The reader a network printer serves on its extra TCP port: one JSON
// request and reply per operation, on the calling thread's printer.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include "readers/VTNetReader.h"

#include <cjson/cJSON.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

constexpr int64_t kNotServed = -1;

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Not served without the SDK context or when the thread's printer is not on
// TCP; a thread whose record cannot be made is served, and refused.
bool Served() {
    if (!g_commData) return false;
    CThreadParam* t = GetTlsThreadParam(0);
    return !t || t->GetConnType() == VT_CONN_TCP;
}

int64_t FailLog(const char* function, const char* text, uint32_t code) {
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s [SysErr:%d ErrCode:%d]", text, 0, static_cast<int>(code));
    return code;
}

int64_t NoThread(const char* function) {
    return GetTlsThreadParam(0) ? 0 : FailLog(function, "if (0 == pTParam)", 10306);
}

// Sends the request (keys in the given order) and parses the reply; 0 and
// the reply, or a library code.
int64_t Exchange(const char* function, const std::vector<std::pair<const char*, std::string>>& keys,
                 size_t answerRoom, uint32_t refusalCode, Json& reply) {
    Json request(cJSON_CreateObject());
    if (!request) return FailLog(function, "Alloc memory failed", 101);
    for (const auto& k : keys) cJSON_AddStringToObject(request.get(), k.first, k.second.c_str());
    std::unique_ptr<char, void (*)(void*)> text(cJSON_Print(request.get()), cJSON_free);
    if (!text) return FailLog(function, "Alloc memory failed", 101);
    std::unique_ptr<uint8_t[]> answer(new (std::nothrow) uint8_t[answerRoom + 1]());
    if (!answer) {
        VTLogError(VT_LOG_SOURCE, function, __LINE__, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, __FILE__,
                   __LINE__);
        return 101;
    }
    int32_t rLen = 0, wLen = 0;
    uint32_t sysErr = 0;
    const uint32_t r = VTPortWriteAndRead(reinterpret_cast<const uint8_t*>(text.get()),
                                          static_cast<int32_t>(std::strlen(text.get())), answer.get(),
                                          static_cast<int32_t>(answerRoom), &rLen, nullptr, nullptr, &wLen, nullptr,
                                          0, nullptr, &sysErr, g_commData->m_prtTcpPortEx);
    if (r != 0) return FailLog(function, "VTPortWriteAndRead() fail", r);
    const char* end = nullptr;
    const size_t got = rLen > 0 && static_cast<size_t>(rLen) <= answerRoom ? static_cast<size_t>(rLen) : 0;
    const std::string body(reinterpret_cast<const char*>(answer.get()), got);
    reply.reset(cJSON_ParseWithOpts(body.c_str(), &end, 0));
    if (!reply || !cJSON_IsObject(reply.get()))
        return FailLog(function, "if (ParseJsonReturn.Parse(out) == false)", 10101);
    const cJSON* code = cJSON_GetObjectItemCaseSensitive(reply.get(), "Code");
    if (!cJSON_IsString(code) || std::strcmp(code->valuestring, "0") != 0) {
        // The reply may carry card data: it is logged masked.
        const std::string line = "if (sCode != \"0\"), RederJson:" + VTMaskSecret(body);
        return FailLog(function, line.c_str(), refusalCode);
    }
    return 0;
}

std::string Str(const Json& reply, const char* key) {
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(reply.get(), key);
    return cJSON_IsString(v) ? v->valuestring : "";
}

// Hex text of the reply into bytes with the given capacity; -1 on failure.
int64_t ToBytes(const char* function, const std::string& hex, uint8_t* out, uint32_t capacity) {
    int32_t cap = static_cast<int32_t>(capacity);
    const int32_t n = VTHexStrToBin(hex.c_str(), out, &cap);
    if (n < 0 || static_cast<uint32_t>(n) > capacity) {
        VTLogError(VT_LOG_SOURCE, function, __LINE__, "VTHexStrToBin fail, RederJson:%s, iRet:%d",
                   VTMaskSecret(hex).c_str(), n);
        return -1;
    }
    return n;
}

std::string Dec(int v) { return std::to_string(v); }

}  // namespace

int64_t Marigold_TCP_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey) {
    if (!Served()) return kNotServed;
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "Marigold_TCP_RW_Open", VT_ARG(cVendor), VT_ARG(cConnMode));
    if (const int64_t t = NoThread("Marigold_TCP_RW_Open")) return t;
    if (!pSzKey) return FailLog("Marigold_TCP_RW_Open", "if (0 == pSzKey)", 100);
    Json reply;
    const int64_t r = Exchange("Marigold_TCP_RW_Open",
                               {{"Cmd", "OpenReader"},
                                {"Vendor", Dec(cVendor)},
                                {"ConnMode", Dec(cConnMode)},
                                {"IsOpenBeep", Dec(cIsOpenBeep)},
                                {"CustomInfo", pSzCustomInfo ? pSzCustomInfo : ""}},
                               1023, 10801, reply);
    if (r != 0) return r;
    const std::string key = Str(reply, "OpenKey");
    std::memcpy(pSzKey, key.data(), key.size() < 50 ? key.size() : 50);
    return 0;
}

int64_t Marigold_TCP_RW_Close(const char* pSzKey) {
    if (!Served()) return kNotServed;
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "Marigold_TCP_RW_Close");
    if (const int64_t t = NoThread("Marigold_TCP_RW_Close")) return t;
    Json reply;
    return Exchange("Marigold_TCP_RW_Close", {{"Cmd", "CloseReader"}, {"OpenKey", pSzKey ? pSzKey : ""}}, 1023,
                    10807, reply);
}

int64_t Marigold_TCP_RW_FindCard(const char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum,
                                 unsigned char ucCardtype, char* pSnr, unsigned int* pUiSnrLen) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_FindCard";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iMode), VT_ARG(iIsStrHex));
    if (const int64_t t = NoThread(kFn)) return t;
    Json reply;
    const int64_t r = Exchange(kFn,
                               {{"Cmd", "CardFind"},
                                {"OpenKey", pSzKey ? pSzKey : ""},
                                {"Mode", Dec(iMode)},
                                {"SlotNum", Dec(ucSlotNum)},
                                {"CardType", ucCardtype == 'B' ? "B" : "A"}},
                               1023, 10808, reply);
    if (r != 0 || !pSnr || !pUiSnrLen) return r;
    const std::string snr = Str(reply, "Snr");
    if (iIsStrHex == 1) {
        const uint32_t n = snr.size() < *pUiSnrLen ? static_cast<uint32_t>(snr.size()) : *pUiSnrLen;
        std::memcpy(pSnr, snr.data(), n);
        *pUiSnrLen = n;
        return 0;
    }
    const int64_t n = ToBytes(kFn, snr, reinterpret_cast<uint8_t*>(pSnr), *pUiSnrLen);
    if (n < 0) return 204;
    *pUiSnrLen = static_cast<unsigned int>(n);
    return 0;
}

int64_t Marigold_TCP_RW_CPU_Reset(const char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                  unsigned char* pUcResetInfolen) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_CPU_Reset";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iIsStrHex), VT_ARG(ucCardtype));
    if (const int64_t t = NoThread(kFn)) return t;
    if (!pSzKey || !pResetInfo || !pUcResetInfolen || *pUcResetInfolen == 0)
        return FailLog(kFn, "if (0 == pSzKey || 0 == pResetInfo || 0 == *pUcResetInfolen)", 100);
    Json reply;
    const int64_t r = Exchange(kFn, {{"Cmd", "CardReset"}, {"OpenKey", pSzKey}, {"CardType", Dec(ucCardtype)}}, 1023,
                               10809, reply);
    if (r != 0) return r;
    const std::string info = Str(reply, "ResetInfo");
    if (iIsStrHex == 1) {
        const size_t n = info.size() < *pUcResetInfolen ? info.size() : *pUcResetInfolen;
        std::memcpy(pResetInfo, info.data(), n);
        *pUcResetInfolen = static_cast<unsigned char>(n);
        return 0;
    }
    const int64_t n = ToBytes(kFn, info, reinterpret_cast<uint8_t*>(pResetInfo), *pUcResetInfolen);
    if (n < 0) return 204;
    *pUcResetInfolen = static_cast<unsigned char>(n);
    return 0;
}

int64_t Marigold_TCP_RW_CPU_APDU(const char* pSzKey, int iIsStrHex, unsigned char ucCardtype,
                                 const unsigned char* pUcSAPDU, unsigned int uiSAPDULen, unsigned char* pUcRAPDU,
                                 unsigned int* pUiRAPDULen) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_CPU_APDU";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iIsStrHex), VT_ARG(ucCardtype), VT_ARG(uiSAPDULen));
    if (const int64_t t = NoThread(kFn)) return t;
    if (!pSzKey || !pUcSAPDU || uiSAPDULen == 0 || !pUcRAPDU || !pUiRAPDULen || *pUiRAPDULen == 0)
        return FailLog(kFn,
                       "if (0 == pSzKey || 0 == pUcSAPDU || 0 == uiSAPDULen || 0 == pUcRAPDU || 0 == pUiRAPDULen || "
                       "0 == *pUiRAPDULen)",
                       100);
    const std::string apdu = iIsStrHex == 1 ? std::string(reinterpret_cast<const char*>(pUcSAPDU))
                                            : VTBinToHexStr(pUcSAPDU, static_cast<int32_t>(uiSAPDULen));
    Json reply;
    const int64_t r = Exchange(
        kFn, {{"Cmd", "CardApdu"}, {"OpenKey", pSzKey}, {"CardType", Dec(ucCardtype)}, {"ApduHex", apdu}},
        2u * 1024 * 1024, 10810, reply);
    if (r != 0) return r;
    const std::string resp = Str(reply, "ApduRespHex");
    if (iIsStrHex == 1) {
        const uint32_t n = resp.size() < *pUiRAPDULen ? static_cast<uint32_t>(resp.size()) : *pUiRAPDULen;
        std::memcpy(pUcRAPDU, resp.data(), n);
        *pUiRAPDULen = n / 2;
        return 0;
    }
    const int64_t n = ToBytes(kFn, resp, pUcRAPDU, *pUiRAPDULen);
    if (n < 0) return 204;
    *pUiRAPDULen = static_cast<unsigned int>(n);
    return 0;
}

int64_t Marigold_TCP_RW_M1_Verify(const char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                  const unsigned char* pSzPassbuff) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_M1_Verify";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iIsStrHex), VT_ARG(ucPwdType), VT_ARG(ucAddr));
    if (const int64_t t = NoThread(kFn)) return t;
    if (!pSzKey || !pSzPassbuff) return FailLog(kFn, "if (0 == pSzKey || 0 == pSzPassbuff)", 100);
    const std::string pwd = iIsStrHex == 1 ? std::string(reinterpret_cast<const char*>(pSzPassbuff))
                                           : VTBinToHexStr(pSzPassbuff, 6);
    Json reply;
    return Exchange(kFn,
                    {{"Cmd", "M1_Verify"},
                     {"OpenKey", pSzKey},
                     {"PwdType", Dec(ucPwdType)},
                     {"Addr", Dec(ucAddr)},
                     {"PwdHex", pwd}},
                    1023, 50200, reply);
}

int64_t Marigold_TCP_RW_M1_Read(const char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_M1_Read";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iIsStrHex), VT_ARG(ucAddr));
    if (const int64_t t = NoThread(kFn)) return t;
    if (!pSzKey || !pSzData) return FailLog(kFn, "if (0 == pSzKey || 0 == pSzData)", 100);
    Json reply;
    const int64_t r = Exchange(kFn, {{"Cmd", "M1_Read"}, {"OpenKey", pSzKey}, {"Addr", Dec(ucAddr)}}, 1023, 50204,
                               reply);
    if (r != 0) return r;
    const std::string data = Str(reply, "DataHex");
    if (iIsStrHex == 1) {
        std::memcpy(pSzData, data.data(), data.size() < 32 ? data.size() : 32);
        return 0;
    }
    return ToBytes(kFn, data, reinterpret_cast<uint8_t*>(pSzData), 16) < 0 ? 204 : 0;
}

int64_t Marigold_TCP_RW_M1_Write(const char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData) {
    if (!Served()) return kNotServed;
    static const char* kFn = "Marigold_TCP_RW_M1_Write";
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, kFn, VT_ARG(iIsStrHex), VT_ARG(ucAddr));
    if (const int64_t t = NoThread(kFn)) return t;
    if (!pSzKey || !pSzData) return FailLog(kFn, "if (0 == pSzKey || 0 == pSzData)", 100);
    const std::string data =
        iIsStrHex == 1 ? std::string(pSzData) : VTBinToHexStr(reinterpret_cast<const unsigned char*>(pSzData), 16);
    Json reply;
    return Exchange(kFn, {{"Cmd", "M1_Write"}, {"OpenKey", pSzKey}, {"Addr", Dec(ucAddr)}, {"DataHex", data}}, 1023,
                    50205, reply);
}

}  // namespace vtpq5x
