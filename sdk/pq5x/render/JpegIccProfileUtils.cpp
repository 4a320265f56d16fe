// Decodes JPEG data into a 24-bit image while running each row through a colour transform to
// blue-green-red. Both public loaders hand the complete bytes to LoadManaged, which reads the
// header, joins the embedded profile, picks a transform and converts scanline by scanline. When it
// leaves handled false, the loader falls back to the image class's own Decode; when handled is
// true its result is final, error or not. libjpeg errors leave through longjmp, so whatever must
// be released afterwards has to be reachable from the setjmp branch.
#define VT_LOG_SOURCE "JpegIccProfileUtils"
#include "render/JpegIccProfileUtils.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "render/LCMSUtils.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {
constexpr int kIccMarker = JPEG_APP0 + 2;
// The 12 identifier bytes, then one byte of sequence number and one byte of chunk count; the
// profile bytes start after them.
constexpr unsigned kIccOverhead = 14;

bool IsIccMarker(const jpeg_saved_marker_ptr m) {
    // The length test comes first, so the compare here and the later reads of data[12] and
    // data[13] stay inside the marker.
    return m->marker == kIccMarker && m->data_length >= kIccOverhead &&
           std::memcmp(m->data, "ICC_PROFILE\0", 12) == 0;
}

struct ErrorMgr {
    // Must stay the first member: libjpeg only knows the address of pub, and ErrorExit casts it
    // back to ErrorMgr to find jump.
    jpeg_error_mgr pub;
    jmp_buf jump;
};
void ErrorExit(j_common_ptr cinfo) { longjmp(reinterpret_cast<ErrorMgr*>(cinfo->err)->jump, 1); }
void Silent(j_common_ptr cinfo, int level) {
    // Negative levels are warnings. Running out of input is turned into a hard error, so a
    // truncated picture fails instead of being padded out; other warnings and trace messages are
    // dropped.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) ErrorExit(cinfo);
}
}  // namespace

// Works in two passes over the saved markers: the first checks the numbering and collects sizes,
// the second copies. The markers must have been saved while the header was read, otherwise the
// list holds no chunks and the result is false.
bool vt_jpeg_read_icc_profile(jpeg_decompress_struct* cinfo, uint8_t** data, uint32_t* length) {
    if (!cinfo || !data || !length) return false;
    *data = nullptr;
    *length = 0;
    int count = 0;
    // Indexed by the one-byte sequence number, so 256 entries cover every possible value; slot 0
    // stays unused because numbering starts at 1.
    unsigned sizes[256] = {0};
    bool seen[256] = {false};
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (!IsIccMarker(m)) continue;
        const int seq = GETJOCTET(m->data[12]), n = GETJOCTET(m->data[13]);
        // The first chunk sets the expected count and later ones must agree. A stated count of 0
        // is rejected just below, as no sequence number fits it.
        if (count == 0) count = n;
        else if (count != n) return false;
        if (seq == 0 || seq > count || seen[seq]) return false;
        seen[seq] = true;
        sizes[seq] = m->data_length - kIccOverhead;
    }
    if (count == 0) return false;
    size_t total = 0;
    for (int i = 1; i <= count; ++i) {
        if (!seen[i]) return false;
        total += sizes[i];
    }
    if (total == 0) return false;
    auto* out = static_cast<uint8_t*>(std::malloc(total));
    if (!out) return false;
    // Chunks may be stored out of order, so positions follow the sequence number. Sizes 65519,
    // 65519 and 1000 give offsets 0, 65519 and 131038 and a total of 132038.
    size_t offsets[256] = {0};
    for (int i = 2; i <= count; ++i) offsets[i] = offsets[i - 1] + sizes[i - 1];
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (!IsIccMarker(m)) continue;
        const int seq = GETJOCTET(m->data[12]);
        std::memcpy(out + offsets[seq], m->data + kIccOverhead, sizes[seq]);
    }
    *data = out;
    *length = static_cast<uint32_t>(total);
    return true;
}

