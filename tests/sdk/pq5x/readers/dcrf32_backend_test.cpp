// The dcrf32 back end against our simulated libdcrf32.so, through the
// facade and the reader operations: opening by scan and by description,
// MIFARE, CPU cards, tracks, and the fault tables.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "readers/CardReader.h"
#include "readers/ReaderBackends.h"
#include "readers/VTPQ5xFun.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace {

struct Sim {
    int (*setup)(const char*) = nullptr;
    int (*calls)(const char*) = nullptr;
    int (*openHandles)() = nullptr;
};

Sim& TheSim() {
    static Sim sim = [] {
        Sim s;
        char self[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        std::string dir(self, n > 0 ? static_cast<size_t>(n) : 0);
        dir = dir.substr(0, dir.rfind('/') + 1);
        // The very file the back end loads, so both see one simulation.
        void* so = dlopen((dir + "libdcrf32.so").c_str(), RTLD_NOW);
        if (so) {
            s.setup = reinterpret_cast<int (*)(const char*)>(dlsym(so, "dcsim_setup"));
            s.calls = reinterpret_cast<int (*)(const char*)>(dlsym(so, "dcsim_calls"));
            s.openHandles = reinterpret_cast<int (*)()>(dlsym(so, "dcsim_open_handles"));
        }
        return s;
    }();
    return sim;
}

std::string Hex(const std::string& s) {
    return VTBinToHexStr(reinterpret_cast<const unsigned char*>(s.data()), static_cast<int32_t>(s.size()));
}

class Dcrf32 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TheSim().setup) << "libdcrf32.so beside the test";
        ASSERT_EQ(TheSim().setup("reset"), 0);
        ASSERT_EQ(VTLoadReaderModule("DECARD", "dcrf32.dll", &module, nullptr), 0u);
    }
    void TearDown() override {
        if (ctx) {
            VTCloseCardReader(ctx);
            VTDestroyCardReader(ctx);
        }
        EXPECT_EQ(TheSim().openHandles(), 0) << "every handle opened is closed";
        VTFreeReaderModule(module);
    }
    VTRESULT Open(int mode, const char* desc, uint8_t beep = 0) {
        if (ctx) {
            VTCloseCardReader(ctx);
            VTDestroyCardReader(ctx);
            ctx = nullptr;
        }
        EXPECT_EQ(VTCreateCardReader(module, &ctx), 0u);
        VTSetConnMode(ctx, mode);
        VTSetReaderConfigure(ctx, &beep);
        return VTOpenCardReader(ctx, desc);
    }
    VTReaderModule* module = nullptr;
    VTReaderContext* ctx = nullptr;
};

