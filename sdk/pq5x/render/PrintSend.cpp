// Print data transmission: one print command frame per finished panel, sent
// under the colour-send lock, with the direct series' print-mode settings
// before each panel.
#include <cstring>

#include "io/CmdDataField.h"
#include "io/VTCmd.h"
#include "io/WriteAndReadData.h"
#include "render/PrintJob.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

VTRESULT Fail(uint32_t code, const std::string& detail) {
    const VTRESULT r = VTMakeResult(code);
    VT_DETAIL_ERROR(detail.c_str(), r);
    return r;
}

// Frees the fill list on every way out.
struct FillList {
    CustomDataList items;
    ~FillList() { FreeCustomDataList(items); }
    void Add(const std::string& name, const uint8_t* data, int32_t len) {
        auto* c = new CCustomData();
        c->SetData(name, data, len, true, false);
        items.push_back(c);
    }
    // Points at bytes that outlive the list instead of copying them.
    void Borrow(const std::string& name, const uint8_t* data, int32_t len) {
        auto* c = new CCustomData();
        c->SetData(name, data, len, true, true);
        c->m_bOwnData = false;
        items.push_back(c);
    }
};

// Holds the colour-send lock of the thread's printer for one scope.
class SendColorLock {
public:
    SendColorLock() {
        CThreadParam* ctx = nullptr;
        m_lock = GetPrtLock(&ctx);
        if (m_lock) m_lock->LockSendColor();
    }
    ~SendColorLock() {
        if (m_lock) m_lock->UnLockSendColor();
    }
    SendColorLock(const SendColorLock&) = delete;
    SendColorLock& operator=(const SendColorLock&) = delete;

private:
    CPrtLock* m_lock = nullptr;
};

// The request text the answer check reads: the whole frame, or its first
// 80 bytes for frames above 300 bytes (the header is what it compares).
std::string CheckHex(const PrintBuffer& frame) {
    const size_t n = frame.size() > 300 ? 80 : frame.size();
    return VTBinToHexStr(frame.data(), static_cast<int32_t>(n));
}

// Whether the panel's bytes are the last part of the command's frame, taken
// as they are: the last field is the free-width "ColorData".
bool PanelEndsFrame(const CVTCmd& cmd) {
    if (cmd.m_vtFields.empty()) return false;
    const CCmdDataField& last = *cmd.m_vtFields.back();
    if (last.m_sFillName != "ColorData" || last.Width() >= 1) return false;
    int32_t named = 0;
    for (const auto& f : cmd.m_vtFields) named += f->m_sFillName == "ColorData";
    return named == 1;
}

}  // namespace

VTRESULT FunGetSendData(CThreadParam* thread, const std::string& cmdName, CVTCmd* cmd, CFilmFactory* factory,
                        SendItems& out) {
    if (!factory) return Fail(100, "The pointer of pFilmFactory is null.");
    std::vector<const CColorData*> copies;
    std::vector<std::unique_ptr<CColorData>> compressed;
    if (VTRESULT r = factory->SendableColorData(std::string(), copies, compressed)) return r;
    if (copies.empty()) return Fail(10504, "No ColorData data to send");
    if (!cmd) cmd = FindPrtCmd(thread, cmdName, 1);
    if (!cmd) return Fail(10602, VTFormatString("<%s> command not find", cmdName.c_str()));
    SendItems made;
    for (const CColorData* c : copies) {
        if (!c || c->m_cmdData.empty()) continue;
        FillList fill;
        const int32_t dataLen = c->m_dataLen;
        fill.Add("DataLen", reinterpret_cast<const uint8_t*>(&dataLen), 4);
        fill.Borrow("ColorData", c->m_cmdData.data(), static_cast<int32_t>(c->m_cmdData.size()));
        // The frame's header goes into the room in front of the panel, which
        // then needs no copy, where the panel's bytes end the frame; else the
        // frame gets memory of its own and the panel is copied into it.
        auto item = std::make_shared<SendDataItem>();
        item->panelId = c->m_id;
        const bool inPlace = PanelEndsFrame(*cmd);
        const uint64_t* sum = c->m_sumKnown ? &c->m_dataSum : nullptr;
        const bool built = cmd->GenerateCmdFrame(&fill.items, [&](size_t n) -> uint8_t* {
            const size_t panel = c->m_cmdData.size();
            if (inPlace && n >= panel) {
                item->data = c->m_cmdData.ClaimFront(n - panel);
                if (!item->data.empty()) return item->data.data();
            }
            item->data = PrintBuffer::WithRoom(0, n);
            return item->data.data();
        }, sum);
        if (!built || item->data.empty()) return Fail(10601, "Generate send data is null.");
        made.push_back(std::move(item));
    }
    for (auto& m : made) out.push_back(std::move(m));
    return 0;
}

