// Draw elements of a print request: every element's values are checked
// before anything of it is drawn, then it becomes draw-context calls on the
// canvas of its slice, and may be copied onto other slices.
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Three comma-separated parts give the colour; anything else is black.
Rgb ReadColor(const std::string& text) {
    std::vector<std::string> parts;
    VTSplitString(text, ",", &parts);
    Rgb c;
    if (parts.size() == 3) {
        c.r = VTStrToInt(parts[0]) % 256;
        c.g = VTStrToInt(parts[1]) % 256;
        c.b = VTStrToInt(parts[2]) % 256;
    }
    return c;
}

VTRESULT Fail(uint32_t code, const std::string& detail) {
    const VTRESULT r = VTMakeResult(code);
    VT_DETAIL_ERROR(detail.c_str(), r);
    return r;
}

VTRESULT LogOnly(uint32_t code, const char* text) {
    const VTRESULT r = VTMakeResult(code);
    VT_LOG_ERROR_CODE(text, r);
    return r;
}

struct RangeCheck {
    int32_t rule;
    const char* key;   // request key
    const char* name;  // checked name
};

// Runs the range checks in order; 10700 on the first refusal.
VTRESULT CheckRanges(const CReqDoc& e, const std::vector<RangeCheck>& checks) {
    for (const RangeCheck& c : checks)
        if (IsValueOutOfRange(c.rule, e.Value(c.key), c.name)) return LogOnly(10700, "Key Value Out of Range");
    return 0;
}

// Presence (and number) checks; 10402 with the element's log line.
VTRESULT CheckPresent(const std::vector<std::pair<std::string, std::string>>& values, const std::string& prefix,
                      const std::vector<int32_t>& numeric, const char* logLine) {
    // numeric needs one entry for each value, as it is indexed without a length test.
    for (size_t i = 0; i < values.size(); ++i) {
        if (IsCheckStrErrorAndFieldLog(values[i].second, prefix + values[i].first, numeric[i]))
            return LogOnly(10402, logLine);
    }
    return 0;
}

// format has to hold exactly one %d, which takes the index.
VTRESULT IndexError(int32_t index, const char* format) {
    return Fail(10404, VTFormatString(format, index));
}

// Copies a drawn element onto the slices of ContentMove|To.
VTRESULT ContentMove(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc& e,
                     const std::string& type, int32_t index) {
    const std::string moveType = e.Value("ContentMove|Type");
    // The type is checked even when no copy is asked for, so a bad type fails the element either
    // way.
    if (IsValueOutOfRange(50, moveType, "RibbonEdit.Draw." + type + ".ContentMove.Type"))
        return LogOnly(10700, "Key Value Out of Range");
    const std::string to = e.Value("ContentMove|To");
    if (moveType.empty() || to.empty() || to == "none") return 0;
    std::string own;
    std::vector<std::pair<std::string, void*>> slices;
    {
        // Names and canvases are copied out under the lock, so the matching, logging and drawing
        // below run without it.
        VTMutexLock lock(thread->m_lock);
        for (const auto& s : thread->m_slices) {
            slices.emplace_back(s->sliceName, s->canvas);
            if (s->canvas == canvas) own = s->sliceName;
        }
    }
    std::vector<std::string> names;
    VTSplitString(to, ",", &names);
    std::vector<void*> targets;
    // All names are resolved before the first copy. With "K,X" and no slice X nothing is copied,
    // although the element itself is drawn by then. An empty name and the slice's own name count
    // as missing.
    for (const std::string& n : names) {
        void* found = nullptr;
        bool match = false;
        for (const auto& s : slices)
            if (!n.empty() && s.first == n && s.first != own) {
                match = true;
                found = s.second;
                break;
            }
        if (!match)
            return Fail(10407, VTFormatString("Image Move to failed, please check [ContentMove|To] To<%s>", n.c_str()));
        targets.push_back(found);
    }
    const int32_t mode = moveType == "CreateMask" ? 0 : moveType == "CopyBlackOnly" ? 1 : 2;
    for (void* t : targets) {
        if (!t) continue;
        const VTRESULT r = draw->CopyImageToTail(canvas, index, t, mode);
        if (r) return r;
    }
    return 0;
}

