// The card-reader operations behind the VTPQ5x_RW_ exports. The reader
// layer installs them; until it does, every reader export answers 10703.
#pragma once

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

struct VTReaderOps {
    VTRESULT (*open)(char vendor, char connMode, char isOpenBeep, const char* customInfo, char* key) = nullptr;
    VTRESULT (*close)(char* key) = nullptr;
    VTRESULT (*findCard)(char* key, int mode, int isStrHex, unsigned char slot, unsigned char cardType, char* snr,
                         unsigned int* snrLen) = nullptr;
    VTRESULT (*cpuReset)(char* key, int isStrHex, unsigned char cardType, char* resetInfo,
                         unsigned char* resetInfoLen) = nullptr;
    VTRESULT (*cpuApdu)(char* key, int isStrHex, unsigned char cardType, unsigned char* sApdu, unsigned int sLen,
                        unsigned char* rApdu, unsigned int* rLen) = nullptr;
    VTRESULT (*m1Verify)(char* key, int isStrHex, unsigned char pwdType, unsigned char addr,
                         unsigned char* password) = nullptr;
    VTRESULT (*m1Read)(char* key, int isStrHex, unsigned char addr, char* data) = nullptr;
    VTRESULT (*m1Write)(char* key, int isStrHex, unsigned char addr, const char* data) = nullptr;
    VTRESULT (*magRead)(char* key, unsigned char timeout, unsigned char* t1, unsigned int* l1, unsigned char* t2,
                        unsigned int* l2, unsigned char* t3, unsigned int* l3) = nullptr;
    VTRESULT (*magWrite)(char* key, unsigned char timeout, unsigned char* t1, unsigned int l1, unsigned char* t2,
                         unsigned int l2, unsigned char* t3, unsigned int l3) = nullptr;
    VTRESULT (*magSetImpedance)(char* key, unsigned char mode) = nullptr;
};

VTReaderOps& VTGetReaderOps();

}  // namespace vtpq5x
