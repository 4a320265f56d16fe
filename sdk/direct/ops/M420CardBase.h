// What the card operations share: the raw status words and the status gate,
// the hardware block, the position query, the step confirmation, the card
// commands (take-in, stations, leave, print end, card settings) and the
// messages of their checks.
#pragma once

#include <cstdint>
#include <string>

#include "ops/M420CardPath.h"

namespace m420 {

struct RawStatus {
    uint32_t main = 0, sub = 0, error = 0, warning = 0;
    uint8_t mainCode = 0, subCode = 0;
};

// The raw words of the printer (translation off).
int QueryRawStatus(RawStatus& s);
// "MainStatus[0x%08x], ErrorStatus[...], WarningStatus[...], maincode[%x], subcode[%x]"
std::string StatusText(const RawStatus& s);
// Query, then error word (0x808000, logged as a system failure) and set-up
// mode (0x808009): 0 when both pass. The words are left in s.
int StatusGate(RawStatus& s);
// A card-jam error word.
bool IsCardJam(uint32_t error);

struct HwConfig {
    uint8_t reader3in1 = 0, contact = 0, contactless = 0, turner = 0, encoder = 0;
};
int ReadHwConfig(HwConfig& hw);
// The settings file names the 3-in-1 reader ("DeCard" loaded, model "0").
bool Reader3In1Configured();

int CardPosition(int* pos);
int ConfirmPosition(uint8_t target);
int SensorState(uint8_t sensor, uint8_t* state);
// The completion wait of the older move family.
int WaitMoveDone();

// Card commands: take-in (turn-over byte), station kind and step, leaving a
// station, print end, the card settings (type, standard exit, error exit,
// inject mode).
int CardTakeIn(uint8_t turnOver);
int StationStep(uint8_t kind, uint8_t step);
int StationLeave(uint8_t step);
int PrintEnd();
int ReadCardSettings(uint16_t v[4]);
int WriteCardSettings(const uint16_t v[4]);
int FeederEmpty(bool* empty);
int ChannelHasCard(uint8_t* flag);

// One command, its reply into reply (capacity replyCap), the length in *replyLen.
int CardExchange(const uint8_t* cmd, int cmdLen, uint8_t* reply, int replyCap, int* replyLen);

// The messages of the checks, in the local code page.
const char* MsgNotInit();
const char* MsgNull();
const char* MsgRange();
// A UTF-8 text in the local code page.
std::string Local(const char* utf8);

}  // namespace m420
