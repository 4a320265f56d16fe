// Picture elements from files, Base64 text and memory.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "render/ImageCommUtils.h"
#include "render/JpegIccProfileUtils.h"
#include "render/LCMSUtils.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Lower-cases the text and keeps its first three characters, so "JPEG" becomes "jpe" and gives 3,
// and "tiff" becomes "tif" and gives 6. Returns 0 for an unknown suffix, such as "webp" cut to
// "web". s is taken by value, so the caller's string stays as it was.
int32_t TypeFromSuffix(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    s = s.substr(0, 3);
    // Keys must be three lower-case characters, because a longer one could never equal the cut
    // text. The numbers are compared with the CXIMAGE_FORMAT_ constants and handed to Decode, so
    // they have to agree with CxImage's own numbering.
    static const struct { const char* suffix; int32_t type; } kTable[] = {
        {"bmp", 1}, {"gif", 2}, {"jpg", 3}, {"jpe", 3}, {"jfi", 3}, {"png", 4}, {"ico", 5}, {"cur", 5},
        {"tif", 6}, {"tga", 7}, {"pcx", 8}, {"wbm", 9}, {"wmf", 10}, {"emf", 10}, {"jp2", 11}, {"j2k", 11},
        {"jpc", 12}, {"j2c", 12}, {"pgx", 13}, {"pnm", 14}, {"pgm", 14}, {"ppm", 14}, {"ras", 15},
        {"mng", 17}, {"jng", 17}, {"ska", 18}, {"nef", 19}, {"crw", 19}, {"cr2", 19}, {"dng", 19},
        {"arw", 19}, {"erf", 19}, {"3fr", 19}, {"dcr", 19}, {"raw", 19}, {"x3f", 19}, {"mef", 19},
        {"raf", 19}, {"mrw", 19}, {"pef", 19}, {"sr2", 19}, {"orf", 19}, {"psd", 20}};
    for (const auto& e : kTable)
        if (s == e.suffix) return e.type;
    return 0;
}

// Hands r back unchanged so that callers can log and return in one statement. The format must take
// two integers, the system error first and then the code. __LINE__ is the line in this helper, so
// the text has to name the call that failed.
VTRESULT LogFail(const char* format, VTRESULT r) {
    VTLogError(VT_LOG_SOURCE, "DrawContextImpl", __LINE__, format, static_cast<int>(VTResultSysErr(r)),
               static_cast<int>(VTResultCode(r)));
    return r;
}

// Looks at ten bytes at most and needs '<' plus "xml" or "svg" among them. "<?xml vers" and "<svg
// width" both pass, while a file that opens with a long run of blanks or a comment does not. The
// test is case-sensitive.
bool LooksLikeSvg(const void* data, int32_t len) {
    if (!data || len <= 0) return false;
    // The length is given explicitly because the buffer need not be zero-terminated and may hold
    // fewer than ten bytes.
    const std::string head(static_cast<const char*>(data), static_cast<size_t>(std::min(len, 10)));
    return head.find('<') != std::string::npos &&
           (head.find("xml") != std::string::npos || head.find("svg") != std::string::npos);
}

