// Picture files of the canvas: the content signature against the file name,
// JPEG and TIFF through their colour profiles to sRGB, the rest through the
// image class; image elements and white transparency.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <jpeglib.h>
#include <lcms2.h>
#include <tiffio.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710EngineParallel.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTTools.h"

namespace t710 {
namespace VTDRAW {

namespace {

// The length test comes first, so a short buffer answers false and nothing past h[n - 1] is read.
// For the four-byte mark at offset 40 that means n must be at least 44.
bool Starts(const uint8_t* h, size_t n, std::initializer_list<int> sig, size_t at = 0) {
    if (n < at + sig.size()) return false;
    size_t i = at;
    for (int b : sig)
        if (h[i++] != static_cast<uint8_t>(b)) return false;
    return true;
}

}  // namespace

// The id goes back as the return value and the name through the out parameter; the comma form
// assigns the name first and then returns the number. The ids are the same numbering as in
// ImageTypeFromExtension, because handleImage1 compares the two directly. No match gives 0 with an
// empty name.
int ImageTypeFromSignature(const uint8_t* h, size_t n, std::string& name) {
    name.clear();
    if (Starts(h, n, {0xFF, 0xD8, 0xFF})) return name = "jpg", 3;
    if (Starts(h, n, {0x89, 0x50, 0x4E})) return name = "png", 4;
    if (Starts(h, n, {0x42, 0x4D})) return name = "bmp", 1;
    if (Starts(h, n, {0x49, 0x20, 0x49}) || Starts(h, n, {0x49, 0x49, 0x2A}) || Starts(h, n, {0x4D, 0x4D, 0x00, 0x2A}) ||
        Starts(h, n, {0x4D, 0x4D, 0x2A}) || Starts(h, n, {0x4D, 0x4D, 0x00, 0x2B}))
        return name = "tiff", 6;
    // Starts has only proved four bytes here, hence n > 4 before h[4] is read. The TGA tests
    // further down also begin with two zero bytes but want 0x10 or 0x02 in the third, so an icon
    // header cannot fall into them.
    if (Starts(h, n, {0x00, 0x00, 0x01, 0x00}) && n > 4 && (h[4] == 0 || h[4] == 1 || h[4] == 3))
        return name = "ico", 5;
    if (Starts(h, n, {0x47, 0x49, 0x46, 0x38})) return name = "gif", 2;
    // The last alternative needs just three bytes, 00 00 02, and so already covers the second one.
    // It is loose, which makes it important that the more specific signatures are tried earlier.
    if (Starts(h, n, {0x00, 0x00, 0x10, 0x00, 0x00}) || Starts(h, n, {0x00, 0x00, 0x02, 0x00, 0x00}) ||
        (n > 2 && h[0] == 0 && h[1] == 0 && h[2] == 2))
        return name = "tga", 7;
    if (Starts(h, n, {0x0A, 0x05, 0x01, 0x08}) || Starts(h, n, {0x0A, 0x00, 0x01, 0x01})) return name = "pcx", 8;
    // The fourth form needs two marks together, one at the start and one at offset 40, since 01 00
    // 00 00 alone says too little.
    if (Starts(h, n, {0x01, 0x00, 0x09, 0x00}) || Starts(h, n, {0x02, 0x00, 0x09, 0x00}) ||
        Starts(h, n, {0xD7, 0xCD, 0xC6, 0x9A}) ||
        (Starts(h, n, {0x01, 0x00, 0x00, 0x00}) && Starts(h, n, {0x20, 0x45, 0x4D, 0x46}, 40)))
        return name = "wmf", 10;
    return 0;
}

// Takes the extension without its dot. Just the first three characters count, so "jpeg" is looked
// up as "jpe", "tiff" as "tif" and "jfif" as "jfi"; table keys must therefore be three lower-case
// characters. An empty or unlisted extension gives 0.
int ImageTypeFromExtension(const std::string& extension) {
    std::string e = extension.substr(0, 3);
    // tolower is undefined for negative values other than EOF, so bytes above 127 go through
    // unsigned char first.
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, int> kTable[] = {
        {"bmp", 1}, {"gif", 2},  {"jpg", 3},  {"jpe", 3},  {"jfi", 3},  {"png", 4},  {"ico", 5},  {"cur", 5},
        {"tif", 6}, {"tga", 7},  {"pcx", 8},  {"wbm", 9},  {"wmf", 10}, {"emf", 10}, {"jp2", 11}, {"j2k", 11},
        {"jpc", 12}, {"j2c", 12}, {"pgx", 13}, {"pnm", 14}, {"pgm", 14}, {"ppm", 14}, {"ras", 15}, {"mng", 17},
        {"jng", 17}, {"ska", 18}, {"nef", 19}, {"crw", 19}, {"cr2", 19}, {"dng", 19}, {"arw", 19}, {"erf", 19},
        {"3fr", 19}, {"dcr", 19}, {"raw", 19}, {"x3f", 19}, {"mef", 19}, {"raf", 19}, {"mrw", 19}, {"pef", 19},
        {"sr2", 19}, {"orf", 19}, {"psd", 20}};
    for (const auto& [ext, id] : kTable)
        if (e == ext) return id;
    return 0;
}

// Success means that the header could be read, not that it was recognised: with an unknown
// signature the function still returns 0 and leaves type at 0 and name empty. Callers have to look
// at type as well.
int VTDirectDrawEngine::GetRealImageType(const char* path, int& type, std::string& name) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::GetRealImageType");
    if (frame.status() != 0) return frame.status();
    type = 0;
    name.clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "fopen\xCA\xA7\xB0\xDC");
    struct stat st {};
    // Files under 64 bytes are refused, which lets the read below insist on a full header. The
    // furthest signature ends at byte 44, so 64 bytes are enough for each test.
    if (fstat(fileno(f), &st) != 0 || st.st_size < 64) {
        std::fclose(f);
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "\xB6\xC1\xC8\xA1\xCD\xBC\xC6\xAC\xCE\xC4\xBC\xFE\xB4\xF3\xD0\xA1\xB9\xFD\xD0\xA1");
    }
    uint8_t head[64];
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got != sizeof head) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "fread\xCA\xA7\xB0\xDC");
    type = ImageTypeFromSignature(head, sizeof head, name);
    return PrtLogFail(0, "");
}

