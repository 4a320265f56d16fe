// The shipped library through dlopen against the direct-to-card packet
// printer in a second network namespace joined by veth: discovery and the
// device string, selection, identity, serial, the FPGA value by series, the
// status translated through the shipped tables, raw data and positions.
#include <stdlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NetnsServers.h"
#include "PacketPrinterSim.h"

namespace {

using simnet::InNs;
using simnet::Sh;

const std::string kSdk = M420_SDK_DIR;

// The SDK folder copied to a folder of its own, the library loaded from it.
// series: the printer series written into "M420_Cfg" (empty: as shipped).
class LibCopy : public simnet::LibCopy {
public:
    explicit LibCopy(const std::string& series = "")
        : simnet::LibCopy(kSdk, "libVTDirect420QeApp.so", "/tmp/m420nsXXXXXX", [&](const std::string& dir) {
              if (series.empty()) return;
              Sh("sed 's|<PrtSeries>[^<]*|<PrtSeries>" + series + "|' '" M420_CFG_SOURCE "' > '" + dir + "/plain.xml'");
              Sh("'" M420_CFGTOOL "' scramble 0 '" + dir + "/plain.xml' '" + dir + "/M420_Cfg'");
          }) {}
};

class M420Netns : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/m420nslogXXXXXX";
        tmp_ = mkdtemp(tmpl);
        setenv("TMPDIR", tmp_.c_str(), 1);
        ns_ = std::make_unique<simnet::NetnsPair>("m420", "10.72.4");
        if (!ns_->ok) GTEST_SKIP() << "no network namespaces here";
        prt_.SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
        prt_.SetStatus(0x0102004D, 0, 0x45, 0x57);
        const uint8_t ip[4] = {10, 72, 4, 2};
        const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        servers_ = std::make_unique<simnet::NetnsServers>(*ns_, prt_, "10.72.4.2",
                                                          vtsim::DiscoveryRecord(1, ip, mac, 17, "VTM420Qe"));
    }
    void TearDown() override {
        servers_.reset();
        ns_.reset();
        system(("rm -rf '" + tmp_ + "'").c_str());
    }
    const std::string device_ = "tcp://001A2B3C4D5E@VTM420Qe$IP10.72.4.2X9100FIRE17.";
    std::string tmp_;
    std::unique_ptr<simnet::NetnsPair> ns_;
    vtsim::PacketPrinterSim prt_;
    std::unique_ptr<simnet::NetnsServers> servers_;
};

using Plain = unsigned int();
using Select = unsigned int(const char*);
using Enum = unsigned int(char*, unsigned int*, int*);

// Enumerates and selects the printer on the calling thread.
void EnumerateAndSelect(LibCopy& lib, const std::string& device) {
    char list[1024] = {};
    unsigned int len = sizeof list;
    int num = 0;
    ASSERT_EQ(lib.Fn<Enum>("M420QeEnumTcpPrt")(list, &len, &num), 0u);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(std::string(list, len), device);
    ASSERT_EQ(lib.Fn<Select>("M420QeSelectPrt")(device.c_str()), 0u);
}

}  // namespace

