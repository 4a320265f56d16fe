// Running one named printer command for the calling thread: look-up, frame,
// exchange, answer check, result-code description and answer split.
#define VT_LOG_SOURCE "ToolFunction"
#include <cstring>
#include <memory>

#include "io/VTCmd.h"
#include "io/WriteAndReadData.h"
#include "io/incIoctl.h"
#include "runtime/EnumThread.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

void CKeyDoc::Set(const std::string& key, const std::string& value) {
    for (auto& kv : m_items)
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    m_items.emplace_back(key, value);
}

std::string CKeyDoc::Get(const std::string& key) const {
    for (auto& kv : m_items)
        if (kv.first == key) return kv.second;
    return std::string();
}

namespace {

void ClearHex(std::string* a, std::string* b) {
    if (a) a->clear();
    if (b) b->clear();
}

VTRESULT NotFound(const std::string& name) {
    const std::string m = VTFormatString("Cannot find <%s> command", name.c_str());
    VTSetThreadDetailMsg(VTGetThreadId(), m.c_str());
    VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(10602));
    return VTMakeResult(10602);
}

}  // namespace

VTRESULT FunGenerateCmdSendToPrt(CThreadParam* thread, CustomDataList* fill, const std::string& name,
                                 std::string* pSendDataHex, std::string* pRevDataHex, uint8_t wantHex,
                                 uint8_t slice) {
    ClearHex(pSendDataHex, pRevDataHex);
    CVTCmd* cmd = FindPrtCmd(thread, name, 1);
    if (!cmd) return NotFound(name);
    uint8_t* frame = nullptr;
    int32_t frameLen = 0;
    // The answer check compares the request's header, so the (cut) request
    // text is always made; the caller gets it only when it asked for it.
    const std::string reqHex = cmd->GenerateCmdHexStr(fill, &frame, &frameLen, true);
    std::unique_ptr<uint8_t[]> owned(frame);
    if (!frame || frameLen <= 0) {
        const std::string m = VTFormatString("Failed to generate <%s> instruction", name.c_str());
        VTSetThreadDetailMsg(VTGetThreadId(), m.c_str());
        VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(10601));
        return VTMakeResult(10601);
    }
    const int32_t answerLen = cmd->AnswerLength();
    std::string ansHex;
    {
        CWriteAndReadData x(frame, frameLen, answerLen, cmd, thread);
        x.m_bSlice = slice != 0;
        const VTRESULT r = x.SendDataToPrt();
        owned.reset();
        if (r != 0) return r;
        ansHex = x.GetRevHexStr();
    }
    if (pSendDataHex && wantHex) *pSendDataHex = reqHex;
    if (pRevDataHex) *pRevDataHex = ansHex;
    if (answerLen < 0) return 0;
    uint16_t resultCode = 0;
    const VTRESULT check = cmd->CheckCmdHexDataOk(reqHex, ansHex, &resultCode);
    if (check != 0 && resultCode != 0) {
        const std::string taken = VTGetDetailMsg();
        // The code's two bytes as they travel, low byte first: 0x1234 is "3412".
        const std::string key = VTFormatString("%02X%02X", resultCode & 0xFF, (resultCode >> 8) & 0xFF);
        std::string desc = GetResultCodeDesc(thread, key, VT_EDIT_RESULT_CODE);
        if (desc.empty()) desc = "Unknown Error";
        VTSetDetailMsg(VTFormatString("%s [ResultDesc]:%s", taken.c_str(), desc.c_str()).c_str());
    }
    return check;
}

VTRESULT ParseHexDataToCustomData(CThreadParam* thread, CustomDataList& answer, const std::string& name,
                                  const std::string& ansHex, const WantedNames* wanted) {
    CVTCmd* cmd = FindPrtCmd(thread, name, 0);
    if (!cmd) return NotFound(name);
    const VTRESULT r = cmd->ParseHexData(ansHex, answer, wanted);
    if (r != 0 || (wanted && wanted->size() != answer.size())) {
        VT_LOG_ERROR_CODE(VTFormatString("Failed to parse cmd field[Hex:%s]",
                                         VTSecretExchange::Active() ? VTMaskSecret(ansHex).c_str() : ansHex.c_str()).c_str(),
                          VTMakeResult(10604));
        return VTMakeResult(10604);
    }
    return 0;
}

VTRESULT FunSendCmdAndParse(CThreadParam* thread, CustomDataList* fill, const std::string& name,
                            std::string* pSendDataHex, std::string* pRevDataHex, CustomDataList& answer,
                            const WantedNames* wanted) {
    std::string req, ans;
    VTRESULT r = FunGenerateCmdSendToPrt(thread, fill, name, &req, &ans, 1, 0);
    if (pSendDataHex) *pSendDataHex = req;
    if (pRevDataHex) *pRevDataHex = ans;
    if (r == 0) r = ParseHexDataToCustomData(thread, answer, name, ans, wanted);
    if (r != 0) FreeCustomDataList(answer);
    return r;
}

