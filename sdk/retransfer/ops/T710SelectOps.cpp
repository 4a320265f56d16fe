// Enumeration and selection: the device lists that join them and the two
// callbacks the transport calls when a printer is opened and closed.
#include <errno.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "io/IoRuntime.h"
#include "io/T710Comm.h"
#include "io/basic/iosupport.h"
#include "ops/T710Ops.h"
#include "protocol/T710Channel.h"
#include "runtime/T710CommData.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";
// "read和write必须为正数", "找不到打印机名"
const char kNegative[] = "read\xBA\xCDwrite\xB1\xD8\xD0\xEB\xCE\xAA\xD5\xFD\xCA\xFD";
const char kNotFound[] = "\xD5\xD2\xB2\xBB\xB5\xBD\xB4\xF2\xD3\xA1\xBB\xFA\xC3\xFB";

using EnumFn = int (*)(char*, int*, int*);

int EnumInto(std::list<std::string>& list, EnumFn fn, char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    if (!szEnumList || !pEnumListLen || !pNum)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    CPrtFunCommData* ctx = g_commData;
    std::lock_guard<std::mutex> g(ctx->printerListMutex);
    list.clear();
    const unsigned int capacity = *pEnumListLen;
    std::memset(szEnumList, 0, capacity);
    int size = static_cast<int>(capacity);
    const int code = fn(szEnumList, &size, pNum);
    *pEnumListLen = static_cast<unsigned int>(strnlen(szEnumList, capacity));
    if (code != 0) return PrtLogFail(code, "");
    const std::string text(szEnumList, *pEnumListLen);
    PrtLogPrintf(kLogInfo, "The EnumList is [%s]", text.c_str());
    std::vector<std::string> pieces;
    SplitString(text, "\n", pieces);
    for (const std::string& p : pieces) list.push_back(p);
    return PrtLogFail(0, "");
}

bool InList(const std::list<std::string>& list, const char* prt) {
    for (const std::string& s : list)
        if (s == prt) return true;
    return false;
}

}  // namespace

void T710OpenCallback(const char* device, int32_t state, const char*, const char*, const char*, const char*,
                      const char*) {
    PrtLogPrintf(kLogInfo, "    %s", device ? device : "");
    if (state != 0) {
        // Short time-outs for the probe's own exchanges only.
        UsbExchangeTimeouts probe(50, 50);
        // The status query wakes a freshly opened printer.
        const unsigned char status[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
        for (int attempt = 0; attempt < 5; ++attempt) {
            unsigned char reply[260] = {0};
            int got = 0;
            if (VTPortWriteAndRead_EX(status, 8, reply, sizeof reply, &got) == 0) break;
            PrtLogPrintf(kLogError, "   System Error Code:%ld", static_cast<long>(errno));
            vtpq5x::VTSleep(300);
        }
    }
}

void T710CloseCallback(const char* device, int32_t state, const char*, const char*, const char*, const char*,
                       const char*) {
    PrtLogPrintf(kLogInfo, "    %s", device ? device : "");
    if (state != 0) PrtLogPrintf(kLogError, "   System Error Code:%ld", static_cast<long>(errno));
}

int T710EnumUsbPrtOrg(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    T710OpFrame frame("T710EnumUsbPrtOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    return EnumInto(g_commData->usbPrinterList, VTEnumUsbPrt, szEnumList, pEnumListLen, pNum);
}

int T710EnumTcpPrtOrg(char* szEnumList, unsigned int* pEnumListLen, int* pNum) {
    T710OpFrame frame("T710EnumTcpPrtOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    return EnumInto(g_commData->netPrinterList, VTEnumTcpPrt, szEnumList, pEnumListLen, pNum);
}

int VTUsbSetTimeOutOrg(int nReadTimeout, int nWriteTimeout) {
    T710OpFrame frame("VTUsbSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (nReadTimeout < 0 || nWriteTimeout < 0) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, kNegative);
    VTUsbSetTimeOut(nReadTimeout, nWriteTimeout);
    return PrtLogFail(0, "");
}

int VTTcpSetTimeOutOrg(int nReadTimeout, int nWriteTimeout) {
    T710OpFrame frame("VTTcpSetTimeOutOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (nReadTimeout < 0 || nWriteTimeout < 0) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, kNegative);
    VTTcpSetTimeOut(nReadTimeout, nWriteTimeout, true);
    return PrtLogFail(0, "");
}

int T710SelectPrtOrg(const char* Prt) {
    T710OpFrame frame("T710SelectPrtOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (!Prt) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    CPrtFunCommData* ctx = g_commData;
    bool listed;
    {
        std::lock_guard<std::mutex> g(ctx->printerListMutex);
        listed = InList(ctx->usbPrinterList, Prt) || InList(ctx->netPrinterList, Prt);
    }
    if (!listed) return PrtLogFail(SDK_libVTRetransfer710_IO_PrinterNameNotFound, kNotFound);
    return PrtLogFail(VTSelectPrt(Prt, T710OpenCallback, T710CloseCallback), "");
}

int T710CalSelectPrtOrg(const char* Prt) {
    T710OpFrame frame("T710CalSelectPrtOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (!Prt) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    CPrtFunCommData* ctx = g_commData;
    bool usb, net;
    {
        std::lock_guard<std::mutex> g(ctx->printerListMutex);
        usb = !ctx->usbPrinterList.empty();
        net = !ctx->netPrinterList.empty();
    }
    if (usb) return PrtLogFail(VTCloseUsbPrt(Prt), "");
    if (net) return PrtLogFail(0, "");
    return PrtLogFail(VTCloseSelectPrt(), "");
}

}  // namespace t710
