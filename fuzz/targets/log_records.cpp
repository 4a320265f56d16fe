// Enciphered log files (length-prefixed SM4 records), one record alone, and
// the debug-control file's ciphertext.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/VTLogCipher.h"

// The first byte modulo 3 picks the decoder and is then dropped, so a one-byte input still runs
// one, with size 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t which = data[0] % 3;
  ++data;
  --size;
  std::string out;
  // The 16 spare bytes keep the buffer non-empty for an empty body; 5 bytes give a capacity of 21.
  std::vector<unsigned char> buf(size + 16);
  int32_t cap = static_cast<int32_t>(buf.size());
  switch (which) {
    case 0:
      // Record sequences use the string; the other two cases use buf and cap.
      vtpq5x::VTLogCipherDecodeRecords(data, static_cast<int64_t>(size), out);
      break;
    case 1:
      vtpq5x::VTLogCipherDecodeRecord(data, static_cast<int32_t>(size), buf.data(), &cap);
      break;
    default:
      vtpq5x::VTLogCipherDecode(data, static_cast<int32_t>(size), buf.data(), &cap);
      break;
  }
  return 0;
}
