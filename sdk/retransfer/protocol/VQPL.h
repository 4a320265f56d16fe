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

void VQPLBuildInjectPlus(uint8_t entrance, uint8_t turnover, uint8_t* out, int* len);
void VQPLBuildClearCache(uint8_t* out, int* len);
void VQPLBuildInjectStop(uint8_t* out, int* len);
void VQPLBuildTestCard(uint8_t* out, int* len);
void VQPLBuildRFIDInject(uint8_t station, uint8_t step, uint8_t* out, int* len);
void VQPLBuildRFIDEject(uint8_t station, uint8_t step, uint8_t* out, int* len);
void VQPLBuildMagRecv(uint32_t count, uint8_t* out, int* len);
// Settings groups: mode 'r' builds the 8-byte read, 'w' the 40-byte write;
// any other letter writes nothing.
void VQPLBuildFilmRW(char mode, uint8_t ribbonType, uint8_t filmType, uint8_t ribbonNearEnd, uint8_t filmNearEnd,
                     uint8_t* out, int* len);
void VQPLBuildAdvancedConfig(char mode, uint8_t buzzer, uint8_t powerOff, uint8_t sleep, const int8_t shifts[8],
                             int16_t secondOffset, uint8_t* out, int* len);
// CT, DF, DB, SE, EE, SS, CS.
void VQPLBuildSetCard(char mode, const uint16_t values[7], uint8_t* out, int* len);
void VQPLBuildEthernetSetup(char mode, uint8_t printerId, uint8_t ipType, uint32_t ip, uint32_t gateway,
                            uint32_t mask, uint8_t* out, int* len);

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
int VQPLParseSensorStatus(const uint8_t* reply, int rlen, uint32_t* sensor);
int VQPLParseBootInfo(const uint8_t* reply, int rlen, uint32_t* mainBoot, uint32_t* subBoot1, uint32_t* subBoot2);
int VQPLParseAdvancedConfig(const uint8_t* reply, int rlen, uint8_t* buzzer, uint8_t* powerOff, uint8_t* sleep,
                            int8_t shifts[8], int16_t* secondOffset);
int VQPLParseSetCard(const uint8_t* reply, int rlen, uint16_t* values[7]);
int VQPLParseEthernetSetup(const uint8_t* reply, int rlen, uint8_t* printerId, uint8_t* ipType, uint32_t* ip,
                           uint32_t* gateway, uint32_t* mask);
int VQPLParseRbnAndFilmRemaining(const uint8_t* reply, int rlen, uint8_t* ribbon, uint8_t* film);
int VQPLParseCardInfo(const uint8_t* reply, int rlen, uint32_t* issued);
// Reader presence (three-in-one, contact, contactless) and the further fields.
struct Uphold4 {
    uint8_t threeInOne, contact, contactless, b13;
    uint16_t w16;
    uint8_t b20, b23;
    uint32_t d26, d32;
    uint16_t w38;
};
int VQPLParseUphold4(const uint8_t* reply, int rlen, Uphold4* out);
int VQPLParseEjectHolding(const uint8_t* reply, int rlen, uint8_t* holding);
// Reply bytes 6-16 as they are.
int VQPLParseModelID(const uint8_t* reply, int rlen, uint8_t model[11]);
// The period table as "%u\n" ten times, without a terminator (at most 110 bytes).
int VQPLParseCleanInfo(const uint8_t* reply, int rlen, uint32_t* cleanCount, uint32_t* cleanMax, uint32_t* prePrint,
                       uint32_t* tableIndex, char* periods /* 110 bytes */, int* periodsLen);
int VQPLParseUCLInfo(const uint8_t* reply, int rlen, uint8_t* ucl);

}  // namespace t710
