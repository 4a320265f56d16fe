// Commit: the element lists composed into the colour image and the K mask,
// adjusted, sharpened and converted or halftoned; committed canvases, their
// queries and the preview.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <lcms2.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "render/DiffusionRows.h"
#include "render/LcmsRowConverter.h"
#include "render/T710CanvasEngine.h"
#include "render/T710EngineParallel.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTTools.h"
#include "runtime/vt_secret_defaults.h"

namespace t710 {
namespace VTDRAW {

namespace {

// One count for the whole process: commits of different engines and threads draw their numbers
// from it, so no two commits get the same one.
std::atomic<uint64_t>& Counter() {
    static std::atomic<uint64_t> counter{0};
    return counter;
}

// Made printer transforms by their profile files, as they were when read:
// building one costs more than converting a card with it, and every commit
// converts with the same pair. A transform only reads its tables, so stripes
// and other threads' commits may apply it at once.
class PrinterTransformCache {
public:
    using Transform = std::shared_ptr<void>;
    // Returns the transform for a profile pair, or null if either profile or the transform cannot
    // be made. The lock is held while a transform is built, so two threads that miss the same pair
    // at once build it only once.
    Transform Get(const std::string& from, const std::string& to) {
        const std::string key = Key(from, to);
        std::lock_guard<std::mutex> g(m_lock);
        for (auto it = m_items.begin(); !key.empty() && it != m_items.end(); ++it) {
            if (it->first != key) continue;
            // A hit moves to the front, which keeps the list ordered by last use. splice relinks
            // the node without copying, so `it` stays valid for the return.
            m_items.splice(m_items.begin(), m_items, it);
            return it->second;
        }
        cmsHPROFILE in = cmsOpenProfileFromFile(from.c_str(), "r");
        cmsHPROFILE out = cmsOpenProfileFromFile(to.c_str(), "r");
        cmsHTRANSFORM xf = in && out ? cmsCreateTransform(in, TYPE_BGR_8, out, TYPE_BGR_8, INTENT_PERCEPTUAL, 0) : nullptr;
        // The finished transform no longer needs its profiles, so they are closed whether or not
        // it was made.
        if (in) cmsCloseProfile(in);
        if (out) cmsCloseProfile(out);
        // Failures are not stored, so the next call reads the files again.
        if (!xf) return nullptr;
        Transform made(xf, [](void* x) { cmsDeleteTransform(x); });
        if (key.empty()) return made;  // a file that cannot be stated is read every time
        m_items.emplace_front(key, made);
        // Drops the pair unused for longest. A commit still converting with it is unaffected,
        // because its shared pointer keeps the transform alive.
        if (m_items.size() > kKept) m_items.pop_back();
        return made;
    }

private:
    static constexpr size_t kKept = 8;
    // Path, size, modification time and inode make up the key, so a profile replaced on disk gets
    // a new key and is read afresh. If either file cannot be stated, the key is empty and Get
    // bypasses the cache.
    static std::string Key(const std::string& from, const std::string& to) {
        std::string key;
        for (const std::string* path : {&from, &to}) {
            struct stat st {};
            if (stat(path->c_str(), &st) != 0) return std::string();
            key += *path + '\n' + std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
                   std::to_string(st.st_mtim.tv_nsec) + ':' + std::to_string(st.st_ino) + '\n';
        }
        return key;
    }
    std::mutex m_lock;
    std::list<std::pair<std::string, Transform>> m_items;
};

PrinterTransformCache& PrinterTransforms() {
    static PrinterTransformCache* cache = new PrinterTransformCache();  // outlives every engine
    return *cache;
}

uint8_t Clamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Writes bytes to a new file: no link followed, owner-only.
bool WriteFileNoFollow(const std::string& path, const std::vector<uint8_t>& bytes) {
    // A file already at this path is emptied and reused; the 0600 mode applies only when the file
    // is created.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from `done`. An empty
        // vector writes nothing and still succeeds.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some write errors only show up at close, so its result counts as part of the write.
    return close(fd) == 0;
}

// The luminance pass after diffusion and dither: weights on B, G, R in order.
void LuminancePass(cximage::CxImage& img) {
    // Needs three bytes a pixel. Each term is truncated on its own, so white sums to 76 + 150 + 28
    // = 254, still above 127, and pure black and white pass through unchanged.
    const int32_t w = img.GetWidth();
    ParallelRows(img.GetHeight(), [&](int32_t y) {
        uint8_t* row = img.GetBits(y);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = row + 3 * x;
            const int t = static_cast<int>(0.3 * p[0]) + static_cast<int>(0.59 * p[1]) + static_cast<int>(0.11 * p[2]);
            p[0] = p[1] = p[2] = t > 127 ? 255 : 0;
        }
    });
}

// Greyscale by (B*117 + G*601 + R*306) >> 10, kept at 24 bits.
void Grey24(cximage::CxImage& img) {
    // The weights add up to 1024, so the shift by 10 is an exact division for greys: white stays
    // 255.
    const int32_t w = img.GetWidth();
    ParallelRows(img.GetHeight(), [&](int32_t y) {
        uint8_t* row = img.GetBits(y);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = row + 3 * x;
            p[0] = p[1] = p[2] = static_cast<uint8_t>((p[0] * 117 + p[1] * 601 + p[2] * 306) >> 10);
        }
    });
}

}  // namespace

