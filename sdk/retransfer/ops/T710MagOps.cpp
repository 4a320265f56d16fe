#include "ops/T710MagOps.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ops/T710MoveOps.h"
#include "ops/T710OpCommon.h"
#include "readers/T710CardReader.h"
#include "readers/T710MagModule.h"
#include "runtime/T710Config.h"
#include "runtime/T710LocalText.h"

namespace t710 {
namespace {

constexpr uint32_t kRecvMax = 1016;  // the reply buffer holds 1024 bytes with its head

void RetryLine(const char* format, int n) {
    const std::string text = Utf8ToAnsi(format);
    char line[256];
    std::snprintf(line, sizeof line, text.c_str(), n);
    PrtLogPrintf(0, "%s", line);
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// A track's data for the log: its length only, the data being the card's;
// an empty one by its blank text.
std::string TrackForLog(unsigned length, const char* blank) {
    return length == 0 ? std::string(blank) : std::to_string(length) + " bytes";
}

std::string ErrText(uint16_t code) {
    char text[32];
    std::snprintf(text, sizeof text, " unErrCode:0x%04x", static_cast<unsigned>(((code & 0xFF) << 8) | (code >> 8)));
    return text;
}

}  // namespace

int T710MagInit() {
    T710OpFrame frame("T710MagInit");
    if (frame.status() != 0) return frame.status();
    return PrtLogFail(ACTInit(MagSendData, MagRecvData, MagSwipe), "");
}

int MagSendData(const uint8_t* data, uint32_t count, int) {
    T710_OP_BEGIN("MagSendData");
    if (!data) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    uint8_t reply[260] = {};
    int rlen = 0;
    return PrtLogFail(OpFramed(0x1C, 0xAA, 0xA4, 0x00, data, count, reply, sizeof reply, &rlen), "");
}

int MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t) {
    T710_OP_BEGIN("MagRecvData");
    if (!buffer || !count) return T710_NULL_FAIL("函数指针为空");
    const uint32_t n = *count;
    *count = 0;
    // More than the reply buffer holds is refused rather than overrun.
    if (n > kRecvMax) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "");
    const uint8_t wanted[4] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                               static_cast<uint8_t>(n >> 24)};
    uint8_t reply[1024] = {};
    int rlen = 0;
    const int code = OpFramed(0x1C, 0xAA, 0xA3, 0x00, wanted, 4, reply, static_cast<int>(n + 8), &rlen);
    if (code != 0) return PrtLogFail(code, "");
    std::memcpy(buffer, reply + 8, n);
    *count = rlen > 8 ? static_cast<uint32_t>(rlen - 8) : 0;
    if (*count > n) *count = n;
    return PrtLogFail(0, "");
}

int MagSwipe() {
    T710_OP_BEGIN("MagSwipe");
    return PrtLogFail(T710CardMoveImprOrg(7), "");
}

int T710MAGCardReadOrg(unsigned char timeout, unsigned char* t1, unsigned int* l1, unsigned char* t2,
                       unsigned int* l2, unsigned char* t3, unsigned int* l3, bool retry) {
    T710_OP_BEGIN("T710MAGCardReadOrg");
    if (!t1 && !l1 && !t2 && !l2 && !t3 && !l3) return T710_NULL_FAIL("传入指针为空");
    if ((t1 && !l1) || (t2 && !l2) || (t3 && !l3)) return T710_NULL_FAIL("传入指针为空");
    const int retries = retry ? g_commData->magReadRetries : 0;
    if (!g_commData->isOpenMag) {
        ReaderSession reader;
        if (reader.openCode() != 0) return PrtLogFail(reader.openCode(), "");
        return PrtLogFail(VTMAGCardRead(timeout, t1, l1, t2, l2, t3, l3), "");
    }
    int code = T710CardMoveImprOrg(6);
    if (code != 0) return PrtLogFail(code, T710_GBK("移卡磁条预刷位失败"));
    const uint32_t sel = (t1 ? 1u : 0u) | (t2 ? 2u : 0u) | (t3 ? 4u : 0u);
    MagTracks tracks{};
    uint16_t err = 0;
    code = ACTMagReadTracksData(sel, &tracks, &err);
    int tried = 0;
    while (code != 0 && err != 0 && tried < retries) {
        ++tried;
        RetryLine("########【开始重试第%d次读磁条】########", tried);
        const int moved = T710CardMoveImprOrg(6);
        if (moved != 0) return PrtLogFail(moved, T710_GBK("重试读磁道信息时，移卡磁条预刷位失败"));
        tracks = MagTracks{};
        code = ACTMagReadTracksData(sel, &tracks, &err);
    }
    unsigned char* outs[3] = {t1, t2, t3};
    unsigned int* lens[3] = {l1, l2, l3};
    const uint8_t* bufs[3] = {tracks.track1, tracks.track2, tracks.track3};
    const uint16_t got[3] = {tracks.track1Len, tracks.track2Len, tracks.track3Len};
    for (int t = 0; t < 3; ++t) {
        if (!outs[t]) continue;
        *lens[t] = got[t];
        std::memcpy(outs[t], bufs[t], got[t]);
    }
    if (code == 0) return PrtLogFail(0, "");
    if (retries != 0 && tried == retries) code = SDK_libVTRetransfer710_CardReader_MagCardRetryReadFail;
    if (T710CardMoveImprOrg(7) != 0) PrtLogPrintf(0, "%s", T710_GBK("读磁条卡信息失败时，移卡到刷卡位失败"));
    return PrtLogFail(code, ErrText(err).c_str());
}

