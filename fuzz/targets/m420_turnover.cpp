// The check of the printer's answer to the turn-over that the ribbon objects
// of both libraries and the direct library's turn-over export share, on the
// answer as the exchange reported it.
#include <cstdint>
#include <vector>

#include "render/T710FilmParts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The answer alone, so reads past it are seen.
  std::vector<uint8_t> reply(data, data + size);
  t710::VTDRAW::TurnOverAnswerCode(reply.empty() ? nullptr : reply.data(), static_cast<int>(reply.size()));
  return 0;
}
