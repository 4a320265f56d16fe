// The card-reader facade over the desktop reader's vendor library, shared by
// the libraries that drive a card reader: the codes, folder and texts that
// differ come from the linking library's LibraryReaderTraits().
#include "readers/T710CardReader.h"
#include "readers/T710ReaderTraits.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "io/basic/ReaderFrames.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

using Handle = intptr_t;

struct Dcrf32Api {
    Handle (*dc_init)(int16_t, int32_t) = nullptr;
    int16_t (*dc_beep)(Handle, uint16_t) = nullptr;
    int16_t (*dc_exit)(Handle) = nullptr;
    int16_t (*dc_SelfServiceDeviceSensorStatus)(Handle, uint8_t*) = nullptr;
    int16_t (*dc_SelfServiceDeviceCardInject)(Handle, uint8_t, uint8_t) = nullptr;
    int16_t (*dc_SelfServiceDeviceCardEject)(Handle, uint8_t, uint8_t) = nullptr;
    int16_t (*dc_SelfServiceDeviceCardMove)(Handle, uint8_t, uint8_t) = nullptr;
    int16_t (*dc_SelfServiceDeviceCheckCardType)(Handle) = nullptr;
    int16_t (*dc_card_hex)(Handle, uint8_t, char*) = nullptr;
    int16_t (*dc_authentication_pass)(Handle, uint8_t, uint8_t, const uint8_t*) = nullptr;
    int16_t (*dc_authentication_pass_hex)(Handle, uint8_t, uint8_t, const char*) = nullptr;
    int16_t (*dc_read)(Handle, uint8_t, uint8_t*) = nullptr;
    int16_t (*dc_read_hex)(Handle, uint8_t, char*) = nullptr;
    int16_t (*dc_write)(Handle, uint8_t, const uint8_t*) = nullptr;
    int16_t (*dc_write_hex)(Handle, uint8_t, const char*) = nullptr;
    int16_t (*dc_halt)(Handle) = nullptr;
    int16_t (*dc_setcpu)(Handle, uint8_t) = nullptr;
    int16_t (*dc_cpureset_hex)(Handle, uint8_t*, char*) = nullptr;
    int16_t (*dc_cpuhotreset_hex)(Handle, uint8_t*, char*) = nullptr;
    int16_t (*dc_reset)(Handle, uint16_t) = nullptr;
    int16_t (*dc_card_n_hex)(Handle, uint8_t, uint32_t*, char*) = nullptr;
    int16_t (*dc_pro_reset_hex)(Handle, uint8_t*, char*) = nullptr;
    int16_t (*dc_procommandInt)(Handle, uint32_t, const uint8_t*, uint32_t*, uint8_t*, uint8_t) = nullptr;
    int16_t (*dc_cpuapduInt)(Handle, uint32_t, const uint8_t*, uint32_t*, uint8_t*) = nullptr;
    int16_t (*dc_readmagcardall)(Handle, uint8_t, uint8_t*, uint32_t*, uint8_t*, uint32_t*, uint8_t*, uint32_t*) = nullptr;
    int16_t (*dc_getver)(Handle, uint8_t*) = nullptr;
    int16_t (*dc_cpudown)(Handle) = nullptr;
};

// The one reader of the process.
struct ReaderState {
    std::recursive_mutex lock;
    void* module = nullptr;
    Dcrf32Api api;
    Handle handle = 0;
    bool beep = false;
    std::string sysRoot;
};

ReaderState& R() {
    static ReaderState state;
    return state;
}

const char kVendor[] = "DeCard";

std::string Gbk(const char* utf8) { return LibraryReaderTraits().text(utf8); }

int End(int code, const char* utf8) { return PrtLogFail(code, Gbk(utf8).c_str()); }
int EndDeep(int code, const char* utf8, int16_t status) { return PrtLogFailDeep(code, Gbk(utf8).c_str(), status); }

bool Open() { return R().handle != 0 && R().handle != -1; }

// Module loaded, reader open, entry point resolved: 0 or the code.
template <class Fn>
int Ready(Fn fn) {
    if (!R().module) return End(SDK_CARD_READER_LoadFailure, "dcrf32动态库未加载");
    if (!Open()) return End(SDK_CARD_READER_HANDLEIsNULL, "读卡器未打开，句柄为空");
    if (!fn) return End(SDK_CARD_READER_DllNotExistThisFun, "");
    return 0;
}

