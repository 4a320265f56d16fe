// Replies to the retransfer library's UDP printer discovery, cut into records.
#include <cstddef>
#include <cstdint>

#include "io/T710Comm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto& r : t710::ReadDiscoveryReply(data, size)) (void)r.name.size();
  return 0;
}
