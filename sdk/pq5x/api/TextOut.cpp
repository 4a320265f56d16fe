#include "api/TextOut.h"

#include <cstring>
#include <limits>

namespace vtpq5x {

namespace {

// Length of the well-formed sequence that starts at text[i], or 0.
size_t SequenceLength(const std::string& text, size_t i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

constexpr int kBufferTooSmall = 105;

}  // namespace

size_t Utf8PrefixLength(const std::string& text, size_t max) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = SequenceLength(text, i);
        const size_t step = n ? n : 1;
        if (i + step > max) break;
        i += step;
    }
    return i;
}

int CopyWholeText(const std::string& text, char* buffer, int* pLen) {
    const int capacity = *pLen;
    if (text.size() >= static_cast<size_t>(std::numeric_limits<int>::max())) {
        if (capacity > 0) buffer[0] = '\0';
        *pLen = std::numeric_limits<int>::max();
        return kBufferTooSmall;
    }
    const int needed = static_cast<int>(text.size()) + 1;
    if (capacity < needed) {
        if (capacity > 0) buffer[0] = '\0';
        *pLen = needed;
        return kBufferTooSmall;
    }
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    *pLen = static_cast<int>(text.size());
    return 0;
}

bool CopyCutText(const std::string& text, char* buffer, int* pLen) {
    if (*pLen < 1) return text.empty();
    const size_t n = Utf8PrefixLength(text, static_cast<size_t>(*pLen) - 1);
    std::memcpy(buffer, text.data(), n);
    std::memset(buffer + n, 0, static_cast<size_t>(*pLen) - n);
    *pLen = static_cast<int>(n);
    return n == text.size();
}

}  // namespace vtpq5x