namespace {

// mgr has to stay the first member: libjpeg hands back a pointer to it, and JpegFail casts that
// pointer to the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default handler ends the process.
// Jumping back to the setjmp in LoadJpegIcc turns a broken picture into an ordinary error code.
void JpegFail(j_common_ptr c) { longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); }
void JpegQuiet(j_common_ptr, int) {}

// Limit for the converted 24-bit pixels, 268,435,456 bytes, compared with width * height * 3. A
// picture of 10000 x 8000 needs 240,000,000 and passes; 10000 x 9000 needs 270,000,000 and is
// refused.
constexpr uint64_t kMaxIccBytes = 1ull << 28;

// Owns the lcms2 handles so that each way out of the loaders releases them. A null handle means
// not opened yet and is skipped.
struct Profiles {
    cmsHPROFILE in = nullptr, out = nullptr;
    cmsHTRANSFORM xf = nullptr;
    ~Profiles() {
        if (xf) cmsDeleteTransform(xf);
        if (in) cmsCloseProfile(in);
        if (out) cmsCloseProfile(out);
    }
};

// Profile and pixels of a JPEG, decoded by libjpeg with its ICC chunks.
int LoadJpegIcc(const char* path, cximage::CxImage& image) {
    // The result code steers handleImage1: ImgNoProperty, RSWOPNotFound and
    // ImgIccNotMatchImgColorSpace leave the picture to the image class, while the other errors end
    // the load.
    FILE* f = std::fopen(path, "rb");
    if (!f) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    JOCTET* icc = nullptr;
    unsigned int iccLen = 0;
    std::vector<uint8_t> rowBuf;
    Profiles p;
    int result = 0;
    // Errors raised by the libjpeg calls below arrive here through JpegFail. The jump point must
    // be set before jpeg_create_decompress, which can itself raise an error.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        std::free(icc);
        return SDK_libVTPrtDraw_GDI_ImgNoProperty;  // not decodable here: the image class tries
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    // ICC data travels in APP2 markers, which libjpeg drops unless told to keep them before
    // jpeg_read_header. 0xFFFF keeps each marker at full length; a profile split over several is
    // joined by jpeg_read_icc_profile into a malloc block that this function frees.
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    // This is the colour space stored in the file. YCCK counts as CMYK because libjpeg can deliver
    // it as CMYK rows.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool hasIcc = jpeg_read_icc_profile(&cinfo, &icc, &iccLen) && icc != nullptr;
    cmsUInt32Number inFormat = TYPE_BGR_8;
    if (hasIcc) {
        p.in = cmsOpenProfileFromMem(icc, iccLen);
        // A profile that cannot be opened is a hard error for handleImage1, unlike one that opens
        // but belongs to another colour space.
        if (!p.in) result = SDK_libVTPrtDraw_GDI_ImgSeizePropertyFail;
        else if (cmsGetColorSpace(p.in) == cmsSigCmykData) {
            if (!cmyk) result = SDK_libVTPrtDraw_GDI_ImgIccNotMatchImgColorSpace;
            inFormat = TYPE_CMYK_8;
        } else if (cmyk) {
            // An RGB profile on CMYK pixels has nothing to convert them with.
            result = SDK_libVTPrtDraw_GDI_ImgIccNotMatchImgColorSpace;
        }
    } else if (!cmyk) {
        // RGB or grey without a profile needs no conversion, so the image class decodes it.
        result = SDK_libVTPrtDraw_GDI_ImgNoProperty;
    } else {
        // CMYK without its own profile is read through the RSWOP.icm next to the module. If that
        // file is missing the code returned is one that handleImage1 tolerates, and the picture is
        // loaded unconverted.
        const std::string rswop = vtpq5x::VTGetModuleDir() + "RSWOP.icm";
        struct stat st {};
        if (stat(rswop.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) result = SDK_libVTPrtDraw_GDI_RSWOPNotFound;
        else if (!(p.in = cmsOpenProfileFromFile(rswop.c_str(), "r"))) result = SDK_libVTPrtDraw_GDI_RSWOPNotFound;
        inFormat = TYPE_CMYK_8;
    }
    // Judged on the header's size, before any pixel memory is requested. The cast makes the
    // product 64-bit, so large dimensions cannot wrap past the limit.
    if (result == 0 && static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height * 3 > kMaxIccBytes)
        result = SDK_libVTPrtDraw_GDI_ImgMemTooLarge;
    if (result == 0) {
        // Adobe's CMYK JPEGs store inverted values.
        if (inFormat == TYPE_CMYK_8 && cinfo.saw_Adobe_marker) inFormat = TYPE_CMYK_8_REV;
        // Must be set after jpeg_read_header, which fills in a default, and before
        // jpeg_start_decompress, which fixes it. JCS_EXT_BGR is the libjpeg-turbo order that
        // matches TYPE_BGR_8; both the plain and the reversed CMYK format take the other branch.
        cinfo.out_color_space = inFormat == TYPE_BGR_8 ? JCS_EXT_BGR : JCS_CMYK;
        p.out = cmsCreate_sRGBProfile();
        p.xf = p.out ? cmsCreateTransform(p.in, inFormat, p.out, TYPE_BGR_8, INTENT_PERCEPTUAL, 0) : nullptr;
        if (!p.xf || !image.Create(static_cast<int32_t>(cinfo.image_width), static_cast<int32_t>(cinfo.image_height), 24)) {
            result = SDK_libVTPrtDraw_GDI_PointerIsNull;
        } else {
            jpeg_start_decompress(&cinfo);
            // output_width and output_components are final only after jpeg_start_decompress, so
            // the row buffer is sized here and not earlier.
            rowBuf.resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_components);
            const int32_t h = image.GetHeight();
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW row = rowBuf.data();
                // Taken before the read, because jpeg_read_scanlines advances output_scanline.
                const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
                jpeg_read_scanlines(&cinfo, &row, 1);
                // Image rows count from the bottom while JPEG rows come from the top: with h = 100
                // the first scanline lands in row 99 and the last in row 0.
                cmsDoTransform(p.xf, rowBuf.data(), image.GetBits(h - 1 - y), cinfo.output_width);
            }
            jpeg_finish_decompress(&cinfo);
        }
    }
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    std::free(icc);
    // A picture refused after Create must not leave a half-built bitmap with the caller.
    if (result != 0) image.Destroy();
    return result;
}

