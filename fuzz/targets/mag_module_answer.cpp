// The magnetic module's side of the conversation as bytes: ACK/NAK or noise,
// then answer frames (STX, length, body, CRC) cut, too long, with a bad CRC
// or none at all. The first byte picks the operation (read, write or the
// coercivity option) and the tracks; the rest is everything the module says,
// handed out by the receive function as the protocol asks for it.
#include <cstdint>
#include <cstring>

#include "answer_line.h"
#include "fuzz_env.h"
#include "readers/ACTMagRW.h"
#include "runtime/VTClock.h"

namespace {

using namespace vtpq5x;

fuzzenv::AnswerLine g_line;

uint32_t Send(const uint8_t*, uint32_t, int32_t) { return 0; }

// Nothing left reads as a quiet line: no bytes, no error. The drain before
// each operation (no wait) finds the line empty, so the answers are kept
// for the exchanges.
uint32_t Recv(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs) {
  g_line.Read(buffer, count, timeoutMs);
  return 0;
}

uint32_t Swipe() { return 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  // Time-outs and retries of the protocol pass at once.
  static VTTestClock clock(true);
  VTSetClock(&clock);
  static const ACTMagIO io{Send, Recv, Swipe};
  if (ACTInit(&io) != 0) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t op = data[0] & 3;
  const uint32_t tracks = (data[0] >> 2) & 7;
  g_line.Load(data + 1, size - 1);
  MagTracksData tr;
  std::memset(&tr, 0, sizeof tr);
  uint32_t err = 0;
  if (op == 0) {
    const uint32_t rc = ACTMagReadTracksData(tracks, &tr, &err);
    if (tr.track1Len > ACT_TRACK_MAX || tr.track2Len > ACT_TRACK_MAX || tr.track3Len > ACT_TRACK_MAX)
      __builtin_trap();
    // The tracks are parted by '~': a read that gives one back has split a
    // track's data under another.
    if (rc == 0 && (std::memchr(tr.track1, '~', tr.track1Len) || std::memchr(tr.track2, '~', tr.track2Len) ||
                    std::memchr(tr.track3, '~', tr.track3Len)))
      __builtin_trap();
  } else if (op == 1) {
    std::memcpy(tr.track1, "%B1234567890^FUZZ^2612?", 23);
    tr.track1Len = 23;
    std::memcpy(tr.track2, ";1234567890=2612?", 17);
    tr.track2Len = 17;
    std::memcpy(tr.track3, ";0123456789?", 12);
    tr.track3Len = 12;
    ACTMagWriteTracksData(tracks, &tr, &err);
  } else {
    ACTWriteTrackOpt(static_cast<uint8_t>(tracks & 1), &err);
  }
  g_line.Clear();
  return 0;
}
