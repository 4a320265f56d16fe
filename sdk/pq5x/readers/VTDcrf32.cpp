// Reader back end over the dcrf32 library, loaded at run time from the
// directory of libVTPQ5x.
#define VT_LOG_SOURCE "VTDcrf32"
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "readers/ReaderBackends.h"

#include "io/basic/ReaderFrames.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

using Handle = intptr_t;

// The functions this back end calls; a name the library lacks stays null.
struct Dcrf32Entries {
    // Field names must equal the exported names, because DC_RESOLVE makes the lookup string from
    // them. The signatures are only asserted by a cast, so a wrong parameter type here would show
    // at the call, not at loading.
    Handle (*dc_init)(int16_t, int32_t) = nullptr;
    // The int16_t results do not share one rule for failure: for most entries a negative value
    // fails, for card inject and card search every nonzero value does, and for the sensor status 1
    // fails too.
    int16_t (*dc_exit)(Handle) = nullptr;
    int16_t (*dc_beep)(Handle, uint16_t) = nullptr;
    int16_t (*dc_srd_eeprom)(Handle, int16_t, int16_t, uint8_t*) = nullptr;
    // The _hex twins exchange characters where the plain form exchanges bytes; the bodies pick one
    // by isStrHex == 1.
    int16_t (*dc_srd_eeprom_hex)(Handle, int16_t, int16_t, char*) = nullptr;
    int16_t (*dc_swr_eeprom)(Handle, int16_t, int16_t, const uint8_t*) = nullptr;
    int16_t (*dc_SelfServiceDeviceSensorStatus)(Handle, uint8_t*) = nullptr;
    int16_t (*dc_SelfServiceDeviceCardInject)(Handle, uint8_t, uint8_t) = nullptr;
    int16_t (*dc_SelfServiceDeviceCardEject)(Handle, uint8_t, uint8_t) = nullptr;
    int16_t (*dc_setcpu)(Handle, uint8_t) = nullptr;
    int16_t (*dc_reset)(Handle, uint16_t) = nullptr;
    int16_t (*dc_config_card)(Handle, uint8_t) = nullptr;
    int16_t (*dc_card_n)(Handle, uint8_t, uint32_t*, uint8_t*) = nullptr;
    int16_t (*dc_card_n_hex)(Handle, uint8_t, uint32_t*, char*) = nullptr;
    int16_t (*dc_card_b)(Handle, uint8_t*) = nullptr;
    int16_t (*dc_card_b_hex)(Handle, char*) = nullptr;
    int16_t (*dc_cpureset)(Handle, uint8_t*, uint8_t*) = nullptr;
    int16_t (*dc_cpureset_hex)(Handle, uint8_t*, char*) = nullptr;
    int16_t (*dc_pro_resetInt)(Handle, uint8_t*, uint8_t*) = nullptr;
    int16_t (*dc_pro_resetInt_hex)(Handle, uint8_t*, char*) = nullptr;
    int16_t (*dc_cpuapduInt)(Handle, uint32_t, const uint8_t*, uint32_t*, uint8_t*) = nullptr;
    int16_t (*dc_cpuapduInt_hex)(Handle, uint32_t, const char*, uint32_t*, char*) = nullptr;
    int16_t (*dc_pro_commandlinkInt)(Handle, uint32_t, const uint8_t*, uint32_t*, uint8_t*, uint8_t) = nullptr;
    int16_t (*dc_pro_commandlinkInt_hex)(Handle, uint32_t, const char*, uint32_t*, char*, uint8_t) = nullptr;
    int16_t (*dc_authentication_pass)(Handle, uint8_t, uint8_t, const uint8_t*) = nullptr;
    int16_t (*dc_authentication_pass_hex)(Handle, uint8_t, uint8_t, const char*) = nullptr;
    int16_t (*dc_read)(Handle, uint8_t, uint8_t*) = nullptr;
    int16_t (*dc_read_hex)(Handle, uint8_t, char*) = nullptr;
    int16_t (*dc_write)(Handle, uint8_t, const uint8_t*) = nullptr;
    int16_t (*dc_write_hex)(Handle, uint8_t, const char*) = nullptr;
    int16_t (*dc_readmagcardall)(Handle, uint8_t, uint8_t*, uint32_t*, uint8_t*, uint32_t*, uint8_t*,
                                 uint32_t*) = nullptr;
};

// This is what the caller's opaque lib pointer points at. LoadDcrf32LibBody creates it and
// FreeDcrf32LibBody deletes it; in between, the entries are valid only while module stays loaded.
struct Dcrf32Lib {
    void* module = nullptr;
    Dcrf32Entries fn;
};

constexpr VTRESULT kNullPoint = VTMakeResult(100);
constexpr VTRESULT kOutOfRange = VTMakeResult(103);
constexpr VTRESULT kBufferShort = VTMakeResult(105);

// Maps a null lib to a null table, so the bodies need only test fn. Any other pointer is trusted
// to come from DC_LoadDcrf32Lib, as the cast cannot check it.
Dcrf32Entries* Fn(void* lib) { return lib ? &static_cast<Dcrf32Lib*>(lib)->fn : nullptr; }
// Both 0 and -1 count as "no reader", for results of dc_init as well as for handles the caller
// passes in.
bool BadHandle(Handle h) { return h == 0 || h == -1; }

// A failed lookup leaves the entry null and is not reported. Loading therefore succeeds with a
// library that lacks some functions, and only the operations that need them answer 100.
template <class F>
void Resolve(void* module, const char* name, F& place) {
    void* address = nullptr;
    if (VTGetProcAddress(module, name, &address) == 0) place = reinterpret_cast<F>(address);
}

// Expects a local variable called lib. Stringizing the field name keeps the looked-up symbol and
// the filled field from drifting apart.
#define DC_RESOLVE(name) Resolve(lib->module, #name, lib->fn.name)

// __LINE__ is that of this helper and not of the caller, so the function name passed in is what
// locates the failure in the log. The text is logged as it stands; a code written in it must agree
// with the code argument.
VTRESULT Fail(const char* function, VTRESULT code, const char* text) {
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s", text);
    return code;
}

// An answer goes to the caller whole or not at all: one that does not fit
// the caller's capacity is refused rather than cut and reported done.
VTRESULT TooLong(const char* function, size_t need, uint32_t capacity) {
    // The needed size goes to the log only. The callers return this before they write their length
    // word, so the caller's capacity value is still unchanged after a refusal.
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "Buffer length is not enough; need:%zu, capacity:%u; RtnCode:%lld;",
               need, capacity, static_cast<long long>(kBufferShort));
    return kBufferShort;
}

