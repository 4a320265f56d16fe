// Reader operations and the facade over the magnetic-encoder module: keys,
// registries, the magnetic channel through (simulated) printer commands and
// the refusals of the other reader types.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MagModuleSim.h"
#include "readers/CardReader.h"
#include "readers/ReaderTransport.h"
#include "readers/VTPQ5xFun.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTThreadParam.h"

using namespace vtpq5x;

namespace {

vtsim::MagModuleSim* g_mag = nullptr;
VTRESULT g_checkResult = 0;
VTRESULT g_moveResult = 0;
int g_checks = 0;
std::vector<std::string> g_commands;
// What the printer delivers for the next "MagCardRead", when scripted.
std::vector<std::vector<uint8_t>> g_scriptedReads;

VTRESULT FakeCheck(const char*) {
    ++g_checks;
    if (g_checkResult) return g_checkResult;
    GetTlsThreadParam(0)->m_strPrtName = "tcp:127.0.0.1:9100";
    return 0;
}

VTRESULT FakeSend(CThreadParam*, const char* command, const char* field, const uint8_t* data, uint32_t length,
                  const char* answerField, std::vector<uint8_t>* answer) {
    g_commands.push_back(std::string(command) + "/" + field);
    if (std::strcmp(command, "MagCardWrite") == 0) {
        g_mag->Feed(data, length);
        return 0;
    }
    EXPECT_STREQ(answerField, "RecvData");
    EXPECT_EQ(length, 4u);
    uint32_t wanted = 0;
    std::memcpy(&wanted, data, 4);
    if (!g_scriptedReads.empty()) {
        *answer = g_scriptedReads.front();
        g_scriptedReads.erase(g_scriptedReads.begin());
        return 0;
    }
    answer->resize(wanted);
    answer->resize(g_mag->Read(answer->data(), wanted));
    return 0;
}

VTRESULT FakeMove(CThreadParam*, int32_t position, uint32_t flags, uint32_t timeoutMs, int32_t) {
    EXPECT_EQ(position, 6);
    EXPECT_EQ(flags, 1u);
    EXPECT_EQ(timeoutMs, 30000u);
    if (g_moveResult) return g_moveResult;
    g_mag->Swipe();
    return 0;
}

// The printer-side flows, reduced to what the reader layer relies on.
VTRESULT FakeRead(CThreadParam*, VTReaderContext* reader, uint8_t timeout, uint8_t* t1, uint32_t* l1, uint8_t* t2,
                  uint32_t* l2, uint8_t* t3, uint32_t* l3, int32_t) {
    MagTracksData rec;
    std::memset(&rec, 0, sizeof rec);
    uint32_t err = 0;
    const uint32_t sel = (t1 ? 1 : 0) | (t2 ? 2 : 0) | (t3 ? 4 : 0);
    const VTRESULT r = VTMAGCardRead(reader, sel, reinterpret_cast<uint8_t*>(&rec), &err, timeout);
    if (r != 0) return r;
    auto copy = [](uint8_t* out, uint32_t* len, const uint8_t* in, uint16_t n) {
        if (!out || !len) return;
        const uint32_t c = n < *len ? n : *len;
        std::memcpy(out, in, c);
        *len = c;
    };
    copy(t1, l1, rec.track1, rec.track1Len);
    copy(t2, l2, rec.track2, rec.track2Len);
    copy(t3, l3, rec.track3, rec.track3Len);
    return 0;
}

VTRESULT FakeWrite(CThreadParam* thread, VTReaderContext* reader, uint8_t timeout, uint8_t* t1, uint32_t l1,
                   uint8_t* t2, uint32_t l2, uint8_t* t3, uint32_t l3) {
    VTRESULT r = VTMagCardSettings(reader, thread->m_magMode, 0);
    if (r != 0) return r;
    MagTracksData rec;
    std::memset(&rec, 0, sizeof rec);
    uint32_t sel = 0;
    auto put = [&](uint8_t* field, uint16_t* len, const uint8_t* in, uint32_t n, uint32_t bit) {
        if (!in) return;
        const size_t text = strnlen(reinterpret_cast<const char*>(in), n);
        std::memcpy(field, in, text);
        *len = static_cast<uint16_t>(text);
        sel |= bit;
    };
    put(rec.track1, &rec.track1Len, t1, l1, 1);
    put(rec.track2, &rec.track2Len, t2, l2, 2);
    put(rec.track3, &rec.track3Len, t3, l3, 4);
    uint32_t err = 0;
    return VTMAGCardWrite(reader, sel, reinterpret_cast<uint8_t*>(&rec), &err, timeout);
}

class ReaderOps : public ::testing::Test {
protected:
    void SetUp() override {
        previous = VTSetClock(&clock);
        g_commData = new CPrtFunCommData();
        g_commData->m_language = 1;
        VTInstallReaderHooks(g_commData);
        g_mag = &mag;
        g_checkResult = g_moveResult = 0;
        g_checks = 0;
        g_commands.clear();
        g_scriptedReads.clear();
        VTReaderTransport& t = VTGetReaderTransport();
        t.checkThreadPrinter = FakeCheck;
        t.sendCommand = FakeSend;
        t.moveCard = FakeMove;
        t.magReadTracks = FakeRead;
        t.magWriteTracks = FakeWrite;
        GetTlsThreadParam(0)->m_strPrtName.clear();
    }
    void TearDown() override {
        VTCloseOpenReaders(g_commData);
        delete g_commData;
        g_commData = nullptr;
        VTGetReaderTransport() = VTReaderTransport{};
        VTSetClock(previous);
    }
    std::string OpenMag() {
        char key[64] = {};
        EXPECT_EQ(OpenCardReader(1, 0, 0, nullptr, key), 0u);
        return key;
    }
    VTTestClock clock{true};
    VTClock* previous = nullptr;
    vtsim::MagModuleSim mag;
};

TEST_F(ReaderOps, MagneticWriteAndReadBackThroughPrinterCommands) {
    std::string key = OpenMag();
    ASSERT_GE(key.size(), 8u);
    ASSERT_LE(key.size(), 11u);
    unsigned char t1[] = "%B1234567890?";
    unsigned char t2[] = ";1234=5678?";
    EXPECT_EQ(CardReaderMAGCardWrite(&key[0], 10, t1, sizeof t1, t2, sizeof t2, nullptr, 0), 0u);
    EXPECT_EQ(g_checks, 1) << "the thread had no printer: the only open one is selected";
    EXPECT_EQ(mag.card[0], "%B1234567890?");
    EXPECT_EQ(mag.card[1], ";1234=5678?");
    EXPECT_EQ(mag.coercivity, 1);
    EXPECT_EQ(g_commands.front(), "MagCardRead/RecvLen") << "the module drains first";

    unsigned char r1[128] = {}, r2[128] = {}, r3[128] = {};
    unsigned int l1 = sizeof r1, l2 = sizeof r2, l3 = sizeof r3;
    EXPECT_EQ(CardReaderMAGCardRead(&key[0], 10, r1, &l1, r2, &l2, r3, &l3), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r1), l1), "%B1234567890?");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r2), l2), ";1234=5678?");
    EXPECT_EQ(l3, 0u);
    EXPECT_EQ(g_checks, 1) << "a selected printer is kept";
}