// The reader library writes a whole answer text without knowing the caller's
// capacity: it answers into a buffer of ours and the caller gets what fits,
// terminated when there is room.
struct AnswerText {
    std::vector<char> text = std::vector<char>(1024, 0);
    char* data() {
        std::fill(text.begin(), text.end(), 0);
        return text.data();
    }
    void HandOver(char* out, size_t cap) const {
        const size_t n = strnlen(text.data(), text.size());
        const size_t c = n < cap ? n : cap;
        std::memcpy(out, text.data(), c);
        if (c < cap) out[c] = 0;
    }
};

#define READER_CALL(name)                             \
    std::lock_guard<std::recursive_mutex> guard(R().lock); \
    T710OpFrame frame(name);                          \
    if (frame.status() != 0) return frame.status()

template <class T>
void Resolve(void* module, T& slot, const char* name) {
    slot = reinterpret_cast<T>(dlsym(module, name));
}

}  // namespace

int VTLoadFundcrf32(const std::string& path) {
    std::lock_guard<std::recursive_mutex> guard(R().lock);
    T710OpFrame frame("VTLoadFundcrf32");
    if (frame.status() != 0) return frame.status();
    ReaderState& r = R();
    if (r.module) return End(0, "dcrf32动态库已加载，DLLHMODULE不为空");
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return End(SDK_CARD_READER_LoadFailure, "dcrf32动态库加载失败");
    Dcrf32Api& a = r.api;
    Resolve(module, a.dc_init, "dc_init");
    Resolve(module, a.dc_beep, "dc_beep");
    Resolve(module, a.dc_exit, "dc_exit");
    Resolve(module, a.dc_SelfServiceDeviceSensorStatus, "dc_SelfServiceDeviceSensorStatus");
    Resolve(module, a.dc_SelfServiceDeviceCardInject, "dc_SelfServiceDeviceCardInject");
    Resolve(module, a.dc_SelfServiceDeviceCardEject, "dc_SelfServiceDeviceCardEject");
    Resolve(module, a.dc_SelfServiceDeviceCardMove, "dc_SelfServiceDeviceCardMove");
    Resolve(module, a.dc_SelfServiceDeviceCheckCardType, "dc_SelfServiceDeviceCheckCardType");
    Resolve(module, a.dc_card_hex, "dc_card_hex");
    Resolve(module, a.dc_authentication_pass, "dc_authentication_pass");
    Resolve(module, a.dc_authentication_pass_hex, "dc_authentication_pass_hex");
    Resolve(module, a.dc_read, "dc_read");
    Resolve(module, a.dc_read_hex, "dc_read_hex");
    Resolve(module, a.dc_write, "dc_write");
    Resolve(module, a.dc_write_hex, "dc_write_hex");
    Resolve(module, a.dc_halt, "dc_halt");
    Resolve(module, a.dc_setcpu, "dc_setcpu");
    Resolve(module, a.dc_cpureset_hex, "dc_cpureset_hex");
    Resolve(module, a.dc_cpuhotreset_hex, "dc_cpuhotreset_hex");
    Resolve(module, a.dc_reset, "dc_reset");
    Resolve(module, a.dc_card_n_hex, "dc_card_n_hex");
    Resolve(module, a.dc_pro_reset_hex, "dc_pro_reset_hex");
    Resolve(module, a.dc_procommandInt, "dc_procommandInt");
    Resolve(module, a.dc_cpuapduInt, "dc_cpuapduInt");
    Resolve(module, a.dc_readmagcardall, "dc_readmagcardall");
    Resolve(module, a.dc_getver, "dc_getver");
    Resolve(module, a.dc_cpudown, "dc_cpudown");
    r.module = module;
    return End(0, "dcrf32动态库接口导入成功");
}

