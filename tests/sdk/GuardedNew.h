// Replaces the program's operator new: while armed, the next allocation (or
// the next of a given size) ends at an unreadable page, so a reader that goes
// one byte past it stops the program at once (the sanitizers do not see into
// system libraries). Include from one source file of a test program only.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>

namespace guarded {

struct Block {
    void* user = nullptr;
    void* base = nullptr;
    size_t length = 0;
};

inline std::atomic<bool> g_armed{false};
inline std::atomic<size_t> g_armedSize{0};
inline std::mutex g_lock;
inline Block g_blocks[16];

inline void* Allocate(size_t n) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t data = (n + page - 1) / page * page;
    void* base = mmap(nullptr, data + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    mprotect(static_cast<char*>(base) + data, page, PROT_NONE);
    void* user = static_cast<char*>(base) + (data - n);
    std::lock_guard<std::mutex> g(g_lock);
    for (Block& b : g_blocks)
        if (!b.user) {
            b = {user, base, data + page};
            return user;
        }
    munmap(base, data + page);
    return nullptr;
}

inline bool Release(void* p) {
    if (!p) return false;
    std::lock_guard<std::mutex> g(g_lock);
    for (Block& b : g_blocks)
        if (b.user == p) {
            munmap(b.base, b.length);
            b = {};
            return true;
        }
    return false;
}

// A copy of the text whose terminator is the last readable byte.
inline std::string AtPageEnd(const std::string& text) {
    g_armed = true;
    std::string copy(text.data(), text.size());
    g_armed = false;
    return copy;
}

// The next allocation of exactly n bytes, made anywhere (a string of n - 1
// characters a library builds inside), ends at an unreadable page.
inline void ArmForSize(size_t n) { g_armedSize = n; }
// True once that allocation was made; disarms.
inline bool ArmedSizeTaken() { return g_armedSize.exchange(0) == 0; }

}  // namespace guarded

// Exported, so the TinyXML library's own new and delete (sized delete
// included, which this compiler's <new> may not declare) resolve to these.
#define GUARDED_EXPORT __attribute__((visibility("default")))
GUARDED_EXPORT void* operator new(size_t n) {
    size_t armed = n;
    if (guarded::g_armed.exchange(false) || (n && guarded::g_armedSize.compare_exchange_strong(armed, 0)))
        if (void* p = guarded::Allocate(n)) return p;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
GUARDED_EXPORT void* operator new[](size_t n) { return operator new(n); }
// The nothrow forms too: what they make is freed by the delete below.
GUARDED_EXPORT void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
GUARDED_EXPORT void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
GUARDED_EXPORT void operator delete(void* p) noexcept {
    if (!guarded::Release(p)) std::free(p);
}
GUARDED_EXPORT void operator delete[](void* p) noexcept { operator delete(p); }
GUARDED_EXPORT void operator delete(void* p, size_t) noexcept { operator delete(p); }
GUARDED_EXPORT void operator delete[](void* p, size_t) noexcept { operator delete(p); }
GUARDED_EXPORT void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
GUARDED_EXPORT void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