uint64_t VTDirectDrawEngine::CommitCounter() { return Counter().load(); }

// Holds each threshold from 0 to 24 once, lowest in the middle, so white spots grow outwards from
// the centre of a cell as the grey gets lighter.
const int kOrderDitherMatrix[5][5] = {
    {21, 19, 11, 16, 22}, {13, 5, 3, 8, 20}, {9, 1, 0, 2, 10}, {18, 7, 4, 6, 14}, {24, 15, 12, 17, 23}};

std::string EngineTempRoot() { return vtpq5x::VTGetUserTempRoot(); }

// Rewrites bytes 0, 1 and 32 to 49 of the file in place and leaves its length as it was. Both
// formulas are their own inverse modulo 256, so a second run with the same settings restores the
// file: with a setting of 10, byte 3 becomes 7 and 7 becomes 3 again. Files of 50 bytes or fewer
// are refused untouched.
bool ScrambleSavedImage(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t head[50];
    const bool ok = pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    struct stat st {};
    if (!ok || fstat(fd, &st) != 0 || st.st_size <= 50) {
        close(fd);
        return false;
    }
    const vtsecret::Secrets secrets = vtsecret::LoadSecretSetting();
    for (int i = 0; i < 2; ++i)
        head[i] = static_cast<uint8_t>(secrets.debugImageHead + static_cast<uint8_t>(~head[i]));
    for (int i = 32; i < 50; ++i) head[i] = static_cast<uint8_t>(secrets.debugImageBody - head[i]);
    const bool written = pwrite(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head);
    close(fd);
    return written;
}

void FloydSteinbergDither(int width, int height, std::vector<int16_t>& in, std::vector<int16_t>& out) {
    if (width <= 0 || height <= 0) return;
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Both buffers must hold width times height values; if either is short, nothing is diffused
    // and `out` stays as it was.
    if (in.size() < n || out.size() < n) return;
    vtpq5x::DiffuseRows<int16_t>(in.data(), out.data(), width, height, 0, 1);
}

int VTDirectDrawEngine::image2Threshold(cximage::CxImage& image, int threshold) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::image2Threshold");
    if (frame.status() != 0) return frame.status();
    if (!image.IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xBC\xD3\xD4\xD8\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    image.Threshold(threshold);
    return PrtLogFail(0, "\xD7\xAA\xCE\xAA\xE3\xD0\xD6\xB5\xCD\xBC\xC6\xAC");
}

