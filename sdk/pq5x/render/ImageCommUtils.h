// Small image tools of the draw context: size, stride and data with the
// library's codes, format sniffing, white to transparency, corner clipping of
// turned pictures, text margins and SVG rasterising.
#pragma once

#include <cstdint>
#include <string>

#include "CxImage.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

using cximage::CxImage;

VTRESULT GetImageSize(const CxImage* image, int32_t* width, int32_t* height);
VTRESULT GetImageStride(const CxImage* image, int32_t* stride);
VTRESULT GetImageData(CxImage* image, uint8_t** data);
// Bytes a pixel of a stored row: 3 for every 24-bit picture (stride / width
// would give 4 for pictures 1 to 3 pixels wide).
int32_t GetImageBytesPerPixel(const CxImage* image);
bool IsColorMatched(uint8_t r, uint8_t g, uint8_t b, const int32_t* keys, int32_t count);
VTRESULT WhiteColor2Transparent(CxImage* image);
int32_t GetImageTypeFromFileHeader(const uint8_t* bytes, int32_t length);
VTRESULT GetCxImageTypeFromFile(const std::string& utf8Path, int32_t* type);
VTRESULT SaveImageToPNG(const CxImage* image, const std::string& utf8Path);
VTRESULT CornerClipping(CxImage* image, int32_t w, int32_t h, double angle);
int32_t RemoveTextPaddingArea(CxImage* image, int32_t* left, int32_t* top);
// Rasterises SVG (a UTF-8 path when fromFile is 1, else the text) at 96 dpi
// into PNG bytes; the caller frees them with SVG2PNGFree.
VTRESULT SVG2PNG(const char* source, uint8_t** pngData, float scale, int32_t* pngLength,
                 uint8_t fromFile, size_t sourceLength = 0);
void SVG2PNGFree(uint8_t** pngData);

}  // namespace vtpq5x
