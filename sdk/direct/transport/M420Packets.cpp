#include "transport/M420Packets.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/M420Error.h"

namespace m420 {
namespace {

// Head, count and zero payload into a command of total bytes.
void Head(uint8_t* out, uint8_t command, uint8_t sub, uint8_t block, uint32_t count, int total) {
    std::memset(out, 0, static_cast<size_t>(total));
    out[0] = 0x1C;
    out[1] = command;
    out[2] = sub;
    out[3] = block;
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(count >> (8 * i));
}

void Put16(uint8_t* at, uint16_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

void Tag(uint8_t* at, const char* two) { std::memcpy(at, two, 2); }

void Emit(uint8_t* cmd, int* len, const uint8_t* built, int total) {
    if (cmd) std::memcpy(cmd, built, static_cast<size_t>(total));
    if (len) *len = total;
}

// The read query of a read-write pair: count 0, no payload.
bool ReadQuery(char mode, uint8_t sub, uint8_t block, uint8_t* cmd, int* len) {
    if (mode != 'r') return false;
    uint8_t b[8];
    Head(b, 0x72, sub, block, 0, 8);
    Emit(cmd, len, b, 8);
    return true;
}

int Check(const uint8_t* reply, int len, int need) {
    if (reply == nullptr || len <= 0 || reply[0] == 0) return t710::SDK_VQPL_IsEmpty;
    if (len < need) return t710::SDK_VQPL_LengthIsTooLow;
    return 0;
}

// A byte of the reply, 0 past its reported length: a parser's minimum is the
// printer's, and the fields a shorter reply lacks read as 0.
uint8_t B(const uint8_t* r, int len, int at) { return at < len ? r[at] : 0; }
uint16_t U16(const uint8_t* r, int len, int at) {
    return static_cast<uint16_t>(B(r, len, at) | B(r, len, at + 1) << 8);
}
uint32_t U24(const uint8_t* r, int len, int at) {
    return B(r, len, at) | static_cast<uint32_t>(B(r, len, at + 1)) << 8 |
           static_cast<uint32_t>(B(r, len, at + 2)) << 16;
}
uint32_t U32(const uint8_t* r, int len, int at) {
    return U24(r, len, at) | static_cast<uint32_t>(B(r, len, at + 3)) << 24;
}

// The offset group of a print side and a direction (bytes 18, 22, 28, 32), or -1.
int OffsetGroup(uint8_t side, uint8_t dir) {
    if (side > 1 || dir > 1) return -1;
    return dir == 1 ? (side == 0 ? 18 : 22) : (side == 0 ? 28 : 32);
}

}  // namespace

void VQPLBuildCardStatus(uint8_t* cmd, int* len) {
    uint8_t b[16];
    Head(b, 0xAA, 0x8C, 0, 8, 16);
    Emit(cmd, len, b, 16);
}

void VQPLBuildPrtInfo(uint8_t* cmd, int* len) {
    uint8_t b[24];
    Head(b, 0xAA, 0x83, 0, 16, 24);
    Emit(cmd, len, b, 24);
}

void VQPLBuildFilmRW(uint8_t* cmd, int* len, char mode, uint16_t ribbonType, uint16_t nearEnd) {
    if (ReadQuery(mode, 0x52, 0, cmd, len) || mode != 'w') return;
    uint8_t b[40];
    Head(b, 0x77, 0x52, 0, 32, 40);
    Tag(b + 8, "RT");
    Put16(b + 10, ribbonType);
    Tag(b + 12, "RN");
    Put16(b + 14, nearEnd);
    Emit(cmd, len, b, 40);
}

void VQPLBuildAdvancedConfig(uint8_t* cmd, int* len, char mode, uint8_t buzzer, uint8_t powerSaveMode,
                             uint16_t powerSaveDuration, int8_t y, int8_t m, int8_t c, int8_t k, uint8_t printSide,
                             uint8_t offsetDir, uint8_t printMode) {
    if (ReadQuery(mode, 0x50, 0, cmd, len) || mode != 'w') return;
    uint8_t b[40];
    Head(b, 0x77, 0x50, 0, 32, 40);
    b[8] = 'B';
    b[9] = buzzer;
    b[10] = 'P';
    b[11] = powerSaveMode;
    Tag(b + 12, "PS");
    b[14] = static_cast<uint8_t>(powerSaveDuration);
    Tag(b + 16, "VS");
    Tag(b + 26, "HS");
    Tag(b + 36, "PM");
    b[39] = printMode;
    const int group = OffsetGroup(printSide, offsetDir);
    if (group > 0) {
        b[group] = static_cast<uint8_t>(y);
        b[group + 1] = static_cast<uint8_t>(m);
        b[group + 2] = static_cast<uint8_t>(c);
        b[group + 3] = static_cast<uint8_t>(k);
    }
    Emit(cmd, len, b, 40);
}

void VQPLBuildRFIDEject(uint8_t* cmd, int* len, uint8_t value) {
    uint8_t b[24];
    Head(b, 0xAA, 0x82, 0, 16, 24);
    std::memcpy(b + 8, "RFID Find Stop", 14);
    b[23] = value;
    Emit(cmd, len, b, 24);
}

void VQPLBuildSetCard(uint8_t* cmd, int* len, char mode, uint16_t cardType, uint16_t stdExit, uint16_t errExit,
                      uint16_t injectMode) {
    if (ReadQuery(mode, 0x43, 0, cmd, len) || mode != 'w') return;
    uint8_t b[40];
    Head(b, 0x77, 0x43, 0, 32, 40);
    Tag(b + 8, "CT");
    Put16(b + 10, cardType);
    Tag(b + 12, "SE");
    Put16(b + 14, stdExit);
    Tag(b + 16, "EE");
    Put16(b + 18, errExit);
    Tag(b + 20, "SS");
    Put16(b + 22, injectMode);
    Emit(cmd, len, b, 40);
}

void VQPLBuildUphold5(uint8_t* cmd, int* len, char mode, uint8_t holding, uint16_t first, uint16_t second) {
    if (ReadQuery(mode, 0x4D, 0x05, cmd, len) || mode != 'w') return;
    uint8_t b[44];
    Head(b, 0x77, 0x4D, 0x05, 36, 44);
    static const uint8_t fixed[] = {0x4F, 0x56, 0x01, 0x52, 0x4F, 0x00, 0x50, 0x4C, 0x00,
                                    0x00, 0x00, 0x50, 0x48, 0x00, 0x14, 0x19, 0x4D, 0x53};
    Tag(b + 8, "NP");
    b[10] = holding;
    std::memcpy(b + 11, fixed, sizeof fixed);
    Put16(b + 29, first);
    Put16(b + 31, second);
    Emit(cmd, len, b, 44);
}

void VQPLBuildCardHoldRecycle(uint8_t* cmd, int* len) {
    uint8_t b[24];
    Head(b, 0xAA, 0x8F, 0, 8, 24);  // the printer takes count 8 before 16 bytes
    b[8] = 0x02;
    Emit(cmd, len, b, 24);
}

void VQPLBuildCleanMode(uint8_t* cmd, int* len) {
    uint8_t b[24];
    Head(b, 0xAA, 0x87, 0, 16, 24);
    Emit(cmd, len, b, 24);
}

void VQPLBuildGetSN(uint8_t* cmd, int* len, uint8_t mode) {
    const uint8_t b[4] = {0x1D, 0x52, 0x09, mode};
    Emit(cmd, len, b, 4);
}

void VQPLBuildRFIDInject(uint8_t* cmd, int* len, uint8_t first, uint8_t second) {
    uint8_t b[24];
    Head(b, 0xAA, 0x80, 0, 16, 24);
    std::memcpy(b + 8, "RFID Find Card", 14);
    b[22] = first;
    b[23] = second;
    Emit(cmd, len, b, 24);
}

void VQPLBuildClearCache(uint8_t* cmd, int* len) {
    uint8_t b[24];
    Head(b, 0xAA, 0x89, 0, 16, 24);
    Emit(cmd, len, b, 24);
}

int VQPLParseGetSN(const uint8_t* r, int len, char* sn, int* snLen) {
    if (int code = Check(r, len, 6)) return code;
    const int n = U16(r, len, 4);
    // The printer's length is not trusted: the text must lie inside the reply.
    if (6 + n > len) return t710::SDK_VQPL_LengthIsTooLow;
    if (!snLen) return 0;
    if (*snLen < n + 1) {
        *snLen = n;
        return t710::SDK_VQPL_LengthIsTooLow;
    }
    if (sn) {
        std::memcpy(sn, r + 6, static_cast<size_t>(n));
        sn[n] = 0;
    }
    *snLen = n;
    return 0;
}

int VQPLParsePrtInfo(const uint8_t* r, int len, char* bufs[6], int* lens[6]) {
    if (int code = Check(r, len, 8)) return code;
    uint32_t count = U32(r, len, 4);
    if (count > static_cast<uint32_t>(len - 8)) count = static_cast<uint32_t>(len - 8);
    const std::string text(reinterpret_cast<const char*>(r + 8), strnlen(reinterpret_cast<const char*>(r + 8), count));
    std::string texts[6];
    int found = 0;
    size_t from = 0;
    while (found < 6) {
        const size_t end = text.find(';', from);
        texts[found++] = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    if (found < 6) return t710::SDK_VQPL_InsParseError;
    static const int order[6] = {0, 1, 2, 3, 5, 4};
    bool overflow = false;
    for (int k = 0; k < 6; ++k) {
        if (!bufs[k] || !lens[k]) continue;
        const std::string& field = texts[order[k]];
        const int n = static_cast<int>(field.size());
        if (*lens[k] < n + 1) {
            overflow = true;
        } else {
            std::memcpy(bufs[k], field.c_str(), field.size() + 1);
        }
        *lens[k] = n;
    }
    return overflow ? static_cast<int>(t710::SDK_VQPL_LengthIsTooLow) : 0;
}

int VQPLParseSensorStatus(const uint8_t* r, int len, uint32_t* sensor) {
    if (int code = Check(r, len, 10)) return code;
    if (sensor) *sensor = U32(r, len, 9);
    return 0;
}

int VQPLParseCardPos(const uint8_t* r, int len, uint8_t* pos) {
    if (int code = Check(r, len, 7)) return code;
    if (pos) *pos = r[6];
    return 0;
}

int VQPLParseCheckStatus(const uint8_t* r, int len, int16_t* chassisTemp, int16_t* headTemp, uint32_t* mainStatus,
                         uint32_t* subStatus, uint32_t* errorStatus, uint32_t* warningStatus, uint8_t* mainCode,
                         uint8_t* subCode, uint8_t* progress) {
    if (int code = Check(r, len, 34)) return code;
    if (chassisTemp) *chassisTemp = static_cast<int16_t>(U16(r, len, 10));
    if (headTemp) *headTemp = static_cast<int16_t>(U16(r, len, 14));
    if (mainStatus) *mainStatus = U32(r, len, 16);
    if (subStatus) *subStatus = U32(r, len, 20);
    if (errorStatus) *errorStatus = U32(r, len, 24);
    if (warningStatus) *warningStatus = U32(r, len, 28);
    if (mainCode) *mainCode = r[32];
    if (subCode) *subCode = r[33];
    if (progress) *progress = B(r, len, 39);
    return 0;
}

int VQPLParseVerInfo(const uint8_t* r, int len, const char* series, uint32_t* headCount, uint32_t* cardCount,
                     uint32_t* mainFw, uint32_t* fpga) {
    if (int code = Check(r, len, 34)) return code;
    if (headCount) *headCount = U24(r, len, 9);
    if (cardCount) *cardCount = U24(r, len, 13);
    if (mainFw) *mainFw = U24(r, len, 17);
    if (fpga) {
        const bool whole = series != nullptr && std::string(series) == "M420Qe";
        *fpga = whole ? U32(r, len, 33) : U24(r, len, 33);
    }
    return 0;
}

int VQPLParseFilmRW(const uint8_t* r, int len, int16_t* ribbonType, int16_t* nearEnd) {
    if (int code = Check(r, len, 1)) return code;
    if (ribbonType) *ribbonType = static_cast<int16_t>(U16(r, len, 10));
    if (nearEnd) *nearEnd = static_cast<int16_t>(U16(r, len, 14));
    return 0;
}

int VQPLParseAdvancedConfig(const uint8_t* r, int len, uint8_t* buzzer, uint8_t* powerSaveMode,
                            int16_t* powerSaveDuration, int16_t* y, int16_t* m, int16_t* c, int16_t* k,
                            uint8_t printSide, uint8_t offsetDir, uint8_t* printMode) {
    if (int code = Check(r, len, 40)) return code;
    if (buzzer) *buzzer = r[9];
    if (powerSaveMode) *powerSaveMode = r[11];
    if (powerSaveDuration) *powerSaveDuration = static_cast<int16_t>(U16(r, len, 14));
    const int group = OffsetGroup(printSide, offsetDir);
    int16_t* outs[4] = {y, m, c, k};
    for (int i = 0; i < 4; ++i)
        if (outs[i]) *outs[i] = group > 0 ? static_cast<int8_t>(r[group + i]) : 0;
    if (printMode) *printMode = r[39];
    return 0;
}

int VQPLParseSetCard(const uint8_t* r, int len, uint16_t* cardType, uint16_t* stdExit, uint16_t* errExit,
                     uint16_t* injectMode) {
    if (int code = Check(r, len, 25)) return code;
    if (cardType) *cardType = U16(r, len, 10);
    if (stdExit) *stdExit = U16(r, len, 14);
    if (errExit) *errExit = U16(r, len, 18);
    if (injectMode) *injectMode = U16(r, len, 22);
    return 0;
}

int VQPLParseRibbonSurplus(const uint8_t* r, int len, int16_t* remaining) {
    if (int code = Check(r, len, 1)) return code;
    if (remaining) *remaining = static_cast<int8_t>(B(r, len, 26));
    return 0;
}

int VQPLParseCardInfo(const uint8_t* r, int len, uint32_t* /*unused1*/, uint32_t* issueNumber, uint32_t* /*unused3*/) {
    if (int code = Check(r, len, 40)) return code;
    if (issueNumber) *issueNumber = U24(r, len, 17);
    return 0;
}

int VQPLParseUphold4(const uint8_t* r, int len, uint8_t* bytes12, uint16_t* word34, uint8_t* byte38) {
    if (int code = Check(r, len, 1)) return code;
    static const int at[12] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 28, 31};
    if (bytes12)
        for (int i = 0; i < 12; ++i) bytes12[i] = B(r, len, at[i]);
    if (word34) *word34 = U16(r, len, 34);
    if (byte38) *byte38 = B(r, len, 38);
    return 0;
}

int VQPLParseUphold5(const uint8_t* r, int len, uint8_t* holding, uint16_t* first, uint16_t* second) {
    if (int code = Check(r, len, 44)) return code;
    if (holding) *holding = r[10];
    if (first) *first = U16(r, len, 29);
    if (second) *second = U16(r, len, 31);
    return 0;
}

int VQPLParseCleanInfo(const uint8_t* r, int len, uint32_t* cleanCount, uint32_t* cleanMax, uint32_t* sinceClean,
                       uint32_t* tableIndex, char* periodTable) {
    if (int code = Check(r, len, 133)) return code;
    if (cleanCount) *cleanCount = U32(r, len, 21);
    if (cleanMax) *cleanMax = U32(r, len, 25);
    if (sinceClean) *sinceClean = U32(r, len, 29);
    if (tableIndex) *tableIndex = U32(r, len, 33);
    if (periodTable) {
        std::string text;
        for (int i = 0; i < 10; ++i) {
            char value[9];
            std::snprintf(value, sizeof value, "%u", U32(r, len, 37 + 4 * i));
            text += value;
            text += '\n';
        }
        std::memcpy(periodTable, text.data(), text.size());
    }
    return 0;
}

}  // namespace m420
