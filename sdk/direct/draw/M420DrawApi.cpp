#include "draw/M420DrawApi.h"

#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710CardFilm.h"
#include "render/T710CardJobParam.h"
#include "render/T710LayerStore.h"
#include "runtime/M420CommData.h"
#include "runtime/T710DrawObject.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "textsurface/VTFontList.h"
#include "transport/M420Port.h"

namespace m420 {

using t710::PrtLogFail;
using t710::VTDRAW::VTDirectDrawEngine;

namespace {

constexpr int kNullHandle = static_cast<int>(t710::SDK_libVTPrtDraw_GDI_PointerIsNull);

VTDirectDrawEngine* Engine(PDHandle h) { return static_cast<VTDirectDrawEngine*>(h); }

#define PD_FRAME(name)                   \
    t710::T710OpFrame frame(name);       \
    if (frame.status() != 0) return frame.status()
#define PD_FRAME_VOID(name)              \
    t710::T710OpFrame frame(name);       \
    if (frame.status() != 0) return

// The ribbon objects write their commands and planes through the port call.
int CardExchange(const void* in, int inLen, void* out, int outCap, int* outLen) {
    return VTPortWriteAndRead_EX(in, inLen, out, outCap, outLen, nullptr);
}

}  // namespace

PDHandle DrawHandle(bool lookupOnly) { return t710::VTDRAW::GetTLSEngine(lookupOnly); }

void PDInitDRAW_PARStls() {
    PD_FRAME_VOID("PDInitDRAW_PARStls");
    // The layer stores are made per thread on first use and registered
    // process-wide; nothing is left to allocate here.
}

int PDSetCombinePrintDebugMode(int iIsEnable) {
    PD_FRAME("PDSetCombinePrintDebugMode");
    frame.Param("iIsEnable", iIsEnable);
    t710::VTDRAW::SharedEngineConfig().debug = iIsEnable != 0;
    return PrtLogFail(0, "");
}

int PDSetPrtRotate180(int iIsRotation) {
    PD_FRAME("PDSetPrtRotate180");
    frame.Param("iIsRotation", iIsRotation);
    return PrtLogFail(t710::VTDRAW::VTDirectDraw::SetPrtRotate180(iIsRotation != 0), "");
}

void PDSetIsDisable32BitBmpAlpha(int iIsDisable) {
    PD_FRAME_VOID("PDSetIsDisable32BitBmpAlpha");
    frame.Param("iIsDisable", iIsDisable);
    t710::VTDRAW::SharedEngineConfig().ignore32BitAlpha = iIsDisable != 0;
}

int PDSetPrintPortrait(PDHandle hHandle, int iPortrait) {
    PD_FRAME("PDSetPrintPortrait");
    frame.Param("iPortrait", iPortrait);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    if (Engine(hHandle)->canvasCreated)
        return PrtLogFail(t710::SDK_libVTPrtDraw_GDI_SetPrintPortraitFail, "\xC9\xE8\xD6\xC3\xCA\xFA\xC5\xC5\xCA\xA7\xB0\xDC\xA3\xAC\xBB\xAD\xB2\xBC\xD2\xD1\xB4\xB4\xBD\xA8");
    Engine(hHandle)->portrait = iPortrait;
    return PrtLogFail(0, "");
}

int PDSetCommonElementOffsetEx(PDHandle hHandle, int xOff, int yOff, bool ifGlobalValid) {
    PD_FRAME("PDSetCommonElementOffsetEx");
    frame.Param("hHandle", hHandle);
    frame.Param("xOff", xOff);
    frame.Param("yOff", yOff);
    frame.Param("ifGlobalValid", ifGlobalValid);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    VTDirectDrawEngine* e = Engine(hHandle);
    if (ifGlobalValid) {
        t710::VTDRAW::SetSharedPrintOffset(xOff, yOff);
        e->ownCardArea = false;
    } else {
        e->cardOffsetX = xOff;
        e->cardOffsetY = yOff;
        e->ownCardArea = true;
    }
    return 0;
}

int PDSetCommonPrintRgnEx(PDHandle hHandle, int width, int height, bool ifGlobalValid) {
    PD_FRAME("PDSetCommonPrintRgnEx");
    frame.Param("hHandle", hHandle);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("ifGlobalValid", ifGlobalValid);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    VTDirectDrawEngine* e = Engine(hHandle);
    if (ifGlobalValid) {
        t710::VTDRAW::SetSharedPrintCardSize(width, height);
        e->ownCardArea = false;
    } else {
        e->cardWidth = width;
        e->cardHeight = height;
        e->ownCardArea = true;
    }
    return 0;
}

int PDSetTextDecorate(PDHandle hHandle, int iIsLandScape, int iIsReverseSequence, int iIsAutoLineFeed, int iIsLayDown) {
    PD_FRAME("PDSetTextDecorate");
    frame.Param("hHandle", hHandle);
    frame.Param("iIsLandScape", iIsLandScape);
    frame.Param("iIsReverseSequence", iIsReverseSequence);
    frame.Param("iIsAutoLineFeed", iIsAutoLineFeed);
    frame.Param("iIsLayDown", iIsLayDown);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    VTDirectDrawEngine* e = Engine(hHandle);
    e->landscape = iIsLandScape != 0;
    e->reverseSequence = iIsReverseSequence != 0;
    e->autoLineFeed = iIsAutoLineFeed != 0;
    e->layDown = iIsLayDown != 0;
    return PrtLogFail(0, "");
}

void PDSetImageParameter(PDHandle hHandle, bool bWhiteTransparent, int iRotation, float fScale) {
    PD_FRAME_VOID("PDSetImageParameter");
    frame.Param("hHandle", hHandle);
    frame.Param("bWhiteTransparent", bWhiteTransparent);
    frame.Param("iRotation", iRotation);
    frame.Param("fScale", fScale);
    if (!hHandle) return;
    Engine(hHandle)->whiteTransparent = bWhiteTransparent;
    Engine(hHandle)->imageRotation = iRotation;
    Engine(hHandle)->imageScale = fScale;
}

namespace {
void SetRgb(uint8_t (&dst)[3], int r, int g, int b) {
    dst[0] = static_cast<uint8_t>(r);
    dst[1] = static_cast<uint8_t>(g);
    dst[2] = static_cast<uint8_t>(b);
}
}  // namespace

void PDSetTextColor(PDHandle hHandle, int iRed, int iGreen, int iBlue) {
    PD_FRAME_VOID("PDSetTextColor");
    frame.Param("hHandle", hHandle);
    frame.Param("iRed", iRed);
    frame.Param("iGreen", iGreen);
    frame.Param("iBlue", iBlue);
    if (!hHandle) return;
    SetRgb(Engine(hHandle)->textColor, iRed, iGreen, iBlue);
}

void PDSetTextRotation(PDHandle hHandle, int iRotation) {
    PD_FRAME_VOID("PDSetTextRotation");
    frame.Param("hHandle", hHandle);
    frame.Param("iRotation", iRotation);
    if (!hHandle) return;
    Engine(hHandle)->textRotation = iRotation;
}

void PDSetTextIsStrong(PDHandle hHandle, int iIsStrong) {
    PD_FRAME_VOID("PDSetTextIsStrong");
    frame.Param("hHandle", hHandle);
    frame.Param("iIsStrong", iIsStrong);
    if (!hHandle) return;
    // The marker hands the weight back to the bold switch.
    Engine(hHandle)->textWeight = -10;
    Engine(hHandle)->bold = iIsStrong != 0;
}

void PDSetTextFontWeight(PDHandle hHandle, int iFontWeights) {
    PD_FRAME_VOID("PDSetTextFontWeight");
    frame.Param("hHandle", hHandle);
    frame.Param("iFontWeights", iFontWeights);
    if (!hHandle) return;
    const int level = iFontWeights >= 1 && iFontWeights <= 5 ? iFontWeights : 1;
    Engine(hHandle)->textWeight = (level + 4) * 100;
}

void PDSetTextIsItalic(PDHandle hHandle, int iIsItalic) {
    PD_FRAME_VOID("PDSetTextIsItalic");
    frame.Param("hHandle", hHandle);
    frame.Param("iIsItalic", iIsItalic);
    if (!hHandle) return;
    Engine(hHandle)->italic = iIsItalic != 0;
}

void PDSetTextIsUnderline(PDHandle hHandle, int iIsUnderline) {
    PD_FRAME_VOID("PDSetTextIsUnderline");
    frame.Param("hHandle", hHandle);
    frame.Param("iIsUnderline", iIsUnderline);
    if (!hHandle) return;
    Engine(hHandle)->underline = iIsUnderline != 0;
}

void PDSetSpacing(PDHandle hHandle, double dLineSpacing, double dCharSpacing) {
    PD_FRAME_VOID("PDSetSpacing");
    frame.Param("hHandle", hHandle);
    frame.Param("dLineSpacing", dLineSpacing);
    frame.Param("dCharSpacing", dCharSpacing);
    if (!hHandle) return;
    Engine(hHandle)->lineSpacing = dLineSpacing;
    Engine(hHandle)->charSpacing = dCharSpacing;
}

void PDSetBarCodeParameter(PDHandle hHandle, int iSymbology, bool bHumanRead, int iRotation) {
    PD_FRAME_VOID("PDSetBarCodeParameter");
    frame.Param("hHandle", hHandle);
    frame.Param("iSymbology", iSymbology);
    frame.Param("bHumanRead", bHumanRead);
    frame.Param("iRotation", iRotation);
    if (!hHandle) return;
    Engine(hHandle)->symbology = iSymbology;
    Engine(hHandle)->humanReadable = bHumanRead ? 1 : 0;
    Engine(hHandle)->barcodeRotation = iRotation;
}

void PDSetQrCodeParameter(PDHandle hHandle, int iErrorCorrectLevel) {
    PD_FRAME_VOID("PDSetQrCodeParameter");
    frame.Param("hHandle", hHandle);
    frame.Param("iErrorCorrectLevel", iErrorCorrectLevel);
    if (!hHandle) return;
    Engine(hHandle)->qrEccLevel = iErrorCorrectLevel;
}

void PDSetCodeColor(PDHandle hHandle, int iRed, int iGreen, int iBlue) {
    PD_FRAME_VOID("PDSetCodeColor");
    frame.Param("hHandle", hHandle);
    frame.Param("iRed", iRed);
    frame.Param("iGreen", iGreen);
    frame.Param("iBlue", iBlue);
    if (!hHandle) return;
    SetRgb(Engine(hHandle)->codeColor, iRed, iGreen, iBlue);
}

void PDSetImgSharpLv(PDHandle hHandle, int8_t lv) {
    PD_FRAME_VOID("PDSetImgSharpLv");
    frame.Param("hHandle", hHandle);
    frame.Param("lv", static_cast<int>(lv));
    if (!hHandle) return;
    Engine(hHandle)->sharpenLevel = lv > 10 ? 10 : lv < 0 ? 0 : lv;
}

void PDSetIfClearCanvas(PDHandle hHandle) {
    PD_FRAME_VOID("PDSetIfClearCanvas");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return;
    Engine(hHandle)->canvasCreated = false;
}

int PDReadyCanvas(PDHandle hHandle, int iColorMode, int iKMode) {
    PD_FRAME("PDReadyCanvas");
    frame.Param("hHandle", hHandle);
    frame.Param("iColorMode", iColorMode);
    frame.Param("iKMode", iKMode);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiReadyCanvas(iColorMode, iKMode), "");
}

