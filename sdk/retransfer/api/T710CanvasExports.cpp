// The canvas, drawing, print-job setting and preview exports: each runs the export frame (log,
// scope, parameters) and hands its arguments to one operation. Hosts pass
// 32-bit wchar_t text; it becomes UTF-16 here.
#include "VTRetransfer710App.h"

#include <string>

#include "ops/T710CanvasOps.h"
#include "runtime/T710ExportFrame.h"

using namespace t710;

// Gives hosts a C interface to the canvas: preparing and clearing it, drawing on it, choosing how
// later items look, and committing or previewing the result. A call builds a frame under its own
// exported name, returns the frame's status at once if that is not zero, and otherwise lets one
// operation do the work and passes its result through Done. Nothing is kept here between calls, so
// settings travel to the operations through separate exports and not as drawing arguments. Several
// exports call an operation whose name differs from their own, which matters when tracing a call.
extern "C" T710_API int T710_CALL T710ClearCanvas(void) {
    T710ExportFrame frame("T710ClearCanvas");
    // A non-zero status ends the call before the operation runs, so nothing on the canvas is
    // touched.
    if (frame.status() != 0) return frame.status();
    // The operation runs first, since its result is the argument of Done. The frame is still alive
    // then and is destroyed only when the function returns.
    return frame.Done(T710ClearCanvasOrg());
}

// The length is passed by pointer, which lets the operation hand a size back. Both pointers belong
// to the caller and must stay valid until the call returns.
extern "C" T710_API int T710_CALL T710CommitCanvas(char* szImgInfo, int* pImgInfoLen) {
    T710ExportFrame frame("T710CommitCanvas");
    if (frame.status() != 0) return frame.status();
    frame.Param("szImgInfo", szImgInfo);
    frame.Param("pImgInfoLen", pImgInfoLen);
    return frame.Done(T710CommitCanvasOrg(szImgInfo, pImgInfoLen));
}

// Position and size go on as the doubles received, with no unit conversion at this level.
// Symbology, readable text and rotation are not arguments here; T710SetBarCodePara takes them.
extern "C" T710_API int T710_CALL T710DrawBarCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack) {
    T710ExportFrame frame("T710DrawBarCode");
    if (frame.status() != 0) return frame.status();
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return frame.Done(T710DrawBarCodeOrg(dX, dY, dWidth, dHeight, szData, nSetNoAbsoluteBlack));
}

// The path stays narrow char text, unlike the wide text of T710DrawText. Rotation, scale and white
// handling come in through T710SetImagePara.
extern "C" T710_API int T710_CALL T710DrawImage(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, int nSetNoAbsoluteBlack) {
    T710ExportFrame frame("T710DrawImage");
    if (frame.status() != 0) return frame.status();
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return frame.Done(T710DrawImageOrg(dX, dY, dWidth, dHeight, szImgFilePath, nSetNoAbsoluteBlack));
}

// Has the same parameter list as T710DrawBarCode but its own operation. The error correction level
// is given through T710SetQRCodePara.
extern "C" T710_API int T710_CALL T710DrawQRCode(double dX, double dY, double dWidth, double dHeight, const char* szData, int nSetNoAbsoluteBlack) {
    T710ExportFrame frame("T710DrawQRCode");
    if (frame.status() != 0) return frame.status();
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return frame.Done(T710DrawQRCodeOrg(dX, dY, dWidth, dHeight, szData, nSetNoAbsoluteBlack));
}

extern "C" T710_API int T710_CALL T710DrawText(double x, double y, double width, double height, const wchar_t* szText, int nSetNoAbsoluteBlack) {
    T710ExportFrame frame("T710DrawText");
    if (frame.status() != 0) return frame.status();
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    // Converted once, up front, so that the frame and the operation see the same text. A character
    // above U+FFFF fills one 32-bit wchar_t but two UTF-16 units: U+1F600 becomes D83D DE00, so
    // lengths can differ from the host's count.
    const std::u16string text = WideToUtf16(szText);
    // Null stays null instead of turning into an empty string, which keeps "no text given" apart
    // from "empty text given".
    frame.Param("szText", szText ? text.c_str() : nullptr);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    // The operation gets the address of a local string that dies when this function returns, so it
    // must copy the text if it needs it later.
    return frame.Done(T710DrawTextOrg(x, y, width, height, szText ? &text : nullptr, nSetNoAbsoluteBlack));
}

