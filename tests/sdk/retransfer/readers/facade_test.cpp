// The reader facade over the vendor library's stand-in: port discovery from
// a device tree the test builds, the open search, the smart-card
// operations, what reaches the vendor library (its call log, read by
// opening the same file), and a release whose back-end cannot be freed.
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "T710LogFiles.h"
#include "ops/T710MoveOps.h"
#include "ops/T710Ops.h"
#include "ops/T710SmartCardOps.h"
#include "readers/T710CardReader.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

using namespace t710;

namespace {

// Parameters reach the entry lines from level 3 on; the shipped settings
// say 2. Held for the object's life.
class LogLevel {
public:
    // Remembers the level in force before changing it. Because the destructor puts it back, a test
    // that leaves early through a failed ASSERT does not change the level for the next one.
    explicit LogLevel(int level) : old_(PrtLogMaxLevel()) { PrtLogSetMaxLevel(level); }
    ~LogLevel() { PrtLogSetMaxLevel(old_); }

private:
    int old_;
};

class Facade : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(T710InitLibraryOrg(), 0);
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        // An array and not a pointer to a literal, because mkdtemp writes the final name into it.
        char tmpl[] = "/tmp/t710sysXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        // Port discovery now looks below the temporary directory and not at the machine's own
        // devices.
        VORSetSysRoot(root_);
        ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so this must
        // follow the load above. It reaches the same instance the facade calls, with the same
        // settings and call log, and adds a reference that the test has to give back.
        sim_ = dlopen((LibraryDir() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(sim_, nullptr) << "the library loads the stand-in beside the program";
        setup_ = reinterpret_cast<int (*)(const char*)>(dlsym(sim_, "dcsim_setup"));
        log_ = reinterpret_cast<int (*)(char*, int)>(dlsym(sim_, "dcsim_log"));
        ASSERT_TRUE(setup_ && log_);
        ASSERT_EQ(setup_("reset"), 0);
    }
    void TearDown() override {
        // The reader is closed while its library is still loaded; the result is not checked
        // because many tests have closed it already or never opened it.
        VTCloseCardReader();
        // Gives back only the test's own reference. It is null when a test has already let go of
        // it or when SetUp stopped early.
        if (sim_) dlclose(sim_);
        EXPECT_EQ(VTFreeCardReaderLib(), 0);
        VORSetSysRoot("");
        // Detached before the clock_ member is destroyed, so the library does not keep a pointer
        // to a dead clock.
        vtpq5x::VTSetClock(nullptr);
        EXPECT_EQ(T710ExitLibraryOrg(), 0);
        std::system(("rm -rf '" + root_ + "'").c_str());
    }
    // A USB-to-serial bridge at ttyUSB<index> with its driver.
    void Bridge(int index, const std::string& driver) {
        // Builds class/tty/ttyUSB<index>/device with a driver link whose target ends in the
        // driver's name, the part that tells one bridge from another. The directory has to exist
        // before the link can be made in it.
        const std::string dev = root_ + "/class/tty/ttyUSB" + std::to_string(index) + "/device";
        std::system(("mkdir -p '" + dev + "' '" + root_ + "/drivers/" + driver + "'").c_str());
        ASSERT_EQ(symlink((root_ + "/drivers/" + driver).c_str(), (dev + "/driver").c_str()), 0);
    }
    std::string Log() {
        std::vector<char> buf(1 << 16);
        log_(buf.data(), static_cast<int>(buf.size()));
        return buf.data();
    }
    int Count(const std::string& log, const std::string& what) {
        int n = 0;
        // Moves on by one character after each hit, so overlapping matches would count too.
        for (size_t p = log.find(what); p != std::string::npos; p = log.find(what, p + 1)) ++n;
        return n;
    }
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    std::string root_;
    void* sim_ = nullptr;
    int (*setup_)(const char*) = nullptr;
    int (*log_)(char*, int) = nullptr;
};

TEST_F(Facade, PortDiscoveryGivesTheInitPort) {
    // The COM name is one higher than the tty number, while the vendor call takes the tty number
    // itself: ttyUSB6 is listed as COM7 and opened with dc_init(6,9600).
    struct Case {
        int tty;
        const char* driver;
        const char* sim;
        const char* wantInit;
        int code;
    } cases[] = {
        {6, "cp210x", "clear;reader=6", "dc_init(6,9600)", 0},
        {11, "cp210x", "clear;reader=11", "dc_init(11,9600)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tty);
        // Removes the bridge of the previous row, so discovery finds exactly one.
        std::system(("rm -rf '" + root_ + "/class' '" + root_ + "/drivers'").c_str());
        Bridge(c.tty, c.driver);
        std::string ports;
        ASSERT_EQ(VOR_EnumComReader(ports, "CP210x"), 0);
        EXPECT_EQ(ports, "COM" + std::to_string(c.tty + 1));
        setup_(c.sim);
        EXPECT_EQ(VTOpenCardReader(), c.code);
        // With a start position of 0, rfind matches only at the beginning of the log. The
        // discovered port therefore has to be the very first one tried.
        EXPECT_EQ(Log().rfind(c.wantInit, 0), 0u) << Log();
        EXPECT_EQ(VTCloseCardReader(), 0);
    }
    // Another bridge's name does not match: the search runs 100 to 199.
    std::system(("rm -rf '" + root_ + "/class' '" + root_ + "/drivers'").c_str());
    Bridge(3, "ftdi_sio");
    std::string ports;
    EXPECT_EQ(VOR_EnumComReader(ports, "CP210x"), static_cast<int>(SDK_libVTPrtIO_Reader_NoConformComReader));
    // The reader answers only at 150, so the search makes 51 attempts, 100 to 150 inclusive, and
    // stops at the first success.
    setup_("clear;reader=150");
    EXPECT_EQ(VTOpenCardReader(), 0);
    std::string log = Log();
    EXPECT_EQ(Count(log, "dc_init("), 51);
    EXPECT_NE(log.find("dc_init(100,9600)"), std::string::npos);
    EXPECT_NE(log.find("dc_init(150,9600)"), std::string::npos);
    EXPECT_EQ(VTCloseCardReader(), 0);
    // No reader anywhere: all 100 ports are tried once before the open fails.
    setup_("clear");
    EXPECT_EQ(VTOpenCardReader(), static_cast<int>(SDK_CARD_READER_OpenFailure));
    EXPECT_EQ(Count(Log(), "dc_init("), 100);
    // A tree that cannot be read has a different code from a readable tree without a matching
    // bridge.
    VORSetSysRoot(root_ + "/nothing");
    EXPECT_EQ(VOR_EnumComReader(ports, "CP210x"), static_cast<int>(SDK_libVTPrtIO_Reader_HDEVINFOIsNULL));
}

TEST_F(Facade, SmartCardOperations) {
    // M1 with the factory keys: authenticate, write a block in hex, read it back.
    char snr[32] = {};
    ASSERT_EQ(T710M1CardNumOrg(0, reinterpret_cast<unsigned char*>(snr)), 0);
    EXPECT_STREQ(snr, "8A1B2C3D");
    // Clears the log, so the line looked for next comes from this verification.
    setup_("reset");
    EXPECT_EQ(T710M1VerifyCardOrg(1, 0, 4, "FFFFFFFFFFFF"), 0);
    // The log shows the key's length and not its digits: 12 hex digits for 6 bytes.
    EXPECT_NE(Log().find("dc_authentication_pass_hex(len=12)"), std::string::npos);
    // Keys of the wrong length never reach the vendor library.
    setup_("reset");
    // One digit short of 12 and one too many.
    for (const char* key : {"FFFFFFFFFFF", "FFFFFFFFFFFFF"})
        EXPECT_EQ(T710M1VerifyCardOrg(1, 0, 4, key), static_cast<int>(SDK_CARD_M1_PwdFormatError)) << key;
    // As plain text the key has 6 characters, so 5 and 7 are refused.
    for (const char* key : {"12345", "1234567"})
        EXPECT_EQ(T710M1VerifyCardOrg(0, 0, 4, key), static_cast<int>(SDK_CARD_M1_PwdFormatError)) << key;
    EXPECT_EQ(Log().find("dc_authentication"), std::string::npos);
    EXPECT_EQ(Log().find("FFFF"), std::string::npos) << "no key in the call log";
    // A block is 16 bytes, so hex data must have 32 digits; these are 8.
    EXPECT_EQ(T710M1CardWriteOrg(1, 4, "00112233"), static_cast<int>(SDK_CARD_M1_WriteHexIsNot32Bytes));

    // CPU cards: the serial length is twice the byte count.
    char atr[256] = {}, uid[32] = {};
    // Capacities on the way in, lengths on the way out.
    unsigned char atrLen = 200, uidLen = 20;
    ASSERT_EQ(T710CPUResetUserCardOrg(0, atr, &atrLen, uid, &uidLen), 0);
    // Four bytes of serial number give 8 hex digits, which is what the length counts.
    EXPECT_EQ(uidLen, 8);
    EXPECT_STREQ(uid, "8A1B2C3D");
    // One less than the 128 bytes that the serial number test further down passes successfully.
    atrLen = 127;
    EXPECT_EQ(T710CPUResetUserCardOrg(11, atr, &atrLen, uid, &uidLen), static_cast<int>(SDK_CARD_CPU_ResetInfoLengthTooLow));
    // An APDU answer comes back whole, or is refused with nothing handed over:
    // a cut answer would pass for the card's whole answer.
    unsigned char cmd[300] = {0x00, 0x84, 0x00, 0x00, 0x08};
    struct ApduCase {
        int slot;
        unsigned answer, capacity;
    };
    // Covers an exact fit and a too small buffer on both slots, then the two edges with no room at
    // all: an empty answer succeeds with capacity 0, a single byte does not.
    for (const ApduCase& c : {ApduCase{11, 300, 300}, ApduCase{11, 300, 256}, ApduCase{0, 20, 20},
                              ApduCase{0, 20, 19}, ApduCase{0, 0, 0}, ApduCase{0, 1, 0}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", " + std::to_string(c.answer) + " bytes into " +
                     std::to_string(c.capacity));
        setup_(("apdu_len=" + std::to_string(c.answer)).c_str());
        // One byte more than the capacity reported to the call. It serves as a guard and also
        // keeps the pointer valid when the capacity is 0.
        std::vector<unsigned char> answer(c.capacity + 1, 0xEE);
        unsigned int answerLen = c.capacity;
        const int code = T710CPUExchangeAPDUOrg(c.slot, cmd, 300, answer.data(), &answerLen);
        if (c.answer <= c.capacity) {
            ASSERT_EQ(code, 0);
            EXPECT_EQ(answerLen, c.answer);
            for (unsigned i = 0; i < c.answer; ++i) ASSERT_EQ(answer[i], static_cast<unsigned char>(i));
        } else {
            EXPECT_EQ(code, static_cast<int>(SDK_libVTRetransfer710_COMM_BufferTooLow));
            EXPECT_EQ(answerLen, c.capacity) << "the caller's length untouched";
            EXPECT_TRUE(std::all_of(answer.begin(), answer.end(), [](unsigned char b) { return b == 0xEE; }))
                << "nothing of a refused answer in the buffer";
        }
        EXPECT_EQ(answer[c.capacity], 0xEE) << "nothing past the caller's room";
    }
    // 300 does not fit in one byte, so this shows that the command's length reached the vendor
    // library uncut.
    EXPECT_NE(Log().find("dc_procommandInt(slen=300)"), std::string::npos);
    // The one-byte form: an answer that fits comes back with its length, a
    // longer one is refused with the capacity kept; a null length is refused.
    setup_("apdu_len=12");
    // The capacity equals the answer's length; no room is needed for a terminator.
    unsigned char small = 12;
    char shortAnswer[16] = {};
    EXPECT_EQ(T710CPUExchangeAPDUShort(0, cmd, 5, shortAnswer, &small), 0);
    EXPECT_EQ(small, 12);
    // The twelfth byte has the value 11, so the answer arrived up to its end.
    EXPECT_EQ(shortAnswer[11], 11);
    small = 10;
    EXPECT_EQ(T710CPUExchangeAPDUShort(0, cmd, 5, shortAnswer, &small), static_cast<int>(SDK_libVTRetransfer710_COMM_BufferTooLow));
    EXPECT_EQ(small, 10);
    EXPECT_EQ(T710CPUExchangeAPDUShort(0, cmd, 5, shortAnswer, nullptr), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));

    // No card: no serial, presence 0, card type 0.
    setup_("nocard");
    EXPECT_EQ(T710M1CardNumOrg(0, reinterpret_cast<unsigned char*>(snr)), static_cast<int>(SDK_CARD_M1_FindCardFailure));
    // Starts at -1, and the type below at 7, so the zeros must have been written by the calls.
    int flag = -1;
    ASSERT_EQ(T710ReaderHaveCardExport(&flag), 0);
    EXPECT_EQ(flag, 0);
    int type = 7;
    ASSERT_EQ(T710GetCardTypeOrg(&type), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(T710GetCardTypeOrg(nullptr), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    // Every operation opened and closed the reader.
    const std::string log = Log();
    // Also holds for the calls that failed after opening, so no error path leaves the reader open.
    EXPECT_EQ(Count(log, "dc_init("), Count(log, "dc_exit("));
}

// An operation logs its result once, before the reader is closed: its exit
// line carries one "ret:" with the operation's code, whatever the reader did.
TEST_F(Facade, SmartCardOperationsLogTheirResultOnce) {
    char snr[32] = {};
    int type = 0;
    struct Case {
        const char* sim;
        const char* name;
        std::function<int()> call;
        int code;
    } cases[] = {
        {"reset", "T710GetCardTypeOrg", [&] { return T710GetCardTypeOrg(&type); }, 0},
        {"reset", "T710M1CardHaltOrg", [] { return T710M1CardHaltOrg(); }, 0},
        {"nocard", "T710M1CardNumOrg",
         [&] { return T710M1CardNumOrg(0, reinterpret_cast<unsigned char*>(snr)); },
         static_cast<int>(SDK_CARD_M1_FindCardFailure)},
        {"clear", "T710GetCardTypeOrg", [&] { return T710GetCardTypeOrg(&type); },
         static_cast<int>(SDK_CARD_READER_OpenFailure)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.sim);
        ASSERT_EQ(setup_(c.sim), 0);
        // Set after the setup and just before the call, so only the lines of this call are
        // examined.
        const t710test::LogMark mark;
        ASSERT_EQ(c.call(), c.code);
        // An exit line starts its tag with << where an entry line has >>, and the name must match
        // up to the closing brace.
        const auto exits = t710test::LinesWith(mark.Since(), std::string("{<< 1 ") + c.name + "}");
        ASSERT_EQ(exits.size(), 1u) << mark.Since();
        EXPECT_EQ(Count(exits[0], "ret:"), 1) << exits[0];
        // The code in the log must equal the one returned, so nothing may change the result after
        // it has been logged.
        EXPECT_NE(exits[0].find("ret:" + std::to_string(c.code)), std::string::npos) << exits[0];
    }
}

// A missing output pointer is refused before the reader is opened, with an
// empty message.
TEST_F(Facade, MissingPointersAreRefusedWithAnEmptyMessage) {
    // Both values of the second parameter of T710ReaderHaveCardOrg are tried, since the pointer
    // has to be refused for either.
    struct Case {
        const char* name;
        std::function<int()> call;
    } cases[] = {
        {"T710ReaderHaveCardOrg", [] { return T710ReaderHaveCardOrg(nullptr, 0); }},
        {"T710ReaderHaveCardOrg", [] { return T710ReaderHaveCardOrg(nullptr, 1); }},
        {"T710GetCardTypeOrg", [] { return T710GetCardTypeOrg(nullptr); }},
        {"T710M1CardNumOrg", [] { return T710M1CardNumOrg(0, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reader and a card are present, so the null pointer is the only reason to fail. The
        // setup also empties the log for the dc_init check at the end of the loop.
        ASSERT_EQ(setup_("reset"), 0);
        const t710test::LogMark mark;
        EXPECT_EQ(c.call(), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
        const auto exits = t710test::LinesWith(mark.Since(), std::string("{<< 1 ") + c.name + "}");
        ASSERT_EQ(exits.size(), 1u) << mark.Since();
        // Ends right after the colon, which is how an empty message appears. The number is the
        // returned code in decimal.
        const std::string end = "} ret:8388608 FailInfo:";
        // Compares only the end of the line. The min keeps the start position from wrapping below
        // zero when a line is shorter than the expected text, so the check fails readably and does
        // not throw.
        EXPECT_EQ(exits[0].substr(exits[0].size() - std::min(exits[0].size(), end.size())), end) << exits[0];
        EXPECT_EQ(Log().find("dc_init("), std::string::npos);
    }
}

// Each facade call logs its parameters by name on its entry line; the load
// logs none. Texts are logged by their address: a key never reaches the log.
TEST_F(Facade, FacadeCallsLogTheirParameters) {
    // High enough for parameters to be logged; the old level returns when the test ends.
    const LogLevel level(4);
    bool flag = false;
    int type = 0;
    unsigned char snr[32] = {}, atrLen = 200, uidLen = 20;
    char data[64] = {}, atr[256] = {}, uid[32] = {};
    unsigned char cmd[8] = {0x00, 0x84, 0x00, 0x00, 0x08};
    unsigned char answer[64] = {};
    unsigned int answerLen = sizeof answer, l1 = 0, l2 = 0, l3 = 0;
    unsigned char t1[128], t2[128], t3[128];
    // Pointers are expected only up to @0x, because the address differs from run to run, while
    // numbers and booleans are expected with their values.
    struct Case {
        const char* name;
        std::function<int()> call;
        std::vector<std::string> params;  // in order on the entry line (the last "," is a ")")
    } cases[] = {
        {"VTLoadCardReaderLib", [] { return VTLoadCardReaderLib("DeCard"); }, {}},
        {"VTReaderHaveCard", [&] { return VTReaderHaveCard(&flag); }, {"bool * flag@0x"}},
        {"VTInjectCardReader", [] { return VTInjectCardReader(9, 2); },
         {"unsigned char time_s:9", "unsigned char mode:2"}},
        {"VTCardMove", [] { return VTCardMove(3, 1); }, {"unsigned char time_s:3", "unsigned char mode:1"}},
        {"VTEjectCardReader", [] { return VTEjectCardReader(2, 1); },
         {"unsigned char time_s:2", "unsigned char mode:1"}},
        {"VTGetCardType", [&] { return VTGetCardType(&type); }, {"int * Type@0x"}},
        {"VTM1CardNum", [&] { return VTM1CardNum(0, snr); }, {"unsigned char _Mode:0", "unsigned char * snrstr@0x"}},
        {"VTM1VerifyCard", [] { return VTM1VerifyCard(true, 0, 4, "A0A1A2A3A4A5"); },
         {"bool pwd_ishex:true", "unsigned char pwd_Type:0", "unsigned char _Addr:4", "const char * passbuff@0x"}},
        {"VTM1CardRead", [&] { return VTM1CardRead(true, 4, data); },
         {"bool read_ishex:true", "unsigned char _Adr:4", "char * _Data@0x"}},
        {"VTM1CardWrite", [] { return VTM1CardWrite(true, 4, "00112233445566778899AABBCCDDEEFF"); },
         {"bool write_ishex:true", "unsigned char _Adr:4", "const char * _Data@0x"}},
        {"VTCPUResetUserCard", [&] { return VTCPUResetUserCard(0, atr, &atrLen, uid, &uidLen); },
         {"int SlotNum:0", "char * ResetInfo@0x", "unsigned char * ResetInfolen@0x", "char * uid@0x",
          "unsigned char * uidlen@0x"}},
        {"VTCPUExchangeAPDU", [&] { return VTCPUExchangeAPDU(11, cmd, 5, answer, &answerLen); },
         {"int slotNum:11", "unsigned char * capdu@0x", "unsigned int capde_len:5", "unsigned char * rapdu@0x",
          "unsigned int * rapdu_len@0x"}},
        {"VTMAGCardRead", [&] { return VTMAGCardRead(5, t1, &l1, t2, &l2, t3, &l3); },
         {"unsigned char ctime:5", "unsigned char * pTrack1Data@0x", "unsigned int * pTrack1Len@0x",
          "unsigned char * pTrack2Data@0x", "unsigned int * pTrack2Len@0x", "unsigned char * pTrack3Data@0x",
          "unsigned int * pTrack3Len@0x"}},
    };
    // Most of the calls need an open reader. TearDown closes it.
    ASSERT_EQ(VTOpenCardReader(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const t710test::LogMark mark;
        // The result is ignored on purpose: the entry line is written whether or not the operation
        // succeeds.
        c.call();
        const std::string since = mark.Since();
        const auto entries = t710test::LinesWith(since, std::string("{>> 1 ") + c.name + "}");
        ASSERT_EQ(entries.size(), 1u) << since;
        const std::string& line = entries[0];
        // A call without parameters must show empty parentheses, since the loop below would have
        // nothing to compare.
        if (c.params.empty()) {
            EXPECT_NE(line.find("} ()"), std::string::npos) << line;
        }
        // Each search starts behind the previous match, so the parameters must appear in the
        // listed order and not just somewhere in the line.
        size_t at = 0;
        for (const std::string& p : c.params) {
            const size_t found = line.find(p, at);
            EXPECT_NE(found, std::string::npos) << p << " in " << line;
            if (found != std::string::npos) at = found + p.size();
        }
        // Searches everything logged since the mark and not only the entry line, so a key written
        // by a deeper layer would be found too.
        EXPECT_EQ(since.find("A0A1A2A3A4A5"), std::string::npos) << "no key in the log";
    }
}

// The reset takes a serial buffer of 20 bytes; a card's serial number may
// be 10 bytes, 20 characters. The buffers here are exactly the size given.
TEST_F(Facade, ResetHandsOverTheSerialWithinItsCapacity) {
    // The 20-character serial is the edge: at capacity 20 it fills the buffer without a
    // terminator, at 21 it gets one. The serials of 8 and 14 characters are terminated in either
    // case.
    struct Case {
        const char* serial;
        unsigned char capacity;
        std::string text;  // what the caller finds: terminated when it fits
    } cases[] = {
        {"8A1B2C3D", 20, std::string("8A1B2C3D") + '\0'},
        {"04A1B2C3D4E5F6", 20, std::string("04A1B2C3D4E5F6") + '\0'},
        {"04A1B2C3D4E5F6071829", 20, "04A1B2C3D4E5F6071829"},
        {"04A1B2C3D4E5F6071829", 21, std::string("04A1B2C3D4E5F6071829") + '\0'},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(setup_(("reset;serial=" + std::string(c.serial)).c_str()), 0) << c.serial;
        // Exactly as long as the capacity, so there is no spare byte that could hide a write past
        // the end.
        std::vector<char> info(128), uid(c.capacity);
        unsigned char infoLen = 128, uidLen = c.capacity;
        ASSERT_EQ(T710CPUResetUserCardOrg(0, info.data(), &infoLen, uid.data(), &uidLen), 0) << c.serial;
        // Built from a pointer and a length because the full buffer has no terminator to stop at.
        // For the shorter serials the expected text includes the terminator, so that byte is
        // compared too.
        EXPECT_EQ(std::string(uid.data(), std::min(uid.size(), c.text.size())), c.text) << c.serial;
        // The length leaves out the terminator, and it is 20 both with and without one.
        EXPECT_EQ(uidLen, std::strlen(c.serial)) << c.serial;
        EXPECT_STREQ(info.data(), "0572804002") << c.serial;
    }
}

TEST_F(Facade, NothingWorksWithoutTheLibrary) {
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    // Starts at 5 to show that the output is set to 0 even though the call fails.
    int type = 5;
    EXPECT_EQ(T710GetCardTypeOrg(&type), static_cast<int>(SDK_CARD_READER_LoadFailure));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(VTOpenCardReader(), static_cast<int>(SDK_CARD_READER_LoadFailure));
    // The library was already freed at the top of the test, so a second release is an error and
    // not a silent success.
    EXPECT_EQ(VTFreeCardReaderLib(), static_cast<int>(SDK_CARD_READER_DllHMODULEIsNULL));
    EXPECT_EQ(VTLoadCardReaderLib("Other"), static_cast<int>(SDK_CARD_READER_DllIsNotExsit));
    // The name none is accepted, unlike an unknown one. The real back-end is loaded again
    // afterwards because TearDown expects to free it successfully.
    EXPECT_EQ(VTLoadCardReaderLib("none"), 0);
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
}

TEST_F(Facade, ReaderThatCannotBeReleasedKeepsTheLibraryInitialised) {
    // The back-end let go before the release: freeing it again fails.
    g_commData->isReaderLibLoaded = true;
    if (sim_) dlclose(sim_);
    // Cleared so that TearDown cannot close the same handle a second time.
    sim_ = nullptr;
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    // Kept to compare with the global pointer later, which shows that the context was neither
    // freed nor replaced.
    CPrtFunCommData* const ctx = g_commData;
    EXPECT_EQ(T710ExitLibraryOrg(), static_cast<int>(SDK_CARD_READER_DllHMODULEIsNULL));
    // Nothing else was released: the context and the gate stay.
    EXPECT_TRUE(g_isLibInit);
    EXPECT_EQ(g_commData, ctx);
    // An ordinary operation still passes the initialisation check and stores its value, 3, in the
    // same context.
    EXPECT_EQ(T710OprRetryCtrlOrg(1, 3), 0);
    EXPECT_EQ(ctx->magReadRetries, 3);
    // With no use counted, a further release returns 0 and does nothing.
    EXPECT_EQ(T710ExitLibraryOrg(), 0);
    EXPECT_EQ(g_commData, ctx);
    EXPECT_TRUE(g_isLibInit);
    // An initialisation starts afresh.
    ASSERT_EQ(T710InitLibraryOrg(), 0);
    // The repeated call being refused shows that the one before it really counted as an
    // initialisation.
    EXPECT_EQ(T710InitLibraryOrg(), static_cast<int>(SDK_libVTRetransfer710_COMM_LibraryRepeatInit));
    // Restores what TearDown relies on: a loaded reader library and the test's own handle to it.
    // The handle comes second, because RTLD_NOLOAD finds only what is already loaded.
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
    sim_ = dlopen((LibraryDir() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(sim_, nullptr);
}

// The partial library can be loaded and opened but lacks the functions behind the four calls
// below. Each of them has to find that out and return a code, because calling through a missing
// entry point would crash.
TEST_F(Facade, MissingEntryPointsAreNeverCalled) {
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    // Takes a library path directly, whereas VTLoadCardReaderLib takes a reader name. The full
    // back-end has to be freed first to make room for this one.
    ASSERT_EQ(VTLoadFundcrf32(T710_PARTIAL_DCRF32), 0);
    EXPECT_EQ(VTOpenCardReader(), 0);
    bool flag = false;
    int type = 0;
    unsigned char snr[32];
    EXPECT_EQ(VTReaderHaveCard(&flag), static_cast<int>(SDK_CARD_READER_DllNotExistThisFun));
    EXPECT_EQ(VTGetCardType(&type), static_cast<int>(SDK_CARD_READER_DllNotExistThisFun));
    EXPECT_EQ(VTM1CardNum(0, snr), static_cast<int>(SDK_CARD_READER_DllNotExistThisFun));
    EXPECT_EQ(VTCardMove(3, 0), static_cast<int>(SDK_CARD_READER_DllNotExistThisFun));
    EXPECT_EQ(VTCloseCardReader(), 0);
    // Swaps the full back-end back in, so that TearDown can release it as usual.
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
}

TEST_F(Facade, BeepOnOpenWhenSwitchedOn) {
    // Despite the name, 1 switches the beep on and 0 switches it off. The setting is read when the
    // reader is opened, so it has to be made before the open.
    ASSERT_EQ(VTIsCloseBeep(1), 0);
    setup_("reset");
    ASSERT_EQ(VTOpenCardReader(), 0);
    EXPECT_NE(Log().find("dc_beep("), std::string::npos);
    ASSERT_EQ(VTCloseCardReader(), 0);
    ASSERT_EQ(VTIsCloseBeep(0), 0);
    // Empties the log, which would otherwise still hold the beep of the first open.
    setup_("reset");
    ASSERT_EQ(VTOpenCardReader(), 0);
    EXPECT_EQ(Log().find("dc_beep("), std::string::npos);
}

}  // namespace
