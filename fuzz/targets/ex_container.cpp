// The ".ex" container of compressed logs and images: props size, props,
// stored length, LZMA stream.
#include <cstdint>
#include <string>

#include "runtime/VTClearLogThread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string out;
  vtpq5x::VTLzmaUncompressBuf(data, static_cast<uint32_t>(size), out);
  return 0;
}
