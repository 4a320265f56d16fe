#include "status/SettingFrame.h"

#include "runtime/VTLog.h"
#include "runtime/VTThreadParam.h"
#include "runtime/VTTools.h"
#include "status/StatusFrame.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

CSettingFrame::CSettingFrame(CHandlerIo& io, std::string& reply, const char* handler)
    : m_io(io), m_reply(reply), m_handler(handler) {}

CSettingFrame::~CSettingFrame() { FreeCustomDataList(m_answer); }

VTRESULT CSettingFrame::Check() {
    frame::Enter(m_handler);
    m_cmd = m_io.Value("Cmd");
    m_mode = m_io.Value("Mode");
    const VTRESULT r = m_io.CommFieldCheck(1, m_reply, &m_thread);
    if (r != 0) return frame::Finish(m_io, m_cmd, r, m_reply);
    m_series = m_thread ? m_thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    return 0;
}

VTRESULT CSettingFrame::Read(const std::string& name) {
    FreeCustomDataList(m_answer);
    const VTRESULT r = FunSendCmdAndParse(m_thread, nullptr, name.empty() ? m_cmd + "_0" : name, &m_hexSrc,
                                          &m_hexRev, m_answer, nullptr);
    if (r != 0) {
        frame::LogFailure(m_handler, "Failed to call 'FunSendCmdAndParse' function", r);
        return Fail(r, true);
    }
    return 0;
}

CCustomData* CSettingFrame::Field(const std::string& name) const { return GetCustomData(name, m_answer); }

VTRESULT CSettingFrame::Missing(const std::string& detail, bool withHex) {
    VTSetDetailMsg(detail.c_str());
    frame::LogFailure(m_handler, detail.c_str(), VTMakeResult(10605));
    return Fail(VTMakeResult(10605), withHex);
}

std::string CSettingFrame::Input(const std::string& key) const { return m_io.Value("Params|" + key); }

bool CSettingFrame::Refused(int32_t rule, const std::string& value, const std::string& key, VTRESULT* r,
                            bool logged, bool withHex) {
    if (value.empty() || !IsValueOutOfRange(rule, value, key)) return false;
    *r = VTMakeResult(10700);
    if (logged) frame::LogFailure(m_handler, "Key Value Out of Range", *r);
    *r = Fail(*r, withHex);
    return true;
}

void CSettingFrame::Store(CCustomData* item, const void* bytes, int32_t len) {
    if (!item) return;
    const CCmdDataField* def = item->m_pField;
    item->SetData(item->m_sFillName, static_cast<const uint8_t*>(bytes), len, true, false);
    item->m_pField = def;
}

void CSettingFrame::SetInt(CCustomData* item, const std::string& text) {
    if (item) SetCmdFieldIntValue(item, item->m_sFillName, text);
}

VTRESULT CSettingFrame::Write(const std::string& name, bool hexOnFailure) {
    const VTRESULT r = FunGenerateCmdSendToPrt(m_thread, &m_answer, name.empty() ? m_cmd + "_" + m_mode : name,
                                               &m_hexSrc, &m_hexRev, 1, 0);
    if (r != 0) {
        frame::LogFailure(m_handler, "Failed to call 'FunGenerateCmdSendToPrt' function", r);
        return Fail(r, hexOnFailure);
    }
    m_out.clear();
    m_items.clear();
    return Succeed();
}

VTRESULT CSettingFrame::Succeed() {
    m_io.BuildReply(m_cmd, Fun_GetErrorInfo(0), std::string(), std::string());
    for (auto& o : m_out) m_io.Set("RtnDetail|" + o.first, o.second);
    for (auto& i : m_items) m_io.Append("RtnDetail", i);
    m_reply = m_io.Text();
    return 0;
}

VTRESULT CSettingFrame::Fail(VTRESULT r, bool withHex) {
    return withHex ? frame::Finish(m_io, m_cmd, r, m_reply, m_hexSrc, m_hexRev)
                   : frame::Finish(m_io, m_cmd, r, m_reply);
}

}  // namespace vtpq5x
