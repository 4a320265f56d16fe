#include "ops/M420DeviceOps.h"

#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include "io/T710Comm.h"
#include "ops/M420CardPath.h"
#include "render/T710FilmParts.h"
#include "transport/M420Channel.h"
#include "transport/M420Packets.h"
#include "transport/M420Port.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {
namespace {

const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

const char kNotFound[] = "\xD5\xD2\xB2\xBB\xB5\xBD\xB4\xF2\xD3\xA1\xBB\xFA\xC3\xFB";
const char kSnMode[] = "\xB2\xCE\xCA\xFD\xB4\xAB\xD6\xB5\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7\xA3\xAC\xB1\xD8\xD0\xEB\xB4\xAB" "2\xBA\xCD" "5";
const char kBusy[] = "\xB4\xF2\xD3\xA1\xBB\xFA\xD5\xFD\xC3\xA6,\xB2\xBB\xCA\xC7\xD7\xBC\xB1\xB8\xB4\xF2\xD3\xA1\xD7\xB4\xCC\xAC";
const char kNearEndRange[] = "\xB4\xAB\xC8\xEB\xB2\xCE\xCA\xFDmode\xCE\xDE\xD0\xA7\xA3\xAC\xB1\xD8\xD0\xEB\xD0\xA1\xD3\xDA" "100\xB4\xF3\xD3\xDA\xBB\xF2\xB5\xC8\xD3\xDA" "0\xB7\xB6\xCE\xA7\xC4\xDA";
const char kModeZeroOne[] = "\xB4\xAB\xC8\xEB\xB2\xCE\xCA\xFDmode\xCE\xDE\xD0\xA7\xA3\xAC\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBB\xF2" "1";
const char kOutOfRange[] = "\xB4\xAB\xC8\xEB\xB2\xCE\xCA\xFD\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7";
const char kValueOutOfRange[] = "\xB4\xAB\xC8\xEB\xB2\xCE\xCA\xFD\xD6\xB5\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7";
const char kBufferTooSmall[] = "\xBD\xD3\xCA\xD5\xBB\xBA\xB3\xE5\xC7\xF8\xCC\xAB\xD0\xA1";
// "打印机内部出错 errorStatus！ = 0x45"
const char kPrinterError[] = "\xB4\xF2\xD3\xA1\xBB\xFA\xC4\xDA\xB2\xBF\xB3\xF6\xB4\xED errorStatus\xA3\xA1 = 0x45";

#define M420_OP(name)                    \
    t710::T710OpFrame frame(name);       \
    if (frame.status() != 0) return frame.status()

int NotInit() { return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit); }
int NullPointer() { return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer); }

// One command of total bytes and its reply, ending through PrtLogFail.
int Simple(const uint8_t* cmd, int len, int replyCap) {
    uint8_t reply[260] = {};
    int got = 0;
    return t710::PrtLogFail(VTPortWriteAndRead_EX(cmd, len, reply, replyCap, &got, nullptr), "");
}

// A framed query of 8 head bytes and `zeros` zero bytes after it.
int SimpleFramed(uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t param, int zeros, int replyCap) {
    uint8_t b[24] = {cls, cmd, sub, param, static_cast<uint8_t>(zeros)};
    return Simple(b, 8 + zeros, replyCap);
}

using EnumFn = int (*)(char*, int*, int*);

