/*
 * Translates between typed values and the printer's byte commands, without doing any I/O. Most
 * builders go through VQPLBuildFramed, which puts a header with a little-endian payload length
 * before the payload; the settings builders share one 32-byte block layout. Parsers first run
 * Check on the reply and then pick fields at fixed offsets through Reply, which yields 0 past the
 * end, and store them with Put, which skips null outputs. For settings groups the parser's offsets
 * are the builder's block offsets plus 8, so a layout change has to be made on both sides.
 */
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
    // Low byte first: 34 12 gives 0x1234. Bounds are checked for each byte, so a field cut off by
    // the end of the reply keeps its low bytes and gets zeros above.
    uint32_t u16(int i) const { return at(i) | (at(i + 1) << 8); }
    uint32_t u24(int i) const { return u16(i) | (static_cast<uint32_t>(at(i + 2)) << 16); }
    // The cast comes before the shift because at() promotes to int, where a byte of 0x80 or more
    // shifted by 24 would reach the sign bit.
    uint32_t u32(int i) const { return u24(i) | (static_cast<uint32_t>(at(i + 3)) << 24); }
};

// The order decides which code the caller sees: empty, then too short, then wrong header. A first
// byte of 0 counts as empty whatever the length. With headLen 0 the loop does not run, so head may
// be null.
int Check(const Reply& r, int shortest, const uint8_t* head, int headLen) {
    if (r.data == nullptr || r.len <= 0 || r.data[0] == 0) return SDK_VQPL_IsEmpty;
    if (r.len < shortest) return SDK_VQPL_LengthIsTooLow;
    for (int i = 0; i < headLen; ++i)
        if (r.at(i) != head[i]) return SDK_VQPL_CommandErr;
    return 0;
}

template <class T>
void Put(T* out, uint32_t v) {
    // Null means the caller does not want this field. The cast keeps only the low bits that fit T.
    if (out) *out = static_cast<T>(v);
}

}  // namespace

