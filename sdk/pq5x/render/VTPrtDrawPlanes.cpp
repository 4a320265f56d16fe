// Panel planes of a committed canvas: one byte a pixel, column by column.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PQ5X_PLANE_BLOCKS 1
#endif

#include "render/AlgorithmUtils.h"
#include "render/ImageCommUtils.h"
#include "render/VTPrtDrawImpl.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Rows are walked in bands and columns in tiles, so the column-major writes
// stay within a few cache lines per band.
constexpr int32_t kTile = 64;
// Large planes are read in parts at once, each part a run of whole 64-column
// groups (the last takes the rest), so every part's blocks and bit groups
// are whole but its last. Parts write their own columns and sums.
constexpr int64_t kPixelsPerPart = int64_t{1} << 17;
// Reading the planes waits on memory: three parts read a face as fast as
// more did (measured), so the helpers beyond two are left to other work.
constexpr int kReadParts = 3;
// Columns a tile of the block readers: one block wide (measured against
// 32 and 64).
constexpr int32_t kColumnTile = 16;
// Rows ahead of the one being read whose bytes are fetched in advance.
constexpr int32_t kPrefetchRows = 64;

struct Rect {
    int32_t x0, y0, w, h;
};

VTRESULT CheckCanvas(CanvasContext* canvas) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    return 0;
}

VTRESULT ExtractRect(CxImage* img, int32_t iX, int32_t iY, int32_t iW, int32_t iH, Rect& r) {
    int32_t W = 0, H = 0;
    if (VTRESULT e = GetImageSize(img, &W, &H)) {
        VT_LOG_ERROR("GetImageSize failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(e)));
        return e;
    }
    if (iX == 0 && iY == 0 && iW == 0 && iH == 0) {
        r = Rect{0, 0, W, H};
        return 0;
    }
    const VTRESULT bad = PRTDRAW_ERROR_OUT_OF_REGION;
    r.x0 = std::max(iX, 0);
    if (r.x0 > W) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iGetX:%d, iWidth:%d.", r.x0, W);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    r.y0 = std::max(iY, 0);
    if (r.y0 > H) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iGetY:%d, iHeight:%d.", r.y0, H);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    if (iW <= 0 || iH <= 0) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iW:%d, iH:%d.", iW, iH);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    r.w = std::min(iW, W - r.x0);
    r.h = std::min(iH, H - r.y0);
    return 0;
}

// Byte offset of column x in a row, of the image or of its mirror.
struct Columns {
    int32_t width;
    bool mirror;
    size_t operator()(int32_t x) const { return 3 * static_cast<size_t>(mirror ? width - 1 - x : x); }
};

// A blocked transpose of part (inside r, whose first column is x0): per
// band of kTile rows, column after column, so each column's bytes are
// written in one run while the band's rows stay in the cache.
// strip(x, yTop, n, rows, off) gets the band's n row starts and the byte
// offset of column x in them; it returns whether any of those n pixels is
// inked, which marks the column in `inked`.
template <class Strip>
void ForEachStrip(CxImage& img, const Rect& part, int32_t x0, bool mirror, std::vector<char>& inked,
                  Strip&& strip) {
    const int32_t H = img.GetHeight();
    const Columns col{img.GetWidth(), mirror};
    const uint8_t* rows[kTile];
    for (int32_t by = part.y0; by < part.y0 + part.h; by += kTile) {
        const int32_t n = std::min(kTile, part.y0 + part.h - by);
        for (int32_t i = 0; i < n; ++i) rows[i] = img.GetBits(H - 1 - (by + i));
        for (int32_t x = part.x0; x < part.x0 + part.w; ++x)
            if (strip(x, by, n, rows, col(x))) inked[x - x0] = 1;
    }
}

// What a plane makes of a pixel.
enum class PlaneKind { Ymc, K, Heating };

#ifdef PQ5X_PLANE_BLOCKS
// The widest kernels the planes may use: the CPU's, unless the environment
// variable VTPQ5X_PLANE_KERNELS names narrower ones ("bits", "avx2bits",
// "avx512", "avx2", "ssse3" or "none"), so that each of them can be checked
// on one machine.
enum KernelLevel { kNoKernels, kSsse3, kAvx2, kAvx512, kAvx2Bits, kBits };

KernelLevel KernelCeiling() {
    static const KernelLevel level = [] {
        const char* v = std::getenv("VTPQ5X_PLANE_KERNELS");
        if (!v) return kBits;
        const std::string s(v);
        return s == "none"       ? kNoKernels
               : s == "ssse3"    ? kSsse3
               : s == "avx2"     ? kAvx2
               : s == "avx512"   ? kAvx512
               : s == "avx2bits" ? kAvx2Bits
                                 : kBits;
    }();
    return level;
}

// The 16x16 blocks of r (whole blocks only) with SSSE3: each row's 16
// pixels are split into their three channels by byte shuffles, turned into
// plane bytes 16 at a time, and the 16 rows transposed into 16 columns.

bool HasSsse3() {
    static const bool has = KernelCeiling() >= kSsse3 && __builtin_cpu_supports("ssse3");
    return has;
}

// Shuffle masks gathering channel c of 16 pixels from the three 16-byte
// parts of their 48 bytes, in reading order or mirrored.
struct ChannelMasks {
    alignas(16) uint8_t m[2][3][3][16];
    ChannelMasks() {
        for (int mirror = 0; mirror < 2; ++mirror)
            for (int c = 0; c < 3; ++c)
                for (int part = 0; part < 3; ++part)
                    for (int lane = 0; lane < 16; ++lane) {
                        const int pixel = mirror ? 15 - lane : lane;
                        const int byte = 3 * pixel + c;
                        m[mirror][c][part][lane] = byte / 16 == part ? static_cast<uint8_t>(byte % 16) : 0x80;
                    }
    }
};

const ChannelMasks& Masks() {
    static const ChannelMasks masks;
    return masks;
}

// x[i] lane j becomes x[kBitReversed[j]] lane i.
__attribute__((target("ssse3"))) inline void Transpose16(__m128i* x) {
    __m128i t[16];
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
}
constexpr int kBitReversed[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

// The Store functions also add the bytes they store to `sum`: the frame's
// data checksum, taken here instead of in a pass of its own.
__attribute__((target("ssse3"))) inline void StoreColumns(__m128i* x, uint8_t* out, size_t stride, uint64_t& sum) {
    __m128i s = _mm_setzero_si128();
    for (int j = 0; j < 16; ++j) s = _mm_add_epi64(s, _mm_sad_epu8(x[j], _mm_setzero_si128()));
    sum += static_cast<uint64_t>(_mm_cvtsi128_si64(s)) + static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s)));
    Transpose16(x);
    for (int j = 0; j < 16; ++j)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + static_cast<size_t>(j) * stride), x[kBitReversed[j]]);
}

