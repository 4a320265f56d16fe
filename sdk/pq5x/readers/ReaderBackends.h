// The two outside back ends of the reader facade: card readers of the
// dcrf32 library (kind 1) and PC/SC readers (kind 3). Every call takes the
// back end's own handles; results are library words.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

struct VTReaderContext;

// dcrf32: lib is the loaded library, dev the reader handle it gave.
VTRESULT DC_LoadDcrf32Lib(const char* dllName, void** lib);
VTRESULT DC_FreeDcrf32Lib(void* lib);
VTRESULT DC_OpenCardReader(void* lib, int64_t* dev, int32_t connMode, uint8_t option, const char* devDesc);
VTRESULT DC_CloseCardReader(void* lib, int64_t dev);
VTRESULT DC_ReaderHaveCard(void* lib, int64_t dev, int32_t* flag);
VTRESULT DC_InjectCardReader(void* lib, int64_t dev, uint8_t times, uint8_t mode);
VTRESULT DC_EjectCardReader(void* lib, int64_t dev, uint8_t times, uint8_t mode);
VTRESULT DC_SetCardMode(void* lib, int64_t dev, int32_t mode, int32_t isStrHex, int32_t slot, uint8_t cardType,
                        char* snr, uint32_t* snrLen);
VTRESULT DC_CPU_ResetUserCard(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, char* resetInfo,
                              uint8_t* resetInfoLen, uint8_t contextCardType, VTReaderContext* context);
VTRESULT DC_CPU_ExchangeAPDU(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, const uint8_t* sApdu,
                             uint32_t sLen, uint8_t* rApdu, uint32_t* rLen);
VTRESULT DC_M1_VerifyCard(void* lib, int64_t dev, int32_t isStrHex, uint8_t pwdType, uint8_t addr,
                          const uint8_t* password);
VTRESULT DC_M1_CardRead(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, char* data);
VTRESULT DC_M1_CardWrite(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, const char* data);
VTRESULT DC_MAG_CardRead(void* lib, int64_t dev, uint8_t timeout, uint8_t* t1, uint32_t* l1, uint8_t* t2,
                         uint32_t* l2, uint8_t* t3, uint32_t* l3);
// The reader's EEPROM bytes from offset 0 as hex text (count bytes).
VTRESULT DC_EepRomRW(void* lib, int64_t dev, int32_t count, char* text);
// Serial ports whose name contains the filter, "COMn" a line; the names
// are made from the ttyUSB ports under sysRoot ("/sys").
VTRESULT VOR_EnumComReader(std::string& list, const char* filter, const char* sysRoot = "/sys");

// PC/SC: ctx is the service context, reader one opened reader.
VTRESULT Ely_InitReaderContext(void** ctx);
VTRESULT Ely_ClearReaderContext(void* ctx);
VTRESULT Ely_OpenCardReader(void* ctx, void** reader);
VTRESULT Ely_CloseCardReader(void* reader);
VTRESULT Ely_SetCardMode(void* reader, int32_t mode, int32_t isStrHex, char* snr, uint32_t* snrLen);
VTRESULT Ely_CPU_ResetUserCard(void* reader, int32_t isStrHex, uint8_t cardType, char* resetInfo,
                               uint8_t* resetInfoLen);
VTRESULT Ely_CPU_ExchangeAPDU(void* reader, int32_t isStrHex, uint8_t cardType, const uint8_t* sApdu, uint32_t sLen,
                              uint8_t* rApdu, uint32_t* rLen);
VTRESULT Ely_M1_VerifyCard(void* reader, int32_t isStrHex, uint8_t pwdType, uint8_t addr, const uint8_t* password);
VTRESULT Ely_M1_CardRead(void* reader, int32_t isStrHex, uint8_t addr, char* data);
VTRESULT Ely_M1_CardWrite(void* reader, int32_t isStrHex, uint8_t addr, const char* data);

}  // namespace vtpq5x