// Card transport's track record through the reader hooks set-up fills, to
// the magnetic module and back: data, lengths and per-track status land in
// the fields transport reads.
TEST_F(ReaderOps, TrackRecordHooksMapToTheModule) {
    std::string key = OpenMag();
    VTReaderContext* ctx = FindCardReaderHandle(key.c_str()).get();
    ASSERT_TRUE(ctx);
    const VTReaderHooks& h = g_commData->m_readerHooks;
    ASSERT_TRUE(h.magWrite && h.magRead && h.magSettings);

    EXPECT_EQ(h.magSettings(ctx, 0, 10), 0u);
    EXPECT_EQ(mag.coercivity, 0);

    VTMagTrackRecord out{};
    std::memcpy(out.data[0], "%B42?", 5);
    out.length[0] = 5;
    std::memcpy(out.data[2], ";0077?", 6);
    out.length[2] = 6;
    uint32_t err = 99;
    ASSERT_EQ(h.magWrite(ctx, 5, &out, &err, 10), 0u);
    EXPECT_EQ(mag.card[0], "%B42?");
    EXPECT_EQ(mag.card[1], "") << "track 2 was not in the mask";
    EXPECT_EQ(mag.card[2], ";0077?");

    // Track 2 is refused with a code outside the module's table: it stays
    // empty and its status carries the module's code.
    mag.Refuse("62", "Z9");
    VTMagTrackRecord in{};
    ASSERT_EQ(h.magRead(ctx, 7, &in, nullptr, 10), 0u) << "no error output is allowed";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(in.data[0]), in.length[0]), "%B42?");
    EXPECT_EQ(in.length[1], 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(in.data[2]), in.length[2]), ";0077?");
    EXPECT_EQ(in.status[0], 0u);
    EXPECT_NE(in.status[1], 0u);
    EXPECT_EQ(in.status[2], 0u);
}