// TIFF through libtiff: 8- or 16-bit RGB with a profile, or CMYK with its own
// profile or "RSWOP.icm", converted to sRGB.
int LoadTiffIcc(const char* path, cximage::CxImage& image) {
    // These handlers are global to libtiff in the process, not tied to this file; null silences
    // its messages, and failures are seen through return values alone.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    TIFF* tif = TIFFOpen(path, "r");
    if (!tif) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    // Closes the file on each of the many returns below. It also bounds the life of icc, which
    // points into libtiff's own memory and must not be freed here.
    struct Closer {
        TIFF* t;
        ~Closer() { TIFFClose(t); }
    } closer{tif};
    // TIFFGetField leaves its target alone when a tag is absent, so the starting values matter: a
    // missing width or height stays 0 and is refused further down.
    uint32_t w = 0, h = 0, iccLen = 0;
    uint16_t photometric = 0, samples = 0, bits = 0, planar = PLANARCONFIG_CONTIG, inkset = INKSET_CMYK;
    void* icc = nullptr;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &inkset);
    const bool hasIcc = TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccLen, &icc) && icc && iccLen > 0;
    // More than four samples are allowed; the surplus is declared as extra channels in inFormat
    // and skipped by the transform.
    const bool cmyk = photometric == PHOTOMETRIC_SEPARATED && samples >= 4 && inkset == INKSET_CMYK;
    const bool rgb = photometric == PHOTOMETRIC_RGB && samples >= 3;
    if (!hasIcc && !cmyk) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    if (w == 0 || h == 0) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    Profiles p;
    if (hasIcc) {
        p.in = cmsOpenProfileFromMem(icc, iccLen);
        if (!p.in) return SDK_libVTPrtDraw_GDI_ImgSeizePropertyFail;
        const bool cmykProfile = cmsGetColorSpace(p.in) == cmsSigCmykData;
        // The profile must be CMYK exactly when the pixels are. Handing lcms2 a three-channel
        // profile for four-channel rows, or the reverse, would give no usable transform.
        if (cmykProfile != cmyk) return SDK_libVTPrtDraw_GDI_ImgIccNotMatchImgColorSpace;
        // Reached by grey or palette pictures that carry a non-CMYK profile; the image class takes
        // those.
        if (!cmyk && !rgb) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    } else {
        const std::string rswop = vtpq5x::VTGetModuleDir() + "RSWOP.icm";
        struct stat st {};
        if (stat(rswop.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !(p.in = cmsOpenProfileFromFile(rswop.c_str(), "r")))
            return SDK_libVTPrtDraw_GDI_RSWOPNotFound;
    }
    if (static_cast<uint64_t>(w) * h * 3 > kMaxIccBytes) return SDK_libVTPrtDraw_GDI_ImgMemTooLarge;
    // Only what the transform takes directly; anything else is the image class's.
    if ((bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    const cmsUInt32Number bytes = bits / 8;
    // The lcms2 format word is built from the tags, so one path serves both depths and any alpha.
    // RGBA at 16 bits gives 3 channels, 2 bytes and 1 extra; the extra sample is stepped over and
    // the result has no alpha.
    const cmsUInt32Number inFormat =
        cmyk ? (CHANNELS_SH(4) | BYTES_SH(bytes) | COLORSPACE_SH(PT_CMYK) | EXTRA_SH(samples - 4))
             : (CHANNELS_SH(3) | BYTES_SH(bytes) | COLORSPACE_SH(PT_RGB) | EXTRA_SH(samples - 3));
    p.out = cmsCreate_sRGBProfile();
    p.xf = p.out ? cmsCreateTransform(p.in, inFormat, p.out, TYPE_BGR_8, INTENT_PERCEPTUAL, 0) : nullptr;
    if (!p.xf) return SDK_libVTPrtDraw_GDI_PointerIsNull;
    const tmsize_t line = TIFFScanlineSize(tif);
    // The transform reads w * samples * bytes from each row, so a shorter scanline would make it
    // run past buf. For 1000 pixels of 16-bit RGB, line must be at least 6000.
    if (line < static_cast<tmsize_t>(w) * samples * static_cast<tmsize_t>(bytes))
        return SDK_libVTPrtDraw_GDI_ImgNoProperty;
    // Decoding goes into a local picture that is moved out after the last row. A read error
    // halfway therefore leaves the caller's image untouched for the image class.
    cximage::CxImage out;
    if (!out.Create(static_cast<int32_t>(w), static_cast<int32_t>(h), 24)) return SDK_libVTPrtDraw_GDI_ImgMemTooLarge;
    std::vector<uint8_t> buf(static_cast<size_t>(line));
    // Rows are read strictly from 0 upwards, as compressed strips generally do not allow random
    // access. The target row is mirrored as in LoadJpegIcc.
    for (uint32_t y = 0; y < h; ++y) {
        if (TIFFReadScanline(tif, buf.data(), y, 0) < 0) return SDK_libVTPrtDraw_GDI_ImgNoProperty;
        cmsDoTransform(p.xf, buf.data(), out.GetBits(static_cast<int32_t>(h - 1 - y)), w);
    }
    image = std::move(out);
    return 0;
}

}  // namespace

// Chooses the loader by the file's content, so a TIFF named .jpg still reaches LoadTiffIcc. A file
// that cannot be opened leaves n at 0, matches no signature and ends as ImgNoProperty.
int VTDirectDrawEngine::LoadImageIcc(const char* path, cximage::CxImage& image) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::LoadImageIcc");
    if (frame.status() != 0) return frame.status();
    int type = 0;
    std::string name;
    {
        FILE* f = std::fopen(path, "rb");
        uint8_t head[64] = {};
        size_t n = 0;
        if (f) {
            n = std::fread(head, 1, sizeof head, f);
            std::fclose(f);
        }
        type = ImageTypeFromSignature(head, n, name);
    }
    const int r = type == 3 ? LoadJpegIcc(path, image) : type == 6 ? LoadTiffIcc(path, image)
                                                                  : static_cast<int>(SDK_libVTPrtDraw_GDI_ImgNoProperty);
    return PrtLogFail(r, "");
}

