#include "ops/M420CardBase.h"

#include <cstdio>
#include <cstring>

#include "readers/M420Text.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Packets.h"
#include "transport/M420Port.h"

namespace m420 {
namespace {

void Head8(uint8_t* b, uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t arg, uint32_t count, int total) {
    std::memset(b, 0, static_cast<size_t>(total));
    b[0] = cls;
    b[1] = cmd;
    b[2] = sub;
    b[3] = arg;
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(count >> (8 * i));
}

// A short command with an 8-byte reply.
int Simple(const uint8_t* cmd, int len) {
    uint8_t reply[8] = {};
    int got = 0;
    return Exchange(cmd, len, reply, sizeof reply, &got);
}

}  // namespace

std::string Local(const char* utf8) { return Gbk(utf8); }

const char* MsgNotInit() {
    static const std::string text = Gbk("动态库未初始化");
    return text.c_str();
}
const char* MsgNull() {
    static const std::string text = Gbk("传入指针为空");
    return text.c_str();
}
const char* MsgRange() {
    static const std::string text = Gbk("传入参数超出范围");
    return text.c_str();
}

int Exchange(const uint8_t* cmd, int cmdLen, uint8_t* reply, int replyCap, int* replyLen) {
    return VTPortWriteAndRead_EX(cmd, cmdLen, reply, replyCap, replyLen, nullptr);
}

int QueryRawStatus(RawStatus& s) {
    M420RawStatus st;
    const int code = M420QeQueryRawStatus(&st);
    s.main = st.mainStatus;
    s.error = st.errorStatus;
    s.warning = st.warningStatus;
    s.mainCode = st.mainCode;
    s.subCode = st.subCode;
    return code;
}

std::string StatusText(const RawStatus& s) {
    return Fmt("MainStatus[0x%08x], ErrorStatus[0x%08x], WarningStatus[0x%08x], maincode[%x], subcode[%x]", s.main,
               s.error, s.warning, s.mainCode, s.subCode);
}

int StatusGate(RawStatus& s) {
    M420RawStatus st;
    const int code = M420QeStatusGate(&st);
    s.main = st.mainStatus;
    s.error = st.errorStatus;
    s.warning = st.warningStatus;
    s.mainCode = st.mainCode;
    s.subCode = st.subCode;
    return code;
}

bool IsCardJam(uint32_t e) { return M420IsCardJamError(e); }

int ReadHwConfig(HwConfig& hw) {
    uint8_t b[12] = {};
    uint16_t w = 0;
    uint8_t last = 0;
    if (int code = M420QePrtUphold4Org(0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10],
                                       &b[11], &w, &last))
        return code;
    hw.reader3in1 = b[0];
    hw.contact = b[1];
    hw.contactless = b[2];
    hw.turner = b[3];
    hw.encoder = b[8];
    hw.feederSensor = b[6];
    return 0;
}

bool Reader3In1Configured() {
    return g_commData != nullptr && g_commData->readerLoaded != 0 && g_commData->readerModelFlag == 1;
}

int CardPosition(int* pos) { return M420QeGetCardPosOrg(pos); }
int ConfirmPosition(uint8_t target) { return M420QeSyncCardChnlMoveRst(target); }
int SensorState(uint8_t sensor, uint8_t* state) { return M420QeGetSensorPosStatusOrg(sensor, state); }
int WaitMoveDone() { return M420QeCardMoveWaitDone(); }

int CardTakeIn(uint8_t turnOver) {
    uint8_t cmd[16];
    Head8(cmd, 0x1B, 0x50, turnOver, 0, 8, 16);
    return Simple(cmd, 16);
}

int StationStep(uint8_t kind, uint8_t step) {
    uint8_t cmd[24];
    Head8(cmd, 0x1C, 0xAA, 0x80, 0, 16, 24);
    std::memcpy(cmd + 8, "RFID Find Card", 14);
    cmd[22] = kind;
    cmd[23] = step;
    return Simple(cmd, 24);
}

int StationLeave(uint8_t step) {
    uint8_t cmd[24];
    VQPLBuildRFIDEject(cmd, nullptr, step);
    return Simple(cmd, 24);
}

int PrintEnd() {
    uint8_t cmd[16];
    Head8(cmd, 0x1B, 0x45, 0, 0, 8, 16);
    return Simple(cmd, 16);
}

int ReadCardSettings(uint16_t v[4]) {
    uint8_t cmd[8];
    int n = 0;
    VQPLBuildSetCard(cmd, &n, 'r', 0, 0, 0, 0);
    uint8_t r[40] = {};
    int len = 0;
    if (int code = Exchange(cmd, n, r, sizeof r, &len)) return code;
    return VQPLParseSetCard(r, len, &v[0], &v[1], &v[2], &v[3]);
}

int WriteCardSettings(const uint16_t v[4]) {
    uint8_t cmd[40];
    int n = 0;
    VQPLBuildSetCard(cmd, &n, 'w', v[0], v[1], v[2], v[3]);
    uint8_t r[40] = {};
    int len = 0;
    return Exchange(cmd, n, r, sizeof r, &len);
}

int FeederEmpty(bool* empty) {
    HwConfig hw;
    if (int code = ReadHwConfig(hw)) return code;
    if (hw.feederSensor == 0) {
        *empty = false;
        return 0;
    }
    uint32_t word = 0;
    if (int code = M420QeSensorStatusOrg(&word)) return code;
    const bool bit = ((word >> 24) & 4u) != 0;
    const std::string series = g_commData ? g_commData->prtSeries : std::string();
    if (series == "M420Qe") *empty = !bit;
    else if (series == "M420C") *empty = bit;
    return 0;
}

int ChannelHasCard(uint8_t* flag) {
    uint8_t cmd[16];
    VQPLBuildCardStatus(cmd, nullptr);
    uint8_t r[8] = {};
    int len = 0;
    if (int code = Exchange(cmd, 16, r, sizeof r, &len)) return code;
    return VQPLParseCardPos(r, len, flag);
}

}  // namespace m420
