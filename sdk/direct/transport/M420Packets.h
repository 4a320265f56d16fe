// This library's command builders and reply parsers. Replies are read by
// offset from their start; their heads are not compared with the command.
// Every parser requires the bytes it reads (0x6000001 otherwise), an empty
// reply (first byte 0) is 0x6000000, and a failed parse writes nothing.
#pragma once

#include <cstdint>

namespace m420 {

void VQPLBuildCardStatus(uint8_t* cmd, int* len);
void VQPLBuildPrtInfo(uint8_t* cmd, int* len);
void VQPLBuildFilmRW(uint8_t* cmd, int* len, char mode, uint16_t ribbonType, uint16_t nearEnd);
void VQPLBuildAdvancedConfig(uint8_t* cmd, int* len, char mode, uint8_t buzzer, uint8_t powerSaveMode,
                             uint16_t powerSaveDuration, int8_t y, int8_t m, int8_t c, int8_t k,
                             uint8_t printSide, uint8_t offsetDir, uint8_t printMode);
void VQPLBuildRFIDEject(uint8_t* cmd, int* len, uint8_t value);
void VQPLBuildSetCard(uint8_t* cmd, int* len, char mode, uint16_t cardType, uint16_t stdExit, uint16_t errExit,
                      uint16_t injectMode);
void VQPLBuildUphold5(uint8_t* cmd, int* len, char mode, uint8_t holding, uint16_t first, uint16_t second);
void VQPLBuildCardHoldRecycle(uint8_t* cmd, int* len);
void VQPLBuildCleanMode(uint8_t* cmd, int* len);
// 1D 52 09 and the mode byte.
void VQPLBuildGetSN(uint8_t* cmd, int* len, uint8_t mode);
void VQPLBuildRFIDInject(uint8_t* cmd, int* len, uint8_t first, uint8_t second);
void VQPLBuildClearCache(uint8_t* cmd, int* len);

// The serial number: its 16-bit length at 4, the text at 6 (inside the
// reply). len: in capacity, out length; a capacity below length + 1 is
// 0x6000001 with the length needed.
int VQPLParseGetSN(const uint8_t* reply, int len, char* sn, int* snLen);
// The six ";"-separated texts of the identity reply (count at 4, text at 8)
// in the order name, maker, serial, date, main firmware, PNP model. Null
// pairs are skipped; a buffer too small gets 0x6000001 and the length needed;
// fewer than six texts 0x6000002.
int VQPLParsePrtInfo(const uint8_t* reply, int len, char* bufs[6], int* lens[6]);

int VQPLParseSensorStatus(const uint8_t* reply, int len, uint32_t* sensor);
int VQPLParseCardPos(const uint8_t* reply, int len, uint8_t* pos);
int VQPLParseCheckStatus(const uint8_t* reply, int len, int16_t* chassisTemp, int16_t* headTemp, uint32_t* mainStatus,
                         uint32_t* subStatus, uint32_t* errorStatus, uint32_t* warningStatus, uint8_t* mainCode,
                         uint8_t* subCode, uint8_t* progress);
// The FPGA value is whole for "M420Qe", its low 24 bits for "M420C".
int VQPLParseVerInfo(const uint8_t* reply, int len, const char* series, uint32_t* headCount, uint32_t* cardCount,
                     uint32_t* mainFw, uint32_t* fpga);
int VQPLParseFilmRW(const uint8_t* reply, int len, int16_t* ribbonType, int16_t* nearEnd);
int VQPLParseAdvancedConfig(const uint8_t* reply, int len, uint8_t* buzzer, uint8_t* powerSaveMode,
                            int16_t* powerSaveDuration, int16_t* y, int16_t* m, int16_t* c, int16_t* k,
                            uint8_t printSide, uint8_t offsetDir, uint8_t* printMode);
int VQPLParseSetCard(const uint8_t* reply, int len, uint16_t* cardType, uint16_t* stdExit, uint16_t* errExit,
                     uint16_t* injectMode);
int VQPLParseRibbonSurplus(const uint8_t* reply, int len, int16_t* remaining);
int VQPLParseCardInfo(const uint8_t* reply, int len, uint32_t* unused1, uint32_t* issueNumber, uint32_t* unused3);
// Bytes 10-19, 28 and 31 into bytes12[0..11], the uint16 at 34, byte 38.
int VQPLParseUphold4(const uint8_t* reply, int len, uint8_t* bytes12, uint16_t* word34, uint8_t* byte38);
int VQPLParseUphold5(const uint8_t* reply, int len, uint8_t* holding, uint16_t* first, uint16_t* second);
// The period table as "%u\n" lines (values cut to 8 digits), no terminator.
int VQPLParseCleanInfo(const uint8_t* reply, int len, uint32_t* cleanCount, uint32_t* cleanMax, uint32_t* sinceClean,
                       uint32_t* tableIndex, char* periodTable);

}  // namespace m420