namespace {

// The source index of each of n nearest-neighbour samples of m, as the
// picture's resampling (mode 1) takes them.
std::vector<int32_t> NearestOf(int32_t m, int32_t n) {
    // n must not be 0. The index is cut down, not rounded, and min guards against float error at
    // the last sample: m 5 and n 2 give a scale of 2.5 and the sources 0 and 2.
    const float scale = static_cast<float>(m) / n;
    std::vector<int32_t> at(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) at[static_cast<size_t>(i)] = std::min(m - 1, static_cast<int32_t>(i * scale));
    return at;
}

// Rows from..to of the i-th of n runs of `rows`.
std::pair<int32_t, int32_t> RunOf(int32_t rows, int32_t i, int32_t n) {
    // The end of one run is the start of the next, so no row is missed or taken twice: 10 rows in
    // 4 runs split at 0, 2, 5, 7 and 10. The 64-bit product keeps large heights from overflowing.
    return {static_cast<int32_t>(int64_t{rows} * i / n), static_cast<int32_t>(int64_t{rows} * (i + 1) / n)};
}

// The diffusion at half resolution in one pass, without the pictures
// between the steps: what halving the 24-bit picture (nearest), its grey,
// the diffusion and doubling it back to even sides (nearest) give, byte for
// byte. The result is black and white, which the luminance pass keeps.
void DiffuseHalved(cximage::CxImage& image) {
    // Needs a 24-bit picture at least 2 pixels wide and high; a half side of 0 would leave nothing
    // to sample and divide by zero in NearestOf.
    const int32_t W = image.GetWidth(), H = image.GetHeight(), w = W / 2, h = H / 2;
    const std::vector<int32_t> downX = NearestOf(W, w), downY = NearestOf(H, h);
    const int32_t threads = EngineThreads();
    // Rows top first; the picture's rows are kept bottom up.
    std::vector<int16_t> grey(static_cast<size_t>(w) * h);
    std::vector<uint8_t> ink(grey.size(), 255);
    ParallelRows(threads, [&](int32_t i) {
        const auto run = RunOf(h, i, threads);
        for (int32_t ty = run.first; ty < run.second; ++ty) {
            // ty counts from the top, while both the half-size and the full picture count rows
            // from the bottom, so the index is flipped before the lookup: with h 4, the top row
            // uses downY[3].
            const uint8_t* src = image.GetBits(downY[static_cast<size_t>(h - 1 - ty)]);
            int16_t* o = grey.data() + static_cast<size_t>(ty) * w;
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t* p = src + 3 * static_cast<size_t>(downX[static_cast<size_t>(x)]);
                o[x] = static_cast<int16_t>((p[0] * 117 + p[1] * 601 + p[2] * 306) >> 10);
            }
        }
    });
    // Runs after all grey stripes are done, because diffusion carries errors from row to row and
    // needs the finished grey of the whole half-size picture.
    vtpq5x::DiffuseRows<uint8_t>(grey.data(), ink.data(), w, h, 0, 255);
    // Doubling back gives even sides: an odd picture loses its last row or
    // column, and gets memory of its own.
    if (W != 2 * w || H != 2 * h) {
        // The picture's pixels have all been read into grey by now, so it can be replaced: a width
        // of 1013 gives w 506 and a new picture 1012 wide.
        cximage::CxImage even;
        even.Create(2 * w, 2 * h, 24, image.GetType());
        image = std::move(even);
    }
    // When the memory is reused, old alpha, transparent index and error text would survive, so
    // they are cleared to match a newly created picture.
    image.AlphaDelete();
    image.SetTransIndex(-1);
    image.SetLastError(std::string());
    ParallelRows(threads, [&](int32_t i) {
        const auto run = RunOf(h, i, threads);
        for (int32_t hy = run.first; hy < run.second; ++hy) {
            // One half-size row fills picture rows 2*hy and 2*hy+1. Each of its w points becomes
            // two pixels of three bytes, hence 6*w bytes to copy.
            uint8_t* d = image.GetBits(2 * hy);
            vtpq5x::GreyToPixelPairs(ink.data() + static_cast<size_t>(h - 1 - hy) * w, d, w);
            std::memcpy(image.GetBits(2 * hy + 1), d, 6 * static_cast<size_t>(w));
        }
    });
}

}  // namespace

int VTDirectDrawEngine::image2EDF(cximage::CxImage& image) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::image2EDF");
    if (frame.status() != 0) return frame.status();
    if (!image.IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xBC\xD3\xD4\xD8\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    const int hw = image.GetWidth() / 2, hh = image.GetHeight() / 2;
    // Pictures only one pixel wide or high cannot be halved, and ones that cannot be brought to 24
    // bits cannot be diffused here; those only get the luminance pass.
    if (hw > 0 && hh > 0 && image.IncreaseBpp(24) && image.GetBpp() == 24) {
        DiffuseHalved(image);
    } else {
        LuminancePass(image);
    }
    return PrtLogFail(0, "\xD7\xAA\xCE\xAA\xE3\xD0\xD6\xB5\xCD\xBC\xC6\xAC(\xCE\xF3\xB2\xEE\xC0\xA9\xC9\xA2)");
}

int VTDirectDrawEngine::image2OrderDither(cximage::CxImage& image) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::image2OrderDither");
    if (frame.status() != 0) return frame.status();
    if (!image.IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xBC\xD3\xD4\xD8\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    image.IncreaseBpp(24);
    Grey24(image);
    const int32_t w = image.GetWidth(), h = image.GetHeight();
    ParallelRows(h, [&](int32_t y) {
        // Rows are taken from the top, so the pattern starts at the top left corner whatever the
        // height.
        uint8_t* row = image.GetBits(h - 1 - y);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = row + 3 * x;
            // Dividing by 7.3 maps 0 to 255 onto about 0 to 34.9. Grey 100 gives 13.7 and turns 14
            // of each 25 cells white; from about 176 upwards all are white, and 0 stays fully
            // black because the test is strict.
            const bool white = static_cast<float>(p[0]) / 7.3f > static_cast<float>(kOrderDitherMatrix[y % 5][x % 5]);
            p[0] = p[1] = p[2] = white ? 255 : 0;
        }
    });
    LuminancePass(image);
    return PrtLogFail(0, "\xD7\xAA\xCE\xAA\xE3\xD0\xD6\xB5\xCD\xBC\xC6\xAC(\xD3\xD0\xD0\xF2\xB6\xB6\xB6\xAF)");
}