// The image information is input and const, while the preview buffer and its length are both open
// to writing and supplied by the caller.
extern "C" T710_API int T710_CALL T710GetPreviewImg(const char* szImgInfo, char* preview, int* previewLen) {
    T710ExportFrame frame("T710GetPreviewImg");
    if (frame.status() != 0) return frame.status();
    frame.Param("szImgInfo", szImgInfo);
    frame.Param("preview", preview);
    frame.Param("previewLen", previewLen);
    return frame.Done(T710GetPreviewImgOrg(szImgInfo, preview, previewLen));
}

extern "C" T710_API int T710_CALL T710PrepareCanvas(int nChromaticMode, int nMonoChroMode) {
    T710ExportFrame frame("T710PrepareCanvas");
    if (frame.status() != 0) return frame.status();
    frame.Param("nChromaticMode", nChromaticMode);
    frame.Param("nMonoChroMode", nMonoChroMode);
    // The operation is named Ready, not Prepare. The two modes are plain ints, so exchanging them
    // would still compile.
    return frame.Done(T710ReadyCanvasOrg(nChromaticMode, nMonoChroMode));
}

extern "C" T710_API int T710_CALL T710SetAddImageMode(int nMode, int nValueThreshold) {
    T710ExportFrame frame("T710SetAddImageMode");
    if (frame.status() != 0) return frame.status();
    frame.Param("nMode", nMode);
    frame.Param("nValueThreshold", nValueThreshold);
    // T710SetHalftoneMethod calls this same operation with the same arguments, so a change to it
    // shows through both exports. The name given to the frame is what tells the calls apart.
    return frame.Done(T710SetAddImageModeOrg(nMode, nValueThreshold));
}

// Three ints in a row: the compiler does not notice a changed order, so it must match the
// operation's order of symbology, readable text, rotation.
extern "C" T710_API int T710_CALL T710SetBarCodePara(int nSymbology, int nHumanRead, int nRotation) {
    T710ExportFrame frame("T710SetBarCodePara");
    if (frame.status() != 0) return frame.status();
    frame.Param("nSymbology", nSymbology);
    frame.Param("nHumanRead", nHumanRead);
    frame.Param("nRotation", nRotation);
    return frame.Done(T710SetBarCodeParaOrg(nSymbology, nHumanRead, nRotation));
}

// Goes to the operation named after the print orientation, not after the canvas.
extern "C" T710_API int T710_CALL T710SetCanvasPortrait(int nPortrait) {
    T710ExportFrame frame("T710SetCanvasPortrait");
    if (frame.status() != 0) return frame.status();
    frame.Param("nPortrait", nPortrait);
    return frame.Done(T710SetPrintPortraitOrg(nPortrait));
}

// The components are ints, not bytes, so 300 or -1 reaches the operation unchanged instead of
// wrapping to 44 or 255.
extern "C" T710_API int T710_CALL T710SetCodeColor(int nR, int nG, int nB) {
    T710ExportFrame frame("T710SetCodeColor");
    if (frame.status() != 0) return frame.status();
    frame.Param("nR", nR);
    frame.Param("nG", nG);
    frame.Param("nB", nB);
    return frame.Done(T710SetCodeColorOrg(nR, nG, nB));
}

