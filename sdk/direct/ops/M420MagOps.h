// The magnetic-stripe module reached through the printer: the three tunnel
// callbacks, the protocol's set-up, track reads and writes on the 396-byte
// record, and the write with read-back and retries.
#pragma once

#include <cstdint>

namespace m420 {

// Record: track data of 128 bytes at 0, 128 and 256; their 16-bit lengths
// at 384, 386 and 388.
constexpr int kMagRecordSize = 396;

int MagSendData(const uint8_t* data, uint32_t count, int reserved);
int MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
int MagSwipe();

int M420QeMagInit();
int M420QeMagWriteTracksData(uint32_t tracks, const uint8_t* record, uint16_t* errCode);
int M420QeMagReadTracksData(uint32_t tracks, uint8_t* record, uint16_t* errCode);

int M420QeMAGCarWriteOrg(const unsigned char* t1, unsigned int l1, const unsigned char* t2, unsigned int l2,
                         const unsigned char* t3, unsigned int l3);

}  // namespace m420
