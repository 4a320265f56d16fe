// The PC/SC back end against a real pcscd with the vpcd driver and a
// virtual card, started by the test in namespaces of its own; pyscard
// checks our ATR and APDU answers through the same daemon.
#include <PCSC/winscard.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "readers/CardReader.h"
#include "readers/VTPQ5xFun.h"
#include "runtime/PrtFunCommData.h"

extern char** environ;

using namespace vtpq5x;

namespace {

pid_t g_pcscd = 0, g_card = 0;
std::string g_skip;
std::string g_dir;

pid_t Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : 0;
}

std::string RunCommand(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Both readers listed with a card present, waited for through the service.
bool WaitForCards() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        SCARDCONTEXT ctx = 0;
        if (SCardEstablishContext(SCARD_SCOPE_USER, nullptr, nullptr, &ctx) == SCARD_S_SUCCESS) {
            SCARD_READERSTATE st[2] = {};
            st[0].szReader = "Virtual PCD 00 00";
            st[1].szReader = "Virtual PCD 00 01";
            st[0].dwCurrentState = st[1].dwCurrentState = SCARD_STATE_UNAWARE;
            bool ready = false;
            if (SCardGetStatusChange(ctx, 0, st, 2) == SCARD_S_SUCCESS)
                ready = (st[0].dwEventState & SCARD_STATE_PRESENT) && (st[1].dwEventState & SCARD_STATE_PRESENT);
            if (!ready) {
                st[0].dwCurrentState = st[0].dwEventState;
                st[1].dwCurrentState = st[1].dwEventState;
                SCardGetStatusChange(ctx, 100, st, 2);  // the next change, or a slice of waiting
            }
            SCardReleaseContext(ctx);
            if (ready) return true;
        } else {
            usleep(20000);  // the daemon is not listening yet: no event to wait on
        }
    }
    return false;
}

class Pcsc : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (access("/usr/sbin/pcscd", X_OK) != 0 || access("/usr/lib/pcsc/drivers/serial/libifdvpcd.so", R_OK) != 0) {
            g_skip = "pcscd or vpcd not installed";
            return;
        }
        if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
            g_skip = "no namespaces here";
            return;
        }
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        char tmpl[] = "/tmp/pq5x_pcsc_XXXXXX";
        g_dir = mkdtemp(tmpl);
        mkdir("/run/pcscd", 0755);
        if (mount(g_dir.c_str(), "/run/pcscd", nullptr, MS_BIND, nullptr) != 0) {
            g_skip = "cannot bind /run/pcscd";
            return;
        }
        int fd = socket(AF_INET, SOCK_DGRAM, 0);
        ifreq ifr{};
        std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
        if (fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &ifr) == 0) {
            ifr.ifr_flags |= IFF_UP;
            ioctl(fd, SIOCSIFFLAGS, &ifr);
        }
        if (fd >= 0) close(fd);
        std::ofstream(g_dir + "/reader.conf") << "FRIENDLYNAME \"Virtual PCD\"\n"
                                                 "DEVICENAME   /dev/null:0x8C7B\n"
                                                 "LIBPATH      /usr/lib/pcsc/drivers/serial/libifdvpcd.so\n"
                                                 "CHANNELID    0x8C7B\n";
        g_pcscd = Spawn({"/usr/sbin/pcscd", "-f", "-c", g_dir + "/reader.conf"});
        g_card = Spawn({"/usr/bin/python3", VPCD_CARD_SCRIPT, "35963"});
        if (!g_pcscd || !g_card || !WaitForCards()) g_skip = "";
        ASSERT_TRUE(g_pcscd && g_card) << "spawn";
    }
    static void TearDownTestSuite() {
        for (pid_t p : {g_card, g_pcscd})
            if (p) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        if (!g_dir.empty()) umount("/run/pcscd");
    }
    void SetUp() override {
        if (!g_skip.empty()) GTEST_SKIP() << g_skip;
        g_commData = new CPrtFunCommData();
        g_commData->m_pcscContactlessName = "00 00";
        g_commData->m_pcscContactName = "00 01";
        VTInstallReaderHooks(g_commData);
        ASSERT_EQ(VTLoadReaderModule("ELYCTIS", nullptr, &module, nullptr), 0u);
        ASSERT_EQ(VTCreateCardReader(module, &ctx), 0u);
        ASSERT_EQ(VTOpenCardReader(ctx, nullptr), 0u);
    }
    void TearDown() override {
        if (ctx) {
            VTCloseCardReader(ctx);
            VTDestroyCardReader(ctx);
        }
        VTFreeReaderModule(module);
        delete g_commData;
        g_commData = nullptr;
    }
    VTReaderModule* module = nullptr;
    VTReaderContext* ctx = nullptr;
};