// Paletted GIF and PNG become 24-bit with the transparent index as alpha 0;
// BMP alpha is dropped on request.
VTRESULT Normalise(std::unique_ptr<CxImage>& img, const char* allocText) {
    // The type comes from the decoded picture and not from the caller. If allocation fails below,
    // img still holds the picture as it was decoded.
    const int32_t type = img->GetType();
    if ((type == cximage::CXIMAGE_FORMAT_GIF || type == cximage::CXIMAGE_FORMAT_PNG) && img->GetBpp() < 24) {
        auto out = std::make_unique<CxImage>();
        // Alpha is part of the new picture from the start. The loop writes alpha only where it
        // sets 0, so the other pixels keep the value AlphaCreate gave them.
        if (!out->Create(img->GetWidth(), img->GetHeight(), 24, type) || !out->AlphaCreate()) {
            // A null allocText only suppresses the detail text; the error code is returned either
            // way.
            if (allocText) VT_DETAIL_ERROR(allocText, static_cast<VTRESULT>(COMM_ERROR_CODE_ALLOC_MEMORY_FAILED));
            return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
        }
        // Row by row through the palette: a small file can declare a huge
        // picture, and a call per pixel made that take minutes.
        const int32_t trans = img->GetTransIndex();
        // All 256 entries are filled, so an 8-bit index from the file stays inside the array
        // whatever its value.
        cximage::RGBQUAD palette[256];
        for (int32_t i = 0; i < 256; ++i) palette[i] = img->GetPaletteColor(i);
        // Rows of 8-bit pictures hold one index per byte and can be read straight from src.
        // Shallower depths pack several pixels into a byte, so their colours come from
        // GetPixelColor.
        const bool indexed = img->GetBpp() == 8;
        const int32_t w = img->GetWidth();
        for (int32_t y = 0; y < img->GetHeight(); ++y) {
            // Source and target are addressed with the same row number, so the storage order of
            // rows does not matter here.
            const uint8_t* src = img->GetBits(y);
            uint8_t* dst = out->GetBits(y);
            uint8_t* alpha = out->AlphaGetPointer(0, y);
            if (!src || !dst || !alpha) continue;
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t index = indexed ? src[x] : 0;
                const cximage::RGBQUAD c = indexed ? palette[index] : img->GetPixelColor(x, y, false);
                // Pixels are stored blue, green, red, three bytes each: pixel 5 starts at byte 15.
                dst[3 * x] = c.rgbBlue;
                dst[3 * x + 1] = c.rgbGreen;
                dst[3 * x + 2] = c.rgbRed;
                if (trans >= 0 && index == trans) alpha[x] = 0;
            }
        }
        // Swapped in only after the rows are converted. The new picture already has 24 bits, so
        // the widening step below passes it by.
        img = std::move(out);
    } else if (type == cximage::CXIMAGE_FORMAT_BMP && img->AlphaIsValid() && VTGetDisableBmpAlpha()) {
        img->AlphaDelete();
    }
    // Catches the low-depth pictures of other formats, such as an 8-bit BMP, because later steps
    // address three colour bytes per pixel.
    if (img->GetBpp() < 24) img->IncreaseBpp(24);
    return 0;
}

}  // namespace

// Stores settings that later image calls on this canvas read: DrawImageInner takes the white flag,
// PlaceImage the angle, and WantedSize the scale. They stay in force until the next call, and
// elements already queued are not changed by them.
VTRESULT DrawContextImpl::SetImage(CanvasContext* canvas, bool bWhiteTransparent, double dRotate, float fScale) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    canvas->m_bWhiteTransparent = bWhiteTransparent ? 1 : 0;
    canvas->m_dImageRotate = dRotate;
    canvas->m_fScale = fScale;
    canvas->m_iImageRotateMethod = 0;
    return 0;
}

