// Wraps Little CMS so that callers need only an opaque pointer and plain integers for pixel
// formats. The two LcmsGetTransform overloads open a source profile, from a file or from memory,
// pair it with a destination file and return a transform that writes 8-bit blue-green-red. The
// caller runs it with LcmsDoTransform and must release it with LcmsDeleteTransform. GetSysIcmFile
// separately provides an sRGB profile on disk, creating it when it is not there, and is the one
// function here that takes the lock.
#define VT_LOG_SOURCE "LCMSUtils"
#include "render/LCMSUtils.h"

#include <lcms2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

// These accessors hand out the lcms2 format codes as plain integers, so the header does not have
// to include lcms2.h.
uint32_t LcmsFormatBGR8() { return TYPE_BGR_8; }
uint32_t LcmsFormatRGB8() { return TYPE_RGB_8; }
uint32_t LcmsFormatCMYK8() { return TYPE_CMYK_8; }

namespace {
// Keeps threads of one process from checking and writing the profile together; they would share
// the same side name, which differs only by process id.
std::mutex g_srgbLock;

// Prefers the log's temporary directory over the user's. The result ends in a slash, or is empty
// when neither is known, which the caller treats as failure.
std::string TempRoot() {
    std::string root = VTLogGetTempDir();
    if (root.empty()) root = VTGetUserTempRoot();
    if (!root.empty() && root.back() != '/') root += '/';
    return root;
}
}  // namespace

VTRESULT GetSysIcmFile(char* pBuffer, int32_t* pSize) {
    // *pSize is only read: it gives the capacity and is not updated with the path length.
    if (!pBuffer || !pSize || *pSize <= 0) return PRTDRAW_ERROR_GET_RGB_PROFILE_FAILED;
    std::lock_guard<std::mutex> lock(g_srgbLock);
    const std::string root = TempRoot();
    if (root.empty()) {
        VT_LOG_ERROR("GetStandardColorSpaceProfileA failed!");
        return VTMakeResult(PRTDRAW_ERROR_GET_RGB_PROFILE_FAILED, ENOENT);
    }
    const std::string path = root + "sRGB Color Space Profile.icm";
    struct stat st;
    // lstat does not follow links, so a symbolic link under this name is not a regular file and
    // gets replaced by the rename. An empty file is rebuilt as well.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
        // Written under a side name and renamed, so a reader never sees half a file.
        const std::string side = path + "." + VTGetProcessIdStr() + ".tmp";
        // Clears a leftover from an earlier run that had the same process id.
        unlink(side.c_str());
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        bool ok = srgb && cmsSaveProfileToFile(srgb, side.c_str());
        if (srgb) cmsCloseProfile(srgb);
        // Set before the rename, so the file has its owner-only mode from the moment it appears
        // under the final name.
        if (ok) chmod(side.c_str(), 0600);
        if (!ok || rename(side.c_str(), path.c_str()) != 0) {
            // Saved first, because the unlink that follows may change errno.
            const int err = errno;
            unlink(side.c_str());
            VT_LOG_ERROR("GetStandardColorSpaceProfileA failed!");
            return VTMakeResult(PRTDRAW_ERROR_GET_RGB_PROFILE_FAILED, static_cast<uint32_t>(err));
        }
    }
    // The terminating zero needs room too: a 35-byte path fails with a buffer of 35 and fits in
    // one of 36.
    if (static_cast<int32_t>(path.size()) >= *pSize) {
        VT_LOG_ERROR("GetStandardColorSpaceProfileA failed!");
        return PRTDRAW_ERROR_GET_RGB_PROFILE_FAILED;
    }
    std::memcpy(pBuffer, path.c_str(), path.size() + 1);
    return 0;
}

