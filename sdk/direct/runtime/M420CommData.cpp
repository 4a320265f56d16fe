#include "runtime/M420CommData.h"

#include <dlfcn.h>

namespace m420 {

CPrtFunCommData* g_commData = nullptr;
std::vector<StatusCodeItem> SystemStatusTable, WarningStatusTable, ErrorStatusTable, SubCpuStatusTable;

std::mutex& ContextLock() {
    // Never destroyed: threads may end after the statics go.
    static std::mutex* lock = new std::mutex();
    return *lock;
}

void ReplaceContext(CPrtFunCommData* ctx) {
    CPrtFunCommData* old;
    {
        std::lock_guard<std::mutex> g(ContextLock());
        old = g_commData;
        g_commData = ctx;
    }
    delete old;
}

std::string ModuleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) == 0 || info.dli_fname == nullptr) return "./";
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

CPrtFunCommData::CPrtFunCommData() : moduleDir(ModuleFolder()) {}

CPrtFunCommData::~CPrtFunCommData() {
    std::lock_guard<std::mutex> lock(mapLock);
    for (auto& entry : canvasMap) {
        auto it = deleters_.find(entry.first);
        if (it != deleters_.end() && it->second) it->second(entry.first);
    }
    canvasMap.clear();
    deleters_.clear();
}

void CPrtFunCommData::AddCanvas(void* object, CanvasDeleter deleter) {
    std::lock_guard<std::mutex> lock(mapLock);
    canvasMap[object] = true;
    deleters_[object] = deleter;
}

void CPrtFunCommData::MarkCanvasEnded(void* object) {
    std::lock_guard<std::mutex> lock(mapLock);
    auto it = canvasMap.find(object);
    if (it != canvasMap.end()) it->second = false;
}

void CPrtFunCommData::PurgeEnded() {
    std::unique_lock<std::mutex> purge(purgeLock, std::try_to_lock);
    if (!purge.owns_lock()) return;
    std::lock_guard<std::mutex> lock(mapLock);
    if (canvasMap.size() <= 20) return;
    for (auto it = canvasMap.begin(); it != canvasMap.end();) {
        if (it->second) {
            ++it;
            continue;
        }
        auto del = deleters_.find(it->first);
        if (del != deleters_.end()) {
            if (del->second) del->second(it->first);
            deleters_.erase(del);
        }
        it = canvasMap.erase(it);
    }
}

}  // namespace m420
