// Helpers of the printer operations: the opening checks every operation
// makes, one exchange on the calling thread's connection, and the texts.
#pragma once

#include <cstdint>
#include <string>

#include "protocol/T710Channel.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710Images.h"
#include "runtime/T710LocalText.h"

namespace t710 {

// Messages are written in UTF-8 here and logged in the local code page.
#define T710_GBK(text) ::t710::Utf8ToAnsi(text).c_str()

#define T710_OP_BEGIN(name)                                                                  \
    T710OpFrame frame(name);                                                                 \
    if (frame.status() != 0) return frame.status();                                          \
    if (!g_isLibInit)                                                                        \
        return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, T710_GBK("动态库未初始化"))

#define T710_NULL_FAIL(msg) PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, T710_GBK(msg))

// One command: sends `len` bytes of cmd and reads at most `max` reply bytes
// into reply (max 0: send only). Returns 0 or the transport's code.
inline int OpExchange(const uint8_t* cmd, int len, uint8_t* reply, int max, int* rlen) {
    if (max <= 0) return VTPortWriteAndRead_EX(cmd, len, nullptr, 0, nullptr);
    return VTPortWriteAndRead_EX(cmd, len, reply, max, rlen);
}

// An 8-byte head with count, followed by count zero bytes (or payload).
inline int OpFramed(uint8_t cls, uint8_t cmd, uint8_t sub, uint8_t param, const uint8_t* payload, uint32_t count,
                    uint8_t* reply, int max, int* rlen) {
    std::string buf(8 + count, '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(&buf[0]);
    p[0] = cls, p[1] = cmd, p[2] = sub, p[3] = param;
    for (int i = 0; i < 4; ++i) p[4 + i] = static_cast<uint8_t>(count >> (8 * i));
    for (uint32_t i = 0; payload && i < count; ++i) p[8 + i] = payload[i];
    return OpExchange(p, static_cast<int>(buf.size()), reply, max, rlen);
}

inline uint32_t ByteSwap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

}  // namespace t710
