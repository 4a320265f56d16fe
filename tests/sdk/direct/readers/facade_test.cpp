// The reader facade's variant of this library over the vendor library's
// stand-in (its call log read by opening the same file), and the magnetic
// module's version query, coercivity option and one-byte frames against the
// simulated module.
#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MagModuleSim.h"
#include "io/basic/ReaderFrames.h"
#include "ops/M420LibOps.h"
#include "readers/M420CardReader.h"
#include "readers/M420MagModule.h"
#include "readers/T710MagModule.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Config.h"
#include "runtime/T710Error.h"
#include "runtime/VTClock.h"

using namespace m420;

namespace {

class Facade : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
        // RTLD_NOLOAD returns a handle only when the file is loaded already, so a null here means
        // the loader did not take this copy. A successful call adds a reference, which TearDown
        // gives back with dlclose.
        sim_ = dlopen((ModuleFolder() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(sim_, nullptr) << "the facade loads the stand-in beside the program";
        setup_ = reinterpret_cast<int (*)(const char*)>(dlsym(sim_, "dcsim_setup"));
        log_ = reinterpret_cast<int (*)(char*, int)>(dlsym(sim_, "dcsim_log"));
        ASSERT_TRUE(setup_ && log_);
        ASSERT_EQ(setup_("reset"), 0);
    }
    // The free is expected to succeed, so a test that frees the reader library has to load it
    // again before it ends. A null sim_ is allowed, because a test may have dropped the handle
    // itself.
    void TearDown() override {
        VTCloseCardReader();
        if (sim_) dlclose(sim_);
        EXPECT_EQ(VTFreeCardReaderLib(), 0);
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
        // The global clock has to be cleared here: clock_ is destroyed after TearDown, and the
        // library would otherwise keep a pointer to it.
        vtpq5x::VTSetClock(nullptr);
    }
    std::string Log() {
        // The buffer starts zeroed and the result is read up to the first zero byte, so an
        // untouched buffer gives an empty string.
        std::vector<char> buf(1 << 16);
        log_(buf.data(), static_cast<int>(buf.size()));
        return buf.data();
    }
    static int Count(const std::string& log, const std::string& what) {
        int n = 0;
        // The search goes on one character after each hit. Callers include the opening bracket in
        // the name, so that a longer function name with the same start is not counted.
        for (size_t p = log.find(what); p != std::string::npos; p = log.find(what, p + 1)) ++n;
        return n;
    }
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    void* sim_ = nullptr;
    // Both pointers lead into the library behind sim_ and are looked up only in SetUp. A test that
    // unloads and reloads that library must look them up again before it uses them.
    int (*setup_)(const char*) = nullptr;
    int (*log_)(char*, int) = nullptr;
};

TEST_F(Facade, FailedReaderReleaseStillReleasesTheLibrary) {
    // The reader library already let go: release reports it and frees the
    // context, so the library starts up again.
    g_commData->readerLoaded = 1;
    // The fixture's own reference goes first, so it does not keep the library loaded past the free
    // below. Clearing sim_ keeps TearDown from closing the same handle twice if an assertion ends
    // the test early.
    if (sim_) dlclose(sim_);
    sim_ = nullptr;
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    EXPECT_EQ(M420QeExitLibraryOrg(), static_cast<int>(t710::SDK_CARD_READER_DllHMODULEIsNULL));
    EXPECT_EQ(g_commData, nullptr);
    // From here on the test rebuilds what TearDown takes apart: an initialised library, a loaded
    // reader library and a handle to it.
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
    sim_ = dlopen((ModuleFolder() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(sim_, nullptr);
}

// Loads are not counted: after two successful loads a single free leaves nothing loaded, and a
// second free reports a null handle. Neither the unknown name nor "none" unloads the copy in use,
// since that one free still succeeds after both.
TEST_F(Facade, LoaderKeepsTheFirstCopyAndRefusesUnknownNames) {
    EXPECT_EQ(VTLoadCardReaderLib("DeCard"), 0) << "loaded already: kept";
    EXPECT_EQ(VTLoadCardReaderLib("Other"), t710::SDK_CARD_READER_DllIsNotExsit);
    EXPECT_EQ(VTLoadCardReaderLib("none"), 0);
    EXPECT_EQ(VTCloseCardReader(), 0) << "nothing open";
    ASSERT_EQ(VTFreeCardReaderLib(), 0);
    EXPECT_EQ(VTOpenCardReader(), t710::SDK_CARD_READER_LoadFailure);
    bool flag = false;
    EXPECT_EQ(VTReaderHaveCard(&flag), t710::SDK_CARD_READER_LoadFailure);
    EXPECT_EQ(VTFreeCardReaderLib(), t710::SDK_CARD_READER_DllHMODULEIsNULL);
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
}

TEST_F(Facade, SettingsNameTheReaderBackEnd) {
    std::ifstream in(ModuleFolder() + "Direct420Qe_SDKCfg.xml");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(shipped.find("<Vendor>none</Vendor>"), std::string::npos);
    // Builds a settings text from the shipped one by swapping two elements. 21 and 16 are the
    // lengths of the two strings searched for, so they must change together with those strings.
    auto with = [&](const std::string& vendor, const std::string& model) {
        std::string text = shipped;
        text.replace(text.find("<Vendor>none</Vendor>"), 21, "<Vendor>" + vendor + "</Vendor>");
        const size_t m = text.find("<Model>0</Model>");
        text.replace(m, 16, "<Model>" + model + "</Model>");
        return text;
    };
    // Vendor "0" loads the reader for models 0 and 2, but only model 0 sets the three-in-one flag.
    // Model 7 is refused with a code, while "none" loads nothing and is no error. "DeCard" is a
    // name for the loader and is refused as a settings value.
    struct Case {
        const char* vendor;
        const char* model;
        int code;
        uint8_t loaded, threeInOne;
    } cases[] = {{"0", "0", 0, 1, 1}, {"0", "2", 0, 1, 0}, {"0", "7", 0x81000A, 0, 0}, {"none", "0", 0, 0, 0},
                 {"DeCard", "0", 0x81000A, 0, 0}};
    for (const Case& c : cases) {
        // A fresh context for each case keeps the flags of one case from showing up in the next.
        CPrtFunCommData ctx;
        EXPECT_EQ(InitXmlText(ctx, with(c.vendor, c.model)), c.code) << c.vendor << "/" << c.model;
        EXPECT_EQ(ctx.readerLoaded, c.loaded) << c.vendor << "/" << c.model;
        EXPECT_EQ(ctx.readerModelFlag, c.threeInOne) << c.vendor << "/" << c.model;
    }
}

TEST_F(Facade, MoveHasFixedTimeAndEjectTakesTheCallersTimeAndMode) {
    ASSERT_EQ(VTOpenCardReader(), 0);
    setup_("");
    EXPECT_EQ(VTCardMove(0), 0);
    EXPECT_EQ(VTCardMove(2), 0);
    EXPECT_EQ(VTEjectCardReader(7, 2), 0);
    EXPECT_EQ(VTInjectCardReader(9), 0);
    // Comparing the whole log, not single entries, also fixes the order of the calls and rules out
    // extra ones.
    const std::string log = Log();
    // Mode 0 clamps the card at the front first; both with time 3.
    EXPECT_EQ(log, "dc_SelfServiceDeviceCardEject()\ndc_SelfServiceDeviceCardMove(3,0)\n"
                   "dc_SelfServiceDeviceCardMove(3,2)\ndc_SelfServiceDeviceCardEject()\n"
                   "dc_SelfServiceDeviceCardInject()\n");
}

TEST_F(Facade, VersionAndPowerOffOnlyWithAnOpenReader) {
    unsigned char version[512] = {};
    EXPECT_EQ(VTGetReaderVersion(version), t710::SDK_CARD_READER_HANDLEIsNULL);
    EXPECT_EQ(VTContactCPUPowerOff(), t710::SDK_CARD_READER_HANDLEIsNULL);
    setup_("version=DC-TEST 9.1");
    ASSERT_EQ(VTOpenCardReader(), 0);
    ASSERT_EQ(VTGetReaderVersion(version), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(version), "DC-TEST 9.1");
    EXPECT_EQ(VTContactCPUPowerOff(), 0);
    // Each "fail=" entry makes one named function fail while the reader stays open, which
    // separates a failed call (FunctionError) from a missing reader (HANDLEIsNULL).
    setup_("fail=dc_getver;fail=dc_cpudown");
    EXPECT_EQ(VTGetReaderVersion(version), t710::SDK_CARD_READER_FunctionError);
    EXPECT_EQ(VTContactCPUPowerOff(), t710::SDK_CARD_READER_FunctionError);
}

TEST_F(Facade, PortSearchTriesUsbPortsUpToTheFirstThatAnswers) {
    // No serial bridge on the test's device tree: ports 100 to 199 in turn.
    VORSetSysRoot("/nonexistent-device-tree");
    // Only port 142 answers. The search starts at 100, so it makes 142 - 100 + 1 = 43 attempts and
    // stops there.
    setup_("clear;reader=142");
    ASSERT_EQ(VTOpenCardReader(), 0);
    const std::string log = Log();
    EXPECT_EQ(Count(log, "dc_init("), 43);
    EXPECT_NE(log.find("dc_init(142,9600)"), std::string::npos);
    setup_("clear");
    // The reader opened above was not closed, yet this call searches again and fails. With no port
    // answering, all 100 ports from 100 to 199 are tried once.
    EXPECT_EQ(VTOpenCardReader(), t710::SDK_CARD_READER_OpenFailure);
    EXPECT_EQ(Count(Log(), "dc_init("), 100);
    VORSetSysRoot("");
}

TEST_F(Facade, ContactResetRetriesThreeTimesOnTheClock) {
    ASSERT_EQ(VTOpenCardReader(), 0);
    // Both reset functions have to fail, so that neither of them can end an attempt with success.
    setup_("fail=dc_cpuhotreset_hex;fail=dc_cpureset_hex");
    char info[128] = {};
    unsigned char infoLen = 128;
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(VTCPUResetUserCard(11, info, &infoLen, nullptr, nullptr), t710::SDK_CARD_CPU_ContactResetFailure);
    // Each of the three attempts sleeps 200 ms and 1000 ms, 3600 ms in all. The time is read from
    // the test clock as a difference, because SetUp may have slept already.
    EXPECT_EQ(clock_->SleptMs() - before, 3u * (200 + 1000));
    const std::string log = Log();
    EXPECT_EQ(Count(log, "dc_setcpu("), 3);
    EXPECT_EQ(Count(log, "dc_SelfServiceDeviceCardMove(3,2)"), 3);
    EXPECT_EQ(Count(log, "dc_SelfServiceDeviceCardMove(3,1)"), 3);
    setup_("reset");
    // The length goes in as the buffer size and comes back as the answer's size, so it is set
    // again before each call. It counts bytes: the 28 hex digits below are 14 bytes.
    infoLen = 128;
    EXPECT_EQ(VTCPUResetUserCard(12, info, &infoLen, nullptr, nullptr), 0);
    EXPECT_STREQ(info, "3B6A00008065A20101013D72D643");
    EXPECT_EQ(infoLen, 14);
}

// ---- the magnetic module's additions ----

vtsim::MagModuleSim* g_mag = nullptr;
// Makes Recv fail at once. It is global like g_mag because the three callbacks take no context
// argument; Module::SetUp resets it for each test.
bool g_recvFails = false;

int Send(const uint8_t* data, uint32_t count, int) {
    g_mag->Feed(data, count);
    return 0;
}
// On entry count holds the room in the buffer, on return the bytes read. A forced failure leaves
// both the count and the module untouched.
int Recv(uint8_t* buffer, uint32_t* count, uint32_t) {
    if (g_recvFails) return 0x6000000;
    *count = static_cast<uint32_t>(g_mag->Read(buffer, *count));
    return 0;
}
int Swipe() { return g_mag->Swipe() ? 0 : 1; }

// Adds a simulated module of its own to each test and points the callbacks at it, so recorded
// commands and refusals do not carry over.
class Module : public Facade {
protected:
    void SetUp() override {
        Facade::SetUp();
        g_mag = &mag_;
        g_recvFails = false;
        ASSERT_EQ(t710::ACTInit(Send, Recv, Swipe), 0);
    }
    vtsim::MagModuleSim mag_;
};

TEST_F(Module, OneByteFrameIsTheProtocolFrame) {
    uint8_t frame[16] = {};
    uint32_t len = 0;
    ASSERT_EQ(PackData_Ex(frame, &len, '7', '0', '1'), 0);
    // Nine bytes: one start byte, two length bytes, four bytes of content and two of checksum. The
    // length 00 04 counts only 43 37 30 31; the checksum covers all seven bytes before it and is
    // stored high byte first.
    ASSERT_EQ(len, 9u);
    const uint8_t head[7] = {0xF2, 0x00, 0x04, 0x43, 0x37, 0x30, 0x31};
    EXPECT_EQ(std::memcmp(frame, head, 7), 0);
    const uint16_t crc = mag_.Crc(head, 7);
    EXPECT_EQ(frame[7], crc >> 8);
    EXPECT_EQ(frame[8], crc & 0xFF);
    uint8_t shared[16] = {};
    uint32_t sharedLen = 0;
    const uint8_t one = '1';
    // The general builder, given the same single data byte, has to produce the identical frame, so
    // the two cannot drift apart.
    ASSERT_EQ(t710::PackData(shared, &sharedLen, '7', '0', &one, 1), 0);
    EXPECT_EQ(sharedLen, 9u);
    EXPECT_EQ(std::memcmp(shared, frame, 9), 0);
    EXPECT_EQ(PackData_Ex(nullptr, &len, 1, 2, 3), t710::MAG_RW_MDL_ERR_NULL_POINTER_PARAM);
    EXPECT_EQ(PackData_Ex(frame, nullptr, 1, 2, 3), t710::MAG_RW_MDL_ERR_NULL_POINTER_PARAM);
}

TEST_F(Module, CoercivityOptionSendsTheClearAndTheOptionFrame) {
    uint16_t err = 0;
    ASSERT_EQ(ACTWriteTrackOpt(1, &err), 0);
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"66", "70"}));
    ASSERT_EQ(mag_.requests.size(), 2u);
    // Index 6 is the data byte after the three header bytes and the three command bytes. The
    // number 1 is sent as the character '1'.
    EXPECT_EQ(mag_.requests[1][6], '1');
    EXPECT_EQ(mag_.coercivity, 1);
    ASSERT_EQ(ACTWriteTrackOpt(0, &err), 0);
    EXPECT_EQ(mag_.coercivity, 0);
    // Only '0' and '1' are options: nothing goes to the module for others.
    mag_.commands.clear();
    EXPECT_EQ(ACTWriteTrackOpt(2, &err), t710::MAG_RW_MDL_ERR_INVALID_PARAM);
    EXPECT_TRUE(mag_.commands.empty());
    // A refused clear ends it before the option frame.
    mag_.Refuse("66", "02");
    EXPECT_EQ(ACTWriteTrackOpt(1, &err), t710::MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL);
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"66"}));
}

TEST_F(Module, VersionQueryCopiesTheAnswerData) {
    uint8_t version[385];
    // The fill pattern shows whether the query wrote anything when the answer carries no data.
    std::memset(version, 0x7E, sizeof version);
    uint16_t err = 0;
    ASSERT_EQ(ACTGetReaderVersion(version, &err), 0);
    EXPECT_EQ(version[0], 0x7E) << "an empty answer leaves the buffer as it was";
    mag_.AnswerData("A1", "MAG V2.05");
    ASSERT_EQ(ACTGetReaderVersion(version, &err), 0);
    // The length is given explicitly, so the check does not depend on a terminator after the nine
    // characters.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(version), 9), "MAG V2.05");
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"66", "A1", "66", "A1"}));
    mag_.commands.clear();
    // Stale input is read before anything is sent, so a failing receive ends the query with its
    // own code and an empty command list.
    g_recvFails = true;
    EXPECT_EQ(ACTGetReaderVersion(version, &err), 0x6000000);
    EXPECT_TRUE(mag_.commands.empty()) << "a failed drain sends nothing";
}

}  // namespace
