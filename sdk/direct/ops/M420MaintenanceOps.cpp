#include "ops/M420MaintenanceOps.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ops/M420CardBase.h"
#include "ops/M420InfoReplies.h"
#include "ops/M420MagOps.h"
#include "readers/M420MagModule.h"
#include "readers/M420Text.h"
#include "render/T710CardJobParam.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/M420Images.h"
#include "runtime/M420Scramble.h"
#include "runtime/T710LocalText.h"
#include "runtime/T710ExportFrame.h"
#include "transport/M420Packets.h"

namespace m420 {
namespace {

using t710::PrtLogFail;

#define M420_OP(name)                  \
    t710::T710OpFrame frame(name);     \
    if (frame.status() != 0) return frame.status()

#define M420_TRY(expr)                            \
    do {                                          \
        if (int code_ = (expr)) return PrtLogFail(code_, ""); \
    } while (0)

void Query8(uint8_t* cmd, uint8_t cmdByte, uint8_t sub, uint8_t arg) {
    const uint8_t b[8] = {0x1C, cmdByte, sub, arg, 0, 0, 0, 0};
    std::memcpy(cmd, b, 8);
}

int NotInit() { return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit()); }

// The version text of the library's block, "error version" when it cannot be had.
std::string LibraryVersion() {
    char pub[8192] = {};
    const std::string lib = ModuleFolder() + kLibraryFile;
    if (GetAppendedPublicInfo(lib.c_str(), "Public", pub, sizeof pub) <= 0) return "error version";
    const std::string p = pub;
    const size_t at = p.find(kVersionLabel);
    if (at == std::string::npos) return "error version";
    const size_t from = at + std::strlen(kVersionLabel);
    const size_t end = p.find_first_of("\r\n", from);
    return p.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

int M420QeEthernetSetupOrg(int mode, unsigned char* printerId, unsigned char* addressType, unsigned int* address,
                           unsigned int* gateway, unsigned int* mask) {
    M420_OP("M420QeEthernetSetupOrg");
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return NotInit();
    if (!printerId || !addressType || !address || !gateway || !mask)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "");
    if (*addressType != 0 && *addressType != 0x80)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter,
                          Local("传入参数IPAddressType无效，必须是0或0x80").c_str());
    uint8_t reply[260] = {};
    int got = 0;
    if (mode == 0) {
        uint8_t cmd[8];
        Query8(cmd, 0x72, 0x45, 0);
        M420_TRY(CardExchange(cmd, 8, reply, sizeof reply, &got));
        EthernetSettings e;
        M420_TRY(ParseEthernet(reply, got, &e));
        *printerId = e.printerId;
        *addressType = e.addressType;
        *address = e.address;
        *gateway = e.gateway;
        *mask = e.mask;
        return PrtLogFail(0, "");
    }
    if (mode == 1) {
        EthernetSettings e;
        e.printerId = *printerId;
        e.addressType = *addressType;
        e.address = *address;
        e.gateway = *gateway;
        e.mask = *mask;
        uint8_t cmd[40];
        int n = 0;
        BuildEthernetWrite(cmd, &n, e);
        M420_TRY(CardExchange(cmd, n, reply, sizeof reply, &got));
        return PrtLogFail(CardExchange(cmd, n, reply, sizeof reply, &got), "");
    }
    return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, Local("传入参数mode无效，必须是0或1").c_str());
}

int M420QeSetFilmOptOrg(bool write, unsigned int key, char* value, unsigned int valueLen) {
    M420_OP("M420QeSetFilmOptOrg");
    frame.Param("write", write);
    frame.Param("key", key);
    frame.Param("valueLen", valueLen);
    if (!value) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (!LibraryInitialised()) return NotInit();
    if (key > 2) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, Local("key值得范围是[0,2]").c_str());
    if (key == 1) {
        // Read as a decimal number: a text without digits reads as 0.
        const long v = std::strtol(value, nullptr, 10);
        if (v < 0 || v > 255)
            return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, Local("O层数值得范围是[0,255]").c_str());
    }
    if (valueLen < 2) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, Local("valueLen值必须大于等于2").c_str());
    return PrtLogFail(t710::VTDRAW::card::ImgUtilSetFilmOpt(write ? 1 : 0, key, value, valueLen), "");
}

