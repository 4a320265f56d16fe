// Binarisation of a picture for the resin panels: threshold, error diffusion
// at half resolution and a 5 x 5 ordered dither. Exact integer and
// single-precision arithmetic: the results are compared byte for byte.
#pragma once

#include <cstdint>

#include "CxImage.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class PlaneWorkers;

VTRESULT ThresholdProcess(cximage::CxImage* image, int32_t iValueThreshold);
// workers (may be null): helpers for a large picture's rows.
VTRESULT ErrorDiffusion(cximage::CxImage* image, PlaneWorkers* workers = nullptr);
VTRESULT Dither(cximage::CxImage* image);
// True when the three bytes at pKData are all above 252 (near white).
bool CheckKData(const uint8_t* pKData);

}  // namespace vtpq5x