// Every operation ends with its result in the log.
VTRESULT Done(VTLogStackHelper& log, const char* function, VTRESULT r) {
    // Success is logged here as well, with code 0. The result is passed through, so a wrapper can
    // end in a single return statement.
    VTLogDebug(VT_LOG_SOURCE, function, __LINE__, "RtnCode:%lld", static_cast<long long>(r));
    log.SetResult(r);
    return r;
}

// The reader operations first check the reader out: the check logs its
// entry and always passes.
void CheckoutReader(int64_t dev) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "CheckoutReader", "hHandle", static_cast<long long>(dev));
}

// The Windows name of the library maps to the shared object beside us.
std::string SharedObjectName(const std::string& name) {
    // Only a lower-case ".dll" at the very end is mapped: "dcrf32.dll" becomes "libdcrf32.so",
    // while "libdcrf32.so" or "a.dll.bak" stays as it is.
    const size_t dot = name.rfind(".dll");
    if (dot == std::string::npos || dot + 4 != name.size()) return name;
    return "lib" + name.substr(0, dot) + ".so";
}

// Finds one particular reader by opening port after port and comparing its EEPROM text with the
// start of desc. Serial ports are tried as 0 to 99 and USB ports as 100 to 199. On success out
// receives the one handle left open; on failure out is not written and no handle is kept.
VTRESULT OpenAppointReader(Dcrf32Entries* fn, void* lib, int32_t mode, const char* desc, int64_t* out) {
    if (!desc) return kNullPoint;
    const std::string want = desc;
    // The description is hex text, two characters a byte, so 24 characters ask for 12 EEPROM
    // bytes. An odd last character is dropped by the division.
    const int32_t count = static_cast<int32_t>(want.size() / 2);
    const int first = mode == 0 ? 0 : 100;
    const int last = mode == 0 ? 99 : 199;
    std::vector<Handle> opened;
    Handle chosen = 0;
    VTRESULT eepFailure = 0;
    int badUsb = 0;
    std::string lastSeen;
    for (int port = first; port <= last; ++port) {
        // A short description only causes this warning, repeated at each port; the search still
        // goes on with the smaller count.
        if (count < 12)
            VT_LOG_WARN("The length of the incoming reader device description is not equal to 12, RtnCode:%lld",
                        105LL);
        const Handle h = fn->dc_init(static_cast<int16_t>(port), 9600);
        if (BadHandle(h)) {
            // USB failures are counted over the whole search and not reset by a port that opens,
            // so if 100 to 105 all fail the search ends at 105. Serial ports have no such limit,
            // since gaps in their numbering are passed over.
            if (mode == 1 && ++badUsb >= 6) break;
            continue;
        }
        // Noted before the EEPROM is read, so that the handle is also closed when that read fails
        // and ends the loop.
        opened.push_back(h);
        // Two characters a byte plus the terminator: 12 bytes need 25 characters.
        std::vector<char> text(static_cast<size_t>(count) * 2 + 1, 0);
        const VTRESULT r = DC_EepRomRW(lib, h, count, text.data());
        // A reader that opens but cannot be read ends the whole search, and its error later takes
        // precedence over the general "not opened" code.
        if (r != 0) {
            VT_LOG_ERROR("Call DC_EepRomRW failed, RtnCode:%lld", static_cast<long long>(r));
            eepFailure = r;
            break;
        }
        lastSeen = text.data();
        VT_LOG_INFO("hHandle: %p, Port: %d, Eeprom info: %s", reinterpret_cast<void*>(h), port, lastSeen.c_str());
        // The reader's text must be a prefix of the description, compared case-sensitively.
        // Without the test for empty text, a reader that gave nothing would match every
        // description, because comparing zero characters yields equal.
        if (!lastSeen.empty() && want.compare(0, lastSeen.size(), lastSeen) == 0) {
            chosen = h;
            break;
        }
        VT_LOG_INFO("Failed to open the specified reader; AppointDev:%s, ReaderDev:%s, i:%d", desc, lastSeen.c_str(),
                    port);
    }
    // The rejected readers are closed only now, after the search. With no match chosen is 0, which
    // is never in the list, so all of them are closed. A failed close is logged and does not
    // change the result.
    for (Handle h : opened) {
        if (h == chosen) continue;
        const int16_t s = fn->dc_exit ? fn->dc_exit(h) : -1;
        if (s < 0) VT_LOG_ERROR("Failed to close the card reader, sRet:%d", s);
    }
    if (chosen) {
        *out = chosen;
        return 0;
    }
    // A failed EEPROM read is reported as such; otherwise the code tells which kind of port was
    // searched, 50101 for serial and 50102 for USB.
    const VTRESULT r = eepFailure ? eepFailure : VTMakeResult(mode == 0 ? 50101 : 50102);
    VT_LOG_ERROR("Failed to open the %s card reader; AppointDev:%s, ReaderDev:%s; RtnCode:%lld;",
                 mode == 0 ? "COM" : "USB", desc, lastSeen.c_str(), static_cast<long long>(r));
    return r;
}

