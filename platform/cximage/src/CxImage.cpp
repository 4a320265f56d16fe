// Pixels, palette, alpha and the geometric and tone operations.
#include "CxImage.h"

#include <immintrin.h>
#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace cximage {

namespace {

constexpr float kPi = 3.14159265358979323846f;

uint8_t Clamp8(float v) {
    if (v <= 0.0f) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}
uint8_t Clamp8i(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Bytes per stored row, rounded up to a multiple of four. A row of 5 pixels at 24 bits takes 120
// bits; (120 + 31) / 32 is 3 whole words by division after rounding up to 4, so the stride is 16
// bytes, one of them padding. The product is taken in 64 bits so that a wide row cannot overflow
// before the division.
int32_t StrideFor(int32_t width, int32_t bpp) {
    return static_cast<int32_t>(((static_cast<int64_t>(width) * bpp + 31) / 32) * 4);
}

// Normalised form, sin(pi x) / (pi x): 1 at the centre and zero at the other whole numbers. Near
// zero the quotient would become 0 / 0, so the limit is returned directly.
float Sinc(float x) {
    if (std::fabs(x) < 1e-6f) return 1.0f;
    x *= kPi;
    return std::sin(x) / x;
}

float BesselJ1(float x) {
    // Polynomial approximation of J1 (Abramowitz and Stegun 9.4.4 / 9.4.6).
    float ax = std::fabs(x);
    // Two ranges: a ratio of polynomials below 8, and a damped cosine and sine form from there on.
    // KernelValue passes pi * x for x up to 3.2383, so arguments reach about 10.2 and both ranges
    // are in use.
    if (ax < 8.0f) {
        float y = x * x;
        float n = x * (72362614232.0f + y * (-7895059235.0f + y * (242396853.1f +
                  y * (-2972611.439f + y * (15704.48260f + y * (-30.16036606f))))));
        float d = 144725228442.0f + y * (2300535178.0f + y * (18583304.74f +
                  y * (99447.43394f + y * (376.9991397f + y))));
        return n / d;
    }
    float z = 8.0f / ax;
    float y = z * z;
    float xx = ax - 2.356194491f;
    float a1 = 1.0f + y * (0.183105e-2f + y * (-0.3516396496e-4f + y * (0.2457520174e-5f +
               y * (-0.240337019e-6f))));
    float a2 = 0.04687499995f + y * (-0.2002690873e-3f + y * (0.8449199096e-5f +
               y * (-0.88228987e-6f + y * 0.105787412e-6f)));
    float r = std::sqrt(0.636619772f / ax) * (std::cos(xx) * a1 - z * std::sin(xx) * a2);
    return x < 0.0f ? -r : r;
}

// Cubic convolution kernel with the free parameter a. It is 1 at distance 0 and 0 at distances 1
// and 2 for any a, so a sample taken exactly on a source pixel returns that pixel. A more negative
// a deepens the negative lobe between 1 and 2 and sharpens more.
float CubicKeys(float x, float a) {
    x = std::fabs(x);
    if (x <= 1.0f) return ((a + 2.0f) * x - (a + 3.0f)) * x * x + 1.0f;
    if (x < 2.0f) return ((a * x - 5.0f * a) * x + 8.0f * a) * x - 4.0f * a;
    return 0.0f;
}

// Two cubic pieces that meet at distance 1. With b = c = 1/3, as KernelValue calls it, the centre
// weight is 8/9 and the weight at distance 1 is 1/18, so a sample exactly on a pixel still takes a
// little of its neighbours and the picture softens slightly.
float MitchellNetravali(float x, float b, float c) {
    x = std::fabs(x);
    if (x < 1.0f)
        return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6.0f;
    if (x < 2.0f)
        return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x +
                (8 * b + 24 * c)) / 6.0f;
    return 0.0f;
}

// Blue, green, red and 1: a pixel's three sums and its weight in one step.
typedef float F4 __attribute__((vector_size(16)));

// ceil and floor of values well inside the int range, without a call.
inline int32_t CeilInt(float v) {
    // The cast cuts towards zero, which is already the ceiling for negative values: -2.3 gives -2
    // and stays, 2.3 gives 2 and gains one.
    const int32_t t = static_cast<int32_t>(v);
    return t + (v > static_cast<float>(t) ? 1 : 0);
}
inline int32_t FloorInt(float v) {
    // The mirror case of the ceiling: -0.25 is cut to 0 and must drop to -1. Plain truncation
    // would place positions just left of or below the picture on its first pixel.
    const int32_t t = static_cast<int32_t>(v);
    return t - (v < static_cast<float>(t) ? 1 : 0);
}

// The processors this process may run on, at most eight: more threads only
// wait for a processor on a busy machine.
int32_t UsableCores() {
    int32_t n = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts only the processors this process was given, which may be fewer than
    // the machine has. If the call fails n stays 0 and the hardware count is used; that may itself
    // be 0, hence the lower limit of one on return.
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
    if (n <= 0) n = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::max(1, std::min(n, 8));
}

// Cubic B-spline: 2/3 at the centre, 1/6 at distance 1 from both pieces, and 0 from distance 2.
// The four weights around any position add up to 1. SplineWeights evaluates the same two pieces,
// so a change here has to be made there as well or the rotation and the general sampler drift
// apart.
inline float BSpline(float x) {
    const float ax = std::fabs(x);
    if (ax < 1.0f) return (4.0f + ax * ax * (-6.0f + ax * 3.0f)) / 6.0f;
    if (ax < 2.0f) {
        const float t = 2.0f - ax;
        return t * t * t / 6.0f;
    }
    return 0.0f;
}

// Cubic B-spline rotation: every output pixel the weighted sum of 4 x 4
// source pixels, blue, green, red and alpha together.

struct SplineJob {
    const uint8_t* bits;   // source rows, 24-bit
    const uint8_t* alpha;  // source alpha plane, or null (opaque)
    // Bytes per source row, source width and height, and output width, all in pixels except the
    // stride.
    int32_t stride, W, H, nw;
    // Cosine and sine of the clockwise angle, then the centres of source and output as half their
    // sizes. They stay in double until a position is complete, so that rounding does not build up
    // along a long row.
    double cs, sn, scx, scy, dcx, dcy;
    bool edgeless;         // overflow that repeats the picture: no pixel is wholly outside
    OverflowMethod overflow;
    // Colour and alpha given to output pixels whose taps all fall outside the source. Used only
    // when `edgeless` is false.
    RGBQUAD repl;
    uint8_t replAlpha;
    // Tap (x, y) of `image` under the overflow rule, as blue, green, red, alpha.
    void (*tap)(const SplineJob& j, int32_t x, int32_t y, uint8_t* bgra);
    // The source picture, passed untyped and cast back only inside `tap`. The job does not own it
    // or the rows above; both must outlive the job and stay unchanged while rows are being made.
    const void* image;
};

// The weights of the four taps at distances 1 + t, t, 1 - t and 2 - t, for
// x and y at once, by the kernel's own formulas in the same order:
// outer = {w3x, w3y, w0x, w0y}, inner = {w1x, w1y, w2x, w2y}.
__attribute__((always_inline)) inline void SplineWeights(float tx, float ty, F4& outer, F4& inner) {
    // With t the fraction past tap 1, tap 0 lies at 1 + t and tap 3 at 2 - t. The outer piece
    // cubes 2 minus the distance, which is 1 - t for tap 0 and t for tap 3, so four numbers serve
    // both pieces. For t = 0.5 the outer weights are about 0.021 and the inner ones 0.479,
    // together 1.
    const F4 d = {tx, ty, 1.0f - tx, 1.0f - ty};
    outer = d * d * d / 6.0f;
    inner = (4.0f + d * d * (-6.0f + d * 3.0f)) / 6.0f;
}

// The sum in whole numbers: weights in units of 1/16384, each row's sum
// brought to units of 1/128 of a level before the rows are weighted, then
// rounded half up. Exact, so the vector and the plain forms agree byte for
// byte; within a few hundredths of a level of the sum in floats.
struct SplineTaps {
    // Four rows of four taps. The rows are either source rows read where they are, or a small copy
    // built at an edge; the two strides let the sums treat both alike. Four bytes after a row's
    // twelve colour bytes must be readable too, because the vector form loads 16 at once.
    const uint8_t* p;   // first tap of the first row (blue, green, red per tap)
    size_t stride;
    const uint8_t* a;   // alpha of the same taps, or null: opaque
    size_t aStride;
    // 16-bit: the x weights of taps 3, y 3, x 0, y 0, x 1, y 1, x 2, y 2
    __m128i w;
};

// Fills only t.w and leaves the pointers alone. Rounding each weight by itself lets their sum miss
// 16384 slightly: for t = 0 the weights are 2731, 10923, 2731 and 0, which make 16385. The sums
// absorb this by shifting and clamping.
__attribute__((always_inline)) inline void SplineQuantize(float tx, float ty, SplineTaps& t) {
    F4 outer, inner;
    SplineWeights(tx, ty, outer, inner);
    t.w = _mm_packs_epi32(_mm_cvttps_epi32(outer * 16384.0f + 0.5f), _mm_cvttps_epi32(inner * 16384.0f + 0.5f));
}

// Reference form of the sum, used where AVX2 is absent. Returns blue in the lowest byte, then
// green, red and alpha, so that on this little-endian platform a byte copy writes them in the
// stored order. SplineSumAvx2 must follow any change to the shifts or the rounding.
inline uint32_t SplineSumPlain(const SplineTaps& t) {
    int16_t w[8];
    std::memcpy(w, &t.w, sizeof w);
    // The stored order is taps 3, 0, 1, 2 with x and y alternating; here they go back to tap order
    // 0, 1, 2, 3.
    const int32_t wx[4] = {w[2], w[4], w[6], w[0]}, wy[4] = {w[3], w[5], w[7], w[1]};
    int32_t h[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            int32_t sum = 0;
            for (int i = 0; i < 4; ++i) {
                const int32_t v = c < 3 ? t.p[r * t.stride + 3 * i + c] : (t.a ? t.a[r * t.aStride + i] : 255);
                sum += wx[i] * v;
            }
            // A flat row of 255 sums to about 255 * 16384, which shifted by 7 is 32640. That still
            // fits a signed 16-bit number, which the vector form relies on when it packs the row
            // sums.
            h[r][c] = sum >> 7;
        }
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        int32_t v = 0;
        for (int r = 0; r < 4; ++r) v += wy[r] * h[r][c];
        // The weights of both directions and the earlier shift leave units of 2 to the power 21,
        // and adding 2 to the power 20 rounds half up. Level 100 gives row sums of 12800, then
        // 12800 * 16384 = 209715200, and after rounding and shifting 100 again. The minimum
        // catches weight sums just over one.
        out |= static_cast<uint32_t>(std::min(255, (v + (1 << 20)) >> 21)) << (8 * c);
    }
    return out;
}

