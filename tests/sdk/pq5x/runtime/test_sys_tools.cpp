#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "rt_test_util.h"
#include "runtime/VTClock.h"
#include "runtime/VTMutex.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

using namespace vtpq5x;

namespace {
using rt::LocalMs;

struct ClockScope {
    VTTestClock clock{true};
    ClockScope() { VTSetClock(&clock); }
    ~ClockScope() { VTSetClock(nullptr); }
};
}  // namespace

TEST(Time, TextsFollowTheLibraryClock) {
    ClockScope scope;
    scope.clock.SetWallMs(LocalMs(2024, 3, 5, 9, 7, 2, 45));
    EXPECT_EQ(VTGetDateTimeText(), "2024-03-05 09:07:02.045");
    std::string date, time;
    VTGetDateAndTime(date, time);
    EXPECT_EQ(date, "2024-03-05");
    EXPECT_EQ(time, "09:07:02:045");
    EXPECT_EQ(VTGetTimeStrings(date, time), "20240305090702045");
    EXPECT_EQ(time, "09:07:02.045");
    EXPECT_EQ(VTGetTimeStamp(), "20240305090702045");
    EXPECT_EQ(VTGetTodayText(), "2024-03-05");
    char d[64], t[64];
    int32_t dc = 63, tc = 63;
    ASSERT_EQ(VTGetTimeText(d, &dc, t, &tc, 1), 0);
    EXPECT_STREQ(d, "2024-03-05");
    EXPECT_STREQ(t, "09:07:02.045");
    EXPECT_EQ(dc, 63);
    dc = 10;
    EXPECT_EQ(VTGetTimeText(d, &dc, t, &tc, 1), -3);
    EXPECT_EQ(VTGetTimeText(nullptr, &dc, t, &tc, 1), -1);
}

TEST(Time, DaysBetween) {
    EXPECT_EQ(VTDaysBetween("2024-03-01", "2024-03-01"), 0);
    EXPECT_EQ(VTDaysBetween("2024-03-02", "2024-03-01"), -1);
    EXPECT_EQ(VTDaysBetween("2024-02-28", "2024-03-01"), 2);
    EXPECT_EQ(VTDaysBetween("2023-12-31", "2024-01-01"), 1);
    EXPECT_EQ(VTDaysBetween("notes.txt", "2024-01-01"), -1);
}

TEST(Clock, TestClockRunsTimedWaitsInstantly) {
    ClockScope scope;
    VTEvent ev;
    const uint64_t start = VTTickCount();
    EXPECT_FALSE(ev.Wait(6000));  // 6 s of clock time, no real wait
    EXPECT_GE(VTTickCount() - start, 6000u);
    for (int i = 0; i < 300; ++i) VTSleep(20);
    EXPECT_GE(VTTickCount() - start, 12000u);
    ev.Set();
    EXPECT_TRUE(ev.Wait(0));
    EXPECT_FALSE(ev.IsSet());  // auto-reset
    VTEvent manual(true, true);
    EXPECT_TRUE(manual.Wait(1));
    EXPECT_TRUE(manual.IsSet());
}

TEST(Clock, EventWakesAWaiterOnAnotherThread) {
    VTEvent ev;
    std::thread t([&] { ev.Set(); });
    EXPECT_TRUE(ev.Wait(5000));
    t.join();
}

// A pause of the system clock ends no earlier than its deadline, again and
// on other threads, and leaves the thread's timer slack as it found it.
TEST(Clock, SystemPausesEndAtTheirDeadlinesAndKeepTheThreadsSlack) {
    VTSystemClock clock;
    auto pauses = [&clock](unsigned long slack) {
        ASSERT_EQ(prctl(PR_SET_TIMERSLACK, slack, 0, 0, 0), 0);
        // Microseconds from now: past, at once and ahead.
        for (const int64_t ahead : {-5000, 0, 1500, 3000, 1500}) {
            SCOPED_TRACE(ahead);
            const uint64_t now = clock.MonotonicUs();
            const uint64_t deadline = ahead < 0 ? now - static_cast<uint64_t>(-ahead) : now + static_cast<uint64_t>(ahead);
            clock.SleepUntilUs(deadline);
            EXPECT_GE(clock.MonotonicUs(), deadline);
            EXPECT_EQ(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0), static_cast<int>(slack));
        }
        clock.SleepUntilUs(0);  // the clock's start: long past
    };
    pauses(200000);
    std::thread other(pauses, 1UL);
    other.join();
    std::thread third(pauses, 50000UL);
    third.join();
}