int PDSetAddImageMode(PDHandle hHandle, int iMode, int iValueThreshold) {
    PD_FRAME("PDSetAddImageMode");
    frame.Param("hHandle", hHandle);
    frame.Param("iMode", iMode);
    frame.Param("iValueThreshold", iValueThreshold);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->SetAddImageMode(iMode, iValueThreshold), "");
}

int PDSetFont(PDHandle hHandle, const std::u16string* szFontName, float fSize) {
    PD_FRAME("PDSetFont");
    frame.Param("hHandle", hHandle);
    frame.Param("fSize", fSize);
    if (szFontName)
        t710::PrtLogPrintf(t710::kLogInfo, "szFontName : %s", vttext::ToUtf8(*szFontName).c_str());
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->setFont(fSize, szFontName ? *szFontName : std::u16string()), "");
}

int PDDrawImage(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szImageFile,
                int iIsSetNoAbsoluteBlack) {
    PD_FRAME("PDDrawImage");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("szImageFile", szImageFile);
    frame.Param("iIsSetNoAbsoluteBlack", iIsSetNoAbsoluteBlack);
    if (szImageFile) t710::PrtLogPrintf(t710::kLogInfo, "szImageFile : %s", szImageFile);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawImage(szImageFile, iIsSetNoAbsoluteBlack != 0, iX, iY, iWidth, iHeight),
                      "");
}