// Without kAlpha the fourth byte comes back undefined (the bytes after the
// taps stand in for the alphas): the caller drops it.
template <bool kAlpha>
__attribute__((target("avx2"))) inline uint32_t SplineSumAvx2(const SplineTaps& t) {
    // Taps paired for the multiply-add: blue 0 1, blue 2 3, green 0 1, ...
    const __m128i order = _mm_setr_epi8(0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11, 12, 13, 14, 15);
    // x weights of taps 0 to 3, then the y weights
    const __m128i w = _mm_shuffle_epi8(t.w, _mm_setr_epi8(4, 5, 8, 9, 12, 13, 0, 1, 6, 7, 10, 11, 14, 15, 2, 3));
    // Four 16-bit x weights repeated across the register, so that the multiply-add takes taps 0
    // and 1 with their weights in one 32-bit sum and taps 2 and 3 in the next.
    const __m256i wx = _mm256_broadcastq_epi64(w);
    // One 32-bit lane holds the y weights of rows 0 and 1, the next those of rows 2 and 3. The
    // shuffle below places the row sums in the same pairs.
    const __m256i wy01 = _mm256_set1_epi32(_mm_extract_epi32(w, 2));
    const __m256i wy23 = _mm256_set1_epi32(_mm_extract_epi32(w, 3));
    __m256i m[4];
    for (int r = 0; r < 4; ++r) {
        // Reads 16 bytes although the taps fill 12. SplinePixel makes sure the other four exist,
        // either inside the picture or in its edge buffer.
        __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.p + r * t.stride));
        if constexpr (kAlpha) {
            // All bits set means four alphas of 255, the opaque case when there is no alpha plane.
            int32_t alpha = -1;
            if (t.a) std::memcpy(&alpha, t.a + r * t.aStride, 4);
            raw = _mm_insert_epi32(raw, alpha, 3);
        }
        // blue 0 1, blue 2 3, green 0 1, green 2 3 | red ..., alpha ...
        m[r] = _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_shuffle_epi8(raw, order)), wx);
    }
    // rows 0 and 1: blue0 green0 blue1 green1 | red0 alpha0 red1 alpha1
    __m256i h01 = _mm256_srai_epi32(_mm256_hadd_epi32(m[0], m[1]), 7);
    __m256i h23 = _mm256_srai_epi32(_mm256_hadd_epi32(m[2], m[3]), 7);
    // Swaps the middle lanes, giving blue of row 0 beside blue of row 1 and green of row 0 beside
    // green of row 1, as the multiply-add with the row weights needs them.
    h01 = _mm256_shuffle_epi32(h01, _MM_SHUFFLE(3, 1, 2, 0));
    h23 = _mm256_shuffle_epi32(h23, _MM_SHUFFLE(3, 1, 2, 0));
    __m256i v = _mm256_add_epi32(_mm256_madd_epi16(_mm256_packs_epi32(h01, h01), wy01),
                                 _mm256_madd_epi16(_mm256_packs_epi32(h23, h23), wy23));
    v = _mm256_srai_epi32(_mm256_add_epi32(v, _mm256_set1_epi32(1 << 20)), 21);
    // Blue and green sit in the lower half and red and alpha in the upper one; the permute brings
    // the two pairs together. The packs after it limit the results to 0 to 255, as the minimum
    // does in the plain form.
    const __m128i bgra = _mm256_castsi256_si128(_mm256_permute4x64_epi64(v, 0x08));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(bgra, bgra), bgra)));
}

// One output pixel tx at the source position (fx, fy) into d and, with
// kAlpha, da; w: its weights as SplineQuantize makes them, or null to make
// them here.
template <bool kAvx2, bool kAlpha>
__attribute__((always_inline)) inline void SplinePixel(const SplineJob& j, int32_t tx, float fx, float fy,
                                                       const __m128i* w, uint8_t* d, uint8_t* da) {
    // With taps at ix - 1 to ix + 2, a width of 100 allows fx below 97, so the last tap is column
    // 98 at most. A picture under five pixels wide or high cannot meet the test for the direct
    // read and goes through the other branches.
    const float right = j.W - 3.0f, top = j.H - 3.0f;
    const int32_t ix = FloorInt(fx), iy = FloorInt(fy);
    SplineTaps t;
    uint8_t edge[4][16];
    if (fx >= 1.0f && fy >= 1.0f && fx < right && fy < top) {
        // Every tap inside, and the 16 bytes read from a row end within
        // the picture (the last tap row is below the top row).
        t.p = j.bits + static_cast<size_t>(iy - 1) * j.stride + static_cast<size_t>(ix - 1) * 3;
        t.stride = static_cast<size_t>(j.stride);
        t.a = kAlpha && j.alpha ? j.alpha + static_cast<size_t>(iy - 1) * j.W + (ix - 1) : nullptr;
        t.aStride = static_cast<size_t>(j.W);
    } else if (!j.edgeless && (FloorInt(fx + 2.0f) < 0 || FloorInt(fy + 2.0f) < 0 || CeilInt(fx - 2.0f) >= j.W ||
                               CeilInt(fy - 2.0f) >= j.H)) {
        // Every tap outside: the fill colour itself.
        uint8_t* o = d + 3 * tx;
        o[0] = j.repl.rgbBlue, o[1] = j.repl.rgbGreen, o[2] = j.repl.rgbRed;
        if (kAlpha) da[tx] = j.replAlpha;
        return;
    } else {
        // Taps across an edge under the overflow rule, laid out as the
        // rows are: colours, then the four alphas.
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 4; ++i) {
                // The overflow rule is applied to each tap separately, so taps that do lie inside
                // keep their true colour and blend with the filled or repeated ones.
                uint8_t bgra[4];
                j.tap(j, ix - 1 + i, iy - 1 + r, bgra);
                std::memcpy(edge[r] + 3 * i, bgra, 3);
                edge[r][12 + i] = bgra[3];
            }
        t.p = edge[0], t.stride = 16, t.a = edge[0] + 12, t.aStride = 16;
    }
    // The vector row loop has already worked out the weights of eight pixels together; the plain
    // loop passes null. Both must come from the same fractions, position minus its floor, or the
    // two paths would give different bytes.
    if (w) t.w = *w;
    else SplineQuantize(fx - static_cast<float>(ix), fy - static_cast<float>(iy), t);
    uint32_t bgra;
    if constexpr (kAvx2) bgra = SplineSumAvx2<kAlpha>(t);
    else bgra = SplineSumPlain(t);
    // Four bytes where the next pixel follows: it overwrites the fourth.
    if (tx + 1 < j.nw) std::memcpy(d + 3 * tx, &bgra, 4);
    else std::memcpy(d + 3 * tx, &bgra, 3);
    // The alpha is the top byte of the sum. It goes to its own plane, which has one byte per pixel
    // and no row padding.
    if (kAlpha) da[tx] = static_cast<uint8_t>(bgra >> 24);
}

// One output row (top-down ty) into d and, with kAlpha, its alpha row da.
template <bool kAlpha>
void SplineRowBase(const SplineJob& j, int32_t ty, uint8_t* d, uint8_t* da) {
    // Positions are taken at pixel centres, hence the 0.5, and relative to the output's centre.
    // The parts that depend only on the row are added up once and the loop adds just px * cs and
    // px * sn.
    const double py = ty + 0.5 - j.dcy;
    // inverse of a clockwise turn, the row's share apart
    const double rowX = py * j.sn + j.scx - 0.5, rowY = j.H - 1 - (py * j.cs + j.scy - 0.5);
    // px is a whole or half number, so adding 1.0 repeatedly stays exact and collects no error
    // over a long row.
    double px = 0.5 - j.dcx;
    for (int32_t tx = 0; tx < j.nw; ++tx, px += 1.0) {
        const float fx = static_cast<float>(px * j.cs + rowX);
        const float fy = static_cast<float>(px * j.sn + rowY);  // stored row
        SplinePixel<false, kAlpha>(j, tx, fx, fy, nullptr, d, da);
    }
}

// The B-spline's outer and inner pieces and their weights in units of
// 1/16384 for eight distances, by SplineWeights' and SplineQuantize's steps.
__attribute__((target("avx2"), always_inline)) inline __m256 SplineOuter8(__m256 v) {
    return _mm256_div_ps(_mm256_mul_ps(_mm256_mul_ps(v, v), v), _mm256_set1_ps(6.0f));
}
__attribute__((target("avx2"), always_inline)) inline __m256 SplineInner8(__m256 v) {
    const __m256 poly = _mm256_mul_ps(_mm256_mul_ps(v, v),
                                      _mm256_add_ps(_mm256_set1_ps(-6.0f), _mm256_mul_ps(v, _mm256_set1_ps(3.0f))));
    return _mm256_div_ps(_mm256_add_ps(_mm256_set1_ps(4.0f), poly), _mm256_set1_ps(6.0f));
}
// Packing the lower and then the upper four results keeps the eight pixels in order. Weights reach
// at most 10923, so the signed 16-bit pack does not saturate.
__attribute__((target("avx2"), always_inline)) inline __m128i SplineQuantize8(__m256 v) {
    const __m256i q = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(16384.0f)), _mm256_set1_ps(0.5f)));
    return _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
}

// The same, the positions and weights of eight pixels at once by the same
// steps (px is a whole or half number, so px + 1 + 1 ... is px + n exactly;
// no fused steps), then each pixel's sum.
template <bool kAlpha>
__attribute__((target("avx2"))) void SplineRowAvx2(const SplineJob& j, int32_t ty, uint8_t* d, uint8_t* da) {
    const double py = ty + 0.5 - j.dcy;
    const double rowX = py * j.sn + j.scx - 0.5, rowY = j.H - 1 - (py * j.cs + j.scy - 0.5);
    const double px0 = 0.5 - j.dcx;
    const __m256d cs = _mm256_set1_pd(j.cs), sn = _mm256_set1_pd(j.sn);
    const __m256d rx = _mm256_set1_pd(rowX), ry = _mm256_set1_pd(rowY);
    const __m256d step = _mm256_setr_pd(0.0, 1.0, 2.0, 3.0);
    const __m256 one = _mm256_set1_ps(1.0f);
    alignas(32) float fxs[8], fys[8];
    __m128i w[8];
    // Eight positions are computed even when fewer pixels remain. The surplus ones are never
    // sampled, because the inner loop stops at n.
    for (int32_t t0 = 0; t0 < j.nw; t0 += 8) {
        const __m256d p0 = _mm256_add_pd(_mm256_set1_pd(px0 + t0), step);
        const __m256d p1 = _mm256_add_pd(p0, _mm256_set1_pd(4.0));
        const __m256 fx = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(p1, cs), rx)),
                                          _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(p0, cs), rx)));
        const __m256 fy = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(p1, sn), ry)),
                                          _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(p0, sn), ry)));
        _mm256_store_ps(fxs, fx);
        _mm256_store_ps(fys, fy);
        // The vector floor agrees with FloorInt for these positions, so the fractions match the ix
        // and iy that SplinePixel finds again from the stored positions.
        const __m256 dx = _mm256_sub_ps(fx, _mm256_floor_ps(fx)), dy = _mm256_sub_ps(fy, _mm256_floor_ps(fy));
        const __m256 ex = _mm256_sub_ps(one, dx), ey = _mm256_sub_ps(one, dy);
        // Per weight, the eight pixels: taps 3 (x, y), 0, 1, 2 as SplineQuantize orders them.
        const __m128i v[8] = {SplineQuantize8(SplineOuter8(dx)), SplineQuantize8(SplineOuter8(dy)),
                              SplineQuantize8(SplineOuter8(ex)), SplineQuantize8(SplineOuter8(ey)),
                              SplineQuantize8(SplineInner8(dx)), SplineQuantize8(SplineInner8(dy)),
                              SplineQuantize8(SplineInner8(ex)), SplineQuantize8(SplineInner8(ey))};
        // Turned to the weights of each pixel.
        const __m128i a0 = _mm_unpacklo_epi16(v[0], v[1]), a1 = _mm_unpackhi_epi16(v[0], v[1]);
        const __m128i a2 = _mm_unpacklo_epi16(v[2], v[3]), a3 = _mm_unpackhi_epi16(v[2], v[3]);
        const __m128i a4 = _mm_unpacklo_epi16(v[4], v[5]), a5 = _mm_unpackhi_epi16(v[4], v[5]);
        const __m128i a6 = _mm_unpacklo_epi16(v[6], v[7]), a7 = _mm_unpackhi_epi16(v[6], v[7]);
        const __m128i b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
        const __m128i b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
        const __m128i b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
        const __m128i b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
        w[0] = _mm_unpacklo_epi64(b0, b4), w[1] = _mm_unpackhi_epi64(b0, b4);
        w[2] = _mm_unpacklo_epi64(b1, b5), w[3] = _mm_unpackhi_epi64(b1, b5);
        w[4] = _mm_unpacklo_epi64(b2, b6), w[5] = _mm_unpackhi_epi64(b2, b6);
        w[6] = _mm_unpacklo_epi64(b3, b7), w[7] = _mm_unpackhi_epi64(b3, b7);
        const int32_t n = std::min<int32_t>(8, j.nw - t0);
        for (int32_t i = 0; i < n; ++i) SplinePixel<true, kAlpha>(j, t0 + i, fxs[i], fys[i], &w[i], d, da);
    }
}