// Loads the library from the directory this module lies in and fills the entry table. libOut is
// written only at the very end, so it keeps its old value on failure.
VTRESULT LoadDcrf32LibBody(const char* dllName, void** libOut) {
    if (!dllName || !libOut) return kNullPoint;
    char path[4096] = {};
    int32_t len = sizeof path;
    VTRESULT r = VTGetModulePath(path, &len);
    if (r != 0) {
        VT_LOG_ERROR_CODE("Failed to get the library's own path", r);
        return r;
    }
    // Bounds the length in case the path fills the buffer without a terminator.
    std::string full(path, strnlen(path, sizeof path));
    // Keeps the path up to and including the last slash: "/opt/x/libVTPQ5x.so" with "dcrf32.dll"
    // gives "/opt/x/libdcrf32.so". Without a slash rfind gives npos, npos + 1 wraps to 0, and just
    // the file name remains.
    full = full.substr(0, full.rfind('/') + 1) + SharedObjectName(dllName);
    // Owned by the unique_ptr until release() at the end, so a failed load frees the structure.
    // The nothrow form turns lack of memory into code 101 instead of an exception.
    auto lib = std::unique_ptr<Dcrf32Lib>(new (std::nothrow) Dcrf32Lib);
    if (!lib) return VTMakeResult(101);
    r = VTLoadLibrary(full.c_str(), &lib->module);
    if (r != 0) {
        VT_LOG_ERROR("Dcrf32 dynamic load library failed; RtnCode:%lld; SystemErrCode:%lld, Dll path:%s",
                     static_cast<long long>(VTResultCode(r)), static_cast<long long>(VTResultSysErr(r)), full.c_str());
        // The system error is written to the log but taken out of the returned word, which carries
        // the library code alone.
        return VTMakeResult(VTResultCode(r));
    }
    // None of these lookups can fail the load; each operation tests the entries it needs. A
    // function newly added to the table also needs its line here, or it stays null.
    DC_RESOLVE(dc_init);
    DC_RESOLVE(dc_exit);
    DC_RESOLVE(dc_beep);
    DC_RESOLVE(dc_srd_eeprom);
    DC_RESOLVE(dc_srd_eeprom_hex);
    DC_RESOLVE(dc_swr_eeprom);
    DC_RESOLVE(dc_SelfServiceDeviceSensorStatus);
    DC_RESOLVE(dc_SelfServiceDeviceCardInject);
    DC_RESOLVE(dc_SelfServiceDeviceCardEject);
    DC_RESOLVE(dc_setcpu);
    DC_RESOLVE(dc_reset);
    DC_RESOLVE(dc_config_card);
    DC_RESOLVE(dc_card_n);
    DC_RESOLVE(dc_card_n_hex);
    DC_RESOLVE(dc_card_b);
    DC_RESOLVE(dc_card_b_hex);
    DC_RESOLVE(dc_cpureset);
    DC_RESOLVE(dc_cpureset_hex);
    DC_RESOLVE(dc_pro_resetInt);
    DC_RESOLVE(dc_pro_resetInt_hex);
    DC_RESOLVE(dc_cpuapduInt);
    DC_RESOLVE(dc_cpuapduInt_hex);
    DC_RESOLVE(dc_pro_commandlinkInt);
    DC_RESOLVE(dc_pro_commandlinkInt_hex);
    DC_RESOLVE(dc_authentication_pass);
    DC_RESOLVE(dc_authentication_pass_hex);
    DC_RESOLVE(dc_read);
    DC_RESOLVE(dc_read_hex);
    DC_RESOLVE(dc_write);
    DC_RESOLVE(dc_write_hex);
    DC_RESOLVE(dc_readmagcardall);
    *libOut = lib.release();
    return 0;
}

// Freeing null is a success. The structure is deleted even when unloading fails, so the pointer
// must not be used again whatever the result, and readers have to be closed beforehand because
// dc_exit is reached through it.
VTRESULT FreeDcrf32LibBody(void* libHandle) {
    auto* lib = static_cast<Dcrf32Lib*>(libHandle);
    if (!lib) return 0;
    VTRESULT r = lib->module ? VTFreeLibrary(lib->module) : 0;
    delete lib;
    // The unload error is renamed to 80202, with the system error number kept beside it.
    if (r != 0) r = VTMakeResult(80202, VTResultSysErr(r));
    return r;
}