// Both enumerations: the list of the context is refilled from the text.
int Enumerate(const char* name, EnumFn enumerate, bool usb, char* list, unsigned int* size, int* count) {
    t710::T710OpFrame frame(name);
    if (frame.status() != 0) return frame.status();
    frame.Param("list", list);
    frame.Param("size", size);
    frame.Param("count", count);
    if (!LibraryInitialised() || g_commData == nullptr) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (list == nullptr || size == nullptr) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    std::lock_guard<std::mutex> lock(g_commData->listLock);
    std::vector<std::string>& known = usb ? g_commData->usbList : g_commData->netList;
    known.clear();
    const unsigned capacity = *size;
    std::memset(list, 0, capacity);
    int length = capacity > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
    const int code = enumerate(list, &length, count);
    *size = static_cast<unsigned>(strnlen(list, capacity));
    if (code == 0) {
        const std::string text(list, *size);
        t710::PrtLogPrintf(t710::kLogInfo, "The EnumList is [%s]", text.c_str());
        size_t from = 0;
        while (from < text.size()) {
            const size_t end = text.find('\n', from);
            const std::string piece = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!piece.empty()) known.push_back(piece);
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    return t710::PrtLogFail(code, "");
}

int CheckTimes(int readTimeout, int writeTimeout) {
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (readTimeout < 0 || writeTimeout < 0)
        return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, "read\xBA\xCDwrite\xB1\xD8\xD0\xEB\xCE\xAA\xD5\xFD\xCA\xFD");
    return 0;
}

}  // namespace

int M420QeEnumUsbPrtOrg(char* list, unsigned int* size, int* count) {
    return Enumerate("M420QeEnumUsbPrtOrg", t710::VTEnumUsbPrt, true, list, size, count);
}

int M420QeEnumTcpPrtOrg(char* list, unsigned int* size, int* count) {
    return Enumerate("M420QeEnumTcpPrtOrg", t710::VTEnumTcpPrt, false, list, size, count);
}

int VTUsbSetTimeOutOrg(int readTimeout, int writeTimeout) {
    t710::T710OpFrame frame("VTUsbSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("readTimeout", readTimeout);
    frame.Param("writeTimeout", writeTimeout);
    if (int code = CheckTimes(readTimeout, writeTimeout)) return code;
    t710::VTUsbSetTimeOut(readTimeout, writeTimeout);
    return t710::PrtLogFail(0, "");
}

int VTTcpSetTimeOutOrg(int readTimeout, int writeTimeout) {
    t710::T710OpFrame frame("VTTcpSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("readTimeout", readTimeout);
    frame.Param("writeTimeout", writeTimeout);
    if (int code = CheckTimes(readTimeout, writeTimeout)) return code;
    return t710::PrtLogFail(t710::VTTcpSetTimeOut(readTimeout, writeTimeout, true), "");
}

int M420QeSelectPrtOrg(const char* conn) {
    M420_OP("M420QeSelectPrtOrg");
    frame.Param("conn", conn);
    if (!LibraryInitialised() || !g_commData) return NotInit();
    if (!conn) return NullPointer();
    t710::PrtLogPrintf(t710::kLogInfo, "Select Prt is [%s]", conn);
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(g_commData->listLock);
        for (const std::vector<std::string>* list : {&g_commData->usbList, &g_commData->netList})
            for (const std::string& entry : *list) known = known || entry == conn;
    }
    if (!known) return t710::PrtLogFail(SDK_libVTDirect420_IO_PrinterNameNotFound, kNotFound);
    return t710::PrtLogFail(t710::VTSelectPrt(conn, open_cb, close_cb), "");
}

int M420QeResetOrg() {
    M420_OP("M420QeResetOrg");
    if (!LibraryInitialised()) return NotInit();
    return SimpleFramed(0x1B, 0x49, 0x00, 0x00, 8, 8);
}

int M420QeIsFeederEmptyOrg(int* empty) {
    M420_OP("M420QeIsFeederEmptyOrg");
    frame.Param("empty", empty);
    if (!LibraryInitialised() || !g_commData) return NotInit();
    if (!empty) return NullPointer();
    uint8_t b[12] = {};
    uint16_t w = 0;
    uint8_t last = 0;
    if (int code = M420QePrtUphold4Org(0, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10],
                                       &b[11], &w, &last))
        return t710::PrtLogFail(code, "");
    if (b[6] == 0) {
        *empty = 0;
        return t710::PrtLogFail(0, "");
    }
    uint32_t sensor = 0;
    if (int code = M420QeSensorStatusOrg(&sensor)) return t710::PrtLogFail(code, "");
    const bool bit = (sensor >> 24 & 0x04u) != 0;
    if (g_commData->prtSeries == "M420Qe") *empty = bit ? 0 : 1;
    else if (g_commData->prtSeries == "M420C") *empty = bit ? 1 : 0;
    return t710::PrtLogFail(0, "");
}

