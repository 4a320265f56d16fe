// A temporary root of the process's own for the libraries' logs and
// pictures, removed when the process exits normally.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzenv {

// The folder, made and set as TMPDIR on the first call.
inline const char* OwnTempRoot() {
  // Plain storage: it outlives every destructor that runs before the removal.
  static char dir[] = "/tmp/plaquette-fuzz-XXXXXX";
  static const bool made = [] {
    if (!mkdtemp(dir)) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    setenv("TMPDIR", dir, 1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    return true;
  }();
  (void)made;
  return dir;
}

}  // namespace fuzzenv
