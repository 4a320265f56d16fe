// The card-reader facade the printer operations call, over the desktop
// reader's vendor library (loaded at run time by its full path beside this
// library). One process-wide reader handle; one lock serialises the calls.
#pragma once

#include <string>

namespace t710 {

int VTLoadCardReaderLib(const char* name);
// Loads the vendor library from this full path (VTLoadCardReaderLib takes it
// from beside this library).
int VTLoadFundcrf32(const std::string& path);
int VTFreeCardReaderLib();
int VTIsCloseBeep(unsigned char ucbeep);
int VTOpenCardReader();
int VTCloseCardReader();
int VTReaderHaveCard(bool* flag);
int VTInjectCardReader(unsigned char time_s, unsigned char mode);
int VTEjectCardReader(unsigned char time_s, unsigned char mode);
int VTCardMove(unsigned char time_s, unsigned char mode);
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

// The reader's serial ports ("COMn" lines) of the bridges whose friendly
// names contain filter. The device tree is read under sysRoot ("/sys" when
// empty); tests give their own.
int VOR_EnumComReader(std::string& ports, const char* filter);
void VORSetSysRoot(const std::string& root);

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
