// The far side of a serial line in a fuzz target: it hands out the input's
// bytes as the protocol asks for them, and with none left reads as a quiet
// line (no bytes, no error). A read with no wait (the drain before each
// operation) finds the line empty, so the answers are kept for the exchanges.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzzenv {

class AnswerLine {
public:
    void Load(const uint8_t* data, size_t size) {
        m_data = data;
        m_left = size;
    }
    void Clear() { Load(nullptr, 0); }
    void Read(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
        if (timeoutMs == 0) {
            *count = 0;
            return;
        }
        const size_t n = *count < m_left ? *count : m_left;
        if (n) std::memcpy(buffer, m_data, n);
        m_data += n;
        m_left -= n;
        *count = static_cast<uint32_t>(n);
    }

private:
    const uint8_t* m_data = nullptr;
    size_t m_left = 0;
};

}  // namespace fuzzenv
