#include "ops/T710MoveOps.h"

#include <cstdio>
#include <cstring>

#include "ops/T710OpCommon.h"
#include "ops/T710PrintOps.h"
#include "ops/T710SettingsOps.h"
#include "ops/T710StatusOps.h"
#include "readers/T710CardReader.h"
#include "render/T710FilmParts.h"
#include "render/T710JobParam.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

constexpr unsigned kMainBusyPos = 0x030B004D;

void Pause(uint32_t ms) { vtpq5x::VTSleep(ms); }

bool ThreeInOneMode() { return g_commData && g_commData->isThreeInOneReader; }

int StatusError(const char* message, unsigned m, unsigned e, unsigned w, unsigned char mc, unsigned char sc) {
    return PrtLogFailSys(SDK_libVTRetransfer710_Status_Error, T710_GBK(message), StatusText(m, e, w, mc, sc).c_str());
}

// A step function's scope; it does not test the initialisation gate.
#define STEP_BEGIN(name)      \
    T710OpFrame frame(name); \
    if (frame.status() != 0) return frame.status()

// The status test: error status, then set-up mode (or the other way round
// for an eject). A failure is logged in the caller's scope, once.
int StatusTest(bool preCheckMessage, bool setupFirst = false) {
    unsigned int m = 0, e = 0, w = 0;
    unsigned char mc = 0, sc = 0;
    const int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, nullptr, &e, &w, &mc, &sc, false);
    if (code != 0) return PrtLogFail(code, "");
    const char* msg = preCheckMessage ? "打印机内部出错 errorStatus！ = 0x45" : "打印机内部出错";
    if (setupFirst && m == kMainSetupMode)
        return PrtLogFail(SDK_libVTRetransfer710_Status_SetMode, T710_GBK("设置模式中，请退出"));
    if (e != kErrNone) return StatusError(msg, m, e, w, mc, sc);
    if (m == kMainSetupMode) return PrtLogFail(SDK_libVTRetransfer710_Status_SetMode, T710_GBK("设置模式中，请退出"));
    return 0;
}

int Station(bool inject, unsigned char station, uint32_t pauseMs, bool secondStepCounts = true) {
    int code = inject ? T710RFIDInjectOrg(station, 0) : T710RFIDEjectOrg(station, 0);
    if (code != 0) return code;
    Pause(pauseMs);
    code = inject ? T710RFIDInjectOrg(station, 1) : T710RFIDEjectOrg(station, 1);
    return secondStepCounts ? code : 0;
}

int StationCommand(uint8_t sub, const char* text, unsigned char station, unsigned char step) {
    T710_OP_BEGIN(sub == 0x80 ? "T710RFIDInjectOrg" : "T710RFIDEjectOrg");
    uint8_t payload[16] = {};
    std::memcpy(payload, text, 14);
    payload[14] = station;
    payload[15] = step;
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1C, 0xAA, sub, 0x00, payload, 16, reply, sizeof reply, &rlen), "");
}

// Maintenance block 4 through its own operation, which logs its scope.
int ReadUphold(Uphold4* u) {
    return T710PrtUphold4Org(&u->threeInOne, &u->contact, &u->contactless, &u->b13, &u->w16, &u->b20, &u->b23,
                             &u->d26, &u->d32, &u->w38);
}

int No3In1() { return PrtLogFail(SDK_libVTRetransfer710_Status_No3In1Reader, T710_GBK("打印机没有三合一读卡器")); }

