// What this library adds to the magnetic-encoder module protocol (the
// retransfer library's, built again into this library): a frame with one
// data byte, the module's version query and its coercivity option.
#pragma once

#include <cstdint>

namespace m420 {

// The 9-byte frame of a command with one data byte; 0x7800000 for a null
// buffer or length address.
int PackData_Ex(uint8_t* frame, uint32_t* frameLen, uint8_t cmd, uint8_t param, uint8_t data);
// The data field of the module's A1 answer into version (no terminator;
// nothing written for an empty answer).
int ACTGetReaderVersion(uint8_t* version, uint16_t* errCode);
// Mode 0 sends the data byte '0', mode 1 the byte '1'; other modes are
// refused with 0x7800001 before anything is sent.
int ACTWriteTrackOpt(uint8_t mode, uint16_t* errCode);

}  // namespace m420
