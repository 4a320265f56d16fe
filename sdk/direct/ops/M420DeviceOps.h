// Device operations of the library: enumeration and time-outs so far.
#pragma once

namespace m420 {

int M420QeEnumUsbPrtOrg(char* list, unsigned int* size, int* count);
int M420QeEnumTcpPrtOrg(char* list, unsigned int* size, int* count);
int VTUsbSetTimeOutOrg(int readTimeout, int writeTimeout);
int VTTcpSetTimeOutOrg(int readTimeout, int writeTimeout);

}  // namespace m420
