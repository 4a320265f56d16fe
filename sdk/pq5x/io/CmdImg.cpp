#include "io/CmdImg.h"

#include "io/ImgScramble.h"

namespace vtpq5x {

uint64_t DescrambleCmdFile(const uint8_t* data, int64_t length, std::string* text, int64_t* textLength) {
  if (!data || !text) return 100;
  if (length <= 0) return 107;
  img::Descramble(data, static_cast<size_t>(length), *text);
  if (textLength) *textLength = static_cast<int64_t>(text->size());
  return 0;
}

}  // namespace vtpq5x
