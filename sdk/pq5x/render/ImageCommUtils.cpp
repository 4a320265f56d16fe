// Small helpers around CxImage pictures: size and data queries, colour and alpha edits, file type
// detection, PNG saving, and the rendering of SVG to PNG bytes. The queries share one check of the
// handle and clear their outputs before it, so a failed call leaves zeros or null behind. Rows are
// stored bottom up, so code that thinks from the top flips the row index. The SVG path doesn't
// touch CxImage pictures: librsvg draws on a cairo surface, the pixels are converted to plain
// RGBA, and stb encodes them into a buffer that the caller releases with SVG2PNGFree.
#define VT_LOG_SOURCE "ImageCommUtils"
#include "render/ImageCommUtils.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "runtime/VTLog.h"

namespace vtpq5x {

namespace {
// Gives 0 for a usable picture, so callers can return any non-zero result as it is. The null test
// has to come first, as IsValid is called through the pointer.
VTRESULT ImageCheck(const CxImage* image) {
    if (!image) {
        VTRESULT r = PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
        VT_LOG_ERROR_CODE("Image handle is 0!", r);
        return r;
    }
    if (!image->IsValid()) {
        VTRESULT r = PRTDRAW_ERROR_CXIMAGE_NOT_VALID;
        VT_LOG_ERROR_CODE("CxImage is unavailable!", r);
        return r;
    }
    return 0;
}
}  // namespace

// Either output may be null when the caller wants only the other one.
VTRESULT GetImageSize(const CxImage* image, int32_t* width, int32_t* height) {
    if (width) *width = 0;
    if (height) *height = 0;
    if (VTRESULT r = ImageCheck(image)) return r;
    if (width) *width = image->GetWidth();
    if (height) *height = image->GetHeight();
    return 0;
}

// The stride is the bytes from one stored row to the next. It can be larger than width times bytes
// per pixel, so rows have to be stepped with it.
VTRESULT GetImageStride(const CxImage* image, int32_t* stride) {
    if (stride) *stride = 0;
    if (VTRESULT r = ImageCheck(image)) return r;
    if (stride) *stride = image->GetEffWidth();
    return 0;
}

// Hands out the picture's own memory, not a copy: writing through it changes the picture, and the
// caller must not free it. It points at stored row 0, which is the bottom row of the picture.
VTRESULT GetImageData(CxImage* image, uint8_t** data) {
    if (data) *data = nullptr;
    if (VTRESULT r = ImageCheck(image)) return r;
    if (data) *data = image->GetBits(0);
    return 0;
}

// 24-bit is answered directly because padding at the row's end would distort the division: a row
// one pixel wide padded to 4 bytes would give 4 instead of 3. A null or invalid picture gives 0.
int32_t GetImageBytesPerPixel(const CxImage* image) {
    if (!image || !image->IsValid()) return 0;
    if (image->GetBpp() == 24) return 3;
    return image->GetEffWidth() / image->GetWidth();
}

// Keys are packed with red in the high byte: 255, 128, 0 becomes 0xFF8000. A key with bits above
// the lowest 24 never matches. Without a key list only pure black matches.
bool IsColorMatched(uint8_t r, uint8_t g, uint8_t b, const int32_t* keys, int32_t count) {
    int32_t key = (r << 16) | (g << 8) | b;
    if (!keys || count <= 0) return key == 0;
    for (int32_t i = 0; i < count; ++i)
        if (keys[i] == key) return true;
    return false;
}

// Only exact white is cleared: 255, 255, 254 keeps the alpha it had. Colour bytes stay as they are
// once the picture has 24 bits. A null or invalid picture isn't treated as an error; nothing is
// done and 0 comes back.
VTRESULT WhiteColor2Transparent(CxImage* image) {
    if (!image || !image->IsValid()) return 0;
    if (image->GetBpp() < 24) image->IncreaseBpp(24);
    if (!image->AlphaIsValid() && !image->AlphaCreate()) return 0;
    const int32_t w = image->GetWidth(), h = image->GetHeight();
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* p = image->GetBits(y);
        uint8_t* a = image->AlphaGetPointer(0, y);
        for (int32_t x = 0; x < w; ++x)
            if (p[3 * x] == 255 && p[3 * x + 1] == 255 && p[3 * x + 2] == 255) a[x] = 0;
    }
    return 0;
}