// The wait of the plain move: target 0 print position, 1 encoding station, 2 reader.
int WaitCardPositionTurns(int target) {
    for (int counter = 50; counter >= 0; --counter) {
        unsigned char mc = 0, sc = 0;
        T710CheckStatusOrg(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &mc, &sc, false);
        Pause(100);
        unsigned int m = 0, e = 0, w = 0, ext = 0;
        int code = T710CheckStatusExOrg(&m, nullptr, &e, &w, &ext, false);
        if (code != 0) return code;
        if (e != kErrNone) {
            PrtLogPrintf(0, "%s", StatusText(m, e, w, mc, sc).c_str());
            return SDK_libVTRetransfer710_Status_Error;
        }
        Pause(400);
        static const unsigned kSettled[] = {0x0102004D, 0x030B004D, 0x020B004D, 0x0105004D,
                                            0x0205004D, 0x0305004D, 0x0106004D};
        bool settled = ext == kMainBusyPos;
        for (unsigned s : kSettled) settled = settled || m == s;
        if (settled) {
            int pos = 0;
            code = T710GetCardPosExOrg(&pos);
            if (code == 1) return 0;
            if (code == 2) continue;
            if (code != 0) return code;
            if ((target == 0 && pos == 2) || (target == 1 && pos == 1) || (target == 2 && pos == 4)) return 0;
        } else if (m == kMainSetupMode) {
            return SDK_libVTRetransfer710_Status_SetMode;
        }
    }
    if (target == 0) return SDK_libVTRetransfer710_COMM_CardMovePrtPosTimeout;
    if (target == 1) return SDK_libVTRetransfer710_COMM_CardMoveInsReadPosTimeout;
    return SDK_libVTRetransfer710_COMM_CardMove3In1PosTimeout;
}

int WaitCardPosition(int target) {
    STEP_BEGIN("WaitCardPosition");
    return PrtLogFail(WaitCardPositionTurns(target), "");
}

int T710PrtInjectPreCheck(unsigned char dest) {
    STEP_BEGIN("T710PrtInjectPreCheck");
    Uphold4 u{};
    int code = ReadUphold(&u);
    if (code != 0) return PrtLogFail(code, "");
    if (dest == 5 && !u.contactless)
        return PrtLogFail(SDK_libVTRetransfer710_Status_NoContactlessReader, T710_GBK("打印机没有非接读卡器"));
    if (dest == 6 && !u.contact)
        return PrtLogFail(SDK_libVTRetransfer710_Status_NoContactReader, T710_GBK("打印机没有接触式读卡器"));
    if ((code = StatusTest(true)) != 0) return code;
    unsigned char pos = 0;
    if ((code = T710PrtHaveCardExOrg(&pos)) != 0) return PrtLogFail(code, "");
    if (pos != 0) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterAlreadyHadCard, T710_GBK("打印机已经有卡"));
    if (ThreeInOneMode() && dest >= 1 && dest <= 4) {
        if (!u.threeInOne) return No3In1();
        ReaderSession reader;
        if (reader.openCode() == 0) {
            unsigned char flag = 0;
            if ((code = T710ReaderHaveCardOrg(&flag, 1)) != 0) return PrtLogFail(code, "");
            if (flag) return PrtLogFail(SDK_libVTRetransfer710_Status_3In1ReaderAlreadyHadCard, "");
        }
    }
    unsigned short v[7] = {};
    if ((code = T710SetCardOrg(0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6])) != 0) return PrtLogFail(code, "");
    if (v[5] == 0) {
        int feeder = 0;
        if ((code = T710IsFeederNoEmptyOrg(&feeder)) != 0) return PrtLogFail(code, "");
        if (!feeder) return PrtLogFail(SDK_libVTRetransfer710_Status_CardFeederEmpty, T710_GBK("卡盒空"));
    }
    return PrtLogFail(0, "");
}

int T710PrtInjInn3In1(unsigned char dest) {
    STEP_BEGIN("T710PrtInjInn3In1");
    if (dest < 1 || dest > 4) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    int code = T710RFIDInjectOrg(1, 0);
    if (code != 0) return PrtLogFail(code, "");
    int inner = 0;
    if ((code = VTInjectCardReader(9, 2)) != 0) {
        PrtLogFail(code, "3In1 Reader Error: Fail to inject card to stop pos");
    } else if (T710RFIDInjectOrg(1, 1) == 0 && dest >= 2) {
        Pause(600);
        static const unsigned char kMode[5] = {0, 0, 1, 2, 0};
        inner = T710CardMoveInner(3, kMode[dest]);
    }
    const int sync = T710SyncCardChnlMoveRst(4);
    reader.Close();
    return PrtLogFail(sync != 0 ? sync : inner, "");
}

