#include "ops/M420CardBase.h"

#include "ops/M420DeviceOps.h"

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

std::string Local(const char* utf8) { return LocalText(utf8); }

const char* MsgNotInit() {
    static const std::string text = LocalText("动态库未初始化");
    return text.c_str();
}
const char* MsgNull() {
    static const std::string text = LocalText("传入指针为空");
    return text.c_str();
}
const char* MsgRange() {
    static const std::string text = LocalText("传入参数超出范围");
    return text.c_str();
}

int CardExchange(const uint8_t* cmd, int cmdLen, uint8_t* reply, int replyCap, int* replyLen) {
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
    return 0;
}

bool Reader3In1Configured() {
    return g_commData != nullptr && g_commData->readerLoaded != 0 && g_commData->readerModelFlag == 1;
}

int CardPosition(int* pos) { return M420QeGetCardPosOrg(pos); }
int ConfirmPosition(uint8_t target) { return M420QeSyncCardChnlMoveRst(target); }
int SensorState(uint8_t sensor, uint8_t* state) { return M420QeGetSensorPosStatusOrg(sensor, state); }
int WaitMoveDone() { return M420QeCardMoveWaitDone(); }

int CardTakeIn(uint8_t turnOver) { return M420QePrintBeginOrg(turnOver); }
int StationStep(uint8_t kind, uint8_t step) { return M420QeRFIDInjectOrg(kind, step); }
int StationLeave(uint8_t step) { return M420QeRFIDEjectOrg(step); }

int PrintEnd() {
    uint8_t cmd[16] = {0x1B, 0x45, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00};
    uint8_t reply[8] = {};
    int got = 0;
    return CardExchange(cmd, 16, reply, sizeof reply, &got);
}

int ReadCardSettings(uint16_t v[4]) { return M420QeSetCardOrg(0, &v[0], &v[1], &v[2], &v[3]); }

int WriteCardSettings(const uint16_t v[4]) {
    uint16_t w[4] = {v[0], v[1], v[2], v[3]};
    return M420QeSetCardOrg(1, &w[0], &w[1], &w[2], &w[3]);
}

int FeederEmpty(bool* empty) {
    int flag = *empty ? 1 : 0;
    const int code = M420QeIsFeederEmptyOrg(&flag);
    if (code == 0) *empty = flag != 0;
    return code;
}

int ChannelHasCard(uint8_t* flag) { return M420QePrtHaveCardOrg(flag); }

}  // namespace m420