// Compares the leading bytes with known file beginnings, for example "GIF8" gives 2. Each result
// has its own first byte or bytes, so the order of the tests doesn't matter. 0 means either fewer
// than 8 bytes or no match, and only the second is logged. At most four bytes are compared, yet
// the minimum of 8 holds for all types.
int32_t GetImageTypeFromFileHeader(const uint8_t* b, int32_t n) {
    if (!b || n < 8) return 0;
    if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return 3;
    if (b[0] == 0x89 && b[1] == 0x50 && b[2] == 0x4E) return 4;
    if (b[0] == 0x42 && b[1] == 0x4D) return 1;
    if ((b[0] == 0x49 && b[1] == 0x20 && b[2] == 0x49) || (b[0] == 0x49 && b[1] == 0x49 && b[2] == 0x2A))
        return 6;
    if ((b[0] == 0x4D && b[1] == 0x4D && b[2] == 0x00 && (b[3] == 0x2A || b[3] == 0x2B)) ||
        (b[0] == 0x4D && b[1] == 0x4D && b[2] == 0x2A))
        return 6;
    if (b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0) return 5;
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') return 2;
    VT_LOG_WARN("Can't not analyze the picture type!");
    return 0;
}

// Reads just the 8 bytes the header test asks for, so a shorter file is an error even if its
// beginning would match. An unknown beginning is no error: the result is 0 and type is set to 0.
// On an error type is left untouched, and it may be null.
VTRESULT GetCxImageTypeFromFile(const std::string& path, int32_t* type) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::string msg = "Open file [" + path + "] failed!";
        VTRESULT r = PRTDRAW_ERROR_OPEN_FILE_FAILED;
        VT_DETAIL_ERROR(msg.c_str(), r);
        return r;
    }
    uint8_t head[8];
    size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got < 8) {
        std::string msg = "The length of read " + path + " file is too small.";
        VTRESULT r = PRTDRAW_ERROR_FILE_SIZE_TOO_SMALL;
        VT_DETAIL_ERROR(msg.c_str(), r);
        return r;
    }
    if (type) *type = GetImageTypeFromFileHeader(head, 8);
    return 0;
}

// A null picture counts as nothing to save and gives 0, so success doesn't prove that a file was
// written.
VTRESULT SaveImageToPNG(const CxImage* image, const std::string& path) {
    if (!image) return 0;
    if (!image->Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG)) {
        VT_LOG_ERROR("CxImage save failed!\n");
        return PRTDRAW_ERROR_SAVE_IMAGE_FAILED;
    }
    return 0;
}

