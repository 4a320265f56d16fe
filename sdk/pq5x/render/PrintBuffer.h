// Print data shared between a panel and the frame that carries it: the
// panel's bytes are made once behind free room, and the frame's header is
// written into that room, so the frame needs no copy of the panel.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "render/UnsetAllocator.h"

namespace vtpq5x {

// A view of bytes in a shared store. Print data is written while it is made
// and only read after that, so copies share the bytes instead of copying them.
class PrintBuffer {
public:
    PrintBuffer() = default;
    // Takes the bytes over, with no room in front of them.
    PrintBuffer(PrintBytes&& bytes);  // NOLINT: a buffer is its bytes
    // n bytes, left unset, behind `room` free bytes.
    static PrintBuffer WithRoom(size_t room, size_t n);

    uint8_t* data() { return m_store ? m_store->bytes.data() + m_offset : nullptr; }
    const uint8_t* data() const { return m_store ? m_store->bytes.data() + m_offset : nullptr; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + m_size; }
    uint8_t operator[](size_t i) const { return data()[i]; }
    // The first n bytes stay (n at most the size).
    void Truncate(size_t n);
    // New bytes of its own.
    void assign(size_t n, uint8_t value);

    // The n bytes in front of this view and the view itself, as one buffer
    // whose front the caller fills (a frame's header). Only the first claim
    // of a store gets them; empty when the room is smaller or already taken.
    PrintBuffer ClaimFront(size_t n) const;

    bool operator==(const PrintBuffer& other) const;
    bool operator!=(const PrintBuffer& other) const { return !(*this == other); }

private:
    struct Store {
        PrintBytes bytes;
        std::atomic<bool> frontTaken{false};
    };
    std::shared_ptr<Store> m_store;
    size_t m_offset = 0;
    size_t m_size = 0;
};

}  // namespace vtpq5x
