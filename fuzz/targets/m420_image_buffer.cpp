// Pictures handed to the card canvas from memory: the first byte picks the
// format id, the second the rotation; a refused buffer leaves the element
// lists as they were.
#include <cstdint>
#include <memory>

#include "fuzz_env.h"
#include "render/T710CanvasEngine.h"
#include "render/T710LayerStore.h"

namespace {
std::unique_ptr<t710::VTDRAW::VTDirectDrawEngine> g_engine;
const int kFormats[] = {0, 1, 2, 3, 4, 6, 7, 5};
const int kTurns[] = {0, 90, 180, 270};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  g_engine = std::make_unique<t710::VTDRAW::VTDirectDrawEngine>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  using namespace t710::VTDRAW;
  if (g_engine->gdiReadyCanvas(data[0] & 0x80 ? 3 : 2, 1 + (data[1] & 1)) != 0) __builtin_trap();
  g_engine->imageRotation = kTurns[(data[1] >> 1) % 4];
  DrawLayerStore* store = GetTLSLayerStore();
  const size_t before = store->colourList.size() + store->kList.size();
  const int r = g_engine->gdiDrawImageBuffer(data + 2, static_cast<unsigned>(size - 2), kFormats[data[0] % 8], 0, 10,
                                             20, 100, 60);
  const size_t after = store->colourList.size() + store->kList.size();
  if (r != 0 && after != before) __builtin_trap();
  if (r == 0 && after != before + 2) __builtin_trap();
  return 0;
}
