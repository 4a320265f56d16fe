// The per-series card movers, the flip and empty-transfer moves, and the
// completion waits.
#define VT_LOG_SOURCE "ToolFunction"
#include "runtime/VTClock.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

CCustomData* Byte(const char* name, uint8_t value) {
    auto* item = new CCustomData();
    item->SetData(name, &value, 1, true, false);
    return item;
}

VTRESULT Inject(CThreadParam* t, uint8_t m, uint8_t a, std::string* s, std::string* r) {
    return RFIDDoJob(t, "RFIDInject", m, a, s, r);
}
VTRESULT Eject(CThreadParam* t, uint8_t m, uint8_t a, std::string* s, std::string* r) {
    return RFIDDoJob(t, "RFIDEject", m, a, s, r);
}

VTRESULT NotFoundAction() {
    VT_LOG_ERROR_CODE("No related action found", VTMakeResult(10307));
    return VTMakeResult(10307);
}

// The card waits in the three-in-one reader: send it there, let the reader
// give it up, and take it back into the printer while it stays stuck.
VTRESULT ReaderLoop(CThreadParam* t, VTReaderContext* reader, std::string* s, std::string* rv) {
    for (int retries = 0;;) {
        VTRESULT r = Eject(t, 2, 0, s, rv);
        if (r != 0) return r;
        VTSleep(800);
        r = HookedEjectCardReader(reader);
        if (r != 0) return r;
        int32_t present = 0;
        r = HookedReaderHaveCard(reader, &present);
        if (r != 0) return r;
        if (!present) return 0;
        ++retries;
        if ((r = Inject(t, 1, 0, s, rv)) != 0) return r;
        if ((r = HookedInjectCardReader(reader)) != 0) return r;
        if ((r = Inject(t, 0, 0, s, rv)) != 0) return r;
        if (retries >= 2) {
            VT_LOG_ERROR_CODE("Card stuck", VTMakeResult(10310));
            return VTMakeResult(10310);
        }
    }
}

bool NullArgs(CThreadParam* t, std::string* s, std::string* r) {
    if (t && s && r) return false;
    VT_LOG_ERROR_CODE("The incoming pointer is null.", VTMakeResult(100));
    return true;
}

bool IsM420(const std::string& s) { return s == "M420Qe" || s == "VQ3900" || s == "M420C"; }

struct ActType {
    int32_t type;
    const char* words;
    uint32_t timeout;
};
const ActType kActTypes[] = {{1, "print end", 10332}, {3, "load card", 10333},      {5, "move card", 10334},
                             {7, "eject card", 10335}, {9, "take back card", 10336}, {11, "turnover card", 10337}};

const ActType* FindAct(int32_t type) {
    for (const ActType& a : kActTypes)
        if (a.type == type) return &a;
    return nullptr;
}

// One turn of a wait: the status, the printer error test, then done()
// (0 unfinished, 1 finished, or a failure through *result).
template <class Done>
VTRESULT Wait(CThreadParam* t, std::string* s, std::string* rv, int32_t limitMs, const char* timeoutLog,
              uint32_t timeoutCode, Done done) {
    const int64_t start = VTGetClock().WallMs();
    const int64_t startSec = start / 1000, startMs = start % 1000;
    for (;;) {
        CKeyDoc doc;
        VTRESULT r = ParsePrtStatus(t, "", &doc, s, rv);
        if (r != 0) return r;
        const uint32_t error = VTStrToUInt(doc.Get("ErrorStatus"));
        if (error != 0x45) {
            const std::string m =
                VTFormatString("Printer error, Error msg is: %s",
                               GetStatusDesc(t, static_cast<int32_t>(error), VT_STATUS_ERROR).c_str());
            VTSetDetailMsg(m.c_str());
            VT_LOG_ERROR_CODE(m.c_str(), VTMakeResult(10309));
            return VTMakeResult(10309);
        }
        VTRESULT result = 0;
        const int state = done(doc, &result);
        if (state < 0) return result;
        if (state > 0) return 0;
        const int64_t now = VTGetClock().WallMs();
        const int64_t elapsed = (now / 1000 - startSec) * 1000 + (now % 1000 - startMs);
        if (elapsed > limitMs) {
            VT_LOG_ERROR_CODE(timeoutLog, VTMakeResult(timeoutCode));
            return VTMakeResult(timeoutCode);
        }
        VTSleep(100);
    }
}

}  // namespace

int32_t SeriesFamily(const std::string& series) {
    if (series == "VQ4100") return 0;
    if (series == "T710") return 1;
    if (IsM420(series)) return 2;
    return -1;
}

VTRESULT RFIDDoJob(CThreadParam* thread, const std::string& name, uint8_t mode, uint8_t action,
                   std::string* pSendDataHex, std::string* pRevDataHex) {
    if (name != "RFIDInject" && name != "RFIDEject") return 0;
    CustomDataList fill{Byte("Mode", mode), Byte("Action", action)};
    const VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill, name, pSendDataHex, pRevDataHex, 1, 0);
    FreeCustomDataList(fill);
    return r;
}

