// Printer command packets: builders and reply parsers. A framed packet is an
// 8-byte head (class, command, sub-command, parameter, 32-bit little-endian
// payload count) and its payload. Every parser checks, in this order, an
// empty reply (first byte 0), its shortest length and the head, and reads
// only bytes that were received: bytes beyond them read as 0.
#pragma once

#include <cstdint>

namespace t710 {

constexpr int kHeadLen = 8;

// Writes the head and payload into out when given; stores the length when
// given. Returns the packet length.
int VQPLBuildFramed(uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t param, const uint8_t* payload,
                    uint32_t payloadLen, uint8_t* out, int* len);
void VQPLBuildReset(uint8_t* out, int* len);
void VQPLBuildCardStatus(uint8_t* out, int* len);
void VQPLBuildPrtInfo(uint8_t* out, int* len);
void VQPLBuildGetSN(uint8_t device, uint8_t* out, int* len);
// Refuses a frame longer than maxLen with SDK_VQPL_LengthIsTooLow.
int VQPLBuildMagSend(const uint8_t* frame, int frameLen, int maxLen, uint8_t* out, int* len);

int VQPLParseCheckStatus(const uint8_t* reply, int rlen, uint16_t* aux1, uint16_t* aux2, uint16_t* aux3,
                         uint32_t* mainStatus, uint32_t* subStatus, uint32_t* errorStatus,
                         uint32_t* warningStatus, uint8_t* mainCode, uint8_t* subCode);
int VQPLParseCardStatus(const uint8_t* reply, int rlen, uint32_t* mainStatus, uint32_t* subStatus,
                        uint32_t* errorStatus, uint32_t* warningStatus, uint8_t* cardPos,
                        uint8_t* feederHasCards, uint32_t* externMainStatus);
int VQPLParseVerInfo(const uint8_t* reply, int rlen, uint32_t* headCount, uint32_t* cardCount,
                     uint32_t* mainFw, uint32_t* subFw, uint32_t* fpga);
int VQPLParseFilmRW(const uint8_t* reply, int rlen, uint8_t* ribbonType, uint8_t* filmType,
                    uint8_t* ribbonNearEnd, uint8_t* filmNearEnd);
// Six optional buffer/length pairs: name, maker, serial, date, main
// firmware, PNP model.
int VQPLParsePrtInfo(const uint8_t* reply, int rlen, char* bufs[6], int* lens[6]);
int VQPLParseGetSN(const uint8_t* reply, int rlen, char* sn, int* snLen);

}  // namespace t710