void SplineRow(const SplineJob& j, int32_t ty, uint8_t* d, uint8_t* da) {
    // Looked up once; the initialisation of a local static is safe when several threads arrive
    // here together. A null alpha row selects the variant that skips the alpha work, so the choice
    // is made per row and not per pixel.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (da) (avx2 ? SplineRowAvx2<true> : SplineRowBase<true>)(j, ty, d, da);
    else (avx2 ? SplineRowAvx2<false> : SplineRowBase<false>)(j, ty, d, da);
}

// Distance beyond which a kernel is treated as zero; SampleKernel sizes its window from it. The
// default of 2 covers the cubic kernels and others cut at that distance. Bilinear falls there too,
// and SampleKernel narrows it to 1. A larger radius must still fit that method's 16-entry weight
// arrays.
float KernelRadius(InterpolationMethod m) {
    switch (m) {
    case IM_BOX: return 0.5f;
    case IM_HERMITE:
    case IM_HAMMING:
    case IM_HANNING: return 1.0f;
    case IM_QUADRATIC: return 1.5f;
    case IM_GAUSSIAN: return 1.5f;
    case IM_LANCZOS: return 3.0f;
    case IM_SINC: return 4.0f;
    case IM_BESSEL: return 3.2383f;
    default: return 2.0f;
    }
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers pixel memory comes from the ordinary heap, where those tools can watch the
// bounds of a block. Memory mapped directly would not have that.
constexpr bool kOrdinaryHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOrdinaryHeapOnly = true;
#else
constexpr bool kOrdinaryHeapOnly = false;
#endif
#else
constexpr bool kOrdinaryHeapOnly = false;
#endif

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kPageSize = 4096;

// Pictures from two huge pages on: one of a few rows gains nothing.
bool OnHugePages(size_t bytes) { return !kOrdinaryHeapOnly && bytes >= 2 * kHugePage; }

// Rounds up to whole pages: 5000 bytes become 8192. A size close to the largest size_t wraps to a
// small number, which MapPixels detects by comparing the result with the input.
size_t MappedLength(size_t bytes) { return (bytes + kPageSize - 1) & ~(kPageSize - 1); }

}  // namespace

// Returns page-aligned, zero-filled memory that starts on a huge page boundary, or throws
// std::bad_alloc. The block must be released through UnmapPixels with the same byte count, since
// the length is not stored anywhere.
void* MapPixels(size_t bytes) {
    const size_t len = MappedLength(bytes);
    // Refuses an empty request, and sizes that wrap when rounded up or when the slack is added; a
    // wrapped length would map far less than was asked for.
    if (bytes == 0 || len < bytes || len + kHugePage < len) throw std::bad_alloc();
    // Mapped with a huge page of slack, then cut to start on a 2 MiB
    // boundary; the last part short of a whole huge page stays on small pages.
    void* raw = mmap(nullptr, len + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    // Rounds the start up to the next 2 MiB boundary. A mapping that begins at 3 MiB is moved to 4
    // MiB: the first 1 MiB is given back, and of the 2 MiB of slack the remaining 1 MiB after the
    // block is given back below.
    const uintptr_t aligned = (start + kHugePage - 1) & ~static_cast<uintptr_t>(kHugePage - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const size_t tail = start + len + kHugePage - (aligned + len);
    if (tail) munmap(reinterpret_cast<void*>(aligned + len), tail);
    void* p = reinterpret_cast<void*>(aligned);
    // Only the whole huge pages are advised. The result is ignored, because the memory works the
    // same on small pages.
    if (len >= kHugePage) madvise(p, len & ~(kHugePage - 1), MADV_HUGEPAGE);  // a hint, may be refused
    return p;
}

// Rounds the byte count again to find the mapped length, so a count on a different page than the
// one given to MapPixels would release too little or too much.
void UnmapPixels(void* p, size_t bytes) noexcept {
    if (p) munmap(p, MappedLength(bytes));
}

// Large buffers are mapped, smaller ones come from operator new, and both ways report failure by
// throwing std::bad_alloc.
void* AllocatePixels(size_t bytes) { return OnHugePages(bytes) ? MapPixels(bytes) : ::operator new(bytes); }

// The choice between the two ways of freeing is made again from the byte count, so the caller has
// to pass the count it allocated with. A count on the other side of the 4 MiB threshold would hand
// a mapped block to operator delete, or the reverse.
void FreePixels(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (OnHugePages(bytes)) UnmapPixels(p, bytes);
    else ::operator delete(p);
}

// ---------------------------------------------------------------- basics

bool CxImage::Create(int32_t width, int32_t height, int32_t bpp, int32_t type) {
    if (!CreateUnfilled(width, height, bpp, type)) return false;
    // Covers the row padding as well as the pixels. For 8 bits the zeros are palette indices, and
    // index 0 of the gray palette is black.
    std::fill(m_bits.begin(), m_bits.end(), uint8_t{0});
    return true;
}

// Drops the old picture first, so after a failure the object is empty and not unchanged. The pixel
// bytes are left for the caller to write in full, row padding included; Create is the variant that
// clears them.
bool CxImage::CreateUnfilled(int32_t width, int32_t height, int32_t bpp, int32_t type) {
    Destroy();
    if (width <= 0 || height <= 0) {
        m_lastError = "CxImage::Create : wrong size";
        return false;
    }
    // The product is taken in 64 bits; two large 32-bit sides could otherwise wrap to a small
    // number and pass the limit.
    if (static_cast<int64_t>(width) * height > kMaxPixels) {
        m_lastError = "CxImage::Create : picture too large";
        return false;
    }
    // Only two depths exist from here on: palette indices of 8 bits and colours of 24 bits. A
    // request for 1 or 4 bits becomes 8, one for 16 or 32 becomes 24, so m_bpp may differ from
    // what the caller asked for.
    if (bpp <= 8) bpp = 8;
    else bpp = 24;
    m_width = width;
    m_height = height;
    m_bpp = bpp;
    m_stride = StrideFor(width, bpp);
    m_type = type;
    m_bits.resize(static_cast<size_t>(m_stride) * height);
    if (bpp == 8) SetGrayPalette();
    return true;
}

// Shrinking after clearing asks for the pixel and alpha memory to be given back at once, where
// clear alone would keep the capacity. m_type and m_lastError survive, so an error text can still
// be read from an emptied picture.
void CxImage::Destroy() {
    m_width = m_height = m_bpp = m_stride = 0;
    m_transIndex = -1;
    m_bits.clear();
    m_bits.shrink_to_fit();
    m_alpha.clear();
    m_alpha.shrink_to_fit();
    m_palette.clear();
    m_icc.clear();
}

// Rows are numbered as stored, from the bottom up: row 0 is the lowest one shown. Gives null for
// an empty picture or a row out of range. The pointer is good until the pixels are reallocated or
// replaced.
uint8_t* CxImage::GetBits(int32_t row) {
    if (m_bits.empty() || row < 0 || row >= m_height) return nullptr;
    return m_bits.data() + static_cast<size_t>(row) * m_stride;
}
const uint8_t* CxImage::GetBits(int32_t row) const {
    if (m_bits.empty() || row < 0 || row >= m_height) return nullptr;
    return m_bits.data() + static_cast<size_t>(row) * m_stride;
}

// The table ends with 256 entries whatever was passed: missing ones are zero, surplus ones are
// dropped. Any 8-bit index therefore finds an entry.
void CxImage::SetPalette(const std::vector<RGBQUAD>& palette) {
    m_palette.assign(256, RGBQUAD{});
    for (size_t i = 0; i < palette.size() && i < 256; ++i) m_palette[i] = palette[i];
}

void CxImage::SetGrayPalette() {
    m_palette.resize(256);
    for (int i = 0; i < 256; ++i) {
        auto v = static_cast<uint8_t>(i);
        m_palette[i] = RGBQUAD{v, v, v, 0};
    }
}

// An index beyond the table, or a picture without a palette, gives a zeroed colour and not an
// error.
RGBQUAD CxImage::GetPaletteColor(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_palette.size())) return RGBQUAD{};
    return m_palette[index];
}

// True only if every index equals its own gray level, so that the pixel bytes can be read directly
// as brightness. A palette holding the same grays in another order does not count.
bool CxImage::IsGrayScale() const {
    if (m_bpp != 8 || m_palette.size() != 256) return false;
    for (int i = 0; i < 256; ++i)
        if (m_palette[i].rgbRed != i || m_palette[i].rgbGreen != i || m_palette[i].rgbBlue != i)
            return false;
    return true;
}

// Returns 0 for a position outside or a 24-bit picture, which a caller cannot tell from a real
// index 0.
uint8_t CxImage::GetPixelIndex(int32_t x, int32_t y) const {
    if (m_bpp != 8 || !IsInside(x, y)) return 0;
    return m_bits[static_cast<size_t>(y) * m_stride + x];
}

RGBQUAD CxImage::GetPixelColor(int32_t x, int32_t y, bool withAlpha) const {
    RGBQUAD c{};
    if (!IsInside(x, y)) return c;
    const uint8_t* p = m_bits.data() + static_cast<size_t>(y) * m_stride;
    if (m_bpp == 8) {
        c = GetPaletteColor(p[x]);
    } else {
        p += static_cast<size_t>(x) * 3;
        c.rgbBlue = p[0];
        c.rgbGreen = p[1];
        c.rgbRed = p[2];
    }
    // The reserved byte carries alpha only on request and only when an alpha plane exists.
    // Otherwise it is 0, which here means no alpha given and not transparent.
    c.rgbReserved = withAlpha && AlphaIsValid() ? AlphaGet(x, y) : 0;
    return c;
}

// Works on 24-bit pictures only; with a palette the call does nothing and reports nothing. The
// reserved byte is taken as alpha only if asked for and if a plane already exists, for none is
// created here.
void CxImage::SetPixelColor(int32_t x, int32_t y, RGBQUAD c, bool setAlpha) {
    if (!IsInside(x, y) || m_bpp != 24) return;
    uint8_t* p = m_bits.data() + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * 3;
    p[0] = c.rgbBlue;
    p[1] = c.rgbGreen;
    p[2] = c.rgbRed;
    if (setAlpha && AlphaIsValid()) AlphaSet(x, y, c.rgbReserved);
}

// Writes the same byte everywhere: a palette index at 8 bits, a gray of that level at 24 bits. The
// alpha plane is left as it was.
void CxImage::Clear(uint8_t value) { std::fill(m_bits.begin(), m_bits.end(), value); }

// ---------------------------------------------------------------- alpha