// Opens a serial reader for connMode 0 and a USB reader for connMode 1. Given a description,
// either way searches for that very reader; without one, serial needs exactly one matching port
// and USB tries the first few port numbers.
VTRESULT OpenCardReaderBody(void* lib, int64_t* dev, int32_t connMode, uint8_t option, const char* devDesc) {
    Dcrf32Entries* fn = Fn(lib);
    if (!fn || !dev) return kNullPoint;
    if (!fn->dc_init) {
        VT_LOG_ERROR("dc_init is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    // A null and an empty description both mean that any reader will do.
    const bool hasDesc = devDesc && *devDesc;
    VTRESULT r = 0;
    if (connMode == 0) {
        if (hasDesc) return OpenAppointReader(fn, lib, 0, devDesc, dev);
        std::string ports;
        // Only ports whose name contains this text are considered, so other serial devices are not
        // opened by mistake.
        r = VOR_EnumComReader(ports, "CP210x");
        // The reason, such as 80111 for no matching port, is replaced by 50103 for the caller; the
        // enumeration has already logged its own result.
        if (r != 0) {
            VT_LOG_ERROR("Find reader COM port failed; RtnCode:%lld;", 50103LL);
            return VTMakeResult(50103);
        }
        // A line break means at least two ports matched. Nothing says which one is wanted, so the
        // open is refused and the caller has to give a description.
        if (ports.find('\n') != std::string::npos) {
            VT_LOG_ERROR("Multiple com card reader devices exist, open failed; CardReaderDev:%s; RtnCode:%lld;",
                         ports.c_str(), 50101LL);
            return VTMakeResult(50101);
        }
        VT_LOG_INFO("CardReader com port:%s", ports.c_str());
        // Skips the three letters of "COM". dc_init counts serial ports from 0, so "COM5" is
        // opened as port 4.
        const int n = std::atoi(ports.c_str() + 3);
        const Handle h = fn->dc_init(static_cast<int16_t>(n - 1), 9600);
        if (BadHandle(h)) {
            VT_LOG_ERROR("Failed to open the COM card reader; RtnCode:%lld;", 50101LL);
            return VTMakeResult(50101);
        }
        *dev = h;
        return 0;
    }
    if (connMode != 1) {
        VT_LOG_ERROR("Parameter out of range; ConnMode:%d; RtnCode:%lld;", connMode, 103LL);
        return kOutOfRange;
    }
    Handle h = 0;
    if (hasDesc) {
        int64_t found = 0;
        // Searches into a local, so the caller's handle is not touched when no reader matches.
        r = OpenAppointReader(fn, lib, 1, devDesc, &found);
        if (r != 0) {
            VT_LOG_ERROR("Failed to open the USB card reader; RtnCode:%lld; handle: %p", static_cast<long long>(r),
                         nullptr);
            return r;
        }
        h = static_cast<Handle>(found);
    } else {
        // Without a description the ports 100, 101 and 102 are tried once each, and the first that
        // opens is taken.
        for (int i = 0; i < 3; ++i) {
            h = fn->dc_init(static_cast<int16_t>(100 + i), 9600);
            if (!BadHandle(h)) break;
            VT_LOG_WARN("'dc_init' failed, handle: %p, iTryTimes: %d", reinterpret_cast<void*>(h), i + 1);
        }
        if (BadHandle(h)) {
            VT_LOG_ERROR("Failed to open the USB card reader; RtnCode:%lld; handle: %p", 50102LL,
                         reinterpret_cast<void*>(h));
            return VTMakeResult(50102);
        }
    }
    *dev = h;
    // The serial branch has returned by now, so the signal is given for USB readers only. The
    // caller's handle is already set at this point, and the status of the beep is not looked at.
    if (option == 1) {
        if (!fn->dc_beep) return Fail("DC_OpenCardReader", kNullPoint, "dc_beep is null");
        fn->dc_beep(h, 20);
    }
    VT_LOG_DEBUG("%p = dc_init()", reinterpret_cast<void*>(h));
    return 0;
}

// Checks the handle before the library, so closing a reader that was never opened gives 0 even
// when lib is null.
VTRESULT CloseCardReaderBody(void* lib, int64_t dev) {
    Dcrf32Entries* fn = Fn(lib);
    if (BadHandle(static_cast<Handle>(dev))) {
        VT_LOG_WARN("The card reader is not opened, and the handle is empty; RtnCode:%d;", 0);
        return 0;
    }
    if (!fn || !fn->dc_exit) {
        VT_LOG_ERROR("dc_exit is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    // The handle came by value, so the caller must clear its own copy; it is not to be used or
    // closed again after success.
    const int16_t s = fn->dc_exit(static_cast<Handle>(dev));
    if (s < 0) {
        VT_LOG_ERROR("Reader close dev failed on dc_exit; sRet:%d; RtnCode:%lld;", s, 50108LL);
        return VTMakeResult(50108);
    }
    return 0;
}

// Asks the card sensor and gives flag 1 or 0. On failure flag is not written, so it must not be
// read unless the result is 0.
VTRESULT ReaderHaveCardBody(void* lib, int64_t dev, int32_t* flag) {
    Dcrf32Entries* fn = Fn(lib);
    if (!flag) return kNullPoint;
    if (!fn || !fn->dc_SelfServiceDeviceSensorStatus) {
        VT_LOG_ERROR("dc_SelfServiceDeviceSensorStatus is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    // Two values stand for an empty reader, 0xFF and 0xFE; any other, 0x00 included, sets the flag
    // to 1.
    uint8_t status = 0;
    const int16_t s = fn->dc_SelfServiceDeviceSensorStatus(static_cast<Handle>(dev), &status);
    // The status 1 is a failure here although it is positive, so a plain test for negative values
    // would let it through.
    if (s == 1 || s < 0) {
        VT_LOG_ERROR("Reader sensor acquisition failed; dc_SelfServiceDeviceSensorStatus sRet:%d; RtnCode:%lld;", s,
                     50109LL);
        return VTMakeResult(50109);
    }
    *flag = (status == 0xFF || status == 0xFE) ? 0 : 1;
    return 0;
}

VTRESULT InjectCardReaderBody(void* lib, int64_t dev, uint8_t times, uint8_t mode) {
    Dcrf32Entries* fn = Fn(lib);
    if (!fn || !fn->dc_SelfServiceDeviceCardInject) {
        VT_LOG_ERROR("dc_SelfServiceDeviceCardInject is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    // Indexed directly by the library's status, hence the empty text in place 0. The range test at
    // the use keeps values such as -1 or 7 from reading outside the table.
    static const char* kNames[] = {"",
                                   "There is a card in the device",
                                   "Receive timeout",
                                   "Error reading magnetic card data",
                                   "Parameter error",
                                   "Abnormal card bounces to the front normally",
                                   "Abnormal clamping inside the equipment"};
    const int16_t s = fn->dc_SelfServiceDeviceCardInject(static_cast<Handle>(dev), times, mode);
    // Every nonzero status is a failure, since the positive ones 1 to 6 are the conditions named
    // in the table.
    if (s != 0) {
        VT_LOG_ERROR("Card reader failed to enter the card; dc_SelfServiceDeviceCardInject sRet:%d; msg:%s; "
                     "[RtnCode:%lld]",
                     s, (s >= 1 && s <= 6) ? kNames[s] : "", 50110LL);
        return VTMakeResult(50110);
    }
    return 0;
}

VTRESULT EjectCardReaderBody(void* lib, int64_t dev, uint8_t times, uint8_t mode) {
    Dcrf32Entries* fn = Fn(lib);
    if (!fn || !fn->dc_SelfServiceDeviceCardEject) {
        VT_LOG_ERROR("dc_SelfServiceDeviceCardEject is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    const int16_t s = fn->dc_SelfServiceDeviceCardEject(static_cast<Handle>(dev), times, mode);
    // Here only negative values fail; a positive status counts as success, in contrast to the
    // inject call.
    if (s < 0) {
        VT_LOG_ERROR("Card reader card eject failed; dc_SelfServiceDeviceCardEject sRet:%d; RtnCode:%lld;", s,
                     50112LL);
        return VTMakeResult(50112);
    }
    return 0;
}

// Mode 1 selects a contact card slot and uses neither cardType nor the serial-number arguments.
// Modes 2 and 3 take the same contactless path: reset the field, set the card type, then for type
// A search for a card and return its serial number.
VTRESULT SetCardModeBody(void* lib, int64_t dev, int32_t mode, int32_t isStrHex, int32_t slot, uint8_t cardType,
                         char* snr, uint32_t* snrLen) {
    Dcrf32Entries* fn = Fn(lib);
    // All entries are required whatever the mode, so even a slot selection answers 100 when a
    // contactless function is absent.
    if (!fn || !fn->dc_setcpu || !fn->dc_reset || !fn->dc_config_card || !fn->dc_card_n_hex || !fn->dc_card_n ||
        !fn->dc_card_b_hex || !fn->dc_card_b)
        return Fail("DC_SetCardMode", kNullPoint, "Pointer is null; RtnCode:100;");
    const Handle h = static_cast<Handle>(dev);
    if (mode == 1) {
        const int16_t s = fn->dc_setcpu(h, static_cast<uint8_t>(slot));
        if (s < 0) {
            VT_LOG_ERROR("CPU card setting card seat failed; dc_setcpu sRet:%d; RtnCode:%lld;", s, 50300LL);
            return VTMakeResult(50300);
        }
        return 0;
    }
    if (mode != 2 && mode != 3) {
        VT_LOG_ERROR("iMode Parameter out of range; RtnCode:%lld;", 103LL);
        return kOutOfRange;
    }
    // The order matters: the field is reset first, then the type is configured, and only then can
    // a card search find cards of that type.
    int16_t s = fn->dc_reset(h, 10);
    if (s < 0) {
        VT_LOG_ERROR("RF reset failure of non connected CPU card; dc_reset sRet:%d; RtnCode:%lld;", s, 50306LL);
        return VTMakeResult(50306);
    }
    s = fn->dc_config_card(h, cardType);
    if (s < 0) {
        VT_LOG_ERROR("Configure contactless card type failed; dc_config_card sRet:%d; RtnCode:%lld;", s, 50309LL);
        return VTMakeResult(50309);
    }
    // Type B ends here without a serial number, leaving snr and snrLen untouched. The card itself
    // is addressed later, by dc_card_b in the reset operation.
    if (cardType == 'B') return 0;
    if (cardType != 'A') {
        VT_LOG_ERROR("ucCardtype Parameter out of range; RtnCode:%lld;", 103LL);
        return kOutOfRange;
    }
    // Tested this late because only type A hands out a serial number; the other paths accept null
    // here.
    if (!snr || !snrLen) return Fail("DC_SetCardMode", kNullPoint, "Pointer is null; RtnCode:100;");
    // The library writes the whole serial number: ask into our own buffer
    // and hand over what fits.
    char text[64] = {};
    uint8_t bytes[32] = {};
    uint32_t n = 0;
    const bool hex = isStrHex == 1;
    s = hex ? fn->dc_card_n_hex(h, 0, &n, text) : fn->dc_card_n(h, 0, &n, bytes);
    // A positive status also means that no card was selected, so the test is for nonzero and not
    // for negative as in the two calls above.
    if (s != 0) {
        VT_LOG_ERROR("Card search request, card conflict prevention, card selection operation failed; %s sRet:%d; "
                     "RtnCode:%lld;",
                     hex ? "dc_card_n_hex" : "dc_card_n", s, 50307LL);
        return VTMakeResult(50307);
    }
    if (hex) {
        // In text mode the length is counted in characters, in binary mode in bytes: a 4-byte
        // serial number is reported as 8 or as 4.
        const uint32_t chars = static_cast<uint32_t>(strnlen(text, sizeof text));
        if (chars > *snrLen) return TooLong("DC_SetCardMode", chars, *snrLen);
        std::memcpy(snr, text, chars);
        // The terminator is written only if there is room for it. With a capacity of exactly 8, an
        // 8-character number comes back unterminated, so callers must use the length.
        if (chars < *snrLen) snr[chars] = 0;
        *snrLen = chars;
    } else {
        // The first test also keeps the copy from reading past our own 32 bytes should the library
        // report a larger count.
        if (n > sizeof bytes || n > *snrLen) return TooLong("DC_SetCardMode", n, *snrLen);
        std::memcpy(snr, bytes, n);
        *snrLen = n;
    }
    return 0;
}

// Resets a CPU card and returns its answer. cardType 1 is a contact card; cardType 2 is a
// contactless one, for which contextCardType 'A' or 'B' selects the library call and should match
// the type set through DC_SetCardMode.
VTRESULT CPUResetUserCardBody(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, char* resetInfo,
                              uint8_t* resetInfoLen, uint8_t contextCardType, VTReaderContext* context) {
    Dcrf32Entries* fn = Fn(lib);
    if (!fn || !resetInfo || !resetInfoLen || !fn->dc_cpureset || !fn->dc_cpureset_hex || !fn->dc_pro_resetInt ||
        !fn->dc_pro_resetInt_hex)
        return Fail("DC_CPU_ResetUserCard", kNullPoint, "Pointer is null; RtnCode:100;");
    // A capacity below 128 is refused before the card is touched. As the length is one byte, it
    // cannot exceed 255.
    if (*resetInfoLen < 128) {
        VT_LOG_ERROR("The length of incoming reset information of contact CPU card is too short; RtnCode:%lld;",
                     50301LL);
        return VTMakeResult(50301);
    }
    const uint8_t capacity = *resetInfoLen;
    // Clears the whole buffer, so a text answer shorter than the capacity ends in a zero. It also
    // means that earlier contents are lost even if the reset fails.
    std::memset(resetInfo, 0, capacity);
    const Handle h = static_cast<Handle>(dev);
    const bool hex = isStrHex == 1;
    uint8_t len = 0;
    // The answers are gathered in a buffer of our own (the library does not
    // know the caller's capacity), then handed over when they fit.
    std::vector<char> buf(1024, 0);
    int16_t s = 0;
    size_t outBytes = 0;
    if (cardType == 1) {
        // The library reports its length in one byte through len, for this call and for the type A
        // reset.
        s = hex ? fn->dc_cpureset_hex(h, &len, buf.data()) : fn->dc_cpureset(h, &len, reinterpret_cast<uint8_t*>(buf.data()));
        if (s < 0) {
            VT_LOG_ERROR("Contact CPU card reset failed; %s sRet:%d; RtnCode:%lld;",
                         hex ? "dc_cpureset_hex" : "dc_cpureset", s, 50302LL);
            return VTMakeResult(50302);
        }
        outBytes = len;
    } else if (cardType == 2) {
        if (contextCardType == 'A') {
            s = hex ? fn->dc_pro_resetInt_hex(h, &len, buf.data())
                    : fn->dc_pro_resetInt(h, &len, reinterpret_cast<uint8_t*>(buf.data()));
            if (s < 0) {
                VT_LOG_ERROR("Contactless CPU card reset failed; %s sRet:%d; RtnCode:%lld;",
                             hex ? "dc_pro_resetInt_hex" : "dc_pro_resetInt", s, 50308LL);
                return VTMakeResult(50308);
            }
            outBytes = len;
        } else if (contextCardType == 'B') {
            if (!fn->dc_card_b || !fn->dc_card_b_hex)
                return Fail("DC_CPU_ResetUserCard", kNullPoint, "Pointer is null; RtnCode:100;");
            std::vector<char> text(1024, 0);
            // dc_card_b reports no length, so the text form is run in both modes and its character
            // count gives the size. Binary mode then asks a second time for the bytes themselves.
            s = fn->dc_card_b_hex(h, text.data());
            if (s >= 0 && !hex) s = fn->dc_card_b(h, reinterpret_cast<uint8_t*>(buf.data()));
            if (s < 0) {
                VT_LOG_ERROR("Contactless CPU card reset failed; %s sRet:%d; RtnCode:%lld;", "dc_card_b", s, 50308LL);
                return VTMakeResult(50308);
            }
            // With 24 characters of text, text mode reports 24 and binary mode 12.
            const size_t chars = strnlen(text.data(), text.size());
            if (hex) {
                std::memcpy(buf.data(), text.data(), chars);
                len = static_cast<uint8_t>(chars);
            } else {
                len = static_cast<uint8_t>(chars / 2);
            }
            outBytes = len;
        } else {
            VT_LOG_ERROR("ucCardtype Parameter out of range; RtnCode:%lld; ucCardType:%d", 103LL, contextCardType);
            return kOutOfRange;
        }
    } else {
        VT_LOG_ERROR("ucCardMode Parameter out of range; RtnCode:%lld; ucCardMode:%d", 103LL, cardType);
        return kOutOfRange;
    }
    // Text answers of the contact and type A resets come as characters.
    size_t copy = outBytes;
    // For these text answers the copy follows the actual string, while the length handed back
    // remains the library's own len, so the two need not be equal. For type B text outBytes
    // already counts characters.
    if (hex && !(cardType == 2 && contextCardType == 'B')) copy = strnlen(buf.data(), buf.size());
    if (copy > capacity) return TooLong("DC_CPU_ResetUserCard", copy, capacity);
    std::memcpy(resetInfo, buf.data(), copy);
    *resetInfoLen = len;
    return 0;
}

// Sends one command to the card and returns its answer. cardType selects the contact (1) or
// contactless (2) call, and the card must have been reset before. In text mode sApdu and rApdu
// hold hex characters.
VTRESULT CPUExchangeAPDUBody(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, const uint8_t* sApdu,
                             uint32_t sLen, uint8_t* rApdu, uint32_t* rLen) {
    Dcrf32Entries* fn = Fn(lib);
    if (!fn || !sApdu || !rApdu || !rLen || !fn->dc_cpuapduInt || !fn->dc_cpuapduInt_hex ||
        !fn->dc_pro_commandlinkInt || !fn->dc_pro_commandlinkInt_hex)
        return Fail("DC_CPU_ExchangeAPDU", kNullPoint, "Pointer is null; RtnCode:100;");
    // The library is never told the caller's capacity, so it writes into 256 KB of our own first.
    // That is too much for the stack, and the nothrow form lets a failed allocation come back as
    // code 101.
    std::unique_ptr<uint8_t[]> answer(new (std::nothrow) uint8_t[262144]());
    if (!answer) {
        VT_LOG_ERROR("Failed to apply for Buffer memory; RtnCode:%d;", 101);
        return VTMakeResult(101);
    }
    const Handle h = static_cast<Handle>(dev);
    const bool hex = isStrHex == 1;
    uint32_t n = 0;
    int16_t s = 0;
    if (cardType == 1) {
        // sLen goes through unchanged in text mode too; it is not converted between characters and
        // bytes here.
        s = hex ? fn->dc_cpuapduInt_hex(h, sLen, reinterpret_cast<const char*>(sApdu), &n,
                                        reinterpret_cast<char*>(answer.get()))
                : fn->dc_cpuapduInt(h, sLen, sApdu, &n, answer.get());
        if (s < 0) {
            VT_LOG_ERROR("Contact CPU card failed to send command; %s sRet:%d; RtnCode:%lld;",
                         hex ? "dc_cpuapduInt_hex" : "dc_cpuapduInt", s, 50311LL);
            return VTMakeResult(50311);
        }
    } else if (cardType == 2) {
        s = hex ? fn->dc_pro_commandlinkInt_hex(h, sLen, reinterpret_cast<const char*>(sApdu), &n,
                                                reinterpret_cast<char*>(answer.get()), 7)
                : fn->dc_pro_commandlinkInt(h, sLen, sApdu, &n, answer.get(), 7);
        if (s < 0) {
            VT_LOG_ERROR("Contactless to CPU card Instruction interaction failed; %s sRet:%d; RtnCode:%lld;",
                         hex ? "dc_pro_commandlinkInt_hex" : "dc_pro_commandlinkInt", s, 50312LL);
            return VTMakeResult(50312);
        }
    } else {
        VT_LOG_ERROR("ucCardtype Parameter out of range; RtnCode:%d;", 103);
        return kOutOfRange;
    }
    // In text mode the capacity counts characters: two for every byte. A
    // count past our own buffer is not an answer we hold.
    const uint64_t need = hex ? 2ull * n : n;
    // An answer of 130 bytes needs 260 characters in text mode, yet rLen comes back as 130. The
    // 64-bit product matters: in 32 bits a count of 0x80000000 would double to 0 and pass both
    // tests.
    if (need > 262144 || need > *rLen) return TooLong("DC_CPU_ExchangeAPDU", need, *rLen);
    std::memcpy(rApdu, answer.get(), need);
    // The terminator is added only when a spare place is left, so a text that fills the buffer
    // exactly has none; its end is at twice the returned rLen.
    if (hex && need < *rLen) rApdu[need] = 0;
    *rLen = n;
    return 0;
}

// Presents a password to the card for the given address. In binary mode the password carries no
// length, so the caller must supply all 6 bytes that the 12 characters of the text form stand for.
VTRESULT M1VerifyCardBody(void* lib, int64_t dev, int32_t isStrHex, uint8_t pwdType, uint8_t addr,
                          const uint8_t* password) {
    Dcrf32Entries* fn = Fn(lib);
    if (!password || !fn) return Fail("DC_M1_VerifyCard", kNullPoint, "Pointer is null; RtnCode:100;");
    const bool hex = isStrHex == 1;
    // Looks at 13 characters at most: enough to notice a text that is too long without running
    // through an unterminated one.
    if (hex && strnlen(reinterpret_cast<const char*>(password), 13) != 12) {
        VT_LOG_ERROR("M1 card verification failed, hexadecimal password format should be 12 bits; RtnCode:%lld;",
                     50201LL);
        return VTMakeResult(50201);
    }
    // Only the form actually used has to exist, so a library with just one of the two still serves
    // that mode.
    if (hex ? !fn->dc_authentication_pass_hex : !fn->dc_authentication_pass)
        return Fail("DC_M1_VerifyCard", kNullPoint, "Pointer is null; RtnCode:100;");
    const int16_t s = hex ? fn->dc_authentication_pass_hex(static_cast<Handle>(dev), pwdType, addr,
                                                           reinterpret_cast<const char*>(password))
                          : fn->dc_authentication_pass(static_cast<Handle>(dev), pwdType, addr, password);
    if (s < 0) {
        VT_LOG_ERROR("M1 card verification failed; dc_authentication_pass_hex or dc_authentication_pass sRet:%d; "
                     "RtnCode:%lld;",
                     s, 50200LL);
        return VTMakeResult(50200);
    }
    return 0;
}

// Reads one block into data, which must have room for 32 characters or 16 bytes; no capacity is
// passed that could be checked.
VTRESULT M1CardReadBody(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, char* data) {
    Dcrf32Entries* fn = Fn(lib);
    const bool hex = isStrHex == 1;
    if (!data || !fn || (hex ? !fn->dc_read_hex : !fn->dc_read))
        return Fail("DC_M1_CardRead", kNullPoint, "Pointer is null; RtnCode:100;");
    // 32 characters in text mode, 16 bytes otherwise.
    char text[40] = {};
    // One zeroed buffer serves both forms. Its 40 places hold the 32 characters and a terminator,
    // and a shorter answer leaves zeros behind it.
    const int16_t s = hex ? fn->dc_read_hex(static_cast<Handle>(dev), addr, text)
                          : fn->dc_read(static_cast<Handle>(dev), addr, reinterpret_cast<uint8_t*>(text));
    if (s < 0) {
        VT_LOG_ERROR("M1 card reading failed dc_read_hex or dc_read sRet:%d; RtnCode:%lld;", s, 50204LL);
        return VTMakeResult(50204);
    }
    // Always copies the full block size and adds no terminator in text mode, so a caller that
    // wants a C string must end it itself.
    std::memcpy(data, text, hex ? 32 : 16);
    return 0;
}

// Writes one block. Text must be exactly 32 characters; in binary mode no length reaches dc_write,
// so data has to hold a full 16-byte block.
VTRESULT M1CardWriteBody(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, const char* data) {
    Dcrf32Entries* fn = Fn(lib);
    const bool hex = isStrHex == 1;
    if (!data || !fn) return Fail("DC_M1_CardWrite", kNullPoint, "Pointer is null; RtnCode:100;");
    // The limit of 33 tells a text of 32 characters from a longer one without reading any further.
    if (hex && strnlen(data, 33) != 32) {
        VT_LOG_ERROR("In hexadecimal mode, M1 card should be written with 32-bit length; RtnCode:%lld;", 50203LL);
        return VTMakeResult(50203);
    }
    if (hex ? !fn->dc_write_hex : !fn->dc_write)
        return Fail("DC_M1_CardWrite", kNullPoint, "Pointer is null; RtnCode:100;");
    const int16_t s = hex ? fn->dc_write_hex(static_cast<Handle>(dev), addr, data)
                          : fn->dc_write(static_cast<Handle>(dev), addr, reinterpret_cast<const uint8_t*>(data));
    if (s < 0) {
        VT_LOG_ERROR("M1 card write failed dc_write_hex or dc_write sRet:%d; RtnCode:%lld;", s, 50205LL);
        return VTMakeResult(50205);
    }
    return 0;
}

VTRESULT MAGCardReadBody(void* lib, int64_t dev, uint8_t timeout, uint8_t* t1, uint32_t* l1, uint8_t* t2,
                         uint32_t* l2, uint8_t* t3, uint32_t* l3) {
    Dcrf32Entries* fn = Fn(lib);
    if (!t1 && !l1 && !t2 && !l2 && !t3 && !l3) return Fail("DC_MAG_CardRead", kNullPoint, "Pointer is null; RtnCode:100;");
    if (!fn || !fn->dc_readmagcardall) {
        VT_LOG_ERROR("dc_readmagcardall is null; RtnCode:%lld;", 100LL);
        return kNullPoint;
    }
    // The library writes straight into the caller's track buffers, with no buffer of ours in
    // between as for CPU cards, so the pointers and lengths are passed on exactly as given.
    const int16_t s = fn->dc_readmagcardall(static_cast<Handle>(dev), timeout, t1, l1, t2, l2, t3, l3);
    if (s < 0) {
        VT_LOG_ERROR("Magnetic card reading failed; dc_readmagcardall sRet:%lld;", static_cast<long long>(s));
        return VTMakeResult(50400);
    }
    return 0;
}

// text must have room for two characters a byte and a terminator, as OpenAppointReader provides;
// the capacity is not known here.
VTRESULT EepRomRWBody(void* lib, int64_t dev, int32_t count, char* text) {
    Dcrf32Entries* fn = Fn(lib);
    if (!text || !fn || !fn->dc_srd_eeprom_hex || !fn->dc_srd_eeprom || !fn->dc_swr_eeprom)
        return Fail("DC_EepRomRW", kNullPoint, "Pointer is null; RtnCode:100;");
    // The library takes a 16-bit count, so count must not exceed 32767.
    const int16_t s = fn->dc_srd_eeprom_hex(static_cast<Handle>(dev), 0, static_cast<int16_t>(count), text);
    if (s < 0) {
        VT_LOG_ERROR("Read EEPROM failed; %s sRet:%d; RtnCode:%lld;", "dc_srd_eeprom_hex", s, 50106LL);
        return VTMakeResult(50106);
    }
    return 0;
}

}  // namespace

// The public functions are thin shells around the bodies above. A body may return from many
// places; since its result passes through Done here, each of those returns is logged without a
// call of its own.
VTRESULT DC_LoadDcrf32Lib(const char* dllName, void** libOut) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_LoadDcrf32Lib", VT_ARG(dllName));
    return Done(vtlog, "DC_LoadDcrf32Lib", LoadDcrf32LibBody(dllName, libOut));
}

VTRESULT DC_FreeDcrf32Lib(void* libHandle) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_FreeDcrf32Lib");
    return Done(vtlog, "DC_FreeDcrf32Lib", FreeDcrf32LibBody(libHandle));
}

VTRESULT DC_OpenCardReader(void* lib, int64_t* dev, int32_t connMode, uint8_t option, const char* devDesc) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_OpenCardReader", VT_ARG(connMode), VT_ARG(devDesc));
    return Done(vtlog, "DC_OpenCardReader", OpenCardReaderBody(lib, dev, connMode, option, devDesc));
}

VTRESULT DC_CloseCardReader(void* lib, int64_t dev) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_CloseCardReader");
    return Done(vtlog, "DC_CloseCardReader", CloseCardReaderBody(lib, dev));
}

// The checkout comes first, so its log entry lies inside this operation's entry. Opening, closing,
// loading and freeing do without it.
VTRESULT DC_ReaderHaveCard(void* lib, int64_t dev, int32_t* flag) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_ReaderHaveCard");
    CheckoutReader(dev);
    return Done(vtlog, "DC_ReaderHaveCard", ReaderHaveCardBody(lib, dev, flag));
}

VTRESULT DC_InjectCardReader(void* lib, int64_t dev, uint8_t times, uint8_t mode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_InjectCardReader", VT_ARG(times), VT_ARG(mode));
    CheckoutReader(dev);
    return Done(vtlog, "DC_InjectCardReader", InjectCardReaderBody(lib, dev, times, mode));
}

VTRESULT DC_EjectCardReader(void* lib, int64_t dev, uint8_t times, uint8_t mode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_EjectCardReader", VT_ARG(times), VT_ARG(mode));
    CheckoutReader(dev);
    return Done(vtlog, "DC_EjectCardReader", EjectCardReaderBody(lib, dev, times, mode));
}

VTRESULT DC_SetCardMode(void* lib, int64_t dev, int32_t mode, int32_t isStrHex, int32_t slot, uint8_t cardType,
                        char* snr, uint32_t* snrLen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_SetCardMode", VT_ARG(mode), VT_ARG(isStrHex), VT_ARG(slot),
                VT_ARG(cardType));
    CheckoutReader(dev);
    return Done(vtlog, "DC_SetCardMode", SetCardModeBody(lib, dev, mode, isStrHex, slot, cardType, snr, snrLen));
}

VTRESULT DC_CPU_ResetUserCard(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, char* resetInfo,
                              uint8_t* resetInfoLen, uint8_t contextCardType, VTReaderContext* context) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_CPU_ResetUserCard", VT_ARG(isStrHex), VT_ARG(cardType),
                VT_ARG(contextCardType));
    CheckoutReader(dev);
    return Done(vtlog, "DC_CPU_ResetUserCard",
                CPUResetUserCardBody(lib, dev, isStrHex, cardType, resetInfo, resetInfoLen, contextCardType, context));
}

// Only the length of the command is logged, not the bytes of the command or the answer, which may
// hold card data.
VTRESULT DC_CPU_ExchangeAPDU(void* lib, int64_t dev, int32_t isStrHex, uint8_t cardType, const uint8_t* sApdu,
                             uint32_t sLen, uint8_t* rApdu, uint32_t* rLen) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_CPU_ExchangeAPDU", VT_ARG(isStrHex), VT_ARG(cardType), VT_ARG(sLen));
    CheckoutReader(dev);
    return Done(vtlog, "DC_CPU_ExchangeAPDU",
                CPUExchangeAPDUBody(lib, dev, isStrHex, cardType, sApdu, sLen, rApdu, rLen));
}

