// Colour transforms over Little CMS 2 (no context, no flags) and the system
// sRGB profile.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

using VTColorTransform = void*;  // a cmsHTRANSFORM

// The path of the standard sRGB profile: lcms2's own, written once into the
// SDK's temporary root. *pSize is the buffer size.
VTRESULT GetSysIcmFile(char* pBuffer, int32_t* pSize);
// From two profile files; the output is always blue-green-red bytes.
VTRESULT LcmsGetTransform(const char* szFromIcm, uint32_t inputFormat, const char* szToIcm,
                          int32_t iTransType, VTColorTransform* out);
// From an embedded profile; the input follows the profile's colour space.
VTRESULT LcmsGetTransform(const uint8_t* profile, uint32_t length, const char* szToIcm,
                          VTColorTransform* out, uint32_t* inputFormat);
void LcmsDoTransform(VTColorTransform t, const void* in, void* out, uint32_t pixels);
void LcmsDeleteTransform(VTColorTransform t);
uint32_t LcmsFormatBGR8();
uint32_t LcmsFormatRGB8();
uint32_t LcmsFormatCMYK8();

}  // namespace vtpq5x