// The injection steps to the print position, the contact or contactless
// station and the magnetic pre-swipe position.
int T710PrtInjInnPrtPos(unsigned char dest) {
    STEP_BEGIN("T710PrtInjInnPrtPos");
    const int code = T710PrintBeginOrg(dest == 7 ? 1 : 0);
    if (code != 0) return PrtLogFail(code, "");
    return PrtLogFail(T710SyncCardChnlMoveRst(2), "");
}

int InjectToStation(unsigned char station, unsigned char target) {
    const int code = Station(true, station, 1500);
    if (code != 0) return PrtLogFail(code, "");
    Pause(500);
    return PrtLogFail(T710SyncCardChnlMoveRst(target), "");
}

int T710PrtInjInnContactAndLess(unsigned char dest) {
    STEP_BEGIN("T710PrtInjInnContactAndLess");
    return InjectToStation(dest == 6 ? 2 : 0, 1);
}

int T710PrtInjInnMagPos(unsigned char dest) {
    STEP_BEGIN("T710PrtInjInnMagPos");
    return dest == 8 ? InjectToStation(3, 6) : InjectToStation(4, 7);
}

int T710CardMovePreCheck(unsigned char dest, int* source) {
    STEP_BEGIN("T710CardMovePreCheck");
    if (!source) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    int code = StatusTest(true);
    if (code != 0) return code;
    if ((code = T710GetCardPosExOrg(source)) != 0) return PrtLogFail(code, "");
    if (*source == 0)
        return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterNotHadCard,
                          T710_GBK("打印机卡道内以及（可选）三合一读卡器内部都无卡"));
    if (!ThreeInOneMode() && dest >= 3 && dest <= 5)
        return PrtLogFail(SDK_libVTRetransfer710_XML_NoSet3In1ReaderInConfig,
                          T710_GBK("配置文件未配三合一读卡器，不支持相关操作"));
    return PrtLogFail(0, "");
}

int T710CardMoveInsideChnl(int source, int dest, bool turnover) {
    STEP_BEGIN("T710CardMoveInsideChnl");
    struct Way {
        unsigned char station, target;
    };
    static const Way kWays[8] = {{0, 2}, {0, 1}, {2, 1}, {0, 0}, {0, 0}, {0, 0}, {3, 6}, {4, 7}};
    if (dest == 7 && source != 6) return PrtLogFail(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, "");
    if ((source == 2 && dest == 0) || (source == 1 && (dest == 1 || dest == 2)) || (source == 6 && dest == 6)) {
        PrtLogFail(0, T710_GBK("目标位置与卡片源位置一致"));
        return 0;
    }
    int code = 0;
    const bool leave = (source == 1 && (dest == 0 || dest == 6)) || ((source == 6 || source == 7) && dest <= 2);
    if (leave) {
        const bool turn = dest == 0 && turnover;
        if ((code = Station(false, turn ? 4 : 0, turn ? 3500 : 1500, false)) != 0) return PrtLogFail(code, "");
        if ((code = T710SyncCardChnlMoveRst(2)) != 0) return PrtLogFail(code, "");
        if (dest == 0) return PrtLogFail(0, "");
    }
    unsigned char station = kWays[dest].station;
    if (turnover) station = static_cast<unsigned char>(station + 0x10);
    if ((code = Station(true, station, turnover ? 3500 : 1500)) != 0) return PrtLogFail(code, "");
    code = T710SyncCardChnlMoveRst(kWays[dest].target);
    if (kWays[dest].target == 6 || kWays[dest].target == 7) Pause(200);
    return PrtLogFail(code, "");
}

