#include "ops/T710SettingsOps.h"

#include <cstring>

#include "ops/T710OpCommon.h"
#include "ops/T710StatusOps.h"

namespace t710 {
namespace {

const char kNull[] = "传入指针为空";
const char kMode[] = "传入参数mode无效，必须是0或1";

int Send(const uint8_t* packet, int len, uint8_t* reply, int* rlen) {
    return OpExchange(packet, len, reply, 260, rlen);
}

}  // namespace

// The set-up-mode check; a failure is logged in the caller's scope, once.
int T710SetupModeCheck() {
    unsigned int mainStatus = 0;
    const int code = T710CheckStatusOrg(nullptr, nullptr, nullptr, &mainStatus, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, false);
    if (code != 0) return PrtLogFail(code, "");
    if (mainStatus == kMainSetupMode)
        return PrtLogFail(SDK_libVTRetransfer710_Status_SetMode, T710_GBK("设置模式中，请退出"));
    return 0;
}

int T710PrtFilmRWOrg(int mode, unsigned char* ribbonType, unsigned char* filmType, unsigned char* ribbonNearEnd,
                     unsigned char* filmNearEnd) {
    T710_OP_BEGIN("T710PrtFilmRWOrg");
    if (!ribbonType || !filmType || !ribbonNearEnd || !filmNearEnd) return T710_NULL_FAIL(kNull);
    if (mode == 1 && (*ribbonNearEnd > 100 || *filmNearEnd > 100))
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("余量通知值必须在[0,100]范围内"));
    int code = T710SetupModeCheck();
    if (code != 0) return code;
    uint8_t packet[40], reply[260] = {};
    int len = 0, rlen = 0;
    if (mode != 0 && mode != 1) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, T710_GBK(kMode));
    VQPLBuildFilmRW('r', 0, 0, 0, 0, packet, &len);
    if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
    if (mode == 0)
        return PrtLogFail(VQPLParseFilmRW(reply, rlen, ribbonType, filmType, ribbonNearEnd, filmNearEnd), "");
    // The types are the printer's own: a write repeats what was read.
    uint8_t discardR = 0, discardF = 0;
    if ((code = VQPLParseFilmRW(reply, rlen, ribbonType, filmType, &discardR, &discardF)) != 0)
        return PrtLogFail(code, "");
    VQPLBuildFilmRW('w', *ribbonType, *filmType, *ribbonNearEnd, *filmNearEnd, packet, &len);
    std::memset(reply, 0, sizeof reply);
    if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseFilmRW(reply, rlen, ribbonType, filmType, ribbonNearEnd, filmNearEnd), "");
}

int T710AdvancedConfigRWOrg(int mode, unsigned char* buzzer, unsigned char* powerOff, unsigned char* sleep,
                            char* y, char* m, char* c, char* k, char* yBack, char* mBack, char* cBack, char* kBack,
                            short* secondOffset) {
    T710_OP_BEGIN("T710AdvancedConfigRWOrg");
    char* shiftPtrs[8] = {y, m, c, k, yBack, mBack, cBack, kBack};
    uint8_t packet[40], reply[260] = {};
    int len = 0, rlen = 0, code = 0;
    if (mode == 0) {
        VQPLBuildAdvancedConfig('r', 0, 0, 0, nullptr, 0, packet, &len);
    } else if (mode == 1) {
        if (!buzzer || !powerOff || !sleep) return T710_NULL_FAIL(kNull);
        if (*buzzer > 1) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("设置蜂鸣关闭只有0和1"));
        if (*powerOff > 120)
            return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("延时关机时间范围为[0,120]"));
        if (*sleep > 120) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("节能时间范围为[0,120]"));
        for (char* p : shiftPtrs)
            if (!p) return T710_NULL_FAIL(kNull);
        if (!secondOffset) return T710_NULL_FAIL(kNull);
        int8_t shifts[8];
        for (int i = 0; i < 8; ++i) shifts[i] = static_cast<int8_t>(*shiftPtrs[i]);
        VQPLBuildAdvancedConfig('w', *buzzer, *powerOff, *sleep, shifts, *secondOffset, packet, &len);
    } else {
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, T710_GBK(kMode));
    }
    if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
    int8_t shifts[8] = {};
    int16_t offset = 0;
    uint8_t b = 0, p = 0, s = 0;
    if ((code = VQPLParseAdvancedConfig(reply, rlen, &b, &p, &s, shifts, &offset)) != 0) return PrtLogFail(code, "");
    if (buzzer) *buzzer = b;
    if (powerOff) *powerOff = p;
    if (sleep) *sleep = s;
    for (int i = 0; i < 8; ++i)
        if (shiftPtrs[i]) *shiftPtrs[i] = static_cast<char>(shifts[i]);
    if (secondOffset) *secondOffset = offset;
    return PrtLogFail(0, "");
}