TEST_F(Dcrf32, OpeningByScanAndByDescription) {
    EXPECT_EQ(Open(1, nullptr, 1), 0u);
    EXPECT_EQ(TheSim().calls("dc_beep"), 1);
    EXPECT_NE(ctx->device, 0);

    struct Case {
        const char* setup;
        int mode;
        std::string desc;
        VTRESULT rc;
        int inits;  // dc_init calls
    };
    const std::string full = Hex("VTREADER0001");  // 24 characters, 12 bytes
    const Case cases[] = {
        {"clear", 1, "", 50102, 3},                                       // three USB tries
        {"clear;reader=102", 1, "", 0, 3},                                 // the third try finds it
        {"reset", 1, full, 0, 1},
        {"reset", 1, full.substr(0, 20), 0, 1},                            // 10 bytes, warned
        {"clear;reader=100,OTHER0000001", 1, full, 50102, 7},              // the sixth bad handle ends it
        {"clear;reader=100,OTHER0000001;reader=101,VTREADER0001", 1, full, 0, 2},
        {"clear;reader=2,VTREADER0001", 0, full, 0, 3},                    // serial ports 0, 1, 2
        {"clear;reader=100;fail=dc_srd_eeprom_hex", 1, full, 50106, 1},
        {"reset", 5, "", 103, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(TheSim().setup(c.setup), 0);
        EXPECT_EQ(Open(c.mode, c.desc.c_str()), c.rc) << c.setup << " " << c.desc;
        EXPECT_EQ(TheSim().calls("dc_init"), c.inits) << c.setup << " " << c.desc;
        EXPECT_EQ(TheSim().openHandles(), c.rc == 0 ? 1 : 0) << c.setup;
    }
}

TEST_F(Dcrf32, MifareClassic) {
    ASSERT_EQ(Open(1, nullptr), 0u);
    char snr[32] = {};
    uint32_t snrLen = sizeof snr;
    ASSERT_EQ(VTFindCard(ctx, 2, 1, 0, 'A', snr, &snrLen), 0u);
    EXPECT_EQ(std::string(snr, snrLen), "8A1B2C3D");
    EXPECT_EQ(ctx->cardType, 'A');

    const auto key = reinterpret_cast<const uint8_t*>("FFFFFFFFFFFF");
    EXPECT_EQ(VTM1CardVerify(ctx, 1, 0, 1, reinterpret_cast<const uint8_t*>("FFFFFFFFFFF")), 50201u);
    EXPECT_EQ(TheSim().calls("dc_authentication_pass_hex"), 0) << "refused before the library";
    EXPECT_EQ(VTM1CardVerify(ctx, 1, 0, 1, reinterpret_cast<const uint8_t*>("A0A1A2A3A4A5")), 50200u);
    char block[33] = {};
    EXPECT_EQ(VTM1CardRead(ctx, 1, 4, block), 50204u) << "not authenticated";
    ASSERT_EQ(VTM1CardVerify(ctx, 1, 0, 1, key), 0u);
    EXPECT_EQ(VTM1CardWrite(ctx, 1, 4, "00112233445566778899AABBCCDDEE"), 50203u);
    ASSERT_EQ(VTM1CardWrite(ctx, 1, 4, "00112233445566778899AABBCCDDEEFF"), 0u);
    ASSERT_EQ(VTM1CardRead(ctx, 1, 4, block), 0u);
    EXPECT_EQ(std::string(block, 32), "00112233445566778899AABBCCDDEEFF");
    uint8_t raw[16] = {};
    ASSERT_EQ(VTM1CardRead(ctx, 0, 4, reinterpret_cast<char*>(raw)), 0u);
    EXPECT_EQ(raw[15], 0xFF);
    const uint8_t bytesKey[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(VTM1CardVerify(ctx, 0, 4, 2, bytesKey), 0u) << "key B, bytes";
    EXPECT_EQ(VTM1CardVerify(ctx, 1, 0, 1, nullptr), 100u);
}

TEST_F(Dcrf32, CpuCardsResetAndApdu) {
    ASSERT_EQ(Open(1, nullptr), 0u);
    char atr[300] = {};
    uint8_t len = 127;
    EXPECT_EQ(VTCPUResetUserCard(ctx, 1, 1, atr, &len), 50301u);
    len = 128;
    ASSERT_EQ(VTCPUResetUserCard(ctx, 1, 1, atr, &len), 0u);
    EXPECT_STREQ(atr, "3B6A00008065A20101013D72D643");
    EXPECT_EQ(len, 14);

    // After a find with type B the context's type B reaches the reset.
    char snr[32];
    uint32_t snrLen = sizeof snr;
    ASSERT_EQ(VTFindCard(ctx, 2, 0, 0, 'B', snr, &snrLen), 0u);
    std::memset(atr, 0, sizeof atr);
    len = 200;
    ASSERT_EQ(VTCPUResetUserCard(ctx, 0, 2, atr, &len), 0u);
    EXPECT_EQ(len, 12);
    EXPECT_EQ(static_cast<uint8_t>(atr[0]), 0x50);
    EXPECT_EQ(TheSim().calls("dc_card_b"), 1);

    // An answer comes back whole, or is refused with nothing of it in the
    // caller's buffer (bytes in byte mode, characters in text mode): never cut
    // to the capacity and reported done.
    ASSERT_EQ(TheSim().setup("apdu_len=300"), 0);
    const uint8_t cmd[] = {0x00, 0x84, 0x00, 0x00, 0x08};
    const uint8_t* textCmd = reinterpret_cast<const uint8_t*>("0084000008");
    struct ApduCase {
        int32_t text;
        uint8_t type;
        uint32_t capacity;
        VTRESULT rc;
    } apdus[] = {{0, 1, 256, 105}, {0, 1, 300, 0}, {1, 2, 256, 105}, {1, 2, 599, 105}, {1, 2, 600, 0}};
    for (const ApduCase& c : apdus) {
        SCOPED_TRACE(std::to_string(c.text) + " into " + std::to_string(c.capacity));
        uint8_t out[700];
        std::memset(out, 0xEE, sizeof out);
        uint32_t outLen = c.capacity;
        EXPECT_EQ(VTCPUExecuteAPDU(ctx, c.text, c.type, c.text ? textCmd : cmd, 5, out, &outLen), c.rc);
        const uint32_t shown = c.text ? 600 : 300;
        if (c.rc == 0) {
            EXPECT_EQ(outLen, 300u);
            EXPECT_EQ(out[shown - 1], c.text ? 'B' : 0x2B);  // byte 299 is 0x2B
            EXPECT_EQ(out[shown], 0xEE);
        } else {
            EXPECT_EQ(outLen, c.capacity);
            EXPECT_EQ(out[0], 0xEE);
        }
    }
    // The serial number likewise.
    ASSERT_EQ(TheSim().setup("apdu_len=-1"), 0);
    for (const uint32_t capacity : {7u, 8u}) {
        char snr[16];
        std::memset(snr, '-', sizeof snr);
        uint32_t snrLen = capacity;
        EXPECT_EQ(VTFindCard(ctx, 2, 1, 0, 'A', snr, &snrLen), capacity == 8 ? 0u : 105u) << capacity;
        EXPECT_EQ(std::string(snr, 8), capacity == 8 ? "8A1B2C3D" : "--------");
        EXPECT_EQ(snrLen, capacity);
    }
    uint8_t raw[4];
    uint32_t rawLen = 3;
    EXPECT_EQ(VTFindCard(ctx, 2, 0, 0, 'A', reinterpret_cast<char*>(raw), &rawLen), 105u);

    uint8_t out[600];
    uint32_t outLen = sizeof out;
    ASSERT_EQ(VTCPUExecuteAPDU(ctx, 1, 1, reinterpret_cast<const uint8_t*>("0084000004"), 5, out, &outLen), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), outLen * 2), "112233449000");
    EXPECT_EQ(VTCPUExecuteAPDU(ctx, 1, 3, cmd, 5, out, &outLen), 103u);
    ASSERT_EQ(TheSim().setup("fail=dc_cpuapduInt"), 0);
    EXPECT_EQ(VTCPUExecuteAPDU(ctx, 0, 1, cmd, 5, out, &outLen), 50311u);
}

