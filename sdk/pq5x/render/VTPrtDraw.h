// The card-face draw context: the drawing front that print requests and the
// thread context call. Every operation logs its arguments, checks its
// implementation object and forwards. Canvas handles are CanvasContext
// addresses made by CreateCanvas and destroyed by ClearCanvas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/VTDrawContextBase.h"
#include "runtime/VTErrorCode.h"

namespace vtpq5x {

// Takes a card face from an empty canvas to colour-plane, black and heating data, all through
// opaque handles. CreateCanvas yields the handle the other canvas calls take; Set calls prepare
// later draws, and Draw calls queue elements whose index comes back through pImageIndex.
// CommitCanvas has to come before the profile, tone and whole-canvas halftone calls, which refuse
// a canvas that holds no committed picture. ClearCanvas ends the handle's life, so no call may use
// it afterwards.
class DrawContextImpl;

class DrawContext : public VTDrawContextBase {
public:
    DrawContext();
    // The body has to live where DrawContextImpl is a complete type: unique_ptr cannot delete it
    // from the forward declaration above, so a defaulted destructor in this header would not
    // build.
    ~DrawContext() override;
    // With copying deleted and no move declared, a context can be neither copied nor moved; pass
    // it by pointer or reference.
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Static, so the path is tied to no single context. The getter returns a string by value, and
    // the caller's copy stays as it is when the path is set again.
    static void SetPreViewPath(const char* szPath);
    static std::string GetPreViewPath();

    void* CreateCanvas(int iWidth, int iHeight, int iXScale, int iYScale, int iTextDPI, int iXOffSet,
                       int iYOffSet, int iCenterWidth, int iCenterHeight);
    void SetSaveTempImage(int32_t iSave) override;
    void DisableBmpAlpha(int32_t iDisable) override;
    VTRESULT SetRotateCenterType(void* hCanvas, int iType);

    VTRESULT SetTextFont(void* hCanvas, const char* szFontName, float fFontSize);
    VTRESULT SetTextColor(void* hCanvas, int iRed, int iGreen, int iBlue);
    VTRESULT SetTextRotation(void* hCanvas, double dRotation, int iRotateMethod);
    VTRESULT SetTextIsStrong(void* hCanvas, int iIsStrong);
    VTRESULT SetTextFontWeight(void* hCanvas, int iFontWeight);
    VTRESULT SetTextIsItalic(void* hCanvas, int iIsItalic);
    VTRESULT SetTextIsUnderline(void* hCanvas, int iIsUnderline);
    VTRESULT SetTextSpacing(void* hCanvas, double dLineSpacing, double dCharSpacing);
    VTRESULT SetTextCharSpacingUnit(void* hCanvas, int iCharSpacingUnit);
    VTRESULT SetTextDecorate(void* hCanvas, int iIsLandScape, int iIsReverse, int iIsAutoLineFeed,
                             int iIsLayDown);
    VTRESULT SetTextNoPadding(void* hCanvas, int iIsPadding);
    VTRESULT DrawText(void* hCanvas, int iX, int iY, int iWidth, int iHeight, const char* szText,
                      int* pImageIndex);
    VTRESULT DrawTextInString(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                              const char* szText, int* pImageIndex);

    // Stores settings only. They stay on the canvas and apply to each later DrawBarCode until set
    // again; DrawQRCode ignores the symbology, the readable text flag and the rotation.
    VTRESULT SetBarCode(void* hCanvas, int iSymbology, bool bHumanRead, double dRotate,
                        int iRotateMethod);
    // Levels 1 to 4 are used as given; for any other value the QR code is drawn with level 2.
    VTRESULT SetQRCodeErrorLevel(void* hCanvas, int iErrorCorrectLevel);
    // One colour serves both bar codes and QR codes. Only the low eight bits of each part count,
    // so 300 acts as 44.
    VTRESULT SetCodeColor(void* hCanvas, int iRed, int iGreen, int iBlue);
    VTRESULT DrawBarCode(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                         const char* szContent, int* pImageIndex);
    // Width and height should be equal. A positive width alone sets the square, and a height that
    // differs leads to a second scaling whose refusal fails the call.
    VTRESULT DrawQRCode(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                        const char* szContent, int* pImageIndex);

    VTRESULT SetImage(void* hCanvas, bool bWhiteTransparent, double dRotate, float fScale);
    VTRESULT DrawImage(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                       const char* szImagePath, int* pImageIndex);
    VTRESULT DrawImageFromBase64(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                                 const char* szBase64, int iImageType, int* pImageIndex);