// Works out the type from the suffix, lets the file header overrule it, then decodes and
// normalises. out is emptied first and filled only on success, so a caller never finds a
// half-loaded picture in it.
VTRESULT DrawContextImpl::LoadImageInner(CanvasContext*, const char* szImagePath, std::unique_ptr<CxImage>& out) {
    out.reset();
    // A null path turns into an empty one and fails the suffix test below.
    const std::string path = szImagePath ? szImagePath : "";
    const size_t dot = path.rfind('.');
    // A dot at position 0 is refused, so ".png" has no suffix here. The last dot may also sit in a
    // folder name: "a.d/pic" yields "d/pic", which is then turned down as an unknown format.
    if (dot == std::string::npos || dot == 0) {
        std::string msg = VTFormatString("Can't get the image suffix! [%s]", path.c_str());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_GET_FILE_SUFFIX_FAILED));
        return PRTDRAW_ERROR_GET_FILE_SUFFIX_FAILED;
    }
    auto img = std::make_unique<CxImage>();
    int32_t type = TypeFromSuffix(path.substr(dot + 1));
    // A known suffix is required even if the header could tell the format: a PNG called
    // "photo.dat" stops here, before the file is opened.
    if (type == 0) {
        std::string msg = VTFormatString("Can't find the image format type [%s]", path.substr(dot + 1).c_str());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_UNKNOWN_IMAGE_FORAMT));
        return PRTDRAW_ERROR_UNKNOWN_IMAGE_FORAMT;
    }
    // Only a regular file: a FIFO or device would block or never end.
    struct stat reg;
    // A failing stat passes this test on purpose of order: the missing file is reported by the
    // second check further down.
    if (stat(path.c_str(), &reg) == 0 && !S_ISREG(reg.st_mode)) {
        std::string msg = VTFormatString("File is not exists or can't be access! image path is [%s]", path.c_str());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_FILE_NOT_EXIST));
        return PRTDRAW_ERROR_IMAGE_FILE_NOT_EXIST;
    }
    int32_t headerType = 0;
    // The header wins over the name: "a.jpg" holding a PNG goes from 3 to 4. If the header can't
    // be read or isn't recognised, the type from the suffix stands.
    if (GetCxImageTypeFromFile(path, &headerType) == 0 && headerType != 0 && headerType != type) {
        VT_LOG_WARN("The picture suffix error [%d]! Update it to [%d]", type, headerType);
        type = headerType;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || access(path.c_str(), R_OK) != 0) {
        std::string msg = VTFormatString("File is not exists or can't be access! image path is [%s]", path.c_str());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_FILE_NOT_EXIST));
        return PRTDRAW_ERROR_IMAGE_FILE_NOT_EXIST;
    }
    // LoadCxImage
    VTRESULT r = 0;
    // JPEG files go through the ICC helper, which gets the path of the system profile as well as
    // the file. Other formats are decoded by CxImage directly.
    if (type == cximage::CXIMAGE_FORMAT_JPG) {
        char sys[512] = {0};
        int32_t size = sizeof sys;
        if ((r = GetSysIcmFile(sys, &size))) return LogFail("GetSysIcmFile failed![SysErr:%d ErrCode:%d]", r);
        if ((r = jpeg_check_icc_profile_and_load_to_cximage(img.get(), path, sys)))
            return LogFail("jpeg_check_icc_profile_and_load_to_cximage failed![SysErr:%d ErrCode:%d]", r);
    } else {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            std::string msg = VTFormatString("fopen [%s] faild!", path.c_str());
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OPEN_FILE_FAILED));
            return PRTDRAW_ERROR_OPEN_FILE_FAILED;
        }
        const bool ok = img->Decode(f, type);
        // Closed before the result is looked at, so that success and failure both release the
        // file.
        std::fclose(f);
        if (!ok) {
            std::string msg = VTFormatString("CxImage decode file failed. iType:%d, ErrMsg:%s", type, img->GetLastError());
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED));
            LogFail("LoadCxImage failed![SysErr:%d ErrCode:%d]", PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED);
            return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
        }
    }
    // Guards both branches above, since a loader reporting success is not taken as proof of a
    // usable picture.
    if (!img->IsValid()) {
        VT_DETAIL_ERROR("CxImage is unavailable after loaded", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_NOT_VALID));
        return PRTDRAW_ERROR_CXIMAGE_NOT_VALID;
    }
    if ((r = Normalise(img, "Alloc temp image failed"))) return r;
    out = std::move(img);
    return 0;
}

