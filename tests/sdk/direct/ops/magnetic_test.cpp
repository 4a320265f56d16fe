// Magnetic stripes through the printer's encoder: the tunnel, reading with
// its retries, writing with read-back and retries of the failed tracks only,
// and the coercivity option, against the card channel and its module.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "ops/M420MagOps.h"
#include "ops/M420MaintenanceOps.h"
#include "ops/M420ReaderOps.h"
#include "runtime/T710Error.h"

using namespace m420;

namespace {

class Magnetic : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        g_commData->openMag = 1;
        prt_->SetPosition(1);
        mag_.card = {"%B6225880000000001^TEST^2512?", ";6225880000000001=2512?", ""};
    }
    int Commands(const std::string& cp) const {
        return static_cast<int>(std::count(mag_.commands.begin(), mag_.commands.end(), cp));
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    }
};

TEST_F(Magnetic, WrittenTracksReadBackThroughTheModule) {
    const unsigned char t1[] = "%B4000123412341234^WRITE^3012?";
    const unsigned char t2[] = ";4000123412341234=3012?";
    ASSERT_EQ(M420QeMAGCarWriteOrg(t1, 76, t2, 37, nullptr, 0), 0);
    EXPECT_EQ(mag_.card[0], reinterpret_cast<const char*>(t1));
    EXPECT_EQ(mag_.card[1], reinterpret_cast<const char*>(t2));
    EXPECT_EQ(Commands("76"), 1);
    EXPECT_EQ(Commands("77"), 1);
    EXPECT_EQ(Commands("78"), 0) << "track 3 is not selected";
    // Only track 2 asked: only track 2 is fetched.
    mag_.commands.clear();
    unsigned char buf[128] = {};
    unsigned int len = sizeof buf;
    ASSERT_EQ(M420QeMAGCardReadOrg(0, nullptr, nullptr, buf, &len, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), len), reinterpret_cast<const char*>(t2));
    EXPECT_EQ(Commands("62"), 1);
    EXPECT_EQ(Commands("61") + Commands("63"), 0);
    // A track longer than the caller's room is cut to it.
    len = 5;
    std::memset(buf, 0, sizeof buf);
    ASSERT_EQ(M420QeMAGCardReadOrg(0, nullptr, nullptr, buf, &len, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(len, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf)), ";4000");
}

TEST_F(Magnetic, ReadRetriesThenTheRetryCode) {
    ASSERT_EQ(M420QeOprRetryCtrlOrg(1, 2), 0);
    mag_.Refuse("60", "24", 3);
    unsigned char b1[128], b2[128], b3[128];
    unsigned int l1 = 128, l2 = 128, l3 = 128;
    prt_->TakeMoves();
    EXPECT_EQ(M420QeMAGCardReadOrg(0, b1, &l1, b2, &l2, b3, &l3, nullptr), 0x81C001u);
    EXPECT_EQ(Commands("60"), 3);
    EXPECT_EQ(Count(prt_->TakeMoves(), "I3.0 I3.1"), 3) << "to the pre-swipe position before each read";
    // Without retries the module's own code, after one read.
    g_commData->readRetry = 0;
    mag_.commands.clear();
    mag_.Refuse("60", "24", 1);
    EXPECT_EQ(M420QeMAGCardReadOrg(0, b1, &l1, b2, &l2, b3, &l3, nullptr), t710::MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL);
    EXPECT_EQ(Commands("60"), 1);
}

