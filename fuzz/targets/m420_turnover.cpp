// The direct-to-card library's check of the printer's answer to the
// turn-over, on the answer as the exchange reported it.
#include <cstdint>
#include <vector>

#include "render/T710CardFilm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The answer alone, so reads past it are seen.
  std::vector<uint8_t> reply(data, data + size);
  t710::VTDRAW::card::TurnOverAnswerCode(reply.empty() ? nullptr : reply.data(), static_cast<int>(reply.size()));
  return 0;
}
