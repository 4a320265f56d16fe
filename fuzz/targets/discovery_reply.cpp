// Replies to the UDP printer discovery: records cut out of any datagram.
#include <cstdint>

#include "io/basic/iosock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto records = vtpq5x::io_comm::ParseDiscoveryReply(data, size);
  for (const auto& r : records) (void)r.ip.size();
  return 0;
}
