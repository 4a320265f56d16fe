#include "ops/M420MagOps.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ops/M420CardBase.h"
#include "ops/M420MoveOps.h"
#include "ops/M420ReaderOps.h"
#include "readers/M420Text.h"
#include "readers/T710MagModule.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {
namespace {

using t710::PrtLogFail;

#define M420_OP(name)                  \
    t710::T710OpFrame frame(name);     \
    if (frame.status() != 0) return frame.status()

constexpr uint32_t kTunnelMax = 124;  // data bytes of one tunnel frame
constexpr uint32_t kRecvMax = 1016;   // the reply buffer holds 1024 bytes with its head

void ToTracks(const uint8_t* record, t710::MagTracks& t) {
    std::memcpy(t.track1, record, 128);
    std::memcpy(t.track2, record + 128, 128);
    std::memcpy(t.track3, record + 256, 128);
    t.track1Len = static_cast<uint16_t>(record[384] | record[385] << 8);
    t.track2Len = static_cast<uint16_t>(record[386] | record[387] << 8);
    t.track3Len = static_cast<uint16_t>(record[388] | record[389] << 8);
}

void FromTracks(const t710::MagTracks& t, uint8_t* record) {
    std::memcpy(record, t.track1, 128);
    std::memcpy(record + 128, t.track2, 128);
    std::memcpy(record + 256, t.track3, 128);
    const uint16_t lens[3] = {t.track1Len, t.track2Len, t.track3Len};
    for (int i = 0; i < 3; ++i) {
        record[384 + 2 * i] = static_cast<uint8_t>(lens[i]);
        record[385 + 2 * i] = static_cast<uint8_t>(lens[i] >> 8);
    }
}

}  // namespace

int MagSendData(const uint8_t* data, uint32_t count, int) {
    M420_OP("MagSendData");
    if (!data) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("函数指针为空").c_str());
    // Longer module data goes out in several tunnel frames.
    uint32_t done = 0;
    do {
        const uint32_t n = count - done < kTunnelMax ? count - done : kTunnelMax;
        uint8_t cmd[8 + kTunnelMax] = {0x1C, 0xAA, 0xA4, 0x00, static_cast<uint8_t>(n), 0, 0, 0};
        std::memcpy(cmd + 8, data + done, n);
        uint8_t reply[260] = {};
        int got = 0;
        if (int code = CardExchange(cmd, static_cast<int>(8 + n), reply, sizeof reply, &got)) return PrtLogFail(code, "");
        done += n;
    } while (done < count);
    return PrtLogFail(0, "");
}

int MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t) {
    M420_OP("MagRecvData");
    if (!buffer || !count) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("函数指针为空").c_str());
    uint32_t wanted = *count;
    *count = 0;
    if (wanted > kRecvMax) wanted = kRecvMax;
    const uint8_t cmd[12] = {0x1C, 0xAA, 0xA3, 0x00, 4, 0, 0, 0, static_cast<uint8_t>(wanted),
                             static_cast<uint8_t>(wanted >> 8), 0, 0};
    uint8_t reply[1024] = {};
    int got = 0;
    if (int code = CardExchange(cmd, 12, reply, static_cast<int>(wanted + 8), &got)) return PrtLogFail(code, "");
    // What came, never more than was wanted, never a negative count.
    uint32_t n = got > 8 ? static_cast<uint32_t>(got - 8) : 0;
    if (n > wanted) n = wanted;
    std::memcpy(buffer, reply + 8, n);
    *count = n;
    return PrtLogFail(0, "");
}

int MagSwipe() {
    M420_OP("MagSwipe");
    return PrtLogFail(M420QeCardMoveImprOrg(7), "");
}

int M420QeMagInit() {
    M420_OP("M420QeMagInit");
    return PrtLogFail(t710::ACTInit(MagSendData, MagRecvData, MagSwipe), "");
}

int M420QeMagWriteTracksData(uint32_t tracks, const uint8_t* record, uint16_t* errCode) {
    M420_OP("M420QeMagWriteTracksData");
    if (!record || !errCode) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    t710::MagTracks t{};
    ToTracks(record, t);
    return PrtLogFail(t710::ACTMagWriteTracksData(tracks, &t, errCode), "");
}

int M420QeMagReadTracksData(uint32_t tracks, uint8_t* record, uint16_t* errCode) {
    M420_OP("M420QeMagReadTracksData");
    if (!record || !errCode) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, MsgNull());
    t710::MagTracks t{};
    const int code = t710::ACTMagReadTracksData(tracks, &t, errCode);
    FromTracks(t, record);
    return PrtLogFail(code, "");
}