int PDDrawImageBuffer(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const uint8_t* imagedata,
                      unsigned imagedataLen, int imageType, int iIsSetNoAbsoluteBlack) {
    PD_FRAME("PDDrawImageBuffer");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("imagedata", static_cast<const void*>(imagedata));
    frame.Param("imagedataLen", imagedataLen);
    frame.Param("imageType", imageType);
    frame.Param("iIsSetNoAbsoluteBlack", iIsSetNoAbsoluteBlack);
    if (imagedata) {
        // The start of the data as text: never past its length or its first zero.
        const void* zero = std::memchr(imagedata, 0, imagedataLen);
        const size_t n = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - imagedata) : imagedataLen;
        const std::string head(reinterpret_cast<const char*>(imagedata), n);
        t710::PrtLogPrintf(t710::kLogInfo, "imagedata : %s", head.c_str());
    }
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawImageBuffer(imagedata, imagedataLen, imageType, iIsSetNoAbsoluteBlack != 0,
                                                          iX, iY, iWidth, iHeight),
                      "");
}

int PDDrawTextW(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const std::u16string* wszText,
                int iIsSetNoAbsoluteBlack) {
    PD_FRAME("PDDrawTextW");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("wszText", wszText ? wszText->c_str() : static_cast<const char16_t*>(nullptr));
    frame.Param("iIsSetNoAbsoluteBlack", iIsSetNoAbsoluteBlack);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawTextW(iX, iY, iWidth, iHeight, wszText ? *wszText : std::u16string(),
                                                    iIsSetNoAbsoluteBlack != 0),
                      "");
}

