// Status, identity, counters, reset: what the printer reports about itself.
#pragma once

#include <cstdint>
#include <string>

namespace t710 {

// Raw words the library tests itself.
constexpr uint32_t kErrNone = 0x45;
// The low byte is the same 0x45 as in kErrNone, so a word that reports no error is still nonzero.
// Compare against kErrNone rather than against 0.
constexpr uint32_t kErrRibbonMismatch = 0x05A00045;
constexpr uint32_t kMainSetupMode = 0x104D;
constexpr uint32_t kMainReady1 = 0x0102004D;
constexpr uint32_t kMainReady2 = 0x0104004D;
// Six bits: 30, 28, 27, 7, 6 and 5. It is a mask for AND, not a value to compare with: a sensor
// word of 0x40 hits it through bit 6 alone.
constexpr uint32_t kSensorCardBits = 0x580000E0;

int T710CheckStatusOrg(unsigned short* aux1, unsigned short* aux2, unsigned short* aux3, unsigned int* mainStatus,
                       unsigned int* subStatus, unsigned int* errorStatus, unsigned int* warningStatus,
                       unsigned char* mainCode, unsigned char* subCode, bool translate);
// Unlike T710CheckStatusOrg this has no aux words or code bytes but adds externMainStatus, the
// same split as between VQPLParseCardStatus and VQPLParseCheckStatus.
int T710CheckStatusExOrg(unsigned int* mainStatus, unsigned int* subStatus, unsigned int* errorStatus,
                         unsigned int* warningStatus, unsigned int* externMainStatus, bool translate);
int T710GetCheckStatusMsgOrg(unsigned int statusCode, char* outputstr, int* len);
int T710SensorStatusOrg(unsigned int* sensor);
int T710PrtHaveCardOrg(unsigned char* flag);
int T710PrtHaveCardExOrg(unsigned char* position);
int T710IsFeederNoEmptyOrg(int* flag);
int T710GetPrtInfoOrg(char* name, int* nameLen, char* manuf, int* manufLen, char* sn, int* snLen, char* date,
                      int* dateLen, char* fw, int* fwLen);
int T710GetPrtInfoEXOrg(char* name, int* nameLen, char* manuf, int* manufLen, char* sn, int* snLen, char* date,
                        int* dateLen, char* fw, int* fwLen, char* pnp, int* pnpLen);
int T710GetVerInfoOrg(unsigned int* headCount, unsigned int* cardCount, unsigned int* mainFw, unsigned int* subFw,
                      unsigned int* fpga);
int T710GetCardPrtBootOrg(unsigned int* mainBoot, unsigned int* subBoot1, unsigned int* subBoot2);
int T710GetSNOrg(char dev, char* sn, int* snLen);
// No length parameter: VQPLParseModelID produces 11 bytes without a terminator, so do not treat
// the result as a C string.
int T710PrtGetModelIDOrg(unsigned char* model);
int T710PrtGetCardInfoOrg(unsigned int* issued);
// The outputs are 16 bits wide, while VQPLParseRbnAndFilmRemaining delivers one byte for each.
int T710RbnAndFilmSurplusOrg(unsigned short* ribbon, unsigned short* film);
int T710GetPrtCleanInfoOrg(unsigned int* cleanCount, unsigned int* cleanMax, unsigned int* prePrint,
                           unsigned int* tableIndex, unsigned char* periods);
int T710GetPrtUCLInfoOrg(unsigned short* ucl);
int T710PrtRecordErrCodeOrg(unsigned char* codes);
int T710ResetOrg();
int T710ClearCacheOrg();

// "MainStatus[0x%08x], ErrorStatus[...], ..." of a raw status read, for the
// system part of a failure line.
std::string StatusText(uint32_t mainStatus, uint32_t errorStatus, uint32_t warningStatus, uint8_t mainCode,
                       uint8_t subCode);

}  // namespace t710