namespace {

// The transform from the system profile to the printer's, or the failure
// and its message.
int FindPrinterTransform(PrinterTransformCache::Transform& xf, std::string& detail) {
    const std::string dir = vtpq5x::VTGetModuleDir();
    const std::string sysIcm = dir + "sRGB Color Space Profile.icm";
    const std::string prtIcm = dir + VTDirectDraw::IcmFileName();
    auto usable = [](const std::string& p) {
        struct stat st {};
        // Only regular files pass. An empty printer profile name leaves just the directory path,
        // which fails this test.
        return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    };
    if (!usable(sysIcm) || !usable(prtIcm)) {
        detail = "SysIcm:" + sysIcm + "   PrtIcm:" + prtIcm;
        return SDK_libVTPrtDraw_GDI_HaveNotICMPath;
    }
    detail = "\xCD\xBC\xC6\xAC\xD7\xAAicm\xCA\xA7\xB0\xDC";
    // The loaded lcms must match the headers it was built with down to the hundreds: 2140 and 2160
    // both give 21, while 2090 gives 20 and is refused.
    if (cmsGetEncodedCMMversion() / 100 != LCMS_VERSION / 100) return SDK_libVTPrtDraw_GDI_IcmLoadFailure;
    xf = PrinterTransforms().Get(sysIcm, prtIcm);
    if (!xf) return SDK_libVTPrtDraw_GDI_IcmLoadFailure;
    detail.clear();
    return 0;
}

}  // namespace

// Converts the picture in place from the system profile to the printer's. If the transform cannot
// be had, it returns before touching a pixel.
int VTDirectDrawEngine::img2icm(cximage::CxImage& image) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::img2icm");
    if (frame.status() != 0) return frame.status();
    if (!image.IsValid()) return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xBC\xD3\xD4\xD8\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    PrinterTransformCache::Transform xf;
    std::string detail;
    if (const int e = FindPrinterTransform(xf, detail)) return PrtLogFail(e, detail.c_str());
    image.IncreaseBpp(24);
    const int32_t w = image.GetWidth();
    const int32_t h = image.GetHeight();
    // The transform only reads its tables: stripes of rows convert at once.
    const int32_t parts = std::max(1, std::min(h, 4 * EngineThreads()));
    ParallelRows(parts, [&](int32_t part) {
        // Each stripe has its own converter over the shared transform, so stripes share no
        // converter state.
        vtpq5x::LcmsRowConverter convert(xf.get());
        const int32_t y1 = static_cast<int32_t>(static_cast<int64_t>(h) * (part + 1) / parts);
        for (int32_t y = static_cast<int32_t>(static_cast<int64_t>(h) * part / parts); y < y1; ++y)
            convert.Row(image.GetBits(y), static_cast<uint32_t>(w));
    });
    return PrtLogFail(0, "\xCD\xBC\xC6\xAC\xD7\xAAicm");
}

void VTDirectDrawEngine::ApplyColorAdjust(cximage::CxImage& image) {
    const ColorAdjust cfg = SharedColorAdjust();
    if (!cfg.set || !image.IsValid()) return;
    image.IncreaseBpp(24);
    const int32_t w = image.GetWidth();
    const int light = cfg.lightness;
    // Contrast is a percentage around mid-grey 128: 20 gives a factor of 1.2.
    const float contrast = static_cast<float>(100 + cfg.contrast) / 100.0f;
    ParallelRows(image.GetHeight(), [&](int32_t y) {
        uint8_t* row = image.GetBits(y);
        for (int32_t x = 0; x < w * 3; ++x) {
            // Lightness comes first and is clamped before contrast is applied. With lightness 10
            // and contrast 20, 100 becomes 110, then 128.5 - 21.6 = 106.9, stored as 106; the half
            // in 128.5 does the rounding.
            int v = Clamp(row[x] + light);
            v = Clamp(static_cast<int>(128.5f + static_cast<float>(v - 128) * contrast));
            row[x] = static_cast<uint8_t>(v);
        }
    });
    // Saturation works on whole pixels, so it waits until all three channels have been adjusted.
    image.Saturate(cfg.saturation);
}

// Writes a PNG to a private directory under the temp root when debugging is on, then scrambles its
// head. Failures are silently dropped, so debugging cannot make a commit fail.
void VTDirectDrawEngine::SaveDebugImage(const cximage::CxImage& image, const std::string& tag) {
    if (!SharedEngineConfig().debug || !image.IsValid()) return;
    const std::string root = EngineTempRoot();
    if (root.empty()) return;
    const std::string dir = root + "libVTPrtDrawImage/";
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat st {};
    // mkdir accepts a path that already exists, so this makes sure it is a real directory of this
    // user and not a link; lstat is used because stat would follow one.
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return;
    std::string date, time, stamp;
    vtpq5x::VTGetTimeStrings(date, time, stamp);
    const std::string path = dir + date + "_pid" + std::to_string(getpid()) + "_tid" +
                             std::to_string(syscall(SYS_gettid)) + "_" + tag + "_" + stamp + ".png";
    std::vector<uint8_t> png;
    if (image.Encode(png, cximage::CXIMAGE_FORMAT_PNG) && WriteFileNoFollow(path, png)) ScrambleSavedImage(path);
}