int M420QePrtGetModelIDOrg(unsigned char* modelId) {
    M420_OP("M420QePrtGetModelIDOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!modelId) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("ucModelID 传入指针为空").c_str());
    uint8_t cmd[8];
    Query8(cmd, 0x72, 0x81, 0);
    uint8_t reply[17] = {};
    int got = 0;
    M420_TRY(CardExchange(cmd, 8, reply, sizeof reply, &got));
    return PrtLogFail(ParseModelId(reply, got, modelId), "");
}

int M420QePrtGetCardInfoOrg(unsigned int* issueNumber) {
    M420_OP("M420QePrtGetCardInfoOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!issueNumber) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("ucissueNumber 传入指针为空").c_str());
    uint8_t cmd[8];
    Query8(cmd, 0x72, 0x4D, 0x01);
    uint8_t reply[40] = {};
    int got = 0;
    M420_TRY(CardExchange(cmd, 8, reply, sizeof reply, &got));
    uint32_t number = 0;
    M420_TRY(VQPLParseCardInfo(reply, got, nullptr, &number, nullptr));
    *issueNumber = number & 0xFFFFFFu;
    return PrtLogFail(0, "");
}

int M420QeGetCardPrtBootOrg(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2) {
    M420_OP("M420QeGetCardPrtBootOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!mainBoot || !subBoot1 || !subBoot2) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    uint8_t cmd[8];
    Query8(cmd, 0x72, 0x49, 0x02);
    uint8_t reply[40] = {};
    int got = 0;
    M420_TRY(CardExchange(cmd, 8, reply, sizeof reply, &got));
    uint32_t a = 0, b = 0, c = 0;
    M420_TRY(ParseBoot(reply, got, &a, &b, &c));
    *mainBoot = a;
    *subBoot1 = b;
    *subBoot2 = c;
    return PrtLogFail(0, "");
}

int M420QePrtRecordErrCodeOrg(unsigned char* errCodes) {
    M420_OP("M420QePrtRecordErrCodeOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!errCodes) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("ucPrtErrCodes 传入指针为空").c_str());
    const uint8_t cmd[3] = {0x1D, 0x52, 0x84};
    uint8_t reply[2048] = {};
    int got = 0;
    M420_TRY(CardExchange(cmd, 3, reply, sizeof reply, &got));
    if (got > 0) std::memcpy(errCodes, reply, static_cast<size_t>(got < 2048 ? got : 2048));
    return PrtLogFail(0, "");
}

int M420QeGetPrtCleanInfoOrg(unsigned int* cleanCount, unsigned int* cleanMax, unsigned int* previous,
                             unsigned int* tableIndex, unsigned char* periodTable) {
    M420_OP("M420QeGetPrtCleanInfoOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!cleanCount || !cleanMax || !previous || !tableIndex || !periodTable)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    const uint8_t cmd[3] = {0x1D, 0x52, 0x89};
    uint8_t reply[133] = {};
    int got = 0;
    M420_TRY(CardExchange(cmd, 3, reply, sizeof reply, &got));
    uint32_t a = 0, b = 0, c = 0, d = 0;
    char table[96] = {};
    M420_TRY(VQPLParseCleanInfo(reply, got, &a, &b, &c, &d, table));
    *cleanCount = a;
    *cleanMax = b;
    *previous = c;
    *tableIndex = d;
    std::memcpy(periodTable, table, strnlen(table, 90));
    return PrtLogFail(0, "");
}

int M420QeEnterCleanModeOrg() {
    M420_OP("M420QeEnterCleanModeOrg");
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24];
    int n = 0;
    VQPLBuildCleanMode(cmd, &n);
    uint8_t reply[8] = {};
    int got = 0;
    return PrtLogFail(CardExchange(cmd, n, reply, sizeof reply, &got), "");
}

int M420QePrintTestOrg() {
    M420_OP("M420QePrintTestOrg");
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24] = {0x1D, 0x54, 0x04};
    // The printer answers nothing: the command is only written.
    return PrtLogFail(CardExchange(cmd, sizeof cmd, nullptr, 0, nullptr), "");
}

int M420QeOprRetryCtrlOrg(unsigned int mode, unsigned char tryTimes) {
    M420_OP("M420QeOprRetryCtrlOrg");
    frame.Param("iMode", mode);
    frame.Param("cTryTimes", tryTimes);
    if (!LibraryInitialised()) return NotInit();
    if (g_commData == nullptr) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("g_commData对象为空").c_str());
    if (mode & 1u) {
        g_commData->readRetry = 1;
        g_commData->readRetryCount = tryTimes;
    }
    if (mode & 2u) {
        g_commData->writeRetry = 1;
        g_commData->writeRetryCount = tryTimes;
    }
    return PrtLogFail(0, "");
}

int M420QeSetMagCardOptOrg(unsigned char mode) {
    M420_OP("M420QeSetMagCardOptOrg");
    frame.Param("ucMode", mode);
    uint16_t err = 0;
    return PrtLogFail(ACTWriteTrackOpt(mode, &err), "");
}

int M420QeGetDLibInfoOrg(void* info, int* len) {
    M420_OP("M420QeGetDLibInfoOrg");
    if (!LibraryInitialised()) return NotInit();
    if (!info || !len) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    const std::string lib = ModuleFolder() + kLibraryFile;
    // The block's labels are GBK: the caller gets them in its locale's code set.
    std::vector<char> block(65536);
    if (GetAppendedPublicInfo(lib.c_str(), "Public", block.data(), static_cast<int>(block.size())) < 1)
        return PrtLogFail(SDK_libVTDirect420_COMM_NotFindData, "");
    const std::string text = t710::GbkToLocal(block.data());
    if (static_cast<int>(text.size()) >= *len) return PrtLogFail(SDK_libVTDirect420_COMM_NotFindData, "");
    std::memcpy(info, text.c_str(), text.size() + 1);
    *len = static_cast<int>(text.size());
    return PrtLogFail(0, "");
}

int M420QeGetDLibVersionOrg(char* version, int* len) {
    M420_OP("M420QeGetDLibVersionOrg");
    if (!version || !len) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    const std::string text = LibraryVersion();
    if (text.empty()) return PrtLogFail(SDK_libVTDirect420_XML_IMGLibVersionNotMatch, "");
    if (*len < static_cast<int>(text.size()) + 1) return PrtLogFail(SDK_libVTDirect420_COMM_BufferTooLow, "");
    std::memcpy(version, text.c_str(), text.size() + 1);
    *len = static_cast<int>(text.size());
    return PrtLogFail(0, "");
}

}  // namespace m420