bool CxImage::AlphaCreate() {
    if (!IsValid()) return false;
    // A new plane starts fully opaque, so adding one does not change how the picture looks; an
    // existing plane is kept. It holds width * height bytes without row padding, so its rows are
    // addressed by width and not by the stride.
    if (m_alpha.empty()) m_alpha.assign(static_cast<size_t>(m_width) * m_height, 255);
    return true;
}
// A picture without an alpha plane, or a position outside, reads as opaque.
uint8_t CxImage::AlphaGet(int32_t x, int32_t y) const {
    if (m_alpha.empty() || !IsInside(x, y)) return 255;
    return m_alpha[static_cast<size_t>(y) * m_width + x];
}
void CxImage::AlphaSet(int32_t x, int32_t y, uint8_t level) {
    if (m_alpha.empty() || !IsInside(x, y)) return;
    m_alpha[static_cast<size_t>(y) * m_width + x] = level;
}
void CxImage::AlphaSet(uint8_t level) { std::fill(m_alpha.begin(), m_alpha.end(), level); }
// Points into the unpadded plane, so the next row starts m_width bytes further on. Null when there
// is no plane.
uint8_t* CxImage::AlphaGetPointer(int32_t x, int32_t y) {
    if (m_alpha.empty() || !IsInside(x, y)) return nullptr;
    return m_alpha.data() + static_cast<size_t>(y) * m_width + x;
}
const uint8_t* CxImage::AlphaGetPointer(int32_t x, int32_t y) const {
    if (m_alpha.empty() || !IsInside(x, y)) return nullptr;
    return m_alpha.data() + static_cast<size_t>(y) * m_width + x;
}
void CxImage::AlphaInvert() {
    for (auto& a : m_alpha) a = static_cast<uint8_t>(255 - a);
}

// ---------------------------------------------------------------- depth

bool CxImage::IncreaseBpp(int32_t bpp) {
    if (!IsValid()) return false;
    if (bpp <= m_bpp) return true;
    if (bpp != 24 && bpp != 32) return false;
    int32_t stride = StrideFor(m_width, 24);
    Bytes bits(static_cast<size_t>(stride) * m_height, 0);
    // Copying the palette into a table of exactly 256 entries lets the loop index it with any byte
    // without a range test. Entries the picture lacks come out black.
    std::vector<RGBQUAD> pal(256);
    for (int i = 0; i < 256; ++i) pal[i] = GetPaletteColor(i);
    for (int32_t y = 0; y < m_height; ++y) {
        const uint8_t* s = m_bits.data() + static_cast<size_t>(y) * m_stride;
        uint8_t* d = bits.data() + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < m_width; ++x) {
            const RGBQUAD& c = pal[s[x]];
            d[3 * x] = c.rgbBlue;
            d[3 * x + 1] = c.rgbGreen;
            d[3 * x + 2] = c.rgbRed;
        }
    }
    // The new rows take over only when they are complete, and depth and stride must change with
    // them. The alpha plane does not depend on the depth and stays.
    m_bits.swap(bits);
    m_bpp = 24;
    m_stride = stride;
    // The transparent index has no meaning without a palette.
    m_transIndex = -1;
    m_palette.clear();
    return true;
}

bool CxImage::GrayScale() {
    if (!IsValid()) return false;
    if (IsGrayScale()) return true;
    int32_t stride = StrideFor(m_width, 8);
    Bytes bits(static_cast<size_t>(stride) * m_height, 0);
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* d = bits.data() + static_cast<size_t>(y) * stride;
        const uint8_t* s = m_bits.data() + static_cast<size_t>(y) * m_stride;
        if (m_bpp == 24) {
            // Integer weights for blue, green and red that add up to 1024, so the shift by 10
            // divides by their sum and white stays 255. Pure green gives 255 * 601 >> 10 = 149.
            for (int32_t x = 0; x < m_width; ++x, s += 3)
                d[x] = static_cast<uint8_t>((s[0] * 117 + s[1] * 601 + s[2] * 306) >> 10);
        } else {
            for (int32_t x = 0; x < m_width; ++x) {
                const RGBQUAD c = GetPaletteColor(s[x]);
                d[x] = static_cast<uint8_t>((c.rgbBlue * 117 + c.rgbGreen * 601 + c.rgbRed * 306) >> 10);
            }
        }
    }
    m_bits.swap(bits);
    m_bpp = 8;
    m_stride = stride;
    // The bytes are brightness levels now, so an old palette index that meant transparent would
    // hit some arbitrary gray.
    m_transIndex = -1;
    SetGrayPalette();
    return true;
}

// ---------------------------------------------------------------- geometry

bool CxImage::Mirror() {
    if (!IsValid()) return false;
    // Pixels are swapped whole, byte by byte at the same offset, which keeps the blue, green, red
    // order. With an odd width the middle pixel stays where it is.
    int32_t bytes = m_bpp / 8;
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* row = m_bits.data() + static_cast<size_t>(y) * m_stride;
        for (int32_t l = 0, r = m_width - 1; l < r; ++l, --r)
            for (int32_t b = 0; b < bytes; ++b) std::swap(row[l * bytes + b], row[r * bytes + b]);
        if (!m_alpha.empty()) {
            uint8_t* a = m_alpha.data() + static_cast<size_t>(y) * m_width;
            std::reverse(a, a + m_width);
        }
    }
    return true;
}

bool CxImage::Flip() {
    if (!IsValid()) return false;
    std::vector<uint8_t> tmp(m_stride);
    // The loop ends when the two rows meet, so an odd height leaves the middle row alone. The
    // alpha rows move together with the colours; otherwise they would belong to the wrong row.
    for (int32_t t = 0, b = m_height - 1; t < b; ++t, --b) {
        uint8_t* rt = m_bits.data() + static_cast<size_t>(t) * m_stride;
        uint8_t* rb = m_bits.data() + static_cast<size_t>(b) * m_stride;
        std::memcpy(tmp.data(), rt, m_stride);
        std::memcpy(rt, rb, m_stride);
        std::memcpy(rb, tmp.data(), m_stride);
        if (!m_alpha.empty())
            std::swap_ranges(m_alpha.begin() + static_cast<ptrdiff_t>(t) * m_width,
                             m_alpha.begin() + static_cast<ptrdiff_t>(t + 1) * m_width,
                             m_alpha.begin() + static_cast<ptrdiff_t>(b) * m_width);
    }
    return true;
}

// The rectangle is given top-down, with right and bottom just past the last pixel. It is clamped
// to the picture first, so a partly outside rectangle gives the part inside, and only an empty
// remainder fails. The result goes to dst, or replaces this picture when dst is null.
bool CxImage::Crop(int32_t left, int32_t top, int32_t right, int32_t bottom, CxImage* dst) {
    if (!IsValid()) return false;
    left = std::max(0, std::min(left, m_width));
    right = std::max(0, std::min(right, m_width));
    top = std::max(0, std::min(top, m_height));
    bottom = std::max(0, std::min(bottom, m_height));
    if (right <= left || bottom <= top) {
        m_lastError = "CxImage::Crop : empty rectangle";
        return false;
    }
    CxImage out;
    if (!out.Create(right - left, bottom - top, m_bpp, m_type)) return false;
    // Done after Create, which has put a gray palette in place for 8 bits. The pixels are copied
    // as indices and need the original table.
    out.m_palette = m_palette;
    out.m_transIndex = m_transIndex;
    int32_t bytes = m_bpp / 8;
    if (!m_alpha.empty()) out.AlphaCreate();
    for (int32_t y = 0; y < out.m_height; ++y) {
        // Row y of the output (bottom-up) is top-down row bottom - 1 - y.
        int32_t srcRow = m_height - 1 - (bottom - 1 - y);
        // For a height of 10 with top 2 and bottom 5, output row 0 is top-down row 4, which is
        // stored row 5; the next two output rows take stored rows 6 and 7.
        std::memcpy(out.GetBits(y), GetBits(srcRow) + static_cast<size_t>(left) * bytes,
                    static_cast<size_t>(out.m_width) * bytes);
        if (!m_alpha.empty())
            std::memcpy(out.AlphaGetPointer(0, y), AlphaGetPointer(left, srcRow), out.m_width);
    }
    if (dst) *dst = std::move(out);
    else *this = std::move(out);
    return true;
}

// Mode 1 takes the nearest pixel, mode 0 averages areas if either side shrinks and interpolates
// linearly otherwise, and mode 2 is bicubic. Any other mode is treated as bilinear. The result has
// 24 bits whatever the depth of the source.
bool CxImage::Resample(int32_t newWidth, int32_t newHeight, int32_t mode, CxImage* dst) {
    if (!IsValid() || newWidth <= 0 || newHeight <= 0) {
        m_lastError = "CxImage::Resample : wrong size";
        return false;
    }
    if (static_cast<int64_t>(newWidth) * newHeight > kMaxPixels) {
        m_lastError = "CxImage::Resample : picture too large";
        return false;
    }
    CxImage src(*this);
    if (src.m_bpp != 24) src.IncreaseBpp(24);
    CxImage out;
    if (!out.Create(newWidth, newHeight, 24, m_type)) return false;
    bool alpha = src.AlphaIsValid();
    if (alpha) out.AlphaCreate();
    const int32_t W = src.m_width, H = src.m_height;
    // Source pixels per output pixel: above 1 the side shrinks, below 1 it grows.
    const float sx = static_cast<float>(W) / newWidth;
    const float sy = static_cast<float>(H) / newHeight;

    if (mode == 1) {
        for (int32_t y = 0; y < newHeight; ++y) {
            // Takes the source row at the lower end of the footprint. The minimum guards the last
            // row against float rounding that could push the product up to H.
            int32_t yy = std::min(H - 1, static_cast<int32_t>(y * sy));
            const uint8_t* s = src.GetBits(yy);
            uint8_t* d = out.GetBits(y);
            for (int32_t x = 0; x < newWidth; ++x) {
                int32_t xx = std::min(W - 1, static_cast<int32_t>(x * sx));
                std::memcpy(d + 3 * x, s + 3 * xx, 3);
                if (alpha) out.m_alpha[static_cast<size_t>(y) * newWidth + x] =
                    src.m_alpha[static_cast<size_t>(yy) * W + xx];
            }
        }
    } else if (mode == 0 && (newWidth < W || newHeight < H)) {
        // Area average: each output pixel integrates its footprint.
        std::vector<float> acc(static_cast<size_t>(newWidth) * 4);
        // An output column's footprint is the same on every row: its source
        // columns and their widths are worked out once, not per source row.
        std::vector<size_t> colStart(static_cast<size_t>(newWidth) + 1, 0);
        // Flat lists for all output columns; column x owns the entries from colStart[x] up to
        // colStart[x + 1].
        std::vector<int32_t> colIdx;
        std::vector<float> colW;
        // Enough room for the usual case: a source column appears once, and once more for an
        // output boundary that cuts through it.
        colIdx.reserve(static_cast<size_t>(W) + newWidth);
        colW.reserve(static_cast<size_t>(W) + newWidth);
        for (int32_t x = 0; x < newWidth; ++x) {
            float x0 = x * sx, x1 = (x + 1) * sx;
            for (int32_t xx = static_cast<int32_t>(x0); xx < W && xx < x1; ++xx) {
                // Width of the overlap between source column xx and the footprint. Shrinking 5
                // columns to 2 gives sx = 2.5: output column 0 takes columns 0 and 1 in full and
                // half of column 2, output column 1 takes the other half and columns 3 and 4.
                float wx = std::min<float>(xx + 1, x1) - std::max<float>(xx, x0);
                if (wx <= 0) continue;
                colIdx.push_back(xx);
                colW.push_back(wx);
            }
            colStart[static_cast<size_t>(x) + 1] = colIdx.size();
        }
        for (int32_t y = 0; y < newHeight; ++y) {
            std::fill(acc.begin(), acc.end(), 0.0f);
            float y0 = y * sy, y1 = (y + 1) * sy;
            float total = 0.0f;
            for (int32_t yy = static_cast<int32_t>(y0); yy < H && yy < y1; ++yy) {
                float wy = std::min<float>(yy + 1, y1) - std::max<float>(yy, y0);
                if (wy <= 0) continue;
                const uint8_t* s = src.GetBits(yy);
                const uint8_t* a = alpha ? &src.m_alpha[static_cast<size_t>(yy) * W] : nullptr;
                for (int32_t x = 0; x < newWidth; ++x) {
                    float* o = &acc[static_cast<size_t>(x) * 4];
                    for (size_t k = colStart[x], end = colStart[static_cast<size_t>(x) + 1]; k < end; ++k) {
                        const int32_t xx = colIdx[k];
                        const float w = wy * colW[k];
                        o[0] += w * s[3 * xx];
                        o[1] += w * s[3 * xx + 1];
                        o[2] += w * s[3 * xx + 2];
                        if (a) o[3] += w * a[xx];
                    }
                }
                total += wy;
            }
            uint8_t* d = out.GetBits(y);
            for (int32_t x = 0; x < newWidth; ++x) {
                // The weights collected for the pixel add up to the covered height times the
                // column width, so dividing by it turns the sum into a mean.
                float area = total * sx;
                float* o = &acc[static_cast<size_t>(x) * 4];
                if (area <= 0) continue;
                d[3 * x] = Clamp8(o[0] / area);
                d[3 * x + 1] = Clamp8(o[1] / area);
                d[3 * x + 2] = Clamp8(o[2] / area);
                if (alpha) out.m_alpha[static_cast<size_t>(y) * newWidth + x] = Clamp8(o[3] / area);
            }
        }
    } else {
        // Bilinear (mode 0 enlarging) or bicubic (mode 2), centre-aligned.
        InterpolationMethod m = mode == 2 ? IM_BICUBIC : IM_BILINEAR;
        // Passed only because the sampler wants a colour; with the edge pixels repeated it is not
        // used.
        RGBQUAD repl{};
        for (int32_t y = 0; y < newHeight; ++y) {
            // Maps centre to centre. Doubling two rows to four gives positions -0.25, 0.25, 0.75
            // and 1.25; the first and last reach past the picture and find the edge row repeated.
            // Without the half-pixel terms the picture would shift.
            float fy = (y + 0.5f) * sy - 0.5f;
            uint8_t* d = out.GetBits(y);
            for (int32_t x = 0; x < newWidth; ++x) {
                float fx = (x + 0.5f) * sx - 0.5f;
                uint8_t a = 255;
                RGBQUAD c = src.SampleKernel(fx, fy, m, OM_REPEAT, repl, alpha ? &a : nullptr);
                d[3 * x] = c.rgbBlue;
                d[3 * x + 1] = c.rgbGreen;
                d[3 * x + 2] = c.rgbRed;
                if (alpha) out.m_alpha[static_cast<size_t>(y) * newWidth + x] = a;
            }
        }
    }
    if (dst) *dst = std::move(out);
    else *this = std::move(out);
    return true;
}

