// The plane readers' helper threads: every part runs once, at once, and a
// part's failure or a fork does not lose a job or hang it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "render/PlaneWorkers.h"

using vtpq5x::PlaneWorkers;

namespace {

// Parts that return only once all n of them have started: a job whose
// parts do not run at once never ends.
struct Rendezvous {
    explicit Rendezvous(int n) : n(n) {}
    void Arrive() {
        std::unique_lock<std::mutex> lock(m);
        threads.insert(std::this_thread::get_id());
        if (++started == n) all.notify_all();
        all.wait(lock, [this] { return started >= n; });
    }
    const int n;
    std::mutex m;
    std::condition_variable all;
    int started = 0;
    std::set<std::thread::id> threads;
};

}  // namespace

TEST(PlaneWorkers, EveryPartRunsOnceAndTheHelpersTakePartsAtOnce) {
    PlaneWorkers workers(2);
    ASSERT_EQ(workers.Parts(), 3);
    for (int job = 0; job < 20; ++job) {
        Rendezvous meet(3);
        std::vector<std::atomic<int>> runs(3);
        workers.Run(3, [&](int i) {
            ++runs[static_cast<size_t>(i)];
            meet.Arrive();
        });
        for (auto& r : runs) EXPECT_EQ(r.load(), 1);
        EXPECT_EQ(meet.threads.size(), 3u);
        EXPECT_EQ(meet.threads.count(std::this_thread::get_id()), 1u);
    }
    // More parts than threads, and a job of one part, which the caller runs.
    std::vector<std::atomic<int>> runs(50);
    workers.Run(50, [&](int i) { ++runs[static_cast<size_t>(i)]; });
    for (auto& r : runs) EXPECT_EQ(r.load(), 1);
    std::thread::id ran;
    workers.Run(1, [&](int) { ran = std::this_thread::get_id(); });
    EXPECT_EQ(ran, std::this_thread::get_id());
}

TEST(PlaneWorkers, AFailedPartIsThrownOnceEveryPartHasEnded) {
    PlaneWorkers workers(2);
    std::atomic<int> ended{0};
    EXPECT_THROW(workers.Run(8,
                             [&](int i) {
                                 ++ended;
                                 if (i == 2) throw std::runtime_error("part 2");
                             }),
                 std::runtime_error);
    EXPECT_EQ(ended.load(), 8);
    // The helpers are still there for the next job.
    Rendezvous meet(3);
    workers.Run(3, [&](int) { meet.Arrive(); });
    EXPECT_EQ(meet.threads.size(), 3u);
}

TEST(PlaneWorkers, WithoutHelpersTheCallerRunsEveryPart) {
    PlaneWorkers workers(0);
    EXPECT_EQ(workers.Parts(), 1);
    std::set<std::thread::id> threads;
    int runs = 0;
    workers.Run(5, [&](int) {
        threads.insert(std::this_thread::get_id());
        ++runs;
    });
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(threads.size(), 1u);
}

// A forked child has none of the parent's helpers: it must neither wait for
// them nor join them.
TEST(PlaneWorkers, AForkedChildRunsTheJobItself) {
    auto workers = std::make_unique<PlaneWorkers>(2);
    Rendezvous meet(3);
    workers->Run(3, [&](int) { meet.Arrive(); });  // the helpers are up
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int runs = 0;
        const std::thread::id self = std::this_thread::get_id();
        bool elsewhere = false;
        const bool one = workers->Parts() == 1;
        workers->Run(4, [&](int) {
            ++runs;
            elsewhere |= std::this_thread::get_id() != self;
        });
        workers.reset();
        _exit(one && runs == 4 && !elsewhere ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent's helpers still work.
    Rendezvous again(3);
    workers->Run(3, [&](int) { again.Arrive(); });
    EXPECT_EQ(again.threads.size(), 3u);
}
