// The card-face draw context's implementation: canvases, their elements and
// regions, commit, colour, transforms and panel planes.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CxImage.h"
#include "render/PlaneWorkers.h"
#include "runtime/VTErrorCode.h"
#include "runtime/VTMutex.h"

namespace vtpq5x {

using cximage::CxImage;

// No enumerator has the value 1, and tDrawElement keeps its type as a plain int32_t, so a switch
// over that field has to cope with numbers that have no name here.
enum VTDrawType : int32_t {
    VT_DRAW_RECTANGLE = 0,
    VT_DRAW_TEXT = 2,
    VT_DRAW_BARCODE = 3,
    VT_DRAW_QRCODE = 4,
    VT_DRAW_IMAGE = 5,
    VT_DRAW_BACKGROUND_IMAGE = 6,
};

// The picture is owned through a unique_ptr, so an element can be moved but not copied, and the
// picture is freed together with its element.
struct tDrawElement {
    std::unique_ptr<CxImage> pImage;  // null for a rectangle
    int32_t iDrawX = 0;
    int32_t iDrawY = 0;
    int32_t iDrawW = 0;
    int32_t iDrawH = 0;
    int32_t iDrawType = 0;
    int32_t iColor = 0;
    int32_t iLineWidth = 0;
    int32_t iIsFill = 0;
};

struct tDrawRegion {
    int32_t iX = 0;
    int32_t iY = 0;
    int32_t iWidth = 0;
    int32_t iHeight = 0;
    int32_t iRegionType = 0;  // 1 erase, 2 keep
    int32_t iRemove = 0;
    // Fixed storage for sixteen colours: iColorCount has to stay within 0 to 16, because the array
    // cannot grow with the count that a caller hands to AddEraseRegion or AddKeepRegion.
    int32_t aColors[16] = {};
    int32_t iColorCount = 0;
};

// Collects the settings, elements and regions of one canvas next to its committed picture. Copying
// is ruled out because the elements and the picture each have a single owner.
class CanvasContext {
public:
    CanvasContext() = default;
    virtual ~CanvasContext() = default;
    CanvasContext(const CanvasContext&) = delete;
    CanvasContext& operator=(const CanvasContext&) = delete;

    // VTInCanvasRange checks positions against this size, while the plane readers measure
    // m_pCanvas itself. The two have to agree, or a position accepted for drawing could lie
    // outside the picture that is read.
    int32_t m_iWidth = 0;
    int32_t m_iHeight = 0;
    int32_t m_iXScale = 1;
    int32_t m_iYScale = 1;
    // The offsets move the range of accepted positions: with an offset of 20, x may go down to
    // -20. The plane readers do not apply them; there, column 0 is the picture's own first column.
    int32_t m_iXOffSet = 0;
    int32_t m_iYOffSet = 0;
    int32_t m_iTextDPI = 0;
    int32_t m_iCenterWidth = 0;
    int32_t m_iCenterHeight = 0;
    std::u16string m_wsFontName = u"SimSun";
    float m_fFontSize = 12.0f;
    int32_t m_iTextColor = 0;
    double m_dRotation = 0.0;
    int32_t m_iRotateMethod = 0;
    int32_t m_iIsStrong = 0;
    int32_t m_iFontWeight = 400;
    int32_t m_iIsItalic = 0;
    int32_t m_iIsUnderline = 0;
    double m_dLineSpacing = 0.0;
    double m_dCharSpacing = 0.0;
    int32_t m_iCharSpacingUnit = -1;
    int32_t m_iIsLandScape = 1;
    int32_t m_iIsReverse = 0;
    int32_t m_iIsAutoLineFeed = 0;
    int32_t m_iIsLayDown = 0;
    int32_t m_iIsPadding = 0;
    int32_t m_iSymbology = 20;
    int32_t m_bHumanRead = 0;
    double m_dCodeRotate = 0.0;
    int32_t m_iCodeRotateMethod = 0;
    int32_t m_iErrorCorrectLevel = 0;
    int32_t m_iCodeColor = 0;
    int32_t m_bWhiteTransparent = 0;
    double m_dImageRotate = 0.0;
    float m_fScale = 0.0f;
    int32_t m_iImageRotateMethod = 0;
    int32_t m_iRectColor = 0;
    int32_t m_iRectIsFill = 1;
    int32_t m_iRectLineWidth = 1;
    int32_t m_iRectLineType = 0;
    int32_t m_iRotateCenterType = 0;
    // Adding an element may move the others in memory, so a pointer or reference to an element
    // must not be kept across an insertion. The CxImage an element owns keeps its address.
    std::vector<tDrawElement> m_vecDrawElemets;
    std::vector<tDrawRegion> m_vecRegions;
    // Null until there is a committed picture, and the plane readers then return
    // PRTDRAW_ERROR_CANVAS_NOT_COMMITED. They step 3 bytes a pixel and take row y from
    // GetBits(height - 1 - y), so the picture has to stay at 24 bits a pixel with its bottom row
    // first.
    std::unique_ptr<CxImage> m_pCanvas;
};

// The process-wide installed-font list and its lock.
VTMutex& VTFontListLock();
// The reference leads to the one shared vector, so hold VTFontListLock for as long as the
// reference or a name in it is in use; a change to the list may move its strings.
std::vector<std::u16string>& VTFontNames();

// Canvases are passed to each call and not kept as members here; the only state of the object is
// the helper threads, made on first need and shared by the work on all its canvases.
class DrawContextImpl {
public:
    DrawContextImpl();
    virtual ~DrawContextImpl() = default;
    DrawContextImpl(const DrawContextImpl&) = delete;
    DrawContextImpl& operator=(const DrawContextImpl&) = delete;