// Returns the total size even when out is null, so a caller can ask for the size first. There is
// no capacity parameter: out must have room for kHeadLen plus payloadLen bytes.
int VQPLBuildFramed(uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t param, const uint8_t* payload,
                    uint32_t payloadLen, uint8_t* out, int* len) {
    const int total = kHeadLen + static_cast<int>(payloadLen);
    if (out) {
        // The length covers the payload alone, low byte first: 300 is written as 2C 01 00 00.
        const uint8_t head[kHeadLen] = {cls, cmd, sub, param,
                                        static_cast<uint8_t>(payloadLen), static_cast<uint8_t>(payloadLen >> 8),
                                        static_cast<uint8_t>(payloadLen >> 16), static_cast<uint8_t>(payloadLen >> 24)};
        std::memcpy(out, head, kHeadLen);
        if (payloadLen) {
            // A null payload with a nonzero length means that many zero bytes; the fixed commands
            // below rely on this.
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

// Not framed: the command is these four bytes, with no length field or payload, which is why it
// bypasses VQPLBuildFramed.
void VQPLBuildGetSN(uint8_t device, uint8_t* out, int* len) {
    if (out) {
        const uint8_t cmd[4] = {0x1D, 0x52, 0x09, device};
        std::memcpy(out, cmd, sizeof cmd);
    }
    if (len) *len = 4;
}

int VQPLBuildMagSend(const uint8_t* frame, int frameLen, int maxLen, uint8_t* out, int* len) {
    // Checked before anything is written, so on failure out and *len are unchanged. The test for a
    // negative value must precede the cast to unsigned.
    if (frameLen < 0 || frameLen > maxLen) return SDK_VQPL_LengthIsTooLow;
    VQPLBuildFramed(0x1C, 0xAA, 0xA4, 0, frame, static_cast<uint32_t>(frameLen), out, len);
    return 0;
}

int VQPLParseCheckStatus(const uint8_t* reply, int rlen, uint16_t* aux1, uint16_t* aux2, uint16_t* aux3,
                         uint32_t* mainStatus, uint32_t* subStatus, uint32_t* errorStatus,
                         uint32_t* warningStatus, uint8_t* mainCode, uint8_t* subCode) {
    static const uint8_t head[] = {0x1C, 0x41, 0x50};
    const Reply r{reply, rlen};
    // A reply of exactly 34 bytes passes; then the upper half of the warning word and both code
    // bytes read as 0.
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
    // The window ends at the announced count or at the end of the received bytes, whichever comes
    // first, so bytes behind the payload are not taken for status.
    const Reply p{reply + kHeadLen, rlen - kHeadLen < static_cast<int>(count) ? rlen - kHeadLen : static_cast<int>(count)};
    // Each threshold is the field's last byte plus one: errorStatus occupies 10 to 13 and needs
    // 14. A count of 22 fills everything except externMainStatus, which keeps the caller's value,
    // so callers should initialise their outputs.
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
    // No header is compared here; only emptiness and length are tested, so the caller must pass
    // the reply that belongs to this query.
    if (int code = Check(r, 34, nullptr, 0)) return code;
    Put(headCount, r.u24(9));
    Put(cardCount, r.u24(13));
    // Three bytes only, because byte 20 already belongs to subFw.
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
    // The reply to a write is accepted as well as the reply to a read. Only a header mismatch
    // leads to the second try; an empty or short reply fails at once.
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
    // Leaves the last byte of text at 0, so the string handed to SplitString is terminated even
    // when the announced count is larger.
    if (count > 127) count = 127;
    for (uint32_t i = 0; i < count; ++i) text[i] = static_cast<char>(r.at(kHeadLen + static_cast<int>(i)));
    std::vector<std::string> pieces;
    SplitString(text, ";", pieces);
    if (pieces.size() < 6) return SDK_VQPL_InsParseError;
    // The last two pieces are swapped on the way out: bufs[4] receives piece 5 and bufs[5]
    // receives piece 4.
    static const int order[6] = {0, 1, 2, 3, 5, 4};
    bool overflow = false;
    for (int k = 0; k < 6; ++k) {
        if (!bufs[k] || !lens[k]) continue;
        const std::string& piece = pieces[order[k]];
        if (*lens[k] > 0) std::memset(bufs[k], 0, static_cast<size_t>(*lens[k]));
        const int n = static_cast<int>(piece.size());
        // A field that does not fit is left zeroed and the loop goes on, so the others are still
        // delivered. Each length becomes the size of its piece, which tells the caller what is
        // needed. A piece of exactly the capacity is copied without a terminator.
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
    // This reply has a 16-bit length at offset 4 and its text at offset 6, unlike the framed
    // replies with a 32-bit length.
    const int n = static_cast<int>(r.u16(4));
    // The text must lie inside the reply: a printer-given length is not trusted.
    if (6 + n > rlen) return SDK_VQPL_LengthIsTooLow;
    if (!snLen) return 0;
    // Room for the terminator is required: a 10-character text needs *snLen of at least 11. On
    // failure *snLen becomes 10, the text length without the terminator. With sn null and enough
    // capacity only the length is returned.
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

namespace t710 {
namespace {

// Reading sends an empty payload and ignores block; writing sends all 32 bytes. For any other mode
// neither out nor *len is written.
void Settings(char mode, uint8_t group, const uint8_t block[32], uint8_t* out, int* len) {
    if (mode == 'r') VQPLBuildFramed(0x1C, 0x72, group, 0, nullptr, 0, out, len);
    else if (mode == 'w') VQPLBuildFramed(0x1C, 0x77, group, 0, block, 32, out, len);
}

void Le(uint8_t* p, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void Station(uint8_t sub, const char* text, uint8_t station, uint8_t step, uint8_t* out, int* len) {
    uint8_t payload[16] = {0};
    // Copies exactly 14 bytes with no terminator, so text must have at least that many; both
    // callers pass 14 characters. Bytes 14 and 15 stay free for station and step.
    std::memcpy(payload, text, 14);
    payload[14] = station;
    payload[15] = step;
    VQPLBuildFramed(0x1C, 0xAA, sub, 0, payload, 16, out, len);
}

}  // namespace

void VQPLBuildInjectPlus(uint8_t entrance, uint8_t turnover, uint8_t* out, int* len) {
    uint8_t payload[8] = {entrance};
    // turnover travels in the header's sub position, while entrance is the first payload byte; the
    // other seven are 0.
    VQPLBuildFramed(0x1B, 0x50, turnover, 0, payload, 8, out, len);
}
void VQPLBuildClearCache(uint8_t* out, int* len) { VQPLBuildFramed(0x1C, 0xAA, 0x89, 0, nullptr, 16, out, len); }
void VQPLBuildInjectStop(uint8_t* out, int* len) {
    const uint8_t payload[8] = {0x02};
    VQPLBuildFramed(0x1C, 0xAA, 0x8F, 0, payload, 8, out, len);
}
void VQPLBuildTestCard(uint8_t* out, int* len) {
    const uint8_t payload[8] = {'T', 'E', 'S', 'T', 'P'};
    VQPLBuildFramed(0x1C, 0x77, 0x54, 0, payload, 8, out, len);
}
void VQPLBuildRFIDInject(uint8_t station, uint8_t step, uint8_t* out, int* len) {
    Station(0x80, "RFID Find Card", station, step, out, len);
}
void VQPLBuildRFIDEject(uint8_t station, uint8_t step, uint8_t* out, int* len) {
    Station(0x82, "RFID Find Stop", station, step, out, len);
}
void VQPLBuildMagRecv(uint32_t count, uint8_t* out, int* len) {
    uint8_t payload[4];
    Le(payload, count, 4);
    VQPLBuildFramed(0x1C, 0xAA, 0xA3, 0, payload, 4, out, len);
}

void VQPLBuildFilmRW(char mode, uint8_t ribbonType, uint8_t filmType, uint8_t ribbonNearEnd, uint8_t filmNearEnd,
                     uint8_t* out, int* len) {
    // Each value follows a two-letter tag, at block offsets 2, 6, 10 and 14; VQPLParseFilmRW finds
    // them at 10, 14, 18 and 22.
    const uint8_t b[32] = {'R', 'T', ribbonType, 0, 'F', 'T', filmType, 0, 'R', 'N', ribbonNearEnd, 0,
                           'F', 'N', filmNearEnd};
    Settings(mode, 0x52, b, out, len);
}

void VQPLBuildAdvancedConfig(char mode, uint8_t buzzer, uint8_t powerOff, uint8_t sleep, const int8_t shifts[8],
                             int16_t secondOffset, uint8_t* out, int* len) {
    uint8_t b[32] = {'B', buzzer, 'P', powerOff, 'P', 'S', sleep, 0, 'H', 'S'};
    // Signed shifts are sent as their two's complement byte, so -2 becomes FE. A null array sends
    // zeros.
    for (int i = 0; i < 8; ++i) b[10 + i] = shifts ? static_cast<uint8_t>(shifts[i]) : 0;
    b[24] = 'S';
    b[25] = 'O';
    Le(b + 26, static_cast<uint16_t>(secondOffset), 2);
    Settings(mode, 0x50, b, out, len);
}

void VQPLBuildSetCard(char mode, const uint16_t values[7], uint8_t* out, int* len) {
    static const char tags[7][3] = {"CT", "DF", "DB", "SE", "EE", "SS", "CS"};
    uint8_t b[32] = {0};
    for (int k = 0; k < 7; ++k) {
        // Seven groups of four bytes, a two-letter tag and a 16-bit value, fill 28 bytes; the last
        // four stay 0.
        b[4 * k] = static_cast<uint8_t>(tags[k][0]);
        b[4 * k + 1] = static_cast<uint8_t>(tags[k][1]);
        Le(b + 4 * k + 2, values ? values[k] : 0, 2);
    }
    Settings(mode, 0x43, b, out, len);
}

void VQPLBuildEthernetSetup(char mode, uint8_t printerId, uint8_t ipType, uint32_t ip, uint32_t gateway,
                            uint32_t mask, uint8_t* out, int* len) {
    uint8_t b[32] = {'I', printerId, 'F', ipType, 'S'};
    // The one-letter tags put the 32-bit values at the odd or unaligned offsets 5, 10 and 15, so
    // they are written byte by byte.
    Le(b + 5, ip, 4);
    b[9] = 'G';
    Le(b + 10, gateway, 4);
    b[14] = 'M';
    Le(b + 15, mask, 4);
    Settings(mode, 0x45, b, out, len);
}

int VQPLParseSensorStatus(const uint8_t* reply, int rlen, uint32_t* sensor) {
    const Reply r{reply, rlen};
    static const uint8_t head[3] = {0x1D, 0x54, 0x02};
    // With a minimum of 0, a reply that holds just the three header bytes passes and gives a
    // sensor word of 0.
    if (int c = Check(r, 0, head, 3)) return c;
    Put(sensor, r.u32(9));
    return 0;
}

int VQPLParseBootInfo(const uint8_t* reply, int rlen, uint32_t* mainBoot, uint32_t* subBoot1, uint32_t* subBoot2) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 34, nullptr, 0)) return c;
    Put(mainBoot, r.u32(12));
    // The two sub words are not in ascending order: the first is at 28, the second at 20.
    Put(subBoot1, r.u32(28));
    Put(subBoot2, r.u32(20));
    return 0;
}

int VQPLParseAdvancedConfig(const uint8_t* reply, int rlen, uint8_t* buzzer, uint8_t* powerOff, uint8_t* sleep,
                            int8_t shifts[8], int16_t* secondOffset) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 40, nullptr, 0)) return c;
    Put(buzzer, r.at(9));
    Put(powerOff, r.at(11));
    Put(sleep, r.at(14));
    if (shifts)
        for (int i = 0; i < 8; ++i) shifts[i] = static_cast<int8_t>(r.at(18 + i));
    // Goes through int16_t so that FE FF comes back as -2, the reverse of what
    // VQPLBuildAdvancedConfig writes at block offset 26.
    if (secondOffset) *secondOffset = static_cast<int16_t>(r.u16(34));
    return 0;
}

int VQPLParseSetCard(const uint8_t* reply, int rlen, uint16_t* values[7]) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 25, nullptr, 0)) return c;
    // Value k sits behind its tag at 8 + 4k + 2, so the last one is at 34. Replies between 25 and
    // 35 bytes are accepted, with zeros for the part not received. Single entries of values may be
    // null.
    for (int k = 0; k < 7; ++k)
        if (values) Put(values[k], r.u16(10 + 4 * k));
    return 0;
}