VTRESULT T710FunCardMoveInner(CThreadParam* thread, int32_t nCurPos, int32_t nDestPos, int32_t flip,
                              std::string* s, std::string* rv, VTReaderContext* reader) {
    const uint8_t e = flip ? 4 : 0;
    auto same = [&] {
        VT_LOG_WARN("T710 The current and target positions are consistent. nCurPos: %d, nDestPos: %d", nCurPos,
                    nDestPos);
        return VTRESULT(0);
    };
    VTRESULT r = 0;
    switch (nCurPos) {
        case 0:
            if (nDestPos == 0) return same();
            break;
        case 1:
            if ((r = Eject(thread, e, 0, s, rv)) != 0) return r;
            VTSleep(nDestPos == 1 ? 1000 : 1500);
            if ((r = Eject(thread, e, 1, s, rv)) != 0) return r;
            break;
        case 2:
        case 3: break;
        case 4:
            if ((r = ReaderLoop(thread, reader, s, rv)) != 0) return r;
            break;
        case 5:
            if (nDestPos == 3) return same();
            if (nDestPos >= 0 && nDestPos <= 2) {
                if ((r = Inject(thread, 4, 0, s, rv)) != 0) return r;
                if ((r = Inject(thread, 4, 1, s, rv)) != 0) return r;
                if ((r = Eject(thread, e, 0, s, rv)) != 0) return r;
                if ((r = Eject(thread, e, 0, s, rv)) != 0) return r;
            }
            break;
        case 6:
            if (nDestPos == 4) return same();
            if (nDestPos >= 0 && nDestPos <= 2) {
                if ((r = Eject(thread, e, 0, s, rv)) != 0) return r;
                if ((r = Eject(thread, e, 0, s, rv)) != 0) return r;
            }
            break;
        default:
            VT_LOG_ERROR_CODE("The current card position is unknown", VTMakeResult(10312));
            return VTMakeResult(10312);
    }
    if (nDestPos == 0) return 0;
    uint8_t mode = 0;
    uint32_t pause = 0;
    switch (nDestPos) {
        case 1: mode = 0, pause = 500; break;
        case 2: mode = 2, pause = 500; break;
        case 3: mode = 3, pause = 20; break;
        case 4: mode = 4, pause = 20; break;
        default: return NotFoundAction();
    }
    if (flip) mode = static_cast<uint8_t>(mode + 16);
    if ((r = Inject(thread, mode, 0, s, rv)) != 0) return r;
    VTSleep(pause);
    return Inject(thread, mode, 1, s, rv);
}

VTRESULT M420QeFunCardMoveInner(CThreadParam* thread, VTReaderContext* reader, int32_t nCurPos, int32_t nDestPos,
                                std::string* s, std::string* rv) {
    auto same = [&] {
        VT_LOG_WARN("M420Qe The current and target positions are consistent. nCurPos: %d, nDestPos: %d", nCurPos,
                    nDestPos);
        return VTRESULT(0);
    };
    VTRESULT r = 0;
    auto clearOut = [&]() -> VTRESULT {
        VTRESULT x = Eject(thread, 0, 0, s, rv);
        if (x != 0) return x;
        VTSleep(200);
        return Eject(thread, 0, 1, s, rv);
    };
    switch (nCurPos) {
        case 9:
            if (nDestPos == 3) return same();
            if (nDestPos >= 0 && nDestPos <= 2) {
                if ((r = Inject(thread, 4, 0, s, rv)) != 0) return r;
                if ((r = Inject(thread, 4, 1, s, rv)) != 0) return r;
                if ((r = Eject(thread, 0, 0, s, rv)) != 0) return r;
                if ((r = Eject(thread, 0, 0, s, rv)) != 0) return r;
            }
            break;
        case 7:
            if (nDestPos == 4) return same();
            if ((r = clearOut()) != 0) return r;
            break;
        case 4:
        case 5:
            if ((r = clearOut()) != 0) return r;
            break;
        case 6:
            if ((r = ReaderLoop(thread, reader, s, rv)) != 0) return r;
            break;
        case 1: break;
        default:
            VT_LOG_ERROR_CODE("Unknown card position inside the printer", VTMakeResult(10312));
            return VTMakeResult(10312);
    }
    if (nDestPos == 0) return 0;
    uint8_t mode = 0;
    uint32_t pause = 0;
    switch (nDestPos) {
        case 1: mode = 0, pause = 200; break;
        case 2: mode = 2, pause = 200; break;
        case 3: mode = 3, pause = 100; break;
        case 4: mode = 4, pause = 100; break;
        default: return NotFoundAction();
    }
    if ((r = Inject(thread, mode, 0, s, rv)) != 0) return r;
    VTSleep(pause);
    return Inject(thread, mode, 1, s, rv);
}

VTRESULT T710VxFunCardMoveInner(CThreadParam* thread, int32_t nCurPos, int32_t nDestPos, std::string* s,
                                std::string* rv) {
    switch (nDestPos) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7: break;
        case 5:
        case 6:
            if (nCurPos == nDestPos) return 0;
            break;
        default: return NotFoundAction();
    }
    return FunSendMovePosCmd(thread, "MoveCard", static_cast<uint8_t>(nDestPos), s, rv);
}

