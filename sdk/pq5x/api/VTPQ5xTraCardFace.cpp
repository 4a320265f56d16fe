// Translation routines of a card face: its settings and styles, its drawing
// elements, and the one print request that previews or prints it.
#define VT_LOG_SOURCE "VTPQ5xTra"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>

#include "api/TextOut.h"
#include "api/TraFrame.h"
#include "api/VTPQ5xTra.h"

namespace vtpq5x {

using namespace tra;

namespace {

// Places in the records.
namespace comm {
// These numbers index the m_text of a context record, so they must follow the record's own order.
// A wrong one still compiles and sends one setting under the name of another.
constexpr size_t kOrientation = 1, kRotate = 2;
}
namespace algo {
// Values in this record have no pending form: the setters write them straight into the context,
// where they stay until set again.
constexpr size_t kIcm = 1, kSharp = 4, kContrast = 5, kLightness = 6, kSaturation = 7;
}
namespace prn {
// All five go out under RibbonEdit|RibbonFilm, but kTransferMode only in a request that prints; a
// preview leaves it out.
constexpr size_t kColorSplit = 0, kFilmOffset = 1, kImageOffset = 2, kDataCompress = 3, kTransferMode = 4;
}
namespace text {
// kCharSpacing and kCharSpacingUnit belong together, as do kRotate and kAnchor. Setters that write
// both must use the same nTemporary for the two, or a pending number would be read with a lasting
// unit.
constexpr size_t kFontName = 5, kFontSize = 6, kBold = 7, kItalic = 8, kColor = 10, kRotate = 13, kAnchor = 14,
                 kStrMode = 15, kAutoLineFeed = 16, kLineSpacing = 17, kCharSpacing = 18, kCharSpacingUnit = 19,
                 kNoPadding = 20;
}
namespace code {
// These slots are for m_barCode and m_barCodeTemp only.
constexpr size_t kNeedExplain = 6, kRotate = 7, kColor = 8, kAnchor = 9;
// The QR records are laid out differently: slot 7 is the colour here but the rotation in the
// bar-code record. A constant used on the wrong record would silently overwrite another setting.
constexpr size_t kEcLevel = 5, kQrRotate = 6, kQrColor = 7, kQrAnchor = 8;  // in the QR records
}
namespace image {
// An image takes all of these. A rectangle shares the record but takes only kWhiteTransparent,
// kRotate and kAnchor, so pending halftone and move settings wait for the next image.
constexpr size_t kWhiteTransparent = 7, kHalftone = 8, kThreshold = 9, kRotate = 10, kAnchor = 11, kMoveType = 12,
                 kMoveTo = 13;
}

// A number no setting or drawing takes: no number, or infinite (it would
// reach integer conversions of the drawing undefined). Every finite value is
// kept; the print handler judges it.
constexpr int kBadValue = 110;

// NaN and both infinities fail, while a huge finite number such as 1e300 passes. The drawing
// functions call this on their raw arguments before any number is turned into text.
bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Gives "R,G,B" in decimal and drops the alpha byte: 0xFF102030 becomes "16,32,48". The value is
// made unsigned first so that a colour with a high alpha, negative as an int, shifts without sign
// bits.
std::string ColorText(int argb) {
    const uint32_t v = static_cast<uint32_t>(argb);
    return VTFormatString("%u,%u,%u", (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A style setting: the current style for nTemporary 0, else the pending one.
template <class Cur, class Pend>
void Put(Cur& current, Pend& pending, int nTemporary, size_t slot, const std::string& value) {
    // Writing the current style does not clear a pending value in the same slot; that one still
    // wins for the next element that takes it.
    if (nTemporary == 0)
        current.m_text[slot] = value;
    else
        pending.Set(slot, value);
}

// The setting an element takes: pending when present (consumed), else current.
template <class Cur, class Pend>
std::string Take(Cur& current, Pend& pending, size_t slot) {
    // The current text is passed as the fallback. Taking changes the pending record, so each slot
    // must be taken once per element: a second Take would give the current style instead.
    return pending.Take(slot, current.m_text[slot]);
}

// The common steps of a setter: entry line, the null text, the handle; then
// `work` on the context.
template <class Work, class... Args>
int Setter(const char* name, const char* requiredText, bool hasText, VTPQ5x_HANDLE h, Work work, Args&&... args) {
    // The scope opens before any check, so a refused call has its entry line too. The checks then
    // run in a fixed order, and the first that fails decides the code.
    Scope s(VT_LOG_LEVEL_DEBUG, name, "ullCFCHdl", h, std::forward<Args>(args)...);
    // hasText tells a setter without text from one whose caller passed null; requiredText alone
    // would be null in both cases.
    if (hasText && !requiredText) return s.Done(100);
    if (!h) return s.Done(106);
    auto ctx = CardFace(h);
    // A non-zero handle that finds no card face gives 113, apart from the 106 of a zero handle.
    // From here on `work` can use the context without a check of its own.
    if (!ctx) return s.Done(113);
    return s.Done(work(*ctx));
}

// For setters without a text argument: it passes hasText false, so the 100 check cannot fire.
template <class Work, class... Args>
int Plain(const char* name, VTPQ5x_HANDLE h, Work work, Args&&... args) {
    return Setter(name, nullptr, false, h, work, std::forward<Args>(args)...);
}

}  // namespace

// ---- settings and styles

int TraCFCRes_SetPrnDirMultiple(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nMultiple) {
    return Setter(
        "TraCFCRes_SetPrnDirMultiple", szCanvasName, true, ullCFCHdl,
        [&](CCardFaceContext& c) {
            // Any other multiple leaves the print handler's default.
            const char* res = nMultiple == 1 ? "300" : nMultiple == 2 ? "600" : nMultiple == 4 ? "1200" : "";
            // The canvas is named in the context here, and BuildPrintRequest later asks for its
            // creation with this resolution. With nMultiple 2 the text is "600".
            AddSliceToCardFace(&c, szCanvasName, res);
            return 0;
        },
        VT_ARG(szCanvasName), VT_ARG(nMultiple));
}

// Unlike the other style setters this one sends a request at once, whatever nTemporary is, and can
// therefore fail with the print handler's code.
int TraCFCDraw_SetTextFontName(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szFontName) {
    return Setter(
        "TraCFCDraw_SetTextFontName", szFontName, true, ullCFCHdl,
        [&](CCardFaceContext& c) {
            // The font must be usable on this thread's draw context first.
            CJsonDoc req;
            req.SetValue(1, "Cmd", "DrawText_SetFont");
            req.SetValue(0, "FontName", szFontName);
            req.SetValue(0, "FontSize", "");
            Reply reply;
            // The name is stored only after the handler accepted the font. On failure the old font
            // stays in both the current and the pending style, and later texts still use it.
            const int r = Send(req, reply);
            if (r == 0) Put(c.m_text, c.m_textTemp, nTemporary, text::kFontName, szFontName);
            return r;
        },
        VT_ARG(nTemporary), VT_ARG(szFontName));
}

// Builds one setter per use. `valid` is tested inside the work, so a bad handle is reported before
// a bad number, and `form` turns the argument into text only once it has passed.
#define VT_TEXT_SETTER(Fn, Type, arg, slot, form, valid)                                                  \
    int Fn(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, Type arg) {                                             \
        return Plain(                                                                                      \
            #Fn, ullCFCHdl,                                                                                \
            [&](CCardFaceContext& c) {                                                                     \
                if (!(valid)) return kBadValue;                                                            \
                Put(c.m_text, c.m_textTemp, nTemporary, slot, form(arg));                                  \
                return 0;                                                                                  \
            },                                                                                             \
            VT_ARG(nTemporary), VT_ARG(arg));                                                              \
    }

// Only the settings given as double need the finite test. The integer ones pass `true` and are
// stored as given, so an odd value is first judged when the print handler reads the request.
VT_TEXT_SETTER(TraCFCDraw_SetTextFontSize, double, dbFontSize, text::kFontSize, VTDoubleToStr,
               std::isfinite(dbFontSize))
VT_TEXT_SETTER(TraCFCDraw_SetTextBold, int, nIsBold, text::kBold, VTIntToStr, true)
VT_TEXT_SETTER(TraCFCDraw_SetTextItalic, int, nIsItalic, text::kItalic, VTIntToStr, true)
VT_TEXT_SETTER(TraCFCDraw_SetTextAutoLineFeed, int, nIsAutoLineFeed, text::kAutoLineFeed, VTIntToStr, true)
VT_TEXT_SETTER(TraCFCDraw_SetTextColor, int, nARGB, text::kColor, ColorText, true)
VT_TEXT_SETTER(TraCFCDraw_SetTextLineSpacing, double, dSpacing, text::kLineSpacing, VTDoubleToStr,
               std::isfinite(dSpacing))
VT_TEXT_SETTER(TraCFCDraw_SetTextCharSpacing, double, dSpacing, text::kCharSpacing, VTDoubleToStr,
               std::isfinite(dSpacing))
VT_TEXT_SETTER(TraCFCDraw_SetTextNoPadding, int, nPaddingPos, text::kNoPadding, VTIntToStr, true)
#undef VT_TEXT_SETTER

namespace {

// Shared by the point and millimetre forms. The caller supplies the finished text, while dv
// carries the raw number for the finite test and for the entry line under argName.
int CharSpacing(const char* name, VTPQ5x_HANDLE h, int nTemporary, const std::string& value, const char* unit,
                const char* argName, double dv) {
    return Plain(
        name, h,
        [&](CCardFaceContext& c) {
            // The test stands before both writes, so a refused number leaves the old spacing and
            // its unit together.
            if (!std::isfinite(dv)) return kBadValue;
            Put(c.m_text, c.m_textTemp, nTemporary, text::kCharSpacing, value);
            Put(c.m_text, c.m_textTemp, nTemporary, text::kCharSpacingUnit, unit);
            return 0;
        },
        VT_ARG(nTemporary), argName, dv);
}

}  // namespace

// Unit text "1" stands for points; the millimetre form sends "2" and the pixel form "0".
int TraCFCDraw_SetTextCharSpacingByPt(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) {
    return CharSpacing("TraCFCDraw_SetTextCharSpacingByPt", ullCFCHdl, nTemporary, VTDoubleToStr(dSpacing), "1",
                       "dSpacing", dSpacing);
}
int TraCFCDraw_SetTextCharSpacingByMM(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, double dSpacing) {
    return CharSpacing("TraCFCDraw_SetTextCharSpacingByMM", ullCFCHdl, nTemporary, VTDoubleToStr(dSpacing), "2",
                       "dSpacing", dSpacing);
}
// The pixel form takes an int, which is always finite, so it writes the two slots itself without
// going through CharSpacing.
int TraCFCDraw_SetTextCharSpacingByPx(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nSpacing) {
    return Plain(
        "TraCFCDraw_SetTextCharSpacingByPx", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_text, c.m_textTemp, nTemporary, text::kCharSpacing, VTIntToStr(nSpacing));
            Put(c.m_text, c.m_textTemp, nTemporary, text::kCharSpacingUnit, "0");
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nSpacing));
}

// Angle and anchor are written with the same nTemporary, so a pending rotation brings its own
// anchor point and both are used up by the same text.
int TraCFCDraw_SetTextRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) {
    return Plain(
        "TraCFCDraw_SetTextRotation", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_text, c.m_textTemp, nTemporary, text::kRotate, VTIntToStr(nAngle));
            Put(c.m_text, c.m_textTemp, nTemporary, text::kAnchor, VTIntToStr(nAnchorPoint));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nAngle), VT_ARG(nAnchorPoint));
}

