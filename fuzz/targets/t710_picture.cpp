// Picture files for the retransfer canvas: the signature against the file
// name, JPEG and TIFF through their profiles (ICC chunks, CMYK with or
// without a profile), the rest through the image class, palette
// transparency. The first byte picks the file name's extension.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_env.h"
#include "render/T710CanvasEngine.h"

namespace {
std::string g_dir;
std::unique_ptr<t710::VTDRAW::VTDirectDrawEngine> g_engine;
const char* const kNames[] = {"in.jpg", "in.png", "in.gif", "in.tif", "in.bmp", "in.tga", "in.JPG", "in"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_dir = fuzzenv::PrivateTempDir();
  g_engine = std::make_unique<t710::VTDRAW::VTDirectDrawEngine>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string path = g_dir + "/" + kNames[data[0] % 8];
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 0;
  const bool ok = write(fd, data + 1, size - 1) == static_cast<ssize_t>(size - 1);
  close(fd);
  if (ok) {
    std::unique_ptr<cximage::CxImage> image;
    if (g_engine->handleImage1(path.c_str(), image) == 0 &&
        (!image || !image->IsValid() || image->GetWidth() <= 0 || image->GetBpp() != 24))
      __builtin_trap();
  }
  unlink(path.c_str());
  return 0;
}