// The weights are not normalised: SampleKernel divides by their sum. So a box at position 2.5 may
// give weight 1 to both pixels 2 and 3 and still return their mean. Constant factors have no
// effect for the same reason, but the shape and the cut-off distance do, and the latter has to
// agree with KernelRadius.
float CxImage::KernelValue(InterpolationMethod method, float x) {
    float ax = std::fabs(x);
    switch (method) {
    case IM_BOX: return ax <= 0.5f ? 1.0f : 0.0f;
    case IM_BILINEAR: return ax < 1.0f ? 1.0f - ax : 0.0f;
    case IM_BSPLINE: return BSpline(x);
    case IM_BICUBIC: return CubicKeys(x, -0.5f);
    case IM_BICUBIC2: return CubicKeys(x, -1.0f);
    case IM_CATROM: return CubicKeys(x, -0.5f) * (ax < 2.0f ? 1.0f : 0.0f);
    case IM_MITCHELL: return MitchellNetravali(x, 1.0f / 3.0f, 1.0f / 3.0f);
    case IM_LANCZOS: return ax < 3.0f ? Sinc(x) * Sinc(x / 3.0f) : 0.0f;
    case IM_HERMITE: return ax < 1.0f ? (2.0f * ax - 3.0f) * ax * ax + 1.0f : 0.0f;
    case IM_HAMMING: return ax < 1.0f ? Sinc(x) * (0.54f + 0.46f * std::cos(kPi * x)) : 0.0f;
    case IM_HANNING: return ax < 1.0f ? Sinc(x) * (0.5f + 0.5f * std::cos(kPi * x)) : 0.0f;
    case IM_SINC: return ax < 4.0f ? Sinc(x) : 0.0f;
    case IM_BLACKMAN:
        return ax < 2.0f ? Sinc(x) * (0.42f + 0.5f * std::cos(kPi * x / 2.0f) +
                                     0.08f * std::cos(kPi * x)) : 0.0f;
    case IM_BESSEL:
        if (ax < 1e-6f) return kPi / 4.0f;
        return ax < 3.2383f ? BesselJ1(kPi * x) / (2.0f * x) * (x < 0 ? -1.0f : 1.0f) : 0.0f;
    case IM_GAUSSIAN: return ax < 1.5f ? std::exp(-2.0f * x * x) * 0.79788456f : 0.0f;
    // Two parabolas that meet at distance 0.5 with the value 0.5 and reach zero at 1.5.
    case IM_QUADRATIC:
        if (ax < 0.5f) return 0.75f - ax * ax;
        if (ax < 1.5f) { float t = ax - 1.5f; return 0.5f * t * t; }
        return 0.0f;
    case IM_POWER: return ax < 2.0f ? std::pow(1.0f - ax / 2.0f, 2.0f) : 0.0f;
    case IM_NEAREST_NEIGHBOUR:
    default: return ax < 0.5f ? 1.0f : 0.0f;
    }
}

// Reads three bytes per pixel, so the picture must be 24-bit; the callers expand a palette first.
// Positions inside skip the overflow rule. For the rules that move a position back inside, the
// alpha comes from the pixel found there.
RGBQUAD CxImage::ColorAt(int32_t x, int32_t y, OverflowMethod overflow, const RGBQUAD& repl,
                         uint8_t* alphaOut) const {
    if (!IsInside(x, y)) {
        switch (overflow) {
        case OM_WRAP:
            // The remainder keeps the sign of x, so -1 in a width of 5 stays -1 and needs the
            // width added to land on 4.
            x %= m_width; if (x < 0) x += m_width;
            y %= m_height; if (y < 0) y += m_height;
            break;
        case OM_REPEAT:
            x = std::max(0, std::min(x, m_width - 1));
            y = std::max(0, std::min(y, m_height - 1));
            break;
        case OM_MIRROR: {
            // Reflects with the edge pixel repeated, over a period of twice the size. For n = 4,
            // position -1 becomes 7 and then 0, position 4 becomes 3 and position 5 becomes 2.
            auto fold = [](int32_t v, int32_t n) {
                int32_t p = 2 * n;
                v %= p; if (v < 0) v += p;
                return v < n ? v : p - 1 - v;
            };
            x = fold(x, m_width);
            y = fold(y, m_height);
            break;
        }
        default:
            // The fill colour is see-through only under OM_TRANSPARENT; with any other rule that
            // ends here it counts as opaque.
            if (alphaOut) *alphaOut = overflow == OM_TRANSPARENT ? 0 : 255;
            return repl;
        }
    }
    const uint8_t* p = m_bits.data() + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * 3;
    if (alphaOut) *alphaOut = m_alpha.empty() ? 255 : m_alpha[static_cast<size_t>(y) * m_width + x];
    RGBQUAD c;
    c.rgbBlue = p[0];
    c.rgbGreen = p[1];
    c.rgbRed = p[2];
    return c;
}

// fx, fy: source position, x right, y counting rows as stored (bottom-up).
RGBQUAD CxImage::SampleKernel(float fx, float fy, InterpolationMethod method,
                              OverflowMethod overflow, const RGBQUAD& repl,
                              uint8_t* alphaOut) const {
    if (method == IM_NEAREST_NEIGHBOUR) {
        return ColorAt(static_cast<int32_t>(std::floor(fx + 0.5f)),
                       static_cast<int32_t>(std::floor(fy + 0.5f)), overflow, repl, alphaOut);
    }
    float radius = KernelRadius(method);
    if (method == IM_BILINEAR) radius = 1.0f;
    // First and last pixel within the radius, both included. At position 5.5 with radius 2 they
    // are 4 and 7; at exactly 5 they are 3 and 7, where a kernel that is zero at its edge gives
    // the outer two no weight.
    int32_t x0 = static_cast<int32_t>(std::ceil(fx - radius));
    int32_t x1 = static_cast<int32_t>(std::floor(fx + radius));
    int32_t y0 = static_cast<int32_t>(std::ceil(fy - radius));
    int32_t y1 = static_cast<int32_t>(std::floor(fy + radius));
    // Every tap outside with a fixed colour: the weighted mean is that colour.
    if ((x1 < 0 || y1 < 0 || x0 >= m_width || y0 >= m_height) && overflow != OM_WRAP && overflow != OM_REPEAT &&
        overflow != OM_MIRROR)
        return ColorAt(x0, y0, overflow, repl, alphaOut);
    // The largest radius, 4, needs nine taps, so the limit of 16 has room to spare.
    float wx[16], wy[16];
    int32_t nx = std::min(16, x1 - x0 + 1), ny = std::min(16, y1 - y0 + 1);
    if (method == IM_BSPLINE) {  // the rotation's usual kernel, inline
        // Weights are worked out once per column and once per row and multiplied per tap, so a
        // window of 4 x 4 needs eight kernel values and not sixteen.
        for (int32_t i = 0; i < nx; ++i) wx[i] = BSpline(fx - (x0 + i));
        for (int32_t j = 0; j < ny; ++j) wy[j] = BSpline(fy - (y0 + j));
    } else {
        for (int32_t i = 0; i < nx; ++i) wx[i] = KernelValue(method, fx - (x0 + i));
        for (int32_t j = 0; j < ny; ++j) wy[j] = KernelValue(method, fy - (y0 + j));
    }
    float sb = 0, sg = 0, sr = 0, sa = 0, sw = 0;
    if (x0 >= 0 && y0 >= 0 && x0 + nx <= m_width && y0 + ny <= m_height) {
        // Inside the picture: the same sums, read straight from the rows
        // (a zero weight adds nothing, so it needs no test).
        const bool alpha = !m_alpha.empty();
        for (int32_t j = 0; j < ny; ++j) {
            const uint8_t* row = m_bits.data() + static_cast<size_t>(y0 + j) * m_stride + static_cast<size_t>(x0) * 3;
            const uint8_t* arow = alpha ? m_alpha.data() + static_cast<size_t>(y0 + j) * m_width + x0 : nullptr;
            for (int32_t i = 0; i < nx; ++i) {
                const float w = wx[i] * wy[j];
                const uint8_t* p = row + 3 * i;
                sb += w * p[0];
                sg += w * p[1];
                sr += w * p[2];
                sa += w * (arow ? arow[i] : 255);
                sw += w;
            }
        }
    } else {
        for (int32_t j = 0; j < ny; ++j) {
            // Near an edge a tap costs a call to ColorAt, so rows and taps without weight are
            // passed over. That does not change the sums.
            if (wy[j] == 0.0f) continue;
            for (int32_t i = 0; i < nx; ++i) {
                float w = wx[i] * wy[j];
                if (w == 0.0f) continue;
                uint8_t a = 255;
                RGBQUAD c = ColorAt(x0 + i, y0 + j, overflow, repl, &a);
                sb += w * c.rgbBlue;
                sg += w * c.rgbGreen;
                sr += w * c.rgbRed;
                sa += w * a;
                sw += w;
            }
        }
    }
    RGBQUAD out{};
    // Kernels with negative lobes can have weights that nearly cancel; dividing by such a sum
    // would blow up. The nearest pixel is returned in that case.
    if (std::fabs(sw) < 1e-6f) {
        return ColorAt(static_cast<int32_t>(std::floor(fx + 0.5f)),
                       static_cast<int32_t>(std::floor(fy + 0.5f)), overflow, repl, alphaOut);
    }
    // Dividing by the weight sum keeps flat areas flat for any kernel. Negative weights can push a
    // value past either end of the range, which Clamp8 cuts off.
    out.rgbBlue = Clamp8(sb / sw);
    out.rgbGreen = Clamp8(sg / sw);
    out.rgbRed = Clamp8(sr / sw);
    if (alphaOut) *alphaOut = Clamp8(sa / sw);
    return out;
}

