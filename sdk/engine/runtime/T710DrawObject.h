// The calling thread's canvas object and the canvas engine's process-wide
// settings. Until the canvas engine is built this is its settings record with
// the engine's defaults, which is all the frame, the purge and the ribbon
// configuration touch.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace t710 {
namespace VTDRAW {

// A print area: the card's offset on the canvas and its size, in pixels.
struct PrintArea {
    int offsetX = 0, offsetY = 0, width = 0, height = 0;
};

class VTDirectDraw {
public:
    VTDirectDraw() = default;
    virtual ~VTDirectDraw() = default;

    bool canvasCreated = false;
    int portrait = 0;
    uint8_t codeColor[3] = {0, 0, 0};
    uint8_t textColor[3] = {0, 0, 0};
    bool bold = false, italic = false, underline = false;
    int textWeight = 400;
    bool landscape = true, reverseSequence = false, autoLineFeed = true, layDown = false;
    double lineSpacing = 1.0, charSpacing = 0.0;
    int textRotation = 0;
    int symbology = 20;
    int humanReadable = 0;
    int barcodeRotation = 0;
    int qrEccLevel = 4;
    int sharpenLevel = 3;
    int whiteTransparent = 0, imageRotation = 0;
    float imageScale = 0.0f;
    int halftoneMode = 0, halftoneThreshold = 127;
    int waterMarkRotation = 0;
    bool waterMarkMirror = false;
    int waterMarkAlgorithm = 3, waterMarkThreshold = 170;
    int cardOffsetX = 0, cardOffsetY = 0, cardWidth = 1016, cardHeight = 656;
    bool ownCardArea = false;
    std::u16string fontName;
    float fontSize = 12.0f;

    // The print area this canvas uses: its own when the use-own-area flag
    // is set, else the process-wide one as it is now.
    PrintArea PrintAreaInUse() const;

    // Process-wide settings of the engine.
    static int SetIcmFileName(const std::string& name);
    static std::string IcmFileName();
    static int SetPrtRotate180(int flag);
    static bool PrtRotate180();
};

// The canvas engine behind the thread's canvas object lives a floor above;
// it installs how the object is made and how the library clear frees the
// engine's thread stores. Without it the plain settings record is made.
struct DrawObjectHooks {
    VTDirectDraw* (*make)() = nullptr;
    void (*freeAll)() = nullptr;
};
void SetDrawObjectHooks(const DrawObjectHooks& hooks);
VTDirectDraw* MakeDrawObject();
void FreeAllDrawStores();

// The print area shared by every canvas that keeps no area of its own
// (600-dpi pixels; 300-dpi card space in the card library). Any thread may
// reset it while others draw: it is read and written under the engine's
// settings mutex, so no reader sees half of a change (the four values of a
// prepared canvas, the offset or the size of the print-region call).
PrintArea SharedPrintArea();
void SetSharedPrintArea(const PrintArea& area);
void SetSharedPrintOffset(int x, int y);
void SetSharedPrintCardSize(int width, int height);

// Output settings shared by every canvas, read while other threads draw.
// Whole-print mirror: the preview, the output images and the special-panel
// images are mirrored left to right.
bool SharedMirrorOutput();
void SetSharedMirrorOutput(bool on);
int SharedSharpenMode();
void SetSharedSharpenMode(int mode);

// The configured colour adjustment, set and read as one: its three values
// and their repeat counts (all 0 until set, then all 1).
struct ColorAdjust {
    bool set = false;
    int contrast = 0, lightness = 0, saturation = 0;
};
ColorAdjust SharedColorAdjust();
// Stores the three values and sets the repeat counts.
void SetSharedColorAdjust(int contrast, int lightness, int saturation);

// Settings the configuration hands to the canvas engine and the job
// settings, process-wide. The rotation and the print-data dump are switched
// by the host while other threads print: those read either value.
struct EngineConfig {
    std::atomic<bool> rotate180{false};
    std::atomic<bool> prnOutput{false};
    bool whiteLineOn = false;
    int whiteTop = 0, whiteDown = 0, whiteLeft = 0, whiteRight = 0;
    bool compressPanels = false;
    int tcpMtuSize = 0, tcpMtuDelayUs = 0;
    bool debug = false;
    bool ignore32BitAlpha = false;
};
EngineConfig& SharedEngineConfig();

}  // namespace VTDRAW
}  // namespace t710
