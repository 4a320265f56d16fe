// Decoders and encoders. Every reader checks sizes against the buffer and
// caps the pixel count before it allocates, so damaged or hostile files give
// an error text, never a read past the data.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <limits>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>
#include <tiffio.h>

#include "CxImage.h"

namespace cximage {

namespace {

uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is widened to unsigned before the shift; as a plain int, a value of 0x80 or more
// would be shifted into the sign bit.
uint32_t Le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
void PutLe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}
void PutLe32(std::vector<uint8_t>& v, uint32_t x) {
    PutLe16(v, x & 0xFFFF);
    PutLe16(v, x >> 16);
}

// Each side is checked alone first: two 32-bit sides can overflow the product.
bool TooLarge(int64_t w, int64_t h) {
    return w <= 0 || h <= 0 || w > CxImage::kMaxPixels || h > CxImage::kMaxPixels ||
           w * h > CxImage::kMaxPixels;
}

// The test for zero is needed because the loop below would never find a set bit and never end.
int ShiftOf(uint32_t mask) {
    if (!mask) return 0;
    int s = 0;
    while (!(mask & 1u)) { mask >>= 1; ++s; }
    return s;
}
int BitsOf(uint32_t mask) {
    int n = 0;
    while (mask) { n += mask & 1u; mask >>= 1; }
    return n;
}
// Pulls one channel out of a packed pixel and scales it to 0..255 with rounding. With mask 0x7C00
// and value 0x4000 the field is 16 of 31, giving (4080 + 15) / 31 = 132, while a full field of 31
// gives 255. The bits of the mask are taken to be adjacent.
uint8_t Expand(uint32_t value, uint32_t mask) {
    if (!mask) return 0;
    int bits = BitsOf(mask);
    uint32_t v = (value & mask) >> ShiftOf(mask);
    // Wide fields keep their top eight bits: a ten-bit field is shifted right by 2. This also
    // keeps the 1u << bits below limited to seven bits.
    if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
    return static_cast<uint8_t>((v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
}

}  // namespace

// Goes by the leading signature bytes only, with a length test ahead of each comparison so that
// short input is never read past its end. A match says nothing about whether the rest of the data
// is usable.
int32_t CxImage::DetectType(const uint8_t* d, size_t n) {
    if (!d) return CXIMAGE_FORMAT_UNKNOWN;
    if (n >= 2 && d[0] == 'B' && d[1] == 'M') return CXIMAGE_FORMAT_BMP;
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return CXIMAGE_FORMAT_JPG;
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return CXIMAGE_FORMAT_PNG;
    if (n >= 4 && std::memcmp(d, "GIF8", 4) == 0) return CXIMAGE_FORMAT_GIF;
    if (n >= 4 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0))
        return CXIMAGE_FORMAT_TIF;
    return CXIMAGE_FORMAT_UNKNOWN;
}

// Drops the current picture before looking at the input, so after a failure the object holds no
// picture, only an error text. A type other than unknown is taken at its word and not compared
// with the signature; the chosen decoder then rejects data that does not fit.
bool CxImage::Decode(const uint8_t* data, size_t length, int32_t type) {
    Destroy();
    m_lastError.clear();
    if (!data || length == 0) {
        m_lastError = "No data";
        return false;
    }
    if (type == CXIMAGE_FORMAT_UNKNOWN) type = DetectType(data, length);
    bool ok = false;
    switch (type) {
    case CXIMAGE_FORMAT_BMP: ok = DecodeBmp(data, length); break;
    case CXIMAGE_FORMAT_PNG: ok = DecodePng(data, length); break;
    case CXIMAGE_FORMAT_JPG: ok = DecodeJpeg(data, length); break;
    case CXIMAGE_FORMAT_GIF: ok = DecodeGif(data, length); break;
    case CXIMAGE_FORMAT_TIF: ok = DecodeTiff(data, length); break;
    default: m_lastError = "Unsupported format"; return false;
    }
    if (!ok) {
        // The text is copied before Destroy and put back afterwards, so it survives whatever
        // Destroy resets. A decoder that gave no reason gets the general message.
        std::string err = m_lastError.empty() ? "Decode failed" : m_lastError;
        Destroy();
        m_lastError = err;
        return false;
    }
    m_type = type;
    return true;
}

// Reads the stream from its current position to the end and leaves it open for the caller. The two
// early error returns come before the buffer overload runs, so they leave the present picture in
// place. An empty stream ends in that overload's "No data".
bool CxImage::Decode(FILE* file, int32_t type) {
    if (!file) {
        m_lastError = "No file";
        return false;
    }
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // The limit is 2 GiB, checked before each chunk is appended; exactly 2 GiB still passes.
        if (data.size() + got > static_cast<size_t>(1) << 31) {
            m_lastError = "File too large";
            return false;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    return Decode(data.data(), data.size(), type);
}

bool CxImage::Load(const char* path, int32_t type) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) {
        m_lastError = "Can't open file";
        return false;
    }
    bool ok = Decode(f, type);
    std::fclose(f);
    return ok;
}