// The mode is sent as a word: 0 is "String" and every other number "Char".
int TraCFCDraw_SetTextStrMode(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nStrMode) {
    return Plain(
        "TraCFCDraw_SetTextStrMode", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_text, c.m_textTemp, nTemporary, text::kStrMode, nStrMode == 0 ? "String" : "Char");
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nStrMode));
}

// The setter is not told which kind of code comes next, so it writes the colour to both records,
// each with its own slot number.
int TraCFCDraw_SetCodeColor(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nARGB) {
    return Plain(
        "TraCFCDraw_SetCodeColor", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_barCode, c.m_barCodeTemp, nTemporary, code::kColor, ColorText(nARGB));
            Put(c.m_qrCode, c.m_qrCodeTemp, nTemporary, code::kQrColor, ColorText(nARGB));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nARGB));
}

// Four writes keep angle and anchor paired in both records; the bar-code slots are 7 and 9, the QR
// slots 6 and 8.
int TraCFCDraw_SetCodeRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) {
    return Plain(
        "TraCFCDraw_SetCodeRotation", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_barCode, c.m_barCodeTemp, nTemporary, code::kRotate, VTIntToStr(nAngle));
            Put(c.m_barCode, c.m_barCodeTemp, nTemporary, code::kAnchor, VTIntToStr(nAnchorPoint));
            Put(c.m_qrCode, c.m_qrCodeTemp, nTemporary, code::kQrRotate, VTIntToStr(nAngle));
            Put(c.m_qrCode, c.m_qrCodeTemp, nTemporary, code::kQrAnchor, VTIntToStr(nAnchorPoint));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nAngle), VT_ARG(nAnchorPoint));
}

