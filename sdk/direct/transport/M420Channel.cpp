#include "transport/M420Channel.h"

#include <errno.h>

#include <cstdio>
#include <string>

#include "io/T710Comm.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Port.h"
#include "transport/M420Worker.h"

namespace m420 {
namespace {

std::string Hex(const uint8_t* p, int len) {
    std::string out;
    char b[4];
    for (int i = 0; i < len; ++i) {
        std::snprintf(b, sizeof b, "%02X ", p[i]);
        out += b;
    }
    return out;
}

int Exchange(int8_t mode, const uint8_t* cmd, int cmdLen, uint8_t* reply, int cap, int* got, const int* timeOuts) {
    if (mode == 1) return VTPortWriteAndRead(cmd, cmdLen, reply, cap, got, nullptr, nullptr, timeOuts);
    if (mode == 2) return VTDeviceExchange(t710::ConnRegistryGet(), cmd, cmdLen, reply, cap, got, nullptr, nullptr, timeOuts);
    return 0;
}

}  // namespace

int ScourUSBDataChannel(int8_t cIsWriteAndRead, int8_t cOpenDevMode) {
    t710::T710OpFrame frame("ScourUSBDataChannel");
    if (frame.status() != 0) return frame.status();
    frame.Param("cIsWriteAndRead", static_cast<char>(cIsWriteAndRead));
    frame.Param("cOpenDevMode", static_cast<char>(cOpenDevMode));
    uint8_t cmd[260] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    uint8_t reply[2048] = {};
    int got = 0;
    int code;
    if (cIsWriteAndRead == 1) {
        code = Exchange(cOpenDevMode, cmd, 8, reply, 40, &got, kProbeTimeOuts);
    } else {
        code = Exchange(cOpenDevMode, nullptr, 0, reply, static_cast<int>(sizeof reply), &got, kDrainTimeOuts);
        if (got > 0)
            t710::PrtLogPrintf(t710::kLogWarning, "RtnCode:%d, ReceiveDataNew:%s, ReceiveDataLenNew:%d, ActuallyReadBytesNew:%ld",
                               code, Hex(reply, got).c_str(), static_cast<int>(sizeof reply), static_cast<long>(got));
    }
    return t710::PrtLogFail(code, "");
}

void open_cb(const char* conn, int32_t mode, const char*, const char*, const char*, const char*, const char* last) {
    t710::T710OpFrame frame("open_cb");
    if (frame.status() != 0) return;
    t710::PrtLogPrintf(t710::kLogInfo, "conn:%s; is_open_device:%d; %s", conn ? conn : "", mode, last ? last : "");
    if (mode == 0) return;
    // The probe's own time-outs go with each exchange: the process-wide USB
    // time-outs, which other threads' exchanges use, stay as they are.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (ScourUSBDataChannel(1, static_cast<int8_t>(mode)) == 0) {
            ScourUSBDataChannel(0, static_cast<int8_t>(mode));
            return;
        }
        t710::PrtLogPrintf(t710::kLogError, "System Error Code:%ld", static_cast<long>(errno));
        vtpq5x::VTSleep(50);
    }
}

void close_cb(const char* conn, int32_t event, const char*, const char*, const char*, const char*,
              const char* openList) {
    t710::T710OpFrame frame("close_cb");
    if (frame.status() != 0) return;
    t710::PrtLogPrintf(t710::kLogInfo, "Dev:%s; is_get_lasterr:%d; %s", conn ? conn : "", event, openList ? openList : "");
    const long sysErr = static_cast<long>(errno);
    if (event == 1 && !QueueOddJob(EnumUsbPrtThread, nullptr))
        t710::PrtLogText(t710::kLogError, "pJob \xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    char text[512];
    std::snprintf(text, sizeof text, "is_get_lasterr:%d, System Error Code:%ld", event, sysErr);
    t710::PrtLogText(t710::kLogError, text);
}

}  // namespace m420
