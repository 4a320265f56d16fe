#include "render/T710PlaneOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <lzo/lzo1x.h>

#include <cerrno>
#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710JobParam.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

int CompressPlane(const std::vector<uint8_t>& plane, std::vector<uint8_t>& out) {
    T710OpFrame frame("CompressPlane");
    if (frame.status() != 0) return frame.status();
    const size_t n = plane.size();
    if (n < 32) return PrtLogFail(SDK_libVTImgUtils_CompressErr, "");
    const size_t capacity = n + (n - 32) / 16 + 35;
    if (lzo_init() != LZO_E_OK) return PrtLogFail(SDK_libVTImgUtils_CompressErr, "");
    std::vector<uint8_t> work(capacity);
    std::vector<unsigned char> mem(LZO1X_1_MEM_COMPRESS);
    lzo_uint written = 0;
    if (lzo1x_1_compress(plane.data() + 32, n - 32, work.data(), &written, mem.data()) != LZO_E_OK ||
        written > capacity || written + 24 > 0xFFFFFF)
        return PrtLogFail(SDK_libVTImgUtils_CompressErr, "");
    out.assign(plane.begin(), plane.begin() + 32);
    const uint32_t count = static_cast<uint32_t>(written + 24);
    out[4] = static_cast<uint8_t>(count);
    out[5] = static_cast<uint8_t>(count >> 8);
    out[6] = static_cast<uint8_t>(count >> 16);
    out.insert(out.end(), work.begin(), work.begin() + static_cast<ptrdiff_t>(written));
    return PrtLogFail(0, "");
}

std::string PrnOutputPath() {
    VTDirectDrawEngine* e = GetTLSEngine(true);
    const std::string root = EngineTempRoot();
    if (!e || root.empty()) return std::string();
    std::string layer = e->currentLayerName();
    // Names come from the engine (thread id and counter); keep them a file name.
    for (char& c : layer)
        if (c == '/' || c == '\\') c = '_';
    return root + "libVTPrtDrawImage/PrnImg" + layer + ".prn";
}

int PrnOutput(const uint8_t* data, size_t length, bool openFailureFails) {
    T710OpFrame frame("PrnOutput");
    if (frame.status() != 0) return frame.status();
    if (ImgUtilPrnOutput() == 0) return PrtLogFail(0, "");
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "directDraw\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    const std::string root = EngineTempRoot();
    const int failed = openFailureFails ? 1 : 0;
    if (root.empty())
        return PrtLogFailSys(failed, "GetTempPathA \xB5\xF7\xD3\xC3\xB3\xF6\xB4\xED",
                             PrtLogFailLine("GetTempPathA", __LINE__).c_str());
    const std::string dir = root + "libVTPrtDrawImage/";
    mkdir(dir.c_str(), 0700);
    const std::string path = PrnOutputPath();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return PrtLogFailSys(failed, "fopen \xB5\xF7\xD3\xC3\xB3\xF6\xB4\xED", PrtLogFailLine("fopen", __LINE__).c_str());
    size_t done = 0;
    while (done < length) {
        const ssize_t w = write(fd, data + done, length - done);
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    close(fd);
    return PrtLogFail(0, "");
}

}  // namespace VTDRAW
}  // namespace t710