int T710CardMoveInside3In1(int dest) {
    STEP_BEGIN("T710CardMoveInside3In1");
    Uphold4 u{};
    int code = ReadUphold(&u);
    if (code != 0) return PrtLogFail(code, "");
    if (!u.threeInOne) return No3In1();
    if (dest < 3 || dest > 5) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    static const unsigned char kMode[6] = {0, 0, 0, 1, 2, 0};
    code = T710CardMoveInner(5, kMode[dest]);
    const int closed = reader.Close();
    return PrtLogFail(code != 0 ? code : closed, "");
}

int T710CardMoveCrossing(int source, int dest, bool turnover) {
    STEP_BEGIN("T710CardMoveCrossing");
    Uphold4 u{};
    int code = ReadUphold(&u);
    if (code != 0) return PrtLogFail(code, "");
    if (!u.threeInOne) return No3In1();
    if (dest > 5) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    if (source == 4 && dest == 0) {
        const unsigned char s = turnover ? 4 : 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if ((code = T710RFIDEjectOrg(s, 0)) != 0) break;
            Pause(800);
            VTEjectCardReader(2, 1);
            unsigned char flag = 1;
            if ((code = T710ReaderHaveCardOrg(&flag, 1)) != 0) break;
            if (!flag || attempt == 1) {
                if ((code = T710RFIDEjectOrg(s, 1)) == 0) code = T710SyncCardChnlMoveRst(2);
                break;
            }
            T710RFIDInjectOrg(1, 0);
            VTInjectCardReader(3, 2);
            T710RFIDInjectOrg(0, 0);
        }
    } else {
        if (source == 1) code = Station(false, 0, 1500);
        if (code == 0) code = T710PrtInjInn3In1(dest >= 3 ? static_cast<unsigned char>(dest - 1) : 1);
    }
    const int closed = reader.Close();
    return PrtLogFail(code != 0 ? code : closed, "");
}

// Restores the card settings read before an eject changed the exit position.
struct ExitRestore {
    unsigned short v[7] = {};
    bool armed = false;
    ~ExitRestore() {
        if (armed) T710SetCardOrg(1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
    }
};

int EjectAtPosition(int pos, uint32_t pauseMs) {
    int code = 0;
    if (pos == 2 || pos == 3) return T710PrintEndOrg();
    if (pos == 1 || pos == 6 || pos == 7) {
        if ((code = Station(false, 0, pauseMs)) != 0) return code;
        return T710PrintEndOrg();
    }
    return 0;
}

int Recycle(const uint8_t payload[8]) {
    uint8_t reply[260] = {};
    int rlen = 0;
    return OpFramed(0x1C, 0xAA, 0x91, 0x00, payload, 8, reply, sizeof reply, &rlen);
}

}  // namespace

int T710RightRecoverToLeftEjectCardOrg() {
    T710_OP_BEGIN("T710RightRecoverToLeftEjectCardOrg");
    static const uint8_t kRight[8] = {0x05, 0x04, 0, 0, 0, 0, 0, 0};
    return PrtLogFail(Recycle(kRight), "");
}

int T710LeftRecoverToRightEjectCardOrg(unsigned char step) {
    T710_OP_BEGIN("T710LeftRecoverToRightEjectCardOrg");
    const uint8_t left[8] = {0x05, 0x03, step, 0, 0, 0, 0, 0};
    return PrtLogFail(Recycle(left), "");
}

int T710RFIDInjectOrg(unsigned char station, unsigned char step) {
    return StationCommand(0x80, "RFID Find Card", station, step);
}

int T710RFIDEjectOrg(unsigned char station, unsigned char step) {
    return StationCommand(0x82, "RFID Find Stop", station, step);
}

int T710ReversalOrg() {
    T710_OP_BEGIN("T710ReversalOrg");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1B, 0x52, 0x00, 0x00, nullptr, 8, reply, sizeof reply, &rlen);
    // Only the turn-over's own whole answer says the card was turned.
    if (code == 0) code = VTDRAW::TurnOverCheck(reply, rlen);
    return PrtLogFail(code, "");
}

int T710CardMoveInner(unsigned char time_s, unsigned char mode) {
    T710_OP_BEGIN("T710CardMoveInner");
    return PrtLogFail(VTCardMove(time_s, mode), "");
}

