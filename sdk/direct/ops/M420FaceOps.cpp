#include "ops/M420FaceOps.h"

#include "draw/M420DrawApi.h"
#include "ops/M420CanvasOps.h"
#include "render/T710CardJobParam.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710DrawObject.h"
#include "runtime/T710ExportFrame.h"

namespace m420 {

using t710::PrtLogFail;

namespace {

constexpr int kRange = SDK_libVTDirect420_COMM_IsBeyondParameter;
const char kNotInitText[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";

#define OP_FRAME(name)                   \
    t710::T710OpFrame frame(name);       \
    if (frame.status() != 0) return frame.status()

int NotInit() { return PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, kNotInitText); }
int NoDraw() { return PrtLogFail(SDK_libVTDirect420_COMM_VTDirectDrawIsNULL, ""); }

}  // namespace

int M420QeDrawWaterMarkOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath) {
    OP_FRAME("M420QeDrawWaterMarkOrg");
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    if (!szImgFilePath) return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (!LibraryInitialised()) return NotInit();
    PDHandle h = DrawHandle(false);
    if (!h) return NoDraw();
    if (!(dWidth > 0) || !(dHeight > 0)) return PrtLogFail(kRange, "\xCB\xAE\xD3\xA1\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    // Written as "not within", so a NaN is out of range too.
    if (PDGetPrintPortrait(h) == 1) {
        if (!(dWidth <= 55.5) || !(dHeight <= 86)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1\xB8\xDF\xBB\xF2\xD5\xDF\xBF\xED\xB3\xAC\xB3\xF6" "55.5\xBA\xCD" "86\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        if (!(dX >= -0.8 && dX <= 54.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1x\xB3\xAC\xB3\xF6[-0.8,54.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        if (!(dY >= -0.2 && dY <= 85.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1y\xB3\xAC\xB3\xF6[-0.2,85.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    } else {
        if (!(dWidth <= 86) || !(dHeight <= 55.5)) return PrtLogFail(kRange, "\xBA\xE1\xC5\xC5\xCA\xB1\xBF\xED\xBB\xF2\xD5\xDF\xB8\xDF\xB3\xAC\xB3\xF6" "86\xBA\xCD" "55.5\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        // These two messages name the upright card, as the library's users know them.
        if (!(dY >= -0.8 && dY <= 54.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1y\xB3\xAC\xB3\xF6[-0.8,54.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        if (!(dX >= -0.2 && dX <= 85.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1x\xB3\xAC\xB3\xF6[-0.2,85.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    }
    return PrtLogFail(PDDrawWaterMark(h, MmToPixel300(dX), MmToPixel300(dY), MmToPixel300(dWidth),
                                      MmToPixel300(dHeight), szImgFilePath),
                      "");
}

int M420QeSetWaterMarkHalftoneOrg(unsigned unAlgorithm, unsigned unThreshold) {
    OP_FRAME("M420QeSetWaterMarkHalftoneOrg");
    frame.Param("unAlgorithm", unAlgorithm);
    frame.Param("unThreshold", unThreshold);
    if (!LibraryInitialised()) return NotInit();
    if (unAlgorithm < 1 || unAlgorithm > 3) return PrtLogFail(kRange, "\xCB\xAE\xD3\xA1\xB0\xEB\xC9\xAB\xB5\xF7\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[1,3]");
    if (unThreshold > 255) return PrtLogFail(kRange, "\xCB\xAE\xD3\xA1\xE3\xD0\xD6\xB5\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]");
    PDHandle h = DrawHandle(false);
    if (!h) return NoDraw();
    return PrtLogFail(PDSetWaterMarkHalftoneAlgorithm(h, static_cast<int>(unAlgorithm), static_cast<int>(unThreshold)),
                      "");
}

int M420QeSetWaterMarkParamOrg(int nRotation, unsigned char ucIsNeedMirror) {
    OP_FRAME("M420QeSetWaterMarkParamOrg");
    frame.Param("nRotation", nRotation);
    frame.Param("ucIsNeedMirror", ucIsNeedMirror);
    if (!LibraryInitialised()) return NotInit();
    if (nRotation != 0 && nRotation != 90 && nRotation != 180 && nRotation != 270)
        return PrtLogFail(kRange, "\xCB\xAE\xD3\xA1\xCD\xBC\xC6\xAC\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    if (ucIsNeedMirror > 1) return PrtLogFail(kRange, "\xCA\xC7\xB7\xF1\xBE\xB5\xCF\xF1\xD6\xBB\xC4\xDC" "0\xBA\xCD" "1");
    PDHandle h = DrawHandle(false);
    if (!h) return NoDraw();
    return PrtLogFail(PDSetWaterMarkParam(h, nRotation, ucIsNeedMirror != 0), "");
}

int M420QeGetPreviewImgOrg(const char* szImgInfo, char* preview, int* previewLen) {
    OP_FRAME("M420QeGetPreviewImgOrg");
    frame.Param("szImgInfo", szImgInfo);
    frame.Param("preview", static_cast<void*>(preview));
    frame.Param("previewLen", static_cast<void*>(previewLen));
    if (!szImgInfo || !preview || !previewLen)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidPointer, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (!LibraryInitialised()) return NotInit();
    PDHandle h = DrawHandle(false);
    if (!h) return NoDraw();
    return PrtLogFail(PDGetPreviewImg(h, szImgInfo, preview, previewLen), "");
}

int M420QeIsEntireRotate180Org(unsigned char isRotate) {
    OP_FRAME("M420QeIsEntireRotate180Org");
    frame.Param("isRotate", isRotate);
    if (!LibraryInitialised()) return NotInit();
    if (isRotate > 1) return PrtLogFail(kRange, "\xD5\xFB\xCC\xE5\xD0\xFD\xD7\xAA\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    t710::VTDRAW::card::ImgUtilIsNeedRotate180(isRotate);
    return PrtLogFail(t710::VTDRAW::VTDirectDraw::SetPrtRotate180(isRotate), "");
}

int M420QeSetPrinterResolutionOrg(int colourType, int blackType, int IsFace) {
    OP_FRAME("M420QeSetPrinterResolutionOrg");
    frame.Param("colourType", colourType);
    frame.Param("blackType", blackType);
    frame.Param("IsFace", IsFace);
    if (!LibraryInitialised()) return NotInit();
    return PrtLogFail(t710::VTDRAW::card::ImgUtilSetResolutionType(colourType, blackType, IsFace), "");
}

}  // namespace m420
