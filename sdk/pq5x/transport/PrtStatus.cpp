// The printer's status words, card position and sensors, the status gate
// before a card moves or prints, and the card-status poll.
#define VT_LOG_SOURCE "ToolFunction"
#include "runtime/VTClock.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

const char* const kPrtStatusWords[12] = {"PrtTem",     "HeadTem",       "RodTem",   "MainStatus",
                                         "MainExStatus", "ErrorStatus", "WarningStatus", "MainCode",
                                         "SubCode",    "PrintBuff",     "CardStatus", "PrintStatus"};

namespace {

bool IsM420Family(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

const VTReaderHooks* Hooks() { return g_commData ? &g_commData->m_readerHooks : nullptr; }

VTRESULT NoReader(const char* func) {
    const VTRESULT r = VTMakeResult(100);
    VTLogError(VT_LOG_SOURCE, func, __LINE__, "Pointer is null; RtnCode:%lld;", static_cast<long long>(r));
    return r;
}

void Refuse(const std::string& message, VTRESULT r) {
    VTSetDetailMsg(message.c_str());
    VT_LOG_ERROR_CODE(message.c_str(), r);
}

}  // namespace

VTRESULT HookedReaderHaveCard(VTReaderContext* reader, int32_t* present) {
    if (!reader) return NoReader("VTReaderHaveCard");
    const VTReaderHooks* h = Hooks();
    return h && h->haveCard ? h->haveCard(reader, present) : 0;
}

VTRESULT HookedInjectCardReader(VTReaderContext* reader) {
    if (!reader) return NoReader("VTInjectCardReader");
    const VTReaderHooks* h = Hooks();
    return h && h->injectCard ? h->injectCard(reader) : 0;
}

VTRESULT HookedEjectCardReader(VTReaderContext* reader) {
    if (!reader) return NoReader("VTEjectCardReader");
    const VTReaderHooks* h = Hooks();
    return h && h->ejectCard ? h->ejectCard(reader) : 0;
}

VTRESULT HookedMAGCardRead(VTReaderContext* reader, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                           uint8_t timeout) {
    if (!reader || !record) return NoReader("VTMAGCardRead");
    const VTReaderHooks* h = Hooks();
    return h && h->magRead ? h->magRead(reader, mask, record, error, timeout) : VTMakeResult(10703);
}

VTRESULT HookedMAGCardWrite(VTReaderContext* reader, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                            uint8_t timeout) {
    if (!reader || !record) return NoReader("VTMAGCardWrite");
    const VTReaderHooks* h = Hooks();
    return h && h->magWrite ? h->magWrite(reader, mask, record, error, timeout) : VTMakeResult(10703);
}

VTRESULT HookedMagCardSettings(VTReaderContext* reader, uint8_t mode, uint8_t timeout) {
    if (!reader) return NoReader("VTMagCardSettings");
    const VTReaderHooks* h = Hooks();
    return h && h->magSettings ? h->magSettings(reader, mode, timeout) : VTMakeResult(10703);
}

VTRESULT ParsePrtStatus(CThreadParam* thread, const std::string& name, CKeyDoc* doc, std::string* pSendDataHex,
                        std::string* pRevDataHex) {
    CustomDataList answer;
    VTRESULT r = FunSendCmdAndParse(thread, nullptr, name.empty() ? "GetPrtStatus" : name, pSendDataHex,
                                    pRevDataHex, answer, nullptr);
    if (r != 0) return r;
    if (doc) {
        doc->Reset();
        for (int i = 0; i < 12; ++i) {
            // Temperatures are hundredths of a degree.
            const int option = i < 3 ? 16 : 4;
            doc->Set(kPrtStatusWords[i], GetCmdFieldValueStr(answer, kPrtStatusWords[i], option));
        }
    }
    FreeCustomDataList(answer);
    return 0;
}

VTRESULT GetPrtStatusCardPos(CThreadParam* thread, const std::string& name, CKeyDoc* doc,
                             std::string* pSendDataHex, std::string* pRevDataHex, uint8_t probeReader) {
    CustomDataList answer;
    VTRESULT r = FunSendCmdAndParse(thread, nullptr, name.empty() ? "GetCardStatus" : name, pSendDataHex,
                                    pRevDataHex, answer, nullptr);
    if (r != 0) return r;
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    std::vector<std::pair<std::string, std::string>> keys;
    std::string pos;
    if (series == "VQ4100") {
        pos = GetCmdFieldValueStr(answer, "CardPos");
        keys = {{"UpperFeeder", GetCmdFieldValueStr(answer, "UpperFeeder")},
                {"FeederCheckCard_R", GetCmdFieldValueStr(answer, "RCardBox")},
                {"FeederCardAlmostE_R", GetCmdFieldValueStr(answer, "RUpperAlmost")},
                {"CardBoxFull_R", GetCmdFieldValueStr(answer, "RRecvBoxCheckCard")}};
    } else if (series == "T710") {
        pos = GetCmdFieldValueStr(answer, "CardPos");
        keys = {{"UpperFeeder", GetCmdFieldValueStr(answer, "UpperFeeder")},
                {"MainExStatus", GetCmdFieldValueStr(answer, "MainExStatus")}};
    } else if (IsM420Family(series)) {
        pos = GetCmdFieldValueStr(answer, "CardPos");
    }
    FreeCustomDataList(answer);

    if (series == "T710" && probeReader && (pos == "0" || pos == "1")) {
        CustomDataList opt;
        const WantedNames wanted{"3In1Reader"};
        r = FunSendCmdAndParse(thread, nullptr, "RWMaintenanceSettings4_0", pSendDataHex, pRevDataHex, opt, &wanted);
        if (r != 0) return r;
        const std::string has = GetCmdFieldValueStr(opt, "3In1Reader");
        FreeCustomDataList(opt);
        if (has != "0") {
            CReaderGuard guard;
            if (VTReaderContext* reader = guard.OpenReader()) {
                int32_t present = 0;
                r = HookedReaderHaveCard(reader, &present);
                if (r != 0) {
                    VT_LOG_ERROR_CODE("Failed to call [VTReaderHaveCard].", r);
                    return r;
                }
                if (present) pos = "4";
            }
        }
    }
    if (doc) {
        doc->Reset();
        doc->Set("CardPos", pos);
        for (auto& kv : keys) doc->Set(kv.first, kv.second);
    }
    return 0;
}

VTRESULT GetSensorValue(CThreadParam* thread, const std::string& name, CKeyDoc* doc, std::string* pSendDataHex,
                        std::string* pRevDataHex) {
    CustomDataList answer;
    VTRESULT r = FunSendCmdAndParse(thread, nullptr, name.empty() ? "GetPrtSensorStatus" : name, pSendDataHex,
                                    pRevDataHex, answer, nullptr);
    if (r != 0) return r;
    std::string value;
    CCustomData* item = nullptr;
    for (CCustomData* c : answer)
        if (c && c->m_sFillName == "SensorVal") item = c;
    if (item && item->m_pData && item->m_nLen > 0) {
        const uint32_t v = VTBytesToInt(item->m_pData, item->m_nLen, false);
        const bool set = (v & 4) != 0;
        const bool m420c = thread && thread->GetPrtSeries() == "M420C";
        value = (m420c ? !set : set) ? "1" : "0";
    }
    FreeCustomDataList(answer);
    if (doc) {
        doc->Reset();
        doc->Set("CardFeeder_F", value);
    }
    return 0;
}

VTRESULT FunGetCardPos(CThreadParam* thread, int32_t* cardPos, int32_t* upperFeeder, int32_t* rightFeeder,
                       std::string* pSendDataHex, std::string* pRevDataHex, uint8_t probeReader) {
    CKeyDoc doc;
    const VTRESULT r = GetPrtStatusCardPos(thread, "", &doc, pSendDataHex, pRevDataHex, probeReader);
    if (r != 0) return r;
    const std::string pos = doc.Get("CardPos");
    if (pos.empty()) {
        VT_LOG_ERROR_CODE("No related action found", VTMakeResult(10307));
        return VTMakeResult(10307);
    }
    if (cardPos) *cardPos = VTStrToInt(pos, 0);
    if (upperFeeder) *upperFeeder = VTStrToInt(doc.Get("UpperFeeder"), 0);
    if (rightFeeder) *rightFeeder = VTStrToInt(doc.Get("FeederCheckCard_R"), 0);
    return 0;
}

VTRESULT CheckPrtStatusOK(CThreadParam* thread, std::string* pSendDataHex, std::string* pRevDataHex,
                          int32_t kind) {
    CKeyDoc doc;
    VTRESULT r = ParsePrtStatus(thread, "", &doc, pSendDataHex, pRevDataHex);
    if (r != 0) return r;
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    const uint32_t main = VTStrToUInt(doc.Get("MainStatus"));
    const uint32_t error = VTStrToUInt(doc.Get("ErrorStatus"));
    const bool m420 = IsM420Family(series);
    if (main == 0x104D) {
        Refuse("In setting mode, please exit", VTMakeResult(10308));
        return VTMakeResult(10308);
    }
    if (error != 0x45) {
        const std::string m = VTFormatString("Printer error, Error msg is: %s",
                                             GetStatusDesc(thread, static_cast<int32_t>(error), VT_STATUS_ERROR).c_str());
        Refuse(m, VTMakeResult(10309));
        return VTMakeResult(10309);
    }
    if (kind == 1 && doc.Get("PrintBuff") == "0") {
        VTSetDetailMsg("The printer device is cache is empty. Please issue the print task later.");
        VT_LOG_ERROR_CODE("Printer error", VTMakeResult(10325));
        return VTMakeResult(10325);
    }
    if ((kind == 3 || kind == 4) &&
        ((series == "T710" && main == 0x0309004D) || (m420 && main == 0x0209004D))) {
        Refuse("Currently in hoiding card state", VTMakeResult(10328));
        return VTMakeResult(10328);
    }
    if (kind == 5 && series == "T710") {
        CKeyDoc pos;
        r = GetPrtStatusCardPos(thread, "", &pos, pSendDataHex, pRevDataHex, 1);
        if (r != 0) return r;
        if (VTStrToUInt(pos.Get("MainExStatus")) != 0x0309004D) {
            Refuse("Currently is not in card clamping state", VTMakeResult(10339));
            return VTMakeResult(10339);
        }
    }
    if (kind == 5 && m420) {
        if (VTStrToUInt(doc.Get("WarningStatus")) == 0x02050057) {
            Refuse("The front card receiving box is full, please remove the card", VTMakeResult(10338));
            return VTMakeResult(10338);
        }
        if (main != 0x0209004D) {
            Refuse("Currently is not in card clamping state", VTMakeResult(10339));
            return VTMakeResult(10339);
        }
    }
    return 0;
}

VTRESULT CheckCardStatus(CThreadParam* thread, std::list<uint32_t>* pLstCardStatus, std::string* pSendDataHex,
                         std::string* pRevDataHex) {
    if (!pLstCardStatus || !pSendDataHex || !pRevDataHex) {
        const std::string m =
            VTFormatString("The coming pointer is null. [pLstCardStatus]:%p, [pSendDataHex]:%p, [pRevDataHex]:%p",
                           static_cast<void*>(pLstCardStatus), static_cast<void*>(pSendDataHex),
                           static_cast<void*>(pRevDataHex));
        VTSetThreadDetailMsg(VTGetThreadId(), m.c_str());
        VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(100));
        return VTMakeResult(100);
    }
    if (pLstCardStatus->empty()) return 0;
    std::string last;
    for (int turn = 0; turn < 100; ++turn) {
        CKeyDoc doc;
        const VTRESULT r = ParsePrtStatus(thread, "", &doc, pSendDataHex, pRevDataHex);
        if (r != 0) return r;
        last = doc.Get("CardStatus");
        const uint32_t status = VTStrToUInt(last);
        if (pLstCardStatus->empty()) return 0;
        if (status == pLstCardStatus->front()) pLstCardStatus->pop_front();
        VTSleep(200);
    }
    const std::string m = VTFormatString("Failed to get card status timeout. [CurrStatus]:%s, [ListStatusSize]:%d.",
                                         last.c_str(), static_cast<int>(pLstCardStatus->size()));
    VTSetDetailMsg(m.c_str());
    VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(10326));
    return VTMakeResult(10326);
}