// Same steps as the path version, with iImageType standing in for the suffix. It is only a hint: a
// recognised header replaces it, so a caller who passes 0 still gets the detected format.
VTRESULT DrawContextImpl::LoadImageInner(CanvasContext*, const void* pData, int32_t iDataLen, int32_t iImageType,
                                         std::unique_ptr<CxImage>& out) {
    out.reset();
    auto img = std::make_unique<CxImage>();
    const auto* bytes = static_cast<const uint8_t*>(pData);
    const int32_t headerType = GetImageTypeFromFileHeader(bytes, iDataLen);
    int32_t type = iImageType;
    if (headerType != 0 && headerType != type) {
        VT_LOG_WARN("The image type update it from [%d] to [%d]", type, headerType);
        type = headerType;
    }
    VTRESULT r = 0;
    if (type == cximage::CXIMAGE_FORMAT_JPG) {
        char sys[512] = {0};
        int32_t size = sizeof sys;
        if ((r = GetSysIcmFile(sys, &size))) return LogFail("GetSysIcmFile failed![SysErr:%d ErrCode:%d]", r);
        // The length is held at 0 or above before the cast, because -1 converted to size_t would
        // become the largest possible size.
        if ((r = jpeg_check_icc_profile_and_load_to_cximage(bytes, static_cast<size_t>(std::max(iDataLen, 0)), type,
                                                            img.get(), sys)))
            return LogFail("jpeg_check_icc_profile_and_load_to_cximage failed![SysErr:%d ErrCode:%d]", r);
    } else if (!bytes || iDataLen <= 0 || !img->Decode(bytes, static_cast<size_t>(iDataLen), type)) {
        // Null or empty data also ends here without Decode having run, which is why the length is
        // part of the message.
        std::string msg = VTFormatString("CxImage decode file failed. iImageDataLen:%d, iImageType:%d, CximageLastErr: %s.",
                                         iDataLen, type, img->GetLastError());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    // Sets no detail text; DrawImageInner logs the code it gets back.
    if (!img->IsValid()) return PRTDRAW_ERROR_CXIMAGE_NOT_VALID;
    if ((r = Normalise(img, "Alloc temp image failed at load image."))) return r;
    out = std::move(img);
    return 0;
}

// Common loading step for the public image calls. A non-null path selects the file loader and
// data, len and type are ignored; otherwise the memory loader runs.
VTRESULT DrawContextImpl::DrawImageInner(CanvasContext* canvas, const char* path, const void* data, int32_t len,
                                         int32_t type, std::unique_ptr<CxImage>& out) {
    VTRESULT r = path ? LoadImageInner(canvas, path, out) : LoadImageInner(canvas, data, len, type, out);
    if (r) return LogFail("LoadImageInner failed![SysErr:%d ErrCode:%d]", r);
    if (canvas->m_bWhiteTransparent) {
        if ((r = WhiteColor2Transparent(out.get()))) {
            // Emptied so that a failed call leaves no picture behind, as the loaders do.
            out.reset();
            return LogFail("WhiteColor2Transparent failed![SysErr:%d ErrCode:%d]", r);
        }
    }
    return 0;
}

// Takes ownership of img, settles its place and size, and appends it to the canvas. On failure
// nothing is appended and the picture is destroyed with the parameter. Painting waits until
// CommitCanvas.
VTRESULT DrawContextImpl::PlaceImage(CanvasContext* canvas, std::unique_ptr<CxImage> img, int32_t iX, int32_t iY,
                                     int32_t wantW, int32_t wantH, int32_t* pImageIndex) {
    tDrawElement e;
    e.iDrawX = canvas->m_iXOffSet + iX;
    e.iDrawY = canvas->m_iYOffSet + iY;
    e.iDrawType = VT_DRAW_IMAGE;
    e.iDrawW = wantW;
    e.iDrawH = wantH;
    // Four zeros mean a background that covers the whole canvas and ignores the offsets. On a 600
    // x 400 canvas the element becomes 0, 0, 600, 400; the picture isn't resampled here, as Draw
    // gets that target size at commit.
    if (iX == 0 && iY == 0 && wantW == 0 && wantH == 0) {
        e.iDrawX = e.iDrawY = 0;
        e.iDrawW = canvas->m_iWidth;
        e.iDrawH = canvas->m_iHeight;
        e.iDrawType = VT_DRAW_BACKGROUND_IMAGE;
    } else if (wantW < 0 || wantH < 0) {
        // One negative value is enough to select the natural size for both sides: with -1 and 50,
        // the 50 is ignored.
        e.iDrawW = img->GetWidth();
        e.iDrawH = img->GetHeight();
    } else if (VTRESULT r = ScaleImage(img, wantW, wantH, 0)) {
        return LogFail("ScaleImage failed![SysErr:%d ErrCode:%d]", r);
    }
    // Turning comes after scaling, because RotateImage places the box from the element's size and
    // then overwrites position and size with those of the turned box.
    if (std::fabs(canvas->m_dImageRotate) > 1e-6) {
        if (VTRESULT r = RotateImage(img, canvas->m_iRotateCenterType, &e.iDrawX, &e.iDrawY, &e.iDrawW, &e.iDrawH, 0,
                                     canvas->m_dImageRotate))
            return r;
    }
    e.pImage = std::move(img);
    canvas->m_vecDrawElemets.push_back(std::move(e));
    // The index is the position in the queue shared with the other element kinds: after a
    // rectangle and two pictures, the second picture gets 2.
    if (pImageIndex) *pImageIndex = static_cast<int32_t>(canvas->m_vecDrawElemets.size()) - 1;
    return 0;
}

namespace {
// Scales only upwards: at 0.5 the size is unchanged, at 1.5 a width of 33 becomes 49, because the
// fraction is dropped. A negative size stays negative, so PlaceImage still sees the request for
// the natural size.
bool WantedSize(CanvasContext* c, int32_t iWidth, int32_t iHeight, int32_t* w, int32_t* h) {
    if (c->m_fScale > 1.0f) {
        *w = static_cast<int32_t>(static_cast<float>(iWidth) * c->m_fScale);
        *h = static_cast<int32_t>(static_cast<float>(iHeight) * c->m_fScale);
    } else {
        *w = iWidth;
        *h = iHeight;
    }
    return true;
}
// Only reports; the caller still has to return the error code. x and y are the caller's values,
// before the canvas offset is added.
void OutOfRange(const char* op, const CanvasContext* c, int32_t x, int32_t y) {
    std::string msg = VTFormatString("[%s] Out of range. x:%d, xoffset:%d, y:%d, yoffset:%d, Width:%d, Height:%d.",
                                     op, x, c->m_iXOffSet, y, c->m_iYOffSet, c->m_iWidth, c->m_iHeight);
    VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OUT_OF_REGION));
}
}  // namespace