// Encodes fully in memory before opening the file, so a picture that cannot be encoded does not
// truncate a file already at that path. A failed write can still leave a partial file behind.
bool CxImage::Save(const char* path, int32_t type) const {
    std::vector<uint8_t> out;
    if (!path || !Encode(out, type)) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose stands first so that it runs even after a short write. Its result counts because
    // buffered bytes may reach the disk only then, and a full disk would otherwise go unnoticed.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

// Empties out even when it fails. GIF and TIFF can be decoded but have no encoder here, so they
// return false like an unknown type.
bool CxImage::Encode(std::vector<uint8_t>& out, int32_t type) const {
    out.clear();
    if (!IsValid()) return false;
    switch (type) {
    case CXIMAGE_FORMAT_BMP: return EncodeBmp(out);
    case CXIMAGE_FORMAT_PNG: return EncodePng(out);
    case CXIMAGE_FORMAT_JPG: return EncodeJpeg(out);
    default: return false;
    }
}

// ---------------------------------------------------------------- BMP

bool CxImage::DecodeBmp(const uint8_t* d, size_t n) {
    // 26 bytes are the 14-byte file header plus the smallest info header, enough for the two fixed
    // reads that follow. Longer headers are measured again once their size is known.
    if (n < 14 + 12 || d[0] != 'B' || d[1] != 'M') {
        m_lastError = "Not a BMP file";
        return false;
    }
    uint32_t offBits = Le32(d + 10);
    uint32_t hs = Le32(d + 14);
    if (hs < 12 || 14 + static_cast<size_t>(hs) > n) {
        m_lastError = "BMP header damaged";
        return false;
    }
    const uint8_t* h = d + 14;
    int64_t w, hgt;
    uint32_t bpp, comp = 0, clrUsed = 0;
    uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
    bool core = hs == 12;
    if (core) {
        // The 12-byte header stores its sides in 16 bits, and the longer ones store them in 32.
        // Both are sign-extended, since a negative height carries meaning further down.
        w = static_cast<int16_t>(Le16(h + 4));
        hgt = static_cast<int16_t>(Le16(h + 6));
        bpp = Le16(h + 10);
    } else {
        if (hs < 40) {
            m_lastError = "BMP header damaged";
            return false;
        }
        w = static_cast<int32_t>(Le32(h + 4));
        hgt = static_cast<int32_t>(Le32(h + 8));
        bpp = Le16(h + 14);
        comp = Le32(h + 16);
        clrUsed = Le32(h + 32);
        if (comp == 3 || comp == 6) {
            // Masks follow a 40-byte header, or sit inside a V2+ header.
            if (14 + 40 + 12 > n) {
                m_lastError = "BMP header damaged";
                return false;
            }
            rMask = Le32(h + 40);
            gMask = Le32(h + 44);
            bMask = Le32(h + 48);
            // A fourth mask is read only where the format has one: in a header of 56 bytes or
            // more, or with compression 6. After a 40-byte header with compression 3, those bytes
            // already belong to whatever follows the masks.
            if (hs >= 56 || comp == 6) {
                if (14 + 40 + 16 <= n) aMask = Le32(h + 52);
            }
        }
    }
    bool topDown = hgt < 0;
    // A negative height marks rows stored from the top. The value is held in 64 bits, so even the
    // lowest 32-bit number can be negated.
    if (topDown) hgt = -hgt;
    if (TooLarge(w, hgt)) {
        m_lastError = "BMP size out of range";
        return false;
    }
    if (comp != 0 && comp != 3 && comp != 6) {
        m_lastError = "BMP compression not supported";
        return false;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        m_lastError = "BMP bit depth not supported";
        return false;
    }
    if ((comp == 3 || comp == 6) && bpp != 16 && bpp != 32) {
        m_lastError = "BMP bit fields need 16 or 32 bits";
        return false;
    }
    std::vector<RGBQUAD> pal;
    if (bpp <= 8) {
        // A colour count of zero means the full set for the depth, 16 for 4 bits. Larger counts
        // are cut to 256, the most that an 8-bit index can reach.
        uint32_t count = clrUsed ? clrUsed : (1u << bpp);
        if (count > 256) count = 256;
        size_t entry = core ? 3 : 4;
        size_t palOff = 14 + hs + ((comp == 3 && hs == 40) ? 12 : 0);
        if (palOff + count * entry > n) {
            m_lastError = "BMP palette damaged";
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* p = d + palOff + i * entry;
            pal.push_back(RGBQUAD{p[0], p[1], p[2], 0});
        }
    }
    // File rows are padded to four bytes: five pixels of 24 bits need 15 bytes and take 16, ten
    // pixels of 1 bit take 4.
    size_t srcStride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // offBits is tested first so that n - offBits cannot wrap. This one check covers every row,
    // which is why the pixel loop below has no bounds tests of its own.
    if (offBits > n || srcStride * static_cast<size_t>(hgt) > n - offBits) {
        m_lastError = "BMP pixel data truncated";
        return false;
    }
    if (!Create(static_cast<int32_t>(w), static_cast<int32_t>(hgt), bpp <= 8 ? 8 : 24,
                CXIMAGE_FORMAT_BMP))
        return false;
    if (bpp <= 8) SetPalette(pal);
    // Sixteen-bit pixels without bit fields use the fixed 5-5-5 layout, so the masks are filled in
    // and both kinds share the Expand path.
    if (bpp == 16 && comp == 0) {
        rMask = 0x7C00;
        gMask = 0x03E0;
        bMask = 0x001F;
    }
    bool anyAlpha = false;
    std::vector<uint8_t> alpha;
    if (bpp == 32) alpha.assign(static_cast<size_t>(w) * hgt, 0);
    for (int64_t r = 0; r < hgt; ++r) {
        const uint8_t* s = d + offBits + srcStride * static_cast<size_t>(r);
        // Row 0 of the image is the bottom one, as in an ordinary BMP, so only top-down files need
        // flipping: of 10 rows, file row 0 goes to row 9.
        int32_t row = static_cast<int32_t>(topDown ? hgt - 1 - r : r);
        uint8_t* o = GetBits(row);
        for (int64_t x = 0; x < w; ++x) {
            switch (bpp) {
            // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts by 5.
            case 1: o[x] = (s[x >> 3] >> (7 - (x & 7))) & 1; break;
            // Even pixels come from the high half of the byte, odd ones from the low half.
            case 4: o[x] = (s[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF; break;
            case 8: o[x] = s[x]; break;
            case 16: {
                uint32_t v = Le16(s + 2 * x);
                o[3 * x] = Expand(v, bMask);
                o[3 * x + 1] = Expand(v, gMask);
                o[3 * x + 2] = Expand(v, rMask);
                break;
            }
            case 24: std::memcpy(o + 3 * x, s + 3 * x, 3); break;
            case 32: {
                const uint8_t* p = s + 4 * x;
                uint8_t a;
                if (comp == 0) {
                    std::memcpy(o + 3 * x, p, 3);
                    a = p[3];
                } else {
                    uint32_t v = Le32(p);
                    o[3 * x] = Expand(v, bMask);
                    o[3 * x + 1] = Expand(v, gMask);
                    o[3 * x + 2] = Expand(v, rMask);
                    a = aMask ? Expand(v, aMask) : 255;
                }
                // The alpha plane is indexed by destination row, not file row, so it stays aligned
                // with the colours in top-down files as well.
                alpha[static_cast<size_t>(row) * w + x] = a;
                if (a) anyAlpha = true;
                break;
            }
            }
        }
    }
    // Many writers leave the fourth byte 0: such a picture is opaque.
    if (bpp == 32 && anyAlpha) m_alpha.swap(alpha);
    // A palette may hold fewer colours than the indices can name. With three entries, a pixel of 7
    // becomes 0, so no index is left pointing past the file's palette.
    if (bpp <= 8)
        for (int32_t y = 0; y < m_height; ++y) {
            uint8_t* o = GetBits(y);
            for (int32_t x = 0; x < m_width; ++x)
                if (o[x] >= pal.size()) o[x] = 0;
        }
    return true;
}

// Writes a 40-byte header, a full 256-entry palette for 8-bit pictures, and then the pixels. The
// alpha plane and the transparent index are not written.
bool CxImage::EncodeBmp(std::vector<uint8_t>& out) const {
    uint32_t palBytes = m_bpp == 8 ? 256 * 4 : 0;
    uint32_t off = 14 + 40 + palBytes;
    uint32_t size = off + static_cast<uint32_t>(m_bits.size());
    out.reserve(size);
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, size);
    PutLe32(out, 0);
    PutLe32(out, off);
    PutLe32(out, 40);
    PutLe32(out, static_cast<uint32_t>(m_width));
    PutLe32(out, static_cast<uint32_t>(m_height));
    PutLe16(out, 1);
    PutLe16(out, static_cast<uint32_t>(m_bpp));
    PutLe32(out, 0);
    PutLe32(out, static_cast<uint32_t>(m_bits.size()));
    PutLe32(out, 3780);
    PutLe32(out, 3780);
    PutLe32(out, m_bpp == 8 ? 256 : 0);
    PutLe32(out, 0);
    for (uint32_t i = 0; i < palBytes / 4; ++i) {
        RGBQUAD c = GetPaletteColor(static_cast<int32_t>(i));
        out.push_back(c.rgbBlue);
        out.push_back(c.rgbGreen);
        out.push_back(c.rgbRed);
        out.push_back(0);
    }
    // The pixel buffer is copied as it stands, so this relies on m_bits already having BMP layout:
    // bottom row first, blue-green-red order, rows padded to four bytes. A change to the memory
    // layout would need a conversion here.
    out.insert(out.end(), m_bits.begin(), m_bits.end());
    return true;
}

// ---------------------------------------------------------------- PNG

namespace {
// Serves libpng twice, as the input cursor for PngRead and as the place where PngError leaves its
// text, so it has to outlive the read struct. pos never goes beyond length.
struct PngReader {
    const uint8_t* data;
    size_t length;
    size_t pos;
    char error[200];
};
// libpng expects the full count or an error, never a short read. Comparing with the bytes left,
// instead of adding count to pos, avoids overflow; png_error does not return, so the copy runs
// only when enough data is there.
void PngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > r->length - r->pos) png_error(png, "Unexpected end of PNG data");
    std::memcpy(out, r->data + r->pos, count);
    r->pos += count;
}
// libpng requires an error handler not to return. The message is stored first, cut to the buffer
// size, and the jump then lands at the setjmp in DecodePng.
void PngError(png_structp png, png_const_charp msg) {
    auto* r = static_cast<PngReader*>(png_get_error_ptr(png));
    std::snprintf(r->error, sizeof r->error, "%s", msg ? msg : "PNG error");
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}
void PngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    v->insert(v->end(), data, data + count);
}
// A vector has nothing to flush, but the function has to be given: with a null pointer libpng
// falls back to its stdio flush, which would treat the vector as a FILE.
void PngFlush(png_structp) {}
}  // namespace