extern "C" T710_API int T710_CALL T710SetFont(const wchar_t* szFontName, float fSize) {
    T710ExportFrame frame("T710SetFont");
    if (frame.status() != 0) return frame.status();
    // The local string must outlive both uses below, as the frame is given a pointer into it and
    // the operation its address.
    const std::u16string name = WideToUtf16(szFontName);
    frame.Param("szFontName", szFontName ? name.c_str() : nullptr);
    frame.Param("fSize", fSize);
    // A null name reaches the operation as null, so it can tell that apart from an empty name.
    // Size goes along in either case.
    return frame.Done(T710SetFontOrg(szFontName ? &name : nullptr, fSize));
}

// A second name for what T710SetAddImageMode does. Keep the two in step, since hosts may call
// either one.
extern "C" T710_API int T710_CALL T710SetHalftoneMethod(int nMode, int nValueThreshold) {
    T710ExportFrame frame("T710SetHalftoneMethod");
    if (frame.status() != 0) return frame.status();
    frame.Param("nMode", nMode);
    frame.Param("nValueThreshold", nValueThreshold);
    return frame.Done(T710SetAddImageModeOrg(nMode, nValueThreshold));
}

// Two ints are followed by a float, and an int passed as the scale converts silently, so the
// argument order needs care.
extern "C" T710_API int T710_CALL T710SetImagePara(int nWhiteTransparent, int nRotation, float fScale) {
    T710ExportFrame frame("T710SetImagePara");
    if (frame.status() != 0) return frame.status();
    frame.Param("nWhiteTransparent", nWhiteTransparent);
    frame.Param("nRotation", nRotation);
    frame.Param("fScale", fScale);
    return frame.Done(T710SetImageParaOrg(nWhiteTransparent, nRotation, fScale));
}

// The level is one byte: a host passing 256 has it converted to 0 before this function starts, so
// the frame sees 0 as well.
extern "C" T710_API int T710_CALL T710SetImgSharpness(unsigned char cSharpLv) {
    T710ExportFrame frame("T710SetImgSharpness");
    if (frame.status() != 0) return frame.status();
    frame.Param("cSharpLv", cSharpLv);
    return frame.Done(T710SetImgSharpLvOrg(cSharpLv));
}

// The offsets are signed and may be negative. isGlobal is a byte and follows four ints, so an
// argument shifted by one place would still compile.
extern "C" T710_API int T710_CALL T710SetPrintRgnAndOffset(int xoffset, int yoffset, int cardSizeWidth, int cardSizeHeight, unsigned char isGlobal) {
    T710ExportFrame frame("T710SetPrintRgnAndOffset");
    if (frame.status() != 0) return frame.status();
    frame.Param("xoffset", xoffset);
    frame.Param("yoffset", yoffset);
    frame.Param("cardSizeWidth", cardSizeWidth);
    frame.Param("cardSizeHeight", cardSizeHeight);
    frame.Param("isGlobal", isGlobal);
    return frame.Done(T710SetPrintRgnAndOffsetOrg(xoffset, yoffset, cardSizeWidth, cardSizeHeight, isGlobal));
}

// The flag is unsigned: a host passing -1 delivers 4294967295, which is non-zero.
extern "C" T710_API int T710_CALL T710SetPrintRotation(unsigned int uiIsEntireRotate) {
    T710ExportFrame frame("T710SetPrintRotation");
    if (frame.status() != 0) return frame.status();
    frame.Param("uiIsEntireRotate", uiIsEntireRotate);
    return frame.Done(T710SetPrintRotationOrg(uiIsEntireRotate));
}

extern "C" T710_API int T710_CALL T710SetQRCodePara(int iErrorCorrectLevel) {
    T710ExportFrame frame("T710SetQRCodePara");
    if (frame.status() != 0) return frame.status();
    frame.Param("iErrorCorrectLevel", iErrorCorrectLevel);
    return frame.Done(T710SetQrCodeParaOrg(iErrorCorrectLevel));
}

// Text and codes have separate colour operations, so a call here does not go through the one used
// by T710SetCodeColor.
extern "C" T710_API int T710_CALL T710SetTextColor(int nR, int nG, int nB) {
    T710ExportFrame frame("T710SetTextColor");
    if (frame.status() != 0) return frame.status();
    frame.Param("nR", nR);
    frame.Param("nG", nG);
    frame.Param("nB", nB);
    return frame.Done(T710SetTextColorOrg(nR, nG, nB));
}