// Checks the position and the path before any file is touched. SVG files are turned into PNG and
// passed to DrawImageFromMemory; other formats are loaded, placed and, if asked for, saved as a
// temporary copy.
VTRESULT DrawContextImpl::DrawImage(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight,
                                    const char* szImagePath, int32_t* pImageIndex) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    int32_t w = 0, h = 0;
    WantedSize(canvas, iWidth, iHeight, &w, &h);
    if (!VTInCanvasRange(canvas, iX, iY)) {
        OutOfRange("DrawImage", canvas, iX, iY);
        return PRTDRAW_ERROR_OUT_OF_REGION;
    }
    // A null path shares the error code of a badly encoded one; the text shows which of the two it
    // was.
    if (!szImagePath || !VTIsUtf8String(szImagePath)) {
        std::string msg = VTFormatString("Image path is not utf-8 string. szImagePath:%s.",
                                         szImagePath ? szImagePath : "\"null\"");
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_UTF8_STRING));
        return PRTDRAW_ERROR_NOT_UTF8_STRING;
    }
    const std::string path = szImagePath;
    const size_t dot = path.rfind('.');
    // Three characters are compared, so ".SVG" and ".svgz" both count as SVG.
    std::string suffix = dot == std::string::npos ? "" : path.substr(dot + 1, 3);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (suffix == "svg") {
        uint8_t* png = nullptr;
        int32_t pngLen = 0;
        VTRESULT r = SVG2PNG(szImagePath, &png, 1.0f, &pngLen, 1);
        if (r || !png || pngLen <= 0) {
            // An empty result with a zero code also comes here and is turned into a load error, so
            // the caller can't mistake it for success.
            SVG2PNGFree(&png);
            std::string msg = VTFormatString("SVG convert to PNG fail:%s.", szImagePath);
            VTSetDetailMsg(msg.c_str());
            VT_LOG_ERROR("%s", msg.c_str());
            return r ? r : static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_LOAD_FAILED);
        }
        // Passes iWidth and iHeight, not w and h, because DrawImageFromMemory applies the canvas
        // scale itself. With a scale of 2, handing over w would turn 100 into 400.
        r = DrawImageFromMemory(canvas, iX, iY, iWidth, iHeight, png, pngLen, cximage::CXIMAGE_FORMAT_PNG, pImageIndex);
        SVG2PNGFree(&png);
        return r;
    }
    std::unique_ptr<CxImage> img;
    if (VTRESULT r = DrawImageInner(canvas, szImagePath, nullptr, 0, 0, img))
        return LogFail("DrawImageInner failed![SysErr:%d ErrCode:%d]", r);
    // Taken before img is moved away. It stays good after PlaceImage because the canvas then owns
    // the same object: ScaleImage and RotateImage assign into it and don't replace it.
    CxImage* kept = img.get();
    if (VTRESULT r = PlaceImage(canvas, std::move(img), iX, iY, w, h, pImageIndex)) return r;
    // Runs after placing, so the saved picture is the scaled and turned one. A path without a
    // separator, such as "a.png", only brings a warning and nothing is saved.
    if (VTGetSaveTempImage()) {
        const size_t sep = path.find_last_of("\\/");
        if (sep == std::string::npos)
            VT_LOG_WARN("Can't find the drawimage file name![%s]\n", szImagePath);
        else
            SaveTempImage(kept, "DrawImage", path.c_str() + sep + 1, iX, iY, w, h, nullptr);
    }
    return 0;
}

