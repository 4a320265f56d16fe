// A card face holding one 5 MiB image of type 1 (raw bytes, Base64-encoded by
// the library): the element added, the print request built and handed to the
// library's JSON entry, through the real libVTPQ5x.so. The baseline, measured
// in the same run, is Python's base64 of the same bytes.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "VTPQ5x.h"

namespace {

constexpr size_t kImageBytes = 5u << 20;

struct Lib {
  void* so = nullptr;
  decltype(&VTPQ5x_Lib_Init) init = nullptr;
  decltype(&VTPQ5x_Lib_Clear) clear = nullptr;
  decltype(&VTPQ5x_CreateCardFaceContext) create = nullptr;
  decltype(&VTPQ5x_DeleteCardFaceContext) drop = nullptr;
  decltype(&VTPQ5x_DrawImage) image = nullptr;
  decltype(&VTPQ5x_PreviewCFC) preview = nullptr;
  bool Load() {
    so = dlopen(PQ5X_LIBDIR "/libVTPQ5x.so", RTLD_NOW | RTLD_LOCAL);
    if (!so) return false;
    init = reinterpret_cast<decltype(init)>(dlsym(so, "VTPQ5x_Lib_Init"));
    clear = reinterpret_cast<decltype(clear)>(dlsym(so, "VTPQ5x_Lib_Clear"));
    create = reinterpret_cast<decltype(create)>(dlsym(so, "VTPQ5x_CreateCardFaceContext"));
    drop = reinterpret_cast<decltype(drop)>(dlsym(so, "VTPQ5x_DeleteCardFaceContext"));
    image = reinterpret_cast<decltype(image)>(dlsym(so, "VTPQ5x_DrawImage"));
    preview = reinterpret_cast<decltype(preview)>(dlsym(so, "VTPQ5x_PreviewCFC"));
    return init && clear && create && drop && image && preview;
  }
};

std::vector<unsigned char> Bytes() {
  std::vector<unsigned char> b(kImageBytes);
  std::mt19937 rng(17);
  for (auto& c : b) c = static_cast<unsigned char>(rng());
  return b;
}

// Seconds per base64.b64encode of the file's bytes, best of a few rounds.
double PythonBase64(const std::string& path) {
  const std::string cmd = "python3 -c \"import base64,sys,timeit\n"
                          "d=open(sys.argv[1],'rb').read()\n"
                          "print(min(timeit.repeat(lambda: base64.b64encode(d), number=5, repeat=5))/5)\" " +
                          path;
  double s = -1;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    if (std::fscanf(p, "%lf", &s) != 1) s = -1;
    pclose(p);
  }
  return s;
}

void BM_FaceWithImageToEntry(benchmark::State& state) {
  static Lib lib;
  if (!lib.so && !lib.Load()) {
    state.SkipWithError("libVTPQ5x.so not loadable");
    return;
  }
  char tmpl[] = "/tmp/pq5x_facebench_XXXXXX";
  if (!mkdtemp(tmpl)) {
    state.SkipWithError("no temp dir");
    return;
  }
  const std::string dir = tmpl;
  setenv("TMPDIR", dir.c_str(), 1);
  const std::vector<unsigned char> bytes = Bytes();
  const std::string file = dir + "/image.bin";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  char msg[256] = {};
  int len = sizeof msg;
  if (lib.init("|LogInit:2|", 11, msg, &len) != 0) {
    state.SkipWithError(msg);
    return;
  }
  int lastRc = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    VTPQ5x_HANDLE face = 0;
    lib.create(0, 0, &face);
    lib.image(face, "YMC", 0, 0, -1, -1, 0, 1, reinterpret_cast<const char*>(bytes.data()),
              static_cast<unsigned>(bytes.size()));
    char path[512] = {};
    int plen = sizeof path;
    // The handler refuses bytes that are no picture once it has parsed the
    // request: what is timed is the request's way in.
    lastRc = lib.preview(face, 0, path, &plen);
    lib.drop(face);
  }
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  lib.clear();
  const double python = PythonBase64(file);
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["python_b64_ms"] = python * 1e3;
  state.counters["ratio_to_python_b64"] = python > 0 ? ours / python : -1;
  state.counters["entry_rc"] = lastRc;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  std::remove(file.c_str());
  rmdir(dir.c_str());
}

}  // namespace

BENCHMARK(BM_FaceWithImageToEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
