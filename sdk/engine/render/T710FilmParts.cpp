/*
 * Builds the byte blocks for plane heads and region commands, and judges the turn-over's answer.
 * The blocks start zeroed, so bytes that no line sets stay 0. Fields wider than a byte go through
 * Put16 and Put32, which write the low byte first and drop what does not fit.
 */
#include "render/T710FilmParts.h"

#include <cstring>

#include "io/T710Comm.h"
#include "render/T710CanvasEngine.h"
#include "render/T710PanelPlanes.h"
#include "runtime/T710Error.h"

namespace t710 {
namespace VTDRAW {

void Put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

int TurnOverAnswerCode(const uint8_t* reply, int len) {
    // A first byte of 0 counts as no answer whatever len says, and the length is tested before the
    // head, so 1B 52 00 with len 3 gives SDK_VQPL_LengthIsTooLow.
    if (!reply || len <= 0 || reply[0] == 0) return SDK_VQPL_IsEmpty;
    if (len < 8) return SDK_VQPL_LengthIsTooLow;
    if (reply[0] != 0x1B || reply[1] != 0x52 || reply[2] != 0x00) return SDK_COMM_Error_CmdHeadUnFind;
    return 0;
}

int TurnOverCheck(const uint8_t* reply, int len) {
    const PrtConnection* c = ConnRegistryGet();
    if (c && c->scheme == "lpt") return 0;
    return TurnOverAnswerCode(reply, len);
}

std::vector<uint8_t> PlaneHead(const char* name, uint32_t count, int bytes, int lines, uint8_t marker,
                               int remainder) {
    // With true no settings are made here: a thread without them writes ribbon type 0, not the
    // default 4.
    const ImgUtilJobParam* job = GetTLSImgUtil(true);
    std::vector<uint8_t> h(kPlaneHead, 0);
    h[0] = 0x1B;
    h[1] = 0x44;
    Put32(&h[4], count);
    // strncpy pads a short name with zeros; an 8-character name fills bytes 8 to 15 with no
    // terminator.
    std::strncpy(reinterpret_cast<char*>(&h[8]), name, 8);
    h[16] = 0xFF;
    Put16(&h[17], bytes);
    Put16(&h[19], lines);
    h[21] = static_cast<uint8_t>(job ? job->ribbonType : 0);
    h[22] = marker;
    Put16(&h[23], remainder);
    h[25] = SharedEngineConfig().compressPanels ? 1 : 0;
    return h;
}

std::vector<uint8_t> RegionCommand(uint8_t cmd, int v8, int v10, int v12, int v14, int mode) {
    std::vector<uint8_t> r(32, 0);
    r[0] = 0x1B;
    r[1] = cmd;
    r[4] = 0x18;
    Put16(&r[8], v8);
    Put16(&r[10], v10);
    Put16(&r[12], v12);
    Put16(&r[14], v14);
    r[17] = static_cast<uint8_t>(mode);
    return r;
}

void ClearJobRegions(ImgUtilJobParam& job) {
    for (int s = 0; s < 2; ++s) {
        job.colourRegions[s].clear();
        job.blackRegions[s].clear();
        job.overlayRegions[s].clear();
    }
}

}  // namespace VTDRAW
}  // namespace t710
