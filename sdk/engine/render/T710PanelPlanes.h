// Panel planes from the committed images: yellow, magenta and cyan from the
// colour image, black from the mask, overlay from the watermark, inside the
// print regions of the job settings; and the white-line fix that widens the
// card's edges into the film margins first. A plane line is a column of the
// card image; 255 prints at full strength.
#pragma once

#include <cstdint>
#include <vector>

#include "CxImage.h"
#include "render/T710JobParam.h"

namespace t710 {
namespace VTDRAW {

constexpr size_t kPlaneHead = 32;

// The ribbon object's plane buffers: 32-byte head (filled by the ribbon
// object) and L x P body each; empty when the panel is not sent.
struct PanelPlanes {
    std::vector<uint8_t> yellow, magenta, cyan, black, overlay;
    static uint8_t* Body(std::vector<uint8_t>& plane) { return plane.data() + kPlaneHead; }
};

int ParseCxImage2YmcData(cximage::CxImage& image, uint8_t* y, uint8_t* m, uint8_t* c, ImgUtilJobParam& job);
int ParseMaskView2KData(const cximage::CxImage& mask, uint8_t* k, const ImgUtilJobParam& job);
int ParseMaskView2WaterMark(const cximage::CxImage& watermark, uint8_t* o, const ImgUtilJobParam& job);

// The fill steps of a ribbon object; `content` is the canvas engine's answer
// whether the layer holds anything (an unknown image counts as holding).
int FillYmcInsData(PanelPlanes& planes, cximage::CxImage* colour, bool content, ImgUtilJobParam& job);
int FillKInsData(PanelPlanes& planes, const cximage::CxImage* mask, bool content, const ImgUtilJobParam& job);
// `panel` names the overlay panel in the log line of a side without overlay.
int FillOInsData(PanelPlanes& planes, const cximage::CxImage* watermark, const ImgUtilJobParam& job,
                 const char* panel);

// The white-line fix on a committed colour image (in place).
int FixWhiteLineProc(cximage::CxImage& image);

}  // namespace VTDRAW
}  // namespace t710
