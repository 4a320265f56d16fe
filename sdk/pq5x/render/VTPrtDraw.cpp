/*
 * Puts a logged, null-checked front on DrawContextImpl: a call writes its arguments to the log,
 * checks that the implementation exists and then forwards to it. The plain text and code settings
 * are the exception, as VT_SET_FIELDS stores them straight into the CanvasContext. Callers hold a
 * canvas as an opaque void* obtained from CreateCanvas and pass it back to the other calls. The
 * preview path and the two integer switches belong to the whole process, so a change made through
 * one DrawContext is seen by the others.
 */
#include "render/VTPrtDraw.h"

#include <cstring>
#include <new>

#include "render/VTPrtDrawImpl.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTMutex.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

constexpr const char* kFile = "VTPrtDraw";
int32_t g_iSaveTempImage = 0;
int32_t g_iDisableBmpAlpha = 1;

// Ends the recursion once the pack is empty. It must stand ahead of the template: its argument is
// a std::string, so argument-dependent lookup searches std and would not find an overload declared
// further down in this namespace.
void AddPairs(std::string&) {}
// Consumes two arguments a step, a name and its value, so the list has to come in pairs, one from
// each VT_ARG. With two pairs the template runs twice and the empty overload then stops it.
template <class T, class... Rest>
void AddPairs(std::string& s, const char* name, const T& value, Rest&&... rest) {
    VTLogStackHelper::AddArg(name, value, s);
    AddPairs(s, std::forward<Rest>(rest)...);
}
// Returns the list still open: "(" followed by the pairs. VT_D closes it with CloseArgs, while
// VT_S gives the open text to WriteEntry, so adding the bracket here would change both kinds of
// log line.
template <class... A>
std::string OpenArgs(A&&... pairs) {
    std::string s = "(";
    AddPairs(s, std::forward<A>(pairs)...);
    return s;
}
// A trailing comma left by the last pair is turned into the bracket, so "(a," becomes "(a)";
// without one the bracket is appended, so a bare "(" becomes "()".
void CloseArgs(std::string& s) {
    if (!s.empty() && s.back() == ',') s.back() = ')';
    else s += ")";
}

// The cast checks nothing. The handle must be a pointer that CreateCanvas returned and whose
// canvas still exists; null passes through as null and is left to the code that receives it.
CanvasContext* Canvas(void* h) { return static_cast<CanvasContext*>(h); }

// Reports a null canvas for the setters that write fields here instead of calling the
// implementation. implName carries the DrawContextImpl:: prefix, so the entry reads as if it came
// from there. __LINE__ is expanded in this function, so the logged line is the same for every
// setter; the method name is what tells them apart.
VTRESULT InlineNull(const char* implName) {
    VTLogError(kFile, implName, __LINE__, "%s [SysErr:%d ErrCode:%d]", "CanvasContext is NULL!", 0,
               PRTDRAW_ERROR_CANVAS_NULL);
    return PRTDRAW_ERROR_CANVAS_NULL;
}

}  // namespace

// These two read the process-wide switches for code outside this class. Until a setter runs,
// saving temporary images is 0 and disabling bitmap alpha is 1.
int32_t VTGetSaveTempImage() { return g_iSaveTempImage; }
int32_t VTGetDisableBmpAlpha() { return g_iDisableBmpAlpha; }

// One DEBUG line with the arguments.
#define VT_D(name, ...)                                                       \
    do {                                                                      \
        std::string a_ = OpenArgs(__VA_ARGS__);                               \
        CloseArgs(a_);                                                        \
        VTLogDebug(kFile, "DrawContext::" name, __LINE__, "%s", a_.c_str());  \
    } while (0)
// A scoped entry and exit log at `level`.
#define VT_S(level, name, ...)                                  \
    VTLogStackHelper vtlog_((level), "DrawContext::" name);     \
    do {                                                        \
        std::string a_ = OpenArgs(__VA_ARGS__);                 \
        vtlog_.WriteEntry(a_);                                  \
    } while (0)
// Returns from the enclosing method, so it works only inside DrawContext members and has to come
// before the first use of m_pDrawContextImpl. `fail` is the method's error value; a void method
// leaves it empty, which makes a bare return. `name` must be a string literal because it is joined
// to "DrawContext::" at compile time.
#define VT_NEED_IMPL(name, fail)                                                           \
    do {                                                                                   \
        if (!m_pDrawContextImpl) {                                                         \
            VTLogError(kFile, "DrawContext::" name, __LINE__, "%s", "DrawContextImpl is NULL!"); \
            return fail;                                                                   \
        }                                                                                  \
    } while (0)

