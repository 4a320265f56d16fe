#include "runtime/T710CommData.h"

#include <new>

#include "runtime/VTTools.h"

namespace t710 {

CPrtFunCommData* g_commData = nullptr;
std::mutex g_initMutex;
int g_initCount = 0;
std::atomic<bool> g_isLibInit{false};

namespace {

// Held while the context is set or dropped, and by a thread's end while it
// marks its canvas object there.
std::mutex& ContextLock() {
    // Never destroyed: threads may end after the statics go.
    static std::mutex* lock = new std::mutex();
    return *lock;
}

// Thread end: the thread's canvas object is marked as ended, deleted later by
// a purge or at release. The key only exists while its context does.
void OnThreadEnd(void* object) {
    std::lock_guard<std::mutex> context(ContextLock());
    CPrtFunCommData* ctx = g_commData;
    if (ctx == nullptr || object == nullptr) return;
    std::lock_guard<std::mutex> lock(ctx->threadMapMutex);
    auto it = ctx->threadCanvases.find(static_cast<VTDRAW::VTDirectDraw*>(object));
    if (it != ctx->threadCanvases.end()) it->second = false;
}

constexpr size_t kPurgeAbove = 20;

}  // namespace

void ReplaceContext(CPrtFunCommData* ctx) {
    CPrtFunCommData* old;
    {
        std::lock_guard<std::mutex> g(ContextLock());
        old = g_commData;
        g_commData = ctx;
    }
    delete old;
}

std::string LibraryDir() { return vtpq5x::VTGetModuleDir(); }

CPrtFunCommData::CPrtFunCommData() : moduleDir(LibraryDir()) {
    tlsValid = pthread_key_create(&tlsIndex, &OnThreadEnd) == 0;
}

CPrtFunCommData::~CPrtFunCommData() {
    if (tlsValid) pthread_key_delete(tlsIndex);
    std::lock_guard<std::mutex> lock(threadMapMutex);
    for (auto& entry : threadCanvases) delete entry.first;
    threadCanvases.clear();
    VTDRAW::FreeAllDrawStores();
}

VTDRAW::VTDirectDraw* GetTLSDrawObject(bool lookupOnly) {
    CPrtFunCommData* ctx = g_commData;
    if (ctx == nullptr || !ctx->tlsValid) return nullptr;
    try {
        if (void* found = pthread_getspecific(ctx->tlsIndex))
            return static_cast<VTDRAW::VTDirectDraw*>(found);
        if (lookupOnly) return nullptr;
        auto* object = VTDRAW::MakeDrawObject();
        {
            std::lock_guard<std::mutex> lock(ctx->threadMapMutex);
            ctx->threadCanvases[object] = true;
        }
        // Not stored: the object stays registered as running and goes at release.
        if (pthread_setspecific(ctx->tlsIndex, object) != 0) return nullptr;
        std::unique_lock<std::mutex> purge(ctx->purgeMutex, std::try_to_lock);
        if (purge.owns_lock()) {
            std::lock_guard<std::mutex> lock(ctx->threadMapMutex);
            if (ctx->threadCanvases.size() > kPurgeAbove) {
                for (auto it = ctx->threadCanvases.begin(); it != ctx->threadCanvases.end();) {
                    if (!it->second) {
                        delete it->first;
                        it = ctx->threadCanvases.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
        }
        return object;
    } catch (...) {
        return nullptr;
    }
}

void SplitString(std::string text, std::string separator, std::vector<std::string>& pieces) {
    if (text.empty()) return;
    if (separator.empty()) {
        pieces.push_back(text);
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
        if (start == text.size()) {
            pieces.emplace_back();
            return;
        }
    }
}

int MmToPixel600(double mm) {
    const double px = mm * 600.0 / 25.4;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

}  // namespace t710
