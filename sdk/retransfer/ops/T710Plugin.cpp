#include "ops/T710Plugin.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "VTRetransfer710AppPlugin.h"
#include "protocol/T710Channel.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace {

void* g_pluginModule = nullptr;
T710PluginLibInitFn g_pluginLibInit = nullptr;
T710DePluginLibInitFn g_pluginDeInit = nullptr;
std::atomic<T710PluginExtraCommandFn> g_pluginExtraCommand{nullptr};

// "无法找到libVTRetransfer710AppPlugin动态库，按照标准包使用"
const char kNoPlugin[] =
    "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD" "libVTRetransfer710AppPlugin"
    "\xB6\xAF\xCC\xAC\xBF\xE2\xA3\xAC\xB0\xB4\xD5\xD5\xB1\xEA\xD7\xBC\xB0\xFC\xCA\xB9\xD3\xC3";
// "…函数指针为空"
const char kNoEntry[] = "\xBA\xAF\xCA\xFD\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

std::string RealPath(const std::string& p) {
    char buf[PATH_MAX];
    return realpath(p.c_str(), buf) ? std::string(buf) : std::string();
}

}  // namespace

std::string PluginRefusal(const std::string& dir, const std::string& file) {
    const std::string realDir = RealPath(dir);
    const std::string real = RealPath(dir + file);
    if (realDir.empty() || real.empty()) return "not found";
    if (real.compare(0, realDir.size() + 1, realDir + "/") != 0) return "outside the library folder";
    struct stat st;
    if (stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "not a regular file";
    if (st.st_uid != geteuid() && st.st_uid != 0) return "owned by another user";
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return "writable by others";
    struct stat ds;
    if (stat(realDir.c_str(), &ds) != 0 || (ds.st_mode & S_IWOTH)) return "folder writable by others";
    return std::string();
}

int LoadPluginLib(CPrtFunCommData& ctx) {
    T710OpFrame frame("LoadPluginLib");
    // Only the file beside the library, never the loader's search path.
    const std::string refusal = PluginRefusal(ctx.moduleDir, kPluginFile);
    void* module = nullptr;
    if (refusal.empty()) module = dlopen((RealPath(ctx.moduleDir + kPluginFile)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        if (!refusal.empty() && refusal != "not found")
            PrtLogPrintf(kLogWarning, "plug-in %s%s refused: %s", ctx.moduleDir.c_str(), kPluginFile, refusal.c_str());
        PrtLogFail(SDK_libVTRetransfer710_COMM_NotFindlibT710FuncPlugin, kNoPlugin);
        return 0;
    }
    g_pluginModule = module;
    g_pluginLibInit = reinterpret_cast<T710PluginLibInitFn>(dlsym(module, "T710PluginLibInit"));
    g_pluginDeInit = reinterpret_cast<T710DePluginLibInitFn>(dlsym(module, "T710DePluginLibInit"));
    g_pluginExtraCommand = reinterpret_cast<T710PluginExtraCommandFn>(dlsym(module, "T710PluginExtraCommand"));
    if (!g_pluginLibInit)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer,
                          (std::string("T710PluginLibInit") + kNoEntry).c_str());
    T710PluginCallbacks callbacks{T710SendAndRecvDataOrg};
    return PrtLogFail(g_pluginLibInit(&callbacks), "");
}

void FreePluginLib(bool deinit) {
    if (!g_pluginModule) return;
    if (deinit && g_pluginDeInit) g_pluginDeInit();
    g_pluginExtraCommand = nullptr;
    g_pluginLibInit = nullptr;
    g_pluginDeInit = nullptr;
    dlclose(g_pluginModule);
    g_pluginModule = nullptr;
}

int T710ExtFunctionOrg(const char* szCallInfo, unsigned int uiCallInfoLen, void* pOutData,
                       unsigned int* pUnOutDataLen) {
    T710OpFrame frame("T710ExtFunctionOrg");
    if (frame.status() != 0) return frame.status();
    T710PluginExtraCommandFn fn = g_pluginExtraCommand;
    if (!fn)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer,
                          (std::string("T710PluginExtraCommand") + kNoEntry).c_str());
    return PrtLogFail(fn(szCallInfo, uiCallInfoLen, pOutData, pUnOutDataLen), "");
}

}  // namespace t710