VTRESULT LcmsGetTransform(const char* szFromIcm, uint32_t inputFormat, const char* szToIcm, int32_t iTransType,
                          VTColorTransform* out) {
    *out = nullptr;
    // A null path is read as an empty one, and longer paths are cut, here at 4095 bytes and for
    // the destination at 10239.
    const std::string from = std::string(szFromIcm ? szFromIcm : "").substr(0, 4095);
    const std::string to = std::string(szToIcm ? szToIcm : "").substr(0, 10239);
    cmsHPROFILE src = cmsOpenProfileFromFile(from.c_str(), "r");
    if (!src) {
        std::string msg = VTFormatString("cmsOpenProfileFromFile failed. szFromIcmFile:[%s]. lib error code:%lld.",
                                         from.c_str(), 30110LL);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED));
        return PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED;
    }
    cmsHPROFILE dst = cmsOpenProfileFromFile(to.c_str(), "r");
    if (!dst) {
        cmsCloseProfile(src);
        std::string msg = VTFormatString("cmsOpenProfileFromFile failed. szToIcmFile:[%s]. lib error code:%lld.",
                                         to.c_str(), 30110LL);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED));
        return PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED;
    }
    // -1 selects intent 0, which is perceptual; other values are passed through unchanged.
    const int32_t intent = iTransType == -1 ? 0 : iTransType;
    cmsHTRANSFORM t = cmsCreateTransform(src, inputFormat, dst, TYPE_BGR_8, static_cast<cmsUInt32Number>(intent), 0);
    // The transform keeps what it needs, so both profiles can be closed whether or not it was
    // created.
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
    if (!t) {
        std::string msg = VTFormatString(
            "cmsCreateTransform failed. lib error code:%lld. iFromFormat:%d, iToFormat:%d, iTransType:%d", 30111LL,
            static_cast<int>(inputFormat), static_cast<int>(TYPE_BGR_8), iTransType);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_CREATE_TRANSFORM_FAILED));
        return PRTDRAW_ERROR_LCMS_CREATE_TRANSFORM_FAILED;
    }
    *out = t;
    return 0;
}

VTRESULT LcmsGetTransform(const uint8_t* profile, uint32_t length, const char* szToIcm, VTColorTransform* out,
                          uint32_t* inputFormat) {
    *out = nullptr;
    // A null or zero-length profile is not opened and takes the same error path as an unreadable
    // one.
    cmsHPROFILE src = profile && length ? cmsOpenProfileFromMem(profile, length) : nullptr;
    if (!src) {
        std::string msg = VTFormatString("cmsOpenProfileFromMem failed. Profile length:%u. lib error code:%lld.",
                                         length, 30110LL);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED));
        return PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED;
    }
    // Stays in force, with a warning, for a colour space that is neither CMYK nor RGB; LoadManaged
    // then asks libjpeg for blue-green-red samples to match.
    uint32_t format = TYPE_BGR_8;
    // The colour space as the header's integer: a crafted profile may hold a
    // value that is no member of the library's enumeration.
    const uint32_t space = length >= 20 ? (uint32_t{profile[16]} << 24) | (uint32_t{profile[17]} << 16) |
                                              (uint32_t{profile[18]} << 8) | uint32_t{profile[19]}
                                        : 0;
    // Header bytes 16 to 19 are joined high byte first, so the letters C, M, Y, K give 0x434D594B.
    if (space == static_cast<uint32_t>(cmsSigCmykData)) format = TYPE_CMYK_8;
    else if (space == static_cast<uint32_t>(cmsSigRgbData)) format = TYPE_RGB_8;
    else VT_LOG_WARN("Icc profile have no color space set to TYPE_BGR_8. colorSpace:%d", static_cast<int>(space));
    const std::string to = std::string(szToIcm ? szToIcm : "").substr(0, 10239);
    cmsHPROFILE dst = cmsOpenProfileFromFile(to.c_str(), "r");
    if (!dst) {
        cmsCloseProfile(src);
        std::string msg = VTFormatString("cmsOpenProfileFromFile failed. szToIcmFile:[%s]. lib error code:%lld.",
                                         to.c_str(), 0LL);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED));
        return PRTDRAW_ERROR_LCMS_OPEN_PROFILE_FAILED;
    }
    // The intent is fixed to perceptual here, unlike in the file overload.
    cmsHTRANSFORM t = cmsCreateTransform(src, format, dst, TYPE_BGR_8, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(src);
    cmsCloseProfile(dst);
    if (!t) {
        std::string msg = VTFormatString(
            "cmsCreateTransform failed. lib error code:%lld. iInputFormat:%d, iToFormat:%d, iTransType:%d", 30111LL,
            static_cast<int>(format), static_cast<int>(TYPE_BGR_8), 0);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_LCMS_CREATE_TRANSFORM_FAILED));
        return PRTDRAW_ERROR_LCMS_CREATE_TRANSFORM_FAILED;
    }
    // Written only on success, and optional. The caller needs it to deliver samples in the layout
    // this transform was built for.
    if (inputFormat) *inputFormat = format;
    *out = t;
    return 0;
}

// The count is in pixels, not bytes: 100 CMYK pixels read 400 bytes and write 300.
void LcmsDoTransform(VTColorTransform t, const void* in, void* out, uint32_t pixels) {
    cmsDoTransform(static_cast<cmsHTRANSFORM>(t), in, out, pixels);
}

void LcmsDeleteTransform(VTColorTransform t) {
    // Null is accepted, so cleanup code can call this before a transform exists.
    if (t) cmsDeleteTransform(static_cast<cmsHTRANSFORM>(t));
}

}  // namespace vtpq5x