int T710ReaderHaveCardOrg(unsigned char* flag, int keepOpen) {
    T710_OP_BEGIN("T710ReaderHaveCardOrg");
    if (!flag) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    if (!keepOpen) {
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        bool has = false;
        const int code = VTReaderHaveCard(&has);
        if (code == 0) *flag = has ? 1 : 0;
        return PrtLogFail(code, "");
    }
    bool has = false;
    const int code = VTReaderHaveCard(&has);
    if (code == 0) *flag = has ? 1 : 0;
    return PrtLogFail(code, "");
}

int T710GetCardPosExOrg(int* position) {
    T710_OP_BEGIN("T710GetCardPosExOrg");
    if (!position) return T710_NULL_FAIL("传入指针为空");
    uint8_t reply[36] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0xAA, 0x8C, 0, nullptr, 8, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint8_t raw = 0;
    if ((code = VQPLParseCardStatus(reply, rlen, nullptr, nullptr, nullptr, nullptr, &raw, nullptr, nullptr)) != 0)
        return PrtLogFail(code, "");
    int value = raw == 4 ? 8 : raw == 5 ? 6 : raw == 6 ? 7 : raw;
    if ((value == 0 || value == 1) && ThreeInOneMode()) {
        Uphold4 u{};
        if ((code = ReadUphold(&u)) != 0) return PrtLogFail(code, "");
        if (u.threeInOne) {
            unsigned char flag = 0;
            if ((code = T710ReaderHaveCardOrg(&flag, 0)) != 0) return PrtLogFail(code, "");
            if (flag) {
                *position = 4;
                return PrtLogFail(0, "");
            }
        }
    }
    if (value != 0) {
        *position = value == 0xFF ? 5 : value;
        return PrtLogFail(0, "");
    }
    unsigned int m = 0, ext = 0;
    if ((code = T710CheckStatusExOrg(&m, nullptr, nullptr, nullptr, &ext, false)) != 0) return PrtLogFail(code, "");
    *position = (m == kMainBusyPos || ext == kMainBusyPos) ? 5 : 0;
    return PrtLogFail(0, "");
}

int T710SyncCardChnlMoveRst(unsigned char target) {
    STEP_BEGIN("T710SyncCardChnlMoveRst");
    if (g_commData && g_commData->stepFunctionForCardInject == 0) return PrtLogFail(0, "");
    for (int counter = 130; counter >= 0; --counter) {
        unsigned int m = 0, e = 0, w = 0;
        unsigned char mc = 0, sc = 0;
        int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, nullptr, &e, &w, &mc, &sc, false);
        if (code != 0) return PrtLogFail(code, T710_GBK("进卡后同步获取状态失败"));
        if (e != kErrNone) {
            PrtLogPrintf(0, "%s", StatusText(m, e, w, mc, sc).c_str());
            return PrtLogFail(SDK_libVTRetransfer710_Status_Error, "");
        }
        int pos = 0;
        if (target == 4) {
            code = T710GetCardPosExOrg(&pos);
        } else {
            unsigned char raw = 0;
            code = T710PrtHaveCardExOrg(&raw);
            pos = raw == 5 ? 6 : raw == 6 ? 7 : raw;
        }
        if (code != 0) return PrtLogFail(code, T710_GBK("进卡后同步获取卡片位置失败"));
        if (pos == target) return PrtLogFail(0, "");
        Pause(400);
    }
    switch (target) {
        case 1: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForPrtContactPosTimeout, "");
        case 2: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForPrtPosTimeout, "");
        case 3: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForTurnerPosTimeout, "");
        case 4: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitFor3In1ReaderPosTimeout, "");
        case 6: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForPrtMagCardPreBrushPosTimeout, "");
        case 7: return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForPrtMagCardSwipPosTimeout, "");
        default: return PrtLogFail(SDK_libVTRetransfer710_COMM_WaitForPrtReadyTimeout, "");
    }
}