TEST_F(ReaderOps, CoercivityModeIsKeptPerThread) {
    std::string key = OpenMag();
    EXPECT_EQ(CardReaderMAGCardSettings(&key[0], 0), 0u);
    EXPECT_EQ(GetTlsThreadParam(0)->m_magMode, 0);
    EXPECT_EQ(CardReaderMAGCardSettings(&key[0], 2), 103u);
    EXPECT_EQ(GetTlsThreadParam(0)->m_magMode, 0);
    unsigned char t1[] = "%A?";
    EXPECT_EQ(CardReaderMAGCardWrite(&key[0], 10, t1, sizeof t1, nullptr, 0, nullptr, 0), 0u);
    EXPECT_EQ(mag.coercivity, 0);
}

TEST_F(ReaderOps, KeysAreUniqueAndClosedKeysAreGone) {
    std::set<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.insert(OpenMag());
    EXPECT_EQ(keys.size(), 40u);
    EXPECT_EQ(g_commData->m_readerHandles.size(), 40u);
    std::string key = *keys.begin();
    EXPECT_EQ(CloseCardReader(&key[0]), 0u);
    EXPECT_EQ(CloseCardReader(&key[0]), 0u);
    unsigned char buf[8];
    unsigned int len = sizeof buf;
    char snr[32];
    unsigned int snrLen = sizeof snr;
    EXPECT_EQ(CardReaderFindCard(&key[0], 0, 1, 0, 'A', snr, &snrLen), 10802u);
    EXPECT_EQ(CardReaderMAGCardRead(&key[0], 1, buf, &len, nullptr, nullptr, nullptr, nullptr), 10802u);
    EXPECT_EQ(CardReaderMAGCardSettings(&key[0], 0), 10802u);
    EXPECT_EQ(g_commData->m_readerHandles.size(), 39u);
    VTCloseOpenReaders(g_commData);
    EXPECT_TRUE(g_commData->m_readerHandles.empty());
}

// A reader closed while a call still uses it stays open until that call
// returns; its key is gone at once.
TEST_F(ReaderOps, AReaderClosedWhileInUseLastsUntilItsUserReturns) {
    std::string key = OpenMag();
    std::shared_ptr<VTReaderContext> inUse = FindCardReaderHandle(key.c_str());
    ASSERT_TRUE(inUse);
    EXPECT_EQ(CloseCardReader(&key[0]), 0u);
    EXPECT_FALSE(FindCardReaderHandle(key.c_str()));
    EXPECT_EQ(CardReaderMAGCardSettings(&key[0], 0), 10802u);
    int32_t type = -1;
    EXPECT_EQ(VTGetCardReaderType(inUse.get(), &type), 0u);  // ASan: still whole
    std::weak_ptr<VTReaderContext> seen = inUse;
    inUse.reset();
    EXPECT_TRUE(seen.expired());
}

