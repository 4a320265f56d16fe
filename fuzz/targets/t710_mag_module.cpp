// The retransfer library's magnetic module conversation as bytes: ACK/NAK
// or noise, then answer frames cut, too long, with a bad CRC or none. The
// first byte picks read or write and the tracks; the rest is everything the
// module says, handed out as the protocol asks for it. Bit 5 of the first
// byte sends the bytes through the printer tunnel's receive path instead.
#include <cstdint>
#include <cstring>

#include "answer_line.h"
#include "fuzz_env.h"
#include "readers/T710MagModule.h"
#include "runtime/VTClock.h"

namespace {

fuzzenv::AnswerLine g_line;

int Send(const uint8_t*, uint32_t, int) { return 0; }

// Nothing left reads as a quiet line. The drain before each operation (no
// wait) finds the line empty, so the answers are kept for the exchanges.
int Recv(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
  g_line.Read(buffer, count, timeoutMs);
  return 0;
}

int Swipe() { return 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  // Time-outs and retries of the protocol pass at once.
  static vtpq5x::VTTestClock clock(true);
  vtpq5x::VTSetClock(&clock);
  if (t710::ACTInit(Send, Recv, Swipe) != 0) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool write = data[0] & 1;
  const uint32_t tracks = (data[0] >> 2) & 7;
  g_line.Load(data + 1, size - 1);
  t710::MagTracks tr;
  std::memset(&tr, 0, sizeof tr);
  uint16_t err = 0;
  if (!write) {
    const int rc = t710::ACTMagReadTracksData(tracks, &tr, &err);
    if (tr.track1Len > 128 || tr.track2Len > 128 || tr.track3Len > 128) __builtin_trap();
    // The tracks are parted by '~': a read that gives one back has split a
    // track's data under another.
    if (rc == 0 && (std::memchr(tr.track1, '~', tr.track1Len) || std::memchr(tr.track2, '~', tr.track2Len) ||
                    std::memchr(tr.track3, '~', tr.track3Len)))
      __builtin_trap();
  } else {
    std::memcpy(tr.track1, "%B1234567890^FUZZ^2612?", 23);
    tr.track1Len = 23;
    std::memcpy(tr.track2, ";1234567890=2612?", 17);
    tr.track2Len = 17;
    t710::ACTMagWriteTracksData(tracks, &tr, &err);
  }
  g_line.Clear();
  return 0;
}