// Runs a check or draw call once and leaves the enclosing function with its result when that is
// not 0. The do-while lets it stand as one statement between if and else. Commas inside braces
// split macro arguments unless parentheses surround them, as those of CheckRanges and CheckPresent
// do below.
#define VT_CALL(expr)                \
    do {                             \
        const VTRESULT vt_r_ = expr; \
        if (vt_r_) return vt_r_;     \
    } while (0)

}  // namespace

// Fills in the box values a request left out, as the millimetre texts the later checks read. It
// changes nothing when both w and h are given or the shared data is absent; an x or y that is
// still empty afterwards is refused by CheckPresent in DrawContent.
void PrepareDrawElementType(CThreadParam* thread, const std::string& type, std::string& x, std::string& y,
                            std::string& w, std::string& h) {
    if (!g_commData || (!w.empty() && !h.empty())) return;
    int32_t dpi = 0, wd = 0, hd = 0;
    double cw = 85.6, ch = 53.98;
    GetCardEditInfo(thread, &dpi, &wd, &hd, &cw, &ch);
    if (thread && thread->m_portrait == 1) std::swap(cw, ch);
    const bool textLike = type == "Text" || type == "1D-Barcode" || type == "2D-Barcode";
    // Only when both are missing; a request with x but no y is left incomplete and fails later.
    if (textLike && x.empty() && y.empty()) x = y = "0";
    if (type == "Text") {
        // The rest of the card from x on: x = 10 on a width of 85.6 gives "75.60". The height
        // works the same way, from y.
        if (w.empty()) w = VTFormatString("%.2f", cw - VTStrToDouble(x));
        if (h.empty()) h = VTFormatString("%.2f", ch - VTStrToDouble(y));
        return;
    }
    // An image with no box at all covers the card; with a position but no size it falls through to
    // the -1 pair at the end, its natural size.
    if (type == "Image" && x.empty() && y.empty() && w.empty() && h.empty()) {
        x = y = "0";
        w = VTFormatString("%.2f", cw);
        h = VTFormatString("%.2f", ch);
        return;
    }
    if (type == "2D-Barcode") {
        // A 2D code is kept square: a height of 20 alone gives 20 by 20, and with neither side
        // both become -1.
        if (w.empty() && h.empty()) {
            w = h = "-1";
        } else if (w.empty()) {
            w = h;
        } else if (h.empty()) {
            h = w;
        }
        return;
    }
    if ((type == "1D-Barcode" || type == "Image") && w.empty() && h.empty()) w = h = "-1";
}