// A failed allocation gives null instead of throwing, so the object is still built. Its later
// calls then log the missing implementation and return an error, which means a caller learns of
// the failure from the first call and not from construction.
DrawContext::DrawContext() {
    m_pDrawContextImpl.reset(new (std::nothrow) DrawContextImpl());
    if (!m_pDrawContextImpl) VTLogError(kFile, "DrawContext::DrawContext", __LINE__, "%s",
                                        "Create DrawContextImpl failed at the start");
    // The lock covers both the test and the store, so of two contexts built at once only one fills
    // in the default. A path that is already set is left alone: creating another DrawContext does
    // not undo an earlier SetPreViewPath.
    VTMutexLock lock(VTGetPreViewPathLock());
    if (VTGetPreViewPath().empty()) {
        // The user's own 0700 directory, not the shared system one: DrawImg/
        // below it holds pictures of cards.
        const std::string dir = VTGetUserTempRoot();
        if (!dir.empty()) VTSetPreViewPath(dir);
        else VTLogError(kFile, "DrawContext::DrawContext", __LINE__, "%s", "VTGetTempPath failed at the start");
    }
}

// The deletion needs the full DrawContextImpl type, which is included here.
DrawContext::~DrawContext() { m_pDrawContextImpl.reset(); }

// Puts the object in the state a failed allocation leaves behind, so that the VT_NEED_IMPL
// branches can be reached. The implementation is not created again afterwards.
void DrawContext::DropImplForTest() { m_pDrawContextImpl.reset(); }

// Works without an implementation, as the path is process-wide. A null or empty szPath means going
// back to the user's temporary directory.
void DrawContext::SetPreViewPath(const char* szPath) {
    VT_D("SetPreViewPath", VT_ARG(szPath));
    VTMutexLock lock(VTGetPreViewPathLock());
    if (szPath && *szPath) {
        VTSetPreViewPath(szPath);
        return;
    }
    const std::string dir = VTGetUserTempRoot();
    if (dir.empty())
        VTLogError(kFile, "DrawContext::SetPreViewPath", __LINE__, "%s", "VTGetTempPath failed at SetPreViewPath");
    // Runs even when dir is empty, after the error has been logged. The constructor tests for an
    // empty path, so the next DrawContext built then tries the temporary directory again.
    VTSetPreViewPath(dir);
}

// Returns a string of its own. It is built before the lock is released, so another thread calling
// SetPreViewPath cannot change the text while it is being copied.
std::string DrawContext::GetPreViewPath() {
    VTMutexLock lock(VTGetPreViewPathLock());
    return VTGetPreViewPath();
}

void* DrawContext::CreateCanvas(int iWidth, int iHeight, int iXScale, int iYScale, int iTextDPI,
                                int iXOffSet, int iYOffSet, int iCenterWidth, int iCenterHeight) {
    // VT_S declares vtlog_ in the method's own scope, so it can appear once per method and lives
    // until the return, including the early one in VT_NEED_IMPL. VT_D leaves nothing behind.
    VT_S(4, "CreateCanvas", VT_ARG(iWidth), VT_ARG(iHeight), VT_ARG(iXScale), VT_ARG(iYScale),
         VT_ARG(iTextDPI), VT_ARG(iXOffSet), VT_ARG(iYOffSet), VT_ARG(iCenterWidth), VT_ARG(iCenterHeight));
    // The result here is a handle and not a code, so failure is a null pointer. A caller must test
    // for it before drawing.
    VT_NEED_IMPL("CreateCanvas", nullptr);
    return m_pDrawContextImpl->CreateCanvas(iWidth, iHeight, iXScale, iYScale, iTextDPI, iXOffSet,
                                            iYOffSet, iCenterWidth, iCenterHeight);
}

// The switch is process-wide, yet the call still requires an implementation: on a context without
// one it logs the error and leaves the old value in place.
void DrawContext::SetSaveTempImage(int32_t iSave) {
    VT_D("SetSaveTempImage", VT_ARG(iSave));
    VT_NEED_IMPL("SetSaveTempImage", );
    g_iSaveTempImage = iSave;
}

// Follows the same rule as SetSaveTempImage. A non-zero value disables, so passing 0 is what turns
// the default off.
void DrawContext::DisableBmpAlpha(int32_t iDisable) {
    VT_D("DisableBmpAlpha", VT_ARG(iDisable));
    VT_NEED_IMPL("DisableBmpAlpha", );
    g_iDisableBmpAlpha = iDisable;
}