VTRESULT FunSetPrintMode(const std::string& panelId, CThreadParam* thread, const ReqDocs* slices) {
    if (!thread || !slices || slices->empty()) return 0;
    for (const auto& item : *slices) {
        if (!item) continue;
        const std::string name = item->Value("Slice");
        if (name.compare(0, panelId.size(), panelId) != 0) continue;
        int32_t s = thread->m_resolution > 0 ? VTStrToInt(item->Value("PrnDirRes"), 1) / thread->m_resolution : 1;
        if (s != 1 && s != 2 && s != 4) {
            VT_LOG_WARN("Print DPI is not 1 or 2 or 4");
            s = 1;
        }
        if (name == "YMC" && s == 4) {
            VT_LOG_WARN("YMC ribbon only supports resolutions of 300 and 600");
            s = 1;
        }
        std::string cmd = "PrintKSettings";
        int32_t d = 1;
        if (name == "YMC") {
            cmd = "PrintYMCSettings";
            if (thread->m_ribbonType == 13) d = 2;
        } else if (name == "O") {
            cmd = "PrintOSettings";
        }
        const uint16_t verl = static_cast<uint16_t>(thread->m_canvasHeight);
        const uint16_t horl = static_cast<uint16_t>(s * thread->m_canvasWidth / d);
        const uint8_t mode = static_cast<uint8_t>(s);
        const uint8_t v[2] = {static_cast<uint8_t>(verl & 0xFF), static_cast<uint8_t>(verl >> 8)};
        const uint8_t h[2] = {static_cast<uint8_t>(horl & 0xFF), static_cast<uint8_t>(horl >> 8)};
        FillList fill;
        fill.Add("ImageVerlLength", v, 2);
        fill.Add("ImageHorlLength", h, 2);
        fill.Add("PrintMode", &mode, 1);
        std::string req, ans;
        if (VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill.items, cmd, &req, &ans, 1, 0)) return r;
    }
    return 0;
}

VTRESULT FunSendDataToPrint(CThreadParam* thread, CVTCmd* cmd, const SendItems& items, const ReqDocs* slices,
                            bool checkAnswer, std::string* sendHex, std::string* revHex) {
    if (!thread || !cmd) {
        VT_LOG_ERROR("The pointer is null. pTParam(%p). pVTCmd(%p)", static_cast<void*>(thread),
                     static_cast<void*>(cmd));
        return VTMakeResult(100);
    }
    const int32_t answerLen = VTStrToInt(cmd->m_sAnswerLen, 0);
    const std::string series = thread->GetPrtSeries();
    const bool direct = series == "M420Qe" || series == "M420C" || series == "VQ3900";
    SendColorLock lock;
    for (const auto& item : items) {
        if (!item || item->data.empty()) continue;
        if (direct) {
            if (VTRESULT r = FunSetPrintMode(item->panelId, thread, slices)) return r;
        }
        std::string ansHex;
        bool hadAnswer = false;
        {
            CWriteAndReadData x(item->data.data(), static_cast<int32_t>(item->data.size()), answerLen, cmd, thread);
            const VTRESULT r = x.SendDataToPrt();
            VT_LOG_INFO("send <%s> color  dataLen:%d  SendLenReal:%d", item->panelId.c_str(),
                        static_cast<int>(item->data.size()), x.m_nWritten);
            hadAnswer = x.m_pCharRead != nullptr;
            ansHex = x.GetRevHexStr();
            if (sendHex) *sendHex = CheckHex(item->data);
            if (revHex) *revHex = ansHex;
            if (r) return r;
        }
        if (hadAnswer && checkAnswer) {
            uint16_t resultCode = 0;
            const VTRESULT check = cmd->CheckCmdHexDataOk(CheckHex(item->data), ansHex, &resultCode);
            if (check != 0 && resultCode != 0) {
                const std::string taken = VTGetDetailMsg();
                const std::string key = VTFormatString("%02X%02X", resultCode & 0xFF, (resultCode >> 8) & 0xFF);
                std::string desc = GetResultCodeDesc(thread, key, 5);
                if (desc.empty()) desc = "Unknown Error";
                VTSetDetailMsg(VTFormatString("%s [ResultDesc]:%s", taken.c_str(), desc.c_str()).c_str());
            }
            if (check) return check;
        }
    }
    return 0;
}

}  // namespace vtpq5x