// Draws the colour elements in list order on white, so later ones cover earlier ones. Only
// LAYER_IMAGE elements pass true for the last Draw argument; text, codes and full pictures pass
// false.
int VTDirectDrawEngine::ColorlayerMix(const DrawLayerStore* store, cximage::CxImage& colour) {
    if (!colour.Create(m_colourW, m_colourH, 24)) return SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError;
    colour.Clear(0xFF);
    int n = 0;
    for (const LayerElement& e : store->colourList) {
        ++n;
        SaveDebugImage(*e.image, "YMC_" + std::to_string(n));
        e.image->Draw(colour, e.x, e.y, e.w, e.h, e.type == LAYER_IMAGE);
    }
    // Anti-aliased colour: drawn at double size, each pixel the mean of a 2 x 2 block.
    if (m_colourResType == 1 && !colour.QIShrink(m_colourW / 2, m_colourH / 2))
        return SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError;
    // Skipped for error diffusion only; dither and threshold pictures are still adjusted.
    if (!m_edfMode) ApplyColorAdjust(colour);
    return 0;
}

// Composes the K elements the same way, but at the K canvas size. The mask is made with 24 bits
// because the halftone step in output3Img later writes black into it by three bytes a pixel.
int VTDirectDrawEngine::KlayerMix(const DrawLayerStore* store, cximage::CxImage& mask) {
    if (!mask.Create(m_kW, m_kH, 24)) return SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError;
    mask.Clear(0xFF);
    int n = 0;
    for (const LayerElement& e : store->kList) {
        ++n;
        SaveDebugImage(*e.image, "K_" + std::to_string(n));
        e.image->Draw(mask, e.x, e.y, e.w, e.h, false);
    }
    return 0;
}