int T710SyncCardChnlEjectRst() {
    STEP_BEGIN("T710SyncCardChnlEjectRst");
    for (int counter = 120; counter >= 0; --counter) {
        unsigned int m = 0, e = 0, w = 0;
        unsigned char mc = 0, sc = 0;
        int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, nullptr, &e, &w, &mc, &sc, false);
        if (code != 0) return PrtLogFail(code, T710_GBK("排卡后同步获取状态失败"));
        if (e != kErrNone) {
            PrtLogPrintf(0, "%s", StatusText(m, e, w, mc, sc).c_str());
            return PrtLogFail(SDK_libVTRetransfer710_Status_Error, "");
        }
        int pos = 0;
        if ((code = T710GetCardPosExOrg(&pos)) != 0) return PrtLogFail(code, T710_GBK("排卡后同步获取卡片位置失败"));
        if (pos == 0) return PrtLogFail(0, "");
        Pause(400);
    }
    return PrtLogFail(SDK_libVTRetransfer710_Status_WaitForPrtNotHadCardTimeout, "");
}

int T710CardMoveOrg(unsigned char dest) {
    T710_OP_BEGIN("T710CardMoveOrg");
    if (dest > 7) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, "");
    const int target = (dest >= 1 && dest <= 3) ? 2 : (dest == 5 || dest == 6) ? 1 : 0;
    int code = StatusTest(false);
    if (code != 0) return code;
    int pos = 0;
    if ((code = T710GetCardPosExOrg(&pos)) != 0) return PrtLogFail(code, "");
    if (pos < 1 || pos > 4) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterNotHadCard, T710_GBK("打印机内部无卡"));
    static const unsigned char kMode[4] = {0, 1, 2, 0};
    if (dest == 0) {
        if (pos == 1 || pos == 3)
            return PrtLogFail(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, T710_GBK("操作异常"));
        if (pos == 2) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterAlreadyHadCard, T710_GBK("打印机已经有卡"));
        if (!ThreeInOneMode())
            return PrtLogFail(SDK_libVTRetransfer710_XML_NoSet3In1ReaderInConfig, T710_GBK("配置文件没选择3合1读卡器方式"));
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        unsigned char flag = 0;
        if ((code = T710ReaderHaveCardOrg(&flag, 1)) != 0) return PrtLogFail(code, "");
        if (!flag) return PrtLogFail(SDK_libVTRetransfer710_Status_ReaderNotHadCard, "");
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (attempt == 1) {
                if ((code = T710RFIDInjectOrg(1, 0)) != 0 || (code = T710RFIDInjectOrg(0, 0)) != 0 ||
                    (code = VTInjectCardReader(6, 2)) != 0)
                    return PrtLogFail(code, "");
            }
            if (T710RFIDEjectOrg(2, 0) != 0) continue;
            Pause(2000);
            if (VTEjectCardReader(2, 1) == 0) break;
        }
        reader.Close();
    } else if (ThreeInOneMode() && dest <= 3) {
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        if (pos != 4) {
            if ((code = T710RFIDInjectOrg(1, 0)) != 0 || (code = VTInjectCardReader(9, 2)) != 0 ||
                (code = T710RFIDInjectOrg(1, 1)) != 0)
                return PrtLogFail(code, "");
            Pause(600);
        }
        code = T710CardMoveInner(3, kMode[dest]);
        const int closed = reader.Close();
        return PrtLogFail(code != 0 ? code : closed, "");
    } else if (!ThreeInOneMode()) {
        if ((dest == 4 || dest == 7) && pos != 2) code = Station(false, 0, 1500);
        if (dest == 5 || dest == 6) {
            if (pos == 1) code = T710CardMoveOrg(4);
            if (code == 0) code = Station(true, dest == 5 ? 0 : 2, 1500);
        }
        if (code != 0) return PrtLogFail(code, "");
    }
    return PrtLogFail(WaitCardPosition(target), "");
}

