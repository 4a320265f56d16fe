// The ".ex" container of compressed logs and images (props size, props,
// stored length, LZMA stream), read by the library and by the console tool.
#include <cstdint>
#include <string>
#include <vector>

#include "LogImgRestore.h"
#include "runtime/VTClearLogThread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string out;
  vtpq5x::VTLzmaUncompressBuf(data, static_cast<uint32_t>(size), out);
  // The tool's reader, into a buffer of the size a restore gives it.
  std::vector<unsigned char> buf(1 << 16);
  int32_t inLen = static_cast<int32_t>(size);
  int32_t outLen = static_cast<int32_t>(buf.size());
  vtextra::VTLzmaUncompress(data, &inLen, buf.data(), &outLen);
  return 0;
}
