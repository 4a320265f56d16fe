#include "ops/T710CanvasOps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <cstdlib>
#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710JobParam.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710Images.h"
#include "runtime/T710LocalText.h"

namespace t710 {

namespace {

using VTDRAW::VTDirectDrawEngine;

const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
const char kNullPointer[] = "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5";

#define OP_BEGIN(name)                                                                         \
    T710OpFrame frame(name);                                                                   \
    if (frame.status() != 0) return frame.status();                                            \
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit)

#define RANGE(cond, msg) \
    if (cond) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, msg)

#define ENGINE(var)                                                    \
    VTDirectDrawEngine* var = VTDRAW::GetTLSEngine(false);             \
    if (var == nullptr) return PrtLogFail(SDK_libVTRetransfer710_COMM_VTDirectDrawIsNULL, "")

bool Above(int v, unsigned limit) { return static_cast<unsigned>(v) > limit; }
bool NotRightAngle(int r) { return r != 0 && r != 90 && r != 180 && r != 270; }

// Width and height against 89.4 x 56.49 mm (turned in portrait), ends
// included; a NaN is out of range.
int SizeLimits(const VTDirectDrawEngine* e, double w, double h) {
    auto within = [](double v, double hi) { return v >= 0 && v <= hi; };
    if (e->portrait == 1) {
        if (!within(w, 56.49) || !within(h, 89.4))
            return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond,
                              "\xCA\xFA\xC5\xC5\xCA\xB1\xB8\xDF\xBB\xF2\xD5\xDF\xBF\xED\xB3\xAC\xB3\xF6" "56.49\xBA\xCD" "89.4\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    } else if (!within(w, 89.4) || !within(h, 56.49)) {
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsParBeyond, "\xBA\xE1\xC5\xC5\xCA\xB1\xBF\xED\xBB\xF2\xD5\xDF\xB8\xDF\xB3\xAC\xB3\xF6" "89.4\xBA\xCD" "56.49\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    }
    return 0;
}

// Millimetres to pixels for the engine. Positions are not range-checked
// here, so a huge or non-finite value is held to a range the engine's own
// checks refuse instead of overflowing the conversion.
int Px(double mm) {
    if (std::isnan(mm)) mm = -1e6;
    return MmToPixel600(std::max(-1e6, std::min(1e6, mm)));
}

bool ZeroSizeRefused(double x, double y, double w, double h) {
    return (w == 0 && h > 0) || (w > 0 && h == 0) || ((x != 0 || y != 0) && w == 0 && h == 0);
}

const char kRgbR[] = "R\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]";
const char kRgbG[] = "G\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]";
const char kRgbB[] = "B\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]";
const char kKFlag[] = "\xCA\xC7\xB7\xF1K\xC9\xAB\xD6\xBB\xC4\xDC" "0\xBA\xCD" "1";

}  // namespace