int PDDrawBarCode(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szData,
                  int iIsSetNoAbsoluteBlack) {
    PD_FRAME("PDDrawBarCode");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("szData", szData);
    frame.Param("iIsSetNoAbsoluteBlack", iIsSetNoAbsoluteBlack);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawBarCode(szData, iIsSetNoAbsoluteBlack != 0, iX, iY, iWidth, iHeight), "");
}

int PDDrawQRCode(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szData,
                 int iIsSetNoAbsoluteBlack) {
    PD_FRAME("PDDrawQRCode");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("szData", szData);
    frame.Param("iIsSetNoAbsoluteBlack", iIsSetNoAbsoluteBlack);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawQRCode(szData, iIsSetNoAbsoluteBlack != 0, iX, iY, iWidth, iHeight), "");
}

int PDDrawWaterMark(PDHandle hHandle, int iX, int iY, int iWidth, int iHeight, const char* szImageFile) {
    PD_FRAME("PDDrawWaterMark");
    frame.Param("hHandle", hHandle);
    frame.Param("iX", iX);
    frame.Param("iY", iY);
    frame.Param("iWidth", iWidth);
    frame.Param("iHeight", iHeight);
    frame.Param("szImageFile", szImageFile);
    if (szImageFile) t710::PrtLogPrintf(t710::kLogInfo, "szImageFile : %s", szImageFile);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiDrawWaterMark(szImageFile, iX, iY, iWidth, iHeight), "");
}