// Swaps width and height and leaves the result at 24 bits even if the source had a palette. The
// pixels are read from a copy, since this picture is replaced at the end.
bool CxImage::Rotate90() {
    if (!IsValid()) return false;
    CxImage src(*this);
    if (src.m_bpp != 24) src.IncreaseBpp(24);
    CxImage out;
    if (!out.Create(m_height, m_width, 24, m_type)) return false;
    bool alpha = src.AlphaIsValid();
    if (alpha) out.AlphaCreate();
    // Clockwise as shown: top-down (tx, ty) of the output takes top-down
    // (ty, H - 1 - tx) of the source. Stored rows are bottom-up.
    const int32_t W = src.m_width, H = src.m_height;
    for (int32_t oy = 0; oy < W; ++oy) {       // output stored row
        int32_t ty = W - 1 - oy;                // output top-down row
        uint8_t* d = out.GetBits(oy);
        for (int32_t tx = 0; tx < H; ++tx) {
            int32_t sxTop = ty, syTop = H - 1 - tx;
            // The two reversals of the row cancel, so sRow equals tx. For a source 3 wide and 2
            // high, the top left of the output takes the bottom left of the source.
            int32_t sRow = H - 1 - syTop;
            std::memcpy(d + 3 * tx, src.GetBits(sRow) + 3 * sxTop, 3);
            if (alpha) out.m_alpha[static_cast<size_t>(oy) * H + tx] = src.m_alpha[static_cast<size_t>(sRow) * W + sxTop];
        }
    }
    *this = std::move(out);
    return true;
}

bool CxImage::Rotate180() {
    if (!IsValid()) return false;
    // Reversing the columns and then the rows is the same as half a turn. Both work in place, keep
    // the depth and carry the alpha along.
    return Mirror() && Flip();
}

bool CxImage::RotateLeft() {
    if (!IsValid()) return false;
    // A quarter turn clockwise followed by half a turn is three quarters clockwise, which is one
    // quarter to the left.
    return Rotate90() && Rotate180();
}

// Turns clockwise for positive angles about the centre. The output grows to hold the whole turned
// picture unless keepSize is set. It is made by going over the output and looking up the source
// position of each pixel, so no gaps appear. The result has 24 bits and goes to dst, or replaces
// this picture when dst is null.
bool CxImage::Rotate2(float angle, CxImage* dst, InterpolationMethod method,
                      OverflowMethod overflow, RGBQUAD* replColor, bool optimizeRightAngles,
                      bool keepSize) {
    if (!IsValid()) return false;
    RGBQUAD repl = replColor ? *replColor : RGBQUAD{255, 255, 255, 0};
    // Brings the angle into one turn; the remainder of a negative angle is negative, so -90
    // becomes 270.
    double a = std::fmod(static_cast<double>(angle), 360.0);
    if (a < 0) a += 360.0;
    // Right angles only move pixels and lose nothing to interpolation. They swap the sides, which
    // is why keepSize rules this shortcut out.
    if (optimizeRightAngles && !keepSize) {
        CxImage work(*this);
        bool done = true;
        // No turn at all: the copy is already the result, so the branch is empty and done stays
        // true.
        if (std::fabs(a) < 1e-6 || std::fabs(a - 360.0) < 1e-6) {
        } else if (std::fabs(a - 90.0) < 1e-6) {
            done = work.Rotate90();
        } else if (std::fabs(a - 180.0) < 1e-6) {
            done = work.IncreaseBpp(24) && work.Rotate180();
        } else if (std::fabs(a - 270.0) < 1e-6) {
            done = work.RotateLeft();
        } else {
            done = false;
        }
        if (done) {
            if (work.m_bpp != 24) work.IncreaseBpp(24);
            if (dst) *dst = std::move(work);
            else *this = std::move(work);
            return true;
        }
    }
    // A 24-bit picture is read where it is (the result replaces it only at the end).
    CxImage wide;
    if (m_bpp != 24) {
        wide = *this;
        if (!wide.IncreaseBpp(24)) return false;
    }
    // No copy is made for a 24-bit picture, so nothing may write to this object until the rows are
    // finished.
    const CxImage& src = m_bpp == 24 ? *this : wide;
    const double rad = a * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(rad), sn = std::sin(rad);
    const int32_t W = src.m_width, H = src.m_height;
    int32_t nw = W, nh = H;
    if (!keepSize) {
        // Size of the box around the turned picture. The small subtraction absorbs rounding noise:
        // at 90 degrees the cosine is not exactly zero, and a height of 50 could come out a hair
        // above 50 and be rounded up to 51.
        nw = static_cast<int32_t>(std::ceil(std::fabs(W * cs) + std::fabs(H * sn) - 1e-6));
        nh = static_cast<int32_t>(std::ceil(std::fabs(W * sn) + std::fabs(H * cs) - 1e-6));
        nw = std::max(1, nw);
        nh = std::max(1, nh);
    }
    // Every pixel of every row is written below, on the threads that take
    // the rows: the output is not cleared first, and its pages are first
    // touched where they are written.
    CxImage out;
    if (!out.CreateUnfilled(nw, nh, 24, m_type)) return false;
    // With transparent overflow the corners need alpha 0, so the output gets a plane even if the
    // source has none.
    bool alpha = src.AlphaIsValid() || overflow == OM_TRANSPARENT;
    if (alpha) out.AlphaCreate();
    // Work in top-down coordinates with y down; clockwise as shown.
    const double scx = W / 2.0, scy = H / 2.0, dcx = nw / 2.0, dcy = nh / 2.0;
    // Filled in only for the B-spline; the other kernels go through SampleKernel and do not look
    // at it.
    SplineJob job{};
    if (method == IM_BSPLINE) {
        job.bits = src.m_bits.data();
        job.alpha = src.m_alpha.empty() ? nullptr : src.m_alpha.data();
        job.stride = src.m_stride, job.W = W, job.H = H, job.nw = nw;
        job.cs = cs, job.sn = sn, job.scx = scx, job.scy = scy, job.dcx = dcx, job.dcy = dcy;
        job.edgeless = overflow == OM_WRAP || overflow == OM_REPEAT || overflow == OM_MIRROR;
        job.repl = repl;
        job.replAlpha = overflow == OM_TRANSPARENT ? 0 : 255;
        job.image = &src;
        job.overflow = overflow;
        // Carries the overflow rule to the spline code, which knows nothing of the picture class.
        // ColorAt writes the alpha straight into the fourth byte.
        job.tap = [](const SplineJob& j, int32_t x, int32_t y, uint8_t* bgra) {
            const CxImage& im = *static_cast<const CxImage*>(j.image);
            const RGBQUAD c = im.ColorAt(x, y, j.overflow, j.repl, bgra + 3);
            bgra[0] = c.rgbBlue, bgra[1] = c.rgbGreen, bgra[2] = c.rgbRed;
        };
    }
    // Every output pixel is sampled on its own: rows on a few threads give
    // the same bytes.
    const int64_t pixels = static_cast<int64_t>(nw) * nh;
    const int32_t cores = UsableCores();
    // Small outputs, below 262144 pixels or 512 x 512, stay on the calling thread, where starting
    // helpers would cost more than it saves. Otherwise there are no more threads than usable
    // processors or rows.
    const int32_t parts = pixels < (int64_t{1} << 18) || cores < 2
                              ? 1
                              : static_cast<int32_t>(std::min<int64_t>({cores, 16, nh}));
    // Threads take blocks of rows as they come free: on a busy machine a
    // thread that waits for a processor holds up no fixed share of the rows.
    constexpr int32_t kBlockRows = 16;
    std::atomic<int32_t> nextRow{0};
    auto rows = [&](int32_t) {
        // The atomic step hands out a block to exactly one thread. With 40 rows the blocks start
        // at 0, 16 and 32, the last one is cut to 8 rows, and a thread that draws 48 or more
        // stops.
        for (int32_t ty0 = nextRow.fetch_add(kBlockRows); ty0 < nh; ty0 = nextRow.fetch_add(kBlockRows)) {
            const int32_t ty1 = std::min(nh, ty0 + kBlockRows);
            for (int32_t ty = ty0; ty < ty1; ++ty) {
                // Work runs top-down while rows are stored bottom-up, so output row ty lands at nh
                // - 1 - ty. No two threads share a row, which is why the writes need no lock.
                uint8_t* d = out.GetBits(nh - 1 - ty);
                uint8_t* da = alpha ? out.m_alpha.data() + static_cast<size_t>(nh - 1 - ty) * nw : nullptr;
                // Clears the padding at the end of the row, which no pixel write reaches and which
                // CreateUnfilled left open.
                std::memset(d + 3 * static_cast<size_t>(nw), 0, static_cast<size_t>(out.m_stride) - 3 * nw);
                if (method == IM_BSPLINE) {
                    SplineRow(job, ty, d, da);
                    continue;
                }
                for (int32_t tx = 0; tx < nw; ++tx) {
                    double px = tx + 0.5 - dcx, py = ty + 0.5 - dcy;
                    // inverse of a clockwise turn
                    double sxTop = px * cs + py * sn + scx - 0.5;
                    double syTop = -px * sn + py * cs + scy - 0.5;
                    float fx = static_cast<float>(sxTop);
                    float fy = static_cast<float>(H - 1 - syTop);  // stored row
                    uint8_t av = 255;
                    RGBQUAD c = src.SampleKernel(fx, fy, method, overflow, repl, alpha ? &av : nullptr);
                    d[3 * tx] = c.rgbBlue;
                    d[3 * tx + 1] = c.rgbGreen;
                    d[3 * tx + 2] = c.rgbRed;
                    if (da) da[tx] = av;
                }
            }
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread takes blocks too, so only parts - 1 helpers are started.
    for (int32_t part = 1; part < parts; ++part) helpers.emplace_back(rows, part);
    rows(0);
    // The helpers hold references to locals of this function, so they must have ended before `out`
    // is moved away.
    for (std::thread& t : helpers) t.join();
    if (dst) *dst = std::move(out);
    else *this = std::move(out);
    return true;
}

// Plain form: bilinear, white corners, right angles without interpolation, and a size that grows
// to fit.
bool CxImage::Rotate(float angle, CxImage* dst) {
    RGBQUAD white{255, 255, 255, 0};
    return Rotate2(angle, dst, IM_BILINEAR, OM_COLOR, &white, true, false);
}

// ---------------------------------------------------------------- tone

bool CxImage::Light(int32_t brightness, int32_t contrast) {
    if (!IsValid()) return false;
    // Contrast is a percentage that stretches levels about 128, and brightness is added
    // afterwards. Level 138 with contrast 50 and brightness 10 gives 10 * 1.5 + 128 + 10 = 153. At
    // contrast -100 the factor is 0 and every level becomes 128 plus the brightness.
    float c = (100.0f + contrast) / 100.0f;
    uint8_t table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = Clamp8i(static_cast<int>(std::lround((i - 128) * c + 128 + brightness)));
    if (m_bpp == 8) {
        // With a palette only its colours change and the pixel indices stay, so the cost does not
        // depend on the size of the picture.
        for (auto& p : m_palette) {
            p.rgbRed = table[p.rgbRed];
            p.rgbGreen = table[p.rgbGreen];
            p.rgbBlue = table[p.rgbBlue];
        }
        return true;
    }
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* row = GetBits(y);
        // All three channels use the same table, so the row is treated as a plain run of bytes;
        // the padding is not touched.
        for (int32_t x = 0; x < m_width * 3; ++x) row[x] = table[row[x]];
    }
    return true;
}

namespace {

// The Gaussian is symmetric: out[j] = k[0] * c[j] + sum over i of
// k[i] * (c[j + i * step] + c[j - i * step]), each pair's sum taken first
// and the weights multiplied and added in one fused step, in the same order
// on vectors and on single samples, so both forms give the same bytes.
// `half` holds k[0] .. k[r]; `src` points at the centre samples.
constexpr size_t kBlur = 64;  // samples of one block: eight vectors of eight

__attribute__((target("avx2,fma"))) void SymmetricTapsAvx2(const float* src, ptrdiff_t step, const float* half,
                                                             int32_t r, float* out, size_t n) {
    // n is a multiple of kBlur: the rows are padded to it.
    for (size_t j0 = 0; j0 < n; j0 += kBlur) {
        // Reads from r * step samples before src to r * step samples after its last one, so the
        // caller has to provide that margin on both sides. The step is 3 for neighbours in a row,
        // which keeps each channel to itself.
        const float* c = src + j0;
        const __m256 k0 = _mm256_set1_ps(half[0]);
        __m256 acc[8];
        for (int v = 0; v < 8; ++v) acc[v] = _mm256_mul_ps(k0, _mm256_loadu_ps(c + 8 * v));
        for (int32_t i = 1; i <= r; ++i) {
            const __m256 w = _mm256_set1_ps(half[i]);
            const float* a = c + i * step;
            const float* b = c - i * step;
            for (int v = 0; v < 8; ++v)
                acc[v] = _mm256_fmadd_ps(w, _mm256_add_ps(_mm256_loadu_ps(a + 8 * v), _mm256_loadu_ps(b + 8 * v)),
                                         acc[v]);
        }
        for (int v = 0; v < 8; ++v) _mm256_storeu_ps(out + j0 + 8 * v, acc[v]);
    }
}

// std::fma rounds once, as the vector instruction does. A separate multiply and add would round
// twice and could differ in the last bit, and so now and then in a byte.
void SymmetricTapsBase(const float* src, ptrdiff_t step, const float* half, int32_t r, float* out, size_t n) {
    for (size_t j = 0; j < n; ++j) {
        const float* c = src + j;
        float acc = half[0] * c[0];
        for (int32_t i = 1; i <= r; ++i) acc = std::fma(half[i], c[i * step] + c[-i * step], acc);
        out[j] = acc;
    }
}

// The vertical taps over the ring's rows (up[i] and down[i]: the rows i before and
// after the centre), then d = s + amount * (s - blur), rounded and clamped,
// where the difference reaches the threshold; n samples of s and d.
__attribute__((target("avx2,fma"))) void BlurSharpenAvx2(const float* const* up, const float* const* down,
                                                           const float* half, int32_t r, const uint8_t* s,
                                                           uint8_t* d, size_t n, float amt, float thr) {
    const __m256 vamt = _mm256_set1_ps(amt), vthr = _mm256_set1_ps(thr), zero = _mm256_setzero_ps();
    const __m256 top = _mm256_set1_ps(255.0f), halfLevel = _mm256_set1_ps(0.5f), two = _mm256_set1_ps(2.0f);
    // Only the sign bit is set, so the and-not further down clears the sign and gives the absolute
    // difference.
    const __m256 sign = _mm256_set1_ps(-0.0f);
    // The packs work within each 128-bit half and leave the groups of four in the order 0, 2, 4,
    // 6, 1, 3, 5, 7; this permutation puts them back in sequence.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (size_t j0 = 0; j0 < n; j0 += kBlur) {
        const __m256 k0 = _mm256_set1_ps(half[0]);
        __m256 acc[8];
        for (int v = 0; v < 8; ++v) acc[v] = _mm256_mul_ps(k0, _mm256_loadu_ps(up[0] + j0 + 8 * v));
        for (int32_t i = 1; i <= r; ++i) {
            const __m256 w = _mm256_set1_ps(half[i]);
            const float* a = down[i] + j0;
            const float* b = up[i] + j0;
            for (int v = 0; v < 8; ++v)
                acc[v] = _mm256_fmadd_ps(w, _mm256_add_ps(_mm256_loadu_ps(a + 8 * v), _mm256_loadu_ps(b + 8 * v)),
                                         acc[v]);
        }
        for (size_t h0 = 0; h0 < kBlur && j0 + h0 < n; h0 += 32) {
            const size_t m = std::min<size_t>(32, n - j0 - h0);
            // The source bytes are copied out before anything is stored, so s and d may be the
            // same row. The zeroed buffer also covers a last group of fewer than 32 samples
            // without reading past the row.
            alignas(32) uint8_t in[32] = {};
            std::memcpy(in, s + j0 + h0, m);
            __m256i q[4];
            for (int v = 0; v < 4; ++v) {
                const __m256 px = _mm256_cvtepi32_ps(
                    _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 8 * v))));
                const __m256 diff = _mm256_sub_ps(px, acc[h0 / 8 + v]);
                __m256 o = _mm256_fmadd_ps(vamt, diff, px);
                // Clamped first and then rounded half up by adding 0.5 and cutting off the
                // fraction; the top value becomes 255.5 and is cut to 255.
                o = _mm256_add_ps(_mm256_min_ps(_mm256_max_ps(o, zero), top), halfLevel);
                o = _mm256_round_ps(o, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
                // The difference is doubled before it is compared, so a threshold of 10 lets
                // through differences of 5 levels and more. Samples below it keep their original
                // byte.
                const __m256 keep =
                    _mm256_cmp_ps(_mm256_mul_ps(_mm256_andnot_ps(sign, diff), two), vthr, _CMP_GE_OQ);
                q[v] = _mm256_cvttps_epi32(_mm256_blendv_ps(px, o, keep));
            }
            const __m256i bytes = _mm256_permutevar8x32_epi32(
                _mm256_packus_epi16(_mm256_packs_epi32(q[0], q[1]), _mm256_packs_epi32(q[2], q[3])), order);
            // The last group may be short. It goes through a buffer so that the bytes after the
            // row are not overwritten.
            if (m == 32) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + j0 + h0), bytes);
            } else {
                alignas(32) uint8_t outBytes[32];
                _mm256_store_si256(reinterpret_cast<__m256i*>(outBytes), bytes);
                std::memcpy(d + j0 + h0, outBytes, m);
            }
        }
    }
}

