// The stored form of the command-table file VTPQ5x_Img (and of the
// configuration VTPQ5x_Cfg), shared by the build step that writes it, the
// library that reads it back and the simulated printer.
//
// Each byte i of the readable text (lines ending in CR LF) is stored as
// (T[i mod 64] - b - 1) mod 256 with the 64-byte table T. The step is its own
// inverse and keeps the length; nothing is added to the text.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/vt_secret_defaults.h"

namespace vtpq5x {
namespace img {

inline void Transform(const uint8_t* in, uint8_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<uint8_t>(vtsecret::kCmdImgTable[i % 64] - in[i] - 1);
}

// Every LF that does not follow a CR becomes CR LF.
inline std::string ToCrLf(const std::string& in) {
  std::string out;
  out.reserve(in.size() + in.size() / 16);
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\n' && (i == 0 || in[i - 1] != '\r')) out += '\r';
    out += in[i];
  }
  return out;
}

inline std::string Scramble(const std::string& text) {
  std::string out(text.size(), '\0');
  Transform(reinterpret_cast<const uint8_t*>(text.data()), reinterpret_cast<uint8_t*>(&out[0]), text.size());
  return out;
}

// False only without data.
inline bool Descramble(const uint8_t* data, size_t n, std::string& text) {
  text.clear();
  if (!data) return false;
  text.assign(n, '\0');
  Transform(data, reinterpret_cast<uint8_t*>(&text[0]), n);
  return true;
}

}  // namespace img
}  // namespace vtpq5x