    static void InitFontList();

    // ---- canvas life
    CanvasContext* CreateCanvas(int32_t iWidth, int32_t iHeight, int32_t iXScale, int32_t iYScale,
                                int32_t iTextDPI, int32_t iXOffSet, int32_t iYOffSet,
                                int32_t iCenterWidth, int32_t iCenterHeight);
    // The white drawing surface of commit and the size-keeping rotation.
    static VTRESULT CreateSurface(int32_t width, int32_t height, std::unique_ptr<CxImage>& out);
    VTRESULT ClearCanvas(CanvasContext* canvas);
    VTRESULT CopyCanvasImg(CanvasContext* src, CanvasContext* dst, int32_t iSrcProcessType);
    VTRESULT GetCanvasSize(CanvasContext* canvas, int32_t& width, int32_t& height);

    // ---- text
    VTRESULT SetTextFont(CanvasContext* canvas, const char* szFontName, float fFontSize);
    VTRESULT SetTextColor(CanvasContext* canvas, int32_t r, int32_t g, int32_t b);
    VTRESULT SetTextFontWeight(CanvasContext* canvas, int32_t iFontWeight);
    VTRESULT SetTextDecorate(CanvasContext* canvas, int32_t iIsLandScape, int32_t iIsReverse,
                             int32_t iIsAutoLineFeed, int32_t iIsLayDown);
    VTRESULT DrawText(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                      int32_t iHeight, const char* szText, int32_t* pImageIndex);
    VTRESULT DrawTextInString(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                              int32_t iHeight, const char* szText, int32_t* pImageIndex);

    // ---- barcodes
    VTRESULT SetBarCode(CanvasContext* canvas, int32_t iSymbology, bool bHumanRead, double dRotate,
                        int32_t iRotateMethod);
    VTRESULT SetCodeColor(CanvasContext* canvas, int32_t r, int32_t g, int32_t b);
    VTRESULT DrawBarCode(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                         int32_t iHeight, const char* szContent, int32_t* pImageIndex);
    VTRESULT DrawQRCode(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                        int32_t iHeight, const char* szContent, int32_t* pImageIndex);

    // ---- images
    VTRESULT SetImage(CanvasContext* canvas, bool bWhiteTransparent, double dRotate, float fScale);
    VTRESULT DrawImage(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                       int32_t iHeight, const char* szImagePath, int32_t* pImageIndex);
    VTRESULT DrawImageFromBase64(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                 int32_t iHeight, const char* szBase64, int32_t iImageType,
                                 int32_t* pImageIndex);
    VTRESULT DrawImageFromMemory(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                 int32_t iHeight, const void* pData, int32_t iDataLen,
                                 int32_t iImageType, int32_t* pImageIndex);
    VTRESULT LoadImageInner(CanvasContext* canvas, const char* szImagePath,
                            std::unique_ptr<CxImage>& out);
    VTRESULT LoadImageInner(CanvasContext* canvas, const void* pData, int32_t iDataLen,
                            int32_t iImageType, std::unique_ptr<CxImage>& out);