std::string GetCmdFieldValueStr(const CustomDataList& answer, const std::string& name, int option) {
    for (CCustomData* item : answer)
        if (item && item->m_sFillName == name) return item->ToString(option);
    return std::string();
}

CCustomData* GetCustomData(const std::string& name, const CustomDataList& answer) {
    for (CCustomData* item : answer)
        if (item && item->m_sFillName == name) return item;
    VT_LOG_WARN("[%s] FillName no find!", name.c_str());
    return nullptr;
}

void SetCmdFieldIntValue(CCustomData* item, const std::string& name, const std::string& value) {
    if (!item) return;
    const CCmdDataField* def = item->m_pField;
    int32_t width = 0;
    if (def) {
        std::string type = def->m_sDataType;
        if (!type.empty() && type[0] == '-') type.erase(0, 1);
        if (def->m_sDataLen == "1") width = 1;
        else if (type == "I2") width = 2;
        else if (type == "I4") width = 4;
    }
    const uint32_t v = static_cast<uint32_t>(VTStrToInt(value, 0));
    uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
    item->SetData(name, bytes, width, true, false);
    item->m_pField = def;
}

VTRESULT FunSendMovePosCmd(CThreadParam* thread, const std::string& name, uint8_t pos,
                           std::string* pSendDataHex, std::string* pRevDataHex) {
    CustomDataList fill;
    auto* item = new CCustomData();
    item->SetData("MovePos", &pos, 1, true, false);
    fill.push_back(item);
    const VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill, name, pSendDataHex, pRevDataHex, 1, 0);
    FreeCustomDataList(fill);
    return r;
}

std::string GetResultCodeDesc(CThreadParam* thread, const std::string& value, int32_t type) {
    CPrtFunCommData* data = g_commData;
    if (!data || !data->m_pCardEditList) return std::string();
    if (!thread) thread = GetTlsThreadParam(0);
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    return data->m_pCardEditList->GetDesc(series, value, type);
}

VTRESULT SendDataInPieces(const uint8_t* data, int32_t length) {
    if (length <= 0) return PrtWriteAndRead(data, length, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    // A network printer without a kept connection gets every piece over one
    // connection held for the whole image: pieces on connections of their own
    // could reach it out of order.
    CThreadParam* thread = GetTlsThreadParam(0);
    const bool hold = thread && thread->GetConnType() == 2 &&
                      !(g_commData && (g_commData->m_options.load() & VT_OPT_TCP_CONNECT_KEEP) &&
                        VTGetNewConnType(thread->m_strPrtName.c_str()) == 2);
    PortReadInfo keep{2, 0, 0, 0, 0};
    auto release = [&](VTRESULT r) {
        if (hold) {
            PortReadInfo close{3, 0, 0, 0, 0};
            VTPortWriteAndRead(nullptr, 0, nullptr, 0, nullptr, &close, nullptr, nullptr, nullptr, 1, nullptr,
                               nullptr, -1);
        }
        return r;
    };
    const int32_t each = length / 100;
    const int32_t rest = length % 100;
    const int32_t pieces = rest == 0 ? 100 : 101;
    int32_t offset = 0;
    for (int32_t i = 0; i < pieces && offset < length; ++i) {
        const int32_t n = i < 100 ? each : rest;
        if (n == 0) continue;  // under 100 bytes: only the rest goes
        int32_t written = 0;
        const VTRESULT r = PrtWriteAndRead(data + offset, n, nullptr, 0, nullptr, hold ? &keep : nullptr, &written,
                                           nullptr, 0, nullptr);
        if (r != 0) return release(r);
        offset += written;
    }
    return release(0);
}

VTRESULT RecoverRecvData(const char* connInfo) {
    int32_t readMs = 0, writeMs = 0;
    VTUsbGetTimeOut(&readMs, &writeMs);
    VTUsbSetTimeOut(650, 650);
    VTRESULT r = 0;
    if (connInfo) {
        static const uint8_t kRequest[8] = {0x1C, 0x41, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00};
        uint8_t answer[40] = {};
        int32_t got = 0;
        r = ConnWriteAndRead(FindConnByInfo(connInfo), kRequest, sizeof kRequest, answer, sizeof answer, &got);
    }
    VTUsbSetTimeOut(readMs, writeMs);
    return r;
}

void InstallTransportHooks(CPrtFunCommData* data) {
    if (!data) return;
    data->m_portHooks.recoverRecvData = [](const char* c) -> VTRESULT { return RecoverRecvData(c); };
    VTGetEnumHooks().appendDailyTextLog = [](const char* dir, const char* line) {
        std::string prefix = dir ? dir : "";
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        AppendDailyTextLog(prefix, "%s", line ? line : "");
    };
}

}  // namespace vtpq5x
