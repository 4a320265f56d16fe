// Our raster image class for the printer SDKs: 24-bit or 8-bit paletted pixels,
// blue-green-red, rows bottom-up padded to 4 bytes, with an optional separate
// 8-bit alpha plane laid out the same way (one byte per pixel, bottom-up).
// Decodes BMP (our own), JPEG, PNG, GIF and TIFF; encodes BMP, PNG and JPEG.
// Plain C++17, no Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace cximage {

// Memory of a picture's pixels. A large picture gets whole 2 MiB pages
// (asked for as transparent huge pages): the print planes and rotations walk
// it down its columns, where on 4 KiB pages every row is a page of its own
// and a TLB miss (most of the planes' time, measured); a 2 MiB page holds
// hundreds of rows. Smaller ones, and every one in a sanitizer build (whose
// checks only cover its own heap), come from the ordinary heap.
void* AllocatePixels(size_t bytes);
void FreePixels(void* p, size_t bytes) noexcept;
// The 2 MiB-aligned mapping AllocatePixels gives a large picture; bad_alloc
// when there is none.
void* MapPixels(size_t bytes);
void UnmapPixels(void* p, size_t bytes) noexcept;

// Format identifiers, numbered as the SDKs store them.
enum ImageFormat : int32_t {
    CXIMAGE_FORMAT_UNKNOWN = 0,
    CXIMAGE_FORMAT_BMP = 1,
    CXIMAGE_FORMAT_GIF = 2,
    CXIMAGE_FORMAT_JPG = 3,
    CXIMAGE_FORMAT_PNG = 4,
    CXIMAGE_FORMAT_ICO = 5,
    CXIMAGE_FORMAT_TIF = 6,
    CXIMAGE_FORMAT_TGA = 7,
    CXIMAGE_FORMAT_PCX = 8,
    CXIMAGE_FORMAT_WBMP = 9,
    CXIMAGE_FORMAT_WMF = 10,
    CXIMAGE_FORMAT_JP2 = 11,
    CXIMAGE_FORMAT_JPC = 12,
    CXIMAGE_FORMAT_PGX = 13,
    CXIMAGE_FORMAT_PNM = 14,
    CXIMAGE_FORMAT_RAS = 15,
    CXIMAGE_FORMAT_MNG = 17,
    CXIMAGE_FORMAT_SKA = 18,
    CXIMAGE_FORMAT_RAW = 19,
    CXIMAGE_FORMAT_PSD = 20,
};

struct RGBQUAD {
    uint8_t rgbBlue = 0;
    uint8_t rgbGreen = 0;
    uint8_t rgbRed = 0;
    uint8_t rgbReserved = 0;
};

// Interpolation kernels of Rotate2 and of pixel sampling.
enum InterpolationMethod : int32_t {
    IM_NEAREST_NEIGHBOUR = 1,
    IM_BILINEAR = 2,
    IM_BSPLINE = 3,
    IM_BICUBIC = 4,
    IM_BICUBIC2 = 5,
    IM_LANCZOS = 6,
    IM_BOX = 7,
    IM_HERMITE = 8,
    IM_HAMMING = 9,
    IM_SINC = 10,
    IM_BLACKMAN = 11,
    IM_BESSEL = 12,
    IM_GAUSSIAN = 13,
    IM_QUADRATIC = 14,
    IM_MITCHELL = 15,
    IM_CATROM = 16,
    IM_HANNING = 17,
    IM_POWER = 18,
};

// What a sample outside the picture takes.
enum OverflowMethod : int32_t {
    OM_COLOR = 1,       // the given colour
    OM_BACKGROUND = 2,  // the given colour too (we keep no separate background)
    OM_TRANSPARENT = 3, // transparent (alpha 0), colour as given
    OM_WRAP = 4,
    OM_REPEAT = 5,
    OM_MIRROR = 6,
};

class CxImage {
public:
    // Hostile headers cannot make a decoder allocate more than this.
    static constexpr int64_t kMaxPixels = 128LL * 1024 * 1024;

    CxImage() = default;
    explicit CxImage(int32_t type) : m_type(type) {}
    CxImage(const CxImage& other) = default;
    CxImage& operator=(const CxImage& other) = default;
    CxImage(CxImage&&) noexcept = default;
    CxImage& operator=(CxImage&&) noexcept = default;
    virtual ~CxImage() = default;