// Chooses between two outputs: palette images and plain grey become 8-bit indices, while
// everything else becomes 24-bit colour with an alpha plane if needed. The libpng transforms are
// set so that each row arrives in one of these two shapes, and the copy loop at the end only has
// to flip the rows.
bool CxImage::DecodePng(const uint8_t* data, size_t length) {
    PngReader reader{data, length, 0, {0}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, PngError, PngWarning);
    if (!png) {
        m_lastError = "PNG: no memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> raw;
    std::vector<png_bytep> rows;
    // Errors raised by libpng after this point, including the png_error calls below, come back
    // here with a nonzero result, so this is the one place that frees the structs for them.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        m_lastError = reader.error[0] ? reader.error : "PNG decode failed";
        return false;
    }
    png_set_read_fn(png, &reader, PngRead);
    // libpng's own limit on each side is lifted so that TooLarge alone decides; a very wide but
    // low picture may pass as long as its pixel count fits.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (TooLarge(w, h)) png_error(png, "PNG size out of range");
    int colorType = png_get_color_type(png, info);
    int depth = png_get_bit_depth(png, info);
    png_charp iccName = nullptr;
    int iccComp = 0;
    png_bytep iccData = nullptr;
    png_uint_32 iccLen = 0;
    std::vector<uint8_t> iccBytes;
    // The profile belongs to info, which is destroyed before the image is created, so its bytes
    // are copied here.
    if (png_get_iCCP(png, info, &iccName, &iccComp, &iccData, &iccLen) && iccData && iccLen)
        iccBytes.assign(iccData, iccData + iccLen);

    bool paletted = colorType == PNG_COLOR_TYPE_PALETTE;
    int transIndex = -1;
    bool keepIndices = false;
    std::vector<RGBQUAD> pal;
    if (paletted) {
        png_colorp colors = nullptr;
        int num = 0;
        png_get_PLTE(png, info, &colors, &num);
        for (int i = 0; i < num && i < 256; ++i)
            pal.push_back(RGBQUAD{colors[i].blue, colors[i].green, colors[i].red, 0});
        keepIndices = true;
        if (png_get_valid(png, info, PNG_INFO_tRNS)) {
            png_bytep trans = nullptr;
            int numTrans = 0;
            png_get_tRNS(png, info, &trans, &numTrans, nullptr);
            // Alpha values of 255, 0, 255 give transparent index 1 and keep the palette. Values of
            // 0, 128 include a half-transparent entry, which a single index cannot express, so the
            // picture is expanded to colour with alpha.
            int zeros = 0, partial = 0;
            for (int i = 0; i < numTrans; ++i) {
                if (trans[i] == 0) { ++zeros; if (transIndex < 0) transIndex = i; }
                else if (trans[i] != 255) ++partial;
            }
            // One fully transparent entry: keep it as the transparent index;
            // anything richer becomes an alpha plane.
            if (zeros > 1 || partial > 0) {
                keepIndices = false;
                transIndex = -1;
            }
        }
        if (keepIndices) {
            // Unpacks 1, 2 and 4 bit indices to one byte each without scaling them, so they still
            // name the same palette entries.
            if (depth < 8) png_set_packing(png);
        } else {
            png_set_palette_to_rgb(png);
            png_set_tRNS_to_alpha(png);
        }
    } else {
        if (depth == 16) png_set_strip_16(png);
        // Here, unlike the palette case, small values are scaled to the full range: a 4-bit 15
        // becomes 255. The grey palette built below maps each index to the same level and depends
        // on that.
        if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        bool grayPlain = colorType == PNG_COLOR_TYPE_GRAY && !png_get_valid(png, info, PNG_INFO_tRNS);
        if (grayPlain) {
            keepIndices = true;
            pal.clear();
            for (int i = 0; i < 256; ++i) {
                auto v = static_cast<uint8_t>(i);
                pal.push_back(RGBQUAD{v, v, v, 0});
            }
        } else if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
            png_set_gray_to_rgb(png);
        }
    }
    // Colour rows are wanted in the blue-green-red order of the image buffer. Index rows have no
    // channels to swap.
    if (!keepIndices) png_set_bgr(png);
    png_set_interlace_handling(png);
    // Has to come after all png_set calls and before the row size and channel count are read,
    // because those describe the transformed rows only from here on.
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    int channels = png_get_channels(png, info);
    if (rowBytes < static_cast<size_t>(w) * channels) png_error(png, "PNG row size mismatch");
    raw.resize(rowBytes * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = raw.data() + rowBytes * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    // From here on only copied data is used: rows points into raw, not into libpng memory. No jump
    // can occur any more, so the returns below need no cleanup of libpng structs.
    png_destroy_read_struct(&png, &info, nullptr);

    if (!Create(static_cast<int32_t>(w), static_cast<int32_t>(h), keepIndices ? 8 : 24,
                CXIMAGE_FORMAT_PNG))
        return false;
    m_icc.swap(iccBytes);
    if (keepIndices) {
        SetPalette(pal);
        m_transIndex = transIndex;
    }
    bool alpha = !keepIndices && channels == 4;
    if (alpha) AlphaCreate();
    for (png_uint_32 ty = 0; ty < h; ++ty) {
        // PNG stores the top row first and the image the bottom row first, so the order is
        // reversed.
        int32_t row = static_cast<int32_t>(h - 1 - ty);
        uint8_t* o = GetBits(row);
        const uint8_t* s = rows[ty];
        if (keepIndices) {
            std::memcpy(o, s, w);
            for (png_uint_32 x = 0; x < w; ++x)
                if (o[x] >= pal.size()) o[x] = 0;
        } else {
            for (png_uint_32 x = 0; x < w; ++x) {
                std::memcpy(o + 3 * x, s + channels * x, 3);
                if (alpha) m_alpha[static_cast<size_t>(row) * w + x] = s[4 * x + 3];
            }
        }
    }
    return true;
}

