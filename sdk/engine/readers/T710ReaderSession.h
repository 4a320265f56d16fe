// Opens a card-reader facade's reader for one operation and closes it on
// every way out. Hold is made first and kept to the end: nothing, or a lock
// that serialises a whole open-work-close sequence.
#pragma once

namespace t710 {

template <class Hold, int (*OpenFn)(), int (*CloseFn)()>
class BasicReaderSession {
public:
    BasicReaderSession() : openCode_(OpenFn()) {}
    ~BasicReaderSession() { Close(); }
    BasicReaderSession(const BasicReaderSession&) = delete;
    BasicReaderSession& operator=(const BasicReaderSession&) = delete;
    int openCode() const { return openCode_; }
    // The close's own result, once.
    int Close() {
        if (closed_) return 0;
        closed_ = true;
        return CloseFn();
    }

private:
    Hold hold_;
    int openCode_;
    bool closed_ = false;
};

}  // namespace t710