    // A white-free, zero-filled picture; bpp 8 or 24 (1 and 4 are taken as 8).
    bool Create(int32_t width, int32_t height, int32_t bpp, int32_t type = 0);
    void Destroy();
    bool IsValid() const { return !m_bits.empty(); }

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    int32_t GetBpp() const { return m_bpp; }
    int32_t GetEffWidth() const { return m_stride; }  // bytes per row
    size_t GetSize() const { return m_bits.size(); }
    int32_t GetType() const { return m_type; }
    void SetType(int32_t type) { m_type = type; }
    // Row 0 is the bottom row.
    uint8_t* GetBits(int32_t row = 0);
    const uint8_t* GetBits(int32_t row = 0) const;
    const char* GetLastError() const { return m_lastError.c_str(); }
    void SetLastError(const std::string& text) { m_lastError = text; }

    // ---- palette (8-bit pictures)
    bool IsIndexed() const { return m_bpp == 8; }
    int32_t GetNumColors() const { return m_bpp == 8 ? 256 : 0; }
    void SetPalette(const std::vector<RGBQUAD>& palette);
    void SetGrayPalette();
    RGBQUAD GetPaletteColor(int32_t index) const;
    int32_t GetTransIndex() const { return m_transIndex; }
    void SetTransIndex(int32_t index) { m_transIndex = index; }
    bool IsGrayScale() const;

    // ---- pixels; y counts from the bottom as the rows are stored
    bool IsInside(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }
    uint8_t GetPixelIndex(int32_t x, int32_t y) const;
    RGBQUAD GetPixelColor(int32_t x, int32_t y, bool withAlpha = true) const;
    void SetPixelColor(int32_t x, int32_t y, RGBQUAD c, bool setAlpha = false);
    void Clear(uint8_t value = 0);

    // ---- alpha plane
    bool AlphaCreate();  // fully opaque
    void AlphaDelete() { m_alpha.clear(); }
    bool AlphaIsValid() const { return !m_alpha.empty(); }
    uint8_t AlphaGet(int32_t x, int32_t y) const;
    void AlphaSet(int32_t x, int32_t y, uint8_t level);
    void AlphaSet(uint8_t level);
    uint8_t* AlphaGetPointer(int32_t x = 0, int32_t y = 0);
    const uint8_t* AlphaGetPointer(int32_t x = 0, int32_t y = 0) const;
    void AlphaInvert();

    // ---- decoding and encoding
    bool Decode(const uint8_t* data, size_t length, int32_t type);
    bool Decode(FILE* file, int32_t type);
    bool Load(const char* path, int32_t type);
    bool Encode(std::vector<uint8_t>& out, int32_t type) const;
    bool Save(const char* path, int32_t type) const;
    // The format the first bytes show; 0 when none of ours.
    static int32_t DetectType(const uint8_t* data, size_t length);
    void SetJpegQuality(int32_t quality) { m_jpegQuality = quality; }
    // ICC profile read from a PNG or TIFF (JPEG profiles are read by the SDK).
    const std::vector<uint8_t>& GetIccProfile() const { return m_icc; }