// An invalid picture is left alone and counts as success. Just exact 255, 255, 255 becomes
// transparent, so 254, 255, 255 stays visible. Alpha that already exists is kept elsewhere,
// because the loop writes nothing but zeros.
int VTDirectDrawEngine::MakeWhiteTransparent(cximage::CxImage& image) {
    if (!image.IsValid()) return 0;
    // Must precede the loop, which reads three bytes per pixel.
    if (image.GetBpp() != 24) image.IncreaseBpp(24);
    if (!image.AlphaIsValid()) image.AlphaCreate();
    const int32_t w = image.GetWidth();
    ParallelRows(image.GetHeight(), [&](int32_t y) {
        const uint8_t* row = image.GetBits(y);
        uint8_t* a = image.AlphaGetPointer(0, y);
        for (int32_t x = 0; x < w; ++x)
            if (row[3 * x] == 255 && row[3 * x + 1] == 255 && row[3 * x + 2] == 255) a[x] = 0;
    });
    return 0;
}

namespace {

// What a canvas can use: the pixels of the colour canvas, a side of the
// black canvas at four times the colour resolution. A picture's declared
// size costs its decoder little (a GIF's screen is filled, not read), the
// per-pixel work after it costs per declared pixel.
constexpr int32_t kMaxPictureSide = 4 * kCanvasLong;
// The leading 1.0 makes the product a double, so it cannot overflow an int.
constexpr double kMaxPicturePixels = 1.0 * kCanvasLong * kCanvasShort;

// Returns a factor of at most 1 for both sides, so proportions are kept. The side limits apply
// first and the pixel count is then taken at the reduced size, hence s * s. The square root
// spreads the rest over both sides: four times the permitted pixels halves width and height.
double PictureScale(int32_t w, int32_t h) {
    double s = 1.0;
    if (w > kMaxPictureSide) s = std::min(s, static_cast<double>(kMaxPictureSide) / w);
    if (h > kMaxPictureSide) s = std::min(s, static_cast<double>(kMaxPictureSide) / h);
    const double pixels = static_cast<double>(w) * h * s * s;
    if (pixels > kMaxPicturePixels) s *= std::sqrt(kMaxPicturePixels / pixels);
    return s;
}

}  // namespace