// The password is left out of the logged arguments on purpose of secrecy; keep it out when
// extending this line.
VTRESULT DC_M1_VerifyCard(void* lib, int64_t dev, int32_t isStrHex, uint8_t pwdType, uint8_t addr,
                          const uint8_t* password) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_M1_VerifyCard", VT_ARG(isStrHex), VT_ARG(pwdType), VT_ARG(addr));
    CheckoutReader(dev);
    return Done(vtlog, "DC_M1_VerifyCard", M1VerifyCardBody(lib, dev, isStrHex, pwdType, addr, password));
}

VTRESULT DC_M1_CardRead(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, char* data) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_M1_CardRead", VT_ARG(isStrHex), VT_ARG(addr));
    CheckoutReader(dev);
    return Done(vtlog, "DC_M1_CardRead", M1CardReadBody(lib, dev, isStrHex, addr, data));
}

// The address is logged but the block contents are not, as in the read above.
VTRESULT DC_M1_CardWrite(void* lib, int64_t dev, int32_t isStrHex, uint8_t addr, const char* data) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_M1_CardWrite", VT_ARG(isStrHex), VT_ARG(addr));
    CheckoutReader(dev);
    return Done(vtlog, "DC_M1_CardWrite", M1CardWriteBody(lib, dev, isStrHex, addr, data));
}