// One block: rows[i] + off are the 16 pixels of row i (in reading order;
// `mask` mirrors them), out[k] the plane bytes of the block's first column
// and row. Gives the block's inked columns as bits.
template <PlaneKind Kind>
__attribute__((target("ssse3"))) unsigned Block16(const uint8_t* const* rows, size_t off,
                                                  const uint8_t (*mask)[3][16], uint8_t* const* out,
                                                  size_t stride, uint8_t value, uint64_t* sums) {
    const __m128i ones = _mm_set1_epi8(static_cast<char>(0xFF));
    __m128i mk[3][3];
    for (int c = 0; c < 3; ++c)
        for (int part = 0; part < 3; ++part)
            mk[c][part] = _mm_load_si128(reinterpret_cast<const __m128i*>(mask[c][part]));
    __m128i a[3][16];
    __m128i acc = Kind == PlaneKind::K ? _mm_setzero_si128() : ones;
    for (int i = 0; i < 16; ++i) {
        const uint8_t* p = rows[i] + off;
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        __m128i ch[3];
        for (int c = 0; c < 3; ++c)
            ch[c] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, mk[c][0]), _mm_shuffle_epi8(v1, mk[c][1])),
                                 _mm_shuffle_epi8(v2, mk[c][2]));
        if (Kind == PlaneKind::Ymc) {
            for (int c = 0; c < 3; ++c) a[c][i] = _mm_xor_si128(ch[c], ones);
            acc = _mm_and_si128(acc, _mm_and_si128(ch[0], _mm_and_si128(ch[1], ch[2])));
        } else if (Kind == PlaneKind::K) {
            // Near white: every channel above 252.
            const __m128i low = _mm_min_epu8(ch[0], _mm_min_epu8(ch[1], ch[2]));
            const __m128i nearWhite = _mm_cmpeq_epi8(_mm_max_epu8(low, _mm_set1_epi8(static_cast<char>(253))), low);
            a[0][i] = _mm_xor_si128(nearWhite, ones);
            acc = _mm_or_si128(acc, a[0][i]);
        } else {
            const __m128i white =
                _mm_cmpeq_epi8(_mm_and_si128(ch[0], _mm_and_si128(ch[1], ch[2])), ones);
            a[0][i] = _mm_andnot_si128(white, _mm_set1_epi8(static_cast<char>(value)));
        }
    }
    unsigned inked = 0;
    if (Kind == PlaneKind::Ymc) {
        for (int c = 0; c < 3; ++c) StoreColumns(a[c], out[c], stride, sums[c]);
        inked = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(acc, ones))) & 0xFFFF;
    } else {
        StoreColumns(a[0], out[0], stride, sums[0]);
        if (Kind == PlaneKind::K)
            inked = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(acc, _mm_setzero_si128()))) & 0xFFFF;
    }
    return inked;
}

bool HasAvx2() {
    static const bool has = KernelCeiling() >= kAvx2 && __builtin_cpu_supports("avx2");
    return has;
}

__attribute__((target("avx2"))) inline __m256i Load2(const uint8_t* lo, const uint8_t* hi) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lo))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi)), 1);
}

// Transpose16 in each half of the registers, then one 32-byte store a column.
__attribute__((target("avx2"))) inline void StoreColumns32(__m256i* x, uint8_t* o, size_t stride, uint64_t& sum) {
    __m256i s = _mm256_setzero_si256();
    for (int j = 0; j < 16; ++j) s = _mm256_add_epi64(s, _mm256_sad_epu8(x[j], _mm256_setzero_si256()));
    const __m128i s2 = _mm_add_epi64(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1));
    sum += static_cast<uint64_t>(_mm_cvtsi128_si64(s2)) + static_cast<uint64_t>(_mm_extract_epi64(s2, 1));
    __m256i t[16];
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm256_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm256_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm256_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm256_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
    for (int j = 0; j < 16; ++j)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + static_cast<size_t>(j) * stride), x[kBitReversed[j]]);
}

// Block16 for 32 rows at once: rows i and i + 16 share a register, one in
// each half, so a column's 32 bytes come out of the transpose in one store.
template <PlaneKind Kind>
__attribute__((target("avx2"))) unsigned Block32(const uint8_t* const* rows, size_t off,
                                                 const uint8_t (*mask)[3][16], uint8_t* const* out, size_t stride,
                                                 uint8_t value, uint64_t* sums) {
    const __m256i ones = _mm256_set1_epi8(static_cast<char>(0xFF));
    __m256i mk[3][3];
    for (int c = 0; c < 3; ++c)
        for (int part = 0; part < 3; ++part)
            mk[c][part] = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(mask[c][part])));
    __m256i a[3][16];
    __m256i acc = Kind == PlaneKind::K ? _mm256_setzero_si256() : ones;
    for (int i = 0; i < 16; ++i) {
        const uint8_t* p = rows[i] + off;
        const uint8_t* q = rows[i + 16] + off;
        const __m256i v0 = Load2(p, q), v1 = Load2(p + 16, q + 16), v2 = Load2(p + 32, q + 32);
        __m256i ch[3];
        for (int c = 0; c < 3; ++c)
            ch[c] = _mm256_or_si256(
                _mm256_or_si256(_mm256_shuffle_epi8(v0, mk[c][0]), _mm256_shuffle_epi8(v1, mk[c][1])),
                _mm256_shuffle_epi8(v2, mk[c][2]));
        if (Kind == PlaneKind::Ymc) {
            for (int c = 0; c < 3; ++c) a[c][i] = _mm256_xor_si256(ch[c], ones);
            acc = _mm256_and_si256(acc, _mm256_and_si256(ch[0], _mm256_and_si256(ch[1], ch[2])));
        } else if (Kind == PlaneKind::K) {
            const __m256i low = _mm256_min_epu8(ch[0], _mm256_min_epu8(ch[1], ch[2]));
            const __m256i nearWhite =
                _mm256_cmpeq_epi8(_mm256_max_epu8(low, _mm256_set1_epi8(static_cast<char>(253))), low);
            a[0][i] = _mm256_xor_si256(nearWhite, ones);
            acc = _mm256_or_si256(acc, a[0][i]);
        } else {
            const __m256i white = _mm256_cmpeq_epi8(_mm256_and_si256(ch[0], _mm256_and_si256(ch[1], ch[2])), ones);
            a[0][i] = _mm256_andnot_si256(white, _mm256_set1_epi8(static_cast<char>(value)));
        }
    }
    const __m128i lo = _mm256_castsi256_si128(acc), hi = _mm256_extracti128_si256(acc, 1);
    unsigned inked = 0;
    if (Kind == PlaneKind::Ymc) {
        for (int c = 0; c < 3; ++c) StoreColumns32(a[c], out[c], stride, sums[c]);
        inked = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(lo, hi), _mm_set1_epi8(-1)))) &
                0xFFFF;
    } else {
        StoreColumns32(a[0], out[0], stride, sums[0]);
        if (Kind == PlaneKind::K)
            inked = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(lo, hi), _mm_setzero_si128()))) &
                    0xFFFF;
    }
    return inked;
}

bool HasAvx512() {
    static const bool has = KernelCeiling() >= kAvx512 && __builtin_cpu_supports("avx512f") &&
                            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return has;
}

