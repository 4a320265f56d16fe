// Canvas, drawing and preview operations: argument checks, millimetres to
// 600-dpi pixels, one call into the thread's canvas engine.
#pragma once

#include <string>
#include <vector>

namespace t710 {

int T710SetPrintPortraitOrg(int nPortrait);
int T710ReadyCanvasOrg(int nChromaticMode, int nMonoChroMode);
int T710ClearCanvasOrg();
int T710SetImgSharpLvOrg(unsigned char cSharpLv);
int T710CommitCanvasOrg(char* szImgInfo, int* pImgInfoLen);
int T710SetCodeColorOrg(int nR, int nG, int nB);
int T710SetBarCodeParaOrg(int nSymbology, int nHumanRead, int nRotation);
int T710SetQrCodeParaOrg(int iErrorCorrectLevel);
int T710SetFontOrg(const std::u16string* szFontName, float fSize);
int T710SetTextColorOrg(int nR, int nG, int nB);
int T710SetTextIsStrongOrg(int nStrong);
int T710SetTextFontWeightOrg(int nFontWeights);
int T710SetTextIsItalicOrg(int nItalic);
int T710SetTextIsUnderlineOrg(int nUnderline);
int T710SetTextDirectionOrg(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown);
int T710SetSpacingOrg(double lineSpacing, double charSpacing);
int T710SetTextRotationOrg(int nRotation);
int T710SetImageParaOrg(int nWhiteTransparent, int nRotation, float fScale);
int T710SetAddImageModeOrg(int nMode, int nValueThreshold);
int T710DrawBarCodeOrg(double dX, double dY, double dWidth, double dHeight, const char* szData,
                       int nSetNoAbsoluteBlack);
int T710DrawQRCodeOrg(double dX, double dY, double dWidth, double dHeight, const char* szData,
                      int nSetNoAbsoluteBlack);
int T710DrawImageOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath,
                     int nSetNoAbsoluteBlack);
int T710SetWaterMarkParamOrg(int rotation, unsigned char isNeedMirror);
int T710DrawTextOrg(double x, double y, double width, double height, const std::u16string* szText,
                    int nSetNoAbsoluteBlack);
int T710GetPreviewImgOrg(const char* szImgInfo, char* preview, int* previewLen);
int T710SetPrintRgnAndOffsetOrg(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight,
                                unsigned char isGlobal);
int T710SetPrintRotationOrg(unsigned int uiIsEntireRotate);
int T710SetWaterMarkHalftoneAlgorithmOrg(int algorithm, int threshold);
int T710SetPrinterResolutionOrg();
int T710DrawWaterMarkOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath);
int T710DrawWaterMarkImprOrg(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath,
                             const char* szSliceId);

int T710SetCoatRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                      unsigned char isMeansErase);
int T710SetYmcRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                     unsigned char isMeansErase, unsigned char NotPrintMixBlack);
int T710SetKRgnOrg(double x, double y, double width, double height, unsigned char isFront,
                   unsigned char isMeansErase);
int T710SetHalfRibbonOffsetOrg(double offset);
int T710SetFilmOptOrg(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen);

// Host wide text (32-bit wchar_t) to UTF-16: code points above the BMP
// become one surrogate pair, as does a pair widened unit by unit; values
// that are no code point (lone surrogates among them) become U+FFFD.
std::u16string WideToUtf16(const wchar_t* text);

}  // namespace t710
