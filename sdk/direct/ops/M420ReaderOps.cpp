#include "ops/M420ReaderOps.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ops/M420CardBase.h"
#include "ops/M420MagOps.h"
#include "ops/M420MoveOps.h"
#include "readers/M420CardReader.h"
#include "readers/M420MagModule.h"
#include "readers/M420Text.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {
namespace {

using t710::PrtLogFail;

#define M420_OP(name)                  \
    t710::T710OpFrame frame(name);     \
    if (frame.status() != 0) return frame.status()

bool SlotAccepted(int slot) { return slot == 0 || (slot >= 11 && slot <= 15) || (slot >= 17 && slot <= 21); }

// Open, one facade call, close on every path.
template <class Fn>
int WithReader(Fn fn) {
    ReaderSession reader;
    if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
    const int code = fn();
    reader.Close();
    return PrtLogFail(code, "");
}

}  // namespace

int M420QeReaderHaveCardOrg(char* flag, bool readerOpen) {
    M420_OP("M420QeReaderHaveCardOrg");
    frame.Param("flag", static_cast<void*>(flag));
    frame.Param("readerOpen", readerOpen);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!flag) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    bool have = false;
    int code = 0;
    if (readerOpen) {
        code = VTReaderHaveCard(&have);
    } else {
        // The open's own result is not looked at: the query then reports.
        ReaderSession reader;
        code = VTReaderHaveCard(&have);
    }
    if (code == 0) *flag = have ? 1 : 0;
    return PrtLogFail(code, "");
}

int M420QeGetCardTypeOrg(int* type) {
    M420_OP("M420QeGetCardTypeOrg");
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!type) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    *type = 0;
    return WithReader([&] { return VTGetCardType(type); });
}

int M420QeM1CardNumOrg(unsigned char mode, unsigned char* serial) {
    M420_OP("M420QeM1CardNumOrg");
    frame.Param("mode", mode);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!serial) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (mode > 1) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    return WithReader([&] { return VTM1CardNum(mode, serial); });
}

int M420QeM1VerifyCardOrg(int hexPwd, unsigned char keyType, unsigned char sector, const char* key) {
    M420_OP("M420QeM1VerifyCardOrg");
    // The key itself never reaches the log.
    frame.Param("hexPwd", hexPwd);
    frame.Param("keyType", keyType);
    frame.Param("sector", sector);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!key) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if ((hexPwd != 0 && hexPwd != 1) || (keyType != 0 && keyType != 4))
        return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    return WithReader([&] { return VTM1VerifyCard(hexPwd != 0, keyType, sector, key); });
}

int M420QeM1CardReadOrg(int hexData, unsigned char block, char* data) {
    M420_OP("M420QeM1CardReadOrg");
    frame.Param("hexData", hexData);
    frame.Param("block", block);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!data) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (hexData != 0 && hexData != 1) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    return WithReader([&] { return VTM1CardRead(hexData != 0, block, data); });
}

int M420QeM1CardWriteOrg(int hexData, unsigned char block, const char* data) {
    M420_OP("M420QeM1CardWriteOrg");
    frame.Param("hexData", hexData);
    frame.Param("block", block);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!data) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (hexData != 0 && hexData != 1) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    return WithReader([&] { return VTM1CardWrite(hexData != 0, block, data); });
}

int M420QeM1CardHaltOrg() {
    M420_OP("M420QeM1CardHaltOrg");
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    return WithReader([] { return VTM1CardHalt(); });
}

int M420QeCPUResetUserCardOrg(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid,
                              unsigned char* uidLen) {
    M420_OP("M420QeCPUResetUserCardOrg");
    frame.Param("slot", slot);
    // Pointers, then the slot, then the flag: in this order.
    if (!resetInfo || !resetInfoLen) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (!SlotAccepted(slot)) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    return WithReader([&] { return VTCPUResetUserCard(slot, resetInfo, resetInfoLen, uid, uidLen); });
}

int M420QeCPUExchangeAPDUOrg(int slot, unsigned char* command, unsigned int commandLen, unsigned char* reply,
                             unsigned int* replyLen) {
    M420_OP("M420QeCPUExchangeAPDUOrg");
    frame.Param("slot", slot);
    frame.Param("commandLen", commandLen);
    if (!command || !reply || !replyLen) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (!SlotAccepted(slot)) return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, MsgRange());
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    return WithReader([&] { return VTCPUExchangeAPDU(slot, command, commandLen, reply, replyLen); });
}

int M420QeContactCPUPowerOffOrg() {
    M420_OP("M420QeContactCPUPowerOffOrg");
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    return WithReader([] { return VTContactCPUPowerOff(); });
}