// The same steps one sample at a time. With s = 100, a blurred value of 90 and amt 0.5 the result
// is 105; a threshold of 20 still allows it because 2 * 10 reaches 20, while 21 keeps the 100.
void BlurSharpenBase(const float* const* up, const float* const* down, const float* half, int32_t r,
                     const uint8_t* s, uint8_t* d, size_t n, float amt, float thr) {
    for (size_t j = 0; j < n; ++j) {
        float acc = half[0] * up[0][j];
        for (int32_t i = 1; i <= r; ++i) acc = std::fma(half[i], down[i][j] + up[i][j], acc);
        const float v = s[j];
        const float diff = v - acc;
        const float o = std::min(std::max(std::fma(amt, diff, v), 0.0f), 255.0f) + 0.5f;
        d[j] = std::fabs(diff) * 2.0f >= thr ? static_cast<uint8_t>(static_cast<int32_t>(o)) : s[j];
    }
}

bool HasAvx2Fma() {
    // Both features are needed, as the vector forms use fused steps on 256-bit registers. Looked
    // up once and then kept.
    static const bool yes = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return yes;
}

}  // namespace

// Runs without a runner, so the parts are done one after another on the calling thread.
bool CxImage::UnsharpMask(float radius, float amount, int32_t threshold) {
    return UnsharpMask(radius, amount, threshold, PartRunner());
}

// A runner has to call part once for each number from 0 to n - 1, in any order or at the same
// time, and may return only when all calls have ended: the parts refer to locals of the caller.
// Without a runner, or with a single part, the work is done here in sequence.
void CxImage::RunParts(const PartRunner& run, int32_t n, const std::function<void(int32_t)>& part) {
    if (run && n > 1) {
        run(n, part);
        return;
    }
    for (int32_t i = 0; i < n; ++i) part(i);
}

bool CxImage::UnsharpMask(float radius, float amount, int32_t threshold, const PartRunner& run, int32_t parts) {
    return UnsharpMask(radius, amount, threshold, run, parts, RowDone());
}