int PDSetWaterMarkParam(PDHandle hHandle, int nRotation, bool bIsNeedMirror) {
    PD_FRAME("PDSetWaterMarkParam");
    frame.Param("hHandle", hHandle);
    frame.Param("nRotation", nRotation);
    frame.Param("bIsNeedMirror", bIsNeedMirror);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->setWaterMarkParam(nRotation, bIsNeedMirror ? 1 : 0), "");
}

int PDSetWaterMarkHalftoneAlgorithm(PDHandle hHandle, int nHalftone, int nThreshold) {
    PD_FRAME("PDSetWaterMarkHalftoneAlgorithm");
    frame.Param("hHandle", hHandle);
    frame.Param("nHalftone", nHalftone);
    frame.Param("nThreshold", nThreshold);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    if (int r = Engine(hHandle)->setWaterMarkHalftoneAlgorithm(nHalftone)) return PrtLogFail(r, "");
    return PrtLogFail(Engine(hHandle)->setWaterMarkThreshold(nThreshold), "");
}

int PDCommitCanvas(PDHandle hHandle, char* pOutBuffer, int* pOutBufferLen) {
    PD_FRAME("PDCommitCanvas");
    frame.Param("hHandle", hHandle);
    frame.Param("pOutBuffer", static_cast<void*>(pOutBuffer));
    frame.Param("pOutBufferLen", static_cast<void*>(pOutBufferLen));
    if (pOutBufferLen) t710::PrtLogPrintf(t710::kLogInfo, "*pOutBufferLen : %d", *pOutBufferLen);
    if (!hHandle || !pOutBuffer || !pOutBufferLen) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiCommitCanvas(pOutBuffer, pOutBufferLen), "");
}

int PDGetPreviewImg(PDHandle hHandle, const char* szKeyPath, char* pOutBuffer, int* pOutBufferLen) {
    PD_FRAME("PDGetPreviewImg");
    frame.Param("hHandle", hHandle);
    frame.Param("szKeyPath", szKeyPath);
    frame.Param("pOutBuffer", static_cast<void*>(pOutBuffer));
    frame.Param("pOutBufferLen", static_cast<void*>(pOutBufferLen));
    if (pOutBufferLen) t710::PrtLogPrintf(t710::kLogInfo, "*pOutBufferLen : %d", *pOutBufferLen);
    if (!hHandle || !szKeyPath || !pOutBuffer || !pOutBufferLen) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->gdiGetPreviewImg(szKeyPath, pOutBuffer, pOutBufferLen), "");
}

int PDLayerComps(PDHandle hHandle, const char* szKeyPath, cximage::CxImage** ppPrting, cximage::CxImage** ppMasking) {
    PD_FRAME("PDLayerComps");
    frame.Param("hHandle", hHandle);
    frame.Param("szKeyPath", szKeyPath);
    if (!hHandle || !szKeyPath || !ppPrting || !ppMasking) return PrtLogFail(kNullHandle, "");
    return Engine(hHandle)->LayerComps(szKeyPath, *ppPrting, *ppMasking);
}

int PDGetCurrentColorAndKCondition(PDHandle hHandle, const void* colorLayer, const void* kLayer, bool* colour,
                                   bool* k) {
    PD_FRAME("PDGetCurrentColorAndKCondition");
    frame.Param("hHandle", hHandle);
    frame.Param("colorLayer", colorLayer);
    frame.Param("kLayer", kLayer);
    if (!hHandle || !colour || !k) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(Engine(hHandle)->getCurrentColorAndKCondition(colorLayer, kLayer, *colour, *k), "");
}

