// The ".ex" container of compressed logs and images (props size, props,
// stored length, LZMA stream), read by the library and by the console tool.
#include <cstdint>
#include <string>
#include <vector>

#include "LogImgRestore.h"
#include "runtime/VTClearLogThread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // While searching, a stored size above 16 MiB is left out: the library
  // reserves that much for the dictionary, which costs seconds under the
  // address sanitizer. Such headers are in the corpus and replay in full.
  const uint32_t stored = size >= 22 ? data[18] | (data[19] << 8) | (data[20] << 16) | (uint32_t(data[21]) << 24) : 0;
  const bool searching = PLAQUETTE_FUZZING;
  std::string out;
  if (!searching || stored <= (16u << 20)) vtpq5x::VTLzmaUncompressBuf(data, static_cast<uint32_t>(size), out);
  // The tool's reader, into a buffer of the size a restore gives it.
  std::vector<unsigned char> buf(1 << 16);
  int32_t inLen = static_cast<int32_t>(size);
  int32_t outLen = static_cast<int32_t>(buf.size());
  vtextra::VTLzmaUncompress(data, &inLen, buf.data(), &outLen);
  return 0;
}