    // ---- rectangles, regions, commit
    VTRESULT SetRectangle(CanvasContext* canvas, int32_t iColor, int32_t iIsFill,
                          int32_t iLineType, int32_t iLineWidth);
    VTRESULT DrawRectangle(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                           int32_t iHeight, int32_t* pImageIndex);
    VTRESULT AddEraseRegion(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                            int32_t iHeight, const int32_t* pColor, int32_t iColorCount);
    VTRESULT AddKeepRegion(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                           int32_t iHeight, int32_t iRemove, const int32_t* pColor,
                           int32_t iColorCount);
    // The plane readers depend on this step: they refuse a canvas whose m_pCanvas is still null.
    VTRESULT CommitCanvas(CanvasContext* canvas);
    VTRESULT ProcessRegionsSelf(CanvasContext* canvas);

    // ---- colour and tone
    VTRESULT ImageProcessingAlgorithm(CanvasContext* canvas, int32_t iImageIndex, int32_t iMode,
                                      int32_t iValueThreshold);
    // The number of arguments alone picks the overload: with three integers the first is the image
    // index, with two it is the mode.
    VTRESULT ImageProcessingAlgorithm(CanvasContext* canvas, int32_t iMode, int32_t iValueThreshold);
    VTRESULT DoTransformIcmToIcm(CanvasContext* canvas, const char* szFromIcm, const char* szToIcm,
                                 int32_t iTransType);
    VTRESULT ModifyBrightness(CanvasContext* canvas, int32_t iBrightness);
    VTRESULT ModifyContrast(CanvasContext* canvas, int32_t iContrast);
    VTRESULT ModifySaturation(CanvasContext* canvas, int32_t iSaturation);
    VTRESULT UnsharpMask(CanvasContext* canvas, float fRadius, float fAmount, int32_t iThreshold);

    // ---- transforms
    VTRESULT ImageMirror(CanvasContext* canvas);
    VTRESULT RotateImageWithBackground(CanvasContext* canvas, double dAngle);
    VTRESULT RotateImageWithBackgroundNoChangeCanvasSize(CanvasContext* canvas, double dAngle);
    VTRESULT MergeCanvas(CanvasContext* main, CanvasContext** others, int32_t iCount, char* pBuffer,
                         int32_t* pBufferLen, int32_t iRotation);
    VTRESULT FixWhiteEdge(CanvasContext* canvas, int32_t iLeft, int32_t iTop, int32_t iRight,
                          int32_t iBottom, int32_t iIsRotated180, int32_t iIsMirror);
    VTRESULT CopyImageToTail(CanvasContext* src, int32_t iSrcIndex, CanvasContext* dst,
                             int32_t iSrcProcessType);

    // ---- panel planes
    // bMirror 1 reads the canvas as ImageMirror would leave it, without
    // touching it: the same planes as mirror, extract, mirror back. pSums,
    // where given, gets the sum of each plane's bytes (three for YMC).
    VTRESULT GetYMCData(CanvasContext* canvas, char* pYData, int32_t* pYDataLen, char* pMData,
                        int32_t* pMDataLen, char* pCData, int32_t* pCDataLen, int32_t& iX,
                        int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror = 0,
                        uint64_t* pSums = nullptr);
    // A dot is 0 when all three channels are above 252, else 255: (253, 253, 253) gives 0, (252,
    // 255, 255) gives 255. Pixel (x, y) lands at (x - x0) * h + (y - y0). Four zeros for the
    // rectangle mean the whole picture; otherwise it is clipped to the picture. *pKDataLen brings
    // the buffer's size, which must hold the untrimmed rectangle, and returns the bytes used. With
    // bTrim 1, inked columns 5 to 24 of a rectangle at x 100, 10 rows high, give iX 105, iW 20 and
    // length 200; without ink the length is 0 and iX and iW stay.
    VTRESULT GetKData(CanvasContext* canvas, char* pKData, int32_t* pKDataLen, int32_t& iX,
                      int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror = 0,
                      uint64_t* pSum = nullptr);
    // As GetKData, but a dark pixel between two pure white ones in its row also sets those
    // neighbours to 250, so 0, 255, 0 becomes 250, 255, 250. Neighbours outside the rectangle are
    // left out. The widened columns count as inked, so a trimmed plane can be wider than the one
    // from GetKData.
    VTRESULT GetKDataEx(CanvasContext* canvas, char* pKData, int32_t* pKDataLen, int32_t& iX,
                        int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror = 0,
                        uint64_t* pSum = nullptr);
    // Only pure white gives 0; any other pixel gives the low byte of iValue, so 300 is written as
    // 44. There is no trimming, and iX and iW are never written although they are references:
    // after asking for the whole picture with four zeros, only *pDataLen tells the size.
    VTRESULT GetHeatingData(CanvasContext* canvas, char* pData, int32_t* pDataLen, int32_t iValue,
                            int32_t& iX, int32_t iY, int32_t& iW, int32_t iH, int32_t bMirror = 0,
                            uint64_t* pSum = nullptr);

