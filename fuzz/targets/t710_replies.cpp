// Printer replies as the retransfer library's parsers read them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/VQPL.h"

// Feeds one printer reply to one of eighteen parsers: the first byte selects the parser and the
// rest is the reply, passed as pointer and length. Results and return values are ignored, so a run
// fails only when a parser crashes or a sanitizer stops it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // 0-5 (and their repeats below 0x80) the first parsers, from 0x80 the others.
  const uint8_t which = data[0] < 0x80 ? data[0] % 6 : 6 + (data[0] - 0x80) % 12;
  // The copy holds exactly the reply's bytes on the heap, so a sanitizer can catch a read past its
  // end.
  const std::vector<uint8_t> reply(data + 1, data + size);
  const int n = static_cast<int>(reply.size());
  // A one-byte input gives the parser a null pointer with length 0.
  const uint8_t* r = reply.empty() ? nullptr : reply.data();
  uint32_t a = 0, b = 0, c = 0, d = 0, e = 0;
  uint16_t x = 0, y = 0, z = 0;
  uint8_t p = 0, q = 0, s = 0, t = 0;
  char bufs[6][16];
  char* pb[6];
  int lens[6];
  int* pl[6];
  // Each length starts at its buffer's capacity, 16, as snLen below starts at 64.
  for (int i = 0; i < 6; ++i) {
    pb[i] = bufs[i];
    lens[i] = sizeof bufs[i];
    pl[i] = &lens[i];
  }
  char sn[64];
  int snLen = sizeof sn;
  // For example, 0x07 gives 7 % 6 = 1, and 0x8F gives 6 + 15 % 12 = 9.
  switch (which) {
    case 0: t710::VQPLParseCheckStatus(r, n, &x, &y, &z, &a, &b, &c, &d, &p, &q); break;
    case 1: t710::VQPLParseCardStatus(r, n, &a, &b, &c, &d, &p, &q, &e); break;
    case 2: t710::VQPLParseVerInfo(r, n, &a, &b, &c, &d, &e); break;
    case 3: t710::VQPLParseFilmRW(r, n, &p, &q, &s, &t); break;
    case 4: t710::VQPLParsePrtInfo(r, n, pb, pl); break;
    case 5: t710::VQPLParseGetSN(r, n, sn, &snLen); break;
    case 6: t710::VQPLParseSensorStatus(r, n, &a); break;
    case 7: t710::VQPLParseBootInfo(r, n, &a, &b, &c); break;
    case 8: {
      int8_t shifts[8];
      int16_t off;
      t710::VQPLParseAdvancedConfig(r, n, &p, &q, &s, shifts, &off);
      break;
    }
    case 9: {
      uint16_t v[7];
      uint16_t* outs[7] = {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]};
      t710::VQPLParseSetCard(r, n, outs);
      break;
    }
    case 10: t710::VQPLParseEthernetSetup(r, n, &p, &q, &a, &b, &c); break;
    case 11: t710::VQPLParseRbnAndFilmRemaining(r, n, &p, &q); break;
    case 12: t710::VQPLParseCardInfo(r, n, &a); break;
    case 13: {
      t710::Uphold4 u;
      t710::VQPLParseUphold4(r, n, &u);
      break;
    }
    case 14: t710::VQPLParseEjectHolding(r, n, &p); break;
    case 15: {
      uint8_t m[11];
      t710::VQPLParseModelID(r, n, m);
      break;
    }
    case 16: {
      char periods[110];
      // Starts at 0, not at the capacity of periods.
      int plen = 0;
      t710::VQPLParseCleanInfo(r, n, &a, &b, &c, &d, periods, &plen);
      break;
    }
    // Reached only with 17, for example from 0x8B: 6 + 11.
    default: t710::VQPLParseUCLInfo(r, n, &p); break;
  }
  return 0;
}