int PDGetCurrentLayerWatermark(PDHandle hHandle, const void* colorLayer, std::unique_ptr<cximage::CxImage>* waterMark) {
    PD_FRAME("PDGetCurrentLayerWatermark");
    frame.Param("hHandle", hHandle);
    frame.Param("colorLayer", colorLayer);
    if (!waterMark) return PrtLogFail(kNullHandle, "");
    // Works on the thread's layer store; the handle is not needed.
    VTDirectDrawEngine* e = hHandle ? Engine(hHandle) : t710::VTDRAW::GetTLSEngine(true);
    if (!e) return PrtLogFail(kNullHandle, "");
    return PrtLogFail(e->getCurrentLayerWatermark(colorLayer, *waterMark), "");
}

void PDClearCanvas(PDHandle hHandle) {
    PD_FRAME_VOID("PDClearCanvas");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return;
    Engine(hHandle)->gdiClearCanvas();
}

void DestroyPrtDraw(PDHandle hHandle) {
    PD_FRAME_VOID("DestroyPrtDraw");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return;
    delete Engine(hHandle);
}

int PDGetPrintPortrait(PDHandle hHandle) {
    PD_FRAME("PDGetPrintPortrait");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return Engine(hHandle)->portrait;
}

int PDGetCommonElementOffsetXEx(PDHandle hHandle) {
    PD_FRAME("PDGetCommonElementOffsetXEx");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return Engine(hHandle)->PrintAreaInUse().offsetX;
}

int PDGetCommonElementOffsetYEx(PDHandle hHandle) {
    PD_FRAME("PDGetCommonElementOffsetYEx");
    frame.Param("hHandle", hHandle);
    if (!hHandle) return PrtLogFail(kNullHandle, "");
    return Engine(hHandle)->PrintAreaInUse().offsetY;
}

const char* PDGetCurrentKeyPath(PDHandle hHandle) {
    t710::T710OpFrame frame("PDGetCurrentKeyPath");
    if (frame.status() != 0) return "";
    frame.Param("hHandle", hHandle);
    if (!hHandle) return "";
    return Engine(hHandle)->currentLayerName().c_str();
}

void ReleaseCanvasStores() { t710::VTDRAW::FreeAllDrawStores(); }

void ApplyCanvasSettings() {
    using namespace t710::VTDRAW;
    PrintArea area;
    area.width = 1016;
    area.height = 656;
    SetSharedPrintArea(area);
    SetSharedMirrorOutput(false);
    SharedEngineProfile().sharpenAfterConversion = true;
    card::SetCardExchange(&CardExchange);
    if (CPrtFunCommData* ctx = g_commData) {
        SharedEngineProfile().offsetPosition = ctx->offsetPosition != 0;
        if (!ctx->colourProfile.empty()) VTDirectDraw::SetIcmFileName(ctx->colourProfile);
        PDSetCombinePrintDebugMode(ctx->cmbnPrtDebug);
        PDSetIsDisable32BitBmpAlpha(ctx->disable32BitAlpha);
        // The whole-print rotation turns the regions of the job settings too.
        card::ImgUtilIsNeedRotate180(ctx->entireRotate180);
        PDSetPrtRotate180(ctx->entireRotate180);
        // The special-print cut of the ribbon objects follows "SpeedPrint".
        card::SetRibbonSpePrint(ctx->speedPrint);
        SharedEngineConfig().prnOutput = ctx->prnOutput != 0;
        SharedEngineConfig().compressPanels = ctx->printDataCompress != 0;
        VTDirectDrawEngine::SetColorAdjust(ctx->contrast, ctx->lightness, ctx->saturation);
    }
    PDInitDRAW_PARStls();
}

}  // namespace m420