int VQPLParseEthernetSetup(const uint8_t* reply, int rlen, uint8_t* printerId, uint8_t* ipType, uint32_t* ip,
                           uint32_t* gateway, uint32_t* mask) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 0, nullptr, 0)) return c;
    Put(printerId, r.at(9));
    Put(ipType, r.at(11));
    Put(ip, r.u32(13));
    Put(gateway, r.u32(18));
    Put(mask, r.u32(23));
    return 0;
}

int VQPLParseRbnAndFilmRemaining(const uint8_t* reply, int rlen, uint8_t* ribbon, uint8_t* film) {
    const Reply r{reply, rlen};
    // Any non-empty reply is accepted, so a 0 in ribbon or film can also mean that the reply ended
    // before offset 25 or 27.
    if (int c = Check(r, 0, nullptr, 0)) return c;
    Put(ribbon, r.at(25));
    Put(film, r.at(27));
    return 0;
}

int VQPLParseCardInfo(const uint8_t* reply, int rlen, uint32_t* issued) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 40, nullptr, 0)) return c;
    // The same offset and 24-bit width as cardCount in VQPLParseVerInfo.
    Put(issued, r.u24(13));
    return 0;
}

int VQPLParseUphold4(const uint8_t* reply, int rlen, Uphold4* out) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 0, nullptr, 0)) return c;
    // A null out still gives the result of the check. When the check fails, the structure is left
    // unchanged.
    if (out) {
        out->threeInOne = r.at(10);
        out->contact = r.at(11);
        out->contactless = r.at(12);
        out->b13 = r.at(13);
        out->w16 = static_cast<uint16_t>(r.u16(16));
        out->b20 = r.at(20);
        out->b23 = r.at(23);
        out->d26 = r.u32(26);
        out->d32 = r.u32(32);
        out->w38 = static_cast<uint16_t>(r.u16(38));
    }
    return 0;
}

