// The reader and encoder operations: each checks its arguments, opens the
// desktop reader, calls one facade operation and closes the reader again;
// the magnetic read goes through the printer's encoder when the settings
// ask for it.
#pragma once

#include <cstdint>

namespace m420 {

// readerOpen: the caller holds the reader open (position query, pre-checks).
int M420QeReaderHaveCardOrg(char* flag, bool readerOpen);
int M420QeGetCardTypeOrg(int* type);
int M420QeM1CardNumOrg(unsigned char mode, unsigned char* serial);
int M420QeM1VerifyCardOrg(int hexPwd, unsigned char keyType, unsigned char sector, const char* key);
int M420QeM1CardReadOrg(int hexData, unsigned char block, char* data);
int M420QeM1CardWriteOrg(int hexData, unsigned char block, const char* data);
int M420QeM1CardHaltOrg();
int M420QeCPUResetUserCardOrg(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid, unsigned char* uidLen);
int M420QeCPUExchangeAPDUOrg(int slot, unsigned char* command, unsigned int commandLen, unsigned char* reply,
                             unsigned int* replyLen);
int M420QeContactCPUPowerOffOrg();
// retryCount: null for the count of the settings.
int M420QeMAGCardReadOrg(unsigned char timeout, unsigned char* t1, unsigned int* l1, unsigned char* t2, unsigned int* l2,
                         unsigned char* t3, unsigned int* l3, const char* retryCount);
int M420QeCardRWGetDevInfoOrg(unsigned int type, unsigned char* buffer, unsigned int* length);

}  // namespace m420