VTRESULT DC_MAG_CardRead(void* lib, int64_t dev, uint8_t timeout, uint8_t* t1, uint32_t* l1, uint8_t* t2,
                         uint32_t* l2, uint8_t* t3, uint32_t* l3) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_MAG_CardRead", VT_ARG(timeout));
    CheckoutReader(dev);
    return Done(vtlog, "DC_MAG_CardRead", MAGCardReadBody(lib, dev, timeout, t1, l1, t2, l2, t3, l3));
}

// Also called from OpenAppointReader for each reader that opens, with a handle the caller has not
// been given yet, so one search can log this entry many times.
VTRESULT DC_EepRomRW(void* lib, int64_t dev, int32_t count, char* text) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "DC_EepRomRW", VT_ARG(count));
    CheckoutReader(dev);
    return Done(vtlog, "DC_EepRomRW", EepRomRWBody(lib, dev, count, text));
}

// Lists the matching ports and translates the enumeration's outcome into library words. It needs
// no loaded library, which lets OpenCardReaderBody use it before any handle exists.
VTRESULT VOR_EnumComReader(std::string& list, const char* filter, const char* sysRoot) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "VOR_EnumComReader", VT_ARG(filter));
    const int rc = vtreader::EnumComPorts(list, filter, sysRoot);
    // errno is read right after the enumeration; a system call placed in between could overwrite
    // the reason for the failure.
    if (rc == vtreader::kEnumNoFolder) {
        VT_LOG_ERROR("Failed to call 'SetupDiGetClassDevs', system error code: %d", errno);
        return Done(vtlog, "VOR_EnumComReader", VTMakeSysResult(109));
    }
    // Finding no port is reported as 80111 and not as success with an empty list, so on 0 the
    // caller can rely on at least one entry.
    return Done(vtlog, "VOR_EnumComReader", rc == vtreader::kEnumNoPort ? VTMakeResult(80111) : 0);
}

}  // namespace vtpq5x