    VTRESULT SetRectangle(void* hCanvas, int iColor, int iIsFill, int iLineType, int iLineWidth);
    VTRESULT DrawRectangle(void* hCanvas, int iX, int iY, int iWidth, int iHeight,
                           int* pImageIndex);
    // Halftones one queued element, named by the index its draw call reported, and needs no
    // commit. The overload further down lacks iImageIndex and works on the committed picture. The
    // argument count alone picks between them: (h, 2, 1, 128) runs mode 1 on element 2, while (h,
    // 1, 128) runs mode 1 on the whole canvas.
    VTRESULT ImageProcessingAlgorithm(void* hCanvas, int iImageIndex, int iMode,
                                      int iValueThreshold);
    VTRESULT AddEraseRegion(void* hCanvas, int iX, int iY, int iWidth, int iHeight, int* pColor,
                            int iColorCount);
    VTRESULT AddKeepRegion(void* hCanvas, int iX, int iY, int iWidth, int iHeight, int iRemove,
                           int* pColor, int iColorCount);
    VTRESULT CommitCanvas(void* hCanvas);

    // A null or empty szFromIcm means the system profile; szToIcm has no such fallback and must
    // name a file.
    VTRESULT DoTransformIcmToIcm(void* hCanvas, const char* szFromIcm, const char* szToIcm,
                                 int iTransType);
    // This and the next two calls change the committed pixels in place, so repeated calls add up
    // and values clipped at 0 or 255 do not come back.
    VTRESULT ModifyBrightness(void* hCanvas, int iBrightness);
    VTRESULT ModifyContrast(void* hCanvas, int iContrast);
    VTRESULT ModifySaturation(void* hCanvas, int iSaturation);
    VTRESULT UnsharpMask(void* hCanvas, float fRadius, float fAmount, int iThreshold);
    VTRESULT ImageMirror(void* hCanvas);
    VTRESULT RotateImageWithBackground(void* hCanvas, double dAngle) override;
    VTRESULT RotateImageWithBackgroundNoChangeCanvasSize(void* hCanvas, double dAngle) override;
    VTRESULT ImageProcessingAlgorithm(void* hCanvas, int iMode, int iValueThreshold);
    VTRESULT ClearCanvas(void* hCanvas) override;
    VTRESULT SaveAllTmpImgs(void* hCanvas, const char* szSliceName, const char* szPid,
                            const char* szTid) override;
    VTRESULT MergeCanvas(void* hMainCanvas, void** pArrayCanvas, int32_t iCount, char* pBuffer,
                         int32_t* pBufferLen, int32_t iRotation) override;
    VTRESULT FixWhiteEdge(void* hCanvas, int iLeft, int iTop, int iRight, int iBottom,
                          int iIsRotated180, int iIsMirror);
    // The thread context's form: not turned, not mirrored.
    VTRESULT FixWhiteEdge(void* hCanvas, int32_t iLeft, int32_t iTop, int32_t iRight,
                          int32_t iBottom) override;
    // bMirror 1: the planes of the mirrored canvas, the canvas left as it is.
    // pSums, where given, gets the sum of each plane's bytes (three for YMC).
    VTRESULT GetYMCData(void* hCanvas, char* pYData, int* pYDataLen, char* pMData, int* pMDataLen,
                        char* pCData, int* pCDataLen, int& iX, int iY, int& iW, int iH, int bTrim,
                        int bMirror = 0, uint64_t* pSums = nullptr);
    // iX and iW are non-const references while iY and iH are plain values: callers must pass
    // variables for the first two and may find them changed.
    VTRESULT GetKData(void* hCanvas, char* pKData, int* pKDataLen, int& iX, int iY, int& iW, int iH,
                      int bTrim, int bMirror = 0, uint64_t* pSum = nullptr);
    VTRESULT GetKDataEx(void* hCanvas, char* pKData, int* pKDataLen, int& iX, int iY, int& iW,
                        int iH, int bTrim, int bMirror = 0, uint64_t* pSum = nullptr);
    VTRESULT GetHeatingData(void* hCanvas, char* pData, int* pDataLen, int iValue, int& iX, int iY,
                            int& iW, int iH, int bMirror = 0, uint64_t* pSum = nullptr);
    VTRESULT CopyImageToTail(void* hSrcCanvas, int iSrcIndex, void* hDstCanvas,
                             int iSrcProcessType);
    VTRESULT CopyCanvasImg(void* hSrcCanvas, void* hDstCanvas, int iSrcProcessType);
    VTRESULT GetCanvasSize(void* hCanvas, int& iWidth, int& iHeight);

    // For tests: a context whose implementation object is missing.
    void DropImplForTest();

private:
    std::unique_ptr<DrawContextImpl> m_pDrawContextImpl;
};

}  // namespace vtpq5x
