// JPEG pictures in memory through the colour-managed loader: embedded ICC
// profiles split over APP2 chunks in any order, count or size, CMYK without
// a profile, and whatever follows the header, towards the system profile.
#include <cstdint>
#include <string>

#include "CxImage.h"
#include "fuzz_env.h"
#include "render/JpegIccProfileUtils.h"
#include "render/LCMSUtils.h"

namespace {
std::string g_sysIcm;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  char sys[512] = {0};
  int32_t size = sizeof sys;
  if (vtpq5x::GetSysIcmFile(sys, &size) == 0) g_sysIcm = sys;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cximage::CxImage image;
  const vtpq5x::VTRESULT r = vtpq5x::jpeg_check_icc_profile_and_load_to_cximage(
      data, size, cximage::CXIMAGE_FORMAT_JPG, &image, g_sysIcm.c_str());
  if (r == 0 && image.IsValid() && (image.GetWidth() <= 0 || image.GetHeight() <= 0)) __builtin_trap();
  return 0;
}