int TraCFCDraw_SetBarCodeExpl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nExplanation) {
    return Plain(
        "TraCFCDraw_SetBarCodeExpl", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_barCode, c.m_barCodeTemp, nTemporary, code::kNeedExplain, VTIntToStr(nExplanation));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nExplanation));
}

// Goes to the QR record only. TraDrawBarCode takes it for two-dimensional codes, so a pending
// level outlives any one-dimensional code drawn first.
int TraCFCDraw_SetBarCodeEcLvl(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nErrorCorrectLevel) {
    return Plain(
        "TraCFCDraw_SetBarCodeEcLvl", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_qrCode, c.m_qrCodeTemp, nTemporary, code::kEcLevel, VTIntToStr(nErrorCorrectLevel));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nErrorCorrectLevel));
}

// Rectangles read these two slots as well, so a pending rotation goes to whichever comes first,
// the next image or the next rectangle.
int TraCFCDraw_SetImageRotation(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAngle, int nAnchorPoint) {
    return Plain(
        "TraCFCDraw_SetImageRotation", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kRotate, VTIntToStr(nAngle));
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kAnchor, VTIntToStr(nAnchorPoint));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nAngle), VT_ARG(nAnchorPoint));
}

// The threshold is stored with any algorithm; whether it has an effect is left to the print
// handler.
int TraCFCDraw_SetImageHalftoneAlgo(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, int nAlgorithm, int nThreshold) {
    return Plain(
        "TraCFCDraw_SetImageHalftoneAlgo", ullCFCHdl,
        [&](CCardFaceContext& c) {
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kHalftone, VTIntToStr(nAlgorithm));
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kThreshold, VTIntToStr(nThreshold));
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(nAlgorithm), VT_ARG(nThreshold));
}

int TraCFCDraw_SetImageContentMove(VTPQ5x_HANDLE ullCFCHdl, int nTemporary, const char* szCanvasNames, int nType) {
    return Setter(
        "TraCFCDraw_SetImageContentMove", szCanvasNames, true, ullCFCHdl,
        [&](CCardFaceContext& c) {
            // The target canvas is named now, so that it is among the canvases created by the
            // request even if nothing is drawn on it directly.
            AddSliceToCardFace(&c, szCanvasNames, "");
            const char* type = nType == 1 ? "CreateMask" : nType == 2 ? "CopyBlackOnly" : nType == 3 ? "CutBlackOnly" : "";
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kMoveType, type);
            Put(c.m_image, c.m_imageTemp, nTemporary, image::kMoveTo, szCanvasNames);
            return 0;
        },
        VT_ARG(nTemporary), VT_ARG(szCanvasNames), VT_ARG(nType));
}