int T710MAGCardWriteOrg(unsigned char* t1, unsigned int s1, unsigned char* t2, unsigned int s2, unsigned char* t3,
                        unsigned int s3) {
    T710OpFrame frame("T710MAGCardWriteOrg");
    if (frame.status() != 0) return frame.status();
    if (!t1 && !t2 && !t3 && s1 == 0 && s2 == 0 && s3 == 0) return T710_NULL_FAIL("传入指针为空");
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, T710_GBK("动态库未初始化"));
    // Sizes without a single text select nothing: refused before any move.
    if (!t1 && !t2 && !t3) return T710_NULL_FAIL("传入指针为空");
    struct Limit {
        unsigned max;
        const char* tooLong;
        const char* tooSmall;
    } static const kLimits[3] = {{76, "轨道1数据最大数据为76字节", "传入写磁1长度太小"},
                                 {37, "轨道2数据最大数据为37字节", "传入写磁2长度太小"},
                                 {104, "轨道3数据最大数据为104字节", "传入写磁3长度太小"}};
    unsigned char* texts[3] = {t1, t2, t3};
    const unsigned sizes[3] = {s1, s2, s3};
    unsigned lens[3] = {0, 0, 0};
    for (int t = 0; t < 3; ++t) {
        if (!texts[t]) continue;
        lens[t] = static_cast<unsigned>(strnlen(reinterpret_cast<char*>(texts[t]), 128));
        if (lens[t] > kLimits[t].max)
            return PrtLogFail(SDK_libVTRetransfer710_COMM_IsBeyondParameter, T710_GBK(kLimits[t].tooLong));
        if (lens[t] > sizes[t]) return PrtLogFail(SDK_libVTRetransfer710_COMM_BufferTooLow, T710_GBK(kLimits[t].tooSmall));
    }
    MagTracks tracks{};
    uint8_t* areas[3] = {tracks.track1, tracks.track2, tracks.track3};
    uint16_t* tlens[3] = {&tracks.track1Len, &tracks.track2Len, &tracks.track3Len};
    uint32_t sel = 0;
    for (int t = 0; t < 3; ++t) {
        if (!texts[t]) continue;
        std::memcpy(areas[t], texts[t], lens[t]);
        *tlens[t] = static_cast<uint16_t>(lens[t]);
        sel |= 1u << t;
    }
    const int retries = g_commData->magWriteRetries;
    static const char* kOk[3] = {"磁道1校验成功", "磁道2校验成功", "磁道3校验成功"};
    static const char* kBad[3] = {"磁道1校验失败, WriteData:%s, ReadData:%s", "磁道2校验失败, WriteData:%s, ReadData:%s",
                                  "磁道3校验失败, WriteData:%s, ReadData:%s"};
    static const char* kBlankWrite[3] = {"blank track1 write data", "blank track2 write data", "blank track3 write data"};
    static const char* kBlankRead[3] = {"blank track1 read data", "blank track2 read data", "blank track3 read data"};
    for (int tried = 0;; ++tried) {
        int code = T710CardMoveImprOrg(6);
        if (code != 0) return PrtLogFail(code, T710_GBK("移卡磁条预刷位失败"));
        uint16_t err = 0;
        code = ACTMagWriteTracksData(sel, &tracks, &err);
        if (code != 0) {
            T710CardMoveImprOrg(7);
            return PrtLogFail(code, ErrText(err).c_str());
        }
        unsigned char back[3][128] = {};
        unsigned int backLen[3] = {127, 127, 127};
        int verify = T710MAGCardReadOrg(0, back[0], &backLen[0], back[1], &backLen[1], back[2], &backLen[2], false);
        if (verify != 0) {
            char line[512];
            std::snprintf(line, sizeof line,
                          Utf8ToAnsi("写磁过程中, 校验磁条卡轨道信息失败！Ret:%d, 磁道1信息:%s, 磁道2信息:%s, 磁道3信息:%s;").c_str(),
                          verify, TrackForLog(backLen[0], "").c_str(), TrackForLog(backLen[1], "").c_str(),
                          TrackForLog(backLen[2], "").c_str());
            PrtLogPrintf(0, "%s", line);
            verify = SDK_libVTRetransfer710_CardReader_MagCardTrackCheckFail;
        }
        bool mismatch = false;
        for (int t = 0; t < 3; ++t) {
            if (!(sel & (1u << t))) continue;
            if (backLen[t] >= lens[t] && std::memcmp(back[t], areas[t], lens[t]) == 0) {
                PrtLogPrintf(2, "%s", T710_GBK(kOk[t]));
                sel &= ~(1u << t);
            } else {
                mismatch = true;
                char line[256];
                std::snprintf(line, sizeof line, Utf8ToAnsi(kBad[t]).c_str(), TrackForLog(lens[t], kBlankWrite[t]).c_str(),
                              TrackForLog(backLen[t], kBlankRead[t]).c_str());
                PrtLogPrintf(0, "%s", line);
            }
        }
        if (retries == 0 || !mismatch) return PrtLogFail(verify, "");
        if (tried >= retries) return PrtLogFail(SDK_libVTRetransfer710_CardReader_MagCardRetryWriteFail, "");
        RetryLine("########【开始重试第%d次写磁条】########", tried + 1);
    }
}

}  // namespace t710