namespace {

// Decodes through the embedded or the CMYK profile. *handled is false when
// the picture has neither and the image class should decode it by itself.
VTRESULT LoadManaged(const uint8_t* bytes, size_t n, cximage::CxImage* image, const char* szToIcm,
                     bool* handled) {
    *handled = false;
    jpeg_decompress_struct cinfo;
    ErrorMgr err;
    // Zeroing lets the recovery branch call destroy even if creation itself fails, and the error
    // manager has to be in place before creation because that step can already report errors.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = Silent;
    // Kept in volatile slots: they are freed after a longjmp.
    uint8_t* volatile profile = nullptr;
    VTColorTransform volatile transform = nullptr;
    // Reached a second time when ErrorExit jumps. Profile and transform may still be null here,
    // which both release calls accept. After a jump during the scanline loop the image is already
    // created but only partly filled.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(profile);
        LcmsDeleteTransform(transform);
        std::string msg = VTFormatString(
            "Failed to call setjmp function at jpeg_read_icc_profile. Sys error code:%d", errno);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LIBJPEG_SETJMP_FAILED));
        *handled = true;
        return PRTDRAW_ERROR_LIBJPEG_SETJMP_FAILED;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, static_cast<unsigned long>(n));
    jpeg_save_markers(&cinfo, JPEG_COM, 0xFFFF);
    // Markers are kept only if requested before jpeg_read_header; without this the APP2 chunks
    // would be skipped.
    for (int i = 0; i < 16; ++i) jpeg_save_markers(&cinfo, JPEG_APP0 + i, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    // YCCK counts as CMYK because libjpeg can deliver it as CMYK samples.
    const bool cmykFile = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    uint8_t* prof = nullptr;
    uint32_t profLen = 0;
    // A malformed chunk set counts as no profile: a CMYK file then uses RSWOP.dat, other files go
    // back to the image class.
    const bool hasProfile = vt_jpeg_read_icc_profile(&cinfo, &prof, &profLen);
    // Stored before the next libjpeg call that could jump, so the recovery branch can free it.
    profile = prof;
    if (!hasProfile && !cmykFile) {
        jpeg_destroy_decompress(&cinfo);
        return 0;
    }
    *handled = true;
    VTColorTransform t = nullptr;
    uint32_t inFormat = 0;
    VTRESULT r = 0;
    if (hasProfile) {
        r = LcmsGetTransform(prof, profLen, szToIcm, &t, &inFormat);
    } else {
        char module[2048] = {0};
        int32_t size = sizeof module;
        r = VTGetModulePath(module, &size);
        if (r) {
            std::string msg = VTFormatString(
                "Failed to get the current module path. The parameter of szRSWOPIcmFile is (%s) and the parameter of "
                "iSize is (%d)", module, size);
            VT_DETAIL_ERROR(msg.c_str(), r);
        } else {
            char* slash = std::strrchr(module, '/');
            if (!slash) {
                r = PRTDRAW_ERROR_GET_MODULE_PATH_WRONG;
                std::string msg = VTFormatString(
                    "VTGetModulePath get the path not including the '/' at load RSWOP.dat file, The parameter of "
                    "szRSWOPIcmFiler is (%s). Sys error code:%d", module, 0);
                VT_DETAIL_ERROR(msg.c_str(), r);
            } else {
                // Keeps the directory with its slash: /opt/a/libx.so gives /opt/a/RSWOP.dat.
                std::string rswop = std::string(module, slash + 1) + "RSWOP.dat";
                r = LcmsGetTransform(rswop.c_str(), LcmsFormatCMYK8(), szToIcm, 0, &t);
                inFormat = LcmsFormatCMYK8();
            }
        }
    }
    // Has to be set before decompression starts, since errors from there on release the transform
    // through this slot.
    transform = t;
    if (r) {
        VT_LOG_ERROR("LcmsGetTransform failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        jpeg_destroy_decompress(&cinfo);
        std::free(profile);
        return r;
    }
    // The transform reads what the profile's colour space says: CMYK data
    // needs CMYK output, anything else RGB.
    const bool cmykIn = inFormat == LcmsFormatCMYK8();
    // Takes effect only between reading the header and starting decompression. A pairing libjpeg
    // cannot convert, such as a CMYK file with an RGB profile, ends in the setjmp branch.
    cinfo.out_color_space = cmykIn ? JCS_CMYK : (cinfo.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB);
    if (!cmykIn && inFormat == LcmsFormatBGR8()) cinfo.out_color_space = JCS_EXT_BGR;
    // Checked in 64 bits before any pixel memory is requested: 65500 by 65500 is 4290250000, more
    // than a signed 32-bit value holds.
    if (static_cast<int64_t>(cinfo.image_width) * cinfo.image_height > cximage::CxImage::kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        std::free(profile);
        LcmsDeleteTransform(transform);
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    jpeg_start_decompress(&cinfo);
    const int32_t w = static_cast<int32_t>(cinfo.output_width), h = static_cast<int32_t>(cinfo.output_height);
    const int comps = cinfo.output_components;
    if (!cmykIn && comps != 3) {
        // A grey picture with an RGB profile: let the image class read it.
        jpeg_destroy_decompress(&cinfo);
        std::free(profile);
        LcmsDeleteTransform(transform);
        *handled = false;
        return 0;
    }
    if (!image->Create(w, h, 24, cximage::CXIMAGE_FORMAT_JPG)) {
        jpeg_destroy_decompress(&cinfo);
        std::free(profile);
        LcmsDeleteTransform(transform);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    // Belongs to libjpeg's image pool, so finishing or destroying the decompressor releases it,
    // also after a jump.
    JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(w) * comps, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int32_t ty = static_cast<int32_t>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, line, 1);
        // CMYK samples are complemented before the transform, so 255 becomes 0 and 200 becomes 55.
        if (comps == 4 && cmykFile)
            for (int32_t i = 0; i < w * 4; ++i) line[0][i] = static_cast<JSAMPLE>(255 - line[0][i]);
        // Rows are filled from the highest index down: in a picture 100 rows high, scanline 0 goes
        // to GetBits(99).
        LcmsDoTransform(transform, line[0], image->GetBits(h - 1 - ty), static_cast<uint32_t>(w));
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::free(profile);
    LcmsDeleteTransform(transform);
    return 0;
}

}  // namespace

VTRESULT jpeg_check_icc_profile_and_load_to_cximage(cximage::CxImage* image, const std::string& path,
                                                    const char* szToIcm) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::string msg = "Open file [" + path + "] failed!";
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OPEN_FILE_FAILED));
        return PRTDRAW_ERROR_OPEN_FILE_FAILED;
    }
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + got);
    std::fclose(f);
    bool handled = false;
    // An empty file skips LoadManaged and leaves handled false, so Decode gets the zero length and
    // decides the result.
    VTRESULT r = data.empty() ? 0 : LoadManaged(data.data(), data.size(), image, szToIcm, &handled);
    if (handled) return r;
    if (!image->Decode(data.data(), data.size(), cximage::CXIMAGE_FORMAT_JPG)) {
        VT_LOG_ERROR_CODE("CxImage decode file failed.", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    return 0;
}

VTRESULT jpeg_check_icc_profile_and_load_to_cximage(const uint8_t* data, size_t length, int32_t imageType,
                                                    cximage::CxImage* image, const char* szToIcm) {
    bool handled = false;
    // imageType plays no part here. Bytes libjpeg rejects come back as the setjmp error with
    // handled set, so they do not reach Decode; the type matters only for the fallback.
    VTRESULT r = data && length ? LoadManaged(data, length, image, szToIcm, &handled) : 0;
    if (handled) return r;
    if (!image->Decode(data, length, imageType)) {
        std::string msg = VTFormatString("CxImage decode file failed. pImageData:%p, iImageDataLen:%d, iImageType:%d.",
                                         static_cast<const void*>(data), static_cast<int>(length), imageType);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_DECODE_FAILED;
    }
    return 0;
}

}  // namespace vtpq5x