VTRESULT FlipCard(CThreadParam* thread, std::string* s, std::string* rv) {
    if (NullArgs(thread, s, rv)) return VTMakeResult(100);
    const VTRESULT r = FunGenerateCmdSendToPrt(thread, nullptr, "TurnoverCard", s, rv, 1, 0);
    if (r != 0) VT_LOG_ERROR_CODE("Failed to send flip card cmd", r);
    return r;
}

VTRESULT EmptyTransfer(CThreadParam* thread, std::string* s, std::string* rv) {
    if (NullArgs(thread, s, rv)) return VTMakeResult(100);
    CustomDataList fill{Byte("Action", 1)};
    const VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill, "PrtTransfer", s, rv, 1, 0);
    FreeCustomDataList(fill);
    if (r != 0) VT_LOG_ERROR_CODE("Failed to send transfer cmd", r);
    return r;
}

VTRESULT SyncWait(CThreadParam* thread, std::string* s, std::string* rv, int32_t nActType, int32_t expected,
                  int32_t limitMs) {
    if (NullArgs(thread, s, rv)) return VTMakeResult(100);
    const ActType* act = FindAct(nActType);
    const std::string series = thread->GetPrtSeries();
    const bool t710 = series == "T710";
    return Wait(thread, s, rv, limitMs, "Wait for timeout", act ? act->timeout : 0,
                [&](const CKeyDoc& doc, VTRESULT* result) -> int {
                    const uint32_t main = VTStrToUInt(doc.Get("MainStatus"));
                    switch (nActType) {
                        case 1: {
                            if (VTStrToUInt(doc.Get("PrintBuff")) != 2) return 0;
                            if (t710) return main == 0x0102004D || main == 0x0209004D || main == 0x030B004D;
                            return main == 0x0102004D || main == 0x0202004D || main == 0x0302004D;
                        }
                        case 3:
                        case 5: {
                            CKeyDoc pos;
                            *result = GetPrtStatusCardPos(thread, "", &pos, s, rv, 0);
                            if (*result != 0) return -1;
                            return VTStrToInt(pos.Get("CardPos"), 0) == expected;
                        }
                        case 7:
                        case 9: {
                            if (t710) {
                                CKeyDoc pos;
                                *result = GetPrtStatusCardPos(thread, "", &pos, s, rv, 1);
                                if (*result != 0) return -1;
                                const int32_t p = VTStrToInt(pos.Get("CardPos"), 0);
                                if (p == 0) return 1;
                                if (VTStrToUInt(pos.Get("MainExStatus")) == 0x0309004D) {
                                    VT_LOG_WARN("Eject card successed and hoiding card, iCardPos: %d", p);
                                    return 1;
                                }
                                return 0;
                            }
                            if (IsM420(series)) {
                                CKeyDoc pos;
                                *result = GetPrtStatusCardPos(thread, "", &pos, s, rv, 1);
                                if (*result != 0) return -1;
                                const int32_t p = VTStrToInt(pos.Get("CardPos"), 0);
                                if (p == 0) return 1;
                                if (main == 0x0209004D) {
                                    VT_LOG_WARN("Eject card successed and hoiding card, iCardPos: %d, MainStatus: %d",
                                                p, static_cast<int>(main));
                                    return 1;
                                }
                                return 0;
                            }
                            return 0;
                        }
                        default: return 1;
                    }
                });
}

VTRESULT T710VxSyncWait(CThreadParam* thread, std::string* s, std::string* rv, int32_t nActType, int32_t expected,
                        int32_t limitMs) {
    if (NullArgs(thread, s, rv)) return VTMakeResult(100);
    const ActType* act = FindAct(nActType);
    const std::string log = VTFormatString("Wait for %s action timeout", act ? act->words : "");
    return Wait(thread, s, rv, limitMs, log.c_str(), act ? act->timeout : 0,
                [&](const CKeyDoc& doc, VTRESULT* result) -> int {
                    const uint32_t main = VTStrToUInt(doc.Get("MainStatus"));
                    const uint32_t card = VTStrToUInt(doc.Get("CardStatus"));
                    switch (nActType) {
                        case 1: return VTStrToUInt(doc.Get("PrintBuff")) == 2 && (main == 0x0102004D || main == 0x0209004D);
                        case 3:
                        case 5:
                        case 9: {
                            if (card != 0x280 && card != 0xA80) return 0;
                            CKeyDoc pos;
                            *result = GetPrtStatusCardPos(thread, "", &pos, s, rv, 1);
                            if (*result != 0) return -1;
                            return VTStrToInt(pos.Get("CardPos"), 0) == expected;
                        }
                        case 7: return card == 0x480;
                        case 11: return card == 0x380;
                        default:
                            VT_LOG_ERROR_CODE("The [nActType] parameter out of range", VTMakeResult(103));
                            *result = VTMakeResult(103);
                            return -1;
                    }
                });
}

}  // namespace vtpq5x
