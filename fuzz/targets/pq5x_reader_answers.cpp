// What the card readers answer the printer library's reader layer: the dcrf32
// library (statuses, handles, EEPROM texts, blocks, serial numbers, reset
// answers, APDU answers, tracks and the lengths it reports) and the
// magnetic-encoder module's bytes behind the track-record read.
//
// First byte: bit 0 the magnetic module instead of dcrf32; for dcrf32 bits
// 1-2 how the reader is opened (serial or USB, by description or not) and
// bit 3 the beep. Second byte: the number of operations (1 to 8), then one
// byte each that picks the operation and its arguments. The rest is what
// the reader says.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "answer_line.h"
#include "answering_dcrf32_beside.h"
#include "fuzz_env.h"
#include "readers/CardReader.h"
#include "runtime/VTClock.h"

namespace {

using namespace vtpq5x;

void (*g_feed)(const uint8_t*, size_t) = nullptr;
VTReaderModule* g_dcrf32 = nullptr;
VTReaderModule* g_mag = nullptr;

// The magnetic module's side: the bytes as the protocol asks for them; none
// left reads as a quiet line. The drain before each operation (no wait)
// finds the line empty.
fuzzenv::AnswerLine g_line;
uint32_t Send(const uint8_t*, uint32_t, int32_t) { return 0; }
uint32_t Recv(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
  g_line.Read(buffer, count, timeoutMs);
  return 0;
}
uint32_t Swipe() { return 0; }

// Buffers of exactly the size a caller gives, so an overrun shows.
template <class T = uint8_t>
std::vector<T> Exact(size_t n) {
  return std::vector<T>(n ? n : 1);
}

void Operation(VTReaderContext* ctx, uint8_t op) {
  const int32_t hex = (op >> 3) & 1;
  switch (op & 7) {
    case 0: {
      // A block: 32 characters of text or 16 bytes.
      auto block = Exact<char>(hex ? 32 : 16);
      VTM1CardRead(ctx, hex, op >> 4, block.data());
      break;
    }
    case 1: {
      const uint32_t caps[4] = {0, 1, 40, 128};
      auto t1 = Exact(caps[(op >> 3) & 3]), t2 = Exact(caps[(op >> 5) & 3]), t3 = Exact(128);
      uint32_t l1 = caps[(op >> 3) & 3], l2 = caps[(op >> 5) & 3], l3 = 128;
      if (op & 0x80)
        VTMAGCardRead(ctx, 10, nullptr, nullptr, t2.data(), &l2, nullptr, nullptr);
      else
        VTMAGCardRead(ctx, 10, t1.data(), &l1, t2.data(), &l2, t3.data(), &l3);
      break;
    }
    case 2: {
      // Type A gives the serial number within the capacity.
      const uint32_t cap = (op >> 4) * 3;
      auto snr = Exact<char>(cap);
      uint32_t len = cap;
      const uint8_t type = (op & 0x80) ? 'B' : 'A';
      if (VTFindCard(ctx, 2 + ((op >> 4) & 1), hex, 0, type, snr.data(), &len) == 0 && len > cap) __builtin_trap();
      break;
    }
    case 3: {
      const uint8_t cap = (op & 0x10) ? 255 : 128;
      auto info = Exact<char>(cap);
      uint8_t len = cap;
      VTCPUResetUserCard(ctx, hex, 1 + ((op >> 5) & 1), info.data(), &len);
      break;
    }
    case 4: {
      // The count comes back within the capacity, in bytes.
      const uint32_t caps[4] = {0, 2, 256, 300};
      const uint32_t cap = caps[(op >> 4) & 3];
      auto answer = Exact(cap);
      uint32_t len = cap;
      const uint8_t command[5] = {0x00, 0x84, 0x00, 0x00, 0x08};
      if (VTCPUExecuteAPDU(ctx, hex, 1 + ((op >> 6) & 1), command, sizeof command, answer.data(), &len) == 0 &&
          len > (hex ? cap / 2 : cap))
        __builtin_trap();
      break;
    }
    case 5: {
      int32_t flag = -1;
      VTReaderHaveCard(ctx, &flag);
      break;
    }
    case 6: VTInjectCardReader(ctx, 3, op >> 4); break;
    default: VTEjectCardReader(ctx, 3, op >> 4); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  // The module's time-outs and retries pass at once.
  static VTTestClock clock(true);
  VTSetClock(&clock);
  // The reader library beside this program, as the back end finds it.
  if (VTLoadReaderModule("DECARD", "fuzz_dcrf32.dll", &g_dcrf32, nullptr) != 0) {
    std::fprintf(stderr, "libfuzz_dcrf32.so beside the program did not load\n");
    std::exit(1);
  }
  g_feed = fuzzenv::AnsweringDcrf32Feed();
  static const ACTMagIO io{Send, Recv, Swipe};
  if (!g_feed || VTLoadReaderModule("ACT", nullptr, &g_mag, &io) != 0) std::exit(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t how = data[0];
  const size_t ops = (data[1] & 7) + 1;
  if (size < 2 + ops) return 0;
  const uint8_t* plan = data + 2;
  const uint8_t* rest = plan + ops;
  const size_t left = size - 2 - ops;
  VTReaderContext* ctx = nullptr;
  if (how & 1) {
    g_line.Load(rest, left);
    if (VTCreateCardReader(g_mag, &ctx) != 0) return 0;
    for (size_t i = 0; i < ops; ++i) {
      MagTracksData tracks;
      std::memset(&tracks, 0, sizeof tracks);
      uint32_t err = 0;
      VTMAGCardRead(ctx, plan[i] & 7, reinterpret_cast<uint8_t*>(&tracks), &err, 1000);
      if (tracks.track1Len > ACT_TRACK_MAX || tracks.track2Len > ACT_TRACK_MAX || tracks.track3Len > ACT_TRACK_MAX)
        __builtin_trap();
    }
    VTDestroyCardReader(ctx);
    g_line.Clear();
    return 0;
  }
  g_feed(rest, left);
  if (VTCreateCardReader(g_dcrf32, &ctx) != 0) return 0;
  const uint8_t beep = (how >> 3) & 1;
  VTSetReaderConfigure(ctx, &beep);
  // Serial readers are found by description only: without one the serial
  // scan would read the machine's own device list.
  const int mode = (how >> 1) & 3;
  VTSetConnMode(ctx, mode == 0 ? 0 : 1);
  const char* desc = mode == 3 ? nullptr : (how & 0x10) ? "56545245414445523030303" : "565452454144455230303031";
  if (VTOpenCardReader(ctx, desc) == 0) {
    for (size_t i = 0; i < ops; ++i) Operation(ctx, plan[i]);
    VTCloseCardReader(ctx);
  }
  VTDestroyCardReader(ctx);
  g_feed(nullptr, 0);
  return 0;
}
