#include "protocol/VQPL.h"

#include <cstring>
#include <string>
#include <vector>

#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"

namespace t710 {
namespace {

// A received byte, or 0 beyond the reply.
struct Reply {
    const uint8_t* data;
    int len;
    uint8_t at(int i) const { return i >= 0 && i < len ? data[i] : 0; }
    uint32_t u16(int i) const { return at(i) | (at(i + 1) << 8); }
    uint32_t u24(int i) const { return u16(i) | (static_cast<uint32_t>(at(i + 2)) << 16); }
    uint32_t u32(int i) const { return u24(i) | (static_cast<uint32_t>(at(i + 3)) << 24); }
};

int Check(const Reply& r, int shortest, const uint8_t* head, int headLen) {
    if (r.data == nullptr || r.len <= 0 || r.data[0] == 0) return SDK_VQPL_IsEmpty;
    if (r.len < shortest) return SDK_VQPL_LengthIsTooLow;
    for (int i = 0; i < headLen; ++i)
        if (r.at(i) != head[i]) return SDK_VQPL_CommandErr;
    return 0;
}

template <class T>
void Put(T* out, uint32_t v) {
    if (out) *out = static_cast<T>(v);
}

}  // namespace

int VQPLBuildFramed(uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t param, const uint8_t* payload,
                    uint32_t payloadLen, uint8_t* out, int* len) {
    const int total = kHeadLen + static_cast<int>(payloadLen);
    if (out) {
        const uint8_t head[kHeadLen] = {cls, cmd, sub, param,
                                        static_cast<uint8_t>(payloadLen), static_cast<uint8_t>(payloadLen >> 8),
                                        static_cast<uint8_t>(payloadLen >> 16), static_cast<uint8_t>(payloadLen >> 24)};
        std::memcpy(out, head, kHeadLen);
        if (payloadLen) {
            if (payload) std::memcpy(out + kHeadLen, payload, payloadLen);
            else std::memset(out + kHeadLen, 0, payloadLen);
        }
    }
    if (len) *len = total;
    return total;
}

void VQPLBuildReset(uint8_t* out, int* len) { VQPLBuildFramed(0x1B, 0x49, 0, 0, nullptr, 8, out, len); }
void VQPLBuildCardStatus(uint8_t* out, int* len) { VQPLBuildFramed(0x1C, 0xAA, 0x8C, 0, nullptr, 8, out, len); }
void VQPLBuildPrtInfo(uint8_t* out, int* len) { VQPLBuildFramed(0x1C, 0xAA, 0x83, 0, nullptr, 16, out, len); }

void VQPLBuildGetSN(uint8_t device, uint8_t* out, int* len) {
    if (out) {
        const uint8_t cmd[4] = {0x1D, 0x52, 0x09, device};
        std::memcpy(out, cmd, sizeof cmd);
    }
    if (len) *len = 4;
}

int VQPLBuildMagSend(const uint8_t* frame, int frameLen, int maxLen, uint8_t* out, int* len) {
    if (frameLen < 0 || frameLen > maxLen) return SDK_VQPL_LengthIsTooLow;
    VQPLBuildFramed(0x1C, 0xAA, 0xA4, 0, frame, static_cast<uint32_t>(frameLen), out, len);
    return 0;
}

int VQPLParseCheckStatus(const uint8_t* reply, int rlen, uint16_t* aux1, uint16_t* aux2, uint16_t* aux3,
                         uint32_t* mainStatus, uint32_t* subStatus, uint32_t* errorStatus,
                         uint32_t* warningStatus, uint8_t* mainCode, uint8_t* subCode) {
    static const uint8_t head[] = {0x1C, 0x41, 0x50};
    const Reply r{reply, rlen};
    if (int code = Check(r, 34, head, 3)) return code;
    Put(aux1, r.u16(10));
    Put(aux2, r.u16(14));
    Put(aux3, r.u16(18));
    Put(mainStatus, r.u32(20));
    Put(subStatus, r.u32(24));
    Put(errorStatus, r.u32(28));
    Put(warningStatus, r.u32(32));
    Put(mainCode, r.at(36));
    Put(subCode, r.at(37));
    return 0;
}

int VQPLParseCardStatus(const uint8_t* reply, int rlen, uint32_t* mainStatus, uint32_t* subStatus,
                        uint32_t* errorStatus, uint32_t* warningStatus, uint8_t* cardPos,
                        uint8_t* feederHasCards, uint32_t* externMainStatus) {
    static const uint8_t head[] = {0x1C, 0xAA, 0x8C};
    const Reply r{reply, rlen};
    if (int code = Check(r, 31, head, 3)) return code;
    uint32_t count = r.u32(4);
    if (count > 128) count = 128;
    const Reply p{reply + kHeadLen, rlen - kHeadLen < static_cast<int>(count) ? rlen - kHeadLen : static_cast<int>(count)};
    if (count >= 4) Put(mainStatus, p.u32(0));
    if (count >= 9) Put(subStatus, p.u32(5));
    if (count >= 14) Put(errorStatus, p.u32(10));
    if (count >= 19) Put(warningStatus, p.u32(15));
    if (count >= 21) Put(cardPos, p.at(20));
    if (count >= 22) Put(feederHasCards, p.at(21));
    if (count >= 27) Put(externMainStatus, p.u32(23));
    return 0;
}

int VQPLParseVerInfo(const uint8_t* reply, int rlen, uint32_t* headCount, uint32_t* cardCount,
                     uint32_t* mainFw, uint32_t* subFw, uint32_t* fpga) {
    const Reply r{reply, rlen};
    if (int code = Check(r, 34, nullptr, 0)) return code;
    Put(headCount, r.u24(9));
    Put(cardCount, r.u24(13));
    Put(mainFw, r.u24(17));
    Put(subFw, r.u32(20));
    Put(fpga, r.u24(25));
    return 0;
}

int VQPLParseFilmRW(const uint8_t* reply, int rlen, uint8_t* ribbonType, uint8_t* filmType,
                    uint8_t* ribbonNearEnd, uint8_t* filmNearEnd) {
    static const uint8_t read[] = {0x1C, 0x72, 0x52};
    static const uint8_t write[] = {0x1C, 0x77, 0x52};
    const Reply r{reply, rlen};
    int code = Check(r, 15, read, 3);
    if (code == SDK_VQPL_CommandErr) code = Check(r, 15, write, 3);
    if (code) return code;
    Put(ribbonType, r.at(10));
    Put(filmType, r.at(14));
    Put(ribbonNearEnd, r.at(18));
    Put(filmNearEnd, r.at(22));
    return 0;
}

int VQPLParsePrtInfo(const uint8_t* reply, int rlen, char* bufs[6], int* lens[6]) {
    const Reply r{reply, rlen};
    if (int code = Check(r, 0, nullptr, 0)) return code;
    char text[128] = {};
    uint32_t count = r.u32(4);
    if (count > 127) count = 127;
    for (uint32_t i = 0; i < count; ++i) text[i] = static_cast<char>(r.at(kHeadLen + static_cast<int>(i)));
    std::vector<std::string> pieces;
    SplitString(text, ";", pieces);
    if (pieces.size() < 6) return SDK_VQPL_InsParseError;
    static const int order[6] = {0, 1, 2, 3, 5, 4};
    bool overflow = false;
    for (int k = 0; k < 6; ++k) {
        if (!bufs[k] || !lens[k]) continue;
        const std::string& piece = pieces[order[k]];
        if (*lens[k] > 0) std::memset(bufs[k], 0, static_cast<size_t>(*lens[k]));
        const int n = static_cast<int>(piece.size());
        if (*lens[k] < n) {
            overflow = true;
        } else {
            std::memcpy(bufs[k], piece.data(), piece.size());
        }
        *lens[k] = n;
    }
    return overflow ? static_cast<int>(SDK_VQPL_LengthIsTooLow) : 0;
}

int VQPLParseGetSN(const uint8_t* reply, int rlen, char* sn, int* snLen) {
    const Reply r{reply, rlen};
    if (int code = Check(r, 0, nullptr, 0)) return code;
    const int n = static_cast<int>(r.u16(4));
    // The text must lie inside the reply: a printer-given length is not trusted.
    if (6 + n > rlen) return SDK_VQPL_LengthIsTooLow;
    if (!snLen) return 0;
    if (*snLen < n + 1) {
        *snLen = n;
        return SDK_VQPL_LengthIsTooLow;
    }
    if (sn) {
        std::memset(sn, 0, static_cast<size_t>(n) + 1);
        std::memcpy(sn, reply + 6, static_cast<size_t>(n));
    }
    *snLen = n;
    return 0;
}

}  // namespace t710