int TraCFCRgn_SetPrintable(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasName, int nPrintable, double dbX, double dbY,
                           double dbW, double dbH, int nColorExclusion) {
    return Setter(
        "TraCFCRgn_SetPrintable", szCanvasName, true, ullCFCHdl,
        [&](CCardFaceContext& c) {
            // Tested before the document is begun, so a refused region leaves the list as it was.
            if (!AllFinite({dbX, dbY, dbW, dbH})) return kBadValue;
            CJsonDoc doc;
            doc.SetValue(1, "Slice", szCanvasName);
            doc.SetValue(0, "Type", nPrintable ? "Add" : "Sub");
            doc.SetValue(0, "x", VTDoubleToStr(dbX));
            doc.SetValue(0, "y", VTDoubleToStr(dbY));
            doc.SetValue(0, "w", VTDoubleToStr(dbW));
            doc.SetValue(0, "h", VTDoubleToStr(dbH));
            // -1 is also the int value of opaque white. To exclude white, pass 0x00FFFFFF: it
            // differs from -1, and ColorText drops the alpha and gives "255,255,255".
            if (std::string(szCanvasName) == "YMC" && nColorExclusion != -1) {
                CJsonDoc color;
                color.SetValue(1, "Color", ColorText(nColorExclusion));
                doc.SetValue(0, "ColorExclude", color.GetValue(""), true);
            }
            // Regions are kept as finished JSON text in the order of the calls, and
            // BuildPrintRequest sends them in that order each time the face is used.
            c.m_vecRgnText.push_back(doc.GetValue(""));
            return 0;
        },
        VT_ARG(szCanvasName), VT_ARG(nPrintable), VT_ARG(dbX), VT_ARG(dbY), VT_ARG(dbW), VT_ARG(dbH),
        VT_ARG(nColorExclusion));
}

int TraCFCImg_SetICM(VTPQ5x_HANDLE ullCFCHdl, int nICM) {
    return Plain(
        "TraCFCImg_SetICM", ullCFCHdl,
        [&](CCardFaceContext& c) {
            c.m_algorithm.m_text[algo::kIcm] = VTIntToStr(nICM);
            return 0;
        },
        VT_ARG(nICM));
}

int TraCFCImg_SetImageEffects(VTPQ5x_HANDLE ullCFCHdl, unsigned int unSettingItem, int nSettingVal) {
    return Plain(
        "TraCFCImg_SetImageEffects", ullCFCHdl,
        [&](CCardFaceContext& c) {
            // The order of this table is the public numbering of the items: item 2 is lightness,
            // slot 6. Reordering it would change the meaning of callers' numbers.
            static const size_t kSlots[] = {algo::kSharp, algo::kContrast, algo::kLightness, algo::kSaturation};
            // The item is unsigned, so this one bound covers every index outside the table.
            if (unSettingItem < 4) c.m_algorithm.m_text[kSlots[unSettingItem]] = VTIntToStr(nSettingVal);
            return 0;
        },
        VT_ARG(unSettingItem), VT_ARG(nSettingVal));
}

// `body` is pasted as a statement after the check. A comma in it outside parentheses would be read
// as the start of the next macro argument.
#define VT_PRN_SETTER(Fn, Type, arg, body, valid)                 \
    int Fn(VTPQ5x_HANDLE ullCFCHdl, Type arg) {                    \
        return Plain(                                             \
            #Fn, ullCFCHdl,                                       \
            [&](CCardFaceContext& c) {                            \
                if (!(valid)) return kBadValue;                   \
                body;                                             \
                return 0;                                         \
            },                                                    \
            VT_ARG(arg));                                         \
    }

// These values go into the context directly and have no pending form, so they hold for every later
// preview or print of the face. Only the two offsets can be refused, as NaN or infinite.
VT_PRN_SETTER(TraCFCPrn_SetRbnSplit, int, nRbnSplit, c.m_printSettings.m_text[prn::kColorSplit] = VTIntToStr(nRbnSplit),
              true)
VT_PRN_SETTER(TraCFCPrn_SetRbnOffset, double, dbRbnOffset,
              c.m_printSettings.m_text[prn::kFilmOffset] = VTDoubleToStr(dbRbnOffset), std::isfinite(dbRbnOffset))
VT_PRN_SETTER(TraCFCPrn_SetImageOffset, double, dbImageOffset,
              c.m_printSettings.m_text[prn::kImageOffset] = VTDoubleToStr(dbImageOffset), std::isfinite(dbImageOffset))
VT_PRN_SETTER(TraCFCPrn_SetPrnDataCompress, int, nDataCompress,
              c.m_printSettings.m_text[prn::kDataCompress] = VTIntToStr(nDataCompress), true)
// 0 changes nothing; any other value turns the face half round.
VT_PRN_SETTER(TraCFCPrn_SetPrnRotation, int, nRotation, if (nRotation) c.m_comm.m_text[comm::kRotate] = "180", true)
VT_PRN_SETTER(TraSetPrintMode, int, nMode, c.m_nPrintMode = nMode, true)
VT_PRN_SETTER(TraSetTransferMode, int, nMode, c.m_printSettings.m_text[prn::kTransferMode] = VTIntToStr(nMode), true)
#undef VT_PRN_SETTER

// ---- drawing elements

