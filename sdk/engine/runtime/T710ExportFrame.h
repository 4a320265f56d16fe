// The frames every export and every operation run in: the log is opened, a
// traced scope named after the function is held for the call, and the
// result goes through PrtLogFail. An export's frame also holds its pass
// through the library's call gate, and the set-up's and release's frames
// hold the gate itself.
#pragma once

#include <optional>

#include "runtime/T710CallGate.h"
#include "runtime/T710Log.h"

namespace t710 {

// An operation's frame.
class T710OpFrame {
public:
    explicit T710OpFrame(const char* name) : openCode_(PrtLogOpen()) {
        if (openCode_ == 0) scope_.emplace(name);
    }
    // Non-zero: return it at once, nothing else runs.
    int status() const { return openCode_ != 0 ? openCode_ : scope_->status(); }
    template <class T>
    void Param(const char* name, T value) {
        PrtLogParam(name, value);
    }
    int Done(int code) const { return code; }

private:
    int openCode_;
    std::optional<CMacroHelper> scope_;
};

// An export's frame: the pass is taken before the log opens and given back
// after the scope closes.
class T710ExportFrame : private CallPass, public T710OpFrame {
public:
    explicit T710ExportFrame(const char* name) : T710OpFrame(name) {}
};

// The set-up's and release's frame: it waits for the running calls and holds
// later ones off until it ends. Reached from within a call of this library
// (a plug-in calling back) it cannot wait for that call: its status is then
// `refused` and nothing runs.
class T710LifecycleFrame : private ChangePass, public T710OpFrame {
public:
    T710LifecycleFrame(const char* name, int refused) : T710OpFrame(name), refused_(refused) {}
    int status() const { return held() ? T710OpFrame::status() : refused_; }

private:
    int refused_;
};

}  // namespace t710
