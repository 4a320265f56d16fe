// The card operations' shared building blocks: positions, the raw status words,
// the status gate, the hardware configuration block, the card-path sensors,
// the step confirmation and the completion wait.
//
// Usage in a card operation (inside its own T710OpFrame):
//     M420RawStatus st;
//     if (int code = M420QeStatusGate(&st)) return code;   // already logged
//     ... send the move ...
//     if (int code = M420QeSyncCardChnlMoveRst(kCardPosPrint)) return t710::PrtLogFail(code, "");
// M420QeCheckStatusOrg (ops/M420StatusOps.h) is the status query itself.
#pragma once

#include <cstdint>
#include <string>

#include "ops/M420StatusOps.h"

namespace m420 {

// Card positions as the position query reports them.
enum M420CardPos : int {
    kCardPosNone = 0,
    kCardPosPrint = 1,
    kCardPosTurner = 3,
    kCardPosContact = 4,
    kCardPosContactless = 5,
    kCardPos3In1Reader = 6,
    kCardPosMagSwipe = 7,
    kCardPosMainWord030B = 8,
    kCardPosMagPreSwipe = 9,
    kCardPosUnknown = 10,
};

// Raw status words as the printer sends them (little-endian, lowest byte the kind).
enum M420RawWord : uint32_t {
    kErrorNone = 0x00000045,
    kWarnReceiverFull = 0x02050057,
    kMainSetupMode = 0x0000104D,
    kMainHoldingCard = 0x0209004D,
    kMainPos8 = 0x030B004D,
    kMainStep0102 = 0x0102004D,
    kMainStep0202 = 0x0202004D,
    kMainStep0302 = 0x0302004D,
    kMainStep040B = 0x040B004D,
};

// The card-jam error words (hold and recycle).
bool M420IsCardJamError(uint32_t errorWord);

struct M420RawStatus {
    uint32_t mainStatus = 0;
    uint32_t errorStatus = 0;
    uint32_t warningStatus = 0;
    uint8_t mainCode = 0;
    uint8_t subCode = 0;
};

// The raw status (translation off) into st.
int M420QeQueryRawStatus(M420RawStatus* st);
// "MainStatus[0x%08x], ErrorStatus[0x%08x], WarningStatus[0x%08x], maincode[%x], subcode[%x]".
std::string M420StatusText(const M420RawStatus& st);
// Raw status query, then 0x808000 on an error word (logged with the status
// text), 0x808009 in setup mode. st (may be null) receives the words read.
int M420QeStatusGate(M420RawStatus* st);

// Writes the card position (M420CardPos).
int M420QeGetCardPosOrg(int* pPos);
// Hardware configuration block 4: mode unused, all 14 outputs required.
// out1: 3-in-1 reader attached (1); out2: contact station; out3: contactless
// station; out4: turn-over unit; out9: magnetic encoder.
int M420QePrtUphold4Org(uint8_t mode, uint8_t* out1, uint8_t* out2, uint8_t* out3, uint8_t* out4, uint8_t* out5,
                        uint8_t* out6, uint8_t* out7, uint8_t* out8, uint8_t* out9, uint8_t* out10, uint8_t* out11,
                        uint8_t* out12, uint16_t* out13, uint8_t* out14);
// The 32-bit card-path sensor word.
int M420QeSensorStatusOrg(uint32_t* pSensor);
// One sensor (1 to 8) as 0 or 1.
int M420QeGetSensorPosStatusOrg(uint8_t sensor, uint8_t* state);
// Polls the position (131 x 500 ms) until it is target; 0 at once when the
// step setting is off; the target's time-out code otherwise. No failure line.
int M420QeSyncCardChnlMoveRst(uint8_t target);
// Waits for the end of a move of the older move family (200 ms polls). No
// failure line. Bounded: 0x800006 after kCardMoveWaitPolls status queries
// (about 65.6 s at 200 ms, the span of the step confirmation).
int M420QeCardMoveWaitDone();
constexpr int kCardMoveWaitPolls = 328;

}  // namespace m420
