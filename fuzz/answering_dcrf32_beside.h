// The answering dcrf32 library as the file beside the program, the one the
// libraries under test load.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzenv {

inline std::string AnsweringDcrf32Path() {
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  const std::string exe(self, n > 0 ? static_cast<size_t>(n) : 0);
  return exe.substr(0, exe.rfind('/') + 1) + "libfuzz_dcrf32.so";
}

// Its feeding function; null when the file is missing. The library stays
// loaded for the process.
inline void (*AnsweringDcrf32Feed())(const uint8_t*, size_t) {
  void* so = dlopen(AnsweringDcrf32Path().c_str(), RTLD_NOW | RTLD_LOCAL);
  return so ? reinterpret_cast<void (*)(const uint8_t*, size_t)>(dlsym(so, "answering_dcrf32_feed")) : nullptr;
}

}  // namespace fuzzenv