// The one-field setters.
#define VT_SET_FIELDS(name, ...)                                   \
    VT_NEED_IMPL(name, PRTDRAW_ERROR_CANVAS_DRAW_CONTEXT_FALLBACK); \
    if (!hCanvas) return InlineNull("DrawContextImpl::" name);     \
    __VA_ARGS__;                                                   \
    return 0

// Defined after VT_SET_FIELDS mentions it, which works because a macro body is expanded where it
// is used. It has to stay above the first setter that uses VT_SET_FIELDS.
#define PRTDRAW_ERROR_CANVAS_DRAW_CONTEXT_FALLBACK PRTDRAW_ERROR_DRAW_CONTEXT_NULL

// Pattern of the field setters: a missing implementation is reported first, a null canvas second,
// and 0 is returned once the field is written. The value is stored as given, so 0 says that it was
// stored and not that it lies in a valid range. VT_SET_FIELDS ends in a return, so nothing may
// follow it in the method.
VTRESULT DrawContext::SetRotateCenterType(void* hCanvas, int iType) {
    VT_D("SetRotateCenterType", VT_ARG(hCanvas), VT_ARG(iType));
    VT_SET_FIELDS("SetRotateCenterType", Canvas(hCanvas)->m_iRotateCenterType = iType);
}

VTRESULT DrawContext::SetTextFont(void* hCanvas, const char* szFontName, float fFontSize) {
    // The canvas handle is not part of this log line, unlike those of the neighbouring setters, so
    // match it to a canvas by the calls around it.
    VT_D("SetTextFont", VT_ARG(szFontName), VT_ARG(fFontSize));
    VT_NEED_IMPL("SetTextFont", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetTextFont(Canvas(hCanvas), szFontName, fFontSize);
}

VTRESULT DrawContext::SetTextColor(void* hCanvas, int iRed, int iGreen, int iBlue) {
    VT_D("SetTextColor", VT_ARG(hCanvas), VT_ARG(iRed), VT_ARG(iGreen), VT_ARG(iBlue));
    VT_NEED_IMPL("SetTextColor", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetTextColor(Canvas(hCanvas), iRed, iGreen, iBlue);
}

VTRESULT DrawContext::SetTextRotation(void* hCanvas, double dRotation, int iRotateMethod) {
    VT_D("SetTextRotation", VT_ARG(hCanvas), VT_ARG(dRotation), VT_ARG(iRotateMethod));
    // Two assignments fit in one macro argument because they are separated by a semicolon. Both
    // run only after the canvas has been checked, so angle and method change together or not at
    // all.
    VT_SET_FIELDS("SetTextRotation", Canvas(hCanvas)->m_dRotation = dRotation;
                  Canvas(hCanvas)->m_iRotateMethod = iRotateMethod);
}

// Also overwrites m_iFontWeight with -10, so the order of calls matters. If the field held 700,
// SetTextIsStrong(h, 1) leaves m_iIsStrong at 1 and the weight at -10; this happens for iIsStrong
// 0 as well. A weight that should last has to be set after this call.
VTRESULT DrawContext::SetTextIsStrong(void* hCanvas, int iIsStrong) {
    VT_D("SetTextIsStrong", VT_ARG(hCanvas), VT_ARG(iIsStrong));
    VT_SET_FIELDS("SetTextIsStrong", Canvas(hCanvas)->m_iIsStrong = iIsStrong;
                  Canvas(hCanvas)->m_iFontWeight = -10);
}

VTRESULT DrawContext::SetTextFontWeight(void* hCanvas, int iFontWeight) {
    VT_D("SetTextFontWeight", VT_ARG(hCanvas), VT_ARG(iFontWeight));
    VT_NEED_IMPL("SetTextFontWeight", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetTextFontWeight(Canvas(hCanvas), iFontWeight);
}

VTRESULT DrawContext::SetTextIsItalic(void* hCanvas, int iIsItalic) {
    VT_D("SetTextIsItalic", VT_ARG(hCanvas), VT_ARG(iIsItalic));
    VT_SET_FIELDS("SetTextIsItalic", Canvas(hCanvas)->m_iIsItalic = iIsItalic);
}

VTRESULT DrawContext::SetTextIsUnderline(void* hCanvas, int iIsUnderline) {
    VT_D("SetTextIsUnderline", VT_ARG(hCanvas), VT_ARG(iIsUnderline));
    VT_SET_FIELDS("SetTextIsUnderline", Canvas(hCanvas)->m_iIsUnderline = iIsUnderline);
}

// Replaces both spacings at once; there is no value that means "keep", so a caller changing one
// must pass the other again. The unit of the character spacing is a separate field, set by
// SetTextCharSpacingUnit, and is not touched here.
VTRESULT DrawContext::SetTextSpacing(void* hCanvas, double dLineSpacing, double dCharSpacing) {
    VT_D("SetTextSpacing", VT_ARG(hCanvas), VT_ARG(dLineSpacing), VT_ARG(dCharSpacing));
    VT_SET_FIELDS("SetTextSpacing", Canvas(hCanvas)->m_dLineSpacing = dLineSpacing;
                  Canvas(hCanvas)->m_dCharSpacing = dCharSpacing);
}

VTRESULT DrawContext::SetTextCharSpacingUnit(void* hCanvas, int iCharSpacingUnit) {
    VT_D("SetTextCharSpacingUnit", VT_ARG(hCanvas), VT_ARG(iCharSpacingUnit));
    VT_SET_FIELDS("SetTextCharSpacingUnit", Canvas(hCanvas)->m_iCharSpacingUnit = iCharSpacingUnit);
}

VTRESULT DrawContext::SetTextDecorate(void* hCanvas, int iIsLandScape, int iIsReverse,
                                      int iIsAutoLineFeed, int iIsLayDown) {
    VT_D("SetTextDecorate", VT_ARG(hCanvas), VT_ARG(iIsLandScape), VT_ARG(iIsReverse),
         VT_ARG(iIsAutoLineFeed), VT_ARG(iIsLayDown));
    VT_NEED_IMPL("SetTextDecorate", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetTextDecorate(Canvas(hCanvas), iIsLandScape, iIsReverse,
                                               iIsAutoLineFeed, iIsLayDown);
}

// The argument is stored without being inverted, whatever the method's name suggests: passing 1
// leaves m_iIsPadding at 1.
VTRESULT DrawContext::SetTextNoPadding(void* hCanvas, int iIsPadding) {
    VT_D("SetTextNoPadding", VT_ARG(hCanvas), VT_ARG(iIsPadding));
    VT_SET_FIELDS("SetTextNoPadding", Canvas(hCanvas)->m_iIsPadding = iIsPadding);
}

// Pattern of the drawing calls: position, size, content and pImageIndex go on unchanged, and the
// implementation's result is returned as it is. Only the implementation is checked here. A null
// canvas, which VT_SET_FIELDS would catch, is passed on to DrawContextImpl.
VTRESULT DrawContext::DrawText(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                               const char* szText, int* pImageIndex) {
    VT_S(4, "DrawText", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(szText), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawText", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawText(Canvas(hCanvas), iX, iY, iWidth, iHeight, szText, pImageIndex);
}

VTRESULT DrawContext::DrawTextInString(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                       const char* szText, int* pImageIndex) {
    VT_S(4, "DrawTextInString", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth),
         VT_ARG(iHeight), VT_ARG(szText), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawTextInString", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawTextInString(Canvas(hCanvas), iX, iY, iWidth, iHeight, szText,
                                                pImageIndex);
}

// Sets the symbology, the readable text flag and the rotation in one call, so a caller changing
// one of them has to repeat the rest. The error level for QR codes is kept apart, in
// SetQRCodeErrorLevel.
VTRESULT DrawContext::SetBarCode(void* hCanvas, int iSymbology, bool bHumanRead, double dRotate,
                                 int iRotateMethod) {
    VT_D("SetBarCode", VT_ARG(hCanvas), VT_ARG(iSymbology), VT_ARG(bHumanRead), VT_ARG(dRotate),
         VT_ARG(iRotateMethod));
    VT_NEED_IMPL("SetBarCode", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetBarCode(Canvas(hCanvas), iSymbology, bHumanRead, dRotate, iRotateMethod);
}

// Written straight to the canvas, so it can be called before or after SetBarCode as far as this
// class is concerned, but it must come before the DrawQRCode it is meant for.
VTRESULT DrawContext::SetQRCodeErrorLevel(void* hCanvas, int iErrorCorrectLevel) {
    VT_D("SetQRCodeErrorLevel", VT_ARG(hCanvas), VT_ARG(iErrorCorrectLevel));
    VT_SET_FIELDS("SetQRCodeErrorLevel", Canvas(hCanvas)->m_iErrorCorrectLevel = iErrorCorrectLevel);
}

VTRESULT DrawContext::SetCodeColor(void* hCanvas, int iRed, int iGreen, int iBlue) {
    VT_D("SetCodeColor", VT_ARG(hCanvas), VT_ARG(iRed), VT_ARG(iGreen), VT_ARG(iBlue));
    VT_NEED_IMPL("SetCodeColor", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetCodeColor(Canvas(hCanvas), iRed, iGreen, iBlue);
}

VTRESULT DrawContext::DrawBarCode(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                  const char* szContent, int* pImageIndex) {
    VT_S(4, "DrawBarCode", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(szContent), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawBarCode", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawBarCode(Canvas(hCanvas), iX, iY, iWidth, iHeight, szContent, pImageIndex);
}

VTRESULT DrawContext::DrawQRCode(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                 const char* szContent, int* pImageIndex) {
    VT_S(4, "DrawQRCode", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(szContent), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawQRCode", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawQRCode(Canvas(hCanvas), iX, iY, iWidth, iHeight, szContent, pImageIndex);
}

VTRESULT DrawContext::SetImage(void* hCanvas, bool bWhiteTransparent, double dRotate, float fScale) {
    VT_D("SetImage", VT_ARG(hCanvas), VT_ARG(bWhiteTransparent), VT_ARG(dRotate), VT_ARG(fScale));
    VT_NEED_IMPL("SetImage", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetImage(Canvas(hCanvas), bWhiteTransparent, dRotate, fScale);
}

VTRESULT DrawContext::DrawImage(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                const char* szImagePath, int* pImageIndex) {
    VT_S(4, "DrawImage", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(szImagePath), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawImage", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawImage(Canvas(hCanvas), iX, iY, iWidth, iHeight, szImagePath, pImageIndex);
}

// Takes the picture as text in szBase64 instead of a path as DrawImage does, with iImageType
// passed along beside it. Neither is decoded or checked at this level.
VTRESULT DrawContext::DrawImageFromBase64(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                          const char* szBase64, int iImageType, int* pImageIndex) {
    VT_S(4, "DrawImageFromBase64", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth),
         VT_ARG(iHeight), VT_ARG(szBase64), VT_ARG(iImageType), VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawImageFromBase64", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawImageFromBase64(Canvas(hCanvas), iX, iY, iWidth, iHeight, szBase64,
                                                   iImageType, pImageIndex);
}

VTRESULT DrawContext::SetRectangle(void* hCanvas, int iColor, int iIsFill, int iLineType, int iLineWidth) {
    VT_D("SetRectangle", VT_ARG(hCanvas), VT_ARG(iColor), VT_ARG(iIsFill), VT_ARG(iLineType), VT_ARG(iLineWidth));
    VT_NEED_IMPL("SetRectangle", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SetRectangle(Canvas(hCanvas), iColor, iIsFill, iLineType, iLineWidth);
}

VTRESULT DrawContext::DrawRectangle(void* hCanvas, int iX, int iY, int iWidth, int iHeight, int* pImageIndex) {
    VT_S(4, "DrawRectangle", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(pImageIndex));
    VT_NEED_IMPL("DrawRectangle", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DrawRectangle(Canvas(hCanvas), iX, iY, iWidth, iHeight, pImageIndex);
}

// Overload for one image, picked by iImageIndex. The overloads differ only in the number of ints:
// (h, 2, 1, 128) means image 2, mode 1, threshold 128, while (h, 1, 128) means mode 1, threshold
// 128 with no index. Leaving out an argument therefore still compiles and calls the other one.
VTRESULT DrawContext::ImageProcessingAlgorithm(void* hCanvas, int iImageIndex, int iMode, int iValueThreshold) {
    VT_D("ImageProcessingAlgorithm", VT_ARG(hCanvas), VT_ARG(iImageIndex), VT_ARG(iMode), VT_ARG(iValueThreshold));
    VT_NEED_IMPL("ImageProcessingAlgorithm", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ImageProcessingAlgorithm(Canvas(hCanvas), iImageIndex, iMode, iValueThreshold);
}

// The log shows the pColor pointer and the count but not the colours themselves; AddKeepRegion
// writes those out.
VTRESULT DrawContext::AddEraseRegion(void* hCanvas, int iX, int iY, int iWidth, int iHeight, int* pColor,
                                     int iColorCount) {
    VT_D("AddEraseRegion", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(pColor), VT_ARG(iColorCount));
    VT_NEED_IMPL("AddEraseRegion", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->AddEraseRegion(Canvas(hCanvas), iX, iY, iWidth, iHeight, pColor, iColorCount);
}

VTRESULT DrawContext::AddKeepRegion(void* hCanvas, int iX, int iY, int iWidth, int iHeight, int iRemove,
                                    int* pColor, int iColorCount) {
    VT_D("AddKeepRegion", VT_ARG(hCanvas), VT_ARG(iX), VT_ARG(iY), VT_ARG(iWidth), VT_ARG(iHeight),
         VT_ARG(iRemove));
    // Writes one debug line per colour, as eight hex digits: 255 appears as [000000ff]. pColor
    // must hold at least iColorCount entries; a null array or a count of 0 or less logs none. This
    // runs before VT_NEED_IMPL, so the colours are logged even when the call then fails.
    if (iColorCount > 0 && pColor)
        for (int i = 0; i < iColorCount; ++i)
            VTLogDebug(kFile, "DrawContext::AddKeepRegion", __LINE__, "Remove : [%08x]",
                       static_cast<unsigned>(pColor[i]));
    VT_NEED_IMPL("AddKeepRegion", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->AddKeepRegion(Canvas(hCanvas), iX, iY, iWidth, iHeight, iRemove, pColor,
                                             iColorCount);
}

VTRESULT DrawContext::CommitCanvas(void* hCanvas) {
    VT_S(4, "CommitCanvas", VT_ARG(hCanvas));
    VT_NEED_IMPL("CommitCanvas", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->CommitCanvas(Canvas(hCanvas));
}

// From here to the shorter ImageProcessingAlgorithm the calls pass level 5 to the scoped log,
// where the other scoped calls pass 4. Keep to that when adding one of the same kind.
VTRESULT DrawContext::DoTransformIcmToIcm(void* hCanvas, const char* szFromIcm, const char* szToIcm,
                                          int iTransType) {
    VT_S(5, "DoTransformIcmToIcm", VT_ARG(hCanvas), VT_ARG(szFromIcm), VT_ARG(szToIcm), VT_ARG(iTransType));
    VT_NEED_IMPL("DoTransformIcmToIcm", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->DoTransformIcmToIcm(Canvas(hCanvas), szFromIcm, szToIcm, iTransType);
}

VTRESULT DrawContext::ModifyBrightness(void* hCanvas, int iBrightness) {
    VT_S(5, "ModifyBrightness", VT_ARG(hCanvas), VT_ARG(iBrightness));
    VT_NEED_IMPL("ModifyBrightness", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ModifyBrightness(Canvas(hCanvas), iBrightness);
}

VTRESULT DrawContext::ModifyContrast(void* hCanvas, int iContrast) {
    VT_S(5, "ModifyContrast", VT_ARG(hCanvas), VT_ARG(iContrast));
    VT_NEED_IMPL("ModifyContrast", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ModifyContrast(Canvas(hCanvas), iContrast);
}

VTRESULT DrawContext::ModifySaturation(void* hCanvas, int iSaturation) {
    VT_S(5, "ModifySaturation", VT_ARG(hCanvas), VT_ARG(iSaturation));
    VT_NEED_IMPL("ModifySaturation", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ModifySaturation(Canvas(hCanvas), iSaturation);
}

VTRESULT DrawContext::UnsharpMask(void* hCanvas, float fRadius, float fAmount, int iThreshold) {
    VT_S(5, "UnsharpMask", VT_ARG(hCanvas), VT_ARG(fRadius), VT_ARG(fAmount), VT_ARG(iThreshold));
    VT_NEED_IMPL("UnsharpMask", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->UnsharpMask(Canvas(hCanvas), fRadius, fAmount, iThreshold);
}

VTRESULT DrawContext::ImageMirror(void* hCanvas) {
    VT_S(5, "ImageMirror", VT_ARG(hCanvas));
    VT_NEED_IMPL("ImageMirror", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ImageMirror(Canvas(hCanvas));
}

VTRESULT DrawContext::RotateImageWithBackground(void* hCanvas, double dAngle) {
    VT_S(5, "RotateImageWithBackground", VT_ARG(hCanvas), VT_ARG(dAngle));
    VT_NEED_IMPL("RotateImageWithBackground", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->RotateImageWithBackground(Canvas(hCanvas), dAngle);
}

// Has the same arguments as RotateImageWithBackground and differs only in the implementation
// method it reaches, so check the name with care when copying either wrapper.
VTRESULT DrawContext::RotateImageWithBackgroundNoChangeCanvasSize(void* hCanvas, double dAngle) {
    VT_S(5, "RotateImageWithBackgroundNoChangeCanvasSize", VT_ARG(hCanvas), VT_ARG(dAngle));
    VT_NEED_IMPL("RotateImageWithBackgroundNoChangeCanvasSize", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->RotateImageWithBackgroundNoChangeCanvasSize(Canvas(hCanvas), dAngle);
}

// Overload without an image index. It logs under the same method name as the four-argument one;
// the missing iImageIndex in the arguments tells the two apart.
VTRESULT DrawContext::ImageProcessingAlgorithm(void* hCanvas, int iMode, int iValueThreshold) {
    VT_S(5, "ImageProcessingAlgorithm", VT_ARG(hCanvas), VT_ARG(iMode), VT_ARG(iValueThreshold));
    VT_NEED_IMPL("ImageProcessingAlgorithm", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ImageProcessingAlgorithm(Canvas(hCanvas), iMode, iValueThreshold);
}

VTRESULT DrawContext::ClearCanvas(void* hCanvas) {
    VT_D("ClearCanvas", VT_ARG(hCanvas));
    VT_NEED_IMPL("ClearCanvas", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->ClearCanvas(Canvas(hCanvas));
}

// Does not look at the switch set by SetSaveTempImage; the call is forwarded whatever its value.
// The slice name and both ids are passed on as received.
VTRESULT DrawContext::SaveAllTmpImgs(void* hCanvas, const char* szSliceName, const char* szPid,
                                     const char* szTid) {
    VT_S(4, "SaveAllTmpImgs", VT_ARG(hCanvas), VT_ARG(szSliceName), VT_ARG(szPid), VT_ARG(szTid));
    VT_NEED_IMPL("SaveAllTmpImgs", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->SaveAllTmpImgs(Canvas(hCanvas), szSliceName, szPid, szTid);
}

VTRESULT DrawContext::MergeCanvas(void* hMainCanvas, void** pArrayCanvas, int32_t iCount, char* pBuffer,
                                  int32_t* pBufferLen, int32_t iRotation) {
    VT_S(4, "MergeCanvas", VT_ARG(hMainCanvas), VT_ARG(pArrayCanvas), VT_ARG(iCount), VT_ARG(pBuffer),
         VT_ARG(pBufferLen), VT_ARG(iRotation));
    VT_NEED_IMPL("MergeCanvas", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    // An array of handles cannot be converted with a static_cast as Canvas() does for a single
    // one, so the array is reinterpreted in place without a copy. Each entry must be a handle from
    // CreateCanvas, and pArrayCanvas must hold iCount of them; neither is checked here.
    return m_pDrawContextImpl->MergeCanvas(Canvas(hMainCanvas), reinterpret_cast<CanvasContext**>(pArrayCanvas),
                                           iCount, pBuffer, pBufferLen, iRotation);
}

VTRESULT DrawContext::FixWhiteEdge(void* hCanvas, int iLeft, int iTop, int iRight, int iBottom,
                                   int iIsRotated180, int iIsMirror) {
    VT_S(4, "FixWhiteEdge", VT_ARG(hCanvas), VT_ARG(iLeft), VT_ARG(iTop), VT_ARG(iRight), VT_ARG(iBottom),
         VT_ARG(iIsRotated180), VT_ARG(iIsMirror));
    VT_NEED_IMPL("FixWhiteEdge", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->FixWhiteEdge(Canvas(hCanvas), iLeft, iTop, iRight, iBottom, iIsRotated180,
                                            iIsMirror);
}

// Shorthand for a canvas that is neither rotated by 180 degrees nor mirrored. It has no log or
// check of its own, since the longer overload does both and a second log here would record the
// call twice.
VTRESULT DrawContext::FixWhiteEdge(void* hCanvas, int32_t iLeft, int32_t iTop, int32_t iRight,
                                   int32_t iBottom) {
    return FixWhiteEdge(hCanvas, iLeft, iTop, iRight, iBottom, 0, 0);
}

// iX and iW are references, so the implementation can change the caller's values, while iY and iH
// are copies. A caller that loops over bands should not assume that iX and iW still hold what it
// passed in.
VTRESULT DrawContext::GetYMCData(void* hCanvas, char* pYData, int* pYDataLen, char* pMData, int* pMDataLen,
                                 char* pCData, int* pCDataLen, int& iX, int iY, int& iW, int iH, int bTrim,
                                 int bMirror, uint64_t* pSums) {
    // Written before the forwarding, so iX and iW appear as the caller gave them. bTrim, bMirror
    // and pSums are not in the line.
    VT_S(4, "GetYMCData", VT_ARG(hCanvas), VT_ARG(pYData), VT_ARG(pYDataLen), VT_ARG(pMData), VT_ARG(pMDataLen),
         VT_ARG(pCData), VT_ARG(pCDataLen), VT_ARG(iX), VT_ARG(iY), VT_ARG(iW), VT_ARG(iH));
    VT_NEED_IMPL("GetYMCData", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->GetYMCData(Canvas(hCanvas), pYData, pYDataLen, pMData, pMDataLen, pCData,
                                          pCDataLen, iX, iY, iW, iH, bTrim, bMirror, pSums);
}

// Takes iX and iW by reference, as GetYMCData does, but for a single plane with a single sum.
// GetKDataEx has the same parameters and leads to a different implementation method.
VTRESULT DrawContext::GetKData(void* hCanvas, char* pKData, int* pKDataLen, int& iX, int iY, int& iW, int iH,
                               int bTrim, int bMirror, uint64_t* pSum) {
    VT_S(4, "GetKData", VT_ARG(hCanvas), VT_ARG(pKData), VT_ARG(pKDataLen), VT_ARG(iX), VT_ARG(iY), VT_ARG(iW),
         VT_ARG(iH));
    VT_NEED_IMPL("GetKData", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->GetKData(Canvas(hCanvas), pKData, pKDataLen, iX, iY, iW, iH, bTrim, bMirror, pSum);
}

VTRESULT DrawContext::GetKDataEx(void* hCanvas, char* pKData, int* pKDataLen, int& iX, int iY, int& iW,
                                 int iH, int bTrim, int bMirror, uint64_t* pSum) {
    VT_S(4, "GetKDataEx", VT_ARG(hCanvas), VT_ARG(pKData), VT_ARG(pKDataLen), VT_ARG(iX), VT_ARG(iY), VT_ARG(iW),
         VT_ARG(iH));
    VT_NEED_IMPL("GetKDataEx", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->GetKDataEx(Canvas(hCanvas), pKData, pKDataLen, iX, iY, iW, iH, bTrim, bMirror,
                                          pSum);
}

// Unlike the plane getters it has no bTrim, and iValue sits between the length and the position.
// As the neighbouring arguments are ints too, a swapped order would compile without complaint.
VTRESULT DrawContext::GetHeatingData(void* hCanvas, char* pData, int* pDataLen, int iValue, int& iX, int iY,
                                     int& iW, int iH, int bMirror, uint64_t* pSum) {
    VT_S(4, "GetHeatingData", VT_ARG(hCanvas), VT_ARG(pData), VT_ARG(pDataLen), VT_ARG(iValue), VT_ARG(iX),
         VT_ARG(iY), VT_ARG(iW), VT_ARG(iH));
    VT_NEED_IMPL("GetHeatingData", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->GetHeatingData(Canvas(hCanvas), pData, pDataLen, iValue, iX, iY, iW, iH,
                                              bMirror, pSum);
}

// The index belongs to the source canvas and stands between the two handles. Both handles are
// void*, so the compiler cannot notice if source and destination are exchanged.
VTRESULT DrawContext::CopyImageToTail(void* hSrcCanvas, int iSrcIndex, void* hDstCanvas, int iSrcProcessType) {
    VT_S(4, "CopyImageToTail", VT_ARG(hSrcCanvas), VT_ARG(iSrcIndex), VT_ARG(hDstCanvas), VT_ARG(iSrcProcessType));
    VT_NEED_IMPL("CopyImageToTail", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->CopyImageToTail(Canvas(hSrcCanvas), iSrcIndex, Canvas(hDstCanvas), iSrcProcessType);
}

VTRESULT DrawContext::CopyCanvasImg(void* hSrcCanvas, void* hDstCanvas, int iSrcProcessType) {
    VT_S(4, "CopyCanvasImg", VT_ARG(hSrcCanvas), VT_ARG(hDstCanvas), VT_ARG(iSrcProcessType));
    VT_NEED_IMPL("CopyCanvasImg", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->CopyCanvasImg(Canvas(hSrcCanvas), Canvas(hDstCanvas), iSrcProcessType);
}

// The size comes back through the two references. Without an implementation they are left
// untouched, so test the result before using them. The entry log runs first and shows what the
// caller's variables held, not the canvas size.
VTRESULT DrawContext::GetCanvasSize(void* hCanvas, int& iWidth, int& iHeight) {
    VT_S(4, "GetCanvasSize", VT_ARG(hCanvas), VT_ARG(iWidth), VT_ARG(iHeight));
    VT_NEED_IMPL("GetCanvasSize", PRTDRAW_ERROR_DRAW_CONTEXT_NULL);
    return m_pDrawContextImpl->GetCanvasSize(Canvas(hCanvas), iWidth, iHeight);
}

}  // namespace vtpq5x