extern "C" T710_API int T710_CALL T710SetTextDecorate(int nLandScape, int nReverseSequence, int nAutoLineFeed, int nLayDown) {
    T710ExportFrame frame("T710SetTextDecorate");
    if (frame.status() != 0) return frame.status();
    frame.Param("nLandScape", nLandScape);
    frame.Param("nReverseSequence", nReverseSequence);
    frame.Param("nAutoLineFeed", nAutoLineFeed);
    frame.Param("nLayDown", nLayDown);
    // The operation is named after text direction, though it also takes the line feed setting. The
    // four ints must keep this order.
    return frame.Done(T710SetTextDirectionOrg(nLandScape, nReverseSequence, nAutoLineFeed, nLayDown));
}

// The weight is a number of its own, handled by a different operation than the on or off style
// value of T710SetTextIsStrong.
extern "C" T710_API int T710_CALL T710SetTextFontWeight(int nFontWeights) {
    T710ExportFrame frame("T710SetTextFontWeight");
    if (frame.status() != 0) return frame.status();
    frame.Param("nFontWeights", nFontWeights);
    return frame.Done(T710SetTextFontWeightOrg(nFontWeights));
}

extern "C" T710_API int T710_CALL T710SetTextIsItalic(int nItalic) {
    T710ExportFrame frame("T710SetTextIsItalic");
    if (frame.status() != 0) return frame.status();
    frame.Param("nItalic", nItalic);
    return frame.Done(T710SetTextIsItalicOrg(nItalic));
}

extern "C" T710_API int T710_CALL T710SetTextIsStrong(int nStrong) {
    T710ExportFrame frame("T710SetTextIsStrong");
    if (frame.status() != 0) return frame.status();
    frame.Param("nStrong", nStrong);
    return frame.Done(T710SetTextIsStrongOrg(nStrong));
}

extern "C" T710_API int T710_CALL T710SetTextIsUnderline(int nUnderline) {
    T710ExportFrame frame("T710SetTextIsUnderline");
    if (frame.status() != 0) return frame.status();
    frame.Param("nUnderline", nUnderline);
    return frame.Done(T710SetTextIsUnderlineOrg(nUnderline));
}

// Text rotation has its own export, while bar codes, images and watermarks take theirs together
// with other settings.
extern "C" T710_API int T710_CALL T710SetTextRotation(int nRotation) {
    T710ExportFrame frame("T710SetTextRotation");
    if (frame.status() != 0) return frame.status();
    frame.Param("nRotation", nRotation);
    return frame.Done(T710SetTextRotationOrg(nRotation));
}

// Line spacing comes first and character spacing second. Both are doubles, so swapped arguments
// would go unnoticed by the compiler.
extern "C" T710_API int T710_CALL T710SetTextSpacing(double lineSpacing, double charSpacing) {
    T710ExportFrame frame("T710SetTextSpacing");
    if (frame.status() != 0) return frame.status();
    frame.Param("lineSpacing", lineSpacing);
    frame.Param("charSpacing", charSpacing);
    return frame.Done(T710SetSpacingOrg(lineSpacing, charSpacing));
}

// Watermarks have a halftone operation of their own, separate from the one behind
// T710SetHalftoneMethod.
extern "C" T710_API int T710_CALL T710SetWaterMarkHalftone(int algorithm, int threshold) {
    T710ExportFrame frame("T710SetWaterMarkHalftone");
    if (frame.status() != 0) return frame.status();
    frame.Param("algorithm", algorithm);
    frame.Param("threshold", threshold);
    return frame.Done(T710SetWaterMarkHalftoneAlgorithmOrg(algorithm, threshold));
}

