// Replays a fuzz target's corpus in an ordinary build: every file of the
// given directories goes through the target once. The replay runs in an
// empty folder of its own, which must still be empty afterwards, and the
// outside folders the corpora name (fuzz_env.h) must not have changed: a
// target keeps what its inputs reach inside its private root.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// Every path below `dir` (the folder itself first), or nothing when it is
// not there.
std::set<std::string> Listing(const fs::path& dir) {
  std::set<std::string> out;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(dir, ec))) return out;
  out.insert(dir.string());
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    out.insert(it->path().string());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  std::error_code ec;
  for (int i = 1; i < argc; ++i) inputs.push_back(fs::absolute(argv[i], ec).string());

  const char* base = std::getenv("TMPDIR");
  std::string here = std::string(base && base[0] == '/' ? base : "/tmp") + "/plaquette-replay-XXXXXX";
  if (!mkdtemp(here.data()) || chdir(here.c_str()) != 0) {
    std::perror("replay folder");
    return 2;
  }
  // Gone however the replay ends (a target that cannot run exits early).
  static std::string g_here;
  g_here = here;
  std::atexit([] {
    if (chdir("/") == 0) fuzzenv::RemoveTree(g_here.c_str());
  });
  std::vector<std::set<std::string>> before;
  for (const char* probe : fuzzenv::kOutsideProbes) before.push_back(Listing(probe));

  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  int files = 0;
  for (const std::string& input : inputs) {
    std::vector<fs::path> paths;
    if (fs::is_directory(input, ec)) {
      for (const auto& e : fs::directory_iterator(input, ec))
        if (e.is_regular_file()) paths.push_back(e.path());
    } else {
      paths.emplace_back(input);
    }
    if (ec) {
      std::fprintf(stderr, "cannot read %s: %s\n", input.c_str(), ec.message().c_str());
      return 2;
    }
    for (const auto& p : paths) {
      std::ifstream in(p, std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A copy of exactly the file's size, so the sanitizers see every overread.
      std::vector<uint8_t> exact(bytes);
      LLVMFuzzerTestOneInput(exact.empty() ? nullptr : exact.data(), exact.size());
      ++files;
    }
  }
  std::printf("replayed %d inputs\n", files);

  bool outside = false;
  for (const std::string& made : Listing(here)) {
    if (made == here) continue;
    std::fprintf(stderr, "the replay made %s in its current folder\n", made.c_str());
    outside = true;
  }
  for (size_t i = 0; i < before.size(); ++i)
    if (Listing(fuzzenv::kOutsideProbes[i]) != before[i]) {
      std::fprintf(stderr, "the replay changed %s\n", fuzzenv::kOutsideProbes[i]);
      outside = true;
    }
  if (outside) return 3;
  return files > 0 ? 0 : 1;
}
