// Element and canvas pictures left on disk for diagnosis, in the per-user
// DrawImg/ directory (0700; files 0600, written without following links).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CxImage.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

class CanvasContext;

// The DrawImg/ directory, refused when it is a link or not the user's own.
VTRESULT VTGetPrivateDrawImgDir(std::string& dir);
// Writes bytes to a new or truncated file of mode 0600; a link at the path is refused.
VTRESULT VTWritePrivateFile(const std::string& path, const std::vector<uint8_t>& bytes);
VTRESULT VTSavePrivatePng(const cximage::CxImage* image, const std::string& path);

VTRESULT SaveTempImage(const cximage::CxImage* pImage, const char* szPrefix, const char* szLabel, int32_t iX,
                       int32_t iY, int32_t iWidth, int32_t iHeight, const char* szExtra);
// The label part of a temporary file name: up to 10 characters, a few
// punctuation characters left out.
std::string VTTempImageLabel(const char* text);
VTRESULT GetDrawElemetDesc(CanvasContext* canvas, int32_t iIndex, std::string& name, int32_t& x, int32_t& y,
                           int32_t& w, int32_t& h);

}  // namespace vtpq5x
