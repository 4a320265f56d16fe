#include "ops/M420InfoReplies.h"

#include <cstring>

#include "runtime/T710Error.h"

namespace m420 {
namespace {

int Check(const uint8_t* r, int len, int need) {
    if (r == nullptr || len <= 0 || r[0] == 0) return t710::SDK_VQPL_IsEmpty;
    if (len < need) return t710::SDK_VQPL_LengthIsTooLow;
    return 0;
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

void BuildEthernetWrite(uint8_t* cmd, int* len, const EthernetSettings& e) {
    uint8_t b[40] = {0x1C, 0x77, 0x45, 0x00, 32, 0, 0, 0};
    b[8] = 'I';
    b[9] = e.printerId;
    b[10] = 'F';
    b[11] = e.addressType;
    b[12] = 'S';
    Put32(b + 13, e.address);
    b[17] = 'G';
    Put32(b + 18, e.gateway);
    b[22] = 'M';
    Put32(b + 23, e.mask);
    if (cmd) std::memcpy(cmd, b, sizeof b);
    if (len) *len = sizeof b;
}

int ParseEthernet(const uint8_t* r, int len, EthernetSettings* e) {
    if (int code = Check(r, len, 27)) return code;
    if (e) {
        e->printerId = r[9];
        e->addressType = r[11];
        e->address = U32(r + 13);
        e->gateway = U32(r + 18);
        e->mask = U32(r + 23);
    }
    return 0;
}

int ParseModelId(const uint8_t* r, int len, uint8_t* modelId) {
    if (int code = Check(r, len, 17)) return code;
    if (modelId) std::memcpy(modelId, r + 6, 11);
    return 0;
}

int ParseBoot(const uint8_t* r, int len, uint32_t* mainBoot, uint32_t* subBoot1, uint32_t* subBoot2) {
    if (int code = Check(r, len, 34)) return code;
    if (mainBoot) *mainBoot = U32(r + 12);
    if (subBoot1) *subBoot1 = U32(r + 28);
    if (subBoot2) *subBoot2 = U32(r + 20);
    return 0;
}

}  // namespace m420