int T710CardMoveImprOrg(unsigned char arg) {
    T710_OP_BEGIN("T710CardMoveImprOrg");
    const bool turnover = (arg & 0x80) != 0;
    const int dest = arg & 0x7F;
    if (dest > 7) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("传入参数超出范围"));
    int source = 0;
    int code = T710CardMovePreCheck(static_cast<unsigned char>(dest), &source);
    if (code != 0) return PrtLogFail(code, "");
    const bool channelSource = source == 1 || source == 2 || source == 3 || source == 6 || source == 7;
    const bool channelDest = dest == 0 || dest == 1 || dest == 2 || dest == 6 || dest == 7;
    if (channelSource && channelDest) {
        if (turnover && ((source == 6 && dest == 7) || (source == 7 && dest == 6)))
            return PrtLogFail(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation,
                              T710_GBK("预刷位与刷卡位之间不能翻转"));
        return PrtLogFail(T710CardMoveInsideChnl(source, dest, turnover), "");
    }
    if (source == 4 && dest >= 3 && dest <= 5) {
        if (turnover)
            return PrtLogFail(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, T710_GBK("3合1内部移动不能翻转\t"));
        return PrtLogFail(T710CardMoveInside3In1(dest), "");
    }
    if (channelSource && dest == 7) return PrtLogFail(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, "");
    if ((source == 4 || source == 5 || source == 8) && dest >= 6) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    return PrtLogFail(T710CardMoveCrossing(source, dest, turnover), "");
}

int T710PrintInjectNewOrg(unsigned char dest) {
    T710_OP_BEGIN("T710PrintInjectNewOrg");
    if (dest > 9) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("传入参数超出范围"));
    int code = T710PrtInjectPreCheck(dest);
    if (code != 0) return PrtLogFail(code, "");
    if (dest >= 1 && dest <= 4) return PrtLogFail(T710PrtInjInn3In1(dest), "");
    if (dest == 5 || dest == 6) return PrtLogFail(T710PrtInjInnContactAndLess(dest), "");
    if (dest == 8) return PrtLogFail(T710PrtInjInnMagPos(dest), "");
    if (dest == 9) return PrtLogFail(0, "Todo:note!!!");
    return PrtLogFail(T710PrtInjInnPrtPos(dest), "");
}

int T710PrintEjectOrg(unsigned char way) {
    T710_OP_BEGIN("T710PrintEjectOrg");
    if (way > 4) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, "");
    int code = VTDRAW::ImgUtilSetPrintJob(0);
    if (code != 0) return PrtLogFail(code, "");
    if ((code = StatusTest(false, true)) != 0) return code;
    if (ThreeInOneMode()) {
        Uphold4 u{};
        if ((code = ReadUphold(&u)) != 0) return PrtLogFail(code, "");
        unsigned char flag = 0;
        if (u.threeInOne) {
            if ((code = T710ReaderHaveCardOrg(&flag, 0)) != 0) return PrtLogFail(code, "");
            if (flag) {
                if ((code = T710CardMoveOrg(0)) != 0) return PrtLogFail(code, "");
                Pause(2000);
            }
        }
    }
    int pos = 0;
    if ((code = T710GetCardPosExOrg(&pos)) != 0) return PrtLogFail(code, "");
    if (pos == 5) return PrtLogFail(SDK_libVTRetransfer710_Status_CardPosUnknow, T710_GBK("打印机内部卡片位置未知"));
    if (pos == 0) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterNotHadCard, T710_GBK("打印机内部无卡"));
    if (way == 4) {
        if ((pos == 1 || pos == 4) && ThreeInOneMode()) {
            if ((code = T710CardMoveOrg(0)) == 0) code = T710PrintEndOrg();
        } else {
            code = EjectAtPosition(pos, 500);
        }
        if (code != 0) return PrtLogFail(code, "");
        Pause(1000);
    } else {
        if (pos == 4 && ThreeInOneMode() && (code = T710CardMoveOrg(0)) != 0) return PrtLogFail(code, "");
        // The exit position is changed for this eject only: it is put back on
        // every way out, a failed eject included.
        ExitRestore restore;
        unsigned short* v = restore.v;
        if ((code = T710SetCardOrg(0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6])) != 0) return PrtLogFail(code, "");
        unsigned short w[7];
        std::memcpy(w, v, sizeof w);
        w[3] = way;
        restore.armed = true;
        if ((code = T710SetCardOrg(1, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6])) != 0) return PrtLogFail(code, "");
        if ((code = EjectAtPosition(pos, 1000)) != 0) return PrtLogFail(code, "");
        Pause(4000);
    }
    if (g_commData && g_commData->stepFunctionForCardEject != 0) return PrtLogFail(T710SyncCardChnlEjectRst(), "");
    return PrtLogFail(0, "");
}