int M420QeGetSNOrg(uint8_t mode, char* sn, int* snLen) {
    M420_OP("M420QeGetSNOrg");
    frame.Param("mode", mode);
    frame.Param("sn", sn);
    frame.Param("snLen", snLen);
    if (!LibraryInitialised()) return NotInit();
    if (!sn || !snLen) return NullPointer();
    if (mode != 2 && mode != 5) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, kSnMode);
    uint8_t cmd[4];
    int len = 0;
    VQPLBuildGetSN(cmd, &len, mode);
    uint8_t reply[128] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParseGetSN(reply, got, sn, snLen), "");
}

int M420QeRibbonSurplusOrg(int16_t* remaining) {
    M420_OP("M420QeRibbonSurplusOrg");
    frame.Param("remaining", remaining);
    if (!LibraryInitialised()) return NotInit();
    if (!remaining) return NullPointer();
    M420RawStatus st;
    if (int code = M420QeQueryRawStatus(&st)) return t710::PrtLogFail(code, "");
    if (st.errorStatus != kErrorNone)
        return t710::PrtLogFailSys(SDK_libVTDirect420_Status_Error, kPrinterError, M420StatusText(st).c_str());
    if (st.mainStatus != 0x0102004D) return t710::PrtLogFail(SDK_libVTDirect420_Status_Busy, kBusy);
    const uint8_t cmd[8] = {0x1C, 0x41, 0x4F, 0x00, 0, 0, 0, 0};
    uint8_t reply[260] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParseRibbonSurplus(reply, got, remaining), "");
}

int M420QePrtFilmRWOrg(int mode, int16_t* ribbonType, uint16_t* nearEnd) {
    M420_OP("M420QePrtFilmRWOrg");
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return NotInit();
    if (!ribbonType || !nearEnd) return NullPointer();
    if (*nearEnd > 100) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, kNearEndRange);
    if (mode != 0 && mode != 1) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, kModeZeroOne);
    uint8_t cmd[40];
    int len = 0;
    uint8_t reply[260] = {};
    int got = 0;
    VQPLBuildFilmRW(cmd, &len, 'r', 0, 0);
    if (mode == 0) {
        if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
        int16_t near = 0;
        const int code = VQPLParseFilmRW(reply, got, ribbonType, &near);
        if (code == 0) *nearEnd = static_cast<uint16_t>(near);
        return t710::PrtLogFail(code, "");
    }
    // A write changes only the near-end value: the type sent is the printer's own.
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    int16_t current = 0, near = 0;
    if (int code = VQPLParseFilmRW(reply, got, &current, &near)) return t710::PrtLogFail(code, "");
    *ribbonType = current;
    VQPLBuildFilmRW(cmd, &len, 'w', static_cast<uint16_t>(current), *nearEnd);
    std::memset(reply, 0, sizeof reply);
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    const int code = VQPLParseFilmRW(reply, got, ribbonType, &near);
    if (code == 0) *nearEnd = static_cast<uint16_t>(near);
    return t710::PrtLogFail(code, "");
}

namespace {

int PrtInfo(const char* name, char* bufs[6], int* lens[6], bool all) {
    M420_OP(name);
    bool any = false, every = true;
    const int pairs = all ? 6 : 5;
    for (int i = 0; i < pairs; ++i) {
        any = any || bufs[i] || lens[i];
        every = every && bufs[i] && lens[i];
    }
    // The extended form checks the library first, the other its pointers.
    if (all && !LibraryInitialised()) return NotInit();
    if (all ? !every : !any) return NullPointer();
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24];
    int len = 0;
    VQPLBuildPrtInfo(cmd, &len);
    uint8_t reply[260] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParsePrtInfo(reply, got, bufs, lens), "");
}

}  // namespace

