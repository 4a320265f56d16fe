#include "ops/T710SmartCardOps.h"

#include <functional>

#include "ops/T710MoveOps.h"
#include "ops/T710OpCommon.h"
#include "readers/T710CardReader.h"

namespace t710 {
namespace {

// Open, one facade call (not made when the open failed), the result logged,
// then the close whatever happened; the close's result is not reported.
int WithReader(const std::function<int()>& call) {
    ReaderSession reader;
    return PrtLogFail(reader.openCode() != 0 ? reader.openCode() : call(), "");
}

}  // namespace

int T710ReaderHaveCardExport(int* flag) {
    if (!flag) return T710ReaderHaveCardOrg(nullptr, 0);
    unsigned char has = 0;
    const int code = T710ReaderHaveCardOrg(&has, 0);
    if (code == 0) *flag = has;
    return code;
}

int T710GetCardTypeOrg(int* type) {
    T710_OP_BEGIN("T710GetCardTypeOrg");
    if (!type) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    *type = 0;
    return WithReader([&] { return VTGetCardType(type); });
}

int T710M1CardNumOrg(unsigned char mode, unsigned char* snr) {
    T710_OP_BEGIN("T710M1CardNumOrg");
    if (!snr) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    return WithReader([&] { return VTM1CardNum(mode, snr); });
}

int T710M1VerifyCardOrg(int isHex, unsigned char pwdType, unsigned char addr, const char* pwd) {
    T710_OP_BEGIN("T710M1VerifyCardOrg");
    if (!pwd) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    return WithReader([&] { return VTM1VerifyCard(isHex != 0, pwdType, addr, pwd); });
}

int T710M1CardReadOrg(int isHex, unsigned char addr, char* data) {
    T710_OP_BEGIN("T710M1CardReadOrg");
    if (!data) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    return WithReader([&] { return VTM1CardRead(isHex != 0, addr, data); });
}

int T710M1CardWriteOrg(int isHex, unsigned char addr, const char* data) {
    T710_OP_BEGIN("T710M1CardWriteOrg");
    if (!data) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "");
    return WithReader([&] { return VTM1CardWrite(isHex != 0, addr, data); });
}

int T710M1CardHaltOrg() {
    T710_OP_BEGIN("T710M1CardHaltOrg");
    return WithReader([] { return VTM1CardHalt(); });
}

int T710CPUResetUserCardOrg(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid, unsigned char* uidLen) {
    T710_OP_BEGIN("T710CPUResetUserCardOrg");
    return WithReader([&] { return VTCPUResetUserCard(slot, resetInfo, resetInfoLen, uid, uidLen); });
}

int T710CPUExchangeAPDUOrg(int slot, unsigned char* capdu, unsigned int capduLen, unsigned char* rapdu,
                           unsigned int* rapduLen) {
    T710_OP_BEGIN("T710CPUExchangeAPDUOrg");
    if (!capdu || !rapdu || !rapduLen) return T710_NULL_FAIL("传入参数指针为空");
    return WithReader([&] { return VTCPUExchangeAPDU(slot, capdu, capduLen, rapdu, rapduLen); });
}

int T710CPUExchangeAPDUShort(int slot, unsigned char* capdu, unsigned char capduLen, char* rapdu,
                             unsigned char* rapduLen) {
    if (!capdu || !rapdu || !rapduLen)
        return T710CPUExchangeAPDUOrg(slot, capdu, capduLen, reinterpret_cast<unsigned char*>(rapdu), nullptr);
    unsigned int capacity = *rapduLen;
    const int code = T710CPUExchangeAPDUOrg(slot, capdu, capduLen, reinterpret_cast<unsigned char*>(rapdu), &capacity);
    *rapduLen = static_cast<unsigned char>(capacity);
    return code;
}

}  // namespace t710
