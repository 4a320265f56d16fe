// A vendor library that exports only opening and closing: every other
// entry point is missing.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) intptr_t dc_init(int16_t, int32_t) { return 0x77; }
extern "C" __attribute__((visibility("default"))) int16_t dc_exit(intptr_t) { return 0; }
