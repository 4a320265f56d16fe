// JPEG pictures whose colours are converted on the way in: by their embedded
// ICC profile, or, for CMYK without one, by RSWOP.dat beside the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "CxImage.h"
#include "runtime/VTErrorCode.h"

struct jpeg_decompress_struct;

namespace vtpq5x {

// libjpeg-turbo exports its own jpeg_read_icc_profile, so ours has its own
// name. Joins the APP2 "ICC_PROFILE" chunks in sequence order; a gap, a
// repeat, a count mismatch or an empty total gives false. The caller frees
// *data with free().
bool vt_jpeg_read_icc_profile(jpeg_decompress_struct* cinfo, uint8_t** data, uint32_t* length);

VTRESULT jpeg_check_icc_profile_and_load_to_cximage(cximage::CxImage* image, const std::string& utf8Path,
                                                    const char* szToIcm);
VTRESULT jpeg_check_icc_profile_and_load_to_cximage(const uint8_t* data, size_t length, int32_t imageType,
                                                    cximage::CxImage* image, const char* szToIcm);

}  // namespace vtpq5x
