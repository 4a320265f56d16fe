/*
 * Keeps the print settings of a card job in the calling thread's record and answers each setter
 * with a status code. GetCardJobParam is the way in to that record: its first call on a thread
 * writes the card defaults, and later calls leave what the setters stored. Region setters pass
 * through AddRegion to the shared AddPrintRegion, which takes the card's resolution, plane shape
 * and error codes from kCardRegions. The rotation, prn output and special-print switches are held
 * outside the record, so they need no job settings to exist.
 */
#include "render/T710CardJobParam.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {
namespace card {

namespace {

// Held once for the process, not per thread like the job settings; atomic so that one thread may
// set it while another reads it.
std::atomic<int> g_spePrint{0};

int Round300(double mm) { return RoundDots(mm, 300.0); }

// Declares a local and may return from the enclosing function, so it must come first in a function
// returning int; the frame then lives until that function ends.
#define CARD_SCOPE(name)                                 \
    T710OpFrame frame(name);                             \
    if (frame.status() != 0) return frame.status()

const char kNegative[] = "iXPixel\xBA\xCD" "iYPixel\xB2\xBB\xBF\xC9\xC4\xDC\xCE\xAA\xB8\xBA\xCA\xFD";

// The 300-dpi card plane; the colour planes of a side hold as many lines
// per dot as its colour data mode.
void CardPlane(const ImgUtilJobParam& job, Panel panel, int side, RegionPlane& out) {
    out.turnBytes = kPlaneBytes;
    // With colourDataMode 2 a colour plane has 1016 * 2 = 2032 lines; the other panels stay at
    // 1016 whatever the side's modes are.
    out.lineFactor = panel == Panel::Colour ? job.card[side].colourDataMode : 1;
    out.lines = static_cast<int64_t>(kPlaneLines) * out.lineFactor;
    out.bytes = kPlaneBytes;
}

const RegionRules kCardRegions = {300.0,        &GetCardJobParam,     kJobNoDrawObject, kJobNoSettings,
                                  kJobInvalidParameter, kNegative, &CardPlane};

// kind carries notPrintMixBlack for the colour panel; the black and overlay callers pass 0.
int AddRegion(Panel panel, uint8_t kind, double x, double y, double w, double h, uint8_t isFront,
              uint8_t isMeansErase) {
    return AddPrintRegion(kCardRegions, panel, kind, x, y, w, h, isFront, isMeansErase);
}

void LogRegion(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase) {
    PrtLogParam("x", x);
    PrtLogParam("y", y);
    PrtLogParam("w", w);
    PrtLogParam("h", h);
    PrtLogParam("isFront", isFront);
    PrtLogParam("isMeansErase", isMeansErase);
}

}  // namespace

ImgUtilJobParam* GetCardJobParam() {
    ImgUtilJobParam* p = GetTLSImgUtil(false);
    if (p && !p->cardDefaults) {
        // Marks the record so the defaults go in once; without it every setter's call here would
        // wipe the halfPanelOffset stored before.
        p->cardDefaults = true;
        p->colourLines = p->blackLines = p->waterMarkWidth = kPlaneLines;
        p->colourBytes = p->blackBytes = p->waterMarkHeight = kPlaneBytes;
        p->overlayErase[0] = p->overlayErase[1] = 1;
        p->halfPanelOffset = 0;
        p->jobCounter = 0;
    }
    return p;
}

int ImgUtilSetHalfFilmOffset(double mm) {
    CARD_SCOPE("ImgUtilSetHalfFilmOffset");
    PrtLogParam("offset", mm);
    ImgUtilJobParam* p = GetCardJobParam();
    if (!p) return PrtLogFail(kJobNoSettings, "");
    // The finite test has to be explicit: NaN compares false against both limits and would
    // otherwise reach the rounding.
    if (!std::isfinite(mm) || mm > kMaxHalfFilmOffsetMm) return HalfFilmOffsetRefused();
    // Below 0 the colour planes would read before the image.
    if (mm < 0) return PrtLogFail(kJobInvalidParameter, "");
    // Stored as whole dots at 300 dpi, no longer in millimetres.
    p->halfPanelOffset = Round300(mm);
    return PrtLogFail(0, "");
}

int ImgUtilPrintRgnSet4O(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase) {
    CARD_SCOPE("ImgUtilPrintRgnSet4O");
    LogRegion(x, y, w, h, isFront, isMeansErase);
    return AddRegion(Panel::Overlay, 0, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilPrintRgnSet4YMC(uint8_t notPrintMixBlack, double x, double y, double w, double h, uint8_t isFront,
                           uint8_t isMeansErase) {
    CARD_SCOPE("ImgUtilPrintRgnSet4YMC");
    PrtLogParam("NotPrintMixBlack", notPrintMixBlack);
    LogRegion(x, y, w, h, isFront, isMeansErase);
    return AddRegion(Panel::Colour, notPrintMixBlack, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilPrintRgnSet4K(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase) {
    CARD_SCOPE("ImgUtilPrintRgnSet4K");
    LogRegion(x, y, w, h, isFront, isMeansErase);
    return AddRegion(Panel::Black, 0, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilSetResolutionType(int ymcType, int kType, int IsFace) {
    CARD_SCOPE("ImgUtilSetResolutionType");
    PrtLogParam("ymcType", ymcType);
    PrtLogParam("kType", kType);
    PrtLogParam("IsFace", IsFace);
    ImgUtilJobParam* p = GetCardJobParam();
    if (!p) return PrtLogFail(kJobNoSettings, "");
    // Only the exact value 1 selects slot 1; any other number, 2 or -1 included, selects slot 0.
    ImgUtilJobParam::CardSide& s = p->card[IsFace == 1 ? 1 : 0];
    // An accepted type is also the line multiplier, so 2 gives 2 * 1016 = 2032. The colour values
    // are stored before kType is examined, so a refused kType leaves the new colour type in place.
    const int colourLines = ymcType == 1 ? 1016 : ymcType == 2 ? 2032 : 0;
    if (colourLines == 0) return PrtLogFail(kJobResolutionNotFound, "");
    s.colourLines = s.colourRegionLines = colourLines;
    s.colourDataMode = s.colourRegionMode = ymcType;
    // Black also accepts 4, giving 4064 lines; 3 is refused.
    const int blackLines = kType == 1 ? 1016 : kType == 2 ? 2032 : kType == 4 ? 4064 : 0;
    if (blackLines == 0)
        return PrtLogFail(kJobResolutionNotFound, "\xC3\xBB\xD3\xD0\xB6\xD4\xD3\xA6\xB5\xC4\xB7\xD6\xB1\xE6\xC2\xCA\xC0\xE0\xD0\xCD");
    s.blackLines = s.blackRegionLines = blackLines;
    s.blackDataMode = s.blackRegionMode = kType;
    return PrtLogFail(0, "");
}

int ImgUtilIsNeedRotate180(int flag) {
    CARD_SCOPE("ImgUtilIsNeedRotate180");
    PrtLogParam("flag", flag);
    SharedEngineConfig().rotate180 = flag != 0;
    return PrtLogFail(0, "");
}

int ImgUtilIsNeedPrnOutput(int flag) {
    CARD_SCOPE("ImgUtilIsNeedPrnOutput");
    PrtLogParam("flag", flag);
    SharedEngineConfig().prnOutput = flag != 0;
    return PrtLogFail(0, "");
}

int ImgUtilSetFilmOpt(uint8_t isWrite, unsigned key, char* value, unsigned valueLen) {
    CARD_SCOPE("ImgUtilSetFilmOpt");
    PrtLogParam("isWrite", isWrite);
    PrtLogParam("key", key);
    PrtLogParam("value", value);
    PrtLogParam("valueLen", valueLen);
    // Called for its effect as well as the null check: the card defaults are in the record before
    // the shared setter runs.
    if (!GetCardJobParam()) return PrtLogFail(kJobNoSettings, "");
    // The VTDRAW:: qualifier is required, since the bare name would find this same function and
    // recurse without end.
    return VTDRAW::ImgUtilSetFilmOpt(isWrite, key, value, valueLen);
}

int SetRibbonSpePrint(int isSpePrint) {
    CARD_SCOPE("SetRibbonSpePrint");
    PrtLogParam("isSpePrint", isSpePrint);
    g_spePrint = isSpePrint;
    return PrtLogFail(0, "");
}

int RibbonSpePrint() { return g_spePrint.load(); }

// Leading digits are enough: "12ab" gives 12, while "ab" or an empty value gives the fallback. A
// number out of range is clamped and does not fall back, so "3000000000" gives 2147483647.
int FilmOptionNumber(const ImgUtilJobParam& job, unsigned key, int fallback) {
    auto it = job.filmOptions.find(key);
    if (it == job.filmOptions.end() || it->second.empty()) return fallback;
    char* end = nullptr;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // strtol leaves end at the start of the text when it converts nothing, which tells such text
    // apart from a real "0".
    if (end == it->second.c_str()) return fallback;
    // By value: a number past int keeps its sign rather than its low bits.
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