extern "C" T710_API int T710_CALL T710SetWaterMarkParam(int rotation, unsigned char isNeedMirror) {
    T710ExportFrame frame("T710SetWaterMarkParam");
    if (frame.status() != 0) return frame.status();
    frame.Param("rotation", rotation);
    frame.Param("isNeedMirror", isNeedMirror);
    return frame.Done(T710SetWaterMarkParamOrg(rotation, isNeedMirror));
}

// Shares its parameter list with T710SetKRgn. isFront and isMeansErase are neighbouring bytes of
// one type, so swapping them compiles and changes the meaning.
extern "C" T710_API int T710_CALL T710SetCoatRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase) {
    T710ExportFrame frame("T710SetCoatRgn");
    if (frame.status() != 0) return frame.status();
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    return frame.Done(T710SetCoatRgnOrg(x, y, width, height, isFront, isMeansErase));
}

extern "C" T710_API int T710_CALL T710SetHalfRibbonOffset(double offset) {
    T710ExportFrame frame("T710SetHalfRibbonOffset");
    if (frame.status() != 0) return frame.status();
    frame.Param("offset", offset);
    return frame.Done(T710SetHalfRibbonOffsetOrg(offset));
}

// Must forward to the K operation: the coat operation accepts the same argument list, so a copied
// call to it would compile.
extern "C" T710_API int T710_CALL T710SetKRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase) {
    T710ExportFrame frame("T710SetKRgn");
    if (frame.status() != 0) return frame.status();
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    return frame.Done(T710SetKRgnOrg(x, y, width, height, isFront, isMeansErase));
}

// The value buffer is not const because the operation may fill it as well as read it. Its length
// is passed by value, so a length cannot come back through that argument.
extern "C" T710_API int T710_CALL T710SetRibbonOpt(unsigned char isWrite, unsigned int key, char* value, unsigned int valueLen) {
    T710ExportFrame frame("T710SetRibbonOpt");
    if (frame.status() != 0) return frame.status();
    frame.Param("isWrite", isWrite);
    frame.Param("key", key);
    frame.Param("value", value);
    frame.Param("valueLen", valueLen);
    return frame.Done(T710SetFilmOptOrg(isWrite, key, value, valueLen));
}

// Carries one byte more than the coat and K region calls. It comes last, after the erase flag, and
// this order must hold up to the operation.
extern "C" T710_API int T710_CALL T710SetYmcRgn(double x, double y, double width, double height, unsigned char isFront, unsigned char isMeansErase, unsigned char NotPrintMixBlack) {
    T710ExportFrame frame("T710SetYmcRgn");
    if (frame.status() != 0) return frame.status();
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", width);
    frame.Param("height", height);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    frame.Param("NotPrintMixBlack", NotPrintMixBlack);
    return frame.Done(T710SetYmcRgnOrg(x, y, width, height, isFront, isMeansErase, NotPrintMixBlack));
}

// Uses a different operation from T710DrawWaterMark, one that needs a slice id besides the box and
// the image path.
extern "C" T710_API int T710_CALL T710DrawExtraRibbon(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath, const char* szSliceId) {
    T710ExportFrame frame("T710DrawExtraRibbon");
    if (frame.status() != 0) return frame.status();
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    return frame.Done(T710DrawWaterMarkImprOrg(dX, dY, dWidth, dHeight, szImgFilePath, szSliceId));
}

// The plain form, without a slice id. A change to its operation does not reach T710DrawExtraRibbon
// by itself.
extern "C" T710_API int T710_CALL T710DrawWaterMark(double dX, double dY, double dWidth, double dHeight, const char* szImgFilePath) {
    T710ExportFrame frame("T710DrawWaterMark");
    if (frame.status() != 0) return frame.status();
    frame.Param("dX", dX);
    frame.Param("dY", dY);
    frame.Param("dWidth", dWidth);
    frame.Param("dHeight", dHeight);
    frame.Param("szImgFilePath", szImgFilePath);
    return frame.Done(T710DrawWaterMarkOrg(dX, dY, dWidth, dHeight, szImgFilePath));
}