TEST_F(ReaderOps, RefusalsAndPassThrough) {
    char key[64] = {};
    EXPECT_EQ(OpenCardReader(9, 0, 0, nullptr, key), 110u);
    EXPECT_EQ(key[0], 0);
    EXPECT_TRUE(g_commData->m_readerHandles.empty());
    EXPECT_EQ(OpenCardReader(1, 0, 0, nullptr, nullptr), 100u);
    EXPECT_EQ(CloseCardReader(nullptr), 100u);
    EXPECT_EQ(CardReaderM1CardRead(nullptr, 1, 4, key), 100u);
    // No vendor: nothing loaded, no module, and no failure of its own (the
    // caller reports the missing module).
    VTReaderModule* none = nullptr;
    EXPECT_EQ(GetCardReaderModuleHandle(nullptr, &none), 0u);
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(g_commData->m_readerModules.empty());

    std::string mag = OpenMag();
    char snr[32];
    unsigned int snrLen = sizeof snr;
    EXPECT_EQ(CardReaderFindCard(&mag[0], 0, 1, 0, 'A', snr, &snrLen), 202u);
    unsigned char apdu[] = {0x00, 0xA4, 0x04, 0x00};
    unsigned char resp[16];
    unsigned int respLen = sizeof resp;
    EXPECT_EQ(CardReaderCPUExecuteAPDU(&mag[0], 0, 'A', apdu, 4, resp, &respLen), 202u);

    // No thread printer and none to select: the check's code comes back.
    g_checkResult = VTMakeResult(10304);
    unsigned char buf[8];
    unsigned int len = sizeof buf;
    EXPECT_EQ(CardReaderMAGCardRead(&mag[0], 1, buf, &len, nullptr, nullptr, nullptr, nullptr), 10304u);
    g_checkResult = 0;

    // A failed swipe becomes the module's swipe failure.
    g_moveResult = VTMakeResult(10520);
    EXPECT_EQ(CardReaderMAGCardRead(&mag[0], 1, buf, &len, nullptr, nullptr, nullptr, nullptr), 90308u);
}

// The receive function tells the module how many bytes really came.
TEST_F(ReaderOps, MagRecvDataCounts) {
    GetTlsThreadParam(0)->m_strPrtName = "tcp:x";
    struct Case {
        size_t delivered;
        uint32_t wanted;
        uint32_t got;
    };
    for (const Case& c : {Case{4, 10, 4}, Case{16, 10, 10}, Case{0, 10, 0}}) {
        g_scriptedReads = {std::vector<uint8_t>(c.delivered, 0x41)};
        uint8_t buf[32] = {};
        uint32_t count = c.wanted;
        EXPECT_EQ(MagRecvData(buf, &count, 100), 0u);
        EXPECT_EQ(count, c.got);
    }
    uint32_t count = 1;
    EXPECT_EQ(MagRecvData(nullptr, &count, 0), 100u);
    VTGetReaderTransport().sendCommand = nullptr;
    uint8_t b[2];
    EXPECT_EQ(MagRecvData(b, &count, 0), 10703u);
    EXPECT_EQ(MagSendData(b, 2, 0), 10703u);
}

TEST(ReaderFacade, KindsAndNullHandles) {
    VTReaderModule* module = nullptr;
    EXPECT_EQ(VTLoadReaderModule("act", "", &module, nullptr), 110u);
    EXPECT_EQ(module, nullptr);
    EXPECT_EQ(VTCreateCardReader(nullptr, nullptr), 106u);
    EXPECT_EQ(VTOpenCardReader(nullptr, nullptr), 106u);
    EXPECT_EQ(VTCloseCardReader(nullptr), 100u);
    EXPECT_EQ(VTFreeReaderModule(nullptr), 0u);
    EXPECT_EQ(VTDestroyCardReader(nullptr), 0u);
    EXPECT_EQ(VTGetCardReaderType(nullptr, nullptr), 100u);

    VTReaderModule pcsc;
    pcsc.kind = VT_READER_PCSC;
    VTReaderModule act;
    act.kind = VT_READER_ACTMAG;
    for (VTReaderModule* m : {&act, &pcsc}) {
        VTReaderContext* ctx = nullptr;
        ASSERT_EQ(VTCreateCardReader(m, &ctx), 0u);
        EXPECT_EQ(ctx->connMode, 1);
        const uint8_t beep = 1;
        VTSetReaderConfigure(ctx, &beep);
        EXPECT_EQ(VTSetReaderConfigure(ctx, nullptr), 0u);
        EXPECT_EQ(ctx->option, 1);
        uint32_t l = 0;
        const VTRESULT three = VTMAGCardWrite(ctx, 1, nullptr, &l, nullptr, &l, nullptr, &l);
        EXPECT_EQ(three, m == &act ? 202u : 0u);
        int32_t type = 0;
        EXPECT_EQ(VTGetCardReaderType(ctx, &type), 0u);
        EXPECT_EQ(type, m->kind);
        if (m == &act) {
            EXPECT_EQ(VTOpenCardReader(ctx, nullptr), 0u);
            EXPECT_EQ(VTCloseCardReader(ctx), 0u);
        }
        VTDestroyCardReader(ctx);
    }
}

}  // namespace
