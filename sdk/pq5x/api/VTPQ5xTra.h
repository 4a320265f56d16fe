// The translation routines behind the C exports.
#pragma once

#include "VTPQ5x.h"

namespace vtpq5x {

int TraUseConnection(const char* printerName);
int TraSendCmd(const char* cmd);
int TraEnumDev(int nEnumType, char* szEnumList, int* pDevSize, int* pDevNum);
int TraConnEnumeratedDev(int nSeries, const char* szDevName, VTPQ5x_HANDLE* pDevHdl);
int TraConnNetworkDev(int nSeries, const char* szIpPort, VTPQ5x_HANDLE* pDevHdl);
int TraDisconnDev(VTPQ5x_HANDLE ullDevHdl);
int TraSetCommTimeout(VTPQ5x_HANDLE ullDevHdl, int nCommType, unsigned int unSendTimeout, unsigned int unRecvTimeout);
int TraResetPrt(VTPQ5x_HANDLE ullDevHdl, int nMode);
int TraRestartPrt(VTPQ5x_HANDLE ullDevHdl);
int TraPrintTestCard(VTPQ5x_HANDLE ullDevHdl);
int TraPrintSelfCheckCard(VTPQ5x_HANDLE ullDevHdl);
int TraSetLibLanguage(int nLanguage);
int TraTranslateSDKRtnCode(unsigned int unSDKErrCode, char* szDesc, int* pLen);
int TraPrtRtnCodeToMsg(unsigned int unPrtCode, char* szDesc, int* pLen);
int TraGetLibInfo(char* szLibInfo, int* pLen);
int TraCreateCardFaceContext(int nMdlCapSet, int nOrientation, int nResolution, VTPQ5x_HANDLE* pCFC);
int TraDeleteCardFaceContext(VTPQ5x_HANDLE ullCFCHdl);
int TraJson_LoadString(const char* szJson, VTPQ5x_HANDLE* pJsonRoot);
int TraJson_CreateJson(VTPQ5x_HANDLE* pJsonRoot);
int TraJson_DeleteRoot(VTPQ5x_HANDLE jsonRoot);
int TraJson_AppendItem(VTPQ5x_HANDLE parent, int nChildItemType, const char* szChildName, const char* szChildVal,
                       VTPQ5x_HANDLE* pNewItem);
int TraJson_GetChildItem(VTPQ5x_HANDLE parent, const char* szChildName, VTPQ5x_HANDLE* pChildItem,
                         int* pJsonItemType);
int TraJson_GetItemVal(VTPQ5x_HANDLE item, char* szItemVal, int* pItemValSize);
int TraJson_OutputStr(VTPQ5x_HANDLE jsonRoot, char* szJsonOut, int* pJsonOutSize);

}  // namespace vtpq5x
