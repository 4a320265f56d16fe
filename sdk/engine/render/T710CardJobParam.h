// The card library's print-job settings: the thread's ImgUtilJobParam with
// its per-side values, 300-dpi regions over the 1016 x 656 card plane, the
// resolution types per side and the special-print switch. The retransfer
// library's own setters are those of T710JobParam.h.
#pragma once

#include <cstdint>

#include "render/T710JobParam.h"

namespace t710 {
namespace VTDRAW {
namespace card {

constexpr int32_t kPlaneBytes = 656, kPlaneLines = 1016;

// Codes of the job settings (module 2).
enum : int32_t {
    kJobNoImplement = 0x1000000,
    kJobInvalidParameter = 0x1000001,
    kJobNoDrawObject = 0x1000002,
    kJobInvalidPointer = 0x1000003,
    kJobNoSettings = 0x1008002,
    kJobResolutionNotFound = 0x1008003,
};

// The thread's settings with the card defaults taken up; null when none can be made.
ImgUtilJobParam* GetCardJobParam();

int ImgUtilSetHalfFilmOffset(double mm);
int ImgUtilPrintRgnSet4O(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase);
int ImgUtilPrintRgnSet4YMC(uint8_t notPrintMixBlack, double x, double y, double w, double h, uint8_t isFront,
                           uint8_t isMeansErase);
int ImgUtilPrintRgnSet4K(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase);
int ImgUtilSetResolutionType(int ymcType, int kType, int IsFace);
int ImgUtilIsNeedRotate180(int flag);
int ImgUtilIsNeedPrnOutput(int flag);
int ImgUtilSetFilmOpt(uint8_t isWrite, unsigned key, char* value, unsigned valueLen);
int SetRibbonSpePrint(int isSpePrint);
int RibbonSpePrint();

// A film option read as a decimal number; `fallback` when absent.
int FilmOptionNumber(const ImgUtilJobParam& job, unsigned key, int fallback);

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
