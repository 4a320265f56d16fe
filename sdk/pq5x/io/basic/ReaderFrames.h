// The card readers' and magnetic-encoder module's wire forms, shared by the
// printer libraries: the module's request and answer frames with their
// CRC-16/XMODEM, the handshake bytes, and the reader's serial-port pattern
// with the port listing of USB-to-serial bridges. Pure functions: no log,
// no clock, no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vtreader {

constexpr uint8_t kModuleStx = 0xF2;
constexpr uint8_t kModuleAck = 0x06;
constexpr uint8_t kModuleNak = 0x15;
constexpr uint32_t kAnswerLenMax = 256;  // largest LEN of an answer

// CRC-16, polynomial 0x1021, initial 0, MSB first, no final XOR.
uint16_t CalcCRC16(const uint8_t* data, size_t length);

// F2, LEN (data + 3, big-endian), 'C', cmd, param, data, CRC (big-endian).
// False when the frame would not fit capacity; nothing is written then.
bool PackModuleFrame(uint8_t* frame, size_t capacity, uint32_t* frameLen, uint8_t cmd, uint8_t param,
                     const uint8_t* data, uint32_t dataLen);

enum class AnswerCheck { Ok, NoStx, Short, LenTooLarge, CrcMismatch };
// Checks a whole answer frame: STX, LEN (at most kAnswerLenMax), LEN body
// bytes and the CRC over STX, LEN and body. *len receives LEN when given.
AnswerCheck CheckAnswerFrame(const uint8_t* frame, size_t size, uint32_t* len);

// "... (COM7)" gives "COM7"; a name without the parenthesised port gives "".
std::string ComPortFromName(const std::string& friendlyName);

// The friendly names of the ttyUSB ports under sysRoot/class/tty, in port
// order, each "<bridge name> (COMn)" with n = the ttyUSB index + 1.
// False when the folder cannot be read.
bool ListSerialBridges(const char* sysRoot, std::string names[], size_t capacity, size_t* count);

// The ports ("COMn", "\n"-separated) of the bridges whose names contain
// filter (case-sensitive; empty matches all). Returns 0, kEnumNoFolder or
// kEnumNoPort.
constexpr int kEnumNoFolder = 1;
constexpr int kEnumNoPort = 2;
int EnumComPorts(std::string& list, const char* filter, const char* sysRoot);

}  // namespace vtreader
