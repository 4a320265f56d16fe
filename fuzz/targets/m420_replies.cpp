// The direct-to-card library's reply parsers on printer answers: the first
// byte picks the parser, the rest is the reply as the exchange reported it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "transport/M420Packets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The reply alone, so reads past it are seen.
  std::vector<uint8_t> reply(data + 1, data + size);
  const uint8_t* r = reply.empty() ? nullptr : reply.data();
  const int n = static_cast<int>(reply.size());
  uint8_t b1 = 0, b2 = 0, bytes[12];
  uint16_t w1 = 0, w2 = 0, w3 = 0, w4 = 0;
  int16_t s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
  uint32_t u1 = 0, u2 = 0, u3 = 0, u4 = 0, u5 = 0, u6 = 0;
  char table[91] = {};
  switch (data[0] % 12) {
  case 0: m420::VQPLParseSensorStatus(r, n, &u1); break;
  case 1: m420::VQPLParseCardPos(r, n, &b1); break;
  case 2: m420::VQPLParseCheckStatus(r, n, &s1, &s2, &u1, &u2, &u3, &u4, &b1, &b2, bytes); break;
  case 3: m420::VQPLParseVerInfo(r, n, (data[0] & 0x80) ? "M420Qe" : "M420C", &u1, &u2, &u3, &u4); break;
  case 4: m420::VQPLParseFilmRW(r, n, &s1, &s2); break;
  case 5: m420::VQPLParseAdvancedConfig(r, n, &b1, &b2, &s1, &s2, &s3, &s4, &s5, data[0] >> 4 & 3, data[0] >> 6, bytes); break;
  case 6: m420::VQPLParseSetCard(r, n, &w1, &w2, &w3, &w4); break;
  case 7: m420::VQPLParseRibbonSurplus(r, n, &s6); break;
  case 8: m420::VQPLParseCardInfo(r, n, &u5, &u6, &u5); break;
  case 9: m420::VQPLParseUphold4(r, n, bytes, &w1, &b1); break;
  case 10: m420::VQPLParseUphold5(r, n, &b1, &w1, &w2); break;
  default: m420::VQPLParseCleanInfo(r, n, &u1, &u2, &u3, &u4, table); break;
  }
  (void)s7;
  return 0;
}