// Makes the four corner triangles transparent that lie around a w x h rectangle turned by the
// angle, within its bounding picture. Only alpha is set to 0; colours and the remaining alpha
// stay. An angle of exactly 0 returns before the handle is even looked at.
VTRESULT CornerClipping(CxImage* image, int32_t w, int32_t h, double angle) {
    if (angle == 0.0) return 0;
    if (!image) {
        VT_LOG_ERROR_CODE("Image handle is 0!", PRTDRAW_ERROR_IMAGE_HANDLE_NULL);
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    if (image->GetBpp() < 24 && !image->IncreaseBpp(24)) {
        VT_LOG_ERROR_CODE("Failed to call cximage IncreaseBpp.", PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED;
    }
    if (!image->AlphaIsValid() && !image->AlphaCreate()) {
        VT_LOG_ERROR_CODE("Failed to call cximage AlphaCreate.", PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED;
    }
    // Brings the angle into 0..360 and then into the first quarter turn. A half turn gives the
    // same outline, so 200 acts as 20. A quarter turn exchanges the sides, hence swap: 120 becomes
    // 30 with w and h exchanged, and -30 becomes 330, then 60, also exchanged.
    double t0 = angle;
    while (t0 > 360) t0 -= 360;
    while (t0 < 0) t0 += 360;
    bool swap = false;
    if (t0 > 90 && t0 < 180) { t0 -= 90; swap = true; }
    else if (t0 > 180 && t0 < 270) { t0 -= 180; }
    else if (t0 > 270 && t0 < 360) { t0 -= 270; swap = true; }
    const double rad = t0 * 3.14159265358979323846 / 180.0;
    // B is the height of the top left triangle and cw the width of the top right one. For w = 200,
    // h = 100 and 30 degrees they are 86.6 and 173.2.
    const double B = (swap ? w : h) * std::cos(rad);
    const double cw = (swap ? h : w) * std::cos(rad);
    const int64_t C = cw > 0 ? static_cast<int64_t>(cw) : 0;
    const double t = std::tan(rad);
    const int32_t W = image->GetWidth(), H = image->GetHeight();
    // Top-down (x, yTop) to the stored alpha.
    auto clear = [&](int64_t x, int64_t yTop) {
        if (x < 0 || yTop < 0 || x >= W || yTop >= H) return;
        image->AlphaSet(static_cast<int32_t>(x), static_cast<int32_t>(H - 1 - yTop), 0);
    };
    // The tangent grows without bound towards 90 degrees, and converting a double too large for
    // int64 is undefined, so the value is cut off first. The std::min with the picture's side then
    // limits it further.
    auto cap = [](double v) { return v > 1e9 ? static_cast<int64_t>(1e9) : static_cast<int64_t>(v); };
    // Row k loses (B - k) * tan pixels, shrinking to none at k = B: with the numbers above, row 10
    // loses 76.6 * 0.577 = 44. The bottom right corner is the same triangle turned by 180 degrees.
    for (int64_t k = 0; k < B && k < H; ++k) {
        int64_t n = std::min<int64_t>(cap((B - k) * t), W);
        for (int64_t i = 0; i < n; ++i) clear(i, k);                  // top-left
        for (int64_t i = 0; i < n; ++i) clear(W - 1 - i, H - 1 - k);  // bottom-right
    }
    // The other two corners are walked by column instead of row, so the same tangent gives the
    // length of each cleared strip.
    for (int64_t k = 0; k < C && k < W; ++k) {
        int64_t n = std::min<int64_t>(cap((C - k) * t), H);
        for (int64_t i = 0; i < n; ++i) clear(W - 1 - k, i);          // top-right
        for (int64_t i = 0; i < n; ++i) clear(k, H - 1 - i);          // bottom-left
    }
    return 0;
}

// Removes nothing itself: it only reports where the ink starts, as an offset from the left and
// from the top. If no ink is found the outputs keep their old values and the result is still 0, so
// the caller has to initialise them. Either pointer may be null to skip that search.
int32_t RemoveTextPaddingArea(CxImage* image, int32_t* left, int32_t* top) {
    if (!image) {
        VT_LOG_ERROR("RemoveTextPaddingArea failed![SysErr:%d ErrCode:%d]", 0, PRTDRAW_ERROR_IMAGE_HANDLE_NULL);
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    int32_t w = 0, h = 0;
    if (VTRESULT r = GetImageSize(image, &w, &h)) {
        VT_LOG_ERROR("GetImageSize failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
        return static_cast<int32_t>(VTResultCode(r));
    }
    const int32_t bpp = GetImageBytesPerPixel(image);
    // Ink: none of the three bytes is 255 (so pure red is never ink).
    auto ink = [&](int32_t x, int32_t yTop) {
        const uint8_t* p = image->GetBits(h - 1 - yTop) + static_cast<size_t>(x) * bpp;
        // Below three bytes per pixel there are no separate colour bytes to compare, so the first
        // byte alone decides.
        if (bpp < 3) return p[0] != 255;
        return p[0] != 255 && p[1] != 255 && p[2] != 255;
    };
    if (left) {
        for (int32_t x = 0; x < w; ++x) {
            bool found = false;
            for (int32_t y = 0; y < h && !found; ++y) found = ink(x, y);
            // Leaves one blank column before the ink: a start at 10 gives 9. A start at 0, 1 or 2
            // gives 0, keeping the whole small margin. The top below follows the same rule.
            if (found) { *left = x >= 3 ? x - 1 : 0; break; }
        }
    }
    if (top) {
        for (int32_t y = 0; y < h; ++y) {
            bool found = false;
            for (int32_t x = 0; x < w && !found; ++x) found = ink(x, y);
            if (found) { *top = y >= 3 ? y - 1 : 0; break; }
        }
    }
    return 0;
}

namespace {
// Receives encoded bytes from stb; context is the vector that SVG2PNG passes in. Appending keeps
// the data complete however many calls deliver it.
void PngSink(void* context, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    const auto* p = static_cast<const uint8_t*>(data);
    v->insert(v->end(), p, p + size);
}
}  // namespace

// With fromFile equal to 1 source is a path, otherwise it is the SVG text itself. On success the
// caller owns the buffer in pngData. Each early return after loading has to release the handle,
// and the surface too once it exists.
VTRESULT SVG2PNG(const char* source, uint8_t** pngData, float scale, int32_t* pngLength,
                 uint8_t fromFile, size_t sourceLength) {
    if (pngData) *pngData = nullptr;
    if (pngLength) *pngLength = 0;
    if (!source || !pngData || !pngLength) return COMM_ERROR_CODE_NULL_POINT;
    GError* err = nullptr;
    RsvgHandle* handle = nullptr;
    if (fromFile == 1) {
        handle = rsvg_handle_new_from_file(source, &err);
    } else {
        // A length of 0 means the text is measured here, so it has to be zero-terminated in that
        // case.
        size_t n = sourceLength ? sourceLength : std::strlen(source);
        handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source), n, &err);
    }
    if (err) g_error_free(err);
    double pw = 0, ph = 0;
    if (handle) {
        // Has to come before the size query, which turns physical units into pixels with it: one
        // inch becomes 96 pixels.
        rsvg_handle_set_dpi(handle, 96.0);
        // Fails when the document gives no size that can be expressed in pixels, for example a
        // percentage. The extent of the drawn content is used instead; if that fails too, the size
        // stays 0 and is refused below.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &pw, &ph)) {
            RsvgRectangle ink{}, logical{};
            if (rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr)) {
                pw = logical.width;
                ph = logical.height;
            }
        }
    }
    if (!handle || pw <= 0 || ph <= 0) {
        if (handle) g_object_unref(handle);
        VT_LOG_ERROR_CODE("Could not open SVG image.", PRTDRAW_ERROR_CXIMAGE_LOAD_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_LOAD_FAILED;
    }
    const double fw = pw * scale, fh = ph * scale;
    // Checked as doubles, before the conversion to int and any allocation, so a huge scale can't
    // overflow. A scale of 0 or less ends here as well.
    if (fw < 1 || fh < 1 || fw * fh > static_cast<double>(CxImage::kMaxPixels)) {
        g_object_unref(handle);
        VT_LOG_ERROR_CODE("Could not alloc image buffer.", PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_CREATE_FAILED;
    }
    // Truncates, so 10.9 becomes 10 pixels. The viewport below keeps the exact size, so the scale
    // stays true and the last fraction of a pixel is cut off.
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        g_object_unref(handle);
        VT_LOG_ERROR_CODE("Could not init rasterizer.", PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, fw, fh};
    GError* rerr = nullptr;
    gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &rerr);
    if (rerr) g_error_free(rerr);
    cairo_destroy(cr);
    // Cairo requires a flush before its pixel memory is read directly, or pending drawing could be
    // missing.
    cairo_surface_flush(surface);
    std::vector<uint8_t> rgba;
    if (drawn) {
        rgba.resize(static_cast<size_t>(w) * h * 4);
        const uint8_t* src = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t px;
                // ARGB32 pixels are 32-bit words in the machine's byte order with alpha on top.
                // Reading a whole word and shifting therefore gives the right channels on any
                // machine, where picking single bytes would not.
                std::memcpy(&px, src + static_cast<size_t>(y) * stride + 4 * x, 4);
                uint32_t a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
                // PNG wants colours that aren't multiplied by alpha: alpha 128 with a stored red
                // of 64 becomes 64 * 255 / 128 = 127. Alpha 0 is left out to avoid a division by
                // zero, and 255 needs no change.
                if (a && a < 255) {  // cairo keeps colours premultiplied
                    r = r * 255 / a;
                    g = g * 255 / a;
                    b = b * 255 / a;
                }
                uint8_t* o = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                o[0] = static_cast<uint8_t>(r);
                o[1] = static_cast<uint8_t>(g);
                o[2] = static_cast<uint8_t>(b);
                o[3] = static_cast<uint8_t>(a);
            }
    }
    // The pixels are already copied to rgba, so both objects can go here, before the drawing
    // result is tested, and neither path leaks them.
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (!drawn) {
        VT_LOG_ERROR_CODE("Could not init rasterizer.", PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    std::vector<uint8_t> png;
    stbi_write_png_to_func(PngSink, &png, w, h, 4, rgba.data(), w * 4);
    if (!png.empty()) {
        *pngData = static_cast<uint8_t*>(std::malloc(png.size()));
        // Pointer and length are set together, so the length is non-zero only when there is a
        // buffer. It comes from malloc because SVG2PNGFree releases it with free.
        if (*pngData) {
            std::memcpy(*pngData, png.data(), png.size());
            *pngLength = static_cast<int32_t>(png.size());
        }
    }
    return 0;
}

// Takes the address of the pointer so that it can be reset to null. A second call is then
// harmless, since free accepts null.
void SVG2PNGFree(uint8_t** pngData) {
    if (!pngData) return;
    std::free(*pngData);
    *pngData = nullptr;
}

}  // namespace vtpq5x
