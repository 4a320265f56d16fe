#include "ops/M420DeviceOps.h"

#include <climits>
#include <cstring>
#include <mutex>
#include <string>

#include "io/T710Comm.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {
namespace {

const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

using EnumFn = int (*)(char*, int*, int*);

// Both enumerations: the list of the context is refilled from the text.
int Enumerate(const char* name, EnumFn enumerate, bool usb, char* list, unsigned int* size, int* count) {
    t710::T710OpFrame frame(name);
    if (frame.status() != 0) return frame.status();
    frame.Param("list", list);
    frame.Param("size", size);
    frame.Param("count", count);
    if (!LibraryInitialised() || g_commData == nullptr) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (list == nullptr || size == nullptr) return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, kNullPointer);
    std::lock_guard<std::mutex> lock(g_commData->listLock);
    std::vector<std::string>& known = usb ? g_commData->usbList : g_commData->netList;
    known.clear();
    const unsigned capacity = *size;
    std::memset(list, 0, capacity);
    int length = capacity > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
    const int code = enumerate(list, &length, count);
    *size = static_cast<unsigned>(strnlen(list, capacity));
    if (code == 0) {
        const std::string text(list, *size);
        t710::PrtLogPrintf(t710::kLogInfo, "The EnumList is [%s]", text.c_str());
        size_t from = 0;
        while (from < text.size()) {
            const size_t end = text.find('\n', from);
            const std::string piece = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!piece.empty()) known.push_back(piece);
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    return t710::PrtLogFail(code, "");
}

int CheckTimes(int readTimeout, int writeTimeout) {
    if (!LibraryInitialised()) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInit);
    if (readTimeout < 0 || writeTimeout < 0)
        return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, "read\xBA\xCDwrite\xB1\xD8\xD0\xEB\xCE\xAA\xD5\xFD\xCA\xFD");
    return 0;
}

}  // namespace

int M420QeEnumUsbPrtOrg(char* list, unsigned int* size, int* count) {
    return Enumerate("M420QeEnumUsbPrtOrg", t710::VTEnumUsbPrt, true, list, size, count);
}

int M420QeEnumTcpPrtOrg(char* list, unsigned int* size, int* count) {
    return Enumerate("M420QeEnumTcpPrtOrg", t710::VTEnumTcpPrt, false, list, size, count);
}

int VTUsbSetTimeOutOrg(int readTimeout, int writeTimeout) {
    t710::T710OpFrame frame("VTUsbSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("readTimeout", readTimeout);
    frame.Param("writeTimeout", writeTimeout);
    if (int code = CheckTimes(readTimeout, writeTimeout)) return code;
    t710::VTUsbSetTimeOut(readTimeout, writeTimeout);
    return t710::PrtLogFail(0, "");
}

int VTTcpSetTimeOutOrg(int readTimeout, int writeTimeout) {
    t710::T710OpFrame frame("VTTcpSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    frame.Param("readTimeout", readTimeout);
    frame.Param("writeTimeout", writeTimeout);
    if (int code = CheckTimes(readTimeout, writeTimeout)) return code;
    return t710::PrtLogFail(t710::VTTcpSetTimeOut(readTimeout, writeTimeout), "");
}

}  // namespace m420