// Sharpens in place by adding back `amount` times the difference from a Gaussian blur. A palette
// picture is first turned into 24 bits and stays so. The alpha plane is not touched. The result
// does not depend on the number of parts.
bool CxImage::UnsharpMask(float radius, float amount, int32_t threshold, const PartRunner& run, int32_t parts,
                          const RowDone& rowDone) {
    if (!IsValid()) return false;
    if (m_bpp != 24 && !IncreaseBpp(24)) return false;
    const int32_t W = m_width, H = m_height;
    // At least one part and no more than there are rows, so that no stripe is empty.
    parts = std::max<int32_t>(1, std::min(parts, H));
    auto stripe = [&](int32_t part, int32_t& y0, int32_t& y1) {
        // Neighbouring stripes share their boundary, so the rows are covered without gap or
        // overlap: 10 rows in 3 parts give 0 to 3, 3 to 6 and 6 to 10, the end not included.
        y0 = static_cast<int32_t>(static_cast<int64_t>(H) * part / parts);
        y1 = static_cast<int32_t>(static_cast<int64_t>(H) * (part + 1) / parts);
    };
    // No amount leaves every byte as it is: nothing to blur.
    if (radius <= 0.0f || amount == 0.0f) {
        // The callback still hears of every row, so a caller that waits for finished rows gets
        // them all even when nothing changes.
        if (rowDone)
            RunParts(run, parts, [&](int32_t part) {
                int32_t y0, y1;
                stripe(part, y0, y1);
                for (int32_t y = y0; y < y1; ++y) rowDone(part, y);
            });
        return true;
    }
    // Separable Gaussian of sigma = radius, cut at 3 sigma.
    int32_t r = std::max(1, static_cast<int32_t>(std::ceil(radius * 3.0f)));
    std::vector<float> k(static_cast<size_t>(2 * r + 1));
    float sum = 0;
    for (int32_t i = -r; i <= r; ++i) {
        k[i + r] = std::exp(-(i * i) / (2.0f * radius * radius));
        sum += k[i + r];
    }
    // Weights that add up to one leave flat areas unchanged, so their difference from the blur is
    // close to zero and nothing is sharpened there.
    for (auto& v : k) v /= sum;
    const float* half = k.data() + r;  // k[r + i] == k[r - i]
    const size_t rowLen = static_cast<size_t>(W) * 3;
    // Sample count rounded up to whole blocks of 64: 100 pixels are 300 samples and take 320. The
    // vector forms work on whole blocks and need that room in the ring rows.
    const size_t rowPad = (rowLen + kBlur - 1) / kBlur * kBlur;
    const int32_t taps = 2 * r + 1;
    // Rows, then columns, edge samples repeated. Each stripe blurs the rows
    // it reaches itself in a ring of rows and writes its own rows in place,
    // each after the last window that reads it has been taken. The rows next
    // to a stripe belong to its neighbours, which may have written them
    // already: those are kept as they were before any stripe starts.
    std::vector<std::vector<uint8_t>> halo(static_cast<size_t>(parts));
    for (int32_t part = 0; part < parts; ++part) {
        int32_t y0, y1;
        stripe(part, y0, y1);
        std::vector<uint8_t>& h = halo[static_cast<size_t>(part)];
        h.resize(rowLen * static_cast<size_t>(2 * r));
        for (int32_t i = 0; i < r; ++i) {
            // The first r slots hold the rows just before the stripe, the next r those just after
            // it. At the ends of the picture the outermost row is repeated, which keeps the slot
            // arithmetic in `source` the same for every stripe.
            const int32_t below = std::max(0, y0 - r + i), above = std::min(H - 1, y1 + i);
            std::memcpy(h.data() + rowLen * static_cast<size_t>(i), GetBits(below), rowLen);
            std::memcpy(h.data() + rowLen * static_cast<size_t>(r + i), GetBits(above), rowLen);
        }
    }
    const bool avx2 = HasAvx2Fma();
    const float amt = amount, thr = static_cast<float>(threshold);
    // The parts may run at the same time: each writes only the rows of its own stripe and reads
    // other rows only from its halo, which is no longer changed.
    RunParts(run, parts, [&](int32_t part) {
        int32_t y0, y1;
        stripe(part, y0, y1);
        const std::vector<uint8_t>& h = halo[static_cast<size_t>(part)];
        // Samples of a padded row: the edge pixels repeated r times each side,
        // then room for the last block's reads.
        std::vector<float> pad(rowPad + static_cast<size_t>(6 * r) + kBlur);
        // Every sample of a ring row is written before it is read.
        std::unique_ptr<float[]> ring(new float[rowPad * static_cast<size_t>(taps)]);
        // Which source row each place in the ring holds; -1 marks a place not yet filled.
        std::vector<int32_t> held(static_cast<size_t>(taps), -1);
        auto source = [&](int32_t y) -> const uint8_t* {
            // Rows of the stripe are read from the picture itself. That is correct because a row
            // is blurred across into the ring before it is sharpened, and stays there until no
            // later window needs it.
            if (y >= y0 && y < y1) return GetBits(y);
            // Slot 0 is row y0 - r. With y0 = 10 and r = 3, row 8 is found in slot 1; rows after
            // the stripe follow from slot r on.
            if (y < y0) return h.data() + rowLen * static_cast<size_t>(std::max(0, y - (y0 - r)));
            return h.data() + rowLen * static_cast<size_t>(r + std::min(r - 1, y - y1));
        };
        // Returns row y blurred horizontally, computing it only if the ring does not hold it yet.
        // Moving down by one row therefore costs one new row and not a whole window. The pointer
        // stays good until row y + taps takes the same place.
        auto across = [&](int32_t y) -> const float* {
            float* dst = ring.get() + rowPad * static_cast<size_t>(y % taps);
            if (held[static_cast<size_t>(y % taps)] == y) return dst;
            held[static_cast<size_t>(y % taps)] = y;
            const uint8_t* s = source(y);
            float* inner = pad.data() + static_cast<size_t>(r) * 3;
            for (size_t j = 0; j < rowLen; ++j) inner[j] = s[j];
            // r copies of the first pixel go before the row and r copies of the last one after it,
            // channel by channel, so the taps need no edge test.
            for (int32_t x = 0; x < r; ++x)  // edge pixels repeated
                for (int32_t c = 0; c < 3; ++c) {
                    pad[static_cast<size_t>(x) * 3 + c] = s[c];
                    pad[static_cast<size_t>(x + r + W) * 3 + c] = s[rowLen - 3 + c];
                }
            // The vector form fills the padded length. The samples beyond rowLen mean nothing and
            // do not reach the picture.
            if (avx2) SymmetricTapsAvx2(inner, 3, half, r, dst, rowPad);
            else SymmetricTapsBase(inner, 3, half, r, dst, rowLen);
            return dst;
        };
        std::vector<const float*> up(static_cast<size_t>(r) + 1), down(static_cast<size_t>(r) + 1);
        for (int32_t y = y0; y < y1; ++y) {
            // The rows of a window are consecutive, so they take distinct places in the ring.
            for (int32_t i = 0; i <= r; ++i) {
                // Entry 0 of both lists is the centre row. Clamping repeats the first or last row,
                // so near the edge several entries may point at the same ring row.
                up[static_cast<size_t>(i)] = across(std::max(0, y - i));
                down[static_cast<size_t>(i)] = across(std::min(H - 1, y + i));
            }
            uint8_t* row = GetBits(y);
            // Source and target are the same row. The window has already been taken from the ring,
            // so overwriting the row does not disturb the ones that follow.
            if (avx2) BlurSharpenAvx2(up.data(), down.data(), half, r, row, row, rowLen, amt, thr);
            else BlurSharpenBase(up.data(), down.data(), half, r, row, row, rowLen, amt, thr);
            // Called when the row is final, on whichever thread runs the part, with y counted as
            // stored from the bottom. With a parallel runner calls for different parts may
            // overlap.
            if (rowDone) rowDone(part, y);
        }
    });
    return true;
}

// ---------------------------------------------------------------- drawing

bool CxImage::Draw(CxImage& dst, int32_t x, int32_t y, int32_t w, int32_t h, bool smooth) const {
    // The target must be 24-bit, while the source may have a palette. x and y give the top left
    // corner, counted top-down, and may be negative. A width or height of 0 fails; a negative one
    // stands for the picture's own size.
    if (!IsValid() || !dst.IsValid() || dst.m_bpp != 24 || w == 0 || h == 0) return false;
    if (w < 0) w = m_width;
    if (h < 0) h = m_height;
    const int32_t DW = dst.m_width, DH = dst.m_height;
    int32_t x0 = std::max(0, x), y0 = std::max(0, y);
    // The sum is taken in 64 bits, so a far right position plus a large width cannot wrap around.
    // If the picture lies wholly outside the target the ranges are empty and nothing is drawn.
    int32_t x1 = static_cast<int32_t>(std::min<int64_t>(DW, static_cast<int64_t>(x) + w));
    int32_t y1 = static_cast<int32_t>(std::min<int64_t>(DH, static_cast<int64_t>(y) + h));
    const float sx = static_cast<float>(m_width) / w, sy = static_cast<float>(m_height) / h;
    const bool same = w == m_width && h == m_height;
    const bool hasAlpha = AlphaIsValid();
    // Needs the same size, matching depth and no alpha. Testing x0 < x1 in the loop keeps a
    // negative span from becoming a huge length.
    if (same && m_bpp == 24 && !hasAlpha) {  // every pixel as it is: the rows' spans copied
        for (int32_t ty = y0; ty < y1 && x0 < x1; ++ty)
            std::memcpy(dst.GetBits(DH - 1 - ty) + 3 * static_cast<size_t>(x0),
                        GetBits(m_height - 1 - (ty - y)) + 3 * static_cast<size_t>(x0 - x),
                        3 * static_cast<size_t>(x1 - x0));
        return true;
    }
    for (int32_t ty = y0; ty < y1; ++ty) {
        uint8_t* d = dst.GetBits(DH - 1 - ty);
        for (int32_t tx = x0; tx < x1; ++tx) {
            RGBQUAD c;
            uint8_t a = 255;
            if (same || !smooth) {
                // When scaling without smoothing the position is cut down to a source pixel, and
                // the minimum keeps float rounding from stepping past the last column.
                int32_t sxp = same ? tx - x : std::min(m_width - 1, static_cast<int32_t>((tx - x) * sx));
                int32_t syTop = same ? ty - y : std::min(m_height - 1, static_cast<int32_t>((ty - y) * sy));
                int32_t row = m_height - 1 - syTop;
                if (m_bpp == 8) {
                    uint8_t idx = m_bits[static_cast<size_t>(row) * m_stride + sxp];
                    // A pixel with the transparent index is skipped, so the target shows through
                    // there.
                    if (m_transIndex >= 0 && idx == m_transIndex) continue;
                    c = GetPaletteColor(idx);
                } else {
                    const uint8_t* p = m_bits.data() + static_cast<size_t>(row) * m_stride + 3 * static_cast<size_t>(sxp);
                    c.rgbBlue = p[0];
                    c.rgbGreen = p[1];
                    c.rgbRed = p[2];
                }
                if (hasAlpha) a = m_alpha[static_cast<size_t>(row) * m_width + sxp];
            } else {
                float fx = (tx - x + 0.5f) * sx - 0.5f;
                float fyTop = (ty - y + 0.5f) * sy - 0.5f;
                RGBQUAD repl{};
                if (m_bpp == 8) {
                    // This is reached at the first pixel, before anything has been drawn, and the
                    // copy then draws the whole area. The copy has 24 bits, so the call does not
                    // come back here.
                    CxImage tmp(*this);
                    // Rare: smoothing a paletted picture; expand once.
                    tmp.IncreaseBpp(24);
                    // The index loses its meaning in the expanded copy, so transparency is turned
                    // into alpha 0 first, by looking up the indices in this picture. Alpha the
                    // picture already had is kept elsewhere.
                    if (m_transIndex >= 0) {
                        tmp.AlphaCreate();
                        for (int32_t yy = 0; yy < m_height; ++yy)
                            for (int32_t xx = 0; xx < m_width; ++xx)
                                if (GetPixelIndex(xx, yy) == m_transIndex) tmp.AlphaSet(xx, yy, 0);
                    }
                    return tmp.Draw(dst, x, y, w, h, smooth);
                }
                // The vertical position was worked out top-down and is turned into a stored row
                // here. Repeating the edge pixels keeps the border from fading into a fill colour.
                c = SampleKernel(fx, m_height - 1 - fyTop, IM_BILINEAR, OM_REPEAT, repl,
                                 hasAlpha ? &a : nullptr);
            }
            uint8_t* p = d + 3 * static_cast<size_t>(tx);
            if (a == 255) {
                p[0] = c.rgbBlue;
                p[1] = c.rgbGreen;
                p[2] = c.rgbRed;
            } else if (a != 0) {
                // Weighted mean of source and target, cut down to a whole level. With a = 128, a
                // source of 200 over a target of 100 gives (25600 + 12700) / 255 = 150. Alpha 0
                // leaves the target alone, and the target's own alpha plane is not updated.
                p[0] = static_cast<uint8_t>((c.rgbBlue * a + p[0] * (255 - a)) / 255);
                p[1] = static_cast<uint8_t>((c.rgbGreen * a + p[1] * (255 - a)) / 255);
                p[2] = static_cast<uint8_t>((c.rgbRed * a + p[2] * (255 - a)) / 255);
            }
        }
    }
    return true;
}

}  // namespace cximage
