// Print data shared between a panel and its frame.
#include "render/PrintBuffer.h"

#include <cstring>

namespace vtpq5x {

PrintBuffer::PrintBuffer(PrintBytes&& bytes) : m_store(std::make_shared<Store>()), m_size(bytes.size()) {
    m_store->bytes = std::move(bytes);
}

PrintBuffer PrintBuffer::WithRoom(size_t room, size_t n) {
    PrintBuffer b;
    b.m_store = std::make_shared<Store>();
    b.m_store->bytes.resize(room + n);
    b.m_offset = room;
    b.m_size = n;
    return b;
}

void PrintBuffer::Truncate(size_t n) {
    if (n < m_size) m_size = n;
}

void PrintBuffer::assign(size_t n, uint8_t value) {
    PrintBytes bytes(n, value);
    *this = PrintBuffer(std::move(bytes));
}

PrintBuffer PrintBuffer::ClaimFront(size_t n) const {
    // frontTaken is set last in the test, so a claim that fails for lack of room leaves the front
    // free for a later one.
    if (!m_store || n > m_offset || m_store->frontTaken.exchange(true)) return PrintBuffer();
    PrintBuffer b;
    b.m_store = m_store;
    // With a room of 64 and n = 16 the result starts at 48, right against this view's bytes.
    b.m_offset = m_offset - n;
    b.m_size = n + m_size;
    return b;
}

bool PrintBuffer::operator==(const PrintBuffer& other) const {
    if (m_size != other.m_size) return false;
    // The size test comes first, so memcmp is not reached with the null data of a buffer without a
    // store.
    return m_size == 0 || data() == other.data() || std::memcmp(data(), other.data(), m_size) == 0;
}

}  // namespace vtpq5x