// The byte permutation putting a row's 16 pixels (its first 48 bytes) into
// its first three 16-byte lanes, a channel a lane, in reading order or
// mirrored.
struct ChannelIndex {
    alignas(64) uint8_t idx[2][64];
    ChannelIndex() {
        for (int mirror = 0; mirror < 2; ++mirror)
            for (int b = 0; b < 64; ++b) {
                const int lane = b % 16;
                const int pixel = mirror ? 15 - lane : lane;
                idx[mirror][b] = b < 48 ? static_cast<uint8_t>(3 * pixel + b / 16) : 0;
            }
    }
};

const ChannelIndex& Indexes() {
    static const ChannelIndex index;
    return index;
}

#define PQ5X_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))
// GCC 12 takes the undefined first operand inside the 512-bit unpacks for
// an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// The three channels of rows i, i + 16, i + 32 and i + 48 of the block, a
// register a channel and a row a lane: one permute a row splits its pixels,
// a transpose of the 16-byte lanes regroups them, so each row is read once.
PQ5X_AVX512 inline void Split4(const uint8_t* const* rows, int i, size_t off, __m512i idx, __m512i* ch) {
    constexpr __mmask64 k48 = 0x0000FFFFFFFFFFFFull;
    const __m512i r0 = _mm512_permutexvar_epi8(idx, _mm512_maskz_loadu_epi8(k48, rows[i] + off));
    const __m512i r1 = _mm512_permutexvar_epi8(idx, _mm512_maskz_loadu_epi8(k48, rows[i + 16] + off));
    const __m512i r2 = _mm512_permutexvar_epi8(idx, _mm512_maskz_loadu_epi8(k48, rows[i + 32] + off));
    const __m512i r3 = _mm512_permutexvar_epi8(idx, _mm512_maskz_loadu_epi8(k48, rows[i + 48] + off));
    const __m512i lo01 = _mm512_shuffle_i64x2(r0, r1, 0x44);  // lanes 0, 1 of r0, then of r1
    const __m512i lo23 = _mm512_shuffle_i64x2(r2, r3, 0x44);
    const __m512i hi01 = _mm512_shuffle_i64x2(r0, r1, 0xEE);  // lanes 2, 3 of r0, then of r1
    const __m512i hi23 = _mm512_shuffle_i64x2(r2, r3, 0xEE);
    ch[0] = _mm512_shuffle_i64x2(lo01, lo23, 0x88);
    ch[1] = _mm512_shuffle_i64x2(lo01, lo23, 0xDD);
    ch[2] = _mm512_shuffle_i64x2(hi01, hi23, 0x88);
}

// The transpose of StoreColumns32 in each lane: column j's 64 rows in one store.
PQ5X_AVX512 inline void StoreColumns64(__m512i* x, uint8_t* o, size_t stride, uint64_t& sum) {
    __m512i s = _mm512_setzero_si512();
    for (int j = 0; j < 16; ++j) s = _mm512_add_epi64(s, _mm512_sad_epu8(x[j], _mm512_setzero_si512()));
    sum += static_cast<uint64_t>(_mm512_reduce_add_epi64(s));
    __m512i t[16];
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm512_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm512_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm512_unpacklo_epi16(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm512_unpackhi_epi16(t[2 * i], t[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        t[i] = _mm512_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        t[i + 8] = _mm512_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm512_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        x[i + 8] = _mm512_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
    for (int j = 0; j < 16; ++j)
        _mm512_storeu_si512(reinterpret_cast<void*>(o + static_cast<size_t>(j) * stride), x[kBitReversed[j]]);
}

// Inked columns of a block from the OR of its plane bytes (a row a lane).
PQ5X_AVX512 inline unsigned InkedColumns(__m512i any) {
    const __m256i h = _mm256_or_si256(_mm512_castsi512_si256(any), _mm512_extracti64x4_epi64(any, 1));
    const __m128i q = _mm_or_si128(_mm256_castsi256_si128(h), _mm256_extracti128_si256(h, 1));
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(q, _mm_setzero_si128()))) & 0xFFFF;
}

// Block16 for 64 rows at once: the channel split and the mirror by Split4,
// a column's 64 bytes in one store.
template <PlaneKind Kind>
PQ5X_AVX512 unsigned Block64(const uint8_t* const* rows, size_t off, const uint8_t* index, uint8_t* const* out,
                             size_t stride, uint8_t value, uint64_t* sums) {
    const __m512i ones = _mm512_set1_epi8(static_cast<char>(0xFF));
    const __m512i idx = _mm512_load_si512(index);
    constexpr int kPlanes = Kind == PlaneKind::Ymc ? 3 : 1;
    __m512i x[kPlanes][16];
    __m512i any = _mm512_setzero_si512();
    const __m512i fill = _mm512_set1_epi8(static_cast<char>(value));
    for (int i = 0; i < 16; ++i) {
        __m512i ch[3];
        Split4(rows, i, off, idx, ch);
        if (Kind == PlaneKind::Ymc) {
            for (int c = 0; c < 3; ++c) {
                x[c][i] = _mm512_xor_si512(ch[c], ones);
                any = _mm512_or_si512(any, x[c][i]);
            }
        } else if (Kind == PlaneKind::K) {
            // Near white: every channel above 252.
            const __mmask64 nearWhite = _mm512_cmpgt_epu8_mask(_mm512_min_epu8(ch[0], _mm512_min_epu8(ch[1], ch[2])),
                                                               _mm512_set1_epi8(static_cast<char>(252)));
            x[0][i] = _mm512_maskz_mov_epi8(~nearWhite, ones);
            any = _mm512_or_si512(any, x[0][i]);
        } else {
            const __mmask64 white =
                _mm512_cmpeq_epi8_mask(_mm512_and_si512(ch[0], _mm512_and_si512(ch[1], ch[2])), ones);
            x[0][i] = _mm512_maskz_mov_epi8(~white, fill);
        }
    }
    for (int c = 0; c < kPlanes; ++c) StoreColumns64(x[c], out[c], stride, sums[c]);
    return Kind == PlaneKind::Heating ? 0 : InkedColumns(any);
}

// Black and heating planes hold one of two values a dot, so they are made
// from bits: each row is read once, in order, into a bit a pixel (whether
// the dot is set), the bits are transposed in 64x64 squares, and each
// column's 64 bits become its 64 bytes in one masked move. This reads the
// canvas as a stream and does a fraction of the work of splitting channels.
#define PQ5X_BITS __attribute__((target("avx512f,avx512bw,avx512vbmi,gfni,bmi2,popcnt")))

bool HasBitPlanes() {
    static const bool has = KernelCeiling() >= kBits && HasAvx512() && __builtin_cpu_supports("gfni") &&
                            __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    return has;
}

inline uint64_t LowBits(int n) { return n >= 64 ? ~0ull : (1ull << n) - 1; }

inline uint64_t ReverseBits(uint64_t v) {
    v = (v >> 1 & 0x5555555555555555ull) | (v & 0x5555555555555555ull) << 1;
    v = (v >> 2 & 0x3333333333333333ull) | (v & 0x3333333333333333ull) << 2;
    v = (v >> 4 & 0x0F0F0F0F0F0F0F0Full) | (v & 0x0F0F0F0F0F0F0F0Full) << 4;
    return __builtin_bswap64(v);
}

// Byte permutations gathering channel c of 64 pixels (192 bytes in three
// registers): from the first two registers, then, where bit i of `third`
// is set, from the third.
struct TripletIndex {
    alignas(64) uint8_t firstTwo[3][64];
    alignas(64) uint8_t last[3][64];
    uint64_t third[3] = {};
    TripletIndex() {
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 64; ++i) {
                const int b = 3 * i + c;
                firstTwo[c][i] = static_cast<uint8_t>(b < 128 ? b : 0);
                last[c][i] = static_cast<uint8_t>(b < 128 ? 0 : b - 128);
                if (b >= 128) third[c] |= 1ull << i;
            }
    }
};

