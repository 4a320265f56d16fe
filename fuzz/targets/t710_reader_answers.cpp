// What the desktop card reader's dcrf32 library answers the packet printers'
// card-reader facade (the engine both packet-printer libraries carry): its
// statuses, handles, blocks, serial numbers, reset and APDU answers, tracks,
// version text and the lengths it reports.
//
// First byte: the number of operations (1 to 8), then one byte each that
// picks the operation and its arguments. The rest is what the reader says,
// the opening's answers first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "answering_dcrf32_beside.h"
#include "fuzz_env.h"
#include "readers/T710CardReader.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

namespace {

void (*g_feed)(const uint8_t*, size_t) = nullptr;

// Buffers of exactly the size a caller gives, so an overrun shows.
template <class T = unsigned char>
std::vector<T> Exact(size_t n) {
  return std::vector<T>(n ? n : 1);
}

void Operation(uint8_t op) {
  const bool hex = (op >> 3) & 1;
  switch (op & 7) {
    case 0: {
      // A block: 32 characters and their terminator, or 16 bytes.
      auto block = Exact<char>(hex ? 33 : 16);
      t710::VTM1CardRead(hex, op >> 4, block.data());
      break;
    }
    case 1: {
      const unsigned caps[4] = {0, 1, 40, 128};
      auto t1 = Exact(caps[(op >> 3) & 3]), t2 = Exact(caps[(op >> 5) & 3]), t3 = Exact(128);
      unsigned l1 = caps[(op >> 3) & 3], l2 = caps[(op >> 5) & 3], l3 = 128;
      t710::VTMAGCardRead(10, t1.data(), &l1, t2.data(), &l2, t3.data(), &l3);
      break;
    }
    case 2: {
      int type = -1;
      t710::VTGetCardType(&type);
      break;
    }
    case 3: {
      // The serial number as text: at most 10 bytes, 20 characters.
      auto snr = Exact(21);
      t710::VTM1CardNum(op >> 4, snr.data());
      break;
    }
    case 4: {
      // Slots: contactless, a contact slot, the contact slots that retry.
      static const int kSlots[4] = {0, 1, 11, 12};
      const unsigned char infoCap = (op & 0x40) ? 255 : 128;
      const unsigned char uidCap = (op & 0x80) ? 64 : 20;
      auto info = Exact<char>(infoCap), uid = Exact<char>(uidCap);
      unsigned char infoLen = infoCap, uidLen = uidCap;
      t710::VTCPUResetUserCard(kSlots[(op >> 4) & 3], info.data(), &infoLen, uid.data(), &uidLen);
      break;
    }
    case 5: {
      const unsigned caps[4] = {0, 2, 256, 300};
      const unsigned cap = caps[(op >> 4) & 3];
      auto answer = Exact(cap);
      unsigned len = cap;
      unsigned char command[5] = {0x00, 0x84, 0x00, 0x00, 0x08};
      if (t710::VTCPUExchangeAPDU((op >> 6) & 1, command, sizeof command, answer.data(), &len) == 0 && len > cap)
        __builtin_trap();
      break;
    }
    case 6: {
      auto version = Exact(512);
      t710::VTGetReaderVersion(version.data());
      break;
    }
    default: {
      bool card = false;
      t710::VTReaderHaveCard(&card);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string root = fuzzenv::PrivateTempDir();
  // Errors only: every call of the facade would otherwise add its scope.
  t710::PrtLogSetMaxLevel(t710::kLogError);
  // The reader's waits between retries pass at once.
  static vtpq5x::VTTestClock clock(true);
  vtpq5x::VTSetClock(&clock);
  // No serial bridge: the opening tries the USB ports.
  t710::VORSetSysRoot(root + "/no-sys");
  g_feed = fuzzenv::AnsweringDcrf32Feed();
  if (!g_feed || t710::VTLoadFundcrf32(fuzzenv::AnsweringDcrf32Path()) != 0) {
    std::fprintf(stderr, "libfuzz_dcrf32.so beside the program did not load\n");
    std::exit(1);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t ops = (data[0] & 7) + 1;
  if (size < 1 + ops) return 0;
  g_feed(data + 1 + ops, size - 1 - ops);
  if (t710::VTOpenCardReader() == 0) {
    for (size_t i = 0; i < ops; ++i) Operation(data[1 + i]);
  }
  t710::VTCloseCardReader();
  g_feed(nullptr, 0);
  return 0;
}
