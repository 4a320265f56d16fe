// Device operations of the library: enumeration and selection, time-outs,
// identity and version data, serial number, ribbon, printer and card
// settings, simple card commands and raw data.
#pragma once

#include <cstdint>

namespace m420 {

int M420QeEnumUsbPrtOrg(char* list, unsigned int* size, int* count);
int M420QeEnumTcpPrtOrg(char* list, unsigned int* size, int* count);
int VTUsbSetTimeOutOrg(int readTimeout, int writeTimeout);
int VTTcpSetTimeOutOrg(int readTimeout, int writeTimeout);
// Only a connection text of the last enumeration in this process.
int M420QeSelectPrtOrg(const char* conn);
int M420QeResetOrg();
int M420QeIsFeederEmptyOrg(int* empty);
int M420QeGetSNOrg(uint8_t mode, char* sn, int* snLen);
int M420QeRibbonSurplusOrg(int16_t* remaining);
int M420QePrtFilmRWOrg(int mode, int16_t* ribbonType, uint16_t* nearEnd);
int M420QeGetPrtInfoOrg(char* name, int* nameLen, char* maker, int* makerLen, char* serial, int* serialLen, char* date,
                        int* dateLen, char* mainFw, int* mainFwLen);
int M420QeGetPrtInfoEXOrg(char* name, int* nameLen, char* maker, int* makerLen, char* serial, int* serialLen,
                          char* date, int* dateLen, char* mainFw, int* mainFwLen, char* pnpModel, int* pnpModelLen);
// The FPGA value is whole for "M420Qe", its low 24 bits for "M420C".
int M420QeGetVerInfoOrg(uint32_t* headCount, uint32_t* cardCount, uint32_t* mainFw, uint32_t* fpga);
int M420QePrtHaveCardOrg(uint8_t* flag);
int M420QeAdvancedConfigRWOrg(int mode, uint8_t* buzzer, uint8_t* powerSaveMode, uint16_t* powerSaveDuration,
                              int16_t* y, int16_t* m, int16_t* c, int16_t* k, uint8_t printSide, uint8_t offsetDir,
                              uint8_t* printMode);
int M420QeSetCardOrg(int mode, uint16_t* cardType, uint16_t* stdExit, uint16_t* errExit, uint16_t* injectMode);
int M420QePrintBeginOrg(uint8_t param);
int M420QeReversalOrg();
int M420QeRFIDInjectOrg(uint8_t first, uint8_t second);
int M420QeRFIDEjectOrg(uint8_t param);
int M420QeClearCacheOrg();
// The caller's bytes as they are; recvLen: in capacity, out length.
int M420QeDataTransmitOrg(const void* send, int sendLen, void* recv, int* recvLen);

}  // namespace m420
