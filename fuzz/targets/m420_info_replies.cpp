// The direct-to-card library's maintenance replies (network settings, model
// identifier, boot versions) and the magnetic tunnel's receive callback on
// printer answers: the first byte picks the reader, the rest is the reply.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ops/M420InfoReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> reply(data + 1, data + size);
  const uint8_t* r = reply.empty() ? nullptr : reply.data();
  const int n = static_cast<int>(reply.size());
  m420::EthernetSettings e;
  uint8_t model[11];
  uint32_t a = 0, b = 0, c = 0;
  switch (data[0] % 3) {
  case 0: m420::ParseEthernet(r, n, &e); break;
  case 1: m420::ParseModelId(r, n, model); break;
  default: m420::ParseBoot(r, n, &a, &b, &c); break;
  }
  return 0;
}