int M420QeMAGCarWriteOrg(const unsigned char* t1, unsigned int l1, const unsigned char* t2, unsigned int l2,
                         const unsigned char* t3, unsigned int l3) {
    M420_OP("M420QeMAGCarWriteOrg");
    frame.Param("pTrack1DataLen", l1);
    frame.Param("pTrack2DataLen", l2);
    frame.Param("pTrack3DataLen", l3);
    if (!t1 && !t2 && !t3 && l1 == 0 && l2 == 0 && l3 == 0)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, Local("传入指针不能同时为空").c_str());
    if (!LibraryInitialised() || g_commData == nullptr)
        return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, MsgNotInit());
    struct Limit {
        unsigned max;
        const char* tooLong;
        const char* tooSmall;
    } static const kLimits[3] = {{76, "轨道1数据最大数据为76字节", "传入写磁1长度太小"},
                                 {37, "轨道2数据最大数据为37字节", "传入写磁2长度太小"},
                                 {104, "轨道3数据最大数据为104字节", "传入写磁3长度太小"}};
    const unsigned char* texts[3] = {t1, t2, t3};
    const unsigned declared[3] = {l1, l2, l3};
    unsigned lens[3] = {0, 0, 0};
    for (int t = 0; t < 3; ++t) {
        if (!texts[t]) continue;
        // Read no further than one byte past the track's limit.
        lens[t] = static_cast<unsigned>(strnlen(reinterpret_cast<const char*>(texts[t]), kLimits[t].max + 1));
        if (lens[t] > kLimits[t].max)
            return PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, Local(kLimits[t].tooLong).c_str());
        if (lens[t] > declared[t])
            return PrtLogFail(SDK_libVTDirect420_COMM_BufferTooLow, Local(kLimits[t].tooSmall).c_str());
    }
    uint8_t record[kMagRecordSize] = {};
    uint32_t sel = 0;
    for (int t = 0; t < 3; ++t) {
        if (!texts[t]) continue;
        std::memcpy(record + 128 * t, texts[t], lens[t]);
        record[384 + 2 * t] = static_cast<uint8_t>(lens[t]);
        record[385 + 2 * t] = static_cast<uint8_t>(lens[t] >> 8);
        sel |= 1u << t;
    }
    int code = M420QeCardMoveImprOrg(6);
    if (code != 0) return PrtLogFail(code, Local("移卡磁条卡预刷位失败").c_str());
    const bool retryOn = g_commData->writeRetry != 0;
    const int retries = g_commData->writeRetryCount;
    for (int tried = 0;; ++tried) {
        uint16_t err = 0;
        code = M420QeMagWriteTracksData(sel, record, &err);
        if (code != 0) {
            const std::string text = Fmt(" unErrCode:0x%04x", SwappedWord(err));
            if (M420QeCardMoveImprOrg(7) != 0)
                t710::PrtLogPrintf(t710::kLogError, "%s", Local("写磁道信息失败时，移卡到刷卡位失败").c_str());
            return PrtLogFail(code, text.c_str());
        }
        unsigned char back[3][128] = {};
        unsigned int backLen[3] = {127, 127, 127};
        int result = M420QeMAGCardReadOrg(0, back[0], &backLen[0], back[1], &backLen[1], back[2], &backLen[2], nullptr);
        if (result != 0) {
            result = SDK_libVTDirect420_CardReader_MagCardTrackCheckFail;
            // The tracks are secrets: the log gets their lengths only.
            t710::PrtLogPrintf(t710::kLogError, "%s",
                               Local(Fmt("写磁过程中, 校验磁条卡轨道信息失败！Ret:%d, 磁道1信息:<%u>, 磁道2信息:<%u>, 磁道3信息:<%u>;",
                                         result, backLen[0], backLen[1], backLen[2]).c_str())
                                   .c_str());
        }
        bool failed = false;
        for (int t = 0; t < 3; ++t) {
            if (!(sel & (1u << t))) continue;
            if (std::memcmp(back[t], record + 128 * t, lens[t]) == 0) {
                t710::PrtLogPrintf(t710::kLogInfo, "%s", Local(Fmt("磁道%d校验成功", t + 1).c_str()).c_str());
                sel &= ~(1u << t);
            } else {
                failed = true;
                const std::string w = lens[t] ? Fmt("<%u bytes>", lens[t]) : Fmt("blank track%d write data", t + 1);
                const std::string r = backLen[t] ? Fmt("<%u bytes>", backLen[t]) : Fmt("blank track%d read data", t + 1);
                t710::PrtLogPrintf(t710::kLogError, "%s",
                                   Local(Fmt("磁道%d校验失败, WriteData:%s, ReadData:%s", t + 1, w.c_str(), r.c_str()).c_str())
                                       .c_str());
                std::printf("%s\n", Local(Fmt("磁道%d校验失败, 错误信息为:%s", t + 1, r.c_str()).c_str()).c_str());
                std::fflush(stdout);
                result = SDK_libVTDirect420_CardReader_MagCardTrackCheckFail;
            }
        }
        if (!retryOn || !failed) return PrtLogFail(result, "");
        if (tried >= retries) return PrtLogFail(SDK_libVTDirect420_CardReader_MagCardRetryWriteFail, "");
        t710::PrtLogPrintf(t710::kLogError, "%s",
                           Local(Fmt("########【开始重试第%d次写磁条】########", tried + 1).c_str()).c_str());
        code = M420QeCardMoveImprOrg(6);
        if (code != 0) return PrtLogFail(code, Local("移卡磁条卡预刷位失败").c_str());
    }
}

}  // namespace m420