namespace {

int CloseLocked() {
    ReaderState& r = R();
    if (!r.module) return End(SDK_CARD_READER_LoadFailure, "dcrf32动态库未加载");
    if (!Open()) return End(0, "读卡器未打开，句柄为空");
    if (!r.api.dc_exit) return End(SDK_CARD_READER_DllNotExistThisFun, "");
    const int16_t s = r.api.dc_exit(r.handle);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器关闭失败 dc_exit", s);
    r.handle = -1;
    return End(0, "读卡器关闭成功");
}

int InjectLocked(unsigned char time_s, unsigned char mode) {
    if (int c = Ready(R().api.dc_SelfServiceDeviceCardInject)) return c;
    const int16_t s = R().api.dc_SelfServiceDeviceCardInject(R().handle, time_s, mode);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器进卡失败 dc_SelfServiceDeviceCardInject", s);
    return End(0, "进卡到非接位成功");
}

int MoveLocked(unsigned char time_s, unsigned char mode) {
    if (int c = Ready(R().api.dc_SelfServiceDeviceCardMove)) return c;
    if (mode == 0) {
        if (int c = Ready(R().api.dc_SelfServiceDeviceCardEject)) return c;
        const int16_t s = R().api.dc_SelfServiceDeviceCardEject(R().handle, time_s, 0);
        if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器前端夹卡失败 dc_SelfServiceDeviceCardEject", s);
    }
    const int16_t s = R().api.dc_SelfServiceDeviceCardMove(R().handle, time_s, mode);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器移卡失败 dc_SelfServiceDeviceCardMove", s);
    return End(0, "读卡器内移卡操作成功");
}

struct InstallHooks {
    InstallHooks() {
        if (LibraryReaderTraits().installHooks) LibraryReaderTraits().installHooks();
    }
} g_installHooks;

}  // namespace

void VORSetSysRoot(const std::string& root) {
    std::lock_guard<std::recursive_mutex> guard(R().lock);
    R().sysRoot = root;
}

int VOR_EnumComReader(std::string& ports, const char* filter) {
    T710OpFrame frame("VOR_EnumComReader");
    if (frame.status() != 0) return frame.status();
    const std::string root = R().sysRoot.empty() ? "/sys" : R().sysRoot;
    const int rc = vtreader::EnumComPorts(ports, filter, root.c_str());
    if (rc == vtreader::kEnumNoFolder) return PrtLogFail(SDK_libVTPrtIO_Reader_HDEVINFOIsNULL, "");
    if (rc == vtreader::kEnumNoPort) return PrtLogFail(SDK_libVTPrtIO_Reader_NoConformComReader, "");
    return PrtLogFail(0, "");
}

int VTLoadCardReaderLib(const char* name) {
    READER_CALL("VTLoadCardReaderLib");
    if (LibraryReaderTraits().logParams) frame.Param("name", name);
    if (name && std::strcmp(name, kVendor) == 0)
        return PrtLogFail(VTLoadFundcrf32(LibraryReaderTraits().folder() + "libdcrf32.so"), "");
    if (name && std::strcmp(name, "none") == 0) return PrtLogFail(0, "");
    return PrtLogFail(SDK_CARD_READER_DllIsNotExsit, "");
}

int VTFreeCardReaderLib() {
    READER_CALL("VTFreeCardReaderLib");
    ReaderState& r = R();
    if (!r.module) return End(SDK_CARD_READER_DllHMODULEIsNULL, "dcrf32动态库DLLHMODULE为空");
    dlclose(r.module);
    r.module = nullptr;
    return End(0, "dcrf32动态库释放成功");
}

int VTIsCloseBeep(unsigned char ucbeep) {
    READER_CALL("VTIsCloseBeep");
    frame.Param("ucbeep", ucbeep);
    // A non-zero value turns the beep on, whatever the setting's name says.
    R().beep = ucbeep != 0;
    return PrtLogFail(0, "");
}

int VTOpenCardReader() {
    READER_CALL("VTOpenCardReader");
    ReaderState& r = R();
    if (!r.module) return End(SDK_CARD_READER_LoadFailure, "dcrf32动态库未加载");
    CloseLocked();
    if (!r.api.dc_init) return End(SDK_CARD_READER_DllNotExistThisFun, "");
    std::string ports;
    const int e = VOR_EnumComReader(ports, "CP210x");
    Handle h = 0;
    if (e == 0) {
        PrtLogPrintf(2, "%s%s", Gbk("读卡器端口：").c_str(), ports.c_str());
        const int number = std::atoi(ports.c_str() + 3);
        h = r.api.dc_init(static_cast<int16_t>(number - 1), 9600);
    } else {
        PrtLogPrintf(1, "%s%d]", Gbk("枚举读卡器端口失败，可能不是串口连接 [").c_str(), e);
        for (int port = 100; port <= 199; ++port) {
            h = r.api.dc_init(static_cast<int16_t>(port), 9600);
            if (h != -1 && h != 0) break;
        }
    }
    r.handle = h;
    if (!Open()) return End(SDK_CARD_READER_OpenFailure, "读卡器打开失败");
    if (r.beep && r.api.dc_beep) r.api.dc_beep(h, 20);
    return PrtLogFail(0, "");
}

