// Magnetic stripes through the printer's encoder module: the tunnel that
// carries module bytes in printer commands, and the read and the verified
// write of tracks 1 to 3.
#pragma once

#include <cstdint>

namespace t710 {

int T710MagInit();
int MagSendData(const uint8_t* data, uint32_t count, int reserved);
int MagRecvData(uint8_t* buffer, uint32_t* count, uint32_t timeoutMs);
int MagSwipe();
int T710MAGCardReadOrg(unsigned char timeout, unsigned char* t1, unsigned int* l1, unsigned char* t2,
                       unsigned int* l2, unsigned char* t3, unsigned int* l3, bool retry);
int T710MAGCardWriteOrg(unsigned char* t1, unsigned int s1, unsigned char* t2, unsigned int s2, unsigned char* t3,
                        unsigned int s3);

}  // namespace t710
