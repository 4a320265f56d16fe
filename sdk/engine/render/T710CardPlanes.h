// Panel planes of the card library at 300 dpi: per-side plane sizes, the
// colour planes read from a source column offset, thin black lines widened,
// the overlay from the watermark, and the special-print cut to the lines
// that hold ink. A plane line is an image column; 255 prints fully.
#pragma once

#include <cstdint>
#include <vector>

#include "CxImage.h"
#include "render/T710JobParam.h"

namespace t710 {
namespace VTDRAW {
namespace card {

// Used range of a plane; untouched when the plane holds no ink.
struct LineRange {
    int lineCount = -1, firstLine = -1;
};

// job.side chooses the side's values; `track` asks for the used range.
int ParseCxImage2YmcData(const cximage::CxImage& image, uint8_t* Y, uint8_t* M, uint8_t* C, ImgUtilJobParam& job,
                         bool track, LineRange& range);
int ParseMaskView2KData(const cximage::CxImage& mask, uint8_t* K, const ImgUtilJobParam& job, bool track,
                        LineRange& range);
int ParseMaskView2WaterMark(const cximage::CxImage& watermark, uint8_t* O, const ImgUtilJobParam& job);

// Initial plane byte of the side's colour or black regions.
uint8_t ColourInitValue(const ImgUtilJobParam& job, int side);
uint8_t BlackInitValue(const ImgUtilJobParam& job, int side);
// Fills a region's bytes of a plane of P bytes a line, clipped to the plane.
void FillRegion(uint8_t* plane, int L, int P, const PrintRegion& r, uint8_t value);
// Cuts a headed plane to the range: count, lines and remainder in the head,
// the used lines moved to the front.
void CutPlane(std::vector<uint8_t>& plane, const LineRange& range, int remainder);

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