int VTCloseCardReader() {
    READER_CALL("VTCloseCardReader");
    return CloseLocked();
}

int VTReaderHaveCard(bool* flag) {
    READER_CALL("VTReaderHaveCard");
    frame.Param("flag", flag);
    if (int c = Ready(R().api.dc_SelfServiceDeviceSensorStatus)) return c;
    if (!flag) return PrtLogFail(LibraryReaderTraits().invalidPointer, "");
    uint8_t status = 0;
    const int16_t s = R().api.dc_SelfServiceDeviceSensorStatus(R().handle, &status);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器传感器获取失败 dc_SelfServiceDeviceSensorStatus", s);
    *flag = !(status == 0xFF || status == 0xFE);
    return End(0, "获取读卡器是否有卡成功");
}

int VTInjectCardReader(unsigned char time_s, unsigned char mode) {
    READER_CALL("VTInjectCardReader");
    frame.Param("time_s", time_s);
    frame.Param("mode", mode);
    return InjectLocked(time_s, mode);
}

int VTCardMove(unsigned char time_s, unsigned char mode) {
    READER_CALL("VTCardMove");
    frame.Param("time_s", time_s);
    frame.Param("mode", mode);
    return MoveLocked(time_s, mode);
}

int VTInjectCardReaderFixedMode(unsigned char time_s) {
    READER_CALL("VTInjectCardReader");
    const unsigned char mode = 2;
    frame.Param("time_s", time_s);
    frame.Param("mode", mode);
    return InjectLocked(time_s, mode);
}

int VTCardMoveFixedTime(unsigned char mode) {
    READER_CALL("VTCardMove");
    const unsigned char time_s = 3;
    frame.Param("mode", mode);
    frame.Param("time_s", time_s);
    return MoveLocked(time_s, mode);
}

int VTEjectCardReader(unsigned char time_s, unsigned char mode) {
    READER_CALL("VTEjectCardReader");
    frame.Param("time_s", time_s);
    frame.Param("mode", mode);
    if (int c = Ready(R().api.dc_SelfServiceDeviceCardEject)) return c;
    const int16_t s = R().api.dc_SelfServiceDeviceCardEject(R().handle, time_s, mode);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器排卡失败 dc_SelfServiceDeviceCardEject", s);
    return End(0, "读卡器排卡成功");
}

int VTGetCardType(int* type) {
    READER_CALL("VTGetCardType");
    frame.Param("Type", type);
    if (int c = Ready(R().api.dc_SelfServiceDeviceCheckCardType)) return c;
    if (!type) return PrtLogFail(LibraryReaderTraits().invalidPointer, "");
    const int16_t s = R().api.dc_SelfServiceDeviceCheckCardType(R().handle);
    if (s < 0) return EndDeep(SDK_CARD_READER_FunctionError, "读卡器获取卡类型失败 dc_SelfServiceDeviceCheckCardType", s);
    *type = s;
    return End(0, "读卡器获取卡类型成功");
}

int VTM1CardNum(unsigned char mode, unsigned char* snrstr) {
    READER_CALL("VTM1CardNum");
    frame.Param("_Mode", mode);
    frame.Param("snrstr", snrstr);
    if (int c = Ready(R().api.dc_card_hex)) return c;
    const int16_t s = R().api.dc_card_hex(R().handle, mode, reinterpret_cast<char*>(snrstr));
    if (s != 0) return EndDeep(SDK_CARD_M1_FindCardFailure, "M1卡获取卡序列号失败 dc_card_hex", s);
    return End(0, "M1卡获取卡序列号成功");
}

