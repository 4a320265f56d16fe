// Watermark, preview, whole-print rotation and resolution operations of a
// card face.
#pragma once

namespace m420 {

int M420QeDrawWaterMarkOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath);
int M420QeSetWaterMarkHalftoneOrg(unsigned unAlgorithm, unsigned unThreshold);
int M420QeSetWaterMarkParamOrg(int nRotation, unsigned char ucIsNeedMirror);
int M420QeGetPreviewImgOrg(const char* szImgInfo, char* preview, int* previewLen);
int M420QeIsEntireRotate180Org(unsigned char isRotate);
int M420QeSetPrinterResolutionOrg(int colourType, int blackType, int IsFace);

}  // namespace m420
