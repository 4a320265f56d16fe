// What the thread context and saved print jobs need of the card-face draw
// context. The renderer's DrawContext derives from this.
#pragma once

#include <cstdint>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

using VTCanvasHandle = void*;

class VTDrawContextBase {
public:
    virtual ~VTDrawContextBase() = default;
    virtual void SetSaveTempImage(int32_t unused) = 0;
    virtual void DisableBmpAlpha(int32_t disable) = 0;
    virtual VTRESULT ClearCanvas(VTCanvasHandle canvas) = 0;
    virtual VTRESULT SaveAllTmpImgs(VTCanvasHandle canvas, const char* sliceName, const char* pidText,
                                    const char* tidText) = 0;
    // Writes the merged image's path into buffer (*length: capacity in, bytes out).
    virtual VTRESULT MergeCanvas(VTCanvasHandle main, VTCanvasHandle* others, int32_t count,
                                 char* buffer, int32_t* length, int32_t rotation) = 0;
    virtual VTRESULT FixWhiteEdge(VTCanvasHandle canvas, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom) = 0;
    virtual VTRESULT RotateImageWithBackground(VTCanvasHandle canvas, double angle) = 0;
    virtual VTRESULT RotateImageWithBackgroundNoChangeCanvasSize(VTCanvasHandle canvas,
                                                                 double angle) = 0;
};

}  // namespace vtpq5x
