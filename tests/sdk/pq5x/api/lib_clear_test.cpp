// The library's clean-up, in process: its waits go through the library's
// clock like every other wait, so a test clock sees them.
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "api/PrtFun.h"
#include "runtime/VTClock.h"

namespace {

// An auto-advancing test clock that notes the sleeps of one thread.
class SleepRecorder : public vtpq5x::VTTestClock {
public:
    SleepRecorder() : VTTestClock(true) {}
    void SleepMs(uint32_t ms) override {
        if (std::this_thread::get_id() == thread_) {
            std::lock_guard<std::mutex> g(lock_);
            sleeps_.push_back(ms);
        }
        VTTestClock::SleepMs(ms);
    }
    std::vector<uint32_t> Sleeps() {
        std::lock_guard<std::mutex> g(lock_);
        return sleeps_;
    }

private:
    const std::thread::id thread_ = std::this_thread::get_id();
    std::mutex lock_;
    std::vector<uint32_t> sleeps_;
};

// A clean-up also runs when the library was never set up: it waits 300 ms
// before it lets go of the library lock and 50 ms after the context is gone.
TEST(LibClear, WaitsThroughTheLibraryClock) {
    SleepRecorder clock;
    vtpq5x::VTSetClock(&clock);
    EXPECT_EQ(vtpq5x::ExitLibrary(), 0u);
    vtpq5x::VTSetClock(nullptr);
    const std::vector<uint32_t> sleeps = clock.Sleeps();
    ASSERT_GE(sleeps.size(), 2u);
    EXPECT_EQ(sleeps.back(), 50u);
    EXPECT_EQ(sleeps[sleeps.size() - 2], 300u);
}

}  // namespace
