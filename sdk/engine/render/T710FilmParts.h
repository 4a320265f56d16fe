// What the ribbon objects of both libraries share: the head in front of a
// plane, the region command, the end of a job's regions, the check of the
// turn-over's answer and the object of a ribbon type that is not printed.
#pragma once

#include <cstdint>
#include <vector>

#include "CxImage.h"
#include "render/T710JobParam.h"

namespace t710 {
namespace VTDRAW {

// Little-endian fields.
void Put16(uint8_t* p, int v);
void Put32(uint8_t* p, uint32_t v);

// The 32-byte head of a plane: byte count (0 leaves it open), name, plane
// size, the thread's ribbon type, marker, half-panel remainder and the
// compression switch.
std::vector<uint8_t> PlaneHead(const char* name, uint32_t count, int bytes, int lines, uint8_t marker,
                               int remainder);
// The 32-byte region command with its four values and mode.
std::vector<uint8_t> RegionCommand(uint8_t cmd, int v8, int v10, int v12, int v14, int mode);
// The job's regions of both sides belong to one job; the erase switches stay.
void ClearJobRegions(ImgUtilJobParam& job);

// The answer to the turn-over (1B 52 00 00): 0 for the command's head with a
// whole 8-byte answer, else the code of what is wrong with it.
int TurnOverAnswerCode(const uint8_t* reply, int len);
// The same check on the calling thread's connection: a parallel port never
// answers, so there the turn-over is taken on trust (0).
int TurnOverCheck(const uint8_t* reply, int len);

// A ribbon type the library does not print with: nothing is sent.
template <class Factory>
class NoImplementFilm : public Factory {
public:
    int procedure(cximage::CxImage*, cximage::CxImage*, cximage::CxImage*, cximage::CxImage*) override { return 0; }
    bool IsImplemented() override { return false; }
};

}  // namespace VTDRAW
}  // namespace t710
