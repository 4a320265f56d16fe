// The card-reader facade the printer operations call. The desktop reader's
// back-end is not loaded in this build: every call answers that the reader
// library is not loaded, so the three-in-one paths end with that code.
#pragma once

namespace t710 {

int VTOpenCardReader();
int VTCloseCardReader();
int VTReaderHaveCard(bool* flag);
int VTInjectCardReader(unsigned char time_s, unsigned char mode);
int VTEjectCardReader(unsigned char time_s, unsigned char mode);
int VTCardMove(unsigned char time_s, unsigned char mode);

// Opens the reader for one operation and closes it on every way out.
class ReaderSession {
public:
    ReaderSession() : openCode_(VTOpenCardReader()) {}
    ~ReaderSession() { Close(); }
    ReaderSession(const ReaderSession&) = delete;
    ReaderSession& operator=(const ReaderSession&) = delete;
    int openCode() const { return openCode_; }
    // The close's own result, once.
    int Close() {
        if (closed_) return 0;
        closed_ = true;
        return VTCloseCardReader();
    }

private:
    int openCode_;
    bool closed_ = false;
};

}  // namespace t710