int T710SetCardOrg(int mode, unsigned short* cardType, unsigned short* frontOrth, unsigned short* backOrth,
                   unsigned short* stdExit, unsigned short* errorExit, unsigned short* ss, unsigned short* ejectSide) {
    T710_OP_BEGIN("T710SetCardOrg");
    unsigned short* v[7] = {cardType, frontOrth, backOrth, stdExit, errorExit, ss, ejectSide};
    for (unsigned short* p : v)
        if (!p) return T710_NULL_FAIL(kNull);
    if (mode == 1) {
        if (*frontOrth > 5 || *backOrth > 5)
            return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("矫形时间范围为[0,5]"));
        if (*stdExit > 3 || *errorExit > 3 || *ss > 3 || *ejectSide > 2)
            return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, T710_GBK("传入参数值超出范围"));
    }
    int code = T710SetupModeCheck();
    if (code != 0) return code;
    uint8_t packet[40], reply[260] = {};
    int len = 0, rlen = 0;
    if (mode == 0) {
        VQPLBuildSetCard('r', nullptr, packet, &len);
    } else if (mode == 1) {
        uint16_t values[7];
        for (int i = 0; i < 7; ++i) values[i] = *v[i];
        VQPLBuildSetCard('w', values, packet, &len);
    } else {
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, T710_GBK(kMode));
    }
    if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
    return PrtLogFail(VQPLParseSetCard(reply, rlen, v), "");
}

int T710EthernetSetupOrg(int mode, unsigned char* printerId, unsigned char* ipType, unsigned int* ip,
                         unsigned int* gateway, unsigned int* mask) {
    T710_OP_BEGIN("T710EthernetSetupOrg");
    if (!printerId || !ipType || !ip || !gateway || !mask)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    if (mode == 1 && *ipType != 0 && *ipType != 0x80)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond,
                          T710_GBK("传入参数IPAddressType无效，必须是0或0x80"));
    int code = T710SetupModeCheck();
    if (code != 0) return code;
    uint8_t packet[40], reply[260] = {};
    int len = 0, rlen = 0;
    if (mode == 0) {
        VQPLBuildEthernetSetup('r', 0, 0, 0, 0, 0, packet, &len);
        if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
        return PrtLogFail(VQPLParseEthernetSetup(reply, rlen, printerId, ipType, ip, gateway, mask), "");
    }
    // Any other mode is refused like the other groups, not answered with a
    // success that did nothing.
    if (mode != 1) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, T710_GBK(kMode));
    VQPLBuildEthernetSetup('w', *printerId, *ipType, *ip, *gateway, *mask, packet, &len);
    // The printer takes the network block only when it comes twice.
    if ((code = Send(packet, len, reply, &rlen)) != 0) return PrtLogFail(code, "");
    return PrtLogFail(Send(packet, len, reply, &rlen), "");
}

int T710CardEjectHoldingSettingsRWOrg(int mode, int exitNo, unsigned char* holdingFlag) {
    T710_OP_BEGIN("T710CardEjectHoldingSettingsRWOrg");
    if (!holdingFlag) return T710_NULL_FAIL("pHoldingFlag 传入指针为空");
    if (!g_commData || g_commData->enableCardEjectHoldingSettingsRW == 0)
        return PrtLogFail(SDK_libVTRetransfer710_Status_FunctionNotSupport, "");
    // Only exit 0 has a holding setting; another exit is refused rather than
    // reported as done.
    if (exitNo != 0) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    uint8_t reply[260] = {};
    int rlen = 0;
    int code = OpFramed(0x1C, 0x72, 0x4D, 0x05, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return PrtLogFail(code, "");
    uint8_t current = 0;
    if ((code = VQPLParseEjectHolding(reply, rlen, &current)) != 0) return PrtLogFail(code, "");
    if (mode == 0) {
        *holdingFlag = current;
        return PrtLogFail(0, "");
    }
    if (current == *holdingFlag) return PrtLogFail(0, "");
    uint8_t packet[40];
    std::memcpy(packet, reply, sizeof packet);
    packet[1] = 0x77;
    packet[4] = 0x20;
    packet[14] = *holdingFlag;
    uint8_t answer[260] = {};
    return PrtLogFail(Send(packet, sizeof packet, answer, &rlen), "");
}

int T710ReadUphold4(Uphold4* out) {
    uint8_t reply[260] = {};
    int rlen = 0;
    const int code = OpFramed(0x1C, 0x72, 0x4D, 0x04, nullptr, 0, reply, sizeof reply, &rlen);
    if (code != 0) return code;
    return VQPLParseUphold4(reply, rlen, out);
}

int T710PrtUphold4Org(unsigned char* threeInOne, unsigned char* contact, unsigned char* contactless,
                      unsigned char* b13, unsigned short* w16, unsigned char* b20, unsigned char* b23,
                      unsigned int* d26, unsigned int* d32, unsigned short* w38) {
    T710_OP_BEGIN("T710PrtUphold4Org");
    if (!threeInOne || !contact || !contactless || !b13 || !w16 || !b20 || !b23 || !d26 || !d32 || !w38)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    Uphold4 u{};
    const int code = T710ReadUphold4(&u);
    if (code != 0) return PrtLogFail(code, "");
    *threeInOne = u.threeInOne, *contact = u.contact, *contactless = u.contactless, *b13 = u.b13;
    *w16 = u.w16, *b20 = u.b20, *b23 = u.b23, *d26 = u.d26, *d32 = u.d32, *w38 = u.w38;
    return PrtLogFail(0, "");
}

}  // namespace t710