    // ---- temporary images
    VTRESULT SaveAllTmpImgs(CanvasContext* canvas, const char* szSliceName, const char* szPid,
                            const char* szTid);

    // ---- rotation and scaling of elements
    static VTRESULT ScaleImage(std::unique_ptr<CxImage>& img, int32_t iXSize, int32_t iYSize,
                               int32_t mode);
    // The picture is passed as a reference to its owner, so the call may put another one in its
    // place; do not keep a raw pointer to the old picture across it.
    static VTRESULT RotateImage(std::unique_ptr<CxImage>& img, int32_t centreType, int32_t* x,
                                int32_t* y, int32_t* w, int32_t* h, int32_t rotateMethod,
                                double angle);

private:
    VTRESULT DrawTextCommon(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                            int32_t iHeight, const char* szText, int32_t* pImageIndex,
                            bool inString);
    VTRESULT DrawCodeCommon(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                            int32_t iHeight, const char* szContent, int32_t* pImageIndex, bool qr);
    // The picture is taken by value, so the caller gives up ownership whether or not the call
    // succeeds.
    VTRESULT PlaceImage(CanvasContext* canvas, std::unique_ptr<CxImage> img, int32_t iX,
                        int32_t iY, int32_t wantW, int32_t wantH, int32_t* pImageIndex);
    VTRESULT DrawImageInner(CanvasContext* canvas, const char* path, const void* data,
                            int32_t len, int32_t type, std::unique_ptr<CxImage>& out);
    // Checks canvas, pointers, rectangle and buffer size before it writes a byte. Widening has to
    // come after the plane is filled and before trimming, because it finds dots by their untrimmed
    // offset and marks further columns as inked. It corrects the sum by old and new value of each
    // dot; trimming leaves the sum alone, since the columns it drops hold only zeros.
    VTRESULT GetKDataCommon(CanvasContext* canvas, char* pKData, int32_t* pKDataLen, int32_t& iX,
                            int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, bool widen,
                            bool mirror, uint64_t* pSum);
    // The helpers of the plane readers, the colour transform and the
    // sharpening, made on the first picture that is worth them; null for a
    // picture too small to cut into parts.
    PlaneWorkers& PlaneHelpers();
    // Gives helpers from 128 columns and 262144 pixels on, which is two 64-column groups and two
    // parts of 131072 pixels, the least that can be shared out. So 512 x 512 just qualifies, while
    // 127 columns never do, whatever the height. The pointer stays owned by this object.
    PlaneWorkers* HelpersFor(int32_t width, int32_t height);

    // Lets several threads ask for the helpers at once: one makes them and the others wait until
    // they are ready.
    std::once_flag m_planeHelpersMade;
    // Reach this through PlaneHelpers, as it is null before the first use. It gets one helper
    // fewer than the processors the process may run on, counting at most eight, because the
    // calling thread takes a part too: 4 processors give 3 helpers, 16 give 7 and one gives none.
    std::unique_ptr<PlaneWorkers> m_planeHelpers;
};

// Pivot placement of a turned element box (see RotateImage).
void RotatedBoxPlacement(int32_t centreType, int32_t x, int32_t y, int32_t W, int32_t H,
                         int32_t W2, int32_t H2, double angle, int32_t* outX, int32_t* outY);

// Position check shared by the element and region operations.
inline bool VTInCanvasRange(const CanvasContext* c, int32_t x, int32_t y) {
    // Both ends are included: width 1000 with offset 20 accepts x from -20 to 980. Only the point
    // is tested, so a box that starts in range may still reach past the edge. The canvas must not
    // be null, as it is read without a check.
    return x >= -c->m_iXOffSet && x <= c->m_iWidth - c->m_iXOffSet && y >= -c->m_iYOffSet &&
           y <= c->m_iHeight - c->m_iYOffSet;
}

// Process-wide flags kept by the facade.
int32_t VTGetSaveTempImage();
int32_t VTGetDisableBmpAlpha();

}  // namespace vtpq5x
