// A plug-in for the tests: "echo" copies the call text out, anything else is
// sent to the selected printer through the library's raw channel.
#include <cstring>

#include "VTRetransfer710AppPlugin.h"

namespace {
T710PluginCallbacks g_callbacks{};
}

extern "C" __attribute__((visibility("default"))) int T710PluginLibInit(T710PluginCallbacks* callbacks) {
    g_callbacks = *callbacks;
    return 0;
}

extern "C" __attribute__((visibility("default"))) void T710DePluginLibInit(void) { g_callbacks = {}; }

extern "C" __attribute__((visibility("default"))) int T710PluginExtraCommand(const char* info, unsigned int len,
                                                                               void* out, unsigned int* outLen) {
    if (len == 4 && std::memcmp(info, "echo", 4) == 0) {
        if (*outLen < len) return 0x800014;
        std::memcpy(out, info, len);
        *outLen = len;
        return 0;
    }
    if (!g_callbacks.SendAndRecvData) return 0x800000;
    int n = static_cast<int>(*outLen);
    int code = g_callbacks.SendAndRecvData(reinterpret_cast<const unsigned char*>(info), static_cast<int>(len),
                                           static_cast<unsigned char*>(out), &n);
    *outLen = static_cast<unsigned int>(n);
    return code;
}
