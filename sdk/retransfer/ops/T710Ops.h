// The operation layer: one function per export.
#pragma once

#include "runtime/T710Error.h"

namespace t710 {

int T710InitLibraryOrg();
int T710ExitLibraryOrg();
// Retry counts of the magnetic-stripe reads (bit 0) and writes (bit 1).
int T710OprRetryCtrlOrg(unsigned int iMode, unsigned char cTryTimes);

}  // namespace t710

namespace t710 {

int T710EnumUsbPrtOrg(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
int T710EnumTcpPrtOrg(char* szEnumList, unsigned int* pEnumListLen, int* pNum);
int VTUsbSetTimeOutOrg(int nReadTimeout, int nWriteTimeout);
int VTTcpSetTimeOutOrg(int nReadTimeout, int nWriteTimeout);
int T710SelectPrtOrg(const char* Prt);
int T710CalSelectPrtOrg(const char* Prt);

}  // namespace t710