const TripletIndex& Triplets() {
    static const TripletIndex index;
    return index;
}

// Bit i: whether every channel of pixel i of the n (1 to 64) pixels at p is
// above `floor` (pixels past n read as 0).
PQ5X_BITS inline uint64_t AboveInEveryChannel(const uint8_t* p, int n, __m512i floor, const TripletIndex& t) {
    const int bytes = 3 * n;
    const __m512i v0 = _mm512_maskz_loadu_epi8(LowBits(bytes), p);
    const __m512i v1 = _mm512_maskz_loadu_epi8(bytes > 64 ? LowBits(bytes - 64) : 0, p + 64);
    const __m512i v2 = _mm512_maskz_loadu_epi8(bytes > 128 ? LowBits(bytes - 128) : 0, p + 128);
    __m512i low = _mm512_set1_epi8(static_cast<char>(0xFF));
    for (int c = 0; c < 3; ++c) {
        const __m512i ch = _mm512_mask_permutexvar_epi8(
            _mm512_permutex2var_epi8(v0, _mm512_load_si512(t.firstTwo[c]), v1), t.third[c],
            _mm512_load_si512(t.last[c]), v2);
        low = _mm512_min_epu8(low, ch);
    }
    return _mm512_cmpgt_epu8_mask(low, floor);
}

// Byte permutations of eight 8-byte rows: into 8x8-bit squares, a square a
// column byte, its rows last to first (as the affine step wants them); and
// the plain 8x8 byte transpose.
struct BitSquareIndex {
    alignas(64) uint8_t toSquares[64];
    alignas(64) uint8_t transpose[64];
    BitSquareIndex() {
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r) {
                toSquares[8 * c + r] = static_cast<uint8_t>(8 * (7 - r) + c);
                transpose[8 * c + r] = static_cast<uint8_t>(8 * r + c);
            }
    }
};

const BitSquareIndex& BitSquares() {
    static const BitSquareIndex index;
    return index;
}

// in[i] bit j becomes out[j] bit i, for 64 x 64 bits.
PQ5X_BITS inline void TransposeBits64(const uint64_t* in, uint64_t* out) {
    const __m512i toSquares = _mm512_load_si512(BitSquares().toSquares);
    const __m512i transpose = _mm512_load_si512(BitSquares().transpose);
    // Byte b of each square's result gets the square's column b.
    const __m512i unit = _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ull));
    __m512i t[8];
    for (int k = 0; k < 8; ++k)
        t[k] = _mm512_gf2p8affine_epi64_epi8(unit, _mm512_permutexvar_epi8(toSquares, _mm512_loadu_si512(in + 8 * k)), 0);
    // t[k] word c, byte j: column 8c + j of rows 8k to 8k + 7. Transpose the
    // words across the registers, then the bytes in each word.
    __m512i r[8], s[8];
    for (int i = 0; i < 4; ++i) {
        r[2 * i] = _mm512_unpacklo_epi64(t[2 * i], t[2 * i + 1]);
        r[2 * i + 1] = _mm512_unpackhi_epi64(t[2 * i], t[2 * i + 1]);
    }
    for (int h = 0; h < 2; ++h) {
        s[4 * h + 0] = _mm512_shuffle_i64x2(r[4 * h + 0], r[4 * h + 2], 0x88);
        s[4 * h + 1] = _mm512_shuffle_i64x2(r[4 * h + 1], r[4 * h + 3], 0x88);
        s[4 * h + 2] = _mm512_shuffle_i64x2(r[4 * h + 0], r[4 * h + 2], 0xDD);
        s[4 * h + 3] = _mm512_shuffle_i64x2(r[4 * h + 1], r[4 * h + 3], 0xDD);
    }
    for (int c = 0; c < 4; ++c) {
        _mm512_storeu_si512(out + 8 * c, _mm512_permutexvar_epi8(transpose, _mm512_shuffle_i64x2(s[c], s[c + 4], 0x88)));
        _mm512_storeu_si512(out + 8 * (c + 4),
                            _mm512_permutexvar_epi8(transpose, _mm512_shuffle_i64x2(s[c], s[c + 4], 0xDD)));
    }
}

// A two-valued plane of r: a dot is `value` unless every channel of its
// pixel is above `floor`. Marks inked columns and adds the plane's bytes to
// `sum`. Handles every size.
PQ5X_BITS void ExtractBits(CxImage& img, const Rect& r, bool mirror, int floor, uint8_t value,
                           char* inked, uint8_t* plane, uint64_t& sum) {
    const int32_t H = img.GetHeight(), W = img.GetWidth();
    const int32_t groups = (r.w + 63) / 64;
    const size_t rows = (static_cast<size_t>(r.h) + 63) & ~size_t{63};
    // The first canvas column read: the mirror reads r's columns from the right.
    const int32_t from = mirror ? W - r.x0 - r.w : r.x0;
    // A group's bits of every row, rows past r.h clear.
    std::unique_ptr<uint64_t[]> bits(new uint64_t[static_cast<size_t>(groups) * rows]);
    const __m512i floorv = _mm512_set1_epi8(static_cast<char>(floor));
    const TripletIndex& triplets = Triplets();
    for (int32_t y = 0; y < r.h; ++y) {
        const uint8_t* row = img.GetBits(H - 1 - (r.y0 + y));
        for (int32_t g = 0; g < groups; ++g) {
            const int n = std::min(64, r.w - 64 * g);
            // Output columns 64g on, from the left or, mirrored, from the right.
            const int32_t first = mirror ? from + r.w - 64 * g - n : from + 64 * g;
            const uint64_t set = ~AboveInEveryChannel(row + 3 * static_cast<size_t>(first), n, floorv, triplets) & LowBits(n);
            bits[static_cast<size_t>(g) * rows + static_cast<size_t>(y)] = mirror ? ReverseBits(set) >> (64 - n) : set;
        }
    }
    for (int32_t g = 0; g < groups; ++g)
        std::fill(bits.get() + static_cast<size_t>(g) * rows + r.h, bits.get() + static_cast<size_t>(g + 1) * rows, 0);
    // A group's columns are then written one after the other, each from its
    // bits of every band: the plane is written as one stream. A column's
    // last 64 bytes may run into the columns after it, which are written
    // later; nothing is written past the plane's end.
    const size_t bands = rows / 64;
    const size_t h = static_cast<size_t>(r.h);
    const size_t total = static_cast<size_t>(r.w) * h;
    std::unique_ptr<uint64_t[]> columns(new uint64_t[bands * 64]);
    const __m512i fill = _mm512_set1_epi8(static_cast<char>(value));
    for (int32_t g = 0; g < groups; ++g) {
        const int n = std::min(64, r.w - 64 * g);
        for (size_t band = 0; band < bands; ++band)
            TransposeBits64(bits.get() + static_cast<size_t>(g) * rows + 64 * band, columns.get() + 64 * band);
        uint64_t dots = 0;
        for (int j = 0; j < n; ++j) {
            const size_t x = static_cast<size_t>(64 * g + j);
            uint8_t* out = plane + x * h;
            uint64_t any = 0;
            for (size_t band = 0; band < bands; ++band) {
                const uint64_t dotsOf = columns[64 * band + static_cast<size_t>(j)];
                const __m512i bytes = _mm512_maskz_mov_epi8(dotsOf, fill);
                if (x * h + 64 * band + 64 <= total)
                    _mm512_storeu_si512(out + 64 * band, bytes);
                else
                    _mm512_mask_storeu_epi8(out + 64 * band, LowBits(static_cast<int>(h - 64 * band)), bytes);
                dots += static_cast<uint64_t>(__builtin_popcountll(dotsOf));
                any |= dotsOf;
            }
            if (any && value) inked[x] = 1;
        }
        sum += dots * value;
    }
}
#pragma GCC diagnostic pop

