// The stored form of the command-table file VTPQ5x_Img, shared by the build
// step that writes it and the library that reads it back.
//
// Layout: "VTIMG1" | text length (4 bytes LE) | FNV-1a of the text (4 bytes LE)
//         | the text, each byte XOR a xorshift32 key stream.
// Lines of the text end in CR LF, as the command-table parser expects.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace vtpq5x {
namespace img {

constexpr char kMagic[6] = {'V', 'T', 'I', 'M', 'G', '1'};
constexpr size_t kHeaderSize = 14;
constexpr uint32_t kDefaultKey = 0x5A3C96E1u;

inline uint32_t Fnv1a(const uint8_t* p, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

inline void XorStream(uint8_t* p, size_t n, uint32_t key) {
  uint32_t s = key ? key : kDefaultKey;
  for (size_t i = 0; i < n; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    p[i] ^= static_cast<uint8_t>(s >> 11);
  }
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

inline std::string Scramble(const std::string& text, uint32_t key = kDefaultKey) {
  std::string out(kHeaderSize + text.size(), '\0');
  std::memcpy(&out[0], kMagic, sizeof kMagic);
  uint32_t len = static_cast<uint32_t>(text.size());
  uint32_t sum = Fnv1a(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  for (int i = 0; i < 4; ++i) {
    out[6 + i] = static_cast<char>(len >> (8 * i));
    out[10 + i] = static_cast<char>(sum >> (8 * i));
  }
  std::memcpy(&out[kHeaderSize], text.data(), text.size());
  XorStream(reinterpret_cast<uint8_t*>(&out[kHeaderSize]), text.size(), key);
  return out;
}

// False when the data is not a stored command table or it was damaged.
inline bool Descramble(const uint8_t* data, size_t n, std::string& text, uint32_t key = kDefaultKey) {
  text.clear();
  if (!data || n < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) return false;
  uint32_t len = 0, sum = 0;
  for (int i = 0; i < 4; ++i) {
    len |= static_cast<uint32_t>(data[6 + i]) << (8 * i);
    sum |= static_cast<uint32_t>(data[10 + i]) << (8 * i);
  }
  if (len != n - kHeaderSize) return false;
  text.assign(reinterpret_cast<const char*>(data + kHeaderSize), len);
  XorStream(reinterpret_cast<uint8_t*>(&text[0]), len, key);
  if (Fnv1a(reinterpret_cast<const uint8_t*>(text.data()), len) != sum) {
    text.clear();
    return false;
  }
  return true;
}

}  // namespace img
}  // namespace vtpq5x