// An 8-bit picture without alpha is written as palette indices; any other goes out as RGB or RGBA.
// An 8-bit picture with an alpha plane is looked up through its palette pixel by pixel, because
// PNG does not allow a palette together with an alpha channel. On a libpng error the partly filled
// output is cleared.
bool CxImage::EncodePng(std::vector<uint8_t>& out) const {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> row;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    bool alpha = AlphaIsValid();
    if (m_bpp == 8 && !alpha) {
        png_set_IHDR(png, info, m_width, m_height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color colors[256];
        for (int i = 0; i < 256; ++i) {
            RGBQUAD c = GetPaletteColor(i);
            colors[i] = png_color{c.rgbRed, c.rgbGreen, c.rgbBlue};
        }
        png_set_PLTE(png, info, colors, 256);
        if (m_transIndex >= 0 && m_transIndex < 256) {
            png_byte trans[256];
            std::memset(trans, 255, sizeof trans);
            trans[m_transIndex] = 0;
            // Only the entries up to the transparent one are written, since PNG treats the missing
            // ones as opaque. Index 3 gives 255, 255, 255, 0.
            png_set_tRNS(png, info, trans, m_transIndex + 1, nullptr);
        }
    } else {
        png_set_IHDR(png, info, m_width, m_height, 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    // Must agree with the colour type set in the header above, as libpng takes the row length from
    // that header and reads this many bytes per pixel from row.
    int channels = (m_bpp == 8 && !alpha) ? 1 : (alpha ? 4 : 3);
    row.resize(static_cast<size_t>(m_width) * channels);
    for (int32_t ty = 0; ty < m_height; ++ty) {
        int32_t y = m_height - 1 - ty;
        for (int32_t x = 0; x < m_width; ++x) {
            if (channels == 1) {
                row[x] = GetPixelIndex(x, y);
                continue;
            }
            RGBQUAD c = GetPixelColor(x, y, false);
            uint8_t* p = &row[static_cast<size_t>(x) * channels];
            p[0] = c.rgbRed;
            p[1] = c.rgbGreen;
            p[2] = c.rgbBlue;
            if (alpha) p[3] = AlphaGet(x, y);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// ---------------------------------------------------------------- JPEG

namespace {
// mgr has to stay the first member: libjpeg only knows the pointer to it, and JpegErrorExit casts
// that pointer back to the whole struct to reach the jump buffer and the text.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};
// libjpeg expects this handler not to return. The message is formatted before the jump, while
// cinfo still holds the error's details; the caller's setjmp branch then destroys cinfo.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->text);
    longjmp(e->jump, 1);
}
// A truncated stream is an error here, not a grey-filled picture.
void JpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings. The memory source raises this one when the data runs out,
    // before it supplies an end marker of its own. Other warnings and trace messages are dropped,
    // so lesser damage still yields a picture.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JpegErrorExit(cinfo);
}
}  // namespace

// Grey files become 8-bit, the rest 24-bit. libjpeg converts to blue-green-red itself except for
// the four-channel kinds, which it can only deliver as CMYK and which are mixed down by hand in
// the loop.
bool CxImage::DecodeJpeg(const uint8_t* data, size_t length) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    // Zeroing comes before setjmp so that the error branch can call destroy even when creation
    // itself failed; libjpeg skips an object whose memory manager is null.
    std::memset(&cinfo, 0, sizeof cinfo);
    err.text[0] = 0;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        m_lastError = err.text[0] ? err.text : "JPEG decode failed";
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // jpeg_mem_src takes an unsigned long, which is 32 bits on some platforms, Windows among them.
    // The length is capped rather than left to wrap to a small number.
    if (length > std::numeric_limits<unsigned long>::max()) length = std::numeric_limits<unsigned long>::max();
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    if (TooLarge(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        m_lastError = "JPEG size out of range";
        return false;
    }
    bool gray = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = gray ? JCS_GRAYSCALE : (cmyk ? JCS_CMYK : JCS_EXT_BGR);
    jpeg_start_decompress(&cinfo);
    const int32_t w = static_cast<int32_t>(cinfo.output_width);
    const int32_t h = static_cast<int32_t>(cinfo.output_height);
    if (!Create(w, h, gray ? 8 : 24, CXIMAGE_FORMAT_JPG)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Adobe writers store CMYK inverted.
    bool inverted = cmyk && cinfo.saw_Adobe_marker;
    // From libjpeg's own pool: a longjmp out of the loop must not leak it.
    JSAMPARRAY lineRows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
        static_cast<JDIMENSION>(w) * cinfo.output_components, 1);
    JSAMPROW line = lineRows[0];
    while (cinfo.output_scanline < cinfo.output_height) {
        int32_t ty = static_cast<int32_t>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, lineRows, 1);
        uint8_t* o = GetBits(h - 1 - ty);
        if (!cmyk) {
            std::memcpy(o, line, static_cast<size_t>(w) * (gray ? 1 : 3));
            continue;
        }
        for (int32_t x = 0; x < w; ++x) {
            int c = line[4 * x], m = line[4 * x + 1], y = line[4 * x + 2], k = line[4 * x + 3];
            // Both kinds are brought to the form where 255 means no ink. The product with k then
            // gives the channel directly: c = 255 and k = 255 leave red at 255, while k = 0 makes
            // the pixel black whatever the other inks say.
            if (!inverted) { c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k; }
            o[3 * x] = static_cast<uint8_t>(y * k / 255);
            o[3 * x + 1] = static_cast<uint8_t>(m * k / 255);
            o[3 * x + 2] = static_cast<uint8_t>(c * k / 255);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Works on a copy because a paletted picture that is not grey has to be expanded to colour, while
// this method is const. A grey one is sent as a single component, with its indices serving as the
// levels. The alpha plane is not written.
bool CxImage::EncodeJpeg(std::vector<uint8_t>& out) const {
    CxImage src(*this);
    if (src.m_bpp == 8 && !src.IsGrayScale()) src.IncreaseBpp(24);
    jpeg_compress_struct cinfo;
    JpegError err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    unsigned char* mem = nullptr;
    unsigned long memLen = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        free(mem);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &memLen);
    cinfo.image_width = static_cast<JDIMENSION>(m_width);
    cinfo.image_height = static_cast<JDIMENSION>(m_height);
    bool gray = src.m_bpp == 8;
    cinfo.input_components = gray ? 1 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, m_jpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // JPEG wants the top row first, so scanline 0 is the last row in memory. The cast only
        // satisfies libjpeg's non-const row type; the compressor reads these rows.
        JSAMPROW rp = const_cast<JSAMPROW>(src.GetBits(m_height - 1 - static_cast<int32_t>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Address and length of the buffer are final only after jpeg_finish_compress. It comes from
    // malloc inside libjpeg, so it is copied and then released with free.
    out.assign(mem, mem + memLen);
    free(mem);
    return true;
}

// ---------------------------------------------------------------- GIF

namespace {
struct GifReader {
    const uint8_t* data;
    size_t length;
    size_t pos;
};
// Returns fewer bytes than asked for at the end of the data, which giflib takes as a read error.
// pos stays within length, so the subtraction cannot wrap.
int GifRead(GifFileType* gif, GifByteType* out, int count) {
    auto* r = static_cast<GifReader*>(gif->UserData);
    if (count < 0) return 0;
    size_t n = std::min(static_cast<size_t>(count), r->length - r->pos);
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}
}  // namespace

// Walks the records up to the first picture and stops there; later frames are not read. The frame
// is painted at its offset onto a canvas of the declared screen size, and a graphics control block
// seen before it supplies the transparent index.
bool CxImage::DecodeGif(const uint8_t* data, size_t length) {
    GifReader reader{data, length, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, GifRead, &error);
    if (!gif) {
        m_lastError = std::string("GIF: ") + (GifErrorString(error) ? GifErrorString(error) : "open failed");
        return false;
    }
    // Used for the error returns once the file is open, so that the giflib handle is closed on
    // each of them.
    auto fail = [&](const char* text) {
        m_lastError = text;
        int e = 0;
        DGifCloseFile(gif, &e);
        return false;
    };
    if (TooLarge(gif->SWidth, gif->SHeight)) return fail("GIF size out of range");
    int transIndex = -1;
    GifRecordType rec;
    bool done = false;
    while (!done) {
        if (DGifGetRecordType(gif, &rec) == GIF_ERROR) return fail("GIF data damaged");
        switch (rec) {
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return fail("GIF data damaged");
            // ext[0] is the length of the block and its data starts at ext + 1; four bytes are
            // what a graphics control block needs. giflib reports -1 when no transparent colour is
            // set, the same value that transIndex starts with.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(ext[0], ext + 1, &gcb) == GIF_OK)
                    transIndex = gcb.TransparentColor;
            }
            // The remaining sub-blocks have to be read until giflib returns a null pointer,
            // otherwise the next record type would be taken from the middle of this extension.
            while (ext) {
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return fail("GIF data damaged");
            }
            break;
        }
        case IMAGE_DESC_RECORD_TYPE: {
            if (DGifGetImageDesc(gif) == GIF_ERROR) return fail("GIF data damaged");
            const GifImageDesc& desc = gif->Image;
            int fw = desc.Width, fh = desc.Height, fl = desc.Left, ft = desc.Top;
            if (TooLarge(fw, fh)) return fail("GIF frame size out of range");
            ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            if (!map) return fail("GIF has no colour table");
            int sw = gif->SWidth > 0 ? gif->SWidth : fw, sh = gif->SHeight > 0 ? gif->SHeight : fh;
            std::vector<uint8_t> frame(static_cast<size_t>(fw) * fh);
            // Interlaced rows arrive in four passes. For a height of 10 these are rows 0 and 8,
            // then 4, then 2 and 6, then 1, 3, 5, 7 and 9, so each row is read straight into its
            // final place.
            static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
            if (desc.Interlace) {
                for (int pass = 0; pass < 4; ++pass)
                    for (int y = kStart[pass]; y < fh; y += kStep[pass])
                        if (DGifGetLine(gif, &frame[static_cast<size_t>(y) * fw], fw) == GIF_ERROR)
                            return fail("GIF data truncated");
            } else {
                for (int y = 0; y < fh; ++y)
                    if (DGifGetLine(gif, &frame[static_cast<size_t>(y) * fw], fw) == GIF_ERROR)
                        return fail("GIF data truncated");
            }
            if (!Create(sw, sh, 8, CXIMAGE_FORMAT_GIF)) {
                // fail assigns to m_lastError, so it is given a copy and not a pointer into the
                // string it is about to overwrite.
                std::string e = m_lastError;
                return fail(e.c_str());
            }
            std::vector<RGBQUAD> pal;
            for (int i = 0; i < map->ColorCount && i < 256; ++i)
                pal.push_back(RGBQUAD{map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red, 0});
            SetPalette(pal);
            // Canvas areas that the frame does not cover show the transparent colour if there is
            // one, otherwise the background colour of the file.
            uint8_t fillIndex = static_cast<uint8_t>(transIndex >= 0 ? transIndex : gif->SBackGroundColor);
            std::fill(m_bits.begin(), m_bits.end(), fillIndex);
            for (int y = 0; y < fh; ++y) {
                int ty = ft + y;
                // A frame may reach beyond the screen; rows and columns outside are skipped, so a
                // frame at left 90 and 20 wide on a 100 wide screen keeps its first 10 columns.
                if (ty < 0 || ty >= sh) continue;
                uint8_t* o = GetBits(sh - 1 - ty);
                for (int x = 0; x < fw; ++x) {
                    int tx = fl + x;
                    if (tx < 0 || tx >= sw) continue;
                    o[tx] = frame[static_cast<size_t>(y) * fw + x];
                }
            }
            m_transIndex = transIndex;
            done = true;
            break;
        }
        case TERMINATE_RECORD_TYPE:
            return fail("GIF holds no picture");
        default:
            break;
        }
    }
    int e = 0;
    DGifCloseFile(gif, &e);
    return true;
}

// ---------------------------------------------------------------- TIFF

namespace {
// The cursor behind the libtiff callbacks; it has to live until TIFFClose. TiffRead and TiffSeek
// both keep pos at or below length.
struct TiffReader {
    const uint8_t* data;
    toff_t length;
    toff_t pos;
};
tsize_t TiffRead(thandle_t h, tdata_t buf, tsize_t size) {
    auto* r = static_cast<TiffReader*>(h);
    if (size <= 0 || r->pos >= r->length) return 0;
    toff_t n = std::min<toff_t>(static_cast<toff_t>(size), r->length - r->pos);
    std::memcpy(buf, r->data + r->pos, n);
    r->pos += n;
    return static_cast<tsize_t>(n);
}
tsize_t TiffWrite(thandle_t, tdata_t, tsize_t) { return 0; }
// toff_t is unsigned, so a step backwards arrives as a huge number and works through wrap-around:
// 100 plus the wrapped form of -20 is 80. A result beyond the end, including one that wrapped
// below zero, is set to the end, where reads return 0.
toff_t TiffSeek(thandle_t h, toff_t off, int whence) {
    auto* r = static_cast<TiffReader*>(h);
    toff_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? r->pos : r->length);
    toff_t next = base + off;
    if (next > r->length) next = r->length;
    r->pos = next;
    return r->pos;
}
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t h) { return static_cast<TiffReader*>(h)->length; }
// Returning 0 declines memory mapping, so libtiff fetches its data through TiffRead.
int TiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void TiffUnmap(thandle_t, tdata_t, toff_t) {}
// Keeps the latest error text for the caller; the 200 here has to match the size of errText in
// DecodeTiff. A nonzero return tells libtiff that the error is dealt with, so the global handler
// does not run as well.
int TiffQuiet(TIFF*, void* user, const char*, const char* fmt, va_list ap) {
    if (user) vsnprintf(static_cast<char*>(user), 200, fmt, ap);
    return 1;
}
int TiffQuietWarn(TIFF*, void*, const char*, const char*, va_list) { return 1; }
}  // namespace

// Lets libtiff turn any layout it supports into 32-bit RGBA and then splits that into 24-bit rows
// and an alpha plane. The checks on size, codec and data length come first because the raster is
// allocated at the size the header declares.
bool CxImage::DecodeTiff(const uint8_t* data, size_t length) {
    TiffReader reader{data, static_cast<toff_t>(length), 0};
    char errText[200] = {0};
    TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
    if (!opts) {
        m_lastError = "TIFF: no memory";
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(opts, TiffQuiet, errText);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, TiffQuietWarn, nullptr);
    // The m in the mode switches memory mapping off. The options may be freed right after the
    // open, but errText has to stay, because the handler keeps writing to it until the file is
    // closed.
    TIFF* tif = TIFFClientOpenExt("memory", "rm", &reader, TiffRead, TiffWrite, TiffSeek, TiffClose,
                                  TiffSize, TiffMap, TiffUnmap, opts);
    TIFFOpenOptionsFree(opts);
    if (!tif) {
        m_lastError = errText[0] ? errText : "TIFF open failed";
        return false;
    }
    uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    if (TooLarge(w, h)) {
        TIFFClose(tif);
        m_lastError = "TIFF size out of range";
        return false;
    }
    // Without its codec, or with a layout the RGBA reader cannot take, the
    // picture would come back blank but "decoded", at the declared size.
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    char why[1024] = {0};
    if (!TIFFIsCODECConfigured(compression) || !TIFFRGBAImageOK(tif, why)) {
        TIFFClose(tif);
        m_lastError = why[0] ? why : "TIFF compression not supported";
        return false;
    }
    // libtiff reads a raw strip or tile at its full size wherever its offset
    // points, whatever its byte count says: strips the file leaves out (count
    // 0, offset 0) would all read the same header bytes, and a file of a few
    // bytes would give millions of pixels. Raw data must hold the picture.
    if (compression == COMPRESSION_NONE) {
        uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
        TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
        TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
        const uint32_t parts = TIFFNumberOfStrips(tif);
        // Bytes the uncompressed picture takes. For 100 by 50 pixels in 8-bit RGB, a contiguous
        // scanline is 300 bytes, times 50 gives 15000; with separate planes a scanline is 100
        // bytes, and the three samples bring it to the same total.
        uint64_t need = 0;
        const bool overflow =
            TIFFIsTiled(tif)
                ? __builtin_mul_overflow(TIFFTileSize64(tif), parts, &need)
                : __builtin_mul_overflow(TIFFScanlineSize64(tif),
                                         static_cast<uint64_t>(h) * (planar == PLANARCONFIG_SEPARATE ? samples : 1),
                                         &need);
        uint64_t have = 0;
        // Stops as soon as enough bytes are counted, so a file with very many strips is not always
        // walked to the end.
        for (uint32_t i = 0; i < parts && have < need; ++i) have += TIFFGetStrileByteCount(tif, i);
        if (overflow || need == 0 || have < need) {
            TIFFClose(tif);
            m_lastError = "TIFF data shorter than its picture";
            return false;
        }
    }
    uint16_t extra = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes);
    uint32_t iccLen = 0;
    void* icc = nullptr;
    // The profile memory belongs to tif, so it is copied before TIFFClose.
    if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccLen, &icc) && icc && iccLen)
        m_icc.assign(static_cast<uint8_t*>(icc), static_cast<uint8_t*>(icc) + iccLen);
    std::vector<uint32_t> raster(static_cast<size_t>(w) * h);
    // A strip or tile that does not read ends the decode: the file's own data
    // then bounds the work, not the size its header declares.
    int ok = TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_BOTLEFT, 1);
    // Closed before the result is looked at, so that success and failure share one close; errText
    // is a local array and remains readable.
    TIFFClose(tif);
    if (!ok) {
        m_lastError = errText[0] ? errText : "TIFF decode failed";
        return false;
    }
    std::vector<uint8_t> icc2;
    // The profile waits in a local while Create runs and is put back afterwards, so it is kept
    // whether or not Create resets m_icc.
    icc2.swap(m_icc);
    if (!Create(static_cast<int32_t>(w), static_cast<int32_t>(h), 24, CXIMAGE_FORMAT_TIF)) return false;
    m_icc.swap(icc2);
    if (extra > 0) AlphaCreate();
    for (uint32_t y = 0; y < h; ++y) {
        // The raster was requested with its origin at the bottom left, the same order as the image
        // rows, so y needs no flip here.
        uint8_t* o = GetBits(static_cast<int32_t>(y));
        for (uint32_t x = 0; x < w; ++x) {
            uint32_t p = raster[static_cast<size_t>(y) * w + x];
            o[3 * x] = static_cast<uint8_t>(TIFFGetB(p));
            o[3 * x + 1] = static_cast<uint8_t>(TIFFGetG(p));
            o[3 * x + 2] = static_cast<uint8_t>(TIFFGetR(p));
            if (extra > 0) m_alpha[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(TIFFGetA(p));
        }
    }
    return true;
}

}  // namespace cximage