// Composes both canvases, turns them to the print direction, sharpens the colour and either
// converts it to the printer profile or halftones it into the mask. A failed composition does not
// end the call: that image is destroyed, and the IsValid tests make the later steps pass over it.
int VTDirectDrawEngine::output3Img(cximage::CxImage& mask, cximage::CxImage& colour) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::output3Img");
    if (frame.status() != 0) return frame.status();
    // The store belongs to the calling thread, so it is fetched here and handed to the worker
    // through the capture; the worker must not look it up itself.
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    const bool upright = portrait == 1, mirror = SharedMirrorOutput(), turn = PrtRotate180();
    // Both images go through the same turns in the same order, or mask and colour would no longer
    // lie on each other. gdiGetPreviewImg undoes these turns, so a change here needs one there.
    auto orient = [&](cximage::CxImage& img) {
        if (!img.IsValid()) return;
        if (upright) img.RotateLeft();
        if (mirror) img.Mirror();
        if (turn) img.Rotate180();
    };
    const bool halftone = m_edfMode || m_ditherMode || m_thresholdMode;
    // Both compositions at once; the store is only read meanwhile. Without
    // halftoning nothing changes the mask after this, so its reduction to
    // the standard palette runs beside the colour work too.
    int kResult = 0;
    // The worker writes only mask and kResult, and neither is read here until after the join. Each
    // way out must join first, because destroying a running std::thread ends the process.
    std::thread k([&] {
        kResult = KlayerMix(store, mask);
        orient(mask);
        // With halftoning the mask has to stay at 24 bits, since black pixels are still to be
        // moved into it.
        if (kResult == 0 && !halftone && mask.IsValid()) mask.DecreaseBpp8Std();
    });
    const int cResult = ColorlayerMix(store, colour);
    orient(colour);
    const bool sharpenAfter = SharedEngineProfile().sharpenAfterConversion;
    // Twice as many stripes as threads: a thread that waits for a processor
    // leaves the stripes it has not taken to the others.
    const int32_t stripes = 2 * VTDRAW::EngineThreads();
    const cximage::CxImage::PartRunner sharpenRun = [](int32_t n, const std::function<void(int32_t)>& part) {
        VTDRAW::ParallelRows(n, part);
    };
    bool sharpened = false, converted = false;
    PrinterTransformCache::Transform xf;
    std::string detail;
    // Takes the combined path only when sharpening comes first, nothing is halftoned and the
    // transform is at hand. If the transform is missing, the colour is sharpened below and img2icm
    // logs the reason.
    if (cResult == 0 && !sharpenAfter && !halftone && colour.IsValid() && FindPrinterTransform(xf, detail) == 0) {
        // Each row converted as soon as it is sharpened, while it is in the cache.
        T710OpFrame icm("VTDRAW::VTDirectDraw::img2icm");
        if (icm.status() == 0) {
            const uint32_t w = static_cast<uint32_t>(colour.GetWidth());
            // The part number passed to the callback picks the converter, so there must be one for
            // each stripe and no two stripes share one.
            std::vector<std::unique_ptr<vtpq5x::LcmsRowConverter>> convert(static_cast<size_t>(stripes));
            for (auto& c : convert) c = std::make_unique<vtpq5x::LcmsRowConverter>(xf.get());
            if (!colour.UnsharpMask(5.0f, sharpenLevel / 10.0f, 0, sharpenRun, stripes, [&](int32_t part, int32_t y) {
                    convert[static_cast<size_t>(part)]->Row(colour.GetBits(y), w);
                })) {
                k.join();
                if (kResult != 0) mask.Destroy();
                return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgSharpFail, "\xCD\xBC\xCF\xF1\xC8\xF1\xBB\xAF\xCA\xA7\xB0\xDC");
            }
            PrtLogFail(0, "\xCD\xBC\xC6\xAC\xD7\xAAicm");
            sharpened = converted = true;
        }
    }
    k.join();
    if (cResult != 0) colour.Destroy();
    if (kResult != 0) mask.Destroy();
    if (!sharpened && !sharpenAfter && colour.IsValid() && !colour.UnsharpMask(5.0f, sharpenLevel / 10.0f, 0, sharpenRun, stripes))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgSharpFail, "\xCD\xBC\xCF\xF1\xC8\xF1\xBB\xAF\xCA\xA7\xB0\xDC");
    if (!halftone) {
        // The result is not looked at: without a usable profile the commit goes on with
        // unconverted colour.
        if (!converted) img2icm(colour);
        // The card library sharpens the converted image; a failure does not stop the commit.
        if (sharpenAfter && colour.IsValid() && !colour.UnsharpMask(5.0f, sharpenLevel / 10.0f, 0, sharpenRun, stripes))
            return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgSharpFail, "\xCD\xBC\xCF\xF1\xC8\xF1\xBB\xAF\xCA\xA7\xB0\xDC");
        return PrtLogFail(0, "");
    }
    if (m_edfMode) image2EDF(colour);
    else if (m_ditherMode) image2OrderDither(colour);
    else image2Threshold(colour, halftoneThreshold);
    // After halftoning the picture is printed with K alone, so the content flags say so;
    // gdiCommitCanvas stores them with the canvas.
    m_colourContent = false;
    m_kContent = true;
    if (colour.IsValid() && mask.IsValid()) {
        // The two canvases can differ in size, for instance 1016 wide for colour and 2032 for K,
        // so only the area they share is walked, pixel for pixel.
        const int32_t w = std::min(colour.GetWidth(), mask.GetWidth());
        const int32_t h = std::min(colour.GetHeight(), mask.GetHeight());
        ParallelRows(h, [&](int32_t y) {
            uint8_t* c = colour.GetBits(y);
            uint8_t* m = mask.GetBits(y);
            for (int32_t x = 0; x < w; ++x) {
                // Black colour pixels move to the mask and turn white in the colour image.
                // Diffusion and dither leave the three bytes equal, so the first one is enough to
                // test.
                if (c[3 * x] != 0) continue;
                c[3 * x] = c[3 * x + 1] = c[3 * x + 2] = 255;
                m[3 * x] = m[3 * x + 1] = m[3 * x + 2] = 0;
            }
        });
    }
    return PrtLogFail(0, "");
}