int M420QeGetPrtInfoOrg(char* name, int* nameLen, char* maker, int* makerLen, char* serial, int* serialLen, char* date,
                        int* dateLen, char* mainFw, int* mainFwLen) {
    char* bufs[6] = {name, maker, serial, date, mainFw, nullptr};
    int* lens[6] = {nameLen, makerLen, serialLen, dateLen, mainFwLen, nullptr};
    return PrtInfo("M420QeGetPrtInfoOrg", bufs, lens, false);
}

int M420QeGetPrtInfoEXOrg(char* name, int* nameLen, char* maker, int* makerLen, char* serial, int* serialLen,
                          char* date, int* dateLen, char* mainFw, int* mainFwLen, char* pnpModel, int* pnpModelLen) {
    char* bufs[6] = {name, maker, serial, date, mainFw, pnpModel};
    int* lens[6] = {nameLen, makerLen, serialLen, dateLen, mainFwLen, pnpModelLen};
    return PrtInfo("M420QeGetPrtInfoEXOrg", bufs, lens, true);
}

int M420QeGetVerInfoOrg(uint32_t* headCount, uint32_t* cardCount, uint32_t* mainFw, uint32_t* fpga) {
    M420_OP("M420QeGetVerInfoOrg");
    if (!headCount && !cardCount && !mainFw && !fpga) return NullPointer();
    if (!LibraryInitialised() || !g_commData) return NotInit();
    const uint8_t cmd[8] = {0x1C, 0x72, 0x49, 0x00, 0, 0, 0, 0};
    uint8_t reply[40] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, 8, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(
        VQPLParseVerInfo(reply, got, g_commData->prtSeries.c_str(), headCount, cardCount, mainFw, fpga), "");
}

int M420QePrtHaveCardOrg(uint8_t* flag) {
    M420_OP("M420QePrtHaveCardOrg");
    frame.Param("flag", flag);
    if (!LibraryInitialised()) return NotInit();
    if (!flag) return NullPointer();
    const uint8_t cmd[16] = {0x1C, 0xAA, 0x8C, 0x00, 0x08};
    uint8_t reply[8] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, sizeof cmd, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParseCardPos(reply, got, flag), "");
}

int M420QeAdvancedConfigRWOrg(int mode, uint8_t* buzzer, uint8_t* powerSaveMode, uint16_t* powerSaveDuration,
                              int16_t* y, int16_t* m, int16_t* c, int16_t* k, uint8_t printSide, uint8_t offsetDir,
                              uint8_t* printMode) {
    M420_OP("M420QeAdvancedConfigRWOrg");
    frame.Param("mode", mode);
    frame.Param("printSide", printSide);
    frame.Param("offsetDir", offsetDir);
    if (!LibraryInitialised()) return NotInit();
    if (mode != 0 && mode != 1) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, kModeZeroOne);
    if (mode == 1 && (!buzzer || !powerSaveMode || !powerSaveDuration || !y || !m || !c || !k || !printMode))
        return NullPointer();
    uint8_t cmd[40];
    int len = 0;
    if (mode == 0) {
        VQPLBuildAdvancedConfig(cmd, &len, 'r', 0, 0, 0, 0, 0, 0, 0, printSide, offsetDir, 0);
    } else {
        VQPLBuildAdvancedConfig(cmd, &len, 'w', *buzzer, *powerSaveMode, *powerSaveDuration, static_cast<int8_t>(*y),
                                static_cast<int8_t>(*m), static_cast<int8_t>(*c), static_cast<int8_t>(*k), printSide,
                                offsetDir, *printMode);
    }
    uint8_t reply[260] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    int16_t duration = 0;
    const int code = VQPLParseAdvancedConfig(reply, got, buzzer, powerSaveMode, &duration, y, m, c, k, printSide,
                                             offsetDir, printMode);
    if (code == 0 && powerSaveDuration) *powerSaveDuration = static_cast<uint16_t>(duration);
    return t710::PrtLogFail(code, "");
}

