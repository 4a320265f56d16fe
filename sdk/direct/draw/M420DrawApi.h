// The handle-based draw API: the operation layer and the ribbon objects
// reach the calling thread's canvas engine only through these functions.
// A handle is the engine object of the calling thread (DrawHandle()),
// fetched right before each call; every function tests it for null, logs
// its arguments under its own name and sets one group of settings or runs
// one engine operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CxImage.h"

namespace m420 {

using PDHandle = void*;

// The calling thread's engine object, made on first use unless lookupOnly;
// null when the library holds no context.
PDHandle DrawHandle(bool lookupOnly = false);

// Process-wide.
void PDInitDRAW_PARStls();
int PDSetCombinePrintDebugMode(int iIsEnable);
int PDSetPrtRotate180(int iIsRotation);
void PDSetIsDisable32BitBmpAlpha(int iIsDisable);

// Setters on the handle.
int PDSetPrintPortrait(PDHandle hHandle, int iPortrait);
int PDSetCommonElementOffsetEx(PDHandle hHandle, int xOff, int yOff, bool ifGlobalValid);
int PDSetCommonPrintRgnEx(PDHandle hHandle, int width, int height, bool ifGlobalValid);
int PDSetTextDecorate(PDHandle hHandle, int iIsLandScape, int iIsReverseSequence, int iIsAutoLineFeed, int iIsLayDown);
void PDSetImageParameter(PDHandle hHandle, bool bWhiteTransparent, int iRotation, float fScale);
void PDSetTextColor(PDHandle hHandle, int iRed, int iGreen, int iBlue);
void PDSetTextRotation(PDHandle hHandle, int iRotation);
void PDSetTextIsStrong(PDHandle hHandle, int iIsStrong);
void PDSetTextFontWeight(PDHandle hHandle, int iFontWeights);
void PDSetTextIsItalic(PDHandle hHandle, int iIsItalic);
void PDSetTextIsUnderline(PDHandle hHandle, int iIsUnderline);
void PDSetSpacing(PDHandle hHandle, double dLineSpacing, double dCharSpacing);
void PDSetBarCodeParameter(PDHandle hHandle, int iSymbology, bool bHumanRead, int iRotation);
void PDSetQrCodeParameter(PDHandle hHandle, int iErrorCorrectLevel);
void PDSetCodeColor(PDHandle hHandle, int iRed, int iGreen, int iBlue);
void PDSetImgSharpLv(PDHandle hHandle, int8_t lv);
void PDSetIfClearCanvas(PDHandle hHandle);

// Forwarders to the engine.
int PDReadyCanvas(PDHandle hHandle, int iColorMode, int iKMode);
int PDSetAddImageMode(PDHandle hHandle, int iMode, int iValueThreshold);
int PDSetFont(PDHandle hHandle, const std::u16string* szFontName, float fSize);
int PDDrawImage(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szImageFile,
                int iIsSetNoAbsoluteBlack);
int PDDrawImageBuffer(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const uint8_t* imagedata,
                      unsigned imagedataLen, int imageType, int iIsSetNoAbsoluteBlack);
int PDDrawTextW(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const std::u16string* wszText,
                int iIsSetNoAbsoluteBlack);
int PDDrawBarCode(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szData,
                  int iIsSetNoAbsoluteBlack);
int PDDrawQRCode(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szData,
                 int iIsSetNoAbsoluteBlack);
int PDDrawWaterMark(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szImageFile);
int PDSetWaterMarkParam(PDHandle hHandle, int nRotation, bool bIsNeedMirror);
int PDSetWaterMarkHalftoneAlgorithm(PDHandle hHandle, int nHalftone, int nThreshold);
int PDCommitCanvas(PDHandle hHandle, char* pOutBuffer, int* pOutBufferLen);
int PDGetPreviewImg(PDHandle hHandle, const char* szKeyPath, char* pOutBuffer, int* pOutBufferLen);
int PDLayerComps(PDHandle hHandle, const char* szKeyPath, cximage::CxImage** ppPrting, cximage::CxImage** ppMasking);
int PDGetCurrentColorAndKCondition(PDHandle hHandle, const void* colorLayer, const void* kLayer, bool* colour,
                                   bool* k);
int PDGetCurrentLayerWatermark(PDHandle hHandle, const void* colorLayer, std::unique_ptr<cximage::CxImage>* waterMark);
void PDClearCanvas(PDHandle hHandle);
void DestroyPrtDraw(PDHandle hHandle);

// Getters: a value, or 0x580800D for a null handle.
int PDGetPrintPortrait(PDHandle hHandle);
int PDGetCommonElementOffsetXEx(PDHandle hHandle);
int PDGetCommonElementOffsetYEx(PDHandle hHandle);
const char* PDGetCurrentKeyPath(PDHandle hHandle);

// The engine settings this library's set-up chooses (mirror off, sharpen
// after the colour conversion, the 300-dpi card area, its colour profile and
// the switches of the settings file); run by initialisation.
void ApplyCanvasSettings();
// Library release: the layer stores and job settings of every thread (the
// engine objects go with the context).
void ReleaseCanvasStores();

}  // namespace m420
