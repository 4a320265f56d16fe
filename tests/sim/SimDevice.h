// What a carrier (TCP server, fake USB backend, pseudo-terminal) needs of a
// simulated printer: bytes in, answers out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vtsim {

// What the printer sends for one request: bytes after a pause, or a drop.
struct Output {
  int delayMs = 0;
  std::vector<uint8_t> bytes;
  bool drop = false;
};

class SimDevice {
 public:
  virtual ~SimDevice() = default;
  // Bytes from the host; the answers of every complete request in them.
  virtual std::vector<Output> Feed(const uint8_t* data, size_t len) = 0;
  // A new connection begins; a device may drop a partly received request.
  virtual void ResetStream() = 0;
};

}  // namespace vtsim
