// Pictures handed to the draw context as Base64 text or data URLs: the first
// byte is the type the caller claims, the rest the text. Headers of any
// length and subtype, bad or cut Base64, and whatever picture it decodes to.
#include <cstdint>
#include <string>

#include "fuzz_env.h"
#include "render/VTPrtDraw.h"

namespace {
vtpq5x::DrawContext* g_draw = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = fuzzenv::PrivateTempDir();
  vtpq5x::DrawContext::SetPreViewPath((dir + "/").c_str());
  g_draw = new vtpq5x::DrawContext();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int type = data[0] % 24;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // A fresh small canvas each time, so placed pictures do not pile up.
  void* canvas = g_draw->CreateCanvas(64, 48, 1, 1, 300, 0, 0, 0, 0);
  if (!canvas) return 0;
  int index = -1;
  g_draw->DrawImageFromBase64(canvas, 2, 3, 20, 10, text.c_str(), type, &index);
  g_draw->ClearCanvas(canvas);
  return 0;
}
