// Smart cards in the external reader: presence, card type, MIFARE Classic
// serial, authentication, blocks and halt, CPU card reset and APDUs. Each
// operation opens the reader, makes one call and closes it again.
#pragma once

namespace t710 {

int T710GetCardTypeOrg(int* type);
int T710M1CardNumOrg(unsigned char mode, unsigned char* snr);
int T710M1VerifyCardOrg(int isHex, unsigned char pwdType, unsigned char addr, const char* pwd);
int T710M1CardReadOrg(int isHex, unsigned char addr, char* data);
int T710M1CardWriteOrg(int isHex, unsigned char addr, const char* data);
int T710M1CardHaltOrg();
int T710CPUResetUserCardOrg(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid, unsigned char* uidLen);
int T710CPUExchangeAPDUOrg(int slot, unsigned char* capdu, unsigned int capduLen, unsigned char* rapdu,
                           unsigned int* rapduLen);
// The one-byte length form of the APDU export.
int T710CPUExchangeAPDUShort(int slot, unsigned char* capdu, unsigned char capduLen, char* rapdu,
                             unsigned char* rapduLen);
// The presence export: the whole int receives 1 or 0.
int T710ReaderHaveCardExport(int* flag);

}  // namespace t710
