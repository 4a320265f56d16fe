#include "api/TextOut.h"

#include <cstring>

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

bool CopyCutText(const std::string& text, char* buffer, int* pLen) {
    if (*pLen < 1) return text.empty();
    const size_t n = Utf8PrefixLength(text, static_cast<size_t>(*pLen) - 1);
    std::memcpy(buffer, text.data(), n);
    std::memset(buffer + n, 0, static_cast<size_t>(*pLen) - n);
    *pLen = static_cast<int>(n);
    return n == text.size();
}

void CopyTextBytes(const std::string& text, char* buffer, int* pLen) {
    if (text.empty() || *pLen < 1) return;
    const size_t n = Utf8PrefixLength(text, static_cast<size_t>(*pLen));
    std::memcpy(buffer, text.data(), n);
    *pLen = static_cast<int>(n);
}

}  // namespace vtpq5x