// SVG is recognised by its content, whatever iImageType says, and is rendered to PNG first. The
// position is checked before decoding, so a bad one costs no decoding work.
VTRESULT DrawContextImpl::DrawImageFromMemory(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                              int32_t iHeight, const void* pData, int32_t iDataLen,
                                              int32_t iImageType, int32_t* pImageIndex) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    int32_t w = 0, h = 0;
    WantedSize(canvas, iWidth, iHeight, &w, &h);
    if (!VTInCanvasRange(canvas, iX, iY)) {
        OutOfRange("DrawImageFromMemory", canvas, iX, iY);
        return PRTDRAW_ERROR_OUT_OF_REGION;
    }
    std::unique_ptr<CxImage> img;
    if (LooksLikeSvg(pData, iDataLen)) {
        uint8_t* png = nullptr;
        int32_t pngLen = 0;
        // The byte count goes along because the buffer need not end in a zero.
        VTRESULT r = SVG2PNG(static_cast<const char*>(pData), &png, 1.0f, &pngLen, 0, static_cast<size_t>(iDataLen));
        if (r || !png || pngLen <= 0) {
            SVG2PNGFree(&png);
            VTSetDetailMsg("SVG buff convert to PNG fail");
            VT_LOG_ERROR("SVG buff convert to PNG fail");
            return r ? r : static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_LOAD_FAILED);
        }
        r = DrawImageInner(canvas, nullptr, png, pngLen, cximage::CXIMAGE_FORMAT_PNG, img);
        // Released before r is tested, so the error return can't leak the buffer.
        SVG2PNGFree(&png);
        if (r) return r;
    } else if (VTRESULT r = DrawImageInner(canvas, nullptr, pData, iDataLen, iImageType, img)) {
        return LogFail("DrawImageInner failed![SysErr:%d ErrCode:%d]", r);
    }
    CxImage* kept = img.get();
    if (VTRESULT r = PlaceImage(canvas, std::move(img), iX, iY, w, h, pImageIndex)) return r;
    // Memory has no file name, so the address of the data serves as the name.
    if (VTGetSaveTempImage())
        SaveTempImage(kept, "DrawImage", VTFormatString("%p", pData).c_str(), iX, iY, w, h, nullptr);
    return 0;
}

