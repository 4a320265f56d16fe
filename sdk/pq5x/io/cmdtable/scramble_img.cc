// Build step: writes the stored command table from its readable source.
// Usage: scramble_img <source> <output>
// (Kept as .cc so the library's source glob leaves it out.)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "io/ImgScramble.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source> <output>\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "scramble_img: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out = vtpq5x::img::Scramble(vtpq5x::img::ToCrLf(text));
  std::string tmp = std::string(argv[2]) + ".tmp";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!o) {
      std::fprintf(stderr, "scramble_img: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  if (std::rename(tmp.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "scramble_img: cannot replace %s\n", argv[2]);
    return 1;
  }
  return 0;
}
