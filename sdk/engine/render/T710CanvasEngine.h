// The canvas engine: turns the drawing calls of one card face into a colour
// print image and a K mask, one engine per thread (the thread's canvas
// object). Its drawing settings are the fields of the canvas object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CxImage.h"
#include "render/T710LayerStore.h"
#include "runtime/T710DrawObject.h"

namespace t710 {
namespace VTDRAW {

// Canvas geometry at 600 dpi.
constexpr int32_t kCanvasLong = 2112, kCanvasShort = 1324;
constexpr int32_t kCardLong = 2022, kCardShort = 1275;
constexpr int32_t kMarginLong = 45, kMarginShort = 25;

class VTDirectDrawEngine : public VTDirectDraw {
public:
    VTDirectDrawEngine();
    ~VTDirectDrawEngine() override;

    // ---- canvas life (these return 32-bit SDK codes, 0 for success)
    int gdiReadyCanvas();
    // The card library's canvas: colour mode 0-3 and K mode 0-3 (300-dpi
    // card space scaled into 300, 600 or 1200 dpi along the long side).
    int gdiReadyCanvas(int colourMode, int kMode);
    // The card space that drawing positions are given in.
    void GetCanvasSize(int& w, int& h) const;
    int gdiClearCanvas();
    int SetPrintPortrait(int portrait);
    int SetPrintOffset(int x, int y, int isGlobal);
    int SetPrintCardSize(int w, int h, int isGlobal);
    int SetAddImageMode(int mode, int threshold);
    static bool SetColorAdjust(int contrast, int lightness, int saturation);

    // ---- text
    int setFont(float size, const std::u16string& face);
    int gdiDrawTextW(int x, int y, int w, int h, const std::u16string& text, int noAbsoluteBlack);
    int drawTextW(const std::u16string& text, int& w, int& h, bool kText, std::unique_ptr<cximage::CxImage>& out);
    const std::vector<std::u16string>& InstalledFonts() const { return m_fonts; }

    // ---- images
    int gdiDrawImage(const char* path, int noAbsoluteBlack, int x, int y, int w, int h);
    static int GetRealImageType(const char* path, int& type, std::string& name);
    int handleImage1(const char* path, std::unique_ptr<cximage::CxImage>& out);
    int gdiDrawImageBuffer(const uint8_t* data, unsigned length, int format, int noAbsoluteBlack, int x, int y,
                           int w, int h);
    static int LoadImageIcc(const char* path, cximage::CxImage& image);
    static int MakeWhiteTransparent(cximage::CxImage& image);

    // ---- barcodes
    int gdiDrawBarCode(const char* data, int noAbsoluteBlack, int x, int y, int w, int h);
    int gdiDrawQRCode(const char* data, int noAbsoluteBlack, int x, int y, int w, int h);
    static int drawBarCode(int symbology, int humanRead, const char* data, std::unique_ptr<cximage::CxImage>& out);
    static int drawQR(int level, const char* data, std::unique_ptr<cximage::CxImage>& out);
    // The same in a code colour (red, green, blue; null for black).
    static int drawBarCodeColoured(int symbology, int humanRead, const char* data, const uint8_t* rgb,
                                   std::unique_ptr<cximage::CxImage>& out);
    static int drawQRColoured(int level, const char* data, const uint8_t* rgb, std::unique_ptr<cximage::CxImage>& out);

    // ---- colour and halftones
    static int image2Threshold(cximage::CxImage& image, int threshold);
    static int image2EDF(cximage::CxImage& image);
    static int image2OrderDither(cximage::CxImage& image);
    static int img2icm(cximage::CxImage& image);
    static void ApplyColorAdjust(cximage::CxImage& image);

    // ---- commit, fetch, preview
    int gdiCommitCanvas(char* name, int* length);
    void gdiClearPrtImgPathList();
    int LayerComps(const std::string& name, cximage::CxImage*& colour, cximage::CxImage*& mask);
    int gdiGetPreviewImg(const std::string& name, char* path, int* length);
    int getCurrentColorAndKCondition(const void* colourKey, const void* maskKey, bool& colour, bool& k);

    // ---- watermark and special-panel layers
    int setWaterMarkParam(int rotation, int mirror);
    int setWaterMarkThreshold(int threshold);
    int setWaterMarkHalftoneAlgorithm(int algorithm);
    int gdiDrawWaterMark(const char* path, int x, int y, int w, int h);
    int GetWaterMarkFromHBitmap(std::unique_ptr<cximage::CxImage>& out);
    int getCurrentLayerWatermark(const void* colourKey, std::unique_ptr<cximage::CxImage>& out);
    int DrawXXXWaterMarkImpr(const char* path, const std::string& panel, int x, int y, int w, int h);
    int OutPutXXXWatermark(cximage::CxImage& image, const std::vector<XXXLayerItem>& items);
    int GetCurrentLayerXXXWatermark(const void* colourKey, const std::string& panel, cximage::CxImage*& out);
    int ClearXXXCanvas();
    void ReleaseWaterMarkDC() { m_waterMark.reset(); }
    bool HasWaterMarkSurface() const { return m_waterMark != nullptr; }

