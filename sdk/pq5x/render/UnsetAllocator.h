// Print data buffers: bytes that resize leaves unset, held on 2 MiB pages
// once they are large.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace vtpq5x {

// Memory of a print data buffer of at least kPrintHugeFrom bytes: whole 2 MiB
// pages asked for as transparent huge pages, so megabytes of fresh output cost
// a few page faults instead of one per 4 KiB (the main cost of a job).
constexpr size_t kPrintHugeFrom = 1u << 20;
void* PrintBufferAllocate(size_t bytes);
void PrintBufferFree(void* p, size_t bytes) noexcept;

// An allocator whose resize leaves new bytes unset: print data buffers are
// written over whole right after, and zeroing megabytes first costs as much.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n * sizeof(T) < kPrintHugeFrom) return std::allocator<T>::allocate(n);
        return static_cast<T*>(PrintBufferAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n * sizeof(T) < kPrintHugeFrom) std::allocator<T>::deallocate(p, n);
        else PrintBufferFree(p, n * sizeof(T));
    }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
using PrintBytes = std::vector<uint8_t, UnsetAllocator<uint8_t>>;

}  // namespace vtpq5x