void VTDirectDrawEngine::MakePaletteTransparent(std::unique_ptr<cximage::CxImage>& img) {
    // Palette pictures: 24 bits with alpha 0 at the transparent index.
    const int32_t w = img->GetWidth(), h = img->GetHeight();
    const double scale = PictureScale(w, h);
    // The sampling loop can read a pixel either as a palette index or as three colour bytes; other
    // depths take the full-size way below.
    if (scale < 1.0 && (img->IsIndexed() || img->GetBpp() == 24)) {
        // Larger than any canvas: sampled down to what a canvas can use in
        // the same pass, so the work follows the result's size.
        const int32_t dw = std::max(1, static_cast<int32_t>(w * scale));
        // Very thin pictures would otherwise lose a side: a height of 1 at scale 0.5 truncates to
        // 0 and is raised to 1.
        const int32_t dh = std::max(1, static_cast<int32_t>(h * scale));
        auto small = std::make_unique<cximage::CxImage>();
        // If the smaller picture cannot be made, img stays as it was.
        if (!small->Create(dw, dh, 24, img->GetType()) || !small->AlphaCreate()) return;
        const bool indexed = img->IsIndexed();
        const int32_t trans = indexed ? img->GetTransIndex() : -1;
        const bool alpha = img->AlphaIsValid();
        // The colours are copied out once, in the blue, green, red order of the output, so the
        // parallel rows share a plain table that none of them changes.
        uint8_t palette[256][3] = {};
        if (indexed)
            for (int i = 0; i < 256; ++i) {
                const cximage::RGBQUAD c = img->GetPaletteColor(i);
                palette[i][0] = c.rgbBlue;
                palette[i][1] = c.rgbGreen;
                palette[i][2] = c.rgbRed;
            }
        std::vector<int32_t> columns(static_cast<size_t>(dw));
        // Nearest source column for each target column, worked out once for all rows. From 3000 to
        // 1000 columns, x = 1 reads 3 and x = 999 reads 2997; as x stays below dw, the result
        // stays below w. The product is 64-bit because x * w can exceed 32 bits.
        for (int32_t x = 0; x < dw; ++x) columns[x] = static_cast<int32_t>(static_cast<int64_t>(x) * w / dw);
        const cximage::CxImage& src = *img;
        ParallelRows(dh, [&](int32_t y) {
            const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * h / dh);
            const uint8_t* in = src.GetBits(sy);
            const uint8_t* inAlpha = alpha ? src.AlphaGetPointer(0, sy) : nullptr;
            uint8_t* out = small->GetBits(y);
            uint8_t* outAlpha = small->AlphaGetPointer(0, y);
            for (int32_t x = 0; x < dw; ++x) {
                const int32_t sx = columns[x];
                const uint8_t* c = indexed ? palette[in[sx]] : in + 3 * sx;
                out[3 * x] = c[0];
                out[3 * x + 1] = c[1];
                out[3 * x + 2] = c[2];
                // A transparent index wins over an existing alpha channel. With neither, the row
                // keeps what AlphaCreate put there.
                if (indexed && trans >= 0) outAlpha[x] = in[sx] == trans ? 0 : 255;
                else if (inAlpha) outAlpha[x] = inAlpha[sx];
            }
        });
        // src refers to the old picture, which is released by this move, so it has to come after
        // the rows.
        img = std::move(small);
        return;
    }
    // Full-size way: the copy is raised to 24 bits and loses its indexes, so img is kept to look
    // them up. The copied alpha is dropped first so that the new channel starts from AlphaCreate's
    // values.
    auto rgb = std::make_unique<cximage::CxImage>(*img);
    rgb->AlphaDelete();
    rgb->IncreaseBpp(24);
    rgb->AlphaCreate();
    const int32_t trans = img->GetTransIndex();
    if (img->IsIndexed() && trans >= 0) {
        ParallelRows(h, [&](int32_t y) {
            for (int32_t x = 0; x < w; ++x)
                if (img->GetPixelIndex(x, y) == trans) rgb->AlphaSet(x, y, 0);
        });
    } else if (img->AlphaIsValid()) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) rgb->AlphaSet(x, y, img->AlphaGet(x, y));
    }
    img = std::move(rgb);
}