// The same two-valued planes from bits where AVX2 and BMI2 are the widest:
// a row's 64 pixels (192 bytes) give a bit a byte by one comparison of each
// 32 bytes, a bit a pixel by two shifts and three bit gathers; the squares
// are transposed by the usual halving swaps and a column's 32 bits become
// its 32 bytes by one byte shuffle. The canvas is read row after row and
// the plane written column after column, both as streams (faster than the
// blocks' walk down the rows of a few columns, measured).
#define PQ5X_BITS2 __attribute__((target("avx2,bmi,bmi2,popcnt")))

bool HasBits2() {
    static const bool has = KernelCeiling() >= kAvx2Bits && HasAvx2() && __builtin_cpu_supports("bmi2") &&
                            __builtin_cpu_supports("popcnt");
    return has;
}

// Bit i: whether every channel of pixel i of the 64 pixels at p is above
// `floor` (p holds 192 readable bytes).
PQ5X_BITS2 inline uint64_t AboveInEveryChannel2(const uint8_t* p, __m256i above) {
    uint64_t m[3];
    for (int k = 0; k < 3; ++k) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64 * k));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 64 * k + 32));
        const uint32_t lo = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(a, above), a)));
        const uint32_t hi = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(b, above), b)));
        m[k] = lo | static_cast<uint64_t>(hi) << 32;
    }
    // Bit 3i of the 192 holds whether bytes 3i to 3i + 2 are all above.
    const uint64_t a0 = m[0] & (m[0] >> 1 | m[1] << 63) & (m[0] >> 2 | m[1] << 62);
    const uint64_t a1 = m[1] & (m[1] >> 1 | m[2] << 63) & (m[1] >> 2 | m[2] << 62);
    const uint64_t a2 = m[2] & (m[2] >> 1) & (m[2] >> 2);
    return _pext_u64(a0, 0x9249249249249249ull) | _pext_u64(a1, 0x4924924924924924ull) << 22 |
           _pext_u64(a2, 0x2492492492492492ull) << 43;
}

// in[i] bit j becomes out[j] bit i, for 64 x 64 bits.
inline void TransposeBitsPlain64(const uint64_t* in, uint64_t* out) {
    uint64_t a[64];
    std::memcpy(a, in, sizeof a);
    uint64_t mask = 0x00000000FFFFFFFFull;
    for (int j = 32; j != 0; j >>= 1, mask ^= mask << j) {
        for (int k = 0; k < 64; k = (k + j + 1) & ~j) {
            const uint64_t t = ((a[k] >> j) ^ a[k + j]) & mask;
            a[k] ^= t << j;
            a[k + j] ^= t;
        }
    }
    std::memcpy(out, a, sizeof a);
}

// 32 bits as 32 bytes: `fill` where the bit is set, 0 elsewhere.
PQ5X_BITS2 inline __m256i SpreadBits(uint32_t bits, __m256i fill) {
    const __m256i spread = _mm256_shuffle_epi8(
        _mm256_set1_epi32(static_cast<int>(bits)),
        _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,
                         3));
    const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
    return _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit), fill);
}

// Rows y0 to y1 - 1 of r as bits a pixel, set unless every channel is above
// floor: bits[g * rows + y] holds group g's 64 columns of row y.
PQ5X_BITS2 void RowBits2(CxImage& img, const Rect& r, bool mirror, int floor, uint64_t* bits, size_t rows,
                         int32_t y0, int32_t y1) {
    const int32_t H = img.GetHeight(), W = img.GetWidth();
    const int32_t groups = (r.w + 63) / 64;
    const int32_t from = mirror ? W - r.x0 - r.w : r.x0;
    const __m256i above = _mm256_set1_epi8(static_cast<char>(floor + 1));
    // A group that runs past its row's end is read from a copy: the last
    // row may end the picture's memory before 192 bytes.
    alignas(32) uint8_t tail[192];
    // Top row first, as the rows' memory runs down (measured faster than
    // walking it upward).
    for (int32_t y = y0; y < y1; ++y) {
        const uint8_t* row = img.GetBits(H - 1 - (r.y0 + y));
        for (int32_t g = 0; g < groups; ++g) {
            const int n = std::min(64, r.w - 64 * g);
            const int32_t first = mirror ? from + r.w - 64 * g - n : from + 64 * g;
            const uint8_t* p = row + 3 * static_cast<size_t>(first);
            if (first + 64 > W) {
                std::memset(tail, 0, sizeof tail);
                std::memcpy(tail, p, 3 * static_cast<size_t>(n));
                p = tail;
            }
            const uint64_t set = ~AboveInEveryChannel2(p, above) & LowBits(n);
            bits[static_cast<size_t>(g) * rows + static_cast<size_t>(y)] = mirror ? ReverseBits(set) >> (64 - n) : set;
        }
    }
}

