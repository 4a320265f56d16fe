// This library's card-reader facade over the desktop reader's vendor library
// (libdcrf32.so beside this library), built from the retransfer library's
// facade source with readers/M420ReaderTraits.h. It differs from that
// library's facade: the in-reader move takes only a mode (time 3), the
// reader eject takes its caller's time and mode, and the reader version and
// the contact-card power-off exist only here. One process-wide reader handle;
// one lock serialises the calls, and a ReaderSession holds it for a whole
// open-work-close sequence.
#pragma once

#include <mutex>
#include <string>

namespace m420 {

int VTLoadCardReaderLib(const char* name);
// Loads the vendor library from this full path (VTLoadCardReaderLib takes it
// from beside this library).
int VTLoadFundcrf32(const std::string& path);
int VTFreeCardReaderLib();
int VTIsCloseBeep(unsigned char ucbeep);
int VTOpenCardReader();
int VTCloseCardReader();
int VTReaderHaveCard(bool* flag);
// Takes the card in with mode 2.
int VTInjectCardReader(unsigned char time_s);
int VTEjectCardReader(unsigned char time_s, unsigned char mode);
// Mode 0 first clamps the card at the front; the reader's time is 3.
int VTCardMove(unsigned char mode);
int VTGetCardType(int* type);
int VTM1CardNum(unsigned char mode, unsigned char* snrstr);
int VTM1VerifyCard(bool pwdIsHex, unsigned char pwdType, unsigned char addr, const char* passbuff);
int VTM1CardRead(bool readIsHex, unsigned char addr, char* data);
int VTM1CardWrite(bool writeIsHex, unsigned char addr, const char* data);
int VTM1CardHalt();
int VTCPUResetUserCard(int slot, char* resetInfo, unsigned char* resetInfoLen, char* uid, unsigned char* uidLen);
int VTCPUExchangeAPDU(int slot, unsigned char* capdu, unsigned int capduLen, unsigned char* rapdu,
                      unsigned int* rapduLen);
int VTMAGCardRead(unsigned char ctime, unsigned char* t1, unsigned int* l1, unsigned char* t2, unsigned int* l2,
                  unsigned char* t3, unsigned int* l3);
// The reader's version text (the caller gives at least 512 bytes).
int VTGetReaderVersion(unsigned char* pUcdcver);
int VTContactCPUPowerOff();

// Serialises reader work across threads (recursive: the facade takes it too).
std::recursive_mutex& ReaderLock();

// The reader's serial ports ("COMn" lines) of the bridges whose friendly
// names contain filter. The device tree is read under sysRoot ("/sys" when
// empty); tests give their own.
int VOR_EnumComReader(std::string& ports, const char* filter);
void VORSetSysRoot(const std::string& root);

// Opens the reader for one operation and closes it on every way out.
class ReaderSession {
public:
    ReaderSession() : guard_(ReaderLock()), openCode_(VTOpenCardReader()) {}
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
    std::lock_guard<std::recursive_mutex> guard_;
    int openCode_;
    bool closed_ = false;
};

}  // namespace m420