// Takes one element through the steps its type has: presence, box and value checks, then the
// settings on the canvas, the draw call, the index test and the copies to other slices. The
// presence and box checks need the values PrepareDrawElementType fills in, so it runs before them
// for all types but Rectangle. The first error ends the call.
VTRESULT DrawContent(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* element) {
    if (!thread || !draw || !canvas || !element) {
        return Fail(100, VTFormatString("The pointer is null. pTParam:%p, pDrawContext:%p, pHCanvas:%p, pPJson:%p",
                                        static_cast<void*>(thread), static_cast<void*>(draw), canvas,
                                        static_cast<const void*>(element)));
    }
    const CReqDoc& e = *element;
    const int32_t portrait = thread->m_portrait == 1 ? 1 : 0;
    const int32_t dpi = thread->m_resolution;
    // Starts at -1, so a draw call that succeeds without giving an index is caught by the index
    // tests below.
    int32_t index = -1;
    const std::string type = e.Value("Type");
    if (type == "Canvas") return 0;
    const bool known = type == "Text" || type == "1D-Barcode" || type == "2D-Barcode" || type == "Image" ||
                       type == "Rectangle";
    if (!known) return Fail(10102, "Parameter out of range, illegal JSON key value passed in");

    std::string x = e.Value("x"), y = e.Value("y"), w = e.Value("w"), h = e.Value("h");
    const std::string prefix = "RibbonEdit.Draw." + type + ".";
    const bool naturalSize = w == "-1" && h == "-1";
    // Captures by reference, so a call after PrepareDrawElementType tests the filled-in texts
    // rather than the request's.
    auto boxCheck = [&](const char* logLine) -> VTRESULT {
        if (IsXYWHOutOfRange(thread, portrait, x, y, w, h)) return LogOnly(10405, logLine);
        return 0;
    };

    // Handled before PrepareDrawElementType, so a rectangle gets no default box and its values go
    // on as the request gave them.
    if (type == "Rectangle") {
        if (!naturalSize) VT_CALL(boxCheck("Parameter RibbonEdit.Draw.Rectangle.x,y,w,h out of range"));
        VT_CALL(CheckRanges(e, {{47, "Color", "RibbonEdit.Draw.Rectangle.Color"}}));
        const Rgb c = ReadColor(e.Value("Color"));
        // One packed number here, unlike the three separate parts of text and barcode colours:
        // "255,128,0" becomes 0xFF8000.
        VT_CALL(draw->SetRectangle(canvas, (c.r << 16) | (c.g << 8) | c.b, 1, 0, 1));
        VT_CALL(draw->DrawRectangle(canvas, VTMmToDots(dpi, VTStrToDouble(x)), VTMmToDots(dpi, VTStrToDouble(y)),
                                    VTMmToDots(dpi, VTStrToDouble(w)), VTMmToDots(dpi, VTStrToDouble(h)), &index));
        if (index < 0) return IndexError(index, "RibbonEdit.Draw.Rectangle iCurImageIndex error. The ImageIndex is %d");
        return ContentMove(thread, draw, canvas, e, type, index);
    }

    // Compares texts, so "0.0" does not count. The flag is on the thread and nothing in
    // DrawContent sets it back, so it outlasts this element.
    if (type == "Image" && x == "0" && y == "0" && w == "0" && h == "0") thread->m_fixWhiteEdge = 0;
    PrepareDrawElementType(thread, type, x, y, w, h);
    auto dots = [&](const std::string& v) { return VTMmToDots(dpi, VTStrToDouble(v)); };

    if (type == "Text") {
        const std::string data = e.Value("Data"), font = e.Value("FontName"), size = e.Value("FontSize");
        // A 1 in the number list marks a field that must hold a number; Data and FontName are free
        // text, so they get 0.
        VT_CALL(CheckPresent({{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"Data", data}, {"FontName", font},
                              {"FontSize", size}},
                             prefix, {1, 1, 1, 1, 0, 0, 1},
                             "Parameter RibbonEdit.Draw.Text.x, y, w, h, Data, FontName, FontSize is null"));
        VT_CALL(boxCheck("Parameter RibbonEdit.Draw.Text.x, y, w, h out of range"));
        // IsBold has a rule of its own, not the 0 of IsItalic and IsUnderline, as it may also hold
        // a font weight.
        VT_CALL(CheckRanges(e, {{29, "IsBold", "RibbonEdit.Draw.Text.IsBold"},
                                {0, "IsItalic", "RibbonEdit.Draw.Text.IsItalic"},
                                {0, "IsUnderline", "RibbonEdit.Draw.Text.IsUnderline"},
                                {47, "Color", "RibbonEdit.Draw.Text.Color"},
                                {18, "Rotate", "RibbonEdit.Draw.Text.Rotate"},
                                {20, "AnchorPoint", "RibbonEdit.Draw.Text.AnchorPoint"},
                                {19, "StrMode", "RibbonEdit.Draw.Text.StrMode"},
                                {48, "Decorate", "RibbonEdit.Draw.Text.Decorate"}}));
        std::string strMode = e.Value("StrMode");
        // An empty mode means String; below, only the exact text Char selects DrawText.
        if (strMode.empty()) strMode = "String";
        double lineSp = 1.0, charSp = 0.0;
        std::vector<std::string> sp;
        VTSplitString(e.Value("Spacing"), ",", &sp);
        // Line spacing comes first, then character spacing. With two parts an empty one counts as
        // 1.0; with any other count of parts both defaults stay, 1.0 and 0.0.
        if (sp.size() == 2) {
            lineSp = sp[0].empty() ? 1.0 : VTStrToDouble(sp[0]);
            charSp = sp[1].empty() ? 1.0 : VTStrToDouble(sp[1]);
        }
        // The size and the spacings have no range; a value that is no number
        // ("nan", "inf"), or no size the drawing's float holds, is refused.
        const double fontSize = VTStrToDouble(size);
        // NaN fails every ordered comparison, so the negated <= refuses it along with the
        // infinities. 1e39 is a finite double yet above FLT_MAX, and the cast to float below would
        // be undefined for it.
        if (!(std::fabs(fontSize) <= FLT_MAX) || !std::isfinite(lineSp) || !std::isfinite(charSp))
            return Fail(10402, VTFormatString("The [%sFontSize|Spacing] json field is not a number: %s|%s", prefix.c_str(),
                                              size.c_str(), e.Value("Spacing").c_str()));
        VT_CALL(draw->SetTextFont(canvas, font.c_str(), static_cast<float>(fontSize)));
        const Rgb c = ReadColor(e.Value("Color"));
        VT_CALL(draw->SetTextColor(canvas, c.r, c.g, c.b));
        VT_CALL(draw->SetTextRotation(canvas, VTStrToDouble(e.Value("Rotate")), thread->m_kPanel));
        const int32_t bold = VTStrToInt(e.Value("IsBold"));
        // 0 and 1 switch bold off and on; another value, such as 700, goes on as a weight.
        if (bold == 0 || bold == 1)
            VT_CALL(draw->SetTextIsStrong(canvas, bold));
        else
            VT_CALL(draw->SetTextFontWeight(canvas, bold));
        VT_CALL(draw->SetTextIsItalic(canvas, VTStrToInt(e.Value("IsItalic"))));
        VT_CALL(draw->SetTextIsUnderline(canvas, VTStrToInt(e.Value("IsUnderline"))));
        VT_CALL(draw->SetTextSpacing(canvas, lineSp, charSp));
        VT_CALL(draw->SetTextCharSpacingUnit(canvas, VTStrToInt(e.Value("CharSpacingUnit"), -1)));
        int32_t landscape = 1, autoFeed = 0;
        std::vector<std::string> dec;
        VTSplitString(e.Value("Decorate"), ",", &dec);
        if (dec.size() >= 2) {
            // The first part is turned round: "0,1" gives landscape 1 and autoFeed 1, "1,0" gives
            // 0 and 0. Fewer than two parts keep 1 and 0.
            landscape = VTStrToInt(dec[0]) == 0 ? 1 : 0;
            autoFeed = VTStrToInt(dec[1]);
        }
        VT_CALL(draw->SetTextDecorate(canvas, landscape, 0, autoFeed, 0));
        VT_CALL(draw->SetRotateCenterType(canvas, VTStrToInt(e.Value("AnchorPoint"))));
        VT_CALL(draw->SetTextNoPadding(canvas, VTStrToInt(e.Value("NoPadding"))));
        if (strMode == "Char")
            VT_CALL(draw->DrawText(canvas, dots(x), dots(y), dots(w), dots(h), data.c_str(), &index));
        else
            VT_CALL(draw->DrawTextInString(canvas, dots(x), dots(y), dots(w), dots(h), data.c_str(), &index));
        if (index < 0) return IndexError(index, "Text->DrawText iCurImageIndex error. The ImageIndex is %d");
        return ContentMove(thread, draw, canvas, e, type, index);
    }

    if (type == "1D-Barcode" || type == "2D-Barcode") {
        const bool oneD = type == "1D-Barcode";
        const std::string data = e.Value("Data");
        const std::string extra = e.Value(oneD ? "CodeType" : "ErrorCorrectLevel");
        VT_CALL(CheckPresent({{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"Data", data},
                              {oneD ? "CodeType" : "ErrorCorrectLevel", extra}},
                             prefix, {1, 1, 1, 1, 0, oneD ? 0 : 1},
                             oneD ? "Parameter RibbonEdit.Draw.1D-Barcode.x,y,w,h,Data,CodeType is null"
                                  : "Parameter RibbonEdit.Draw.2D-Barcode.x,y,w,h,Data,ErrorCorrectLevel is null"));
        // A -1 pair is a mark for the natural size, not a length, so the range check would judge a
        // box that is not there.
        if (!naturalSize && !(w == "-1" && h == "-1"))
            VT_CALL(boxCheck(oneD ? "Parameter RibbonEdit.Draw.1D-Barcode.x,y,w,h out of range"
                                  : "Parameter RibbonEdit.Draw.2D-Barcode.x,y,w,h out of range"));
        if (oneD)
            VT_CALL(CheckRanges(e, {{21, "CodeType", "RibbonEdit.Draw.1D-Barcode.CodeType"},
                                    {0, "NeedExplain", "RibbonEdit.Draw.1D-Barcode.NeedExplain"},
                                    {18, "Rotate", "RibbonEdit.Draw.1D-Barcode.Rotate"},
                                    {20, "AnchorPoint", "RibbonEdit.Draw.1D-Barcode.AnchorPoint"},
                                    {47, "Color", "RibbonEdit.Draw.1D-Barcode.Color"}}));
        else
            VT_CALL(CheckRanges(e, {{22, "ErrorCorrectLevel", "RibbonEdit.Draw.2D-Barcode.ErrorCorrectLevel"},
                                    {18, "Rotate", "RibbonEdit.Draw.2D-Barcode.Rotate"},
                                    {20, "AnchorPoint", "RibbonEdit.Draw.2D-Barcode.AnchorPoint"},
                                    {47, "Color", "RibbonEdit.Draw.2D-Barcode.Color"}}));
        const double rotate = VTStrToDouble(e.Value("Rotate"));
        if (!oneD) VT_CALL(draw->SetQRCodeErrorLevel(canvas, VTStrToInt(extra)));
        // A 2D code passes the fixed type 8 and no explanation, whatever NeedExplain holds; that
        // key is range-checked for 1D codes only.
        VT_CALL(draw->SetBarCode(canvas, oneD ? VTStrToInt(extra) : 8, oneD && VTStrToInt(e.Value("NeedExplain")) == 1,
                                 rotate, thread->m_kPanel));
        const Rgb c = ReadColor(e.Value("Color"));
        VT_CALL(draw->SetCodeColor(canvas, c.r, c.g, c.b));
        VT_CALL(draw->SetRotateCenterType(canvas, VTStrToInt(e.Value("AnchorPoint"))));
        if (oneD) {
            VT_CALL(draw->DrawBarCode(canvas, dots(x), dots(y), dots(w), dots(h), data.c_str(), &index));
            if (index < 0)
                return IndexError(index, "RibbonEdit.Draw.1D-Barcode.DrawBarCode iCurImageIndex error. The ImageIndex is %d");
        } else {
            VT_CALL(draw->DrawQRCode(canvas, dots(x), dots(y), dots(w), dots(h), data.c_str(), &index));
            if (index < 0)
                return IndexError(index, "RibbonEdit.Draw.2D-Barcode.DrawQRCode iCurImageIndex error. The ImageIndex is %d");
        }
        return ContentMove(thread, draw, canvas, e, type, index);
    }

    // Image
    VT_CALL(CheckPresent({{"x", x}, {"y", y}, {"w", w}, {"h", h}}, prefix, {1, 1, 1, 1},
                         "Parameter RibbonEdit.Draw.Image.x,y,w,h is null"));
    // Taken again after PrepareDrawElementType: an image with x and y but no size got its -1 pair
    // there, and naturalSize does not know of it.
    const bool natural = w == "-1" && h == "-1";
    if (!natural) VT_CALL(boxCheck("Parameter RibbonEdit.Draw.Image.x,y,w,h out of range"));
    const std::string local = e.Value("ImgLocal"), base64 = e.Value("ImgBase64");
    // One source is enough; with both given the local file wins below.
    if (local.empty() && base64.empty())
        return Fail(10402, "Json Field 'RibbonEdit.Draw.Image.ImgBase64''RibbonEdit.Draw.Image.ImgLocal' is Empty");
    VT_CALL(CheckRanges(e, {{0, "WhiteTransparent", "RibbonEdit.Draw.WhiteTransparent"},
                            {18, "Rotate", "RibbonEdit.Draw.Rotate"},
                            {23, "Scale", "RibbonEdit.Draw.Scale"},
                            {24, "HalftoneMethod", "RibbonEdit.Draw.HalftoneMethod"},
                            {49, "ThresholdValue", "RibbonEdit.Draw.Image.ThresholdValue"},
                            {20, "AnchorPoint", "RibbonEdit.Draw.Image.AnchorPoint"}}));
    VT_CALL(draw->SetImage(canvas, VTStrToBool(e.Value("WhiteTransparent")), VTStrToDouble(e.Value("Rotate")),
                           static_cast<float>(VTStrToDouble(e.Value("Scale")))));
    VT_CALL(draw->SetRotateCenterType(canvas, VTStrToInt(e.Value("AnchorPoint"))));
    // -1 goes on unconverted: as millimetres at 600 dpi it would turn into about -24 dots and lose
    // its meaning as a mark.
    const int32_t iw = natural ? -1 : dots(w), ih = natural ? -1 : dots(h);
    if (!local.empty())
        VT_CALL(draw->DrawImage(canvas, dots(x), dots(y), iw, ih, local.c_str(), &index));
    else
        VT_CALL(draw->DrawImageFromBase64(canvas, dots(x), dots(y), iw, ih, base64.c_str(), 0, &index));
    if (index < 0) return IndexError(index, "RibbonEdit.Draw.Image.DrawImage iCurImageIndex error. The ImageIndex is %d");
    const int32_t method = VTStrToInt(e.Value("HalftoneMethod"));
    // Halftones this image alone, through the form that takes an index; CanvasAlgorithm passes
    // none. It runs before ContentMove, so the copies are made after it. An empty threshold counts
    // as 175.
    if (method != 0) {
        const std::string t = e.Value("ThresholdValue");
        VT_CALL(draw->ImageProcessingAlgorithm(canvas, index, method, t.empty() ? 175 : VTStrToInt(t)));
    }
    return ContentMove(thread, draw, canvas, e, type, index);
}

