// A private copy of the real library's folder whose settings file a test
// edits, loaded the way hosts load it; its logs go under dir + "/tmp".
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

namespace apitest {

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A library file laid in place of the shipped one. A type of its own, so a
// list of two edits never reads as a file name made of two pointers.
struct LibraryFile {
  std::string path;
};

struct PrivateLib {
  std::string dir;
  void* so = nullptr;
  // Each (from, to) replaces the first from of the shipped settings file. A
  // list, not a vector: {{from, to}} would also read as a copy of a
  // PrivateLib made from a vector of the two pointers' range.
  explicit PrivateLib(std::initializer_list<std::pair<std::string, std::string>> edits,
                      const LibraryFile& libraryFile = LibraryFile{}) {
    const std::string& library = libraryFile.path;
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/pq5x_private_XXXXXX";
    if (!mkdtemp(tmpl)) return;
    dir = tmpl;
    fs::create_directories(dir + "/lib");
    fs::create_directories(dir + "/tmp");
    for (const auto& e : fs::directory_iterator(PQ5X_LIBDIR))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir + "/lib/" + e.path().filename().string());
    if (!library.empty())
      fs::copy_file(library, dir + "/lib/libVTPQ5x.so", fs::copy_options::overwrite_existing);
    const std::string xml = dir + "/lib/VTPQ5x.xml";
    std::string text = ReadAll(xml);
    for (const auto& e : edits) {
      const size_t at = text.find(e.first);
      EXPECT_NE(at, std::string::npos) << e.first;
      if (at != std::string::npos) text.replace(at, e.first.size(), e.second);
    }
    std::ofstream(xml, std::ios::binary | std::ios::trunc) << text;
    setenv("TMPDIR", (dir + "/tmp").c_str(), 1);
    so = dlopen((dir + "/lib/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_TRUE(so) << dlerror();
  }
  ~PrivateLib() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  template <class F>
  F Sym(const char* name) const {
    F f = so ? reinterpret_cast<F>(dlsym(so, name)) : nullptr;
    EXPECT_TRUE(f) << name;
    return f;
  }
  // Every file the library wrote under its temporary root, joined.
  std::string Written(size_t* files = nullptr) const {
    std::string all;
    size_t n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir + "/tmp", ec)) {
      if (!e.is_regular_file()) continue;
      ++n;
      all += ReadAll(e.path().string());
    }
    if (files) *files = n;
    return all;
  }
};

}  // namespace apitest