// Settles the type, tries the profile loaders, falls back to the image class and then adjusts
// transparency. out is assigned only on success, so after an error the caller's pointer is
// unchanged.
int VTDirectDrawEngine::handleImage1(const char* path, std::unique_ptr<cximage::CxImage>& out) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::handleImage1");
    if (frame.status() != 0) return frame.status();
    struct stat st {};
    if (!path || stat(path, &st) != 0) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC");
    auto img = std::make_unique<cximage::CxImage>();
    const std::string p = path;
    const size_t dot = p.rfind('.');
    std::string name = dot == std::string::npos ? p : p.substr(dot + 1);
    int id = ImageTypeFromExtension(name);
    int real = 0;
    std::string realName;
    if (int r = GetRealImageType(path, real, realName)) return PrtLogFail(r, "\xBB\xF1\xC8\xA1\xCD\xBC\xC6\xAC\xD5\xE6\xCA\xB5\xC0\xE0\xD0\xCD");
    // Content wins over the file name, but just for the names listed. A PNG called .jpg has id 3
    // and real 4 and goes on as "png"; TGA content called .bmp is refused. An extension such as
    // jp2, whose id no signature yields, also ends here, with an empty or different realName.
    if (real != id) {
        static const char* kKnown[] = {"jpg", "jpeg", "png", "bmp", "tiff", "ico", "gif", "jfif"};
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return realName == k; }) ==
            std::end(kKnown))
            return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "\xCD\xBC\xC6\xAC\xC0\xE0\xD0\xCD\xD3\xEB\xBA\xF3\xD7\xBA\xC3\xFB\xB2\xBB\xC6\xA5\xC5\xE4");
        PrtLogPrintf(kLogWarning, "\xCD\xBC\xC6\xAC\xBA\xF3\xD7\xBA\xC3\xFB\xB8\xFA\xD5\xE6\xCA\xB5\xB5\xC4\xCD\xBC\xC6\xAC\xC0\xE0\xD0\xCD\xB2\xBB\xC6\xA5\xC5\xE4, \xBA\xF3\xD7\xBA\xC3\xFB\xCE\xAA:[%d];\xD5\xE6\xCA\xB5\xC0\xE0\xD0\xCD\xCE\xAA:[%d]", id, real);
        id = real;
        name = realName;
    }
    bool decoded = false;
    static const char* kIccNames[] = {"jpeg", "jpe", "jpg", "jfif", "tiff", "tif"};
    if (std::find_if(std::begin(kIccNames), std::end(kIccNames), [&](const char* k) { return name == k; }) !=
        std::end(kIccNames)) {
        // Three outcomes: 0 means the pixels are already in sRGB; a colour space mismatch is
        // logged and, like a missing profile, leaves the work to Load; anything else, such as a
        // picture over the size limit, fails the call.
        const int r = LoadImageIcc(path, *img);
        if (r == 0) {
            decoded = true;
        } else if (r == static_cast<int>(SDK_libVTPrtDraw_GDI_ImgIccNotMatchImgColorSpace)) {
            PrtLogFail(r, "SDK_libVTPrtDraw_GDI_ImgIccNotMatchImgColorSpace");
        } else if (r != static_cast<int>(SDK_libVTPrtDraw_GDI_ImgNoProperty) &&
                   r != static_cast<int>(SDK_libVTPrtDraw_GDI_RSWOPNotFound)) {
            return PrtLogFail(r, "CheckICCAndParse \xCA\xA7\xB0\xDC");
        }
    }
    // Load gets the id after correction by content, not the one from the extension.
    if (!decoded && !img->Load(path, id))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "\xCD\xBC\xC6\xAC\xC0\xE0\xD0\xCD\xD3\xEB\xBA\xF3\xD7\xBA\xB2\xBB\xC6\xA5\xC5\xE4");
    if (!img->IsValid() || img->GetWidth() <= 0 || img->GetHeight() <= 0)
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC");
    // Each GIF goes through this, but a PNG only below 24 bits, so a true-colour PNG keeps its
    // alpha as loaded.
    if (id == cximage::CXIMAGE_FORMAT_GIF || (id == cximage::CXIMAGE_FORMAT_PNG && img->GetBpp() < 24))
        MakePaletteTransparent(img);
    if (id == cximage::CXIMAGE_FORMAT_BMP && img->AlphaIsValid() && SharedEngineConfig().ignore32BitAlpha)
        img->AlphaDelete();
    out = std::move(img);
    return PrtLogFail(0, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xB3\xC9\xB9\xA6");
}