int VTM1VerifyCard(bool pwdIsHex, unsigned char pwdType, unsigned char addr, const char* passbuff) {
    READER_CALL("VTM1VerifyCard");
    frame.Param("pwd_ishex", pwdIsHex);
    frame.Param("pwd_Type", pwdType);
    frame.Param("_Addr", addr);
    // A text parameter logs its address: the key itself is never logged.
    frame.Param("passbuff", passbuff);
    if (int c = Ready(pwdIsHex ? reinterpret_cast<void*>(R().api.dc_authentication_pass_hex)
                               : reinterpret_cast<void*>(R().api.dc_authentication_pass)))
        return c;
    const size_t len = passbuff ? std::strlen(passbuff) : 0;
    int16_t s = 0;
    if (pwdIsHex) {
        if (len != 12) return End(SDK_CARD_M1_PwdFormatError, "M1卡验证失败，16进制密码格式应为12位");
        s = R().api.dc_authentication_pass_hex(R().handle, pwdType, addr, passbuff);
    } else {
        if (len != 6) return End(SDK_CARD_M1_PwdFormatError, "M1卡验证失败，非16进制密码格式应为6位");
        s = R().api.dc_authentication_pass(R().handle, pwdType, addr, reinterpret_cast<const uint8_t*>(passbuff));
    }
    if (s != 0)
        return EndDeep(SDK_CARD_M1_VerifyCardFailure, "M1卡验证失败 dc_authentication_pass_hex或dc_authentication_pass", s);
    return End(0, "M1卡验证成功");
}

int VTM1CardRead(bool readIsHex, unsigned char addr, char* data) {
    READER_CALL("VTM1CardRead");
    frame.Param("read_ishex", readIsHex);
    frame.Param("_Adr", addr);
    frame.Param("_Data", data);
    if (int c = Ready(readIsHex ? reinterpret_cast<void*>(R().api.dc_read_hex) : reinterpret_cast<void*>(R().api.dc_read)))
        return c;
    const int16_t s = readIsHex ? R().api.dc_read_hex(R().handle, addr, data)
                                : R().api.dc_read(R().handle, addr, reinterpret_cast<uint8_t*>(data));
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "M1卡读取失败 dc_read_hex或dc_read", s);
    return End(0, "M1卡读取成功");
}

int VTM1CardWrite(bool writeIsHex, unsigned char addr, const char* data) {
    READER_CALL("VTM1CardWrite");
    frame.Param("write_ishex", writeIsHex);
    frame.Param("_Adr", addr);
    frame.Param("_Data", data);
    if (int c = Ready(writeIsHex ? reinterpret_cast<void*>(R().api.dc_write_hex) : reinterpret_cast<void*>(R().api.dc_write)))
        return c;
    const size_t len = data ? std::strlen(data) : 0;
    if (writeIsHex && len != 32) return End(SDK_CARD_M1_WriteHexIsNot32Bytes, "16进制方式M1卡写入应为32位长度内容");
    const int16_t s = writeIsHex ? R().api.dc_write_hex(R().handle, addr, data)
                                 : R().api.dc_write(R().handle, addr, reinterpret_cast<const uint8_t*>(data));
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "M1卡写入失败 dc_write_hex或dc_write", s);
    return End(0, "M1卡写入成功");
}

int VTM1CardHalt() {
    READER_CALL("VTM1CardHalt");
    if (int c = Ready(R().api.dc_halt)) return c;
    const int16_t s = R().api.dc_halt(R().handle);
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "M1卡终止卡操作失败 dc_halt", s);
    return End(0, "M1卡终止卡操作成功");
}

