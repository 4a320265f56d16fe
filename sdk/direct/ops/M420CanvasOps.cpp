/*
 * Takes drawing, text, code, image and region requests, checks their arguments, and passes them to
 * the calling thread's canvas object or to the card region settings, turning millimetres into
 * 300-dpi pixels where the canvas needs them. An operation opens a logging frame first, then
 * usually fetches the canvas through Ready, checks ranges, and makes the engine call, whose code
 * is logged and returned. Orientation is kept by the canvas object and decides which limits
 * CardArea applies, so it has to be set before anything is placed. Readying a canvas also sends
 * the resolution to the printer, and a process-wide flag remembers that this was done until a
 * clear. Committing empties the canvas but keeps its settings, while clearing also resets
 * orientation, regions and that flag.
 */
#include "ops/M420CanvasOps.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include "draw/M420DrawApi.h"
#include "ops/M420FaceOps.h"
#include "render/T710CanvasEngine.h"
#include "render/T710CardJobParam.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710LocalText.h"
#include "runtime/T710Log.h"

namespace m420 {

using t710::PrtLogFail;
namespace card = t710::VTDRAW::card;

namespace {

// One flag for the whole process, not one per thread, hence atomic. It is set only after the
// printer resolution call has succeeded, and its value goes along with the next such call.
std::atomic<bool> g_resolutionSent{false};

constexpr int kNull = SDK_libVTDirect420_COMM_IsInvalidPointer;
constexpr int kRange = SDK_libVTDirect420_COMM_IsBeyondParameter;
constexpr int kNotInit = SDK_libVTDirect420_COMM_LibraryNotInit;
constexpr int kNoDraw = SDK_libVTDirect420_COMM_VTDirectDrawIsNULL;
const char kNotInitText[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";

// Declares a local named frame in the function that uses it, so the frame lasts until that
// function returns and the Param calls can use it. For that reason it cannot be wrapped in a block
// of its own. It must stand first, once per function, in a function returning int, because a
// non-zero status leaves at once.
#define OP_FRAME(name)                   \
    t710::T710OpFrame frame(name);       \
    if (frame.status() != 0) return frame.status()

// Initialised and the thread's canvas object; 0 or the code to return.
int Ready(PDHandle& h) {
    // The library test comes before the canvas lookup, so a call on an uninitialised library gets
    // that code and not the one for a lacking canvas object. The handle is set only once this test
    // has passed.
    if (!LibraryInitialised()) return PrtLogFail(kNotInit, kNotInitText);
    h = DrawHandle(false);
    if (!h) return PrtLogFail(kNoDraw, "");
    return 0;
}

// Exact quarter turns only: -90, 360 and 450 are refused, not reduced to an equal angle.
bool Angle(int a) { return a == 0 || a == 90 || a == 180 || a == 270; }

// Whether v lies in [lo, hi]; a NaN does not.
bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The card in millimetres, by the canvas object's orientation.
int CardArea(PDHandle h, double x, double y, double w, double hgt) {
    // In portrait the short side runs along x. Size and position are tested separately, not as a
    // sum, and a size of 0 passes, so callers that need a real box test for that themselves. The
    // upper limits match the pixel card: 55.5 mm becomes 656 pixels and 86 mm becomes 1016.
    if (PDGetPrintPortrait(h) == 1) {
        if (!Within(w, 0, 55.5) || !Within(hgt, 0, 86))
            return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1\xB8\xDF\xBB\xF2\xD5\xDF\xBF\xED\xB3\xAC\xB3\xF6" "55.5\xBA\xCD" "86\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        if (!Within(x, -0.8, 54.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1x\xB3\xAC\xB3\xF6[-0.8,54.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        if (!Within(y, -0.2, 85.8)) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xCA\xB1y\xB3\xAC\xB3\xF6[-0.2,85.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
        return 0;
    }
    // Any orientation value other than 1 is treated as landscape, with the limits of the two axes
    // swapped. A box of 80 by 50 at the origin passes here but is refused in portrait, where the
    // width ends at 55.5.
    if (!Within(w, 0, 86) || !Within(hgt, 0, 55.5))
        return PrtLogFail(kRange, "\xBA\xE1\xC5\xC5\xCA\xB1\xBF\xED\xBB\xF2\xD5\xDF\xB8\xDF\xB3\xAC\xB3\xF6" "86\xBA\xCD" "55.5\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    // The slightly negative start goes with the axis of the short side: -0.8 mm (9 pixels) there
    // and -0.2 mm (2 pixels) along the long side. It therefore applies to y here and to x in
    // portrait.
    if (!Within(y, -0.8, 54.8)) return PrtLogFail(kRange, "\xBA\xE1\xC5\xC5\xCA\xB1y\xB3\xAC\xB3\xF6[-0.8,54.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    if (!Within(x, -0.2, 85.8)) return PrtLogFail(kRange, "\xBA\xE1\xC5\xC5\xCA\xB1x\xB3\xAC\xB3\xF6[-0.2,85.8]\xA3\xAC\xC7\xEB\xB9\xE6\xB7\xB6\xB4\xAB\xD6\xB5");
    return 0;
}

// Images: exactly one side 0, or both 0 away from the origin, is refused.
int ImageSize(double x, double y, double w, double h) {
    // A size of 0 by 0 at the origin passes and reaches the engine as it is. Negative sizes and
    // NaN are not caught by these comparisons; CardArea, which the image functions call next,
    // refuses them.
    const bool oneZero = (w == 0 && h > 0) || (h == 0 && w > 0);
    const bool bothZeroOff = w == 0 && h == 0 && (x != 0 || y != 0);
    if (oneZero || bothZeroOff) return PrtLogFail(kRange, "\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    return 0;
}

// Gives the coat, colour and black regions of both face flags a zero rectangle with the erase flag
// set. These are the same settings that the three region functions below write. The colour call
// takes one more leading argument, the mixed-black flag, which is 0 here. Results of the calls are
// not looked at.
int ResetRegions() {
    for (uint8_t front : {uint8_t{1}, uint8_t{0}}) {
        card::ImgUtilPrintRgnSet4O(0, 0, 0, 0, front, 1);
        card::ImgUtilPrintRgnSet4YMC(0, 0, 0, 0, 0, front, 1);
        card::ImgUtilPrintRgnSet4K(0, 0, 0, 0, front, 1);
    }
    return 0;
}

}  // namespace

// Rounds to the nearest pixel, halves away from zero. The cast cuts towards zero, so negative
// values need -0.5: -0.8 mm is -9.45, becomes -9.95 and gives -9, where adding 0.5 would give -8.
// Callers check the range first, since converting a NaN or a value too large for an int is
// undefined.
int MmToPixel300(double mm) {
    const double v = mm * 300.0 / 25.4;
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

// These two let other sources read and reset the flag. After a reset, the next canvas readied on
// any thread tells the resolution call that nothing has been sent yet.
bool ResolutionSent() { return g_resolutionSent.load(); }
void ClearResolutionSent() { g_resolutionSent = false; }

// The value is stored on the thread's canvas object, where CardArea reads it back for every later
// box. M420QeClearCanvasOrg sets it to 0 again, so a portrait card needs this call after each
// clear.
int M420QeSetPrintPortraitOrg(int nPortrait) {
    OP_FRAME("M420QeSetPrintPortraitOrg");
    frame.Param("nPortrait", nPortrait);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (static_cast<uint8_t>(nPortrait) > 1) return PrtLogFail(kRange, "\xCA\xFA\xC5\xC5\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    return PrtLogFail(PDSetPrintPortrait(h, nPortrait), "");
}

// Readies the canvas and then the printer from the same two settings. The engine and the printer
// call number the modes differently, so each setting is mapped twice.
int M420QeReadyCanvasOrg(int nChromaticMode, int nMonoChroMode) {
    OP_FRAME("M420QeReadyCanvasOrg");
    frame.Param("nChromaticMode", nChromaticMode);
    frame.Param("nMonoChroMode", nMonoChroMode);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    // The cast turns a negative number into a very large one, so a single comparison refuses both
    // ends of the range.
    if (static_cast<unsigned>(nChromaticMode) > 1) return PrtLogFail(kRange, "YMC\xB7\xD6\xB1\xE6\xC2\xCA\xB1\xD8\xD0\xEB\xCA\xC7" "0\xBA\xCD" "1");
    if (static_cast<unsigned>(nMonoChroMode) > 2) return PrtLogFail(kRange, "K\xB7\xD6\xB1\xE6\xC2\xCA\xB7\xB6\xCE\xA7\xCE\xAA[0,2]");
    // The anti-aliasing setting only changes the engine's colour mode, and only for chromatic mode
    // 0; the type sent to the printer stays the same. Without a context it counts as off.
    const bool antiAliased = g_commData && g_commData->antiAliasedYmc != 0;
    const int colourMode = nChromaticMode == 0 ? (antiAliased ? 1 : 2) : 3;
    const int colourType = nChromaticMode == 0 ? 1 : 2;
    // Indexed by nMonoChroMode, which was checked to be 0 to 2. For example, modes 0 and 2 without
    // anti-aliasing give the engine 2 and 3, and the printer 1 and 4.
    static const int kModes[3] = {1, 2, 3}, kTypes[3] = {1, 2, 4};
    // Process-wide and read by every thread's canvas: written only when the
    // setting changed, not by every thread's canvas.
    if (g_commData) {
        // Any non-zero setting counts as true, so it is reduced to a bool before it is compared
        // with the shared one.
        bool& shared = t710::VTDRAW::SharedEngineProfile().offsetPosition;
        if (shared != (g_commData->offsetPosition != 0)) shared = g_commData->offsetPosition != 0;
    }
    // The engine goes first: when it refuses the canvas, nothing has been sent to the printer and
    // the flag keeps its value.
    if (int r = PDReadyCanvas(h, colourMode, kModes[nMonoChroMode])) return PrtLogFail(r, "");
    if (int r = M420QeSetPrinterResolutionOrg(colourType, kTypes[nMonoChroMode], g_resolutionSent ? 1 : 0))
        return PrtLogFail(r, "");
    // Reached only when both calls succeeded. After a failed send the flag is unchanged, so a
    // retry passes on the same already-sent value.
    g_resolutionSent = true;
    return PrtLogFail(0, "");
}

int M420QeDrawImageOrg(double x, double y, double w, double h, const char* szImgFilePath, bool nSetNoAbsoluteBlack) {
    OP_FRAME("M420QeDrawImageOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dWidth", w);
    frame.Param("dHeight", h);
    frame.Param("szImgFilePath", szImgFilePath);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    if (!szImgFilePath) return PrtLogFail(kNull, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    PDHandle hd = nullptr;
    if (int r = Ready(hd)) return r;
    if (int r = ImageSize(x, y, w, h)) return r;
    if (int r = CardArea(hd, x, y, w, h)) return r;
    // Position and size are rounded one by one: a box at 10, 5 of 30 by 20 mm becomes 118, 59,
    // 354, 236 in pixels. All four have passed CardArea, which keeps the conversion within range.
    return PrtLogFail(PDDrawImage(hd, MmToPixel300(x), MmToPixel300(y), MmToPixel300(w), MmToPixel300(h), szImgFilePath,
                                  nSetNoAbsoluteBlack ? 1 : 0),
                      "");
}

// The picture data comes first and the box last, unlike in the other draw functions. The canvas is
// also tested before the pointer here, so a null buffer on an uninitialised library gives the
// not-initialised code, where M420QeDrawImageOrg would report the null path.
int M420QeDrawImageBufferOrg(const unsigned char* data, unsigned dataLen, int imageType, bool nSetNoAbsoluteBlack,
                             double x, double y, double w, double h) {
    OP_FRAME("M420QeDrawImageBufferOrg");
    frame.Param("imagedataLen", dataLen);
    frame.Param("imageType", imageType);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dWidth", w);
    frame.Param("dHeight", h);
    PDHandle hd = nullptr;
    if (int r = Ready(hd)) return r;
    if (!data) return PrtLogFail(kNull, "");
    if (int r = ImageSize(x, y, w, h)) return r;
    if (int r = CardArea(hd, x, y, w, h)) return r;
    // The length and image type go to the engine as given; a refusal of either comes back as the
    // engine's code.
    return PrtLogFail(PDDrawImageBuffer(hd, MmToPixel300(x), MmToPixel300(y), MmToPixel300(w), MmToPixel300(h), data,
                                        dataLen, imageType, nSetNoAbsoluteBlack ? 1 : 0),
                      "");
}

// Only the rotation is checked here; the symbology is passed on as given. The setting goes to the
// thread's canvas object, so it has to be made on the thread that draws the bar code.
int M420QeSetBarCodeParaOrg(int nSymbology, bool nHumanRead, int nRotation) {
    OP_FRAME("M420QeSetBarCodeParaOrg");
    frame.Param("nSymbology", nSymbology);
    frame.Param("nHumanRead", nHumanRead);
    frame.Param("nRotation", nRotation);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (!Angle(nRotation)) return PrtLogFail(kRange, "\xCC\xF5\xC2\xEB\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    PDSetBarCodeParameter(h, nSymbology, nHumanRead, nRotation);
    return PrtLogFail(0, "");
}

namespace {
// Shared body of the bar code and QR code functions, which differ only in the message for a zero
// size and in the engine call.
int DrawCode(bool qr, double x, double y, double w, double h, const char* data, bool noAbsoluteBlack) {
    if (!data) return PrtLogFail(kNull, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    PDHandle hd = nullptr;
    if (int r = Ready(hd)) return r;
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    // Unlike an image, a code may not be 0 by 0 even at the origin.
    if (!(w > 0) || !(h > 0)) return PrtLogFail(kRange, qr ? "\xB6\xFE\xCE\xAC\xC2\xEB\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0" : "\xCC\xF5\xC2\xEB\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    if (int r = CardArea(hd, x, y, w, h)) return r;
    const int px = MmToPixel300(x), py = MmToPixel300(y), pw = MmToPixel300(w), ph = MmToPixel300(h);
    const int r = qr ? PDDrawQRCode(hd, px, py, pw, ph, data, noAbsoluteBlack ? 1 : 0)
                     : PDDrawBarCode(hd, px, py, pw, ph, data, noAbsoluteBlack ? 1 : 0);
    return PrtLogFail(r, "");
}
}  // namespace

int M420QeDrawBarCodeOrg(double x, double y, double w, double h, const char* szData, bool nSetNoAbsoluteBlack) {
    OP_FRAME("M420QeDrawBarCodeOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dWidth", w);
    frame.Param("dHeight", h);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return DrawCode(false, x, y, w, h, szData, nSetNoAbsoluteBlack);
}

// Levels run from 1 to 4; 0 is not taken as a default but refused.
int M420QeSetQrCodeParaOrg(int iErrorCorrectLevel) {
    OP_FRAME("M420QeSetQrCodeParaOrg");
    frame.Param("iErrorCorrectLevel", iErrorCorrectLevel);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (iErrorCorrectLevel < 1 || iErrorCorrectLevel > 4) return PrtLogFail(kRange, "\xB6\xFE\xCE\xAC\xC2\xEB\xC8\xDD\xB4\xED\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[1,4]");
    PDSetQrCodeParameter(h, iErrorCorrectLevel);
    return PrtLogFail(0, "");
}

int M420QeDrawQRCodeOrg(double x, double y, double w, double h, const char* szData, bool nSetNoAbsoluteBlack) {
    OP_FRAME("M420QeDrawQRCodeOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dWidth", w);
    frame.Param("dHeight", h);
    frame.Param("szData", szData);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    return DrawCode(true, x, y, w, h, szData, nSetNoAbsoluteBlack);
}

int M420QeSetImgSharpLvOrg(char cSharpLv) {
    OP_FRAME("M420QeSetImgSharpLvOrg");
    frame.Param("cSharpLv", cSharpLv);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    // Going through unsigned char gives the same result whether char is signed or not: -1 becomes
    // 255 and is refused. What passes is 0 to 10, so the later cast to int8_t loses nothing.
    if (static_cast<unsigned char>(cSharpLv) > 10) return PrtLogFail(kRange, "\xC8\xF1\xB6\xC8\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,10]");
    PDSetImgSharpLv(h, static_cast<int8_t>(cSharpLv));
    return PrtLogFail(0, "");
}

int M420QeSetTextRotationOrg(int nRotation) {
    OP_FRAME("M420QeSetTextRotationOrg");
    frame.Param("nRotation", nRotation);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (!Angle(nRotation)) return PrtLogFail(kRange, "\xCE\xC4\xB1\xBE\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    PDSetTextRotation(h, nRotation);
    return PrtLogFail(0, "");
}

int M420QeSetTextIsStrongOrg(bool nStrong) {
    OP_FRAME("M420QeSetTextIsStrongOrg");
    frame.Param("nStrong", nStrong);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    PDSetTextIsStrong(h, nStrong ? 1 : 0);
    return PrtLogFail(0, "");
}

// The weight is a separate setting from M420QeSetTextIsStrongOrg: neither call changes the other's
// value here.
int M420QeSetTextFontWeightOrg(int nFontWeights) {
    OP_FRAME("M420QeSetTextFontWeightOrg");
    frame.Param("nFontWeights", nFontWeights);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (nFontWeights < 1 || nFontWeights > 5) return PrtLogFail(kRange, "\xBC\xD3\xB4\xD6\xB3\xCC\xB6\xC8\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[1,5]");
    PDSetTextFontWeight(h, nFontWeights);
    return PrtLogFail(0, "");
}

int M420QeSetTextIsItalicOrg(bool nItalic) {
    OP_FRAME("M420QeSetTextIsItalicOrg");
    frame.Param("nItalic", nItalic);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    PDSetTextIsItalic(h, nItalic ? 1 : 0);
    return PrtLogFail(0, "");
}

int M420QeSetTextIsUnderlineOrg(bool nUnderline) {
    OP_FRAME("M420QeSetTextIsUnderlineOrg");
    frame.Param("nUnderline", nUnderline);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    PDSetTextIsUnderline(h, nUnderline ? 1 : 0);
    return PrtLogFail(0, "");
}

// Takes the text as UTF-16 and hands the engine the same string by pointer, without a conversion.
int M420QeDrawTextOrg(double x, double y, double w, double h, const std::u16string* szText, bool nSetNoAbsoluteBlack) {
    OP_FRAME("M420QeDrawTextOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("dwidth", w);
    frame.Param("dheight", h);
    frame.Param("nSetNoAbsoluteBlack", nSetNoAbsoluteBlack);
    if (!szText) return PrtLogFail(kNull, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    PDHandle hd = nullptr;
    if (int r = Ready(hd)) return r;
    // An empty, negative or NaN box is refused before the text is logged.
    if (!(w > 0) || !(h > 0)) return PrtLogFail(kRange, "\xCE\xC4\xB1\xBE\xBF\xED\xB8\xDF\xB2\xBB\xC4\xDC\xCE\xAA" "0");
    // The log's %ls needs wchar_t text, so the UTF-16 is widened for this line only. The null test
    // above must stay ahead of it because the string is dereferenced here. The text is logged even
    // when CardArea then refuses the box.
    t710::PrtLogPrintfW(t710::kLogInfo, L"[param--szText]: %ls", t710::Utf16ToWide(*szText).c_str());
    if (int r = CardArea(hd, x, y, w, h)) return r;
    return PrtLogFail(PDDrawTextW(hd, MmToPixel300(x), MmToPixel300(y), MmToPixel300(w), MmToPixel300(h), szText,
                                  nSetNoAbsoluteBlack ? 1 : 0),
                      "");
}

// The full reset, where M420QeCommitCanvasOrg only empties the canvas.
int M420QeClearCanvasOrg() {
    OP_FRAME("M420QeClearCanvasOrg");
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    PDClearCanvas(h);
    PDSetIfClearCanvas(h);
    // Back to landscape, so that later boxes are checked against landscape limits: one of 50 by 80
    // mm, fine in portrait, is refused until portrait is set again.
    PDSetPrintPortrait(h, 0);
    // The flag is shared, so a clear on one thread also affects the next canvas readied on
    // another.
    g_resolutionSent = false;
    ResetRegions();
    return PrtLogFail(0, "");
}

int M420QeSetFontOrg(const std::u16string* szFontName, float fSize) {
    OP_FRAME("M420QeSetFontOrg");
    frame.Param("fSize", fSize);
    if (!szFontName) return PrtLogFail(kNull, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    // The size must be above 0 and at most 62, with 62 itself accepted. The negated comparison
    // also refuses NaN, which a plain test for 0 or less would let through.
    if (!(fSize > 0) || fSize > 62) return PrtLogFail(kRange, "\xD7\xD6\xBA\xC5\xB4\xF3\xD0\xA1\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7\xD6\xB5(0,62]");
    return PrtLogFail(PDSetFont(h, szFontName, fSize), "");
}

namespace {
// Checks red, green and blue in that order and reports the first one out of range. The unsigned
// cast refuses negatives together with values above 255. A valid colour returns 0 without logging,
// leaving the success line to the caller.
int Colour(int r, int g, int b) {
    if (static_cast<unsigned>(r) > 255) return PrtLogFail(kRange, "R\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]");
    if (static_cast<unsigned>(g) > 255) return PrtLogFail(kRange, "G\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]");
    if (static_cast<unsigned>(b) > 255) return PrtLogFail(kRange, "B\xB5\xC4\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,255]");
    return 0;
}
}  // namespace

// Affects text only; bar codes and QR codes take their colour from M420QeSetCodeColorOrg. The
// result variable is called c because r is the red value.
int M420QeSetTextColorOrg(int r, int g, int b) {
    OP_FRAME("M420QeSetTextColorOrg");
    frame.Param("nR", r);
    frame.Param("nG", g);
    frame.Param("nB", b);
    PDHandle h = nullptr;
    if (int c = Ready(h)) return c;
    if (int c = Colour(r, g, b)) return c;
    PDSetTextColor(h, r, g, b);
    return PrtLogFail(0, "");
}

int M420QeSetCodeColorOrg(int r, int g, int b) {
    OP_FRAME("M420QeSetCodeColorOrg");
    frame.Param("nR", r);
    frame.Param("nG", g);
    frame.Param("nB", b);
    PDHandle h = nullptr;
    if (int c = Ready(h)) return c;
    if (int c = Colour(r, g, b)) return c;
    PDSetCodeColor(h, r, g, b);
    return PrtLogFail(0, "");
}

// The four flags are passed on in the order given, and the engine's own code is returned, whereas
// most other text setters here return 0 once their checks pass.
int M420QeSetTextDirectionOrg(bool nLandScape, bool nReverseSequence, bool nAutoLineFeed, bool nLayDown) {
    OP_FRAME("M420QeSetTextDirectionOrg");
    frame.Param("nLandScape", nLandScape);
    frame.Param("nReverseSequence", nReverseSequence);
    frame.Param("nAutoLineFeed", nAutoLineFeed);
    frame.Param("nLayDown", nLayDown);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    return PrtLogFail(PDSetTextDecorate(h, nLandScape, nReverseSequence, nAutoLineFeed, nLayDown), "");
}

// Zero and negative spacings are accepted and passed on unchanged; infinities are refused along
// with NaN.
int M420QeSetSpacingOrg(double lineSpacing, double charSpacing) {
    OP_FRAME("M420QeSetSpacingOrg");
    frame.Param("lineSpacing", lineSpacing);
    frame.Param("charSpacing", charSpacing);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    // No range is given: only a value that is no number is refused.
    if (!std::isfinite(lineSpacing) || !std::isfinite(charSpacing))
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    PDSetSpacing(h, lineSpacing, charSpacing);
    return PrtLogFail(0, "");
}

int M420QeCommitCanvasOrg(char* szImgInfo, int* pImgInfoLen) {
    OP_FRAME("M420QeCommitCanvasOrg");
    frame.Param("szImgInfo", static_cast<void*>(szImgInfo));
    frame.Param("pImgInfoLen", static_cast<void*>(pImgInfoLen));
    if (!szImgInfo || !pImgInfoLen) return PrtLogFail(kNull, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    const int r = PDCommitCanvas(h, szImgInfo, pImgInfoLen);
    // Emptied only after a successful commit, so after a failure the drawing is still there and
    // can be committed again. Orientation, regions and the resolution flag are left alone, ready
    // for the next face or card.
    if (r == 0) PDClearCanvas(h);
    return PrtLogFail(r, "");
}

int M420QeSetAddImageModeOrg(int nMode, int nValueThreshold) {
    OP_FRAME("M420QeSetAddImageModeOrg");
    frame.Param("nMode", nMode);
    frame.Param("nValueThreshold", nValueThreshold);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (static_cast<unsigned>(nMode) > 3) return PrtLogFail(kRange, "\xCD\xBC\xC6\xAC\xB0\xEB\xC9\xAB\xB5\xF7\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,3]");
    // The threshold ends at 250, not 255, and is checked whichever mode is chosen, so callers must
    // pass a valid one even if they only want to change the mode.
    if (static_cast<unsigned>(nValueThreshold) > 250) return PrtLogFail(kRange, "\xE3\xD0\xD6\xB5\xC9\xE8\xD6\xC3\xB7\xB6\xCE\xA7\xD6\xB5\xCE\xAA[0,250]");
    return PrtLogFail(PDSetAddImageMode(h, nMode, nValueThreshold), "");
}

int M420QeSetImageParaOrg(bool nWhiteTransparent, int nRotation, float fScale) {
    OP_FRAME("M420QeSetImageParaOrg");
    frame.Param("nWhiteTransparent", nWhiteTransparent);
    frame.Param("nRotation", nRotation);
    frame.Param("fScale", fScale);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    if (!Angle(nRotation)) return PrtLogFail(kRange, "\xCD\xBC\xC6\xAC\xD0\xFD\xD7\xAA\xBD\xC7\xB6\xC8\xD6\xBB\xC4\xDC" "0\xA1\xA2" "90\xA1\xA2" "180\xBA\xCD" "270");
    // Both ends are accepted, so a scale of exactly 1 passes. The condition is stated positively
    // and then negated so that NaN fails it.
    if (!(fScale >= 1.0f && fScale <= 3.0f)) return PrtLogFail(kRange, "\xCD\xBC\xC6\xAC\xB7\xC5\xB4\xF3\xB1\xB6\xCA\xFD\xB7\xB6\xCE\xA7\xD6\xB5(1,3]");
    PDSetImageParameter(h, nWhiteTransparent, nRotation, fScale);
    return PrtLogFail(0, "");
}

namespace {
// The handle is needed only to learn the orientation for CardArea. Sizes of 0 pass, unlike for
// text and codes, so an empty region can be set on purpose.
int RegionChecks(PDHandle& h, double x, double y, double w, double hgt) {
    if (int r = Ready(h)) return r;
    return CardArea(h, x, y, w, hgt);
}
}  // namespace

int M420QeSetCoatRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase) {
    OP_FRAME("M420QeSetCoatRgnOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", w);
    frame.Param("height", h);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    PDHandle hd = nullptr;
    if (int r = RegionChecks(hd, x, y, w, h)) return r;
    // Regions are handed over in millimetres, without the pixel conversion that the draw functions
    // make.
    return PrtLogFail(card::ImgUtilPrintRgnSet4O(x, y, w, h, isFront, isMeansErase), "");
}

int M420QeSetYmcRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase, bool notPrintMixBlack) {
    OP_FRAME("M420QeSetYmcRgnOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", w);
    frame.Param("height", h);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    frame.Param("NotPrintMixBlack", notPrintMixBlack);
    PDHandle hd = nullptr;
    if (int r = RegionChecks(hd, x, y, w, h)) return r;
    // The mixed-black flag moves from last place to first in this call. Bools and doubles convert
    // into each other silently, so a wrong order here would still compile.
    return PrtLogFail(card::ImgUtilPrintRgnSet4YMC(notPrintMixBlack, x, y, w, h, isFront, isMeansErase), "");
}

int M420QeSetKRgnOrg(double x, double y, double w, double h, bool isFront, bool isMeansErase) {
    OP_FRAME("M420QeSetKRgnOrg");
    frame.Param("x", x);
    frame.Param("y", y);
    frame.Param("width", w);
    frame.Param("height", h);
    frame.Param("isFront", isFront);
    frame.Param("isMeansErase", isMeansErase);
    PDHandle hd = nullptr;
    if (int r = RegionChecks(hd, x, y, w, h)) return r;
    return PrtLogFail(card::ImgUtilPrintRgnSet4K(x, y, w, h, isFront, isMeansErase), "");
}

int M420QeSetPrintRgnAndOffsetOrg(int xoffset, int yoffset, int width, int height, bool isGlobal) {
    OP_FRAME("M420QeSetPrintRgnAndOffsetOrg");
    frame.Param("xoffset", xoffset);
    frame.Param("yoffset", yoffset);
    frame.Param("cardSizeWidth", width);
    frame.Param("cardSizeHeight", height);
    frame.Param("isGlobal", isGlobal);
    PDHandle h = nullptr;
    if (int r = Ready(h)) return r;
    // These are pixels of the 1016 by 656 card, with the same limits in either orientation. The
    // area must end on the card: an offset of 16 with a width of 1000 reaches 1016 and passes, a
    // width of 1001 is refused. The sums are made in 64 bits because a width near the int maximum
    // would overflow before the comparison.
    if (xoffset < 0 || xoffset > 1015 || yoffset < 0 || yoffset > 655 || width <= 0 ||
        static_cast<int64_t>(xoffset) + width > 1016 || height <= 0 || static_cast<int64_t>(yoffset) + height > 656)
        return PrtLogFail(SDK_libVTDirect420_COMM_IsInvalidParameter, "");
    // Offset first, then size, both with the same isGlobal so that they land in the same scope. If
    // the size call fails, the offset has already been changed and nothing here puts it back.
    if (int r = PDSetCommonElementOffsetEx(h, xoffset, yoffset, isGlobal)) return PrtLogFail(r, "");
    return PrtLogFail(PDSetCommonPrintRgnEx(h, width, height, isGlobal), "");
}

// Does not go through Ready, so it needs no canvas object. The range of the offset is left to the
// called function, whose code is returned.
int M420QeSetHalfFilmOffsetOrg(double offset) {
    OP_FRAME("M420QeSetHalfFilmOffsetOrg");
    frame.Param("offset", offset);
    return PrtLogFail(card::ImgUtilSetHalfFilmOffset(offset), "");
}

}  // namespace m420