namespace {

// The common steps of a drawing function; `build` fills the element and
// gives 0 to append it, or a code (nothing appended).
// numbersFinite false refuses the element before its canvas is named.
template <class Build, class... Args>
int Element(const char* name, VTPQ5x_HANDLE h, const char* canvas, bool contentGiven, bool numbersFinite,
            Build build, Args&&... args) {
    // The order of checks is missing canvas or content 100, zero handle 106, unknown handle 113,
    // bad number 110. None of them touches the context, so pending styles survive a refusal.
    Scope s(VT_LOG_LEVEL_DEBUG, name, "ullCFCHdl", h, std::forward<Args>(args)...);
    if (!canvas || !contentGiven) return s.Done(100);
    if (!h) return s.Done(106);
    auto ctx = CardFace(h);
    if (!ctx) return s.Done(113);
    if (!numbersFinite) return s.Done(kBadValue);
    // Naming the canvas comes before `build`, so it stays known to the context even when `build`
    // then refuses the element.
    AddSliceToCardFace(ctx.get(), canvas, "");
    CJsonDoc doc;
    // `build` takes pending styles as it goes, and a non-zero code does not put them back. Of the
    // drawing functions here only TraDrawImage can return one.
    const int r = build(*ctx, doc);
    if (r != 0) return s.Done(r);
    // The element is stored as text with the styles already filled in, so a later style change
    // does not alter elements drawn before it. List order is drawing order.
    ctx->m_vecElementText.push_back(doc.GetValue(""));
    return s.Done(0);
}

void Geometry(CJsonDoc& d, double x, double y) {
    d.SetValue(0, "x", VTDoubleToStr(x));
    d.SetValue(0, "y", VTDoubleToStr(y));
}

// Image and rectangle sizes: both -1 sends both empty.
void Size(CJsonDoc& d, double w, double hgt) {
    // Only the pair counts as "no size". With w -1 and h 20 both numbers are sent as given, the -1
    // included.
    const bool none = w == -1 && hgt == -1;
    d.SetValue(0, "w", none ? std::string() : VTDoubleToStr(w));
    d.SetValue(0, "h", none ? std::string() : VTDoubleToStr(hgt));
}

// Elements that cannot move content still carry both ContentMove fields, and the pending move
// setting is left for an image.
void NoMove(CJsonDoc& d) {
    d.SetValue(0, "ContentMove|Type", "");
    d.SetValue(0, "ContentMove|To", "");
}

}  // namespace

int TraDrawText(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH,
                const char* szText) {
    return Element(
        "TraDrawText", ullCFCHdl, szCanvasNames, szText != nullptr, AllFinite({dbX, dbY, dbW, dbH}),
        [&](CCardFaceContext& c, CJsonDoc& d) {
            // Every style below goes through this helper, so one text uses up all the pending text
            // settings it sends.
            auto take = [&](size_t slot) { return Take(c.m_text, c.m_textTemp, slot); };
            d.SetValue(1, "Type", "Text");
            d.SetValue(0, "Slice", szCanvasNames);
            Geometry(d, dbX, dbY);
            // A width or height of exactly 0 leaves the field out of the element. This differs
            // from images and rectangles, where -1 for both is the mark for no size.
            if (dbW != 0) d.SetValue(0, "w", VTDoubleToStr(dbW));
            if (dbH != 0) d.SetValue(0, "h", VTDoubleToStr(dbH));
            d.SetValue(0, "Color", take(text::kColor));
            d.SetValue(0, "FontName", take(text::kFontName));
            d.SetValue(0, "FontSize", take(text::kFontSize));
            // Both spacings are consumed, empty or not.
            const std::string line = take(text::kLineSpacing), chars = take(text::kCharSpacing);
            // Line and character spacing share one field: "3" and "2" give "3,2". With no line
            // spacing the result is ",2", so the comma still shows that the number is the
            // character spacing.
            std::string spacing = line;
            if (!chars.empty()) spacing += "," + chars;
            d.SetValue(0, "Spacing", spacing);
            d.SetValue(0, "CharSpacingUnit", take(text::kCharSpacingUnit));
            d.SetValue(0, "Rotate", take(text::kRotate));
            d.SetValue(0, "AnchorPoint", take(text::kAnchor));
            d.SetValue(0, "IsBold", take(text::kBold));
            d.SetValue(0, "IsItalic", take(text::kItalic));
            // The line-feed setting is the second part of this field, after a fixed 0; a setting
            // of 1 gives "0,1".
            d.SetValue(0, "Decorate", "0," + take(text::kAutoLineFeed));
            d.SetValue(0, "StrMode", take(text::kStrMode));
            d.SetValue(0, "NoPadding", take(text::kNoPadding));
            d.SetValue(0, "Data", szText);
            NoMove(d);
            return 0;
        },
        VT_ARG(szCanvasNames), VT_ARG(dbX), VT_ARG(dbY), VT_ARG(dbW), VT_ARG(dbH), VT_ARG(szText));
}