int VTCPUResetUserCard(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid, unsigned char* uidLen) {
    READER_CALL("VTCPUResetUserCard");
    frame.Param("SlotNum", slot);
    frame.Param("ResetInfo", resetInfo);
    frame.Param("ResetInfolen", resetInfoLen);
    frame.Param("uid", uid);
    frame.Param("uidlen", uidLen);
    ReaderState& r = R();
    Dcrf32Api& a = r.api;
    if (int c = Ready(a.dc_setcpu)) return c;
    if (!resetInfoLen) return End(SDK_CARD_CPU_PointIsNULL, "ResetInfo指针为空");
    if (*resetInfoLen < 128) return End(SDK_CARD_CPU_ResetInfoLengthTooLow, "接触式CPU卡传入复位信息长度太短");
    if (!resetInfo) return End(SDK_CARD_CPU_PointIsNULL, "ResetInfo指针为空");
    std::memset(resetInfo, 0, *resetInfoLen);
    const size_t infoCap = *resetInfoLen;
    AnswerText answer;
    uint8_t len = 0;
    if (slot == 11 || slot == 12) {
        if (!a.dc_cpuhotreset_hex || !a.dc_cpureset_hex || !a.dc_SelfServiceDeviceCardMove)
            return End(SDK_CARD_READER_DllNotExistThisFun, "");
        for (int attempt = 0; attempt < 3; ++attempt) {
            const int16_t s = a.dc_setcpu(r.handle, static_cast<uint8_t>(slot));
            if (s != 0) return EndDeep(SDK_CARD_CPU_SetSlotNumFailure, "CPU卡设置卡座失败 dc_setcpu", s);
            len = 0;
            bool ok = a.dc_cpuhotreset_hex(r.handle, &len, answer.data()) == 0;
            if (!ok) {
                vtpq5x::VTSleep(200);
                ok = a.dc_cpureset_hex(r.handle, &len, answer.data()) == 0;
            }
            if (ok) {
                answer.HandOver(resetInfo, infoCap);
                *resetInfoLen = len;
                return End(0, "接触式CPU卡复位成功");
            }
            a.dc_SelfServiceDeviceCardMove(r.handle, 3, 2);
            a.dc_SelfServiceDeviceCardMove(r.handle, 3, 1);
            vtpq5x::VTSleep(1000);
        }
        return End(SDK_CARD_CPU_ContactResetFailure, "接触式CPU卡复位失败");
    }
    if (slot != 0) {
        if (!a.dc_cpureset_hex) return End(SDK_CARD_READER_DllNotExistThisFun, "");
        int16_t s = a.dc_setcpu(r.handle, static_cast<uint8_t>(slot));
        if (s != 0) return EndDeep(SDK_CARD_CPU_SetSlotNumFailure, "CPU卡设置卡座失败 dc_setcpu", s);
        s = a.dc_cpureset_hex(r.handle, &len, answer.data());
        if (s != 0) return EndDeep(SDK_CARD_CPU_ContactResetFailure, "接触式CPU卡复位失败 dc_cpureset_hex", s);
        answer.HandOver(resetInfo, infoCap);
        *resetInfoLen = len;
        return End(0, "PSAM卡复位成功");
    }
    if (!a.dc_reset || !a.dc_card_n_hex || !a.dc_pro_reset_hex) return End(SDK_CARD_READER_DllNotExistThisFun, "");
    if (!uidLen) return End(SDK_CARD_CPU_PointIsNULL, "卡序列号长度指针为空");
    if (*uidLen < 20) return End(SDK_CARD_CPU_CardNumLengthTooLow, "卡序列号长度太短");
    if (!uid) return End(SDK_CARD_CPU_PointIsNULL, "卡序列号指针为空");
    std::memset(uid, 0, *uidLen);
    const size_t uidCap = *uidLen;
    AnswerText serial;
    uint32_t n = 0;
    int16_t s = a.dc_reset(r.handle, 0);
    if (s != 0) return EndDeep(SDK_CARD_CPU_CloseRadiofrequencyFailure, "非接CPU卡关闭射频失败 dc_reset", s);
    vtpq5x::VTSleep(200);
    if ((s = a.dc_reset(r.handle, 10)) != 0)
        return EndDeep(SDK_CARD_CPU_ResetRadiofrequencyFailure, "非接CPU卡复位射频失败 dc_reset", s);
    vtpq5x::VTSleep(500);
    if ((s = a.dc_card_n_hex(r.handle, 0, &n, serial.data())) != 0)
        return EndDeep(SDK_CARD_CPU_CardSearchRFailure, "非接CPU卡获取卡序列号失败 dc_card_n_hex", s);
    serial.HandOver(uid, uidCap);
    if ((s = a.dc_pro_reset_hex(r.handle, &len, answer.data())) != 0)
        return EndDeep(SDK_CARD_CPU_ContractlessResetFailure, "非接CPU卡用户卡复位失败 dc_pro_reset_hex", s);
    answer.HandOver(resetInfo, infoCap);
    *resetInfoLen = len;
    *uidLen = static_cast<unsigned char>(2 * static_cast<uint8_t>(n));
    return End(0, "非接CPU卡复位成功");
}