TEST_F(Magnetic, WriteRetriesRewriteOnlyTheFailedTrack) {
    ASSERT_EQ(M420QeOprRetryCtrlOrg(2, 2), 0);
    const unsigned char t1[] = "%B1^A^1?";
    const unsigned char t2[] = ";12345=1?";
    for (int i = 0; i < 3; ++i) mag_.AnswerData("62", ";99999=9?");
    EXPECT_EQ(M420QeMAGCarWriteOrg(t1, 76, t2, 37, nullptr, 0), 0x81C002u);
    EXPECT_EQ(Commands("76"), 1) << "track 1 verified at once";
    EXPECT_EQ(Commands("77"), 1);
    EXPECT_EQ(Commands("72"), 2) << "two retries, track 2 alone";
    EXPECT_EQ(Commands("60"), 3);
    // Verifies on the second write.
    mag_.commands.clear();
    mag_.AnswerData("62", ";99999=9?");
    EXPECT_EQ(M420QeMAGCarWriteOrg(t1, 76, t2, 37, nullptr, 0), 0);
    EXPECT_EQ(Commands("72"), 1);
    // Retrying off: one write, the mismatch code.
    g_commData->writeRetry = 0;
    mag_.commands.clear();
    mag_.AnswerData("62", ";99999=9?");
    EXPECT_EQ(M420QeMAGCarWriteOrg(nullptr, 0, t2, 37, nullptr, 0), 0x81C000u);
    EXPECT_EQ(Commands("72"), 1);
}

TEST_F(Magnetic, WriteChecksBeforeTheCardMoves) {
    std::string longTrack(77, 'A');
    prt_->TakeMoves();
    EXPECT_EQ(M420QeMAGCarWriteOrg(reinterpret_cast<const unsigned char*>(longTrack.c_str()), 100, nullptr, 0, nullptr,
                                   0), 0x80000Au);
    const unsigned char ten[] = "0123456789";
    EXPECT_EQ(M420QeMAGCarWriteOrg(nullptr, 0, ten, 9, nullptr, 0), 0x800007u);
    EXPECT_EQ(M420QeMAGCarWriteOrg(nullptr, 0, nullptr, 0, nullptr, 0), 0x800000u);
    EXPECT_EQ(prt_->TakeMoves(), "");
    EXPECT_TRUE(mag_.commands.empty());
    longTrack.resize(76);
    EXPECT_EQ(M420QeMAGCarWriteOrg(reinterpret_cast<const unsigned char*>(longTrack.c_str()), 76, nullptr, 0, nullptr,
                                   0), 0);
    EXPECT_EQ(mag_.card[0], longTrack);
}

TEST_F(Magnetic, ReadThroughTheReaderNeedsAllPointers) {
    g_commData->openMag = 0;
    unsigned char b[3][128];
    unsigned int l[3] = {128, 128, 128};
    EXPECT_EQ(M420QeMAGCardReadOrg(0, nullptr, nullptr, b[1], &l[1], nullptr, nullptr, nullptr), 0x800000u);
    EXPECT_EQ(M420QeMAGCardReadOrg(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0x800000u);
    ASSERT_EQ(M420QeMAGCardReadOrg(0, b[0], &l[0], b[1], &l[1], b[2], &l[2], nullptr), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b[1]), l[1]), ";6225880000000001=2512?");
    EXPECT_TRUE(mag_.commands.empty()) << "the encoder is not used";
}

TEST_F(Magnetic, CoercivityOptionGoesThroughTheTunnel) {
    prt_->TakeRequests();
    ASSERT_EQ(M420QeSetMagCardOptOrg(1), 0);
    EXPECT_EQ(mag_.coercivity, 1);
    std::vector<std::vector<uint8_t>> frames;
    for (const auto& r : prt_->TakeRequests())
        if (r.size() > 8 && r[0] == 0x1C && r[1] == 0xAA && r[2] == 0xA4 && r[8] == 0xF2)
            frames.emplace_back(r.begin() + 8, r.end());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][4], '6');
    EXPECT_EQ(frames[0][5], '6');
    EXPECT_EQ(frames[1].size(), 9u);
    EXPECT_EQ(std::vector<uint8_t>(frames[1].begin(), frames[1].begin() + 7),
              (std::vector<uint8_t>{0xF2, 0x00, 0x04, 0x43, '7', '0', '1'}));
    for (const auto& f : frames) {
        const uint16_t crc = mag_.Crc(f.data(), f.size() - 2);
        EXPECT_EQ(f[f.size() - 2], crc >> 8);
        EXPECT_EQ(f.back(), crc & 0xFF);
    }
}

}  // namespace
