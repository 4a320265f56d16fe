// The read-modify-write frame of the setting handlers: read "<Cmd>_0" into
// a field list, look fields up, check and store inputs, send the whole list
// as "<Cmd>_<Mode>".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "io/CmdDataField.h"
#include "status/HandlerIo.h"

namespace vtpq5x {

class CSettingFrame {
public:
    CSettingFrame(CHandlerIo& io, std::string& reply, const char* handler);
    ~CSettingFrame();
    CSettingFrame(const CSettingFrame&) = delete;
    CSettingFrame& operator=(const CSettingFrame&) = delete;

    // Entry line, "Cmd" and "Mode", the connection check with the Mode check.
    // 0, or the code with the reply written.
    VTRESULT Check();
    // Reads the group: "<Cmd>_0", or `name` when given. 0, or the code with
    // the reply written (the exchange's marks included).
    VTRESULT Read(const std::string& name = std::string());

    const std::string& Cmd() const { return m_cmd; }
    bool Writing() const { return m_mode == "1"; }
    const std::string& Series() const { return m_series; }
    CThreadParam* Thread() const { return m_thread; }
    const CustomDataList& Answer() const { return m_answer; }

    // A field of the read answer, or none.
    CCustomData* Field(const std::string& name) const;
    // "Cmd field is null!..." as the detail, an ERROR line, 10605; the read's
    // marks when `withHex`.
    VTRESULT Missing(const std::string& detail, bool withHex);
    // A request value under "Params|"; empty when absent.
    std::string Input(const std::string& key) const;
    // A non-empty value against its rule; true (and the 10700 reply written)
    // when refused. `logged` adds the "Key Value Out of Range" line.
    bool Refused(int32_t rule, const std::string& value, const std::string& key, VTRESULT* r,
                 bool logged = false, bool withHex = false);
    // New bytes for a field, its definition kept.
    static void Store(CCustomData* item, const void* bytes, int32_t len);
    // Decimal text in the field's declared width.
    static void SetInt(CCustomData* item, const std::string& text);
    // Sends the whole field list as "<Cmd>_<Mode>" (or `name`); 0 with the
    // success reply, or the code with its reply (the exchange's marks when
    // `hexOnFailure`).
    VTRESULT Write(const std::string& name = std::string(), bool hexOnFailure = true);
    // An output of the success reply, in order.
    void Out(const std::string& key, const std::string& value) { m_out.emplace_back(key, value); }
    // An object appended to the reply's "RtnDetail" array, in order.
    void OutItem(const std::string& objectText) { m_items.push_back(objectText); }
    // The success reply with the outputs collected; 0.
    VTRESULT Succeed();
    // A failure reply of code r (marks of the last exchange when `withHex`).
    VTRESULT Fail(VTRESULT r, bool withHex);

private:
    CHandlerIo& m_io;
    std::string& m_reply;
    const char* m_handler;
    std::string m_cmd, m_mode, m_series;
    CThreadParam* m_thread = nullptr;
    CustomDataList m_answer;
    std::string m_hexSrc, m_hexRev;
    std::vector<std::pair<std::string, std::string>> m_out;
    std::vector<std::string> m_items;
};

}  // namespace vtpq5x