    // ---- transforms
    bool IncreaseBpp(int32_t bpp);  // 8 -> 24
    bool GrayScale();               // to 8-bit with a grey palette
    bool Mirror();                  // left-right
    bool Flip();                    // top-bottom
    // Rectangle in top-down picture coordinates, right and bottom exclusive;
    // edges are clamped to the picture. Into dst, or in place when null.
    bool Crop(int32_t left, int32_t top, int32_t right, int32_t bottom, CxImage* dst = nullptr);
    // mode 0: bilinear, area-averaged when shrinking; 1: nearest; 2: bicubic.
    bool Resample(int32_t newWidth, int32_t newHeight, int32_t mode = 1, CxImage* dst = nullptr);
    // Clockwise as shown (top row up) by angle degrees, enlarging to the
    // rotated bounds; uncovered pixels are white. Bilinear sampling.
    bool Rotate(float angle, CxImage* dst = nullptr);
    // Same with a chosen kernel and overflow rule; keepSize keeps the
    // picture's own size; pixels outside the source take `replColor`.
    bool Rotate2(float angle, CxImage* dst, InterpolationMethod method, OverflowMethod overflow,
                 RGBQUAD* replColor = nullptr, bool optimizeRightAngles = true,
                 bool keepSize = false);
    bool Rotate90();   // clockwise
    bool RotateLeft(); // counter-clockwise
    bool Rotate180();
    // brightness -255..255 added, contrast -100..100 (percent around 128).
    bool Light(int32_t brightness, int32_t contrast = 0);
    bool UnsharpMask(float radius = 5.0f, float amount = 0.5f, int32_t threshold = 0);
    // Runs part(i) for every i below n and returns when all have ended,
    // some of them at once on other threads.
    using PartRunner = std::function<void(int32_t n, const std::function<void(int32_t)>& part)>;
    // The same, its rows cut into `parts` stripes handed to `run` (none:
    // one after the other on the caller's thread); the bytes do not depend
    // on the cut.
    bool UnsharpMask(float radius, float amount, int32_t threshold, const PartRunner& run, int32_t parts = 1);
    // Called with a stripe (below parts) and one of its rows (stored order)
    // once the row's bytes are final, on the stripe's thread; every row
    // once, also when nothing changes.
    using RowDone = std::function<void(int32_t part, int32_t y)>;
    // The same, rowDone working on each row as it is finished, while the
    // row is still in the cache.
    bool UnsharpMask(float radius, float amount, int32_t threshold, const PartRunner& run, int32_t parts,
                     const RowDone& rowDone);
    // Box shrink: every destination pixel is the mean of the source pixels
    // its box covers (alpha too). Only for sizes no larger than the picture.
    bool QIShrink(int32_t newWidth, int32_t newHeight, CxImage* dst = nullptr);
    // Anisotropic nearest-pixel scale by (sx, sy): width trunc(w * sx) and
    // height trunc(h * sy), at least 1 each.
    bool Scale(double sx, double sy, CxImage* dst = nullptr);
    // Saturation change in HSL space: S (0..255) + delta, clamped.
    bool Saturate(int32_t delta);
    // grey = (R*306 + G*601 + B*117) >> 10; black below level, white else.
    bool Threshold(int32_t level);
    // Reduces a 24-bit picture to 8 bits with the standard 256-colour
    // palette (nearest colour, no error diffusion). Index 0 is black and
    // index 255 white.
    bool DecreaseBpp8Std();
    static const std::vector<RGBQUAD>& StandardPalette();
    // HSL helpers on 0..255 components (hue 0..255 around the circle).
    static RGBQUAD RGBtoHSL(RGBQUAD rgb);
    static RGBQUAD HSLtoRGB(RGBQUAD hsl);

    // The kernel sample of Rotate2's interpolations (exposed for tests).
    static float KernelValue(InterpolationMethod method, float x);

    // Paints this picture onto dst (24-bit) at the top-down rectangle
    // (x, y, w, h), stretched; alpha and the transparent index are honoured.
    // smooth: bilinear sampling. False when w or h is 0 or dst is not 24-bit.
    bool Draw(CxImage& dst, int32_t x, int32_t y, int32_t w, int32_t h, bool smooth) const;

private:
    static void RunParts(const PartRunner& run, int32_t n, const std::function<void(int32_t)>& part);
    bool DecodeBmp(const uint8_t* data, size_t length);
    bool DecodePng(const uint8_t* data, size_t length);
    bool DecodeJpeg(const uint8_t* data, size_t length);
    bool DecodeGif(const uint8_t* data, size_t length);
    bool DecodeTiff(const uint8_t* data, size_t length);
    bool EncodeBmp(std::vector<uint8_t>& out) const;
    bool EncodePng(std::vector<uint8_t>& out) const;
    bool EncodeJpeg(std::vector<uint8_t>& out) const;
    RGBQUAD SampleKernel(float fx, float fy, InterpolationMethod method, OverflowMethod overflow,
                         const RGBQUAD& repl, uint8_t* alphaOut) const;
    RGBQUAD ColorAt(int32_t x, int32_t y, OverflowMethod overflow, const RGBQUAD& repl,
                    uint8_t* alphaOut) const;

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_bpp = 0;
    int32_t m_stride = 0;
    int32_t m_type = 0;
    int32_t m_transIndex = -1;
    int32_t m_jpegQuality = 90;
    // Pixel bytes: sized without being filled, so a picture whose every
    // byte is about to be written (a rotation's output) is not cleared
    // first; everything else fills what it sizes. Large pictures live on
    // 2 MiB pages (see AllocatePixels).
    template <class T>
    struct UnfilledAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UnfilledAllocator<U>;
        };
        UnfilledAllocator() = default;
        template <class U>
        UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}
        T* allocate(size_t n) {
            if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
            return static_cast<T*>(AllocatePixels(n * sizeof(T)));
        }
        void deallocate(T* p, size_t n) noexcept { FreePixels(p, n * sizeof(T)); }
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    using Bytes = std::vector<uint8_t, UnfilledAllocator<uint8_t>>;
    // Create without filling: the caller writes every byte of every row.
    bool CreateUnfilled(int32_t width, int32_t height, int32_t bpp, int32_t type);
    Bytes m_bits;
    std::vector<uint8_t> m_alpha;
    std::vector<RGBQUAD> m_palette;
    std::vector<uint8_t> m_icc;
    std::string m_lastError;
};

}  // namespace cximage