int TraDrawBarCode(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH,
                   int nCodeType, const char* szData) {
    return Element(
        "TraDrawBarCode", ullCFCHdl, szCanvasNames, szData != nullptr, AllFinite({dbX, dbY, dbW, dbH}),
        [&](CCardFaceContext& c, CJsonDoc& d) {
            // These two code types are treated as two-dimensional and all others as
            // one-dimensional. The choice sets the element type and which of the two kind-specific
            // settings is sent.
            const bool twoD = nCodeType == 58 || nCodeType == 84;
            // Colour, rotation and anchor come from the bar-code record for both kinds; the QR
            // record supplies only the error-correction level.
            auto take = [&](size_t slot) { return Take(c.m_barCode, c.m_barCodeTemp, slot); };
            d.SetValue(1, "Type", twoD ? "2D-Barcode" : "1D-Barcode");
            d.SetValue(0, "Slice", szCanvasNames);
            Geometry(d, dbX, dbY);
            d.SetValue(0, "w", VTDoubleToStr(dbW));
            d.SetValue(0, "h", VTDoubleToStr(dbH));
            d.SetValue(0, "Color", take(code::kColor));
            d.SetValue(0, "CodeType", VTIntToStr(nCodeType));
            d.SetValue(0, "Rotate", take(code::kRotate));
            d.SetValue(0, "AnchorPoint", take(code::kAnchor));
            // Each kind leaves the other kind's pending setting in place.
            if (twoD)
                d.SetValue(0, "ErrorCorrectLevel", Take(c.m_qrCode, c.m_qrCodeTemp, code::kEcLevel));
            else
                d.SetValue(0, "NeedExplain", take(code::kNeedExplain));
            d.SetValue(0, "Data", szData);
            NoMove(d);
            return 0;
        },
        VT_ARG(szCanvasNames), VT_ARG(dbX), VT_ARG(dbY), VT_ARG(dbW), VT_ARG(dbH), VT_ARG(nCodeType), VT_ARG(szData));
}

int TraDrawImage(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW, double dbH,
                 double dbScale, int nImgDataType, const char* szImage, unsigned int unImgDataSize) {
    return Element(
        "TraDrawImage", ullCFCHdl, szCanvasNames, szImage != nullptr, AllFinite({dbX, dbY, dbW, dbH, dbScale}),
        [&](CCardFaceContext& c, CJsonDoc& d) {
            // The styles and the move settings are taken before the image data is looked at, so an
            // image refused further down has already used up its pending settings.
            auto take = [&](size_t slot) { return Take(c.m_image, c.m_imageTemp, slot); };
            d.SetValue(1, "Type", "Image");
            d.SetValue(0, "Slice", szCanvasNames);
            Geometry(d, dbX, dbY);
            Size(d, dbW, dbH);
            // Zero or a negative scale leaves the field out.
            if (dbScale > 0) d.SetValue(0, "Scale", VTDoubleToStr(dbScale));
            d.SetValue(0, "WhiteTransparent", take(image::kWhiteTransparent));
            d.SetValue(0, "HalftoneMethod", take(image::kHalftone));
            d.SetValue(0, "ThresholdValue", take(image::kThreshold));
            d.SetValue(0, "Rotate", take(image::kRotate));
            d.SetValue(0, "AnchorPoint", take(image::kAnchor));
            const std::string moveType = take(image::kMoveType), moveTo = take(image::kMoveTo);
            if (nImgDataType == 0) {
                d.SetValue(0, "ImgLocal", szImage);
            } else if (nImgDataType == 1) {
                // Raw bytes cannot be measured from the pointer, so a size of 0 is treated like
                // missing content.
                if (unImgDataSize == 0) return 100;
                // The Base64 length counted in 64 bits: large sizes cannot
                // wrap the scratch size.
                const uint64_t need = (static_cast<uint64_t>(unImgDataSize) + 2) / 3 * 4 + 1;
                // This bound also keeps both casts to int32_t below in range. The largest size
                // that passes is 805306365 bytes, where need is 1073741821.
                if (need > 0x3FFFFFFEu) return 103;
                // The encoder is given three times the size plus one: a single
                // byte needs more than that and is refused as too short.
                if (static_cast<uint64_t>(unImgDataSize) * 3 + 1 < need) return 103;
                std::string text;
                try {
                    // The size comes from the caller and can ask for about a gigabyte, so a failed
                    // allocation is turned into code 101 instead of leaving the function as an
                    // exception.
                    text.resize(static_cast<size_t>(need));
                } catch (const std::bad_alloc&) {
                    return 101;
                }
                // On entry cap is the room in the buffer, one more than the Base64 characters: for
                // 4 bytes that is 9, for 8 characters.
                int32_t cap = static_cast<int32_t>(need);
                const VTRESULT e = VTBase64Encode(reinterpret_cast<const unsigned char*>(szImage),
                                                  static_cast<int32_t>(unImgDataSize), &text[0], &cap);
                if (e != 0) return static_cast<int>(VTResultCode(e));
                // After the call cap is the length to keep; without this cut the spare room at the
                // end would go into the JSON text.
                text.resize(static_cast<size_t>(cap));
                d.SetValue(0, "ImgBase64", text);
            } else if (nImgDataType == 2) {
                d.SetValue(0, "ImgBase64", szImage);
            }
            d.SetValue(0, "ContentMove|Type", moveType);
            d.SetValue(0, "ContentMove|To", moveTo);
            return 0;
        },
        VT_ARG(szCanvasNames), VT_ARG(dbX), VT_ARG(dbY), VT_ARG(dbW), VT_ARG(dbH), VT_ARG(dbScale),
        VT_ARG(nImgDataType), "szImage", static_cast<const void*>(szImage), VT_ARG(unImgDataSize));
}