TEST_F(Pcsc, SerialNumberAndModes) {
    char snr[32] = {};
    uint32_t len = sizeof snr;
    ASSERT_EQ(VTFindCard(ctx, 2, 1, 0, 'A', snr, &len), 0u);
    EXPECT_EQ(std::string(snr, len), "8A1B2C3D");
    len = sizeof snr;
    ASSERT_EQ(VTFindCard(ctx, 3, 0, 0, 'A', snr, &len), 0u);
    EXPECT_EQ(len, 4u);
    EXPECT_EQ(static_cast<uint8_t>(snr[0]), 0x8A);
    EXPECT_EQ(VTFindCard(ctx, 1, 1, 0, 'A', snr, &len), 0u);
    EXPECT_EQ(VTFindCard(ctx, 4, 1, 0, 'A', snr, &len), 103u);
}

TEST_F(Pcsc, AtrAndApduMatchPyscard) {
    const std::string py = "/usr/bin/python3 -c \"from smartcard.System import readers\n"
                           "from smartcard.util import toHexString\n"
                           "r=[x for x in readers() if str(x).endswith('00 01')][0].createConnection(); r.connect()\n"
                           "d,a,b=r.transmit([0x00,0x84,0x00,0x00,0x08])\n"
                           "print(toHexString(r.getATR()).replace(' ',''))\n"
                           "print(toHexString(d+[a,b]).replace(' ',''))\"";
    const std::string theirs = RunCommand(py);
    char atr[256] = {};
    uint8_t atrLen = 255;
    ASSERT_EQ(VTCPUResetUserCard(ctx, 1, 1, atr, &atrLen), 0u);
    uint8_t apdu[64] = {};
    uint32_t apduLen = sizeof apdu;
    ASSERT_EQ(VTCPUExecuteAPDU(ctx, 1, 1, reinterpret_cast<const uint8_t*>("0084000008"), 5, apdu, &apduLen), 0u);
    EXPECT_EQ(std::string(atr, atrLen) + "\n" + std::string(reinterpret_cast<char*>(apdu), apduLen), theirs);

    const uint8_t cmd[] = {0x00, 0x84, 0x00, 0x00, 0x08};
    apduLen = sizeof apdu;
    EXPECT_EQ(VTCPUExecuteAPDU(ctx, 0, 3, cmd, 5, apdu, &apduLen), 103u);
    EXPECT_EQ(VTCPUExecuteAPDU(ctx, 1, 1, reinterpret_cast<const uint8_t*>("008"), 2, apdu, &apduLen), 204u);
}