// Accepts plain Base64 or a data URL whose header names the format. The canvas isn't checked here;
// DrawImageFromMemory does that after decoding.
VTRESULT DrawContextImpl::DrawImageFromBase64(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                              int32_t iHeight, const char* szBase64, int32_t iImageType,
                                              int32_t* pImageIndex) {
    if (!szBase64) {
        VT_DETAIL_ERROR("The pointer of szBase64 is NULL", static_cast<VTRESULT>(COMM_ERROR_CODE_NULL_POINT));
        return COMM_ERROR_CODE_NULL_POINT;
    }
    const char* payload = szBase64;
    int32_t type = iImageType;
    // The standard Base64 alphabet has no comma, so the first one can only end a header.
    if (const char* comma = std::strchr(szBase64, ',')) {
        const size_t pos = static_cast<size_t>(comma - szBase64);
        // At most 63 characters may stand before the comma.
        if (pos >= 64) {
            std::string msg = VTFormatString("The string is not standard base64. Base64:%s.", szBase64);
            VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(COMM_ERROR_CODE_OUT_OF_RANGE));
            return COMM_ERROR_CODE_OUT_OF_RANGE;
        }
        const std::string header(szBase64, pos);
        payload = comma + 1;
        const size_t slash = header.find('/'), semi = header.find(';');
        // In "data:image/png;base64" the slash is at 10 and the semicolon at 14, which leaves the
        // three characters "png". Without such a pair, iImageType is kept.
        if (slash != std::string::npos && semi != std::string::npos && semi > slash) {
            const std::string subtype = header.substr(slash + 1, semi - slash - 1);
            std::u16string wide;
            if (VTRESULT r = VTGB2312ToUnicodeStr(subtype.c_str(), wide)) {
                std::string msg = VTFormatString(
                    "[VTGB2312ToUnicode] Failed to convert GB2312 to unicode. FontName:%s, Sys code:%d.",
                    subtype.c_str(), static_cast<int>(VTResultSysErr(r)));
                VT_DETAIL_ERROR(msg.c_str(), r);
                return r;
            }
            // The conversion buffer holds 10 UTF-16 units: longer subtypes are cut to 9.
            if (wide.size() > 9) wide.resize(9);
            std::string cut;
            VTUnicodeToUtf8(wide, cut);
            // "jpeg" gives 3. SVG gets 0, since DrawImageFromMemory finds it by content. An
            // unknown subtype also gives 0 and replaces iImageType, leaving the choice to the
            // header of the decoded data.
            type = cut == "svg+xml" ? 0 : TypeFromSuffix(cut);
            VT_LOG_INFO("Get the type from base64 string [%d]", type);
        }
    }
    const size_t len = std::strlen(payload);
    std::vector<unsigned char> out;
    try {
        // Four characters decode to three bytes, and three bytes are spare: 8 characters reserve 9
        // bytes for at most 6. resize throws when memory runs out, and the handler turns that into
        // an error code.
        out.resize(len * 3 / 4 + 3);
    } catch (const std::bad_alloc&) {
        VT_DETAIL_ERROR("Malloc the memory for decode base failed", static_cast<VTRESULT>(COMM_ERROR_CODE_ALLOC_MEMORY_FAILED));
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    // Goes in as the room available and is used afterwards as the decoded length. The cap keeps
    // the value within int32_t.
    int32_t outLen = static_cast<int32_t>(std::min<size_t>(out.size(), 0x3FFFFFFE));
    if (VTRESULT r = VTBase64Decode(payload, out.data(), &outLen))
        return LogFail("VTBase64Decode failed![SysErr:%d ErrCode:%d]", r);
    // out must live until this call returns, because the picture is decoded from it.
    if (VTRESULT r = DrawImageFromMemory(canvas, iX, iY, iWidth, iHeight, out.data(), outLen, type, pImageIndex))
        return LogFail("DrawImageFromMemory failed![SysErr:%d ErrCode:%d]", r);
    return 0;
}

}  // namespace vtpq5x