int M420QeSetCardOrg(int mode, uint16_t* cardType, uint16_t* stdExit, uint16_t* errExit, uint16_t* injectMode) {
    M420_OP("M420QeSetCardOrg");
    frame.Param("mode", mode);
    if (!cardType && !stdExit && !errExit && !injectMode) return NullPointer();
    if (mode != 0 && mode != 1) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, kOutOfRange);
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[40];
    int len = 0;
    if (mode == 1) {
        if (!cardType || !stdExit || !errExit || !injectMode || *cardType > 3 || *stdExit > 1 || *errExit > 1 ||
            *injectMode > 2)
            return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, kValueOutOfRange);
        VQPLBuildSetCard(cmd, &len, 'w', *cardType, *stdExit, *errExit, *injectMode);
    } else {
        VQPLBuildSetCard(cmd, &len, 'r', 0, 0, 0, 0);
    }
    uint8_t reply[40] = {};
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(cmd, len, reply, sizeof reply, &got, nullptr)) return t710::PrtLogFail(code, "");
    return t710::PrtLogFail(VQPLParseSetCard(reply, got, cardType, stdExit, errExit, injectMode), "");
}

int M420QePrintBeginOrg(uint8_t param) {
    M420_OP("M420QePrintBeginOrg");
    frame.Param("param", param);
    if (!LibraryInitialised()) return NotInit();
    return SimpleFramed(0x1B, 0x50, param, 0x00, 8, 8);
}

int M420QeReversalOrg() {
    M420_OP("M420QeReversalOrg");
    if (!LibraryInitialised()) return NotInit();
    const uint8_t cmd[16] = {0x1B, 0x52, 0x00, 0x00, 8};
    uint8_t reply[8] = {};
    int got = 0;
    int code = VTPortWriteAndRead_EX(cmd, sizeof cmd, reply, sizeof reply, &got, nullptr);
    // Only the turn-over's own whole answer says the card was turned.
    if (code == 0) code = t710::VTDRAW::TurnOverCheck(reply, got);
    return t710::PrtLogFail(code, "");
}

int M420QeRFIDInjectOrg(uint8_t first, uint8_t second) {
    M420_OP("M420QeRFIDInjectOrg");
    frame.Param("first", first);
    frame.Param("second", second);
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24];
    int len = 0;
    VQPLBuildRFIDInject(cmd, &len, first, second);
    return Simple(cmd, len, 8);
}

int M420QeRFIDEjectOrg(uint8_t param) {
    M420_OP("M420QeRFIDEjectOrg");
    frame.Param("param", param);
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24];
    int len = 0;
    VQPLBuildRFIDEject(cmd, &len, param);
    return Simple(cmd, len, 8);
}

int M420QeClearCacheOrg() {
    M420_OP("M420QeClearCacheOrg");
    if (!LibraryInitialised()) return NotInit();
    uint8_t cmd[24];
    int len = 0;
    VQPLBuildClearCache(cmd, &len);
    return Simple(cmd, len, 260);
}

int M420QeDataTransmitOrg(const void* send, int sendLen, void* recv, int* recvLen) {
    M420_OP("M420QeDataTransmitOrg");
    if (!LibraryInitialised()) return NotInit();
    // Without this check a null buffer or length would be written through; no
    // command bytes make the exchange a pure read.
    if (!recv || !recvLen) return NullPointer();
    std::vector<uint8_t> reply(2048, 0);
    int got = 0;
    if (int code = VTPortWriteAndRead_EX(send, sendLen, reply.data(), static_cast<int>(reply.size()), &got, nullptr))
        return t710::PrtLogFail(code, "");
    if (got <= 0) {
        *recvLen = 0;
        return t710::PrtLogFail(0, "");
    }
    if (got > *recvLen) return t710::PrtLogFail(SDK_libVTDirect420_COMM_BufferTooLow, kBufferTooSmall);
    std::memcpy(recv, reply.data(), static_cast<size_t>(got));
    *recvLen = got;
    return t710::PrtLogFail(0, "");
}

}  // namespace m420
