// The calling thread's print-job settings: ribbon type, plane sizes, print
// regions per panel and side, half-panel offset, overlay value, ribbon
// options, job counter. The ribbon objects read them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace t710 {
namespace VTDRAW {

struct PrintRegion {
    int32_t firstLine = 0, firstByte = 0, lineCount = 0, byteCount = 0;
    uint8_t kind = 0;  // colour regions: 1 keeps pure black out of the colour planes
};

enum class Panel { Overlay, Colour, Black };

struct ImgUtilJobParam {
    int32_t colourDataMode = 1;
    int32_t blackDataMode = 1;
    int32_t ribbonType = 4;
    int32_t halfPanelOffset = 0;
    int32_t colourLines = 2112, colourBytes = 1324;
    int32_t blackLines = 2112, blackBytes = 1324;
    int32_t waterMarkWidth = 2112, waterMarkHeight = 1324;
    int32_t colourRegion[5] = {0, 0, 2112, 1324, 0};
    int32_t blackRegion[5] = {0, 0, 2112, 1324, 0};
    int32_t overlayRegion[5] = {0, 0, 2112, 1324, 0};
    int32_t halfPanelRemainder = 0;
    int32_t overlayValue = 200;
    std::map<unsigned, std::string> filmOptions;
    int32_t jobCounter = 0;
    uint8_t side = 0;
    uint8_t overlayErase[2] = {0, 0};  // [0] front, [1] back
    std::vector<PrintRegion> overlayRegions[2];
    uint8_t colourErase[2] = {1, 1};
    std::vector<PrintRegion> colourRegions[2];
    uint8_t colourBlackRemoval[2] = {0, 0};
    uint8_t blackErase[2] = {1, 1};
    std::vector<PrintRegion> blackRegions[2];

    // The card library's values per side ([0] front, [1] back), taken up
    // with its defaults the first time that library asks for the settings.
    struct CardSide {
        int32_t colourDataMode = 1, blackDataMode = 1;
        int32_t colourLines = 1016, blackLines = 1016;
        int32_t colourRegionFirst = 0, colourRegionLines = 1016, colourRegionMode = 1;
        int32_t blackRegionLines = 1016, blackRegionMode = 1;
        int32_t halfRemainder = 0;
    };
    CardSide card[2];
    bool cardDefaults = false;
};

// How a library lays a print region given in millimetres on the card onto
// its panel planes: the ribbon objects of both libraries read the result.
struct RegionPlane {
    int64_t turnLines = 0, turnBytes = 0;  // a portrait card's quarter turn mirrors from these
    bool mirrorLines = false;               // lines counted from the far edge
    int64_t lineFactor = 1;                 // plane lines per dot along the card
    int64_t lines = 0, bytes = 0;           // the plane the region must lie in
};
struct RegionRules {
    double dpi;
    ImgUtilJobParam* (*settings)();  // the thread's settings, null when none
    int noEngine, noSettings, invalid;
    const char* negativeText;  // logged with `invalid` for a corner before the card
    void (*plane)(const ImgUtilJobParam& job, Panel panel, int side, RegionPlane& out);
};
// Adds the region to the panel's list of its side (all four zero empties
// the list); a change of the erase meaning starts the list anew.
int AddPrintRegion(const RegionRules& rules, Panel panel, uint8_t kind, double x, double y, double w, double h,
                   uint8_t isFront, uint8_t isMeansErase);
// Millimetres in dots at this resolution, rounded half away from zero.
int RoundDots(double mm, double dpi);
// Both libraries refuse a half-panel offset above this many millimetres.
constexpr double kMaxHalfFilmOffsetMm = 43.0106;
int HalfFilmOffsetRefused();

// The thread's settings, made with the defaults and registered on first use.
ImgUtilJobParam* GetTLSImgUtil(bool noCreate = false);
void PurgeTLSImgUtil();
void FreeAllTLSImgUtil();
size_t RegisteredImgUtils();

// Process-wide switches.
bool ImgUtilRotate180();
int ImgUtilPrnOutput();

int ImgUtilSetHalfFilmOffset(double mm);
int ImgUtilPrintRgnSet4O(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase);
int ImgUtilPrintRgnSet4YMC(uint8_t notPrintMixBlack, double x, double y, double w, double h, uint8_t isFront,
                           uint8_t isMeansErase);
int ImgUtilPrintRgnSet4K(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase);
int ImgUtilSetResolutionType();
int ImgUtilIsNeedRotate180(int flag);
int ImgUtilIsNeedPrnOutput(int flag);
int ImgUtilSetFilmOpt(uint8_t isWrite, unsigned key, char* value, unsigned valueLen);
int ImgUtilSetPrintJob(int uiPrtInfo);
int SetTcpMtu(int iMtuSize, int iMtuDelayus);

}  // namespace VTDRAW
}  // namespace t710
