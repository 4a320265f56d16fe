// The load, eject and move flows, the card setting changed for one of them,
// and the move to the print position.
#define VT_LOG_SOURCE "ToolFunction"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

CCustomData* Byte(const char* name, int32_t value) {
    const uint8_t b = static_cast<uint8_t>(value);
    auto* item = new CCustomData();
    item->SetData(name, &b, 1, true, false);
    return item;
}

// DestPos of a load or a move to a mover target and the expected position.
struct Target {
    int32_t target, expected;
};

Target LoadTarget(int32_t family, int32_t dest) {
    switch (dest) {
        case 3: return family == 1 ? Target{1, 1} : Target{1, 5};
        case 4: return family == 1 ? Target{2, 1} : Target{2, 4};
        case 5: return family == 1 ? Target{3, 5} : Target{3, 9};
        case 8: return family == 1 ? Target{5, 4} : Target{0, 1};
        case 9: return family == 1 ? Target{6, 4} : Target{0, 1};
        case 10: return family == 1 ? Target{7, 4} : Target{0, 1};
        default: return family == 1 ? Target{0, 2} : Target{0, 1};
    }
}

Target MoveTarget(int32_t family, int32_t dest) {
    switch (dest) {
        case 3: return family == 1 ? Target{1, 1} : Target{1, 5};
        case 4: return family == 1 ? Target{2, 1} : Target{2, 4};
        case 5: return family == 1 ? Target{3, 5} : Target{3, 9};
        case 6: return family == 1 ? Target{4, 6} : Target{4, 7};
        default: return family == 1 ? Target{0, 2} : Target{0, 1};
    }
}

// A setting changed for one flow, written back on every exit once its old
// value was read.
class SettingRestore {
public:
    SettingRestore(CThreadParam* t, int32_t mode, const char* log) : m_thread(t), m_mode(mode), m_log(log) {}
    ~SettingRestore() {
        if (!m_read) return;
        const VTRESULT r = PrtCardSettings(m_thread, m_mode, nullptr, m_old);
        if (r != 0) VT_LOG_ERROR(m_log, static_cast<int>(VTResultCode(r)));
    }
    VTRESULT Change(const std::string& value) {
        std::string old;
        const VTRESULT r = PrtCardSettings(m_thread, m_mode, &old, value);
        // The read went through when the old value came back, even if the write did not.
        if (!old.empty() || r == 0) {
            m_old = old;
            m_read = true;
        }
        return r;
    }
    SettingRestore(const SettingRestore&) = delete;
    SettingRestore& operator=(const SettingRestore&) = delete;

private:
    CThreadParam* m_thread;
    int32_t m_mode;
    const char* m_log;
    std::string m_old;
    bool m_read = false;
};

}  // namespace