int VTCPUExchangeAPDU(int slot, unsigned char* capdu, unsigned int capduLen, unsigned char* rapdu,
                      unsigned int* rapduLen) {
    READER_CALL("VTCPUExchangeAPDU");
    frame.Param("slotNum", slot);
    frame.Param("capdu", capdu);
    frame.Param("capde_len", capduLen);
    frame.Param("rapdu", rapdu);
    frame.Param("rapdu_len", rapduLen);
    Dcrf32Api& a = R().api;
    if (int c = Ready(a.dc_setcpu)) return c;
    if (int c = Ready(slot == 0 ? reinterpret_cast<void*>(a.dc_procommandInt) : reinterpret_cast<void*>(a.dc_cpuapduInt)))
        return c;
    if (!capdu || !rapdu || !rapduLen) return PrtLogFail(LibraryReaderTraits().invalidPointer, "");
    std::vector<uint8_t> buffer(262144, 0);
    uint32_t received = 0;
    int16_t s = a.dc_setcpu(R().handle, static_cast<uint8_t>(slot));
    if (s != 0) return EndDeep(SDK_CARD_CPU_SetSlotNumFailure, "CPU卡设置卡座失败 dc_setcpu", s);
    if (slot == 0) {
        s = a.dc_procommandInt(R().handle, capduLen, capdu, &received, buffer.data(), 7);
        if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "非接CPU卡发送命令失败 dc_procommandInt", s);
    } else {
        s = a.dc_cpuapduInt(R().handle, capduLen, capdu, &received, buffer.data());
        if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "接触式CPU卡发送命令失败 dc_cpuapduInt", s);
    }
    if (received > buffer.size()) received = static_cast<uint32_t>(buffer.size());
    // A cut answer would pass for the card's whole answer (its status word
    // lost): refused, the caller's buffer and length left as they were.
    if (received > *rapduLen) {
        PrtLogPrintf(kLogWarning, "answer %u bytes, room %u", received, *rapduLen);
        return End(LibraryReaderTraits().bufferTooSmall, "接收缓冲区太小");
    }
    std::memcpy(rapdu, buffer.data(), received);
    *rapduLen = received;
    return End(0, slot == 0 ? "非接CPU卡发送命令成功" : "接触式CPU卡发送命令成功");
}

int VTMAGCardRead(unsigned char ctime, unsigned char* t1, unsigned int* l1, unsigned char* t2, unsigned int* l2,
                  unsigned char* t3, unsigned int* l3) {
    READER_CALL("VTMAGCardRead");
    frame.Param("ctime", ctime);
    frame.Param("pTrack1Data", t1);
    frame.Param("pTrack1Len", l1);
    frame.Param("pTrack2Data", t2);
    frame.Param("pTrack2Len", l2);
    frame.Param("pTrack3Data", t3);
    frame.Param("pTrack3Len", l3);
    if (int c = Ready(R().api.dc_readmagcardall)) return c;
    const int16_t s = R().api.dc_readmagcardall(R().handle, ctime, t1, l1, t2, l2, t3, l3);
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "磁条卡读取失败 dc_readmagcardall", s);
    return End(0, "磁条卡读取成功");
}

int VTGetReaderVersion(unsigned char* pUcdcver) {
    READER_CALL("VTGetReaderVersion");
    frame.Param("pUcdcver", static_cast<void*>(pUcdcver));
    if (int c = Ready(R().api.dc_getver)) return c;
    if (!pUcdcver) return PrtLogFail(LibraryReaderTraits().invalidPointer, "");
    const int16_t s = R().api.dc_getver(R().handle, pUcdcver);
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "获取版本号失败 dc_getver", s);
    return End(0, "");
}

int VTContactCPUPowerOff() {
    READER_CALL("VTContactCPUPowerOff");
    if (int c = Ready(R().api.dc_cpudown)) return c;
    const int16_t s = R().api.dc_cpudown(R().handle);
    if (s != 0) return EndDeep(SDK_CARD_READER_FunctionError, "接触式CPU卡下电失败 dc_cpudown", s);
    return End(0, "");
}

std::recursive_mutex& ReaderLock() { return R().lock; }

}  // namespace t710