TEST(FileSystem, CreateTestAndRemove) {
    rt::TempDir dir;
    EXPECT_EQ(VTCreateDir("abc"), 80100u);
    EXPECT_EQ(VTCreateDir(""), 80100u);
    EXPECT_EQ(VTCreateDir("\xC3"), 102u);
    ASSERT_EQ(VTCreateDir(dir / "a\\b/c/", 0700), 0u);
    struct stat st;
    ASSERT_EQ(stat((dir / "a/b/c").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(VTIsPathExist(dir / "a/b"), 0u);
    const VTRESULT missing = VTIsPathExist(dir / "nope");
    EXPECT_EQ(VTResultCode(missing), 80110u);
    EXPECT_EQ(VTResultSysErr(missing), static_cast<uint32_t>(ENOENT));
    EXPECT_EQ(VTIsPathWritable(dir / "a"), 0u);
    EXPECT_EQ(VTIsPathWritable(""), 80111u);
    EXPECT_EQ(VTIsPathWritable(dir / "nope"), 80110u);

    // "./abc" creates abc in the current directory; "abc" alone is tested as "./abc".
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    EXPECT_EQ(VTCreateDir("./rel"), 0u);
    EXPECT_EQ(VTIsPathWritable("rel"), 0u);
    ASSERT_EQ(chdir(cwd), 0);

    rt::WriteFile(dir / "a/b/c/f.txt", "x");
    std::vector<std::string> dirs, files;
    ASSERT_EQ(VTGetDirEntries((dir / "a/b").c_str(), &dirs, &files), 0u);
    EXPECT_EQ(dirs, std::vector<std::string>{"c"});
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(VTGetDirEntries((dir / "none").c_str(), &dirs, &files), 80104u);
    EXPECT_EQ(VTRemovePath(dir / "a"), 0u);
    EXPECT_FALSE(rt::Exists(dir / "a"));
    EXPECT_EQ(VTResultCode(VTRemovePath(dir / "a")), 80104u);
}

TEST(FileSystem, RemovalNeverFollowsLinks) {
    rt::TempDir dir, outside;
    rt::WriteFile(outside / "precious.txt", "keep");
    mkdir((outside / "sub").c_str(), 0700);
    rt::WriteFile(outside / "sub/also.txt", "keep");
    mkdir((dir / "tree").c_str(), 0700);
    ASSERT_EQ(symlink(outside.path().c_str(), (dir / "tree/link-dir").c_str()), 0);
    ASSERT_EQ(symlink((outside / "precious.txt").c_str(), (dir / "tree/link-file").c_str()), 0);
    std::vector<std::string> dirs, files;
    ASSERT_EQ(VTGetDirEntries((dir / "tree").c_str(), &dirs, &files), 0u);
    EXPECT_TRUE(dirs.empty());
    EXPECT_TRUE(files.empty());  // links are listed as neither
    EXPECT_EQ(VTRemovePath(dir / "tree"), 0u);
    EXPECT_FALSE(rt::Exists(dir / "tree"));
    EXPECT_EQ(rt::ReadFile(outside / "precious.txt"), "keep");
    EXPECT_EQ(rt::ReadFile(outside / "sub/also.txt"), "keep");
    // A link given as the path itself is removed, not its target.
    ASSERT_EQ(symlink(outside.path().c_str(), (dir / "top").c_str()), 0);
    EXPECT_EQ(VTRemovePath(dir / "top"), 0u);
    EXPECT_TRUE(rt::Exists(outside / "sub/also.txt"));
}

TEST(Files, ReadWholeFiles) {
    rt::TempDir dir;
    rt::WriteFile(dir / "empty", "");
    rt::WriteFile(dir / "data", std::string("ab\0c", 4));
    mkdir((dir / "adir").c_str(), 0700);
    unsigned char* data = nullptr;
    int32_t len = -1;
    EXPECT_EQ(VTReadFileData((dir / "empty").c_str(), &data, &len), 107u);
    EXPECT_EQ(VTReadFileData((dir / "missing").c_str(), &data, &len), 80106u);
    EXPECT_EQ(VTReadFileData((dir / "adir").c_str(), &data, &len), 80106u);
    EXPECT_EQ(VTReadFileData(nullptr, &data, &len), 100u);
    ASSERT_EQ(VTReadFileData((dir / "data").c_str(), &data, &len), 0u);
    EXPECT_EQ(len, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), 5), std::string("ab\0c\0", 5));
    std::free(data);
    EXPECT_EQ(VTReadWholeFile((dir / "empty").c_str(), &data), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(VTReadWholeFile((dir / "missing").c_str(), &data), -2);
    EXPECT_EQ(VTReadWholeFile(nullptr, &data), -1);
    EXPECT_EQ(VTReadWholeFile((dir / "data").c_str(), &data), 4);
    std::free(data);
}

TEST(Paths, TempModuleExeAndErrors) {
    rt::TempDir dir;
    setenv("TMPDIR", dir.path().c_str(), 1);
    char buf[4096];
    int32_t len = sizeof buf;
    ASSERT_EQ(VTGetTempPath(buf, &len), 0u);
    const std::string temp = buf;
    EXPECT_EQ(temp, dir.path() + "/vtsdk-" + std::to_string(geteuid()) + "/");
    struct stat st;
    ASSERT_EQ(lstat(temp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link planted where the private directory goes is refused.
    VTRemoveDir(temp);
    rt::TempDir other;
    ASSERT_EQ(symlink(other.path().c_str(), temp.substr(0, temp.size() - 1).c_str()), 0);
    len = sizeof buf;
    EXPECT_EQ(VTResultCode(VTGetTempPath(buf, &len)), 80102u);
    simtmp::RestoreTmpDir();

    len = 0;
    EXPECT_EQ(VTGetModulePath(buf, &len), 80100u);
    len = sizeof buf;
    ASSERT_EQ(VTGetModulePath(buf, &len), 0u);
    EXPECT_EQ(std::string(buf).find("pq5x_runtime_sys_tools"), std::string(buf).size() - 22);
    const std::string moduleDir = VTGetModuleDir();
    EXPECT_EQ(moduleDir.back(), '/');
    EXPECT_EQ(std::string(buf).substr(0, moduleDir.size()), moduleDir);
    len = sizeof buf;
    ASSERT_EQ(VTGetExePath(buf, &len), 0u);
    EXPECT_NE(VTGetSelfModuleBase(), 0u);

    len = sizeof buf;
    ASSERT_EQ(VTGetLastErrorString(2, buf, &len), 0u);
    EXPECT_STREQ(buf, "No such file or directory");
    len = sizeof buf;
    EXPECT_EQ(VTGetLastErrorString(99999, buf, &len), 80101u);
}

TEST(Ids, ProcessAndThreadIds) {
    EXPECT_EQ(VTGetProcessIdStr(), std::to_string(getpid()));
    const std::string mine = VTGetThreadIdStr();
    std::string other;
    std::thread t([&] { other = VTGetThreadIdStr(); });
    t.join();
    EXPECT_NE(mine, other);
    EXPECT_EQ(mine, std::to_string(gettid()));
}

// Every check tries the lock without waiting, so a lock that is not
// re-entrant (or not released as often as taken) fails here, not hangs.
TEST(Mutex, IsReentrantForItsOwnerOnly) {
    VTMutex m;
    auto otherThreadGets = [&m] {
        bool got = false;
        std::thread([&] {
            got = m.try_lock();
            if (got) m.unlock();
        }).join();
        return got;
    };
    {
        VTMutexLock a(m);
        ASSERT_TRUE(m.try_lock()) << "the owner cannot take its own lock again";
        m.unlock();
        EXPECT_FALSE(otherThreadGets()) << "another thread took a held lock";
        VTMutexLock b(&m);
        VTMutexLock none(nullptr);
    }
    EXPECT_TRUE(otherThreadGets()) << "the lock stayed held after its last release";
}

TEST(Libraries, LoadFindFree) {
    void* module = nullptr;
    EXPECT_EQ(VTLoadLibrary(nullptr, &module), 100u);
    EXPECT_EQ(VTLoadLibrary("\xC3", &module), 102u);
    EXPECT_EQ(VTResultCode(VTLoadLibrary("/nonexistent/libx.so", &module)), 80200u);
    ASSERT_EQ(VTLoadLibrary("libm.so.6", &module), 0u);
    void* fn = nullptr;
    EXPECT_EQ(VTGetProcAddress(module, "cos", &fn), 0u);
    EXPECT_NE(fn, nullptr);
    EXPECT_EQ(VTResultCode(VTGetProcAddress(module, "no_such_fn", &fn)), 80201u);
    EXPECT_EQ(VTGetProcAddress(module, "cos", nullptr), 100u);
    EXPECT_EQ(VTFreeLibrary(module), 0u);

    pthread_key_t key;
    ASSERT_EQ(pthread_key_create(&key, nullptr), 0);
    EXPECT_EQ(VTTlsFree(static_cast<uint32_t>(key)), 0u);
    const VTRESULT again = VTTlsFree(static_cast<uint32_t>(key));
    EXPECT_EQ(VTResultCode(again), 80303u);
    EXPECT_EQ(VTResultSysErr(again), static_cast<uint32_t>(EINVAL));
}