TEST_F(M420Netns, DeviceOperationsAcrossVeth) {
    LibCopy lib;
    InNs(ns_->host, [&] {
        ASSERT_EQ(lib.Fn<Plain>("M420QeLibInit")(), 0u);
        EXPECT_EQ(lib.Fn<Select>("M420QeSelectPrt")(device_.c_str()), 0x804000u);  // right, but never listed
        EnumerateAndSelect(lib, device_);

        prt_.SetIdentity("M420Qe;VTMaker;SN42;2026-05-01;PNP420;V2.0.1");
        char text[6][32];
        int lens[6] = {32, 32, 32, 32, 32, 32};
        ASSERT_EQ(lib.Fn<unsigned int(char*, int*, char*, int*, char*, int*, char*, int*, char*, int*, char*, int*)>(
                      "M420QeGetPrtManufInfoEX")(text[0], &lens[0], text[1], &lens[1], text[2], &lens[2], text[3],
                                                 &lens[3], text[4], &lens[4], text[5], &lens[5]),
                  0u);
        EXPECT_STREQ(text[0], "M420Qe");
        EXPECT_STREQ(text[2], "SN42");
        EXPECT_STREQ(text[4], "V2.0.1");
        EXPECT_STREQ(text[5], "PNP420");

        prt_.SetSerial("QE-000123");
        char sn[64];
        int snLen = sizeof sn;
        ASSERT_EQ(lib.Fn<unsigned int(char, char*, int*)>("M420QeGetSN")(2, sn, &snLen), 0u);
        EXPECT_STREQ(sn, "QE-000123");
        EXPECT_EQ(lib.Fn<unsigned int(char, char*, int*)>("M420QeGetSN")(3, sn, &snLen), 0x80000Au);

        std::vector<uint8_t> version(32, 0);
        version[25] = 0x01, version[26] = 0x02, version[27] = 0x03, version[28] = 0x04;
        prt_.SetVersionBlock(version);
        unsigned int fpga = 0;
        ASSERT_EQ(lib.Fn<unsigned int(unsigned*, unsigned*, unsigned*, unsigned*)>("M420QeGetPrtInfo")(
                      nullptr, nullptr, nullptr, &fpga),
                  0u);
        EXPECT_EQ(fpga, 0x04030201u);

        // The status words through the shipped tables.
        auto status = lib.Fn<unsigned int(short*, short*, unsigned*, unsigned*, unsigned*, unsigned*, unsigned char*,
                                          unsigned char*)>("M420QeQueryPrtStatus");
        short chassis = 0, head = 0;
        unsigned main = 0, sub = 0, error = 0, warning = 0;
        unsigned char mainCode = 0, subCode = 0;
        ASSERT_EQ(status(&chassis, &head, &main, &sub, &error, &warning, &mainCode, &subCode), 0u);
        EXPECT_EQ(main, 1000u);
        EXPECT_EQ(warning, 2000u);
        EXPECT_EQ(error, 3000u);
        EXPECT_EQ(chassis, 25);
        char meaning[64];
        int meaningLen = sizeof meaning;
        ASSERT_EQ(lib.Fn<unsigned int(unsigned, char*, int*)>("M420QeGetCheckStatusMsg")(main, meaning, &meaningLen), 0u);
        EXPECT_STREQ(meaning, "Ready to print");
        prt_.SetStatus(0x0102004D, 0, 0x01000045, 0x57);  // 45 00 00 01: card jam
        ASSERT_EQ(status(nullptr, nullptr, nullptr, nullptr, &error, nullptr, nullptr, nullptr), 0u);
        EXPECT_EQ(error, 3001u);
        prt_.SetStatus(0x7777004D, 0, 0x45, 0x57);
        EXPECT_EQ(status(nullptr, nullptr, &main, nullptr, nullptr, nullptr, nullptr, nullptr), 0x80800Au);

        // Raw data: a capacity one byte short of the 40-byte answer.
        auto transmit = lib.Fn<unsigned int(const char*, int, char*, int*)>("M420QeDataTransmit");
        const char cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
        char reply[64];
        std::memset(reply, 'x', sizeof reply);
        int replyLen = 39;
        EXPECT_EQ(transmit(cmd, 8, reply, &replyLen), 0x800007u);
        EXPECT_EQ(reply[0], 'x');
        replyLen = 40;
        EXPECT_EQ(transmit(cmd, 8, reply, &replyLen), 0u);
        EXPECT_EQ(replyLen, 40);

        // Positions: the byte as it is, and byte 0 with main word 0x030B004D.
        auto pos = lib.Fn<unsigned int(int*)>("M420QeGetCardPos");
        int p = -1;
        prt_.SetCard(4, 1);
        ASSERT_EQ(pos(&p), 0u);
        EXPECT_EQ(p, 4);
        prt_.SetCard(0, 1);
        prt_.SetStatus(0x030B004D, 0, 0x45, 0x57);
        ASSERT_EQ(pos(&p), 0u);
        EXPECT_EQ(p, 8);
        prt_.SetStatus(0x0102004D, 0, 0x45, 0x57);
        ASSERT_EQ(pos(&p), 0u);
        EXPECT_EQ(p, 0);
        prt_.SetSensorWord(0);
        unsigned char sensor = 9;
        ASSERT_EQ(lib.Fn<unsigned int(unsigned char, unsigned char*)>("M420QeGetSensorPosStatus")(8, &sensor), 0u);
        EXPECT_EQ(sensor, 1);  // bit 20 clear
        EXPECT_EQ(lib.Fn<Plain>("M420QeLibClear")(), 0u);
    });
}

TEST_F(M420Netns, FpgaOfTheOtherSeries) {
    LibCopy lib("M420C");
    InNs(ns_->host, [&] {
        ASSERT_EQ(lib.Fn<Plain>("M420QeLibInit")(), 0u);
        EnumerateAndSelect(lib, device_);
        std::vector<uint8_t> version(32, 0);
        version[25] = 0x01, version[26] = 0x02, version[27] = 0x03, version[28] = 0x04;
        prt_.SetVersionBlock(version);
        unsigned int fpga = 0;
        ASSERT_EQ(lib.Fn<unsigned int(unsigned*, unsigned*, unsigned*, unsigned*)>("M420QeGetPrtInfo")(
                      nullptr, nullptr, nullptr, &fpga),
                  0u);
        EXPECT_EQ(fpga, 0x030201u);
        EXPECT_EQ(lib.Fn<Plain>("M420QeLibClear")(), 0u);
    });
}