// Groups g0 to g1 - 1 of the bits as the plane's columns (`value` where set,
// 0 elsewhere); marks inked columns and adds the bytes to sum.
PQ5X_BITS2 void ColumnBytes2(const uint64_t* bits, size_t rows, const Rect& r, uint8_t value, char* inked,
                             uint8_t* plane, int32_t g0, int32_t g1, uint64_t& sum) {
    const size_t bands = rows / 64;
    const size_t h = static_cast<size_t>(r.h);
    std::unique_ptr<uint64_t[]> columns(new uint64_t[bands * 64]);
    const __m256i fill = _mm256_set1_epi8(static_cast<char>(value));
    alignas(32) uint8_t last[64];
    for (int32_t g = g0; g < g1; ++g) {
        const int n = std::min(64, r.w - 64 * g);
        for (size_t band = 0; band < bands; ++band)
            TransposeBitsPlain64(bits + static_cast<size_t>(g) * rows + 64 * band, columns.get() + 64 * band);
        uint64_t dots = 0;
        for (int j = 0; j < n; ++j) {
            const size_t x = static_cast<size_t>(64 * g + j);
            uint8_t* out = plane + x * h;
            uint64_t any = 0;
            for (size_t band = 0; band < bands; ++band) {
                const uint64_t dotsOf = columns[64 * band + static_cast<size_t>(j)];
                const __m256i lo = SpreadBits(static_cast<uint32_t>(dotsOf), fill);
                const __m256i hi = SpreadBits(static_cast<uint32_t>(dotsOf >> 32), fill);
                const size_t at = 64 * band;
                if (at + 64 <= h) {
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), lo);
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at + 32), hi);
                } else {
                    _mm256_store_si256(reinterpret_cast<__m256i*>(last), lo);
                    _mm256_store_si256(reinterpret_cast<__m256i*>(last + 32), hi);
                    std::memcpy(out + at, last, h - at);
                }
                dots += static_cast<uint64_t>(_mm_popcnt_u64(dotsOf));
                any |= dotsOf;
            }
            if (any && value) inked[x] = 1;
        }
        sum += dots * value;
    }
}

// The whole 16x16 blocks of r into the planes (r.h bytes a column). Tiles
// of columns are walked top to bottom: a tile's output is one contiguous run
// of each plane, and its rows' bytes are read once.
template <PlaneKind Kind>
__attribute__((target("ssse3"))) void ExtractBlocks(CxImage& img, const Rect& r, bool mirror,
                                                    char* inked, uint8_t* const* planes,
                                                    uint8_t value, uint64_t* sums) {
    const int32_t H = img.GetHeight(), W = img.GetWidth();
    const uint8_t(*mask)[3][16] = Masks().m[mirror ? 1 : 0];
    // Every row goes through the blocks: the last block's rows below the
    // part are read from a white row, which makes no ink and no sum.
    const int32_t hPad = (r.h + 15) & ~15, w16 = r.w & ~15;
    const size_t stride = static_cast<size_t>(r.h);
    const size_t stageStride = static_cast<size_t>(hPad);
    const int planeCount = Kind == PlaneKind::Ymc ? 3 : 1;
    const bool avx2 = HasAvx2();
    const bool avx512 = HasAvx512();
    const uint8_t* index = Indexes().idx[mirror ? 1 : 0];
    std::vector<uint8_t> white;
    if (hPad > r.h) white.assign(3 * static_cast<size_t>(W) + 64, 0xFF);
    std::vector<const uint8_t*> rows(static_cast<size_t>(hPad));
    for (int32_t i = 0; i < hPad; ++i)
        rows[static_cast<size_t>(i)] = i < r.h ? img.GetBits(H - 1 - (r.y0 + i)) : white.data();
    // A tile's columns are written into a copy of its run of each plane,
    // which stays in the cache, and the run then goes out in one sequential
    // copy: stores of 16 columns at once into the plane itself stall on
    // lines that are not yet in the cache.
    const int32_t tileWidth = kColumnTile;
    const size_t run = static_cast<size_t>(tileWidth) * stageStride;
    std::vector<uint8_t> stage(static_cast<size_t>(planeCount) * run);
    for (int32_t tile = 0; tile < w16; tile += tileWidth) {
        const int32_t tileEnd = std::min(tile + tileWidth, w16);
        // The tile's bytes of a row, mirrored or not; every row is on a page
        // of its own, where the hardware prefetcher does not follow.
        const int32_t lastCol = r.x0 + tileEnd - 1;
        const size_t tileFrom = 3 * static_cast<size_t>(mirror ? W - 1 - lastCol : r.x0 + tile);
        const size_t tileBytes = 3 * static_cast<size_t>(tileEnd - tile);
        for (int32_t s = 0; s < hPad;) {
            const int32_t step = avx512 && s + 64 <= hPad ? 64 : avx2 && s + 32 <= hPad ? 32 : 16;
            for (int32_t i = s + kPrefetchRows, e = std::min(s + kPrefetchRows + step, r.h); i < e; ++i) {
                const uint8_t* p = rows[static_cast<size_t>(i)] + tileFrom;
                for (size_t b = 0; b < tileBytes; b += 64) _mm_prefetch(reinterpret_cast<const char*>(p + b), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(p + tileBytes - 1), _MM_HINT_T0);
            }
            for (int32_t xg = tile; xg < tileEnd; xg += 16) {
                const int32_t first = mirror ? W - 1 - (r.x0 + xg) - 15 : r.x0 + xg;
                const size_t off = 3 * static_cast<size_t>(first);
                uint8_t* out[3] = {};
                const size_t at = static_cast<size_t>(xg - tile) * stageStride + static_cast<size_t>(s);
                for (int k = 0; k < planeCount; ++k) out[k] = stage.data() + static_cast<size_t>(k) * run + at;
                unsigned bits;
                if (step == 64)
                    bits = Block64<Kind>(rows.data() + s, off, index, out, stageStride, value, sums);
                else if (step == 32) bits = Block32<Kind>(rows.data() + s, off, mask, out, stageStride, value, sums);
                else bits = Block16<Kind>(rows.data() + s, off, mask, out, stageStride, value, sums);
                for (int j = 0; bits; ++j, bits >>= 1)
                    if (bits & 1) inked[static_cast<size_t>(xg + j)] = 1;
            }
            s += step;
        }
        for (int k = 0; k < planeCount; ++k) {
            uint8_t* to = planes[k] + static_cast<size_t>(tile) * stride;
            const uint8_t* from = stage.data() + static_cast<size_t>(k) * run;
            if (stageStride == stride) {
                std::memcpy(to, from, static_cast<size_t>(tileEnd - tile) * stride);
                continue;
            }
            for (int32_t j = 0; j < tileEnd - tile; ++j)
                std::memcpy(to + static_cast<size_t>(j) * stride, from + static_cast<size_t>(j) * stageStride, stride);
        }
    }
}
#endif


template <class Work>
void InColumnParts(PlaneWorkers* workers, const Rect& r, int planeCount, uint64_t* sums, Work&& work) {
    const int32_t groups = (r.w + 63) / 64;
    const int64_t worth = static_cast<int64_t>(r.w) * r.h / kPixelsPerPart;
    const int n = workers ? static_cast<int>(std::min<int64_t>({workers->Parts(), kReadParts, groups, worth})) : 1;
    if (n <= 1) {
        work(r, 0, sums);
        return;
    }
    auto firstColumn = [&](int i) { return i == n ? r.w : 64 * static_cast<int32_t>(int64_t{groups} * i / n); };
    std::vector<std::array<uint64_t, 3>> partSums(static_cast<size_t>(n), std::array<uint64_t, 3>{});
    workers->Run(n, [&](int i) {
        const int32_t a = firstColumn(i);
        work(Rect{r.x0 + a, r.y0, firstColumn(i + 1) - a, r.h}, a, partSums[static_cast<size_t>(i)].data());
    });
    for (const auto& s : partSums)
        for (int k = 0; k < planeCount; ++k) sums[k] += s[static_cast<size_t>(k)];
}