// handleImage2 and the two elements of a picture: rx..rh is the colour
// rectangle (a full picture's K rectangle is the K canvas).
int VTDirectDrawEngine::PlaceImageElement(std::unique_ptr<cximage::CxImage> img, int noAbsoluteBlack, LayerType type,
                                          int rx, int ry, int rw, int rh) {
    // rw and rh size the colour element. For a full picture the K element takes the K canvas size
    // instead, as the two canvases have their own dimensions.
    const bool full = type == LAYER_FULLIMAGE;
    // handleImage2: 24 bits; a turned picture is resampled to its box first.
    img->IncreaseBpp(24);
    int kw = full ? m_kW : rw, kh = full ? m_kH : rh;
    if (imageRotation != 0) {
        // rw and rh describe the box before turning. A 300 x 200 box is filled first and then
        // turned by 90 degrees, giving 200 x 300, which is why rw and rh are read back and kw and
        // kh swapped. An angle other than 90, 180 or 270 is resampled but not turned.
        if (!img->Resample(std::max(1, rw), std::max(1, rh), 1)) return SDK_libVTPrtDraw_GDI_ImgLoadFailure;
        if (imageRotation == 90) img->Rotate90();
        else if (imageRotation == 180) img->Rotate180();
        else if (imageRotation == 270) img->RotateLeft();
        rw = img->GetWidth();
        rh = img->GetHeight();
        if (imageRotation == 90 || imageRotation == 270) std::swap(kw, kh);
    }
    // Done after the turn and before the copy, so both layers receive the same transparency.
    if (whiteTransparent) MakeWhiteTransparent(*img);
    // Each layer call is handed a picture of its own, and the copy must be made before img is
    // moved away.
    auto copy = std::make_unique<cximage::CxImage>(*img);
    if (int r = updateKLayerInfo(std::move(copy), type, 0, noAbsoluteBlack != 0, rx, ry, kw, kh))
        return r;
    if (int r = updateColorLayerInfo(std::move(img), type, 0, rx, ry, rw, rh)) return r;
    // The content flags are set once both layers have accepted the picture; an error above returns
    // with them unchanged.
    m_colourContent = true;
    if (noAbsoluteBlack == 0) m_kContent = true;
    return 0;
}

