/* The C interface of libVTPQ5x: set-up and clean-up, the JSON entry, the
 * card-reader family, devices, maintenance, library utilities, JSON nodes.
 * Every function returns the library's error code, 0 for success, except
 * VTPQ5x_Lib_Init and VTPQ5x_Lib_Clear, whose 64-bit result carries the
 * code in its low and the system error number in its high 32 bits. */
#ifndef VTPQ5X_H
#define VTPQ5X_H

#include <stdint.h>

#include "VTPQ5x_ErrorCode.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VTPQ5X_API __attribute__((visibility("default")))
#else
#define VTPQ5X_API
#endif

/* Device, card-face and JSON node handles: pointer-sized, 0 is none. */
typedef uintptr_t VTPQ5x_HANDLE;

/* Series numbers: -1 "AutoAdapt", 0 "VQ4100", 1 "T710", 2 "M420Qe", 3 "VQ3900", 4 "M420C". */

VTPQ5X_API uint64_t VTPQ5x_Lib_Init(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen);
VTPQ5X_API uint64_t VTPQ5x_Lib_Clear(void);
VTPQ5X_API int VTPQ5x_Prt_Func(const char* szCmd, int nCmdLen, char* szResult, int* pResultLen);

/* Card readers and the magnetic encoder. */
VTPQ5X_API int VTPQ5x_RW_Open(char cVendor, char cConnMode, char cIsOpenBeep, const char* pSzCustomInfo, char* pSzKey);
VTPQ5X_API int VTPQ5x_RW_Close(char* pSzKey);
VTPQ5X_API int VTPQ5x_RW_FindCard(char* pSzKey, int iMode, int iIsStrHex, unsigned char ucSlotNum,
                                  unsigned char ucCardtype, char* pSnr, unsigned int* pUiSnrLen);
VTPQ5X_API int VTPQ5x_RW_CPU_Reset(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, char* pResetInfo,
                                   unsigned char* pUcResetInfolen);
VTPQ5X_API int VTPQ5x_RW_CPU_APDU(char* pSzKey, int iIsStrHex, unsigned char ucCardtype, unsigned char* pUcSAPDU,
                                  unsigned int uiSAPDULen, unsigned char* pUcRAPDU, unsigned int* pUiRAPDULen);
VTPQ5X_API int VTPQ5x_RW_M1_Verify(char* pSzKey, int iIsStrHex, unsigned char ucPwdType, unsigned char ucAddr,
                                   unsigned char* pSzPassbuff);
VTPQ5X_API int VTPQ5x_RW_M1_Read(char* pSzKey, int iIsStrHex, unsigned char ucAddr, char* pSzData);
VTPQ5X_API int VTPQ5x_RW_M1_Write(char* pSzKey, int iIsStrHex, unsigned char ucAddr, const char* pSzData);
VTPQ5X_API int VTPQ5x_RW_Mag_Read(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                  unsigned int* pTrack1Len, unsigned char* pTrack2Data, unsigned int* pTrack2Len,
                                  unsigned char* pTrack3Data, unsigned int* pTrack3Len);
VTPQ5X_API int VTPQ5x_RW_Mag_Write(char* pSzKey, unsigned char ucTimeout, unsigned char* pTrack1Data,
                                   unsigned int uiTrack1Len, unsigned char* pTrack2Data, unsigned int uiTrack2Len,
                                   unsigned char* pTrack3Data, unsigned int uiTrack3Len);
VTPQ5X_API int VTPQ5x_RW_Mag_SetImpedance(char* pSzKey, unsigned char ucMode);

/* Devices. */
VTPQ5X_API int VTPQ5x_EnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum);
VTPQ5X_API int VTPQ5x_ConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl);
VTPQ5X_API int VTPQ5x_ConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl);
VTPQ5X_API int VTPQ5x_DisconnDev(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_SetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout,
                                     unsigned int unRecvTimeout);

/* Maintenance. */
VTPQ5X_API int VTPQ5x_ResetPrt(VTPQ5x_HANDLE ullDevHdl, int nMode);
VTPQ5X_API int VTPQ5x_RestartPrt(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_PrintTestCard(VTPQ5x_HANDLE ullDevHdl);
VTPQ5X_API int VTPQ5x_PrintSelfCheckCard(VTPQ5x_HANDLE ullDevHdl);

/* Library utilities. */
VTPQ5X_API int VTPQ5x_SetLibLang(int nLanguage);
VTPQ5X_API int VTPQ5x_ApiRtnCodeToMsg(unsigned int unSDKErrCode, char* szDesc, int* pLen);
VTPQ5X_API int VTPQ5x_PrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen);
VTPQ5X_API int VTPQ5x_GetLibInfo(char* szLibInfo, int* pLen);
VTPQ5X_API int VTPQ5x_Export_File(void);

/* Card-face contexts. */
VTPQ5X_API int VTPQ5x_CreateCardFaceContext(int nMdlCapSet, int nOrientation, VTPQ5x_HANDLE* pCFC);
VTPQ5X_API int VTPQ5x_DeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl);

/* JSON nodes: types 0 false, 1 true, 2 null, 3 number, 4 string, 5 array, 6 object. */
VTPQ5X_API int VTPQ5x_Json_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot);
VTPQ5X_API int VTPQ5x_Json_CreateJson(VTPQ5x_HANDLE* pJsonRoot);
VTPQ5X_API int VTPQ5x_Json_DeleteRoot(VTPQ5x_HANDLE jsonRoot);
VTPQ5X_API int VTPQ5x_Json_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName,
                                      const char* szChildVal, VTPQ5x_HANDLE* pNewItem);
VTPQ5X_API int VTPQ5x_Json_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                                        int* pJsonItemType);
VTPQ5X_API int VTPQ5x_Json_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize);
VTPQ5X_API int VTPQ5x_Json_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize);

#ifdef __cplusplus
}
#endif

#endif /* VTPQ5X_H */
