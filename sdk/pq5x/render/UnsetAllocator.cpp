// Large print data buffers mapped on whole 2 MiB pages.
#include "render/UnsetAllocator.h"

#include <sys/mman.h>

namespace vtpq5x {

namespace {

constexpr size_t kHugePage = 2u << 20;

size_t HugeLength(size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

void* PrintBufferAllocate(size_t bytes) {
    const size_t len = HugeLength(bytes);
    if (len < bytes || len + kHugePage < len) throw std::bad_alloc();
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
    if (p) munmap(p, HugeLength(bytes));
}

}  // namespace vtpq5x
