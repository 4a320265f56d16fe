#include "ops/M420CardPath.h"

#include <cstdio>

#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Packets.h"
#include "transport/M420Port.h"

namespace m420 {
namespace {

const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";
// "打印机内部出错 errorStatus！ = 0x45"
const char kPrinterError[] = "\xB4\xF2\xD3\xA1\xBB\xFA\xC4\xDA\xB2\xBF\xB3\xF6\xB4\xED errorStatus\xA3\xA1 = 0x45";
// "设置模式中，请退出"
const char kSetupMode[] = "\xC9\xE8\xD6\xC3\xC4\xA3\xCA\xBD\xD6\xD0\xA3\xAC\xC7\xEB\xCD\xCB\xB3\xF6";
// "传入参数范围超过[1,8]"
const char kSensorRange[] = "\xB4\xAB\xC8\xEB\xB2\xCE\xCA\xFD\xB7\xB6\xCE\xA7\xB3\xAC\xB9\xFD[1,8]";

constexpr int kStepPolls = 131;
constexpr uint32_t kStepPauseMs = 500;
constexpr uint32_t kWaitPauseMs = 200;

bool IsStepEnd(uint32_t mainWord) { return mainWord == kMainStep0102 || mainWord == kMainStep0302; }

void LogStatusError(const M420RawStatus& st) {
    t710::PrtLogPrintf(t710::kLogError, "%s", M420StatusText(st).c_str());
}

// ---- 3-in-1 reader hook ----
// Whether the attached 3-in-1 reader holds a card: the reader operations
// open the reader, ask it in its "already open" form and close it again
// (closing also after a failure, whose code ends the position query).
// Until they land the reader counts as empty.
int ReaderHoldsCard(bool* holds) {
    *holds = false;
    return 0;
}

}  // namespace

bool M420IsCardJamError(uint32_t errorWord) {
    switch (errorWord) {
    case 0x01050045: case 0x02050045: case 0x03030045: case 0x03040045: case 0x03050045: case 0x04050045:
        return true;
    default:
        return false;
    }
}

int M420QeQueryRawStatus(M420RawStatus* st) {
    return M420QeCheckStatusOrg(nullptr, nullptr, &st->mainStatus, nullptr, &st->errorStatus, &st->warningStatus,
                                &st->mainCode, &st->subCode, nullptr, 0, nullptr);
}

std::string M420StatusText(const M420RawStatus& st) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "MainStatus[0x%08x], ErrorStatus[0x%08x], WarningStatus[0x%08x], maincode[%x], subcode[%x]",
                  st.mainStatus, st.errorStatus, st.warningStatus, st.mainCode, st.subCode);
    return text;
}

int M420QeStatusGate(M420RawStatus* out) {
    M420RawStatus st;
    const int code = M420QeQueryRawStatus(&st);
    if (out) *out = st;
    if (code != 0) return code;
    if (st.errorStatus != kErrorNone)
        return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, kPrinterError, M420StatusText(st).c_str());
    if (st.mainStatus == kMainSetupMode) return t710::PrtLogFail(SDK_libVTDirect420_Status_SetMode, kSetupMode);
    return 0;
}

int M420QeGetCardPosOrg(int* pPos) {
    t710::T710OpFrame frame("M420QeGetCardPosOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("pPos", pPos);
    if (!LibraryInitialised() || !g_commData) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (!pPos) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    const uint8_t cmd[16] = {0x1C, 0xAA, 0x8C, 0x00, 0x08, 0x00, 0x00, 0x00};
    uint8_t reply[8] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, sizeof cmd, reply, sizeof reply, &got, nullptr))
        return t710::PrtLogFail(code, "");
    uint8_t pos = 0;
    if (int code = VQPLParseCardPos(reply, got, &pos)) return t710::PrtLogFail(code, "");
    if (pos != 0) {
        *pPos = pos;
        return t710::PrtLogFail(0, "");
    }
    const bool readerConfigured = g_commData->readerVendor == "DeCard" && g_commData->readerModel == "0";
    if (readerConfigured) {
        uint8_t b[12] = {};
        uint16_t w = 0;
        uint8_t last = 0;
        if (int code = M420QePrtUphold4Org(0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9],
                                           &b[10], &b[11], &w, &last))
            return t710::PrtLogFail(code, "");
        if (b[0] == 1) {
            bool holds = false;
            if (int code = ReaderHoldsCard(&holds)) return t710::PrtLogFail(code, "");
            if (holds) {
                *pPos = kCardPos3In1Reader;
                return t710::PrtLogFail(0, "");
            }
        }
    }
    M420RawStatus st;
    if (int code = M420QeQueryRawStatus(&st)) return t710::PrtLogFail(code, "");
    *pPos = st.mainStatus == kMainPos8 ? kCardPosMainWord030B : kCardPosNone;
    return t710::PrtLogFail(0, "");
}