VTRESULT PrtCardSettings(CThreadParam* thread, int32_t mode, std::string* oldValue, std::string newValue) {
    if (!thread) return 0;
    const char *field = "", *readCmd = "", *writeCmd = "";
    switch (mode) {
        case 0: field = "LoadCardMode", readCmd = "RWCardSettings_0", writeCmd = "RWCardSettings_1"; break;
        case 1: field = "ExitForStdCard", readCmd = "RWCardSettings_0", writeCmd = "RWCardSettings_1"; break;
        case 3:
            field = "HoldingCardOnExit", readCmd = "RWMaintenanceSettings5_0", writeCmd = "RWMaintenanceSettings5_1";
            break;
        default: break;
    }
    CustomDataList answer;
    VTRESULT r = FunSendCmdAndParse(thread, nullptr, readCmd, nullptr, nullptr, answer, nullptr);
    if (r != 0) return r;
    const std::string current = GetCmdFieldValueStr(answer, field);
    if (oldValue) *oldValue = current;
    CCustomData* item = current == newValue ? nullptr : GetCustomData(field, answer);
    if (item) {
        const uint16_t v = static_cast<uint16_t>(VTStrToUInt(newValue));
        const uint8_t bytes[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        const CCmdDataField* def = item->m_pField;
        item->SetData(field, bytes, 2, true, false);
        item->m_pField = def;
        r = FunGenerateCmdSendToPrt(thread, &answer, writeCmd, nullptr, nullptr, 1, 0);
    }
    FreeCustomDataList(answer);
    return r;
}

VTRESULT FunLoadCard(CThreadParam* thread, const std::string& name, const LoadCardParam* p, std::string* s,
                     std::string* rv) {
    if (!p) {
        VTSetThreadDetailMsg(VTGetThreadId(), "The pointer of pLoadCard is null");
        VT_LOG_ERROR_CODE("The pointer of pLoadCard is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    const int32_t family = thread ? SeriesFamily(thread->GetPrtSeries()) : -1;
    const bool skipCheck = (p->SyncType & 2) != 0;
    CustomDataList fill;
    struct FillGuard {
        CustomDataList& l;
        ~FillGuard() { FreeCustomDataList(l); }
    } fillGuard{fill};
    SettingRestore restore(thread, 0, "Failed to call 'PrtCardSettings', Rtn code: %d");
    CReaderGuard reader;
    Target tg{0, 0};
    VTRESULT r = 0;
    int32_t pos = 0;
    if (family == 0) {
        if (!skipCheck && (r = T710VxLoadCardPreCheck(thread, s, rv, p->DestPos, p->LoadCardMethod, &pos)) != 0)
            return r;
        fill.push_back(Byte("LoadCardSource", p->LoadCardMethod));
        if (p->Turnover == 1) fill.push_back(Byte("Turnover", 1));
    } else if (family == 1 || family == 2) {
        tg = LoadTarget(family, p->DestPos);
        const int32_t loadMode = p->LoadCardMethod >= 1 && p->LoadCardMethod <= 4 ? p->LoadCardMethod - 1 : -1;
        const uint8_t readerType = static_cast<uint8_t>(p->ReaderType);
        if (!skipCheck) {
            r = family == 1 ? T710LoadCardPreCheck(thread, s, rv, tg.target, readerType, loadMode, &pos, &reader)
                            : M420QeLoadCardPreCheck(thread, s, rv, tg.target, readerType, loadMode, &pos);
            if (r != 0) return r;
        }
        if (loadMode >= 0 && (r = restore.Change(std::to_string(loadMode))) != 0) return r;
        int32_t code = 0;
        if (family == 1) {
            if (p->Turnover == 1 && p->PretendLoad == 0) code = 1;
            else if (p->Turnover == 0 && p->PretendLoad == 1) code = 2;
            else if (p->Turnover == 1 && p->PretendLoad == 1) code = 3;
        } else {
            code = p->Turnover == 0 && p->PretendLoad == 1 ? 1 : 0;
        }
        fill.push_back(Byte("DestPos", code));
    }
    if ((r = FunGenerateCmdSendToPrt(thread, &fill, name, s, rv, 1, 0)) != 0) return r;
    if (family == 0 && p->DestPos >= 2 && p->DestPos <= 7) {
        std::list<uint32_t> seen{0x200, 0x280};
        if ((r = CheckCardStatus(thread, &seen, s, rv)) != 0) return r;
        if ((r = T710VxFunCardMoveInner(thread, 1, p->DestPos, s, rv)) != 0) return r;
    } else if (family == 1 && p->DestPos >= 3 && p->DestPos <= 5) {
        if ((r = T710FunCardMoveInner(thread, 2, tg.target, 0, s, rv, reader.Get())) != 0) return r;
    } else if (family == 2 && p->DestPos >= 3 && p->DestPos <= 5) {
        if ((r = M420QeFunCardMoveInner(thread, nullptr, 1, tg.target, s, rv)) != 0) return r;
    }
    if ((p->SyncType & 1) && family >= 0) {
        r = family == 0 ? T710VxSyncWait(thread, s, rv, 3, p->DestPos, p->Timeout)
                        : SyncWait(thread, s, rv, 3, tg.expected, p->Timeout);
    }
    return r;
}

VTRESULT FunEjectCard(CThreadParam* thread, const std::string& name, const CardExitParam* p, std::string* s,
                      std::string* rv) {
    if (!p) {
        VTSetThreadDetailMsg(VTGetThreadId(), "The pointer of pCardExit is null");
        VT_LOG_ERROR_CODE("The pointer of pCardExit is null", VTMakeResult(100));
        return VTMakeResult(100);
    }
    const int32_t family = thread ? SeriesFamily(thread->GetPrtSeries()) : -1;
    const bool skipCheck = (p->SyncType & 2) != 0;
    CustomDataList fill;
    struct FillGuard {
        CustomDataList& l;
        ~FillGuard() { FreeCustomDataList(l); }
    } fillGuard{fill};
    // Written back in reverse order of declaration: ExitForStdCard first.
    SettingRestore holding(thread, 3, "Failed to call 'PrtCardSettings', Mode: 3, Rtn code: %d");
    SettingRestore exitStd(thread, 1, "Failed to call 'PrtCardSettings', Mode: 1, Rtn code: %d");
    int32_t expected = 4;
    VTRESULT r = 0;
    int32_t pos = 0;
    if (family == 0) {
        if (!skipCheck) {
            if ((r = T710VxEjectCardPreCheck(thread, s, rv, &pos)) != 0) return r;
        }
        if (skipCheck || (pos != 1 && pos != 2)) {
            if ((r = T710VxFunCardMoveInner(thread, skipCheck ? 0 : pos, 1, s, rv)) != 0) return r;
        }
        fill.push_back(Byte("CardExitAction", p->CardEjectAction));
        fill.push_back(Byte("CardEjectSide", p->CardEjectSide));
        fill.push_back(Byte("ExitForStdCard", p->ExitForStdCard));
    } else if (family == 1 || family == 2) {
        const bool hasSetting = p->ExitForStdCard >= 1 && p->ExitForStdCard <= 3;
        if (!skipCheck) {
            r = family == 1 ? T710EjectCardPreCheck(thread, s, rv, &pos) : M420QeEjectCardPreCheck(thread, s, rv, &pos);
            if (r != 0) return r;
        }
        if (hasSetting && (r = exitStd.Change(std::to_string(p->ExitForStdCard - 1))) != 0) return r;
        if (p->CardEjectAction == 4 && (r = holding.Change("1")) != 0) return r;
        if (family == 1) {
            if (pos == 1 || pos == 4 || pos == 5 || pos == 6) {
                if ((r = T710FunCardMoveInner(thread, pos, 0, 0, s, rv, nullptr)) != 0) return r;
            }
            expected = p->ExitForStdCard;
        } else if (pos == 4 || pos == 5 || pos == 7 || pos == 9) {
            if ((r = M420QeFunCardMoveInner(thread, nullptr, pos, 0, s, rv)) != 0) return r;
        }
    }
    if ((r = FunGenerateCmdSendToPrt(thread, &fill, name, s, rv, 1, 0)) != 0) return r;
    if (p->SyncType & 1) {
        r = family == 0 ? T710VxSyncWait(thread, s, rv, 7, 4, p->Timeout)
                        : SyncWait(thread, s, rv, 7, expected, p->Timeout);
    }
    return r;
}

VTRESULT FunMoveCard(CThreadParam* thread, const MoveCardParam* p, std::string* s, std::string* rv) {
    if (!thread || !p) return VTMakeResult(100);
    const int32_t family = SeriesFamily(thread->GetPrtSeries());
    const bool skipCheck = (p->SyncType & 2) != 0;
    VTRESULT r = 0;
    int32_t pos = 0;
    if (family == 0) {
        if (!skipCheck && (r = T710VxMoveCardPreCheck(thread, s, rv, p->DestPos, &pos)) != 0) return r;
        if (p->Turnover && p->DestPos != 1 && (r = FlipCard(thread, s, rv)) != 0) return r;
        if ((r = T710VxFunCardMoveInner(thread, pos, p->DestPos, s, rv)) != 0) return r;
        if ((p->SyncType & 1) && (r = T710VxSyncWait(thread, s, rv, 5, p->DestPos, p->Timeout)) != 0) return r;
        if (p->Turnover && p->DestPos == 1) {
            if ((r = FlipCard(thread, s, rv)) != 0) return r;
            return T710VxSyncWait(thread, s, rv, 11, p->DestPos, p->Timeout);
        }
        return 0;
    }
    if (family == 1 || family == 2) {
        const Target tg = MoveTarget(family, p->DestPos);
        const uint8_t readerType = static_cast<uint8_t>(p->ReaderType);
        // The reader the check opened serves the mover at the reader position.
        CReaderGuard reader;
        if (!skipCheck) {
            r = family == 1 ? T710MoveCardPreCheck(thread, s, rv, tg.target, readerType, &pos, &reader)
                            : M420QeMoveCardPreCheck(thread, s, rv, tg.target, readerType, &pos);
            if (r != 0) return r;
        }
        r = family == 1 ? T710FunCardMoveInner(thread, pos, tg.target, p->Turnover, s, rv, reader.Get())
                        : M420QeFunCardMoveInner(thread, reader.Get(), pos, tg.target, s, rv);
        if (r != 0) return r;
        if (p->SyncType & 1) return SyncWait(thread, s, rv, 5, tg.expected, p->Timeout);
        return 0;
    }
    return 0;
}

VTRESULT MoveCardToPrnPos(CThreadParam* thread, std::string* s, std::string* rv) {
    if (!thread || !s || !rv) {
        VT_LOG_ERROR_CODE("The incoming pointer is null.", VTMakeResult(100));
        return VTMakeResult(100);
    }
    if (thread->GetPrtSeries() == "VQ4100") {
        bool reached = false;
        for (int i = 0; i < 302 && !reached; ++i) {
            if (i > 0) VTSleep(200);
            CKeyDoc doc;
            if (GetPrtStatusCardPos(thread, "", &doc, s, rv, 0) != 0) break;
            reached = VTStrToInt(doc.Get("CardPos"), 0) == 2;
            if (reached) break;
            if (i == 301) VT_LOG_ERROR("Waiting for transfer completion position timeout");
        }
        MoveCardParam move;
        move.DestPos = 1;
        move.SyncType = 1;
        move.Timeout = 30000;
        std::string ms, mr;
        const VTRESULT r = FunMoveCard(thread, &move, &ms, &mr);
        if (r != 0) VT_LOG_ERROR_CODE("Failed to call 'FunMoveCard' function", r);
        return r;
    }
    CustomDataList fill{Byte("Action", 1)};
    const VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill, "TurnoverCard", s, rv, 1, 0);
    FreeCustomDataList(fill);
    if (r != 0) VT_LOG_ERROR_CODE("Failed to send turnover card cmd", r);
    return r;
}

}  // namespace vtpq5x
