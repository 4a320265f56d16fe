// Canvas operations: the caller's millimetres checked against the card,
// turned into 300-dpi card pixels and handed to the draw API, and the print
// regions of the job settings.
#pragma once

#include <cstdint>
#include <string>

namespace m420 {

int MmToPixel300(double mm);

int M420QeSetPrintPortraitOrg(int nPortrait);
int M420QeReadyCanvasOrg(int nChromaticMode, int nMonoChroMode);
int M420QeDrawImageOrg(double x, double y, double w, double h, const char* szImgFilePath, bool nSetNoAbsoluteBlack);
int M420QeDrawImageBufferOrg(const unsigned char* data, unsigned dataLen, int imageType, bool nSetNoAbsoluteBlack,
                             double x, double y, double w, double h);
int M420QeSetBarCodeParaOrg(int nSymbology, bool nHumanRead, int nRotation);
int M420QeDrawBarCodeOrg(double x, double y, double w, double h, const char* szData, bool nSetNoAbsoluteBlack);
int M420QeSetQrCodeParaOrg(int iErrorCorrectLevel);
int M420QeDrawQRCodeOrg(double x, double y, double w, double h, const char* szData, bool nSetNoAbsoluteBlack);
int M420QeSetImgSharpLvOrg(char cSharpLv);
int M420QeSetTextRotationOrg(int nRotation);
int M420QeSetTextIsStrongOrg(bool nStrong);
int M420QeSetTextFontWeightOrg(int nFontWeights);
int M420QeSetTextIsItalicOrg(bool nItalic);
int M420QeSetTextIsUnderlineOrg(bool nUnderline);
int M420QeDrawTextOrg(double x, double y, double w, double h, const std::u16string* szText, bool nSetNoAbsoluteBlack);
int M420QeClearCanvasOrg();
int M420QeSetFontOrg(const std::u16string* szFontName, float fSize);
int M420QeSetTextColorOrg(int r, int g, int b);
int M420QeSetCodeColorOrg(int r, int g, int b);
int M420QeSetTextDirectionOrg(bool nLandScape, bool nReverseSequence, bool nAutoLineFeed, bool nLayDown);
int M420QeSetSpacingOrg(double lineSpacing, double charSpacing);
int M420QeCommitCanvasOrg(char* szImgInfo, int* pImgInfoLen);
int M420QeSetAddImageModeOrg(int nMode, int nValueThreshold);
int M420QeSetImageParaOrg(bool nWhiteTransparent, int nRotation, float fScale);
int M420QeSetCoatRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase);
int M420QeSetYmcRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase, bool notPrintMixBlack);
int M420QeSetKRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase);
int M420QeSetPrintRgnAndOffsetOrg(int xoffset, int yoffset, int width, int height, bool isGlobal);
int M420QeSetHalfFilmOffsetOrg(double offset);

// The resolution-sent flag: set by the first canvas preparation, cleared
// by the clear call and by the end of printing.
bool ResolutionSent();
void ClearResolutionSent();

}  // namespace m420
