// The magnetic-encoder module's command sequences over three callbacks that
// carry module bytes through the printer and swipe the card: reading the
// tracks into the module and fetching them, writing one track directly or
// several through the module's track cache. Frames and CRC are the shared
// reader frames.
#pragma once

#include <cstdint>

namespace t710 {

using MagSendFn = int (*)(const uint8_t* data, uint32_t count, int reserved);
// count: capacity in, bytes received out (0 is a success too).
using MagRecvFn = int (*)(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
using MagSwipeFn = int (*)();

struct MagTracks {
    uint8_t track1[128];
    uint8_t track2[128];
    uint8_t track3[128];
    uint16_t track1Len;
    uint16_t track2Len;
    uint16_t track3Len;
};

int ACTInit(MagSendFn send, MagRecvFn recv, MagSwipeFn swipe);
int ACTClearRSBuff();
// 1 and the text (terminated) for a known module code, else 0 and the
// buffer untouched. text holds 512 bytes.
int ACTGetErr_CDMessage(uint16_t code, char* text);
int PackData(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, const uint8_t* data, uint32_t dataLen);
int PollData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
int RecvResp(uint8_t* buffer, uint32_t* length);
int SendCmdAndRecvResp(const uint8_t* cmd, uint32_t cmdLen, uint8_t* resp, uint32_t* respLen, uint16_t* errCode,
                       MagSwipeFn swipe);
// Track selection: bit 0 track 1, bit 1 track 2, bit 2 track 3.
int ACTMagReadTracksData(uint32_t tracks, MagTracks* data, uint16_t* errCode);
int ACTMagWriteTracksData(uint32_t tracks, const MagTracks* data, uint16_t* errCode);

}  // namespace t710
