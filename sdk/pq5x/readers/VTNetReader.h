// The reader behind a network printer's extra TCP port. Each function gives
// a negative value when it does not serve the calling thread (no extra port,
// or the thread's printer is not on TCP); 0 or more is its result.
#pragma once

#include <cstdint>

namespace vtpq5x {

int64_t Marigold_TCP_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey);
int64_t Marigold_TCP_RW_Close(const char* pSzKey);
int64_t Marigold_TCP_RW_FindCard(const char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum,
                                 unsigned char ucCardtype, char* pSnr, unsigned int* pUiSnrLen);
int64_t Marigold_TCP_RW_CPU_Reset(const char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                  unsigned char* pUcResetInfolen);
int64_t Marigold_TCP_RW_CPU_APDU(const char* pSzKey, int iIsStrHex, unsigned char ucCardtype,
                                 const unsigned char* pUcSAPDU, unsigned int uiSAPDULen, unsigned char* pUcRAPDU,
                                 unsigned int* pUiRAPDULen);
int64_t Marigold_TCP_RW_M1_Verify(const char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                  const unsigned char* pSzPassbuff);
int64_t Marigold_TCP_RW_M1_Read(const char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData);
int64_t Marigold_TCP_RW_M1_Write(const char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData);

}  // namespace vtpq5x