TEST_F(Dcrf32, TracksSensorAndIntake) {
    ASSERT_EQ(Open(1, nullptr), 0u);
    uint8_t t1[128], t2[128], t3[128];
    uint32_t l1 = sizeof t1, l2 = sizeof t2, l3 = sizeof t3;
    ASSERT_EQ(VTMAGCardRead(ctx, 10, t1, &l1, t2, &l2, t3, &l3), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t2), l2), ";6225880000000001=2512?");
    EXPECT_EQ(VTMAGCardRead(ctx, 10, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 100u);
    uint32_t none = 0;
    EXPECT_EQ(VTMAGCardWrite(ctx, 10, t1, &none, nullptr, &none, nullptr, &none), 202u);

    int32_t flag = -1;
    ASSERT_EQ(VTReaderHaveCard(ctx, &flag), 0u);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(TheSim().setup("sensor=0xFE"), 0);
    ASSERT_EQ(VTReaderHaveCard(ctx, &flag), 0u);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(VTInjectCardReader(ctx, 5, 2), 0u);
    ASSERT_EQ(TheSim().setup("inject=2"), 0);
    EXPECT_EQ(VTInjectCardReader(ctx, 5, 2), 50110u);
    EXPECT_EQ(VTEjectCardReader(ctx, 5, 1), 0u);
}