int T710CardRecyclingOrg(unsigned char holding, unsigned char turnover, unsigned char recycling) {
    T710_OP_BEGIN("T710CardRecyclingOrg");
    if (!g_commData || g_commData->enableCardRecycling == 0)
        return PrtLogFail(SDK_libVTRetransfer710_Status_FunctionNotSupport, T710_GBK("该功能接口暂不支持"));
    if (holding == 0) {
        if (turnover != 0 || recycling > 2) return PrtLogFail(0, "");
        return PrtLogFail(T710RightRecoverToLeftEjectCardOrg(), "");
    }
    if (holding == 1) {
        if (turnover != 0) return PrtLogFail(0, "");
        if (recycling == 0) {
            const int code = T710LeftRecoverToRightEjectCardOrg(0);
            if (code != 0) return PrtLogFail(code, "");
            return PrtLogFail(T710LeftRecoverToRightEjectCardOrg(1), "");
        }
        if (recycling == 1) return PrtLogFail(T710LeftRecoverToRightEjectCardOrg(1), "");
        return PrtLogFail(0, "");
    }
    return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("传入参数超出范围,持卡位置只有0和1"));
}

int T710CardInjectStopOrg(unsigned char entrance) {
    T710_OP_BEGIN("T710CardInjectStopOrg");
    if (!g_commData || g_commData->enableCardInjectStop == 0) return SDK_libVTRetransfer710_Status_FunctionNotSupport;
    if (entrance != 0) return PrtLogFail(0, "");
    static const uint8_t payload[8] = {0x02, 0, 0, 0, 0, 0, 0, 0};
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1C, 0xAA, 0x8F, 0x00, payload, 8, reply, sizeof reply, &rlen), "");
}

int T710CardInjectPlusOrg(unsigned char entrance, unsigned char turnover) {
    T710_OP_BEGIN("T710CardInjectPlusOrg");
    if (!g_commData || g_commData->enableCardInjectPlus == 0) return SDK_libVTRetransfer710_Status_FunctionNotSupport;
    if (entrance > 2) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, "");
    int code = 0;
    if (entrance <= 1) {
        if ((code = StatusTest(false)) != 0) return code;
        unsigned char pos = 0;
        if ((code = T710PrtHaveCardExOrg(&pos)) != 0) return PrtLogFail(code, "");
        if (pos != 0) return PrtLogFail(SDK_libVTRetransfer710_Status_PrinterAlreadyHadCard, T710_GBK("打印机已经有卡"));
        if (entrance == 0) {
            int feeder = 0;
            if ((code = T710IsFeederNoEmptyOrg(&feeder)) != 0) return PrtLogFail(code, "");
            if (!feeder) return PrtLogFail(SDK_libVTRetransfer710_Status_CardFeederEmpty, T710_GBK("卡盒空"));
        }
    }
    const uint8_t payload[8] = {entrance, 0, 0, 0, 0, 0, 0, 0};
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1B, 0x50, turnover, 0x00, payload, 8, reply, sizeof reply, &rlen), "");
}

int T710PreCardInjectOrg(unsigned char mode) {
    T710_OP_BEGIN("T710PreCardInjectOrg");
    if (!g_commData || g_commData->enablePreCardInject == 0) return SDK_libVTRetransfer710_Status_FunctionNotSupport;
    return PrtLogFail(T710PrintBeginOrg(mode), "");
}

}  // namespace t710