VTRESULT GetRibbonTypeByPrt(CThreadParam* thread, int32_t* type, std::string* pSendDataHex,
                            std::string* pRevDataHex) {
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    std::string name;
    if (series == "VQ4100") name = "GetPrtRbnAndFilmInfo";
    else if (series == "T710" || IsM420Family(series)) name = "RWRbnAndFilmSettings_0";
    CustomDataList answer;
    const WantedNames wanted{"RbnType"};
    const VTRESULT r = FunSendCmdAndParse(thread, nullptr, name, pSendDataHex, pRevDataHex, answer, &wanted);
    if (r != 0) return r;
    const std::string text = GetCmdFieldValueStr(answer, "RbnType");
    FreeCustomDataList(answer);
    const int32_t v = text.empty() ? 0 : VTStrToInt(text, 0);
    if (v < 0) {
        VT_LOG_ERROR_CODE("Error getting ribbon type", VTMakeResult(10507));
        return VTMakeResult(10507);
    }
    if (type) *type = v;
    return 0;
}

std::string GetStatusDesc(CThreadParam* thread, int32_t value, int32_t group, std::string* valueText) {
    CPrtFunCommData* data = g_commData;
    if (!data || !data->m_pStatusTable) return std::string();
    if (!thread) thread = GetTlsThreadParam(0);
    const std::string series = thread ? thread->GetPrtSeries() : std::string(VT_DEFAULT_SERIES);
    return data->m_pStatusTable->GetDesc(series, value, group, valueText);
}

}  // namespace vtpq5x
