// Printer replies as the retransfer library's parsers read them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/VQPL.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t which = data[0] % 6;
  const std::vector<uint8_t> reply(data + 1, data + size);
  const int n = static_cast<int>(reply.size());
  const uint8_t* r = reply.empty() ? nullptr : reply.data();
  uint32_t a = 0, b = 0, c = 0, d = 0, e = 0;
  uint16_t x = 0, y = 0, z = 0;
  uint8_t p = 0, q = 0, s = 0, t = 0;
  char bufs[6][16];
  char* pb[6];
  int lens[6];
  int* pl[6];
  for (int i = 0; i < 6; ++i) {
    pb[i] = bufs[i];
    lens[i] = sizeof bufs[i];
    pl[i] = &lens[i];
  }
  char sn[64];
  int snLen = sizeof sn;
  switch (which) {
    case 0: t710::VQPLParseCheckStatus(r, n, &x, &y, &z, &a, &b, &c, &d, &p, &q); break;
    case 1: t710::VQPLParseCardStatus(r, n, &a, &b, &c, &d, &p, &q, &e); break;
    case 2: t710::VQPLParseVerInfo(r, n, &a, &b, &c, &d, &e); break;
    case 3: t710::VQPLParseFilmRW(r, n, &p, &q, &s, &t); break;
    case 4: t710::VQPLParsePrtInfo(r, n, pb, pl); break;
    default: t710::VQPLParseGetSN(r, n, sn, &snLen); break;
  }
  return 0;
}
