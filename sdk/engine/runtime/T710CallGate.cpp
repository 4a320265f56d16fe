#include "runtime/T710CallGate.h"

namespace t710 {
namespace {
// How deep the calling thread is in this library's calls and changes.
thread_local int t_depth = 0;
}  // namespace

CallGate& CallGate::Instance() {
    static CallGate* gate = new CallGate();
    return *gate;
}

void CallGate::Enter() {
    if (t_depth++ > 0) return;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !changing_; });
    ++running_;
}

void CallGate::Leave() {
    if (--t_depth > 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (--running_ == 0) changed_.notify_all();
}

bool CallGate::BeginChange() {
    if (t_depth > 0) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !changing_; });
    changing_ = true;
    changed_.wait(lock, [this] { return running_ == 0; });
    ++t_depth;
    return true;
}

void CallGate::EndChange() {
    --t_depth;
    std::lock_guard<std::mutex> lock(mutex_);
    changing_ = false;
    changed_.notify_all();
}

}  // namespace t710