// Draws the entries in their order and stops at the first failure; what was drawn before it is not
// undone here. A slice without a canvas is an error, while region and algorithm entries for such a
// slice are skipped.
VTRESULT FunDrawElements(CThreadParam* thread, DrawContext* draw, const ReqDocs& items) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "FunDrawElements");
    scope.Enter();
    for (const auto& item : items) {
        if (!item) continue;
        const std::string slice = item->Value("Slice");
        void* canvas = thread ? thread->GetCanvas(slice) : nullptr;
        if (!canvas) return Fail(10401, VTFormatString("Create canvas <%s> is null", slice.c_str()));
        const VTRESULT r = DrawContent(thread, draw, canvas, item.get());
        if (r) return r;
    }
    return 0;
}

// Tries a font on a throwaway context and canvas of its own, apart from the thread's print job,
// and answers with the outcome. The reply is built for the error cases too.
VTRESULT DrawText_SetFont(CPrintIo& io, std::string& reply) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "DrawSetTextFont");
    scope.Enter();
    auto draw = std::make_unique<DrawContext>();
    std::string cmd;
    VTRESULT r = 0;
    void* canvas = nullptr;
    CThreadParam* thread = GetTlsThreadParam();
    if (!thread) {
        r = VTMakeSysResult(10306);
    } else {
        cmd = io.Request().Value("Cmd");
        const std::string size = io.Request().Value("FontSize");
        const std::string name = io.Request().Value("FontName");
        if (name.empty()) {
            r = VTMakeSysResult(10402);
            VT_DETAIL_ERROR("The font name is empty", r);
        } else {
            canvas = draw->CreateCanvas(0, 0, 0, 0, 0, 0, 0, 0, 0);
            // An empty size is tried as 0, and atof gives 0 for a text that holds no number.
            r = draw->SetTextFont(canvas, name.c_str(), static_cast<float>(size.empty() ? 0.0 : std::atof(size.c_str())));
        }
    }
    io.BuildReply(cmd, Fun_GetErrorInfo(VTResultCode(r)), std::string(), std::string());
    reply = io.Text();
    if (canvas) draw->ClearCanvas(canvas);
    scope.SetResult(r);
    return r;
}

}  // namespace vtpq5x