int M420QePrtUphold4Org(uint8_t mode, uint8_t* out1, uint8_t* out2, uint8_t* out3, uint8_t* out4, uint8_t* out5,
                        uint8_t* out6, uint8_t* out7, uint8_t* out8, uint8_t* out9, uint8_t* out10, uint8_t* out11,
                        uint8_t* out12, uint16_t* out13, uint8_t* out14) {
    t710::T710OpFrame frame("M420QePrtUphold4Org");
    if (frame.status() != 0) return frame.status();
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    uint8_t* bytes[12] = {out1, out2, out3, out4, out5, out6, out7, out8, out9, out10, out11, out12};
    for (uint8_t* p : bytes)
        if (!p) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    if (!out13 || !out14) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    const uint8_t cmd[8] = {0x1C, 0x72, 0x4D, 0x04, 0, 0, 0, 0};
    uint8_t reply[260] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, sizeof cmd, reply, sizeof reply, &got, nullptr))
        return t710::PrtLogFail(code, "");
    uint8_t values[12] = {};
    if (int code = VQPLParseUphold4(reply, got, values, out13, out14)) return t710::PrtLogFail(code, "");
    for (int i = 0; i < 12; ++i) *bytes[i] = values[i];
    return t710::PrtLogFail(0, "");
}

int M420QeSensorStatusOrg(uint32_t* pSensor) {
    t710::T710OpFrame frame("M420QeSensorStatusOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("pSensor", pSensor);
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (!pSensor) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    const uint8_t cmd[7] = {0x1D, 0x54, 0x02, 0x00, 0x7F, 0xFF, 0xFF};
    uint8_t reply[13] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, sizeof cmd, reply, sizeof reply, &got, nullptr))
        return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParseSensorStatus(reply, got, pSensor), "");
}

int M420QeGetSensorPosStatusOrg(uint8_t sensor, uint8_t* state) {
    t710::T710OpFrame frame("M420QeGetSensorPosStatusOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("sensor", sensor);
    frame.Param("state", state);
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (!state) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "");
    if (sensor < 1 || sensor > 8) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, kSensorRange);
    uint32_t word = 0;
    if (int code = M420QeSensorStatusOrg(&word)) return t710::PrtLogFail(code, "");
    static const int kBit[9] = {0, 28, 29, 17, 18, 19, 26, 15, 20};
    const uint8_t bit = static_cast<uint8_t>(word >> kBit[sensor] & 1u);
    *state = sensor == 8 ? static_cast<uint8_t>(bit ^ 1u) : bit;
    return t710::PrtLogFail(0, "");
}

int M420QeSyncCardChnlMoveRst(uint8_t target) {
    t710::T710OpFrame frame("M420QeSyncCardChnlMoveRst");
    if (frame.status() != 0) return frame.status();
    frame.Param("target", target);
    if (!g_commData || g_commData->stepCardInject == 0) return 0;
    for (int poll = 0; poll < kStepPolls; ++poll) {
        M420RawStatus st;
        if (int code = M420QeQueryRawStatus(&st)) return code;
        if (st.errorStatus != kErrorNone) {
            LogStatusError(st);
            return SDK_libVTDirect420_Status_Error;
        }
        int pos = 0;
        if (int code = M420QeGetCardPosOrg(&pos)) return code;
        if (pos == target) return 0;
        vtpq5x::VTSleep(kStepPauseMs);
    }
    switch (target) {
    case kCardPosPrint: return SDK_libVTDirect420_Status_WaitForPrtPosTimeout;
    case kCardPosTurner: return SDK_libVTDirect420_Status_WaitForTurnerPosTimeout;
    case kCardPosContact: return SDK_libVTDirect420_Status_WaitForPrtContactPosTimeout;
    case kCardPosContactless: return SDK_libVTDirect420_Status_WaitForPrtContactlessPosTimeout;
    case kCardPos3In1Reader: return SDK_libVTDirect420_Status_WaitFor3In1ReaderPosTimeout;
    case kCardPosMagSwipe: return SDK_libVTDirect420_Status_WaitForPrtMagCardSwipPosTimeout;
    case kCardPosMagPreSwipe: return SDK_libVTDirect420_Status_WaitForPrtMagCardPreBrushPosTimeout;
    default: return SDK_libVTDirect420_COMM_WaitForPrtReadyTimeout;
    }
}

int M420QeCardMoveWaitDone() {
    t710::T710OpFrame frame("M420QeCardMoveWaitDone");
    if (frame.status() != 0) return frame.status();
    int polls = 1;
    M420RawStatus st;
    if (int code = M420QeQueryRawStatus(&st)) return code;
    while (st.errorStatus == kErrorNone) {
        if (st.mainStatus == kMainHoldingCard) return 0;
        if (st.mainStatus == kMainSetupMode) return SDK_libVTDirect420_Status_SetMode;
        if (IsStepEnd(st.mainStatus)) {
            for (int round = 0; round < 4; ++round) {
                vtpq5x::VTSleep(kWaitPauseMs);
                if (int code = M420QeQueryRawStatus(&st)) return code;
                if (st.errorStatus != kErrorNone) break;
                if (IsStepEnd(st.mainStatus)) return 0;
            }
            if (st.errorStatus != kErrorNone) break;
        } else {
            vtpq5x::VTSleep(kWaitPauseMs);
        }
        // Without a bound a printer that never settles would hold the caller for ever.
        if (polls >= kCardMoveWaitPolls) return SDK_libVTDirect420_COMM_WaitForPrtReadyTimeout;
        ++polls;
        if (int code = M420QeQueryRawStatus(&st)) return code;
    }
    LogStatusError(st);
    return SDK_libVTDirect420_Status_Error;
}

}  // namespace m420