int VQPLParseEjectHolding(const uint8_t* reply, int rlen, uint8_t* holding) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 40, nullptr, 0)) return c;
    Put(holding, r.at(14));
    return 0;
}

int VQPLParseModelID(const uint8_t* reply, int rlen, uint8_t model[11]) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 17, nullptr, 0)) return c;
    if (model)
        for (int i = 0; i < 11; ++i) model[i] = r.at(6 + i);
    return 0;
}

int VQPLParseCleanInfo(const uint8_t* reply, int rlen, uint32_t* cleanCount, uint32_t* cleanMax, uint32_t* prePrint,
                       uint32_t* tableIndex, char* periods, int* periodsLen) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 133, nullptr, 0)) return c;
    Put(cleanCount, r.u32(21));
    Put(cleanMax, r.u32(25));
    Put(prePrint, r.u32(29));
    Put(tableIndex, r.u32(33));
    std::string text;
    // Ten 32-bit values from offset 37 to 76 become decimal lines. At up to ten digits and a
    // newline each, the text can reach 110 bytes.
    for (int i = 0; i < 10; ++i) text += std::to_string(r.u32(37 + 4 * i)) + "\n";
    // No capacity is passed in and no terminator is written: periods needs room for 110 bytes, and
    // periodsLen is output only, giving the end of the text.
    if (periods) std::memcpy(periods, text.data(), text.size());
    if (periodsLen) *periodsLen = static_cast<int>(text.size());
    return 0;
}

int VQPLParseUCLInfo(const uint8_t* reply, int rlen, uint8_t* ucl) {
    const Reply r{reply, rlen};
    if (int c = Check(r, 17, nullptr, 0)) return c;
    // Reads 0 unless the reply has at least 176 bytes.
    Put(ucl, r.at(175));
    return 0;
}

}  // namespace t710