// Every pixel of r into the planes: the whole 16x16 blocks by ExtractBlocks
// where the processor has it, the rest (and everything without it) by strip.
template <PlaneKind Kind, class Strip>
// `sums` gets the sum of each plane's bytes added.
void Extract(PlaneWorkers* workers, CxImage& img, const Rect& r, bool mirror, std::vector<char>& inked,
             uint8_t* const* planes, uint8_t value, uint64_t* sums, Strip&& strip) {
    if (r.w <= 0 || r.h <= 0) return;
    int32_t hBlocks = 0, w16 = 0;  // what the blocks made
#ifdef PQ5X_PLANE_BLOCKS
    const int planeCount = Kind == PlaneKind::Ymc ? 3 : 1;
    // The planes from column a on.
    auto from = [&](int32_t a, uint8_t** out) {
        for (int k = 0; k < planeCount; ++k) out[k] = planes[k] + static_cast<size_t>(a) * static_cast<size_t>(r.h);
    };
    // Black: set unless near white; heating: set unless white.
    const int floor = Kind == PlaneKind::K ? 252 : 254;
    const uint8_t set = Kind == PlaneKind::K ? 255 : value;
    if (Kind != PlaneKind::Ymc && HasBitPlanes()) {
        InColumnParts(workers, r, planeCount, sums, [&](const Rect& part, int32_t a, uint64_t* partSums) {
            uint8_t* out[3] = {};
            from(a, out);
            ExtractBits(img, part, mirror, floor, set, inked.data() + a, out[0], partSums[0]);
        });
        return;
    }
    if (Kind != PlaneKind::Ymc && HasBits2()) {
        // The bits of bands of whole rows at once, then the columns of runs
        // of groups at once: each part reads whole rows.
        const int32_t groups = (r.w + 63) / 64;
        const size_t rows = (static_cast<size_t>(r.h) + 63) & ~size_t{63};
        std::unique_ptr<uint64_t[]> bits(new uint64_t[static_cast<size_t>(groups) * rows]);
        const int64_t worth = static_cast<int64_t>(r.w) * r.h / kPixelsPerPart;
        const int n = workers ? static_cast<int>(std::min<int64_t>({workers->Parts(), kReadParts, groups, worth})) : 1;
        auto run = [&](int parts, const std::function<void(int)>& part) {
            if (parts > 1) workers->Run(parts, part);
            else part(0);
        };
        run(n, [&](int i) {
            RowBits2(img, r, mirror, floor, bits.get(), rows, static_cast<int32_t>(int64_t{r.h} * i / std::max(n, 1)),
                     static_cast<int32_t>(int64_t{r.h} * (i + 1) / std::max(n, 1)));
        });
        for (int32_t g = 0; g < groups; ++g)
            std::fill(bits.get() + static_cast<size_t>(g) * rows + r.h, bits.get() + static_cast<size_t>(g + 1) * rows, 0);
        std::vector<uint64_t> partSums(static_cast<size_t>(std::max(n, 1)), 0);
        run(n, [&](int i) {
            ColumnBytes2(bits.get(), rows, r, set, inked.data(), planes[0],
                         static_cast<int32_t>(int64_t{groups} * i / std::max(n, 1)),
                         static_cast<int32_t>(int64_t{groups} * (i + 1) / std::max(n, 1)), partSums[static_cast<size_t>(i)]);
        });
        for (uint64_t p : partSums) sums[0] += p;
        return;
    }
    if (r.w >= 16 && r.h >= 16 && HasSsse3()) {
        hBlocks = r.h;
        w16 = r.w & ~15;
        InColumnParts(workers, Rect{r.x0, r.y0, w16, r.h}, planeCount, sums,
                      [&](const Rect& part, int32_t a, uint64_t* partSums) {
                          uint8_t* out[3] = {};
                          from(a, out);
                          ExtractBlocks<Kind>(img, part, mirror, inked.data() + a, out, value, partSums);
                      });
    }
#else
    (void)workers;
    (void)planes;
    (void)value;
    (void)sums;
#endif
    if (w16 < r.w && hBlocks > 0) ForEachStrip(img, Rect{r.x0 + w16, r.y0, r.w - w16, hBlocks}, r.x0, mirror, inked, strip);
    if (hBlocks < r.h) ForEachStrip(img, Rect{r.x0, r.y0 + hBlocks, r.w, r.h - hBlocks}, r.x0, mirror, inked, strip);
}

bool NearWhite(const uint8_t* p) { return (p[0] > 252) & (p[1] > 252) & (p[2] > 252); }
bool White(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// Moves the planes so the first inked column starts at offset 0.
void Trim(const std::vector<char>& inked, const Rect& r, int32_t& iX, int32_t& iW,
          std::initializer_list<std::pair<char*, int32_t*>> planes) {
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < r.w; ++i)
        if (inked[i]) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) {
        for (auto& p : planes) *p.second = 0;
        return;
    }
    iX = r.x0 + first;
    iW = last - first + 1;
    const size_t len = static_cast<size_t>(iW) * r.h;
    for (auto& p : planes) {
        if (first > 0) std::memmove(p.first, p.first + static_cast<size_t>(first) * r.h, len);
        *p.second = static_cast<int32_t>(len);
    }
}

}  // namespace

PlaneWorkers& DrawContextImpl::PlaneHelpers() {
    std::call_once(m_planeHelpersMade, [this] {
        // The colour transform and the sharpening keep every processor busy;
        // one part a processor the process may use, at most eight.
        int cores = 0;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
        if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
        m_planeHelpers = std::make_unique<PlaneWorkers>(std::max(0, std::min(cores, 8) - 1));
    });
    return *m_planeHelpers;
}

PlaneWorkers* DrawContextImpl::HelpersFor(int32_t width, int32_t height) {
    return width >= 128 && static_cast<int64_t>(width) * height >= 2 * kPixelsPerPart ? &PlaneHelpers() : nullptr;
}

