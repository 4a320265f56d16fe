// The network-printer reader is not part of this build yet: it serves no
// thread, so every operation runs on the local readers.
#include "readers/VTNetReader.h"

namespace vtpq5x {

int64_t Marigold_TCP_RW_Open(char, char, char, const char*, char*) { return -1; }
int64_t Marigold_TCP_RW_Close(const char*) { return -1; }
int64_t Marigold_TCP_RW_FindCard(const char*, int, int, unsigned char, unsigned char, char*, unsigned int*) {
    return -1;
}
int64_t Marigold_TCP_RW_CPU_Reset(const char*, int, unsigned char, char*, unsigned char*) { return -1; }
int64_t Marigold_TCP_RW_CPU_APDU(const char*, int, unsigned char, const unsigned char*, unsigned int, unsigned char*,
                                 unsigned int*) {
    return -1;
}
int64_t Marigold_TCP_RW_M1_Verify(const char*, int, unsigned char, unsigned char, const unsigned char*) { return -1; }
int64_t Marigold_TCP_RW_M1_Read(const char*, int, unsigned char, char*) { return -1; }
int64_t Marigold_TCP_RW_M1_Write(const char*, int, unsigned char, const char*) { return -1; }

}  // namespace vtpq5x
