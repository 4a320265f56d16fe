// The reader operations behind the VTPQ5x_RW_ exports, the magnetic
// channel through printer commands, and their installation in the library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class CPrtFunCommData;
struct VTReaderContext;
struct VTReaderModule;

VTRESULT OpenCardReader(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey);
VTRESULT CloseCardReader(char* pSzKey);
VTRESULT CardReaderFindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum, unsigned char ucCardtype,
                            char* pSnr, unsigned int* pUiSnrLen);
VTRESULT CardReaderResetCPUCard(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                unsigned char* pUcResetInfolen);
VTRESULT CardReaderCPUExecuteAPDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                                  unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen);
VTRESULT CardReaderM1CardVerify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                unsigned char* pSzPassbuff);
VTRESULT CardReaderM1CardRead(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData);
VTRESULT CardReaderM1CardWrite(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData);
VTRESULT CardReaderMAGCardRead(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                               unsigned int* pTrack1Len, unsigned char* pTrack2Data, unsigned int* pTrack2Len,
                               unsigned char* pTrack3Data, unsigned int* pTrack3Len);
VTRESULT CardReaderMAGCardWrite(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                unsigned int uiTrack1Len, unsigned char* pTrack2Data, unsigned int uiTrack2Len,
                                unsigned char* pTrack3Data, unsigned int uiTrack3Len);
VTRESULT CardReaderMAGCardSettings(char* pSzKey, unsigned char ucMode);

VTRESULT GetCardReaderModuleHandle(const char* sVendor, VTReaderModule** module);
// The open reader of a key, kept open while the result is held.
std::shared_ptr<VTReaderContext> FindCardReaderHandle(const char* pSzKey);
std::string MakeCardReaderHandleKey();

// Transfer functions of the magnetic-encoder module.
uint32_t MagSendData(const uint8_t* data, uint32_t count, int32_t reserved);
uint32_t MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
uint32_t MagSwipe();

// Fills the library's reader hooks; closes the readers still open.
void VTInstallReaderHooks(CPrtFunCommData* data);
void VTCloseOpenReaders(CPrtFunCommData* data);

}  // namespace vtpq5x