int TraDrawRectangle(VTPQ5x_HANDLE ullCFCHdl, const char* szCanvasNames, double dbX, double dbY, double dbW,
                     double dbH) {
    return Element(
        "TraDrawRectangle", ullCFCHdl, szCanvasNames, true, AllFinite({dbX, dbY, dbW, dbH}),
        [&](CCardFaceContext& c, CJsonDoc& d) {
            // A rectangle has no style record of its own and borrows the image one, so drawing it
            // uses up those pending image settings.
            auto take = [&](size_t slot) { return Take(c.m_image, c.m_imageTemp, slot); };
            d.SetValue(1, "Type", "Rectangle");
            d.SetValue(0, "Slice", szCanvasNames);
            Geometry(d, dbX, dbY);
            Size(d, dbW, dbH);
            d.SetValue(0, "WhiteTransparent", take(image::kWhiteTransparent));
            d.SetValue(0, "Rotate", take(image::kRotate));
            d.SetValue(0, "AnchorPoint", take(image::kAnchor));
            NoMove(d);
            return 0;
        },
        VT_ARG(szCanvasNames), VT_ARG(dbX), VT_ARG(dbY), VT_ARG(dbW), VT_ARG(dbH));
}

// ---- preview and print

namespace {

// Turns the whole context into one request. Elements and regions are only read, not removed, so a
// face can be previewed and then printed, or printed again, with the same content.
std::string BuildPrintRequest(CCardFaceContext& c, const char* action, bool printing, int nSyncType, int nTimeout) {
    CJsonDoc d;
    const int mode = c.m_nPrintMode;
    // Modes 2 and 3 both set EraseMode to "1", but mode 2 keeps the PrintCard command and mode 3
    // sends RibbonErase.
    const bool erase = mode == 2 || mode == 3;
    int start = 1;
    // The first value put into a document carries 1 and later ones 0. Mode 1 writes no Cmd, so
    // Orientation becomes the first value and must carry the 1 itself.
    if (mode != 1) {
        d.SetValue(1, "Cmd", mode == 3 ? "RibbonErase" : "PrintCard");
        start = 0;
    }
    d.SetValue(start, "Orientation", c.m_comm.m_text[comm::kOrientation]);
    d.SetValue(0, "Action", action);
    d.SetValue(0, "Rotate", c.m_comm.m_text[comm::kRotate]);
    // A preview has no synchronisation or timeout to pass on, so the zeros TraPreviewCFC gives are
    // never sent.
    if (printing) {
        d.SetValue(0, "SyncType", VTIntToStr(nSyncType));
        d.SetValue(0, "Timeout", VTIntToStr(nTimeout));
    }
    // Each canvas once per request, however often the face is printed.
    c.m_vecSliceText.clear();
    // Fills the list that was just cleared, so it has to run between the clear and the loop that
    // sends the canvases.
    MakeSlicePrnDirResJsons(&c);
    for (const std::string& t : c.m_vecSliceText) d.SetValue(0, "RibbonEdit|CanvasCreation", t, true);
    // The trailing true goes with texts that are JSON documents themselves; the plain settings are
    // sent without it.
    for (const std::string& t : c.m_vecElementText) d.SetValue(0, "RibbonEdit|Draw", t, true);
    for (const std::string& t : c.m_vecRgnText) d.SetValue(0, "RibbonEdit|Rgn", t, true);
    d.SetValue(0, "RibbonEdit|ImgAlgorithm", MakeYMCSliceParamJson(&c), true);
    const auto& p = c.m_printSettings.m_text;
    d.SetValue(0, "RibbonEdit|RibbonFilm|ColorSplit", p[prn::kColorSplit]);
    d.SetValue(0, "RibbonEdit|RibbonFilm|DataCompress", p[prn::kDataCompress]);
    d.SetValue(0, "RibbonEdit|RibbonFilm|FilmOffset", p[prn::kFilmOffset]);
    d.SetValue(0, "RibbonEdit|RibbonFilm|ImageOffset", p[prn::kImageOffset]);
    d.SetValue(0, "RibbonEdit|RibbonFilm|EraseMode", erase ? "1" : "0");
    if (printing) d.SetValue(0, "RibbonEdit|RibbonFilm|TransferMode", p[prn::kTransferMode]);
    return d.GetValue("");
}

int RunText(const std::string& text, Reply& reply) {
    // len is both input and output: it must hold the buffer's room before each call, since the
    // call may change it.
    reply.len = kReplySize;
    return VTPrtFuncWhole(text.c_str(), static_cast<int>(text.size()), reply.buf.data(), &reply.len, &reply.whole);
}

}  // namespace