// Through the reader exports, as a customer's program calls them: an answer
// that does not fit the caller's buffer is refused as PC/SC refuses it (109)
// and the buffer is left as it was; one that fits comes back whole.
TEST_F(Pcsc, AnswersLongerThanTheCallersBufferAreRefused) {
    char key[64] = {};
    ASSERT_EQ(OpenCardReader(2, 0, 0, nullptr, key), 0u);
    enum Op { kApdu, kReset, kSerial };
    struct Case {
        const char* name;
        Op op;
        int text;
        unsigned capacity;
        VTRESULT result;
        unsigned length;  // out, on success
    };
    // The card's answers: GET CHALLENGE of 8 bytes and 90 00 (10 bytes),
    // the contact ATR of 14 bytes, a serial number of 4 bytes.
    const Case cases[] = {
        {"apdu bytes, exact", kApdu, 0, 10, 0, 10},
        {"apdu bytes, one short", kApdu, 0, 9, 109, 0},
        {"apdu bytes, far too short", kApdu, 0, 4, 109, 0},
        {"apdu text, exact", kApdu, 1, 20, 0, 20},
        {"apdu text, one short", kApdu, 1, 19, 109, 0},
        {"apdu text, half", kApdu, 1, 10, 109, 0},
        {"atr bytes, exact", kReset, 0, 14, 0, 14},
        {"atr bytes, short", kReset, 0, 4, 109, 0},
        {"atr text, exact", kReset, 1, 28, 0, 28},
        {"atr text, short", kReset, 1, 27, 109, 0},
        {"serial bytes, exact", kSerial, 0, 4, 0, 4},
        {"serial bytes, short", kSerial, 0, 3, 109, 0},
        {"serial text, exact", kSerial, 1, 8, 0, 8},
        {"serial text, short", kSerial, 1, 7, 109, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char out[64];
        std::memset(out, 0xA5, sizeof out);
        VTRESULT r = 0;
        unsigned length = c.capacity;
        if (c.op == kApdu) {
            unsigned char bytes[] = {0x00, 0x84, 0x00, 0x00, 0x08};
            unsigned char text[] = "0084000008";
            r = CardReaderCPUExecuteAPDU(key, c.text, 1, c.text ? text : bytes, 5, out, &length);
        } else if (c.op == kReset) {
            unsigned char l = static_cast<unsigned char>(c.capacity);
            r = CardReaderResetCPUCard(key, c.text, 1, reinterpret_cast<char*>(out), &l);
            length = l;
        } else {
            r = CardReaderFindCard(key, 2, c.text, 0, 'A', reinterpret_cast<char*>(out), &length);
        }
        EXPECT_EQ(r, c.result);
        if (c.result == 0) {
            EXPECT_EQ(length, c.length);
            EXPECT_EQ(out[c.length], 0xA5) << "nothing past the answer";
        } else {
            EXPECT_EQ(out[0], 0xA5) << "no part of a refused answer";
        }
    }
    EXPECT_EQ(CloseCardReader(key), 0u);
}

TEST_F(Pcsc, MifareVerifyReadWrite) {
    EXPECT_EQ(VTM1CardVerify(ctx, 1, 4, 1, reinterpret_cast<const uint8_t*>("A0A1A2A3A4A5")), 50200u);
    ASSERT_EQ(VTM1CardVerify(ctx, 1, 4, 1, reinterpret_cast<const uint8_t*>("FFFFFFFFFFFF")), 0u);
    ASSERT_EQ(VTM1CardWrite(ctx, 1, 5, "00112233445566778899AABBCCDDEEFF"), 0u);
    char text[40] = {};
    ASSERT_EQ(VTM1CardRead(ctx, 1, 5, text), 0u);
    EXPECT_EQ(std::string(text), "00112233445566778899AABBCCDDEEFF");
    uint8_t raw[17] = {};
    ASSERT_EQ(VTM1CardRead(ctx, 0, 5, reinterpret_cast<char*>(raw)), 0u);
    EXPECT_EQ(raw[15], 0xFF);
    EXPECT_EQ(raw[16], 0) << "16 bytes, no more";
    EXPECT_EQ(VTM1CardRead(ctx, 1, 9, text), 50200u) << "block of another sector";
    EXPECT_EQ(VTM1CardVerify(ctx, 1, 0, 1, nullptr), 100u);
}

TEST_F(Pcsc, NamesAreSettingsAndMagneticIsRefused) {
    // With the shipped names neither vpcd reader matches: connecting fails.
    g_commData->m_pcscContactlessName = "CL";
    g_commData->m_pcscContactName = "CNT";
    VTReaderContext* other = nullptr;
    ASSERT_EQ(VTCreateCardReader(module, &other), 0u);
    ASSERT_EQ(VTOpenCardReader(other, nullptr), 0u);
    char snr[16];
    uint32_t len = sizeof snr;
    EXPECT_EQ(VTFindCard(other, 2, 1, 0, 'A', snr, &len), 109u);
    VTCloseCardReader(other);
    VTDestroyCardReader(other);

    g_commData->m_pcscContactlessName = "00 00";
    g_commData->m_pcscContactName = "00 01";
    char key[64] = {};
    ASSERT_EQ(OpenCardReader(2, 0, 0, nullptr, key), 0u);
    unsigned char t[8] = "x";
    unsigned int tl = sizeof t;
    EXPECT_EQ(CardReaderMAGCardRead(key, 1, t, &tl, nullptr, nullptr, nullptr, nullptr), 202u);
    EXPECT_EQ(CardReaderMAGCardWrite(key, 1, t, sizeof t, nullptr, 0, nullptr, 0), 202u);
    EXPECT_EQ(CardReaderMAGCardSettings(key, 0), 0u);
    char snr2[16];
    unsigned int snrLen = sizeof snr2;
    EXPECT_EQ(CardReaderFindCard(key, 2, 1, 0, 'A', snr2, &snrLen), 0u);
    EXPECT_EQ(CloseCardReader(key), 0u);
}

}  // namespace
