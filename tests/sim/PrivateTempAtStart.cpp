// Linked into every test program: a temp root of the program's own below the
// one it was given, removed when the program ends, so the logs, pictures and
// print files the libraries write during a test run leave nothing behind.
// Its path is also in PLAQUETTE_TEST_TMPDIR for tests that point TMPDIR
// elsewhere for a while (TmpDirAtStart.h).
#include <ftw.h>
#include <sys/stat.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Plain data: set before any object of the program is constructed.
char g_root[PATH_MAX];
pid_t g_owner = 0;

void removeRoot()
{
    // A child made by fork and exiting leaves the tree to its parent.
    if (getpid() != g_owner || !g_root[0]) return;
    nftw(
        g_root, [](const char* path, const struct stat*, int, FTW*) { return std::remove(path), 0; }, 16,
        FTW_DEPTH | FTW_PHYS);
}

__attribute__((constructor(101))) void privateTempAtStart()
{
    const char* base = std::getenv("TMPDIR");
    if (!base || base[0] != '/') base = "/tmp";
    if (std::snprintf(g_root, sizeof g_root, "%s/plaquette-test-XXXXXX", base) >= static_cast<int>(sizeof g_root)
        || !mkdtemp(g_root)) {
        g_root[0] = 0;  // the program runs in the temp root it was given
        return;
    }
    // Open like /tmp: tests acting as another user reach their files in it.
    chmod(g_root, 01777);
    g_owner = getpid();
    setenv("TMPDIR", g_root, 1);
    setenv("PLAQUETTE_TEST_TMPDIR", g_root, 1);
    std::atexit(removeRoot);
}

} // namespace