int TraPreviewCFC(VTPQ5x_HANDLE ullCFCHdl, int nType, char* pImg, int* pImgLen) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraPreviewCFC", VT_ARG(ullCFCHdl), VT_ARG(nType), VT_ARG(pImg), VT_ARG(pImgLen));
    if (!ullCFCHdl) return s.Done(106);
    auto ctx = CardFace(ullCFCHdl);
    if (!ctx) return s.Done(113);
    // Checked after the handle, so a zero or unknown handle is reported first even when the type
    // is wrong too.
    if (nType < 0 || nType > 2) return s.Done(110);
    Reply reply;
    // Types 0 and 2 both ask for "DrawOnly"; they differ only in what is done with the resulting
    // file.
    const int r = RunText(BuildPrintRequest(*ctx, nType == 1 ? "ToPrnFile" : "DrawOnly", false, 0, 0), reply);
    if (r != 0) return s.Done(r);
    CJsonDoc out;
    // A reply that cannot be parsed is not an error here; it just leaves the path empty.
    const std::string path = ParseReply(reply, out) ? out.GetValue("RtnDetail|LocalImg") : std::string();
    if (nType != 2) {
        // No buffer or a short one still succeeds: the path is left out or cut.
        if (!pImg || !pImgLen || path.empty() || *pImgLen <= 0) return s.Done(0);
        CopyCutText(path, pImg, pImgLen);
        return s.Done(0);
    }
    unsigned char* data = nullptr;
    int32_t size = 0;
    const VTRESULT rr = VTReadFileData(path.c_str(), &data, &size);
    // Ownership is taken before the result is checked, so the buffer is freed on every return
    // below. A null pointer is fine, because unique_ptr does not call its deleter for null.
    std::unique_ptr<unsigned char, decltype(&std::free)> owned(data, &std::free);
    if (rr != 0) return s.Done(static_cast<int>(VTResultCode(rr)));
    // An empty file ends in success with the caller's buffer and length untouched.
    if (!data || size <= 0) return s.Done(0);
    // The encoder refuses a missing buffer or length with 100.
    int32_t cap = pImgLen ? *pImgLen : 0;
    // The encoder works on a copy of the length, so the caller's *pImgLen changes only after
    // success. A null pImgLen has already returned with the encoder's error by then.
    const VTRESULT e = VTBase64Encode(data, size, pImg, pImgLen ? &cap : nullptr);
    if (e != 0) return s.Done(static_cast<int>(VTResultCode(e)));
    *pImgLen = cap;
    return s.Done(0);
}

int TraPrintCFC(VTPQ5x_HANDLE ullDevHdl, VTPQ5x_HANDLE ullCFCHdl, int nPrnType, int nCtrlMode, int nSyncType,
                int nTimeout) {
    Scope s(VT_LOG_LEVEL_DEBUG, "TraPrintCFC", VT_ARG(ullDevHdl), VT_ARG(ullCFCHdl), VT_ARG(nPrnType),
            VT_ARG(nCtrlMode), VT_ARG(nSyncType), VT_ARG(nTimeout));
    if (!ullDevHdl) {
        // Only these two types need a printer. Drawing alone goes on without one, and an unknown
        // type falls through to the 110 below.
        if (nPrnType == 0 || nPrnType == 1) return s.Done(106);
    } else {
        auto dev = Device(ullDevHdl);
        if (!dev) return s.Done(113);
        // The request built later carries no device handle, so the connection has to be chosen
        // here, before anything is sent.
        const int b = TraUseConnection(dev->m_sPrinterName.c_str());
        if (b != 0) return s.Done(b);
    }
    if (nPrnType < 0 || nPrnType > 2) return s.Done(110);
    if (!ullCFCHdl) return s.Done(106);
    auto ctx = CardFace(ullCFCHdl);
    if (!ctx) return s.Done(113);
    static const char* const kActions[] = {"ToPrinter", "ToPrnFile", "DrawOnly"};
    // The table is indexed by nPrnType, which is why the range check has to come earlier.
    const std::string request = BuildPrintRequest(*ctx, kActions[nPrnType], true, nSyncType, nTimeout);
    // Each control mode sends the same prepared request through this helper with a fresh reply,
    // and so differs only in the card movements around it.
    auto print = [&] {
        Reply reply;
        return RunText(request, reply);
    };
    // With no card involved, nCtrlMode is ignored, even a value the switch would refuse.
    if (nPrnType != 0) return s.Done(print());
    int r = 0;
    switch (nCtrlMode) {
        case 0: return s.Done(print());
        case 1: {
            int pos = 0;
            if ((r = TraGetCardPos(ullDevHdl, &pos)) != 0) return s.Done(r);
            // A card at position 1 or 2 is printed where it is. Position 0 feeds a new one, and
            // any other position is moved first and waited for with nSyncType 1.
            if (pos == 0)
                r = TraFeedCard(ullDevHdl, 0, 0, 0, 0, 0, 0);
            else if (pos != 1 && pos != 2)
                r = TraMoveCard(ullDevHdl, 0, 0, 1, 20000);
            // For positions 1 and 2 r is still the 0 from TraGetCardPos, so the print goes ahead.
            if (r != 0) return s.Done(r);
            return s.Done(print());
        }
        case 2:
            // A failed print returns before the eject, so the card is left where it is and the
            // caller gets the print's code.
            if ((r = print()) != 0) return s.Done(r);
            return s.Done(TraEjectCard(ullDevHdl, 0, 0, 0, 0, 0));
        case 3:
            // The full cycle stops at the first step that fails: a failed feed prints nothing, and
            // a failed print ejects nothing.
            if ((r = TraFeedCard(ullDevHdl, 0, 0, 0, 0, 0, 0)) != 0) return s.Done(r);
            if ((r = print()) != 0) return s.Done(r);
            return s.Done(TraEjectCard(ullDevHdl, 0, 0, 0, 1, 30000));
        // An unknown control mode is refused only here, after the request was built but before
        // anything was printed or moved.
        default: return s.Done(110);
    }
}

}  // namespace vtpq5x