// Turns the drawn elements into a stored canvas and hands back its name, which LayerComps and
// gdiGetPreviewImg take to find it again. Afterwards the canvas counts as not created, so
// gdiReadyCanvas must run before the next drawing.
int VTDirectDrawEngine::gdiCommitCanvas(char* name, int* length) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiCommitCanvas");
    if (frame.status() != 0) return frame.status();
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    if (!canvasCreated) {
        portrait = 0;
        return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    }
    const std::string counter = std::to_string(Counter().fetch_add(1));
    auto canvas = std::make_unique<CommittedCanvas>();
    canvas->mask = std::make_unique<cximage::CxImage>();
    canvas->colour = std::make_unique<cximage::CxImage>();
    // The result is not looked at; a failed image is stored as it is, and the places that use it
    // test IsValid.
    output3Img(*canvas->mask, *canvas->colour);
    canvas->colourContent = m_colourContent;
    canvas->kContent = m_kContent;
    canvas->portrait = portrait;
    canvas->halftone = m_edfMode || m_ditherMode || m_thresholdMode;
    // The image addresses serve as keys for getCurrentColorAndKCondition. They match the pointers
    // LayerComps hands out, and the canvas owns the images for as long as it is stored.
    canvas->colourKey = canvas->colour.get();
    canvas->maskKey = canvas->mask.get();
    {
        std::unique_ptr<cximage::CxImage> watermark;
        if (GetWaterMarkFromHBitmap(watermark) == 0) canvas->watermark = std::move(watermark);
    }
    for (const auto& [panel, items] : store->panels) {  // the map keeps the names in ascending order
        auto image = std::make_unique<cximage::CxImage>();
        if (OutPutXXXWatermark(*image, items) == 0 && image->IsValid()) canvas->panels.emplace_back(panel, std::move(image));
    }
    // Needed for halftoned canvases, whose mask output3Img leaves at 24 bits.
    if (canvas->mask->IsValid()) canvas->mask->DecreaseBpp8Std();
    // The thread number and the count are joined without a separator: thread 4321 and count 7 give
    // 43217.
    const std::string text = std::to_string(syscall(SYS_gettid)) + counter;
    {
        // At most three canvases are kept. The oldest goes first and takes its images with it, so
        // pointers obtained for it earlier are no longer valid.
        std::lock_guard<std::mutex> lock(store->mutex);
        while (store->committed.size() >= 3) store->committed.pop_front();
        store->committed.emplace_back(text, std::move(canvas));
    }
    const CommittedCanvas& kept = *store->committed.back().second;
    if (name && length) {
        if (*length > 0) std::memset(name, 0, static_cast<size_t>(*length));
        // The terminator counts, so a name of 5 characters needs 6. This return comes after the
        // canvas has been stored and before the drawing state is reset, so calling again with a
        // larger buffer commits once more under a new name.
        if (*length < static_cast<int>(text.size()) + 1) {
            *length = static_cast<int>(text.size()) + 1;
            return PrtLogFail(SDK_libVTPrtDraw_GDI_PathLenTooLow, "\xB4\xAB\xC8\xEBlen\xD6\xB5\xCC\xAB\xD0\xA1");
        }
        std::memcpy(name, text.c_str(), text.size() + 1);
        *length = static_cast<int>(text.size()) + 1;
    }
    SaveDebugImage(*kept.colour, "ColorImg" + text);
    SaveDebugImage(*kept.mask, "MaskView" + text);
    portrait = 0;
    // Elements and panels are dropped only now, because the composition above read them from the
    // store.
    gdiClearCanvas();
    canvasCreated = false;
    store->panels.clear();
    return PrtLogFail(0, "\xBD\xE1\xCA\xF8\xBB\xE6\xCD\xBC");
}

// Destroys the stored canvases and their images; pointers from LayerComps must not be used after
// this call.
void VTDirectDrawEngine::gdiClearPrtImgPathList() {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiClearPrtImgPathList");
    if (frame.status() != 0) return;
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) {
        PrtLogPrintf(kLogError, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC:%s", "gdiClearPrtImgPathList");
        return;
    }
    std::lock_guard<std::mutex> lock(store->mutex);
    store->committed.clear();
}

// The pointers are lent, not given: they end with the canvas, which goes after three further
// commits or a gdiClearPrtImgPathList. If the name is not found, both pointers and m_currentLayer
// stay as they were.
int VTDirectDrawEngine::LayerComps(const std::string& name, cximage::CxImage*& colour, cximage::CxImage*& mask) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::LayerComps");
    if (frame.status() != 0) return frame.status();
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    std::lock_guard<std::mutex> lock(store->mutex);
    for (auto& [n, c] : store->committed) {
        if (n != name) continue;
        colour = c->colour.get();
        mask = c->mask.get();
        m_currentLayer = name;
        return PrtLogFail(0, "\xBB\xF1\xC8\xA1\xB4\xF2\xD3\xA1\xCD\xBC\xBA\xCD\xD1\xDA\xC2\xEB\xCD\xBC");
    }
    return PrtLogFail(SDK_libVTPrtDraw_GDI_HaveNoImgIndex, "\xC3\xBB\xD3\xD0\xB4\xCB\xCD\xBC\xC6\xAC\xCB\xF7\xD2\xFD");
}

int VTDirectDrawEngine::getCurrentColorAndKCondition(const void* colourKey, const void* maskKey, bool& colour,
                                                     bool& k) {
    // Both flags start as true, so an unknown canvas is treated as having colour and K. A null key
    // matches nothing, and either key alone is enough.
    colour = k = true;
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return 0;
    std::lock_guard<std::mutex> lock(store->mutex);
    for (auto& [n, c] : store->committed) {
        if ((colourKey && c->colourKey == colourKey) || (maskKey && c->maskKey == maskKey)) {
            colour = c->colourContent;
            k = c->kContent;
            break;
        }
    }
    return 0;
}

