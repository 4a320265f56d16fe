// Picture files for the retransfer canvas: the signature against the file
// name, JPEG and TIFF through their profiles (ICC chunks, CMYK with or
// without a profile), the rest through the image class, palette
// transparency. The first byte picks the file name's extension.
//
// The loader makes 24 bits only of GIF and palette PNG (their transparency);
// any other palette picture comes as decoded and every caller brings it to
// 24 bits itself. So a palette picture, brought to 24 bits as the callers
// do, must hold the pixels a 24-bit BMP of its colours loads as.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CxImage.h"
#include "fuzz_env.h"
#include "render/T710CanvasEngine.h"

namespace {
std::string g_dir;
std::unique_ptr<t710::VTDRAW::VTDirectDrawEngine> g_engine;
const char* const kNames[] = {"in.jpg", "in.png", "in.gif", "in.tif", "in.bmp", "in.tga", "in.JPG", "in"};
// Larger palette pictures are only checked for their size once converted.
constexpr int64_t kCopyPixels = 1 << 20;

bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool ok = write(fd, data, size) == static_cast<ssize_t>(size);
  close(fd);
  return ok;
}

void Le(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A 24-bit BMP of the picture's colours, written here rather than by the
// image class, so the copy does not share its encoder.
std::vector<uint8_t> Bmp24(const cximage::CxImage& img) {
  const int32_t w = img.GetWidth(), h = img.GetHeight();
  const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
  std::vector<uint8_t> out{'B', 'M'};
  Le(out, 54 + stride * h, 4);
  Le(out, 0, 4);
  Le(out, 54, 4);
  Le(out, 40, 4);
  Le(out, w, 4);
  Le(out, h, 4);  // bottom-up, as the image class numbers its rows
  Le(out, 1, 2);
  Le(out, 24, 2);
  for (int i = 0; i < 6; ++i) Le(out, 0, 4);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const cximage::RGBQUAD c = img.GetPixelColor(x, y, false);
      out.insert(out.end(), {c.rgbBlue, c.rgbGreen, c.rgbRed});
    }
    out.resize(out.size() + stride - 3 * static_cast<uint32_t>(w), 0);
  }
  return out;
}

bool SamePixels(const cximage::CxImage& a, const cximage::CxImage& b) {
  if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
  for (int32_t y = 0; y < a.GetHeight(); ++y)
    for (int32_t x = 0; x < a.GetWidth(); ++x) {
      const cximage::RGBQUAD p = a.GetPixelColor(x, y, false), q = b.GetPixelColor(x, y, false);
      if (p.rgbBlue != q.rgbBlue || p.rgbGreen != q.rgbGreen || p.rgbRed != q.rgbRed) return false;
    }
  return true;
}

// What a loaded picture must be; false on a fault.
bool Promised(const std::string& path, const cximage::CxImage& image) {
  if (!image.IsValid() || image.GetWidth() <= 0 || image.GetHeight() <= 0) return false;
  int real = 0;
  std::string realName;
  t710::VTDRAW::VTDirectDrawEngine::GetRealImageType(path.c_str(), real, realName);
  if ((real == cximage::CXIMAGE_FORMAT_GIF || real == cximage::CXIMAGE_FORMAT_PNG) && image.GetBpp() != 24)
    return false;
  if (image.GetBpp() >= 24) return true;
  cximage::CxImage converted(image);
  if (!converted.IncreaseBpp(24) || converted.GetBpp() != 24 || converted.GetWidth() != image.GetWidth() ||
      converted.GetHeight() != image.GetHeight())
    return false;
  if (static_cast<int64_t>(image.GetWidth()) * image.GetHeight() > kCopyPixels) return true;
  const std::string copyPath = g_dir + "/copy.bmp";
  const std::vector<uint8_t> bmp = Bmp24(image);
  if (!WriteFile(copyPath, bmp.data(), bmp.size())) return true;
  std::unique_ptr<cximage::CxImage> copy;
  const bool same = g_engine->handleImage1(copyPath.c_str(), copy) == 0 && copy && copy->GetBpp() == 24 &&
                    SamePixels(converted, *copy);
  unlink(copyPath.c_str());
  return same;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_dir = fuzzenv::PrivateTempDir();
  g_engine = std::make_unique<t710::VTDRAW::VTDirectDrawEngine>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string path = g_dir + "/" + kNames[data[0] % 8];
  if (WriteFile(path, data + 1, size - 1)) {
    std::unique_ptr<cximage::CxImage> image;
    if (g_engine->handleImage1(path.c_str(), image) == 0 && (!image || !Promised(path, *image)))
      __builtin_trap();
  }
  unlink(path.c_str());
  return 0;
}