TEST(Dcrf32Ports, EnumeratesTtyUsbFromSysfs) {
    char tmpl[] = "/tmp/pq5x_sysfs_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string root = tmpl;
    auto port = [&](int k, const std::string& driver, const std::string& product) {
        const std::string dev = root + "/devices/usb1/1-" + std::to_string(k) + "/1-" + std::to_string(k) +
                                ":1.0/ttyUSB" + std::to_string(k);
        std::filesystem::create_directories(dev);
        std::filesystem::create_directories(root + "/drivers/" + driver);
        ASSERT_EQ(symlink((root + "/drivers/" + driver).c_str(), (dev + "/driver").c_str()), 0);
        std::ofstream(dev + "/../../product") << product << "\n";
        std::filesystem::create_directories(root + "/class/tty/ttyUSB" + std::to_string(k));
        ASSERT_EQ(symlink(dev.c_str(), (root + "/class/tty/ttyUSB" + std::to_string(k) + "/device").c_str()), 0);
    };
    std::string list;
    EXPECT_EQ(VTResultCode(VOR_EnumComReader(list, "CP210x", (root + "/none").c_str())), 109u);
    port(2, "cp210x", "CP2102 USB to UART Bridge Controller");
    port(0, "ftdi_sio", "FT232R USB UART");
    EXPECT_EQ(VOR_EnumComReader(list, "CP210x", root.c_str()), 0u);
    EXPECT_EQ(list, "COM3");
    EXPECT_EQ(VOR_EnumComReader(list, "", root.c_str()), 0u);
    EXPECT_EQ(list, "COM1\nCOM3");
    EXPECT_EQ(VOR_EnumComReader(list, "cp210x", root.c_str()), 80111u) << "the filter is case-sensitive";
    VTRemoveDir(root);
}

// Through the reader operations: one module for every DECARD reader.
TEST(Dcrf32Ops, OneModuleTwoKeys) {
    ASSERT_TRUE(TheSim().setup);
    TheSim().setup("reset");
    g_commData = new CPrtFunCommData();
    VTInstallReaderHooks(g_commData);
    char k1[64] = {}, k2[64] = {};
    ASSERT_EQ(OpenCardReader(0, 1, 0, nullptr, k1), 0u);
    ASSERT_EQ(OpenCardReader(0, 1, 0, nullptr, k2), 0u);
    EXPECT_STRNE(k1, k2);
    EXPECT_EQ(g_commData->m_readerModules.size(), 1u);
    char snr[16] = {};
    unsigned int snrLen = sizeof snr;
    EXPECT_EQ(CardReaderFindCard(k2, 2, 1, 0, 'A', snr, &snrLen), 0u);
    unsigned char t[8] = "x";
    EXPECT_EQ(CardReaderMAGCardWrite(k1, 1, t, sizeof t, nullptr, 0, nullptr, 0), 202u);
    EXPECT_EQ(CardReaderMAGCardSettings(k1, 2), 0u);
    EXPECT_EQ(CloseCardReader(k1), 0u);
    EXPECT_EQ(TheSim().openHandles(), 1);
    // Library clear closes what is still open.
    VTCloseOpenReaders(g_commData);
    EXPECT_EQ(TheSim().openHandles(), 0);
    delete g_commData;
    g_commData = nullptr;
}

}  // namespace