    // ---- layers (the rule of which list an element goes to)
    int updateColorLayerInfo(std::unique_ptr<cximage::CxImage> image, LayerType type, int value, int x, int y,
                             int w, int h);
    int updateKLayerInfo(std::unique_ptr<cximage::CxImage> image, LayerType type, int value, bool white, int x,
                         int y, int w, int h);
    int deleteAllColorLayer();
    int deleteAllKLayer();

    // ---- state the operation layer and tests read
    bool canvasCreatedFlag() const { return canvasCreated; }
    int canvasWidth() const { return m_colourW; }
    int canvasHeight() const { return m_colourH; }
    int kCanvasWidth() const { return m_kW; }
    int kCanvasHeight() const { return m_kH; }
    int colourResType() const { return m_colourResType; }
    int kResType() const { return m_kResType; }
    int dpi() const { return m_dpi; }
    // Straightens one-row steps of long strokes in stretched small black
    // text; 1 (nothing done) when the factor is below 2.
    static int RepairSmallKText(cximage::CxImage& bitmap, int factor);
    bool colourContent() const { return m_colourContent; }
    bool kContent() const { return m_kContent; }
    bool thresholdMode() const { return m_thresholdMode; }
    bool edfMode() const { return m_edfMode; }
    bool ditherMode() const { return m_ditherMode; }
    const std::string& currentLayerName() const { return m_currentLayer; }
    static uint64_t CommitCounter();

private:
    void InitDefaultFont();
    // Placement check; on success x and y include the margins.
    int CheckPlacement(int& x, int& y, const char* scope);
    // GIF and palette PNG: 24 bits with alpha 0 at the transparent index.
    static void MakePaletteTransparent(std::unique_ptr<cximage::CxImage>& img);
    int PlaceImageElement(std::unique_ptr<cximage::CxImage> img, int noAbsoluteBlack, LayerType type, int rx, int ry,
                          int rw, int rh);
    // Records a text, barcode or QR element by its colour.
    int RecordByColour(std::unique_ptr<cximage::CxImage> image, LayerType type, int value, const uint8_t rgb[3],
                       int noAbsoluteBlack, int x, int y, int w, int h);
    int ColorlayerMix(const DrawLayerStore* store, cximage::CxImage& colour);
    int KlayerMix(const DrawLayerStore* store, cximage::CxImage& mask);
    int output3Img(cximage::CxImage& mask, cximage::CxImage& colour);
    void SaveDebugImage(const cximage::CxImage& image, const std::string& tag);
    // Halftone of a layer image by the watermark algorithm and threshold.
    void HalftoneLayerImage(cximage::CxImage& image);
    int GetXXXWaterMarkMix(cximage::CxImage& image, const std::vector<XXXLayerItem>& items);

    int32_t m_colourW = 0, m_colourH = 0, m_kW = 0, m_kH = 0;
    int32_t m_dpi = 600;
    int32_t m_colourResType = 0, m_kResType = 0;
    // Rectangle of an element in canvas pixels from card-space pixels.
    void ScaleColourRect(LayerType type, int& x, int& y, int& w, int& h) const;
    void ScaleKRect(LayerType type, int& x, int& y, int& w, int& h) const;
    std::vector<std::u16string> m_fonts;
    bool m_thresholdMode = false, m_edfMode = false, m_ditherMode = false;
    bool m_colourContent = false, m_kContent = false;
    std::string m_currentLayer;
    std::unique_ptr<cximage::CxImage> m_waterMark;  // the watermark surface
};

// Set-up choices of the library that carries the engine: the card library
// sharpens after the colour conversion and places its card by presets.
struct EngineProfile {
    bool sharpenAfterConversion = false;
    bool offsetPosition = false;  // the card library's "OffSetPostion" setting
};
EngineProfile& SharedEngineProfile();

// The thread's engine (the canvas object), made on first use; null when the
// library holds no context.
VTDirectDrawEngine* GetTLSEngine(bool lookupOnly = false);
// Installs the engine as the maker of canvas objects.
void InstallCanvasEngine();

// Rotated top-left corner of a w x h element turned clockwise about it.
void GetRotatedOrigin(int x, int y, int w, int h, double angle, int& outX, int& outY);
// Content signature of the first bytes: 0 when none matches.
int ImageTypeFromSignature(const uint8_t* head, size_t n, std::string& name);
// Format id of a file name's extension (first three letters, any case).
int ImageTypeFromExtension(const std::string& extension);
// Halftone cores on top-down 16-bit planes (exposed for tests).
void FloydSteinbergDither(int width, int height, std::vector<int16_t>& input, std::vector<int16_t>& output);
extern const int kOrderDitherMatrix[5][5];
// The per-user temporary root (0700), with its trailing '/'.
std::string EngineTempRoot();
// Scrambles a saved debug image in place with the constants of the shared
// secret setting (the restore tool reads the same setting).
bool ScrambleSavedImage(const std::string& path);

}  // namespace VTDRAW
}  // namespace t710