// Builds the preview on the first request, keeps it with the canvas, and writes it as a PNG named
// after the canvas on each call. The store stays locked throughout, so the canvas cannot be
// dropped meanwhile.
int VTDirectDrawEngine::gdiGetPreviewImg(const std::string& name, char* pathOut, int* length) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiGetPreviewImg");
    if (frame.status() != 0) return frame.status();
    DrawLayerStore* store = GetTLSLayerStore();
    static const char kNoPreview[] = "\xC3\xBB\xD3\xD0\xB4\xCB\xCB\xF7\xD2\xFD\xCF\xE0\xB9\xD8\xB5\xC4\xD4\xA4\xC0\xC0\xCD\xBC\xCA\xFD\xBE\xDD\xA3\xAC\xC7\xEB\xC8\xB7\xC8\xCF\xCF\xE0\xB9\xD8\xCA\xFD\xBE\xDD\xCA\xC7\xB7\xF1\xD2\xD1\xC9\xBE\xB3\xFD";
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    std::lock_guard<std::mutex> lock(store->mutex);
    CommittedCanvas* canvas = nullptr;
    for (auto& [n, c] : store->committed)
        if (n == name) canvas = c.get();
    if (!canvas) return PrtLogFail(SDK_libVTPrtDraw_GDI_HaveNoImgIndex, kNoPreview);
    const std::string root = EngineTempRoot();
    if (root.empty()) return PrtLogFail(SDK_libVTPrtDraw_GDI_GetPrevievfailed, "temp");
    const std::string path = root + name + ".png";
    if (!canvas->preview) {
        auto preview = std::make_unique<cximage::CxImage>();
        const cximage::CxImage& colour = *canvas->colour;
        // A copy, because the transparent index set below must not reach the stored mask that is
        // printed.
        cximage::CxImage mask = *canvas->mask;
        // The colour size leads and the mask is stretched to it, so a 2032 x 656 mask fits over
        // 1016 x 656 colour; without valid colour the mask's own size is used.
        const int32_t w = colour.IsValid() ? colour.GetWidth() : mask.GetWidth();
        const int32_t h = colour.IsValid() ? colour.GetHeight() : mask.GetHeight();
        if (w > 0 && h > 0 && preview->Create(w, h, 24)) {
            preview->Clear(0xFF);
            if (!canvas->halftone) {
                if (colour.IsValid()) colour.Draw(*preview, 0, 0, w, h, false);
                // The chosen palette entry lets the colour show through: entry 255 of a full
                // 256-colour palette, entry 0 of a smaller one.
                if (mask.IsValid()) mask.SetTransIndex(mask.GetNumColors() > 255 ? 255 : 0);
            } else if (mask.IsValid()) {
                // A halftoned canvas has its whole picture in the mask, so the colour is not drawn
                // and the mask covers everything.
                mask.SetTransIndex(-1);
            }
            if (mask.IsValid()) mask.Draw(*preview, 0, 0, w, h, false);
            // Mirroring again undoes the mirroring done at commit. It becomes part of the stored
            // preview, so a later change of the setting does not alter a preview already built.
            if (SharedMirrorOutput()) preview->Mirror();
        }
        canvas->preview = std::move(preview);
    }
    // The turns work on a copy, or each call would turn the stored preview further. Rotate90
    // undoes the RotateLeft of the commit, and a second half turn undoes the first.
    cximage::CxImage shown = *canvas->preview;
    if (canvas->portrait == 1) shown.Rotate90();
    if (PrtRotate180()) shown.Rotate180();
    std::vector<uint8_t> png;
    if (!shown.IsValid() || !shown.Encode(png, cximage::CXIMAGE_FORMAT_PNG) || !WriteFileNoFollow(path, png))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_GetPrevievfailed, path.c_str());
    if (pathOut && length) {
        if (*length > 0) std::memset(pathOut, 0, static_cast<size_t>(*length));
        // The buffer needs room for the terminator, but on success the length returned leaves it
        // out: a path of 20 characters needs 21 bytes and reports 20. The terminator itself comes
        // from the memset above.
        if (*length < static_cast<int>(path.size()) + 1) {
            *length = static_cast<int>(path.size()) + 1;
            return PrtLogFail(SDK_libVTPrtDraw_GDI_PathLenTooLow, "\xB4\xAB\xC8\xEB\xB5\xC4len\xD6\xB5\xCC\xAB\xD0\xA1");
        }
        std::memcpy(pathOut, path.data(), path.size());
        *length = static_cast<int>(path.size());
    }
    return PrtLogFail(0, "\xBB\xF1\xC8\xA1\xD4\xA4\xC0\xC0\xCD\xBC");
}

}  // namespace VTDRAW
}  // namespace t710
