// The frames every export and every operation run in: the log is opened, a
// traced scope named after the function is held for the call, and the
// result goes through PrtLogFail.
#pragma once

#include <optional>

#include "runtime/T710Log.h"

namespace t710 {

class T710ExportFrame {
public:
    explicit T710ExportFrame(const char* name) : openCode_(PrtLogOpen()) {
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

// Operations use the same frame; they end with PrtLogFail themselves.
using T710OpFrame = T710ExportFrame;

}  // namespace t710