// Needs a created canvas. The file is loaded before the position is checked, so a bad picture is
// reported ahead of a bad position.
int VTDirectDrawEngine::gdiDrawImage(const char* path, int noAbsoluteBlack, int x, int y, int w, int h) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiDrawImage");
    if (frame.status() != 0) return frame.status();
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    std::unique_ptr<cximage::CxImage> img;
    if (int r = handleImage1(path, img)) return PrtLogFail(r, "");
    if (imageScale > 0) {
        // The fraction is cut off: 101 at scale 0.5 becomes 50. Zeros stay zero, so a request for
        // a full picture survives the scaling.
        w = static_cast<int>(w * imageScale);
        h = static_cast<int>(h * imageScale);
    }
    // All four zeros ask for a picture over the whole canvas. The test uses x and y as passed in,
    // while CheckPlacement works with px and py.
    const bool full = x == 0 && y == 0 && w == 0 && h == 0;
    int px = x, py = y;
    if (int r = CheckPlacement(px, py, "gdiDrawImage"))
        return PrtLogFail(r, r == static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain) ? "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8"
                                                                                : "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    LayerType type = LAYER_IMAGE;
    int rx = px, ry = py, rw = w, rh = h;
    // The checked position and the size are replaced by the whole colour canvas; PlaceImageElement
    // finds the K size from the layer type.
    if (full) {
        type = LAYER_FULLIMAGE;
        rx = ry = 0;
        rw = m_colourW;
        rh = m_colourH;
    }
    // "处理图片失败": the picture could not be prepared for drawing.
    if (int r = PlaceImageElement(std::move(img), noAbsoluteBlack, type, rx, ry, rw, rh))
        return PrtLogFail(r, "\xB4\xA6\xC0\xED\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xCD\xBC\xC6\xAC\xB3\xC9\xB9\xA6");
}

}  // namespace VTDRAW
}  // namespace t710