VTRESULT DrawContextImpl::GetYMCData(CanvasContext* canvas, char* pY, int32_t* pYLen, char* pM,
                                     int32_t* pMLen, char* pC, int32_t* pCLen, int32_t& iX, int32_t iY,
                                     int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror, uint64_t* pSums) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pY || !pYLen || !pM || !pMLen || !pC || !pCLen) {
        std::string msg = VTFormatString(
            "The parameter is wrong. pYData:%p, pYDataLen:%p, pMData:%p, pMDataLen:%p, pCData:%p, pCDataLen:%p.",
            static_cast<void*>(pY), static_cast<void*>(pYLen), static_cast<void*>(pM), static_cast<void*>(pMLen),
            static_cast<void*>(pC), static_cast<void*>(pCLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    if (VTRESULT e = ExtractRect(canvas->m_pCanvas.get(), iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pYLen < need || *pMLen < need || *pCLen < need) {
        std::string msg = VTFormatString(
            "Not Enough buffer, iDataLen = %lld (%d * %d) [*pYDataLen: %d] [*pMDataLen : %d] [*pCDataLen : %d]",
            static_cast<long long>(need), r.w, r.h, *pYLen, *pMLen, *pCLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    std::vector<char> inked(static_cast<size_t>(std::max(r.w, 0)), 0);
    uint8_t* const ymc[3] = {reinterpret_cast<uint8_t*>(pY), reinterpret_cast<uint8_t*>(pM),
                             reinterpret_cast<uint8_t*>(pC)};
    uint64_t sums[3] = {};
    Extract<PlaneKind::Ymc>(HelpersFor(r.w, r.h), *canvas->m_pCanvas, r, bMirror == 1, inked, ymc, 0, sums,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     const size_t o = static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     uint8_t* y = reinterpret_cast<uint8_t*>(pY) + o;
                     uint8_t* m = reinterpret_cast<uint8_t*>(pM) + o;
                     uint8_t* c = reinterpret_cast<uint8_t*>(pC) + o;
                     unsigned ink = 0;  // not 0 once a pixel is not pure white
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         y[i] = static_cast<uint8_t>(255 - p[0]);
                         m[i] = static_cast<uint8_t>(255 - p[1]);
                         c[i] = static_cast<uint8_t>(255 - p[2]);
                         sums[0] += y[i];
                         sums[1] += m[i];
                         sums[2] += c[i];
                         ink |= (p[0] & p[1] & p[2]) ^ 255u;
                     }
                     return ink != 0;
                 });
    // Trimming drops only blank columns, whose bytes are all 0.
    if (pSums) std::copy(sums, sums + 3, pSums);
    if (bTrim == 1) {
        Trim(inked, r, iX, iW, {{pY, pYLen}, {pM, pMLen}, {pC, pCLen}});
    } else {
        *pYLen = *pMLen = *pCLen = static_cast<int32_t>(need);
    }
    return 0;
}

VTRESULT DrawContextImpl::GetKDataCommon(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX,
                                         int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, bool widen,
                                         bool mirror, uint64_t* pSum) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pK || !pKLen) {
        std::string msg = VTFormatString("The parameter is wrong! pKData:%p, pKDataLen:%p.", static_cast<void*>(pK),
                                         static_cast<void*>(pKLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    CxImage& img = *canvas->m_pCanvas;
    if (VTRESULT e = ExtractRect(&img, iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pKLen < need) {
        std::string msg = VTFormatString("Not Enough buffer,iDataLen = %lld (%d * %d) [*pKDataLen: %d]",
                                         static_cast<long long>(need), r.w, r.h, *pKLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    std::vector<char> inked(static_cast<size_t>(std::max(r.w, 0)), 0);
    uint8_t* const kPlane[1] = {reinterpret_cast<uint8_t*>(pK)};
    uint64_t sum = 0;
    Extract<PlaneKind::K>(HelpersFor(r.w, r.h), img, r, mirror, inked, kPlane, 0, &sum,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     uint8_t* k = reinterpret_cast<uint8_t*>(pK) + static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     unsigned ink = 0;
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         const uint8_t v = NearWhite(p) ? 0 : 255;
                         k[i] = v;
                         sum += v;
                         ink |= v;
                     }
                     return ink != 0;
                 });
    if (widen) {
        // An isolated dark pixel between two white ones gets its neighbours at 250.
        const int32_t W = img.GetWidth(), H = img.GetHeight();
        const Columns col{W, mirror};
        for (int32_t y = r.y0; y < r.y0 + r.h; ++y) {
            const uint8_t* row = img.GetBits(H - 1 - y);
            for (int32_t x = r.x0; x < r.x0 + r.w; ++x) {
                if (x < 1 || x + 1 >= W) continue;
                const uint8_t* p = row + col(x);
                if (NearWhite(p) || !White(row + col(x - 1)) || !White(row + col(x + 1))) continue;
                auto put = [&](int32_t col, uint8_t v) {
                    if (col < r.x0 || col >= r.x0 + r.w) return;
                    uint8_t& dot = reinterpret_cast<uint8_t*>(pK)[static_cast<size_t>(col - r.x0) * r.h + (y - r.y0)];
                    sum = sum - dot + v;
                    dot = v;
                    inked[col - r.x0] = 1;
                };
                put(x - 1, 250);
                put(x, 255);
                put(x + 1, 250);
                ++x;
            }
        }
    }
    if (bTrim == 1) Trim(inked, r, iX, iW, {{pK, pKLen}});
    else *pKLen = static_cast<int32_t>(need);
    if (pSum) *pSum = sum;
    return 0;
}

VTRESULT DrawContextImpl::GetKData(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX, int32_t iY,
                                   int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror, uint64_t* pSum) {
    return GetKDataCommon(canvas, pK, pKLen, iX, iY, iW, iH, bTrim, false, bMirror == 1, pSum);
}

VTRESULT DrawContextImpl::GetKDataEx(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX, int32_t iY,
                                     int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror, uint64_t* pSum) {
    return GetKDataCommon(canvas, pK, pKLen, iX, iY, iW, iH, bTrim, true, bMirror == 1, pSum);
}

VTRESULT DrawContextImpl::GetHeatingData(CanvasContext* canvas, char* pData, int32_t* pLen, int32_t iValue,
                                         int32_t& iX, int32_t iY, int32_t& iW, int32_t iH, int32_t bMirror,
                                         uint64_t* pSum) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pData || !pLen) {
        std::string msg = VTFormatString("The parameter is wrong. pData:%p, pDataLen:%p.", static_cast<void*>(pData),
                                         static_cast<void*>(pLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    if (VTRESULT e = ExtractRect(canvas->m_pCanvas.get(), iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pLen < need) {
        std::string msg = VTFormatString("Not Enough buffer,iDataLen = %lld (%d * %d) [*pDataLen: %d]",
                                         static_cast<long long>(need), r.w, r.h, *pLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    const uint8_t value = static_cast<uint8_t>(iValue & 0xFF);
    std::vector<char> unused(static_cast<size_t>(std::max(r.w, 0)), 0);
    uint8_t* const plane[1] = {reinterpret_cast<uint8_t*>(pData)};
    uint64_t sum = 0;
    Extract<PlaneKind::Heating>(HelpersFor(r.w, r.h), *canvas->m_pCanvas, r, bMirror == 1, unused, plane, value, &sum,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     uint8_t* d = reinterpret_cast<uint8_t*>(pData) + static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         d[i] = (p[0] & p[1] & p[2]) == 255 ? 0 : value;
                         sum += d[i];
                     }
                     return false;
                 });
    *pLen = static_cast<int32_t>(need);
    if (pSum) *pSum = sum;
    return 0;
}

}  // namespace vtpq5x