std::u16string WideToUtf16(const wchar_t* text) {
    std::u16string out;
    if (!text) return out;
    for (; *text; ++text) {
        uint32_t cp = static_cast<uint32_t>(*text);
        // UTF-16 widened unit by unit: a surrogate pair stays one character.
        const uint32_t next = static_cast<uint32_t>(text[1]);
        if (cp >= 0xD800 && cp <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            out += static_cast<char16_t>(cp);
            out += static_cast<char16_t>(next);
            ++text;
            continue;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

int T710SetPrintPortraitOrg(int nPortrait) {
    OP_BEGIN("T710SetPrintPortraitOrg");
    RANGE(Above(nPortrait, 1), "\xCA\xFA\xC5\xC5\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    ENGINE(e);
    return PrtLogFail(e->SetPrintPortrait(nPortrait), "");
}

int T710SetPrinterResolutionOrg() {
    OP_BEGIN("T710SetPrinterResolutionOrg");
    return PrtLogFail(VTDRAW::ImgUtilSetResolutionType(), "");
}

int T710ReadyCanvasOrg(int nChromaticMode, int nMonoChroMode) {
    OP_BEGIN("T710ReadyCanvasOrg");
    RANGE(Above(nChromaticMode, 1) || Above(nMonoChroMode, 1), "\xB7\xD6\xB1\xE6\xC2\xCA\xD6\xBB\xD6\xA7\xB3\xD6" "600*600");
    ENGINE(e);
    if (nChromaticMode == 1 || nMonoChroMode == 1)
        return PrtLogFail(SDK_libVTRetransfer710_CombinePrint_ResolutionTypeNotFound, "");
    if (int r = e->gdiReadyCanvas()) return PrtLogFail(r, "");
    return PrtLogFail(T710SetPrinterResolutionOrg(), "");
}

int T710ClearCanvasOrg() {
    OP_BEGIN("T710ClearCanvasOrg");
    ENGINE(e);
    e->gdiClearCanvas();
    e->canvasCreated = false;
    e->portrait = 0;
    for (uint8_t front : {1, 0}) {
        VTDRAW::ImgUtilPrintRgnSet4O(0, 0, 0, 0, front, 1);
        VTDRAW::ImgUtilPrintRgnSet4YMC(0, 0, 0, 0, 0, front, 1);
        VTDRAW::ImgUtilPrintRgnSet4K(0, 0, 0, 0, front, 1);
    }
    e->gdiClearPrtImgPathList();
    return PrtLogFail(0, "");
}

int T710SetImgSharpLvOrg(unsigned char cSharpLv) {
    OP_BEGIN("T710SetImgSharpLvOrg");
    RANGE(cSharpLv > 10, "\xC8\xF1\xB6\xC8\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,10]");
    ENGINE(e);
    e->sharpenLevel = cSharpLv;
    return PrtLogFail(0, "");
}

int T710CommitCanvasOrg(char* szImgInfo, int* pImgInfoLen) {
    OP_BEGIN("T710CommitCanvasOrg");
    if (!szImgInfo || !pImgInfoLen) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    const int r = e->gdiCommitCanvas(szImgInfo, pImgInfoLen);
    if (r == 0) e->gdiClearCanvas();
    return PrtLogFail(r, "");
}

int T710SetCodeColorOrg(int nR, int nG, int nB) {
    OP_BEGIN("T710SetCodeColorOrg");
    RANGE(Above(nR, 255), kRgbR);
    RANGE(Above(nG, 255), kRgbG);
    RANGE(Above(nB, 255), kRgbB);
    ENGINE(e);
    e->codeColor[0] = static_cast<uint8_t>(nR);
    e->codeColor[1] = static_cast<uint8_t>(nG);
    e->codeColor[2] = static_cast<uint8_t>(nB);
    return PrtLogFail(0, "");
}

int T710SetTextColorOrg(int nR, int nG, int nB) {
    OP_BEGIN("T710SetTextColorOrg");
    RANGE(Above(nR, 255), kRgbR);
    RANGE(Above(nG, 255), kRgbG);
    RANGE(Above(nB, 255), kRgbB);
    ENGINE(e);
    e->textColor[0] = static_cast<uint8_t>(nR);
    e->textColor[1] = static_cast<uint8_t>(nG);
    e->textColor[2] = static_cast<uint8_t>(nB);
    return PrtLogFail(0, "");
}

int T710SetBarCodeParaOrg(int nSymbology, int nHumanRead, int nRotation) {
    OP_BEGIN("T710SetBarCodeParaOrg");
    RANGE(NotRightAngle(nRotation), "\xCC\xF5\xC2\xEB\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    RANGE(Above(nHumanRead, 1), "\xCA\xC7\xB7\xF1\xCC\xED\xBC\xD3\xD7\xA2\xCA\xCD\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    ENGINE(e);
    e->symbology = nSymbology;
    e->humanReadable = nHumanRead;
    e->barcodeRotation = nRotation;
    return PrtLogFail(0, "");
}

int T710SetQrCodeParaOrg(int iErrorCorrectLevel) {
    OP_BEGIN("T710SetQrCodeParaOrg");
    RANGE(iErrorCorrectLevel < 1 || iErrorCorrectLevel > 4, "\xB6\xFE\xCE\xAC\xC2\xEB\xC8\xDD\xB4\xED\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[1,4]");
    ENGINE(e);
    e->qrEccLevel = iErrorCorrectLevel;
    return PrtLogFail(0, "");
}

int T710SetFontOrg(const std::u16string* szFontName, float fSize) {
    OP_BEGIN("T710SetFontOrg");
    RANGE(fSize > 62.0f || !(fSize > 0.0f), "\xD7\xD6\xBA\xC5\xB4\xF3\xD0\xA1\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7\xD6\xB5(0,62]");
    if (!szFontName) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    return PrtLogFail(e->setFont(fSize, *szFontName), "");
}

int T710SetTextIsStrongOrg(int nStrong) {
    OP_BEGIN("T710SetTextIsStrongOrg");
    RANGE(Above(nStrong, 1), "\xBC\xD3\xB4\xD6\xD6\xBB\xC4\xDC\xCA\xC7" "0\xBA\xCD" "1");
    ENGINE(e);
    e->bold = nStrong != 0;
    e->textWeight = -10;  // the weight follows the bold flag
    return PrtLogFail(0, "");
}

int T710SetTextFontWeightOrg(int nFontWeights) {
    OP_BEGIN("T710SetTextFontWeightOrg");
    RANGE(nFontWeights < 1 || nFontWeights > 5, "\xBC\xD3\xB4\xD6\xB3\xCC\xB6\xC8\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[1,5]");
    ENGINE(e);
    e->textWeight = 400 + 100 * nFontWeights;
    return PrtLogFail(0, "");
}

int T710SetTextIsItalicOrg(int nItalic) {
    OP_BEGIN("T710SetTextIsItalicOrg");
    RANGE(Above(nItalic, 1), "\xD0\xB1\xCC\xE5\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    ENGINE(e);
    e->italic = nItalic != 0;
    return PrtLogFail(0, "");
}

int T710SetTextIsUnderlineOrg(int nUnderline) {
    OP_BEGIN("T710SetTextIsUnderlineOrg");
    RANGE(Above(nUnderline, 1), "\xCF\xC2\xBB\xAE\xCF\xDF\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    ENGINE(e);
    e->underline = nUnderline != 0;
    return PrtLogFail(0, "");
}

int T710SetTextDirectionOrg(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown) {
    OP_BEGIN("T710SetTextDirectionOrg");
    RANGE(Above(nLandScape, 1) || Above(nReverseSequence, 1) || Above(nAutoLineFeed, 1) || Above(nLayDown, 1),
          "\xD7\xD6\xCC\xE5\xD0\xDE\xCA\xCE\xB2\xCE\xCA\xFD\xB1\xD8\xD0\xEB" "0\xBA\xCD" "1");
    ENGINE(e);
    e->landscape = nLandScape != 0;
    e->reverseSequence = nReverseSequence != 0;
    e->autoLineFeed = nAutoLineFeed != 0;
    e->layDown = nLayDown != 0;
    return PrtLogFail(0, "");
}

int T710SetSpacingOrg(double lineSpacing, double charSpacing) {
    OP_BEGIN("T710SetSpacingOrg");
    // No range is given: only a value that is no number is refused.
    if (!std::isfinite(lineSpacing) || !std::isfinite(charSpacing))
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, "");
    ENGINE(e);
    e->lineSpacing = lineSpacing;
    e->charSpacing = charSpacing;
    return PrtLogFail(0, "");
}

int T710SetTextRotationOrg(int nRotation) {
    OP_BEGIN("T710SetTextRotationOrg");
    RANGE(NotRightAngle(nRotation), "\xCE\xC4\xB1\xBE\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    ENGINE(e);
    e->textRotation = nRotation;
    return PrtLogFail(0, "");
}

int T710SetImageParaOrg(int nWhiteTransparent, int nRotation, float fScale) {
    OP_BEGIN("T710SetImageParaOrg");
    RANGE(Above(nWhiteTransparent, 1), "\xCA\xC7\xB7\xF1\xB0\xD7\xC9\xAB\xCD\xB8\xC3\xF7\xB2\xCE\xCA\xFD\xB1\xD8\xD0\xEB" "0\xBA\xCD" "1");
    RANGE(NotRightAngle(nRotation), "\xCD\xBC\xC6\xAC\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    // 1.0 passes although the message names an open lower end.
    RANGE(!(fScale >= 1.0f && fScale <= 3.0f), "\xCD\xBC\xC6\xAC\xB7\xC5\xB4\xF3\xB1\xB6\xCA\xFD\xB7\xB6\xCE\xA7\xD6\xB5(1,3]");
    ENGINE(e);
    e->whiteTransparent = nWhiteTransparent;
    e->imageRotation = nRotation;
    e->imageScale = fScale;
    return PrtLogFail(0, "");
}

int T710SetAddImageModeOrg(int nMode, int nValueThreshold) {
    OP_BEGIN("T710SetAddImageModeOrg");
    RANGE(Above(nMode, 3), "\xCD\xBC\xC6\xAC\xB0\xEB\xC9\xAB\xB5\xF7\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,3]");
    RANGE(Above(nValueThreshold, 250), "\xE3\xD0\xD6\xB5\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,250]");
    ENGINE(e);
    return PrtLogFail(e->SetAddImageMode(nMode, nValueThreshold), "");
}

int T710DrawBarCodeOrg(double dX, double dY, double dWidth, double dHeight, const char* szData,
                       int nSetNoAbsoluteBlack) {
    OP_BEGIN("T710DrawBarCodeOrg");
    RANGE(!(dWidth > 0) || !(dHeight > 0), "\xCC\xF5\xC2\xEB\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    RANGE(Above(nSetNoAbsoluteBlack, 1), kKFlag);
    if (!szData) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    if (int r = SizeLimits(e, dWidth, dHeight)) return r;
    return PrtLogFail(e->gdiDrawBarCode(szData, nSetNoAbsoluteBlack, Px(dX), Px(dY),
                                        Px(dWidth), Px(dHeight)),
                      "");
}

int T710DrawQRCodeOrg(double dX, double dY, double dWidth, double dHeight, const char* szData,
                      int nSetNoAbsoluteBlack) {
    OP_BEGIN("T710DrawQRCodeOrg");
    RANGE(!(dWidth > 0) || !(dHeight > 0), "\xB6\xFE\xCE\xAC\xC2\xEB\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    RANGE(Above(nSetNoAbsoluteBlack, 1), kKFlag);
    if (!szData) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    if (int r = SizeLimits(e, dWidth, dHeight)) return r;
    return PrtLogFail(e->gdiDrawQRCode(szData, nSetNoAbsoluteBlack, Px(dX), Px(dY),
                                       Px(dWidth), Px(dHeight)),
                      "");
}

int T710DrawImageOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath,
                     int nSetNoAbsoluteBlack) {
    OP_BEGIN("T710DrawImageOrg");
    RANGE(ZeroSizeRefused(dX, dY, dWidth, dHeight), "\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    RANGE(Above(nSetNoAbsoluteBlack, 1), kKFlag);
    if (!szImgFilePath) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    PrtLogPrintf(kLogInfo, "Imagepath:%s", szImgFilePath);
    if (int r = SizeLimits(e, dWidth, dHeight)) return r;
    return PrtLogFail(e->gdiDrawImage(szImgFilePath, nSetNoAbsoluteBlack, Px(dX), Px(dY),
                                      Px(dWidth), Px(dHeight)),
                      "");
}

int T710SetWaterMarkParamOrg(int rotation, unsigned char isNeedMirror) {
    OP_BEGIN("T710SetWaterMarkParamOrg");
    RANGE(NotRightAngle(rotation), "\xCB\xAE\xD3\xA1\xCD\xBC\xC6\xAC\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    RANGE(isNeedMirror > 1, "\xCA\xC7\xB7\xF1\xBE\xB5\xCF\xF1\xD6\xBB\xD3\xD0" "0\xBA\xCD" "1");
    ENGINE(e);
    e->waterMarkRotation = rotation;
    e->waterMarkMirror = isNeedMirror != 0;
    return PrtLogFail(0, "");
}

int T710DrawTextOrg(double x, double y, double width, double height, const std::u16string* szText,
                    int nSetNoAbsoluteBlack) {
    OP_BEGIN("T710DrawTextOrg");
    RANGE(!(width > 0) || !(height > 0), "\xCE\xC4\xB1\xBE\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    RANGE(Above(nSetNoAbsoluteBlack, 1), kKFlag);
    if (!szText) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    PrtLogPrintfW(kLogInfo, L"[param--szText]: %ls", Utf16ToWide(*szText).c_str());
    return PrtLogFail(e->gdiDrawTextW(Px(x), Px(y), Px(width), Px(height),
                                      *szText, nSetNoAbsoluteBlack),
                      "");
}

int T710GetPreviewImgOrg(const char* szImgInfo, char* preview, int* previewLen) {
    OP_BEGIN("T710GetPreviewImgOrg");
    if (!szImgInfo || !preview || !previewLen)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    return PrtLogFail(e->gdiGetPreviewImg(szImgInfo, preview, previewLen), "");
}

int T710SetPrintRgnAndOffsetOrg(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight,
                                unsigned char isGlobal) {
    OP_BEGIN("T710SetPrintRgnAndOffsetOrg");
    ENGINE(e);
    const bool upright = e->portrait == 1;
    const unsigned W = upright ? VTDRAW::kCanvasShort : VTDRAW::kCanvasLong;
    const unsigned H = upright ? VTDRAW::kCanvasLong : VTDRAW::kCanvasShort;
    const unsigned ux = static_cast<unsigned>(xoffset), uy = static_cast<unsigned>(yoffset);
    const bool ok = ux <= W - 1 && uy <= H - 1 && cardSizeWidth > 0 &&
                    static_cast<uint64_t>(ux) + static_cast<unsigned>(cardSizeWidth) <= W && cardSizeHeight > 0 &&
                    static_cast<uint64_t>(uy) + static_cast<unsigned>(cardSizeHeight) <= H;
    if (!ok) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidParameter, "");
    e->SetPrintOffset(xoffset, yoffset, isGlobal);
    e->SetPrintCardSize(cardSizeWidth, cardSizeHeight, isGlobal);
    return PrtLogFail(0, "");
}

int T710SetPrintRotationOrg(unsigned int uiIsEntireRotate) {
    OP_BEGIN("T710SetPrintRotationOrg");
    RANGE(uiIsEntireRotate > 1, "\xD5\xFB\xCC\xE5\xD0\xFD\xD7\xAA" "180\xB6\xC8\xD6\xBB\xD6\xA7\xB3\xD6" "0\xBA\xCD" "1");
    VTDRAW::ImgUtilIsNeedRotate180(static_cast<int>(uiIsEntireRotate));
    VTDRAW::VTDirectDraw::SetPrtRotate180(static_cast<int>(uiIsEntireRotate));
    return PrtLogFail(0, "");
}

int T710SetWaterMarkHalftoneAlgorithmOrg(int algorithm, int threshold) {
    OP_BEGIN("T710SetWaterMarkHalftoneAlgorithmOrg");
    ENGINE(e);
    e->setWaterMarkHalftoneAlgorithm(algorithm);  // its result is only logged
    return PrtLogFail(e->setWaterMarkThreshold(threshold), "");
}

int T710DrawWaterMarkOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath) {
    OP_BEGIN("T710DrawWaterMarkOrg");
    if (!szImgFilePath) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    ENGINE(e);
    RANGE(ZeroSizeRefused(dX, dY, dWidth, dHeight), "\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    if (int r = SizeLimits(e, dWidth, dHeight)) return r;
    return PrtLogFail(e->gdiDrawWaterMark(szImgFilePath, Px(dX), Px(dY), Px(dWidth),
                                          Px(dHeight)),
                      "");
}

int T710DrawWaterMarkImprOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath,
                             const char* szSliceId) {
    OP_BEGIN("T710DrawWaterMarkImprOrg");
    if (!szImgFilePath || !szSliceId) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    RANGE(ZeroSizeRefused(dX, dY, dWidth, dHeight), "\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    ENGINE(e);
    // A copy of the slice table read at initialisation; ids compare exactly.
    const std::vector<RibbonSliceItem> slices = RibbonSliceTable;
    if (slices.empty()) return PrtLogFail(SDK_libVTRetransfer710_XML_T710CfgXXXRibbonNotFound, "");
    const bool known = std::any_of(slices.begin(), slices.end(), [&](const RibbonSliceItem& s) {
        return std::strlen(szSliceId) < sizeof s.id && std::strncmp(s.id, szSliceId, sizeof s.id) == 0;
    });
    RANGE(!known, "\xB4\xAB\xC8\xEB\xC9\xAB\xB4\xF8\xC6\xAC\xB6\xCE\xC3\xFB\xB3\xC6\xB8\xFAT710_Cfg\xC5\xE4\xD6\xC3\xB5\xC4\xB2\xBB\xC6\xA5\xC5\xE4");  // "传入色带片段名称跟T710_Cfg配置的不匹配"
    if (int r = SizeLimits(e, dWidth, dHeight)) return r;
    return PrtLogFail(e->DrawXXXWaterMarkImpr(szImgFilePath, szSliceId, Px(dX), Px(dY),
                                              Px(dWidth), Px(dHeight)),
                      "");
}

int T710SetCoatRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                      unsigned char isMeansErase) {
    OP_BEGIN("T710SetCoatRgnOrg");
    RANGE(isFront > 1, "\xB8\xB2\xC4\xA4\xB2\xE3\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isFront\xD6\xBB\xD3\xD0" "0\xBA\xCD" "1");
    RANGE(isMeansErase > 1, "\xB8\xB2\xC4\xA4\xB2\xE3\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isMeansErase\xD6\xBB\xD3\xD0\xCC\xEE\xB3\xE4\xBA\xCD\xCD\xDA\xBF\xD5");
    return PrtLogFail(VTDRAW::ImgUtilPrintRgnSet4O(x, y, width, height, isFront, isMeansErase), "");
}

int T710SetYmcRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                     unsigned char isMeansErase, unsigned char NotPrintMixBlack) {
    OP_BEGIN("T710SetYmcRgnOrg");
    RANGE(isFront > 1, "YMC\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isFront\xD6\xBB\xD3\xD0" "0\xBA\xCD" "1");
    RANGE(isMeansErase > 1, "YMC\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isMeansErase\xD6\xBB\xD3\xD0\xCC\xEE\xB3\xE4\xBA\xCD\xCD\xDA\xBF\xD5");
    RANGE(NotPrintMixBlack > 1, "\xBA\xDA\xC9\xAB\xB5\xC4\xB4\xF2\xD3\xA1\xB7\xBD\xCA\xBD\xD6\xBB\xD3\xD0" "0\xBA\xCD" "1");
    return PrtLogFail(VTDRAW::ImgUtilPrintRgnSet4YMC(NotPrintMixBlack, x, y, width, height, isFront, isMeansErase),
                      "");
}

int T710SetKRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                   unsigned char isMeansErase) {
    OP_BEGIN("T710SetKRgnOrg");
    RANGE(isFront > 1, "K\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isFront\xD6\xBB\xD3\xD0" "0\xBA\xCD" "1");
    RANGE(isMeansErase > 1, "K\xC7\xF8\xD3\xF2\xC9\xE8\xD6\xC3isMeansErase\xD6\xBB\xD3\xD0\xCC\xEE\xB3\xE4\xBA\xCD\xCD\xDA\xBF\xD5");
    return PrtLogFail(VTDRAW::ImgUtilPrintRgnSet4K(x, y, width, height, isFront, isMeansErase), "");
}

int T710SetHalfRibbonOffsetOrg(double offset) {
    OP_BEGIN("T710SetHalfRibbonOffsetOrg");
    return PrtLogFail(VTDRAW::ImgUtilSetHalfFilmOffset(offset), "");
}

int T710SetFilmOptOrg(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen) {
    OP_BEGIN("T710SetFilmOptOrg");
    if (!value) return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, kNullPointer);
    RANGE(isWrite > 1, "isWrite \xB2\xCE\xCA\xFD\xB7\xB6\xCE\xA7[0, 1]");
    RANGE(key > 2, "key \xB2\xCE\xCA\xFD\xB7\xB6\xCE\xA7[0, 2]");
    if (key == 1) {
        // Read as a decimal integer (also for a read), within the buffer only.
        const std::string text(value, strnlen(value, valueLen));
        const long level = std::strtol(text.c_str(), nullptr, 10);
        RANGE(level < 0 || level > 255, "O\xB2\xE3\xCA\xFD\xD6\xB5\xB5\xC3\xB7\xB6\xCE\xA7\xCA\xC7[0,255]");
    }
    RANGE(valueLen < 2, "valueLen\xD6\xB5\xB1\xD8\xD0\xEB\xB4\xF3\xD3\xDA\xB5\xC8\xD3\xDA" "2");
    return PrtLogFail(VTDRAW::ImgUtilSetFilmOpt(isWrite, key, value, valueLen), "");
}

}  // namespace t710