int M420QeMAGCardReadOrg(unsigned char timeout, unsigned char* t1, unsigned int* l1, unsigned char* t2,
                         unsigned int* l2, unsigned char* t3, unsigned int* l3, const char* retryCount) {
    M420_OP("M420QeMAGCardReadOrg");
    frame.Param("timeout", timeout);
    if (!LibraryInitialised() || g_commData == nullptr)
        return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!t1 && !l1 && !t2 && !l2 && !t3 && !l3) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    if (!g_commData->openMag) {
        if (!t1 || !l1 || !t2 || !l2 || !t3 || !l3)
            return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
        return WithReader([&] { return VTMAGCardRead(timeout, t1, l1, t2, l2, t3, l3); });
    }
    // A given buffer needs its length: refused rather than written through null.
    if ((t1 && !l1) || (t2 && !l2) || (t3 && !l3))
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    int code = M420QeCardMoveImprOrg(6);
    if (code != 0) return PrtLogFail(code, Local("移卡磁条卡预刷位失败").c_str());
    const uint32_t mask = (t1 ? 1u : 0u) | (t2 ? 2u : 0u) | (t3 ? 4u : 0u);
    uint8_t record[kMagRecordSize] = {};
    uint16_t err = 0;
    code = M420QeMagReadTracksData(mask, record, &err);
    const bool retryOn = g_commData->readRetry != 0;
    const int count = retryCount ? static_cast<unsigned char>(*retryCount) : g_commData->readRetryCount;
    int tried = 0;
    while (retryOn && (code != 0 || err != 0) && tried < count) {
        ++tried;
        const std::string line = Local(Fmt("########【开始重试第%d次读磁条】########", tried).c_str());
        t710::PrtLogPrintf(t710::kLogError, "%s", line.c_str());
        const int moved = M420QeCardMoveImprOrg(6);
        if (moved != 0) return PrtLogFail(moved, Local("重试读磁道信息时，移卡磁条预刷位失败").c_str());
        std::memset(record, 0, sizeof record);
        err = 0;
        code = M420QeMagReadTracksData(mask, record, &err);
    }
    unsigned char* outs[3] = {t1, t2, t3};
    unsigned int* lens[3] = {l1, l2, l3};
    for (int t = 0; t < 3; ++t) {
        if (!outs[t]) continue;
        const uint16_t got = static_cast<uint16_t>(record[384 + 2 * t] | record[385 + 2 * t] << 8);
        const unsigned n = got < *lens[t] ? got : *lens[t];
        std::memcpy(outs[t], record + 128 * t, n < 128 ? n : 128);
        *lens[t] = n < 128 ? n : 128;
        // The track is a secret: its length only.
        t710::PrtLogPrintf(t710::kLogInfo, "Track%dData:<%u bytes>", t + 1, *lens[t]);
    }
    if (code == 0) return PrtLogFail(0, "");
    if (retryOn && tried >= count) code = SDK_libVTDirect420_CardReader_MagCardRetryReadFail;
    const std::string text = Fmt(" unErrCode:0x%04x", SwappedWord(err));
    if (M420QeCardMoveImprOrg(7) != 0)
        t710::PrtLogPrintf(t710::kLogError, "%s", Local("读磁条卡信息失败时，移卡到刷卡位失败").c_str());
    return PrtLogFail(code, text.c_str());
}

int M420QeCardRWGetDevInfoOrg(unsigned int type, unsigned char* buffer, unsigned int* length) {
    M420_OP("M420QeCardRWGetDevInfoOrg");
    frame.Param("type", type);
    if (!LibraryInitialised()) return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    if (!buffer || !length) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    HwConfig hw;
    if (int code = ReadHwConfig(hw)) return PrtLogFail(code, "");
    std::memset(buffer, 0, *length);
    if (type != 0) return PrtLogFail(SDK_libVTDirect420_COMM_NOIMPLEMENT, "");
    std::string answer;
    if (hw.contact == 1 || hw.contactless == 1 || hw.reader3in1 == 1) {
        unsigned char version[513] = {};
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        const int code = VTGetReaderVersion(version);
        reader.Close();
        if (code != 0) return PrtLogFail(code, "");
        const std::string text(reinterpret_cast<char*>(version), strnlen(reinterpret_cast<char*>(version), 512));
        if (!text.empty()) answer += text + "\n";
    }
    if (hw.encoder == 1) {
        uint8_t version[385] = {};
        uint16_t err = 0;
        const int code = ACTGetReaderVersion(version, &err);
        if (code != 0) return PrtLogFail(code, Fmt(" unErrCode:0x%04x", SwappedWord(err)).c_str());
        const std::string text(reinterpret_cast<char*>(version), strnlen(reinterpret_cast<char*>(version), 384));
        if (!text.empty()) answer += text + "\n";
    }
    if (answer.empty()) return PrtLogFail(0, "");
    if (*length < answer.size()) return PrtLogFail(SDK_libVTDirect420_COMM_BufferTooLow, "");
    std::memcpy(buffer, answer.data(), answer.size());
    *length = static_cast<unsigned int>(answer.size());
    return PrtLogFail(0, "");
}

}  // namespace m420
