#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include "render/VTTempImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "render/VTPrtDrawImpl.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

VTRESULT VTGetPrivateDrawImgDir(std::string& dir) {
    std::string d;
    if (VTRESULT r = VTGetDrawImgDir(d)) return r;
    std::string bare = d;
    while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
    struct stat st;
    if (lstat(bare.c_str(), &st) != 0) return VTMakeSysResult(PRTTOOLS_ERROR_GET_TEMP_PATH_FAILED);
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        VT_LOG_ERROR("The image directory [%s] is a link or not the user's own", d.c_str());
        return VTMakeResult(PRTTOOLS_ERROR_GET_TEMP_PATH_FAILED, EPERM);
    }
    if ((st.st_mode & 077) != 0) chmod(bare.c_str(), 0700);
    dir = d;
    return 0;
}

VTRESULT VTWritePrivateFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return VTMakeSysResult(PRTDRAW_ERROR_SAVE_IMAGE_FAILED);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            VTRESULT r = VTMakeSysResult(PRTDRAW_ERROR_SAVE_IMAGE_FAILED);
            close(fd);
            return r;
        }
        done += static_cast<size_t>(n);
    }
    if (close(fd) != 0) return VTMakeSysResult(PRTDRAW_ERROR_SAVE_IMAGE_FAILED);
    return 0;
}

VTRESULT VTSavePrivatePng(const cximage::CxImage* image, const std::string& path) {
    if (!image) return 0;
    std::vector<uint8_t> png;
    if (!image->Encode(png, cximage::CXIMAGE_FORMAT_PNG)) {
        VT_LOG_ERROR("CxImage save failed!\n");
        return PRTDRAW_ERROR_SAVE_IMAGE_FAILED;
    }
    return VTWritePrivateFile(path, png);
}

std::string VTTempImageLabel(const char* text) {
    std::string out;
    if (!text) return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const size_t n = std::strlen(text);
    int counted = 0;
    size_t i = 0;
    while (i < n && counted < 10) {
        unsigned char c = p[i];
        size_t len;
        if (c < 0x80) len = 1;
        else if ((c & 0xE0) == 0xC0) len = 2;
        else if ((c & 0xF0) == 0xE0) len = 3;
        else if ((c & 0xF8) == 0xF0) len = 4;
        else if ((c & 0xFC) == 0xF8) len = 5;
        else if ((c & 0xFE) == 0xFC) len = 6;
        else {
            VT_LOG_ERROR("The text is not utf8 string!\n");
            break;
        }
        if (i + len > n) break;
        // Also '/' and '\\': a label never names another directory.
        if (len == 1 && std::strchr(" $*+,:<>?[]|/\\", c)) {
            ++i;
            continue;
        }
        out.append(text + i, len);
        i += len;
        ++counted;
    }
    if (out == "." || out == "..") out.clear();
    return out;
}

VTRESULT SaveTempImage(const cximage::CxImage* pImage, const char* szPrefix, const char* szLabel, int32_t iX,
                       int32_t iY, int32_t iWidth, int32_t iHeight, const char*) {
    std::string dir;
    if (VTRESULT r = VTGetPrivateDrawImgDir(dir)) {
        VT_LOG_ERROR("CheckAndCreateDir failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    std::string name = VTFormatString("%s%s_%d_%d_%d_%d_", dir.c_str(), szPrefix ? szPrefix : "", iX, iY, iWidth,
                                      iHeight);
    name += VTTempImageLabel(szLabel);
    name += ".png";
    if (VTRESULT r = VTSavePrivatePng(pImage, name)) {
        VT_LOG_ERROR("SaveImageToPNG failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    return 0;
}

VTRESULT GetDrawElemetDesc(CanvasContext* canvas, int32_t iIndex, std::string& name, int32_t& x, int32_t& y,
                           int32_t& w, int32_t& h) {
    if (!canvas) return PRTDRAW_ERROR_CANVAS_NULL;
    if (iIndex < 0 || iIndex >= static_cast<int32_t>(canvas->m_vecDrawElemets.size())) {
        VT_LOG_ERROR("iIndex < 0 || iIndex >= (int)pCanvasContext->m_vecDrawElemets.size()");
        return COMM_ERROR_CODE_OUT_OF_RANGE;
    }
    const tDrawElement& e = canvas->m_vecDrawElemets[iIndex];
    switch (e.iDrawType) {
    case 0: name = "Rectangle"; break;
    case 1: name = "Line"; break;
    case 2: name = "Text"; break;
    case 3: name = "BarCode"; break;
    case 4: name = "QRCode"; break;
    case 5: name = "Image"; break;
    case 6: name = "BackGroundImage"; break;
    default: name = "XXX"; break;
    }
    x = e.iDrawX;
    y = e.iDrawY;
    w = e.iDrawW;
    h = e.iDrawH;
    return 0;
}

VTRESULT DrawContextImpl::SaveAllTmpImgs(CanvasContext* canvas, const char* szSliceName, const char* szPid,
                                         const char* szTid) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    std::string dir;
    if (VTRESULT r = VTGetPrivateDrawImgDir(dir)) return r;
    std::string date, time, stamp;
    VTGetTimeStrings(date, time, stamp);
    // Names from the caller must stay file names inside the directory.
    auto clean = [](const char* s) {
        std::string out = s ? s : "";
        for (char& c : out)
            if (c == '/' || c == '\\') c = '_';
        if (out == "." || out == "..") out = "_";
        return out;
    };
    const std::string pid = clean(szPid), tid = clean(szTid);
    const std::string sub = dir + date + "-pid" + pid + "/";
    if (VTIsPathExist(sub) != 0) {
        if (VTRESULT r = VTCreateDir(sub, 0700)) return r;
    }
    if (canvas->m_vecDrawElemets.empty()) {
        VT_LOG_ERROR("pCanvasContext->m_vecDrawElemets.size() == 0");
        return PRTDRAW_ERROR_NOT_FOUND_DRAW_INDEX;
    }
    std::string base = sub + date + "_pid" + pid + "_tid" + tid;
    if (szSliceName) base += "_" + clean(szSliceName);
    base += "_" + stamp;
    auto saveOne = [&](const CxImage* img, const std::string& path) -> VTRESULT {
        if (VTSavePrivatePng(img, path)) {
            std::string msg = VTFormatString("Failed to call CxImage::Save function.[%s]", path.c_str());
            VT_LOG_ERROR_CODE(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_SAVE_IMAGE_FAILED));
            return PRTDRAW_ERROR_SAVE_IMAGE_FAILED;
        }
        return VT_LZO_CompressUtf8(path.c_str());
    };
    for (size_t i = 0; i < canvas->m_vecDrawElemets.size(); ++i) {
        const tDrawElement& e = canvas->m_vecDrawElemets[i];
        if (!e.pImage) continue;
        std::string kind;
        int32_t x = 0, y = 0, w = 0, h = 0;
        GetDrawElemetDesc(canvas, static_cast<int32_t>(i), kind, x, y, w, h);
        std::string path = base + VTFormatString("_Draw%s_X%d_Y%d_W%d_H%d.png", kind.c_str(), x, y, w, h);
        if (VTRESULT r = saveOne(e.pImage.get(), path)) return r;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("pCanvasContext->m_pCanvas is null", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    return saveOne(canvas->m_pCanvas.get(), base + ".png");
}

}  // namespace vtpq5x
