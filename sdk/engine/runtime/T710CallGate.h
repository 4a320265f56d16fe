// Keeps a library's set-up and release apart from the calls that use what
// they make and free. Every export holds a pass while it runs; a set-up or
// release waits until the passes handed out before it are back, and calls
// arriving meanwhile wait until it ends. So a call racing a release either
// runs on state that lives until it returns, or starts after the release and
// finds the library not initialised.
#pragma once

#include <condition_variable>
#include <mutex>

namespace t710 {

class CallGate {
public:
    // The library's one gate; never destroyed (threads may end after statics).
    static CallGate& Instance();

    // A call. A thread already inside one passes freely: an export reached
    // again from within its own call must not wait for itself.
    void Enter();
    void Leave();
    // A set-up or release. False when the calling thread is inside a call,
    // which it would wait for forever; nothing is held then.
    bool BeginChange();
    void EndChange();

    CallGate() = default;
    CallGate(const CallGate&) = delete;
    CallGate& operator=(const CallGate&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    bool changing_ = false;
};

// A call's pass for the life of the object.
class CallPass {
public:
    CallPass() { CallGate::Instance().Enter(); }
    ~CallPass() { CallGate::Instance().Leave(); }
    CallPass(const CallPass&) = delete;
    CallPass& operator=(const CallPass&) = delete;
};

// A set-up's or release's hold on the gate for the life of the object.
class ChangePass {
public:
    ChangePass() : held_(CallGate::Instance().BeginChange()) {}
    ~ChangePass() {
        if (held_) CallGate::Instance().EndChange();
    }
    bool held() const { return held_; }
    ChangePass(const ChangePass&) = delete;
    ChangePass& operator=(const ChangePass&) = delete;

private:
    bool held_;
};

}  // namespace t710
