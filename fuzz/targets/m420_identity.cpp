// The direct-to-card library's identity and serial-number parsers on printer
// answers: the first byte picks the parser and the capacities, the rest is
// the reply as the exchange reported it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "transport/M420Packets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> reply(data + 1, data + size);
  const uint8_t* r = reply.empty() ? nullptr : reply.data();
  const int n = static_cast<int>(reply.size());
  const int cap = data[0] >> 1;  // 0..127
  if (data[0] & 1) {
    std::vector<char> sn(static_cast<size_t>(cap) + 1, 0);
    int len = cap;
    m420::VQPLParseGetSN(r, n, sn.data(), &len);
  } else {
    std::vector<std::vector<char>> bufs(6, std::vector<char>(static_cast<size_t>(cap) + 1, 0));
    char* ptrs[6];
    int lens[6];
    int* lenPtrs[6];
    for (int i = 0; i < 6; ++i) {
      ptrs[i] = (cap & (1 << (i % 6))) ? nullptr : bufs[static_cast<size_t>(i)].data();
      lens[i] = cap;
      lenPtrs[i] = &lens[i];
    }
    m420::VQPLParsePrtInfo(r, n, ptrs, lenPtrs);
  }
  return 0;
}
