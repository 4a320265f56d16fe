// Pictures as callers hand them to the card-face draw context: any bytes,
// decoded by the type their header claims, then resampled once.
#include <cstdint>

#include "CxImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cximage::CxImage image;
  const int32_t type = cximage::CxImage::DetectType(data, size);
  if (!image.Decode(data, size, type) || !image.IsValid()) return 0;
  const int64_t rowBits = static_cast<int64_t>(image.GetWidth()) * image.GetBpp();
  if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || image.GetEffWidth() * 8LL < rowBits) __builtin_trap();
  if (static_cast<int64_t>(image.GetWidth()) * image.GetHeight() <= 4096) image.Resample(7, 5, 0);
  return 0;
}
