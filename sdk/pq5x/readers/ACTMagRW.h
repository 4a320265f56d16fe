// The magnetic-encoder module's framed protocol: request frames with a
// CRC-16/XMODEM, the ACK/NAK handshake, answer reception and the command
// sequences that read, write and set the coercivity option. Outside this
// file it needs only the three transfer functions, the log and the clock,
// so the other printer libraries can carry it as it is.
#pragma once

#include <cstdint>
#include <string>

namespace vtpq5x {

constexpr uint8_t ACT_STX = 0xF2;
constexpr uint8_t ACT_ACK = 0x06;
constexpr uint8_t ACT_NAK = 0x15;
constexpr uint32_t ACT_FRAME_MAX = 256;     // request frame buffer of every caller
constexpr uint32_t ACT_ANSWER_LEN_MAX = 256;  // largest LEN of an answer
constexpr uint32_t ACT_TRACK_MAX = 128;

// The caller's track record; no terminating zeros.
struct MagTracksData {
    uint8_t track1[ACT_TRACK_MAX];
    uint8_t track2[ACT_TRACK_MAX];
    uint8_t track3[ACT_TRACK_MAX];
    uint16_t track1Len;
    uint16_t track2Len;
    uint16_t track3Len;
    uint32_t track1Err;
    uint32_t track2Err;
    uint32_t track3Err;
};

// Transfer functions: 0 or a library code.
using ACTMagSendFn = uint32_t (*)(const uint8_t* data, uint32_t count, int32_t reserved);
// count: capacity in, bytes received out (0 is success too).
using ACTMagRecvFn = uint32_t (*)(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
using ACTMagSwipeFn = uint32_t (*)();

struct ACTMagIO {
    ACTMagSendFn send;
    ACTMagRecvFn recv;
    ACTMagSwipeFn swipe;
};

uint16_t CalcCRC16(const uint8_t* data, uint16_t length);

uint32_t ACTInit(const ACTMagIO* io);
uint32_t ACTClearRSBuff();
uint32_t PackData(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, const uint8_t* data,
                  uint32_t dataLen);
uint32_t PackData_Ex(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, uint8_t data);
uint32_t SendCmdAndRecvResp(const uint8_t* cmd, uint32_t cmdLen, uint8_t* resp, uint32_t* respLen,
                            uint32_t* errCode, ACTMagSwipeFn swipe);
uint32_t RecvResp(uint8_t* buffer, uint32_t* length);
uint32_t PollData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);

// Track selection: bit 0 track 1, bit 1 track 2, bit 2 track 3.
uint32_t ACTMagReadTracksData(uint32_t tracks, MagTracksData* data, uint32_t* errCode);
uint32_t ACTMagWriteTracksData(uint32_t tracks, MagTracksData* data, uint32_t* errCode);
uint32_t ACTWriteTrackOpt(uint8_t mode, uint32_t* errCode);

// Text of a module error code (first character in the low byte) in the
// module's language: 1 known, 0 unknown, negative on a conversion failure.
// Copies at most capacity bytes, adds no terminator.
int32_t ACTGetErr_CDMessage(uint16_t code, char* text, uint32_t capacity);
std::string BinToHexStr(const uint8_t* data, uint32_t count);
uint32_t MagLogResult(uint32_t code, const char* text);

// Message language of the module: 0 Chinese, anything else English.
void ACTSetLanguage(int32_t language);
int32_t ACTGetLanguage();

}  // namespace vtpq5x
