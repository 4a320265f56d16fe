// Large print data buffers mapped on whole 2 MiB pages, kept for reuse.
#include "render/UnsetAllocator.h"

#include <sys/mman.h>

#include <mutex>
#include <vector>

namespace vtpq5x {

namespace {

constexpr size_t kHugePage = 2u << 20;

size_t HugeLength(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

// Freed buffers kept mapped for the next job, which asks for the same sizes:
// a reused buffer costs no page faults and no zeroing by the kernel, the
// largest part of making a job's data in fresh memory. Bounded, so at most
// about two jobs' worth of memory stays held.
constexpr size_t kKeptBytes = size_t{96} << 20;
constexpr size_t kKeptBuffers = 24;

struct Kept {
    void* p;
    size_t len;
};

class BufferCache {
public:
    void* Take(size_t len) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = m_kept.size(); i-- > 0;)
            if (m_kept[i].len == len) {
                void* p = m_kept[i].p;
                m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(i));
                m_bytes -= len;
                return p;
            }
        return nullptr;
    }
    bool Keep(void* p, size_t len) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_kept.size() >= kKeptBuffers || m_bytes + len > kKeptBytes) return false;
        m_kept.push_back({p, len});
        m_bytes += len;
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<Kept> m_kept;
    size_t m_bytes = 0;
};

// Never destroyed: buffers may be freed during static destruction.
BufferCache& Cache() {
    static BufferCache* cache = new BufferCache;
    return *cache;
}

}  // namespace

void* PrintBufferAllocate(size_t bytes) {
    const size_t len = HugeLength(bytes);
    if (len < bytes || len + kHugePage < len) throw std::bad_alloc();
    if (void* p = Cache().Take(len)) return p;
    // Mapped with a page of slack, then cut to a 2 MiB boundary.
    void* raw = mmap(nullptr, len + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) & ~static_cast<uintptr_t>(kHugePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const size_t tail = start + len + kHugePage - (aligned + len);
    if (tail) munmap(reinterpret_cast<void*>(aligned + len), tail);
    void* p = reinterpret_cast<void*>(aligned);
    madvise(p, len, MADV_HUGEPAGE);  // a hint: without huge pages it is ordinary memory
    return p;
}

void PrintBufferFree(void* p, size_t bytes) noexcept {
    if (!p) return;
    const size_t len = HugeLength(bytes);
    bool kept = false;
    try {
        kept = Cache().Keep(p, len);
    } catch (...) {
    }
    if (!kept) munmap(p, len);
}

}  // namespace vtpq5x
