// The Floyd-Steinberg error diffusion of the resin panels over rows of
// 16-bit values, shared by the SDKs' halftoning: top to bottom, left to
// right, rows 0 to h - 2 and columns 1 to w - 2 decided (black below 0),
// each error spread 7/16 right and 3/16, 5/16, 1/16 to the row below, every
// quotient truncated toward zero and every sum kept to 16 bits. The edges
// are left to the caller.
//
// A row keeps its error to the right in a register and writes each value
// of the row below once, when all three of its parts are known. Sums of
// 16 bits are the same in any order, so a row may run as soon as the row
// above has written the values it reads: two rows run together, the lower
// two columns behind, and their chains of dependent steps overlap. (Rows
// pipelined across threads instead were slower, measured: each row's values
// cross between the processors' caches.)
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vtpq5x {

namespace diffusion {

inline int16_t Wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// What k * e (k of 1 to 7, e of 16 bits) needs added before a shift by 4 to
// be divided by 16 toward zero: k * e has the sign of e.
inline int32_t Toward0(int32_t e) { return e < 0 ? 15 : 0; }

// Where a row stands: the error to the right and the parts of the row
// below's values already known.
struct RowState {
    int32_t carry = 0, left = 0, here = 0;
};

// The row's last two values below, once its last column is decided.
inline void EndRow(int16_t* next, int32_t w, const RowState& s) {
    next[w - 2] = Wrap16(next[w - 2] + s.left);
    next[w - 1] = Wrap16(next[w - 1] + s.here);
}

// One column of a row: decides cur[x] into out[x], writes next[x - 1].
template <class Out>
inline void Step(const int16_t* cur, int16_t* next, Out* out, int32_t x, Out black, Out white, RowState& s) {
    const int32_t v = Wrap16(cur[x] + s.carry);
    const bool isBlack = v < 0;
    out[x] = isBlack ? black : white;
    const int32_t e = isBlack ? v : v - 255;
    const int32_t bias = Toward0(e);
    s.carry = (7 * e + bias) >> 4;
    next[x - 1] = Wrap16(next[x - 1] + s.left + ((3 * e + bias) >> 4));
    s.left = s.here + ((5 * e + bias) >> 4);
    s.here = (e + bias) >> 4;
}

// Columns 1 to w - 2 of two rows at once, the lower two columns behind:
// column x of the lower row reads the value the upper row wrote a step
// before, so the two rows' chains of dependent steps overlap.
template <class Out>
inline void TwoRows(int16_t* cur, int16_t* next, int16_t* below, Out* out, Out* outNext, int32_t w, Out black,
                    Out white) {
    RowState a, b;
    const int32_t last = w - 2;
    Step(cur, next, out, 1, black, white, a);
    if (last >= 2) Step(cur, next, out, 2, black, white, a);
    int32_t x = 3;
    for (; x <= last; ++x) {
        Step(cur, next, out, x, black, white, a);
        Step(next, below, outNext, x - 2, black, white, b);
    }
    EndRow(next, w, a);
    for (x -= 2; x <= last; ++x) Step(next, below, outNext, x, black, white, b);
    EndRow(below, w, b);
}

}  // namespace diffusion

// n grey bytes as n 24-bit pixels of that grey: by byte shuffles where the
// processor has them, else one by one (the same bytes).
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("ssse3"))) inline void GreyToPixelsSsse3(const uint8_t* grey, uint8_t* px, int32_t n) {
    const __m128i m0 = _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5);
    const __m128i m1 = _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10);
    const __m128i m2 = _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15);
    int32_t x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + x));
        uint8_t* o = px + 3 * static_cast<size_t>(x);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_shuffle_epi8(g, m0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16), _mm_shuffle_epi8(g, m1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 32), _mm_shuffle_epi8(g, m2));
    }
    for (; x < n; ++x) px[3 * x] = px[3 * x + 1] = px[3 * x + 2] = grey[x];
}

// Each of n grey bytes as two such pixels (6 n bytes).
__attribute__((target("ssse3"))) inline void GreyToPixelPairsSsse3(const uint8_t* grey, uint8_t* px, int32_t n) {
    alignas(16) static const uint8_t kMasks[6][16] = {
        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},       {2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5},
        {5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7},       {8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 10, 10, 10, 10},
        {10, 10, 11, 11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13},
        {13, 13, 13, 13, 14, 14, 14, 14, 14, 14, 15, 15, 15, 15, 15, 15}};
    int32_t x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(grey + x));
        uint8_t* o = px + 6 * static_cast<size_t>(x);
        for (int k = 0; k < 6; ++k)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 16 * k),
                             _mm_shuffle_epi8(g, _mm_load_si128(reinterpret_cast<const __m128i*>(kMasks[k]))));
    }
    for (; x < n; ++x) {
        uint8_t* o = px + 6 * static_cast<size_t>(x);
        o[0] = o[1] = o[2] = o[3] = o[4] = o[5] = grey[x];
    }
}
#endif

inline void GreyToPixelPairs(const uint8_t* grey, uint8_t* px, int32_t n) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return GreyToPixelPairsSsse3(grey, px, n);
#endif
    for (int32_t x = 0; x < n; ++x) {
        uint8_t* o = px + 6 * static_cast<size_t>(x);
        o[0] = o[1] = o[2] = o[3] = o[4] = o[5] = grey[x];
    }
}

inline void GreyToPixels(const uint8_t* grey, uint8_t* px, int32_t n) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return GreyToPixelsSsse3(grey, px, n);
#endif
    for (int32_t x = 0; x < n; ++x) px[3 * x] = px[3 * x + 1] = px[3 * x + 2] = grey[x];
}

// Diffuses the w x h values of buf (top row first) in place, deciding
// out[y * w + x] for rows 0 .. h - 2 and columns 1 .. w - 2; nothing else of
// out is written.
template <class Out>
void DiffuseRows(int16_t* buf, Out* out, int32_t w, int32_t h, Out black, Out white) {
    using namespace diffusion;
    if (w < 3 || h < 2) return;
    const int32_t rows = h - 1;
    const size_t stride = static_cast<size_t>(w);
    int32_t y = 0;
    for (; y + 1 < rows; y += 2) {
        int16_t* cur = buf + static_cast<size_t>(y) * stride;
        Out* o = out + static_cast<size_t>(y) * stride;
        TwoRows(cur, cur + stride, cur + 2 * stride, o, o + stride, w, black, white);
    }
    if (y < rows) {
        RowState s;
        int16_t* cur = buf + static_cast<size_t>(y) * stride;
        Out* o = out + static_cast<size_t>(y) * stride;
        for (int32_t x = 1; x < w - 1; ++x) Step(cur, cur + stride, o, x, black, white, s);
        EndRow(cur + stride, w, s);
    }
}

}  // namespace vtpq5x
