// The magnetic-encoder module protocol against the simulated module: frames
// byte for byte, the CRC against Python's binascii, the handshake counters,
// answer faults and the read, write and option sequences.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "MagModuleSim.h"
#include "readers/ACTMagRW.h"
#include "runtime/VTClock.h"

using namespace vtpq5x;
using vtsim::MagFault;

namespace {

vtsim::MagModuleSim* g_mag = nullptr;
uint32_t g_sendFail = 0;
uint32_t g_recvFail = 0;
std::atomic<int> g_recvCalls{0};

uint32_t SimSend(const uint8_t* data, uint32_t count, int32_t) {
    if (g_sendFail) return g_sendFail;
    g_mag->Feed(data, count);
    return 0;
}
uint32_t SimRecv(uint8_t* buf, uint32_t* count, uint32_t) {
    ++g_recvCalls;
    if (g_recvFail) return g_recvFail;
    *count = static_cast<uint32_t>(g_mag->Read(buf, *count));
    return 0;
}
uint32_t SimSwipe() { return g_mag->Swipe() ? 0 : 10520; }

std::vector<uint8_t> Bytes(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }

std::vector<uint8_t> Pack(char c, char p, const std::string& data = "") {
    uint8_t frame[ACT_FRAME_MAX];
    uint32_t len = 0;
    EXPECT_EQ(PackData(frame, &len, c, p, reinterpret_cast<const uint8_t*>(data.data()),
                       static_cast<uint32_t>(data.size())),
              0u);
    return std::vector<uint8_t>(frame, frame + len);
}

class MagProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        previous = VTSetClock(&clock);
        g_mag = &mag;
        g_sendFail = g_recvFail = 0;
        g_recvCalls = 0;
        ACTMagIO io{SimSend, SimRecv, SimSwipe};
        ASSERT_EQ(ACTInit(&io), 0u);
        ACTSetLanguage(1);
    }
    void TearDown() override {
        VTSetClock(previous);
        g_mag = nullptr;
    }
    uint32_t Exchange(const std::vector<uint8_t>& frame, bool swipe, std::string* data = nullptr) {
        uint8_t resp[300] = {};
        uint32_t len = 99;
        const uint32_t rc = SendCmdAndRecvResp(frame.data(), static_cast<uint32_t>(frame.size()), resp, &len,
                                               &err, swipe ? SimSwipe : nullptr);
        if (data) data->assign(reinterpret_cast<char*>(resp), len);
        respLen = len;
        return rc;
    }

    VTTestClock clock{true};
    VTClock* previous = nullptr;
    vtsim::MagModuleSim mag;
    uint32_t err = 0;
    uint32_t respLen = 0;
};

TEST(MagFrames, CrcAndFramesByteForByte) {
    const char* digits = "123456789";
    EXPECT_EQ(CalcCRC16(reinterpret_cast<const uint8_t*>(digits), 9), 0x31C3);
    EXPECT_EQ(Pack('6', '6'), Bytes({0xF2, 0x00, 0x03, 0x43, 0x36, 0x36, 0x3C, 0x7B}));
    EXPECT_EQ(Pack('6', '0'), Bytes({0xF2, 0x00, 0x03, 0x43, 0x36, 0x30, 0x5C, 0xBD}));
    uint8_t frame[ACT_FRAME_MAX];
    uint32_t len = 0;
    ASSERT_EQ(PackData_Ex(frame, &len, '7', '0', '1'), 0u);
    EXPECT_EQ(std::vector<uint8_t>(frame, frame + len), Bytes({0xF2, 0x00, 0x04, 0x43, 0x37, 0x30, 0x31, 0x50, 0xEF}));
    const auto withData = Pack('7', '1', "%ABC?");
    EXPECT_EQ(withData.size(), 13u);
    EXPECT_EQ(withData[2], 8);
    EXPECT_EQ(PackData(nullptr, &len, '6', '6', nullptr, 0), 90100u);
    EXPECT_EQ(PackData(frame, &len, '7', '1', frame, ACT_FRAME_MAX), 90101u);
    EXPECT_EQ(BinToHexStr(frame, 2), "F2 00 ");
}

TEST(MagFrames, CrcMatchesBinasciiOnRandomData) {
    std::mt19937 rng(1234);
    std::string cmd = "python3 -c \"import binascii,sys\nfor l in sys.stdin.read().split():\n"
                      "  print(binascii.crc_hqx(bytes.fromhex(l),0))\" < ";
    char path[] = "/tmp/magcrc-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* f = fdopen(fd, "w");
    std::vector<uint16_t> ours;
    for (int i = 0; i < 50; ++i) {
        std::vector<uint8_t> data(1 + rng() % 300);
        for (auto& b : data) b = static_cast<uint8_t>(rng());
        ours.push_back(CalcCRC16(data.data(), static_cast<uint16_t>(data.size())));
        for (uint8_t b : data) std::fprintf(f, "%02x", b);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
    FILE* p = popen((cmd + path).c_str(), "r");
    ASSERT_NE(p, nullptr);
    for (uint16_t crc : ours) {
        unsigned theirs = 0;
        ASSERT_EQ(std::fscanf(p, "%u", &theirs), 1);
        EXPECT_EQ(theirs, crc);
    }
    EXPECT_EQ(pclose(p), 0);
    std::remove(path);
}

TEST_F(MagProtocol, PositiveAnswerWithoutDataIsOneAck) {
    std::string data;
    EXPECT_EQ(Exchange(Pack('6', '6'), false, &data), 0u);
    EXPECT_EQ(respLen, 0u);
    EXPECT_EQ(mag.hostAcks, 1);
    EXPECT_EQ(mag.Frame('P', "00", ""), Bytes({0xF2, 0x00, 0x05, 0x50, 0x30, 0x30, 0x30, 0x30,
                                              mag.Frame('P', "00", "").end()[-2], mag.Frame('P', "00", "").end()[-1]}));
    mag.AnswerData("61", "%B123?");
    EXPECT_EQ(Exchange(Pack('6', '1'), false, &data), 0u);
    EXPECT_EQ(data, "%B123?");
}

// The exchange takes an answer of at most 256 bytes: a longer one is a failed
// reception (sent again), the second time 90103.
TEST_F(MagProtocol, AnswerLongerThanTheExchangeBufferIsRefused) {
    std::string data;
    mag.AnswerData("61", std::string(246, 'A'));  // LEN 251, 256 bytes in all
    EXPECT_EQ(Exchange(Pack('6', '1'), false, &data), 0u);
    EXPECT_EQ(data, std::string(246, 'A'));
    mag.requests.clear();
    mag.AnswerData("61", std::string(247, 'B'));  // 257 bytes
    mag.AnswerData("61", std::string(247, 'B'));
    EXPECT_EQ(Exchange(Pack('6', '1'), false, &data), 90103u);
    EXPECT_EQ(mag.requests.size(), 2u);
    EXPECT_EQ(respLen, 0u);
}

// How many times the request goes out for each handshake fault sequence.
TEST_F(MagProtocol, HandshakeCounters) {
    struct Case {
        std::vector<MagFault> faults;
        uint32_t rc;
        size_t sends;
    };
    const Case cases[] = {
        {{MagFault::Nak}, 0, 2},
        {{MagFault::Nak, MagFault::Nak}, 90203, 2},
        {{MagFault::Silent, MagFault::Nak}, 0, 3},
        {{MagFault::Silent, MagFault::Silent}, 90202, 2},
        {{MagFault::Silent, MagFault::Nak, MagFault::Nak}, 90203, 3},
        {{MagFault::OddControl, MagFault::OddControl}, 0, 3},
        {{MagFault::NoAnswer}, 0, 2},
        {{MagFault::NoAnswer, MagFault::NoAnswer}, 90300, 2},
        {{MagFault::BadCrc}, 0, 2},
        {{MagFault::BadCrc, MagFault::BadCrc}, 90305, 2},
        // The rest of a refused frame stays in the transport and reads as odd
        // control bytes on the resend: only the result is fixed.
        {{MagFault::Len257, MagFault::Len257}, 90304, 0},
        {{MagFault::Noise}, 0, 1},
    };
    for (const Case& c : cases) {
        vtsim::MagModuleSim fresh;
        g_mag = &fresh;
        for (MagFault f : c.faults) fresh.QueueFault({f, 3});
        EXPECT_EQ(Exchange(Pack('6', '6'), false), c.rc) << "case " << (&c - cases);
        if (c.sends) EXPECT_EQ(fresh.requests.size(), c.sends) << "case " << (&c - cases);
    }
    g_mag = &mag;
}

TEST_F(MagProtocol, TwentiethOddControlByteEnds) {
    for (int i = 0; i < 19; ++i) mag.QueueFault({MagFault::OddControl});
    EXPECT_EQ(Exchange(Pack('6', '6'), false), 0u);
    EXPECT_EQ(mag.requests.size(), 20u);
    vtsim::MagModuleSim other;
    g_mag = &other;
    for (int i = 0; i < 20; ++i) other.QueueFault({MagFault::OddControl});
    EXPECT_EQ(Exchange(Pack('6', '6'), false), 90204u);
    EXPECT_EQ(other.requests.size(), 20u);
}

TEST_F(MagProtocol, FailedAnswerAfterAckResendsAndSwipesAgain) {
    mag.card = {"A", "B", "C"};
    mag.QueueFault({MagFault::NoAnswer});
    EXPECT_EQ(Exchange(Pack('6', '0'), true), 0u);
    EXPECT_EQ(mag.requests.size(), 2u);
    EXPECT_EQ(mag.swipes, 2);
}

TEST_F(MagProtocol, AnswerKindsAndCodes) {
    mag.QueueFault({MagFault::Kind});
    std::string data = "x";
    EXPECT_EQ(Exchange(Pack('6', '6'), false, &data), 0u);
    EXPECT_TRUE(data.empty());
    mag.Refuse("61", "26");
    err = 0xAAAA0000u;
    EXPECT_EQ(Exchange(Pack('6', '1'), false), 90306u);
    EXPECT_EQ(err & 0xFFFF, static_cast<uint32_t>('2' | ('6' << 8)));
    EXPECT_EQ(err >> 16, 0xAAAAu) << "only the first 16 bits are written";
    // A later failure that is no refusal leaves the code where it was.
    mag.QueueFault({MagFault::Silent});
    mag.QueueFault({MagFault::Silent});
    EXPECT_EQ(Exchange(Pack('6', '6'), false), 90202u);
    EXPECT_EQ(err & 0xFFFF, static_cast<uint32_t>('2' | ('6' << 8)));
}

TEST_F(MagProtocol, TransportFailuresAndMissingBinding) {
    g_sendFail = 10511;
    EXPECT_EQ(Exchange(Pack('6', '6'), false), 10511u);
    g_sendFail = 0;
    g_recvFail = 10512;
    EXPECT_EQ(ACTClearRSBuff(), 10512u);
    EXPECT_EQ(Exchange(Pack('6', '6'), false), 90202u) << "a failing receive counts as an ACK time-out";
    g_recvFail = 0;
    mag.failSwipe = true;
    EXPECT_EQ(Exchange(Pack('6', '0'), true), 90308u);
    const auto frame = Pack('6', '6');
    uint8_t resp[300];
    uint32_t len = 0;
    EXPECT_EQ(SendCmdAndRecvResp(frame.data(), 0, resp, &len, &err, nullptr), 90101u);
    EXPECT_EQ(SendCmdAndRecvResp(frame.data(), 8, resp, nullptr, &err, nullptr), 90100u);
    ACTMagIO none{nullptr, nullptr, nullptr};
    ASSERT_EQ(ACTInit(&none), 0u);
    EXPECT_EQ(Exchange(frame, false), 90100u);
    EXPECT_EQ(ACTClearRSBuff(), 90100u);
    EXPECT_EQ(ACTInit(nullptr), 90100u);
}

TEST_F(MagProtocol, StartByteWaitsNineteenSeconds) {
    // Nothing at all: the start byte is awaited for 19 s of clock time.
    uint8_t buf[300];
    uint32_t len = sizeof(buf);
    const uint64_t t0 = clock.MonotonicMs();
    EXPECT_EQ(RecvResp(buf, &len), 90300u);
    const uint64_t waited = clock.MonotonicMs() - t0;
    EXPECT_GE(waited, 19000u);
    EXPECT_LT(waited, 19200u);
    // A short buffer is refused after the whole frame was checked.
    mag.AnswerData("61", "ABCDEF");
    mag.Feed(Pack('6', '1').data(), 8);
    uint8_t ack = 0;
    uint32_t one = 1;
    ASSERT_EQ(PollData(&ack, &one, 300), 0u);
    len = 10;
    EXPECT_EQ(RecvResp(buf, &len), 90103u);
}

TEST_F(MagProtocol, PollGathersAcrossCallsAndTimesOut) {
    uint8_t buf[8];
    uint32_t n = 0;
    EXPECT_EQ(PollData(buf, &n, 50), 0u);
    EXPECT_EQ(g_recvCalls, 0);
    n = 4;
    const uint64_t t0 = clock.MonotonicMs();
    EXPECT_EQ(PollData(buf, &n, 50), 90102u);
    EXPECT_EQ(n, 0u);
    EXPECT_GE(clock.MonotonicMs() - t0, 50u);
}

TEST_F(MagProtocol, ReadSelectedTracks) {
    mag.card = {"T1", "XYZ", "T3"};
    MagTracksData rec;
    std::memset(&rec, 0, sizeof(rec));
    std::memcpy(rec.track1, "keep", 4);
    rec.track1Len = 4;
    EXPECT_EQ(ACTMagReadTracksData(2, &rec, &err), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.track2), rec.track2Len), "XYZ");
    EXPECT_EQ(rec.track1Len, 4);
    EXPECT_EQ(rec.track3Len, 0);
    EXPECT_EQ(mag.commands, (std::vector<std::string>{"66", "60", "62"}));
    EXPECT_EQ(mag.swipes, 1);

    std::memset(&rec, 0, sizeof(rec));
    EXPECT_EQ(ACTMagReadTracksData(7, &rec, &err), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.track1), rec.track1Len), "T1");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rec.track3), rec.track3Len), "T3");
    EXPECT_EQ(ACTMagReadTracksData(7, nullptr, &err), 90100u);
}

TEST_F(MagProtocol, ReadFailuresPerTrack) {
    mag.card = {"T1", "T2", "T3"};
    mag.Refuse("62", "26");
    MagTracksData rec;
    std::memset(&rec, 0, sizeof(rec));
    EXPECT_EQ(ACTMagReadTracksData(7, &rec, &err), 90306u);
    EXPECT_EQ(rec.track2Err & 0xFFFF, static_cast<uint32_t>('2' | ('6' << 8)));
    EXPECT_EQ(rec.track1Len, 2);
    EXPECT_EQ(rec.track2Len, 0);
    EXPECT_EQ(rec.track3Len, 2);

    // A code outside the table leaves the track empty and the read good.
    mag.Refuse("62", "Q9");
    std::memset(&rec, 0, sizeof(rec));
    EXPECT_EQ(ACTMagReadTracksData(7, &rec, &err), 0u);
    EXPECT_EQ(rec.track2Len, 0);
    EXPECT_EQ(rec.track3Len, 2);

}

TEST_F(MagProtocol, ReadFetchTimeOutFailsTheRead) {
    mag.card = {"T1", "T2", "T3"};
    MagTracksData rec;
    std::memset(&rec, 0, sizeof(rec));
    // 66 and 60 go through, the fetch of track 1 is never acknowledged: a
    // failure of the read, not an empty track.
    struct Hook {
        static uint32_t Send(const uint8_t* d, uint32_t n, int32_t r) {
            if (n == 8 && d[4] == '6' && d[5] == '1') return 0;  // lost on the way
            return SimSend(d, n, r);
        }
    };
    ACTMagIO io{Hook::Send, SimRecv, SimSwipe};
    ACTInit(&io);
    EXPECT_EQ(ACTMagReadTracksData(7, &rec, &err), 90202u);
    EXPECT_EQ(rec.track2Len, 2);
}

TEST_F(MagProtocol, WriteSequences) {
    MagTracksData rec;
    std::memset(&rec, 0, sizeof(rec));
    std::memcpy(rec.track1, "%HELLO?", 7);
    rec.track1Len = 7;
    EXPECT_EQ(ACTMagWriteTracksData(1, &rec, &err), 0u);
    EXPECT_EQ(mag.commands, (std::vector<std::string>{"71"}));
    EXPECT_EQ(mag.requests[0], Pack('7', '1', "%HELLO?"));
    EXPECT_EQ(mag.card[0], "%HELLO?");

    mag.commands.clear();
    std::memcpy(rec.track3, "333", 3);
    rec.track3Len = 3;
    EXPECT_EQ(ACTMagWriteTracksData(3, &rec, &err), 0u);
    EXPECT_EQ(mag.commands, (std::vector<std::string>{"66", "76", "78", "79"}));
    EXPECT_EQ(mag.card[2], "333");

    mag.commands.clear();
    mag.Refuse("76", "04");
    EXPECT_EQ(ACTMagWriteTracksData(0, &rec, &err), 90306u);
    EXPECT_EQ(mag.commands, (std::vector<std::string>{"66", "76"}));
    rec.track2Len = 200;
    EXPECT_EQ(ACTMagWriteTracksData(7, &rec, &err), 90101u);
}

// The read parts the tracks with '~': a card whose track holds one fails
// the read rather than show its data under another track, and a write of
// one is refused before any frame goes out.
TEST_F(MagProtocol, TrackSeparatorIsNeverReadUnderAnotherTrack) {
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t + 1);
        mag.card = {"%T1?", ";T2?", ";T3?"};
        mag.card[static_cast<size_t>(t)] = "MARIA ~{}";
        MagTracksData rec;
        std::memset(&rec, 0, sizeof(rec));
        EXPECT_EQ(ACTMagReadTracksData(7, &rec, &err), 90309u);
        EXPECT_EQ(rec.track1Len + rec.track2Len + rec.track3Len, 0);
        // A track not asked for is not read, whatever it holds.
        std::memset(&rec, 0, sizeof(rec));
        const uint32_t other = t == 0 ? 2u : 1u;
        EXPECT_EQ(ACTMagReadTracksData(other, &rec, &err), 0u);
    }
    const struct {
        uint32_t tracks;
        int holder;  // 0-based
        uint32_t rc;
    } writes[] = {{1, 0, 90101}, {2, 1, 90101}, {7, 2, 90101}, {0, 1, 90101}, {1, 2, 0}};
    for (const auto& w : writes) {
        SCOPED_TRACE(w.tracks);
        mag.card = {"", "", ""};
        mag.commands.clear();
        MagTracksData rec;
        std::memset(&rec, 0, sizeof(rec));
        uint8_t* fields[3] = {rec.track1, rec.track2, rec.track3};
        uint16_t* lengths[3] = {&rec.track1Len, &rec.track2Len, &rec.track3Len};
        for (int t = 0; t < 3; ++t) {
            const std::string text = t == w.holder ? "MARIA ~{}" : ";1?";
            std::memcpy(fields[t], text.data(), text.size());
            *lengths[t] = static_cast<uint16_t>(text.size());
        }
        EXPECT_EQ(ACTMagWriteTracksData(w.tracks, &rec, &err), w.rc);
        if (w.rc == 0) {
            // Track 1 alone is written; the one holding '~' is not sent.
            EXPECT_EQ(mag.card, (std::array<std::string, 3>{";1?", "", ""}));
            continue;
        }
        EXPECT_TRUE(mag.commands.empty());
        EXPECT_EQ(mag.card, (std::array<std::string, 3>{"", "", ""}));
    }
}

TEST_F(MagProtocol, CoercivityOption) {
    EXPECT_EQ(ACTWriteTrackOpt(1, &err), 0u);
    EXPECT_EQ(mag.coercivity, 1);
    EXPECT_EQ(mag.commands, (std::vector<std::string>{"66", "70"}));
    EXPECT_EQ(ACTWriteTrackOpt(0, &err), 0u);
    EXPECT_EQ(mag.coercivity, 0);
    mag.Refuse("70", "02");
    EXPECT_EQ(ACTWriteTrackOpt(1, &err), 90306u);
    mag.requests.clear();
    ACTWriteTrackOpt(5, &err);
    ASSERT_EQ(mag.requests.size(), 2u);
    EXPECT_EQ(mag.requests[1][4], 0);
    EXPECT_EQ(mag.requests[1][6], 0);
}

TEST_F(MagProtocol, ErrorTextsInBothLanguages) {
    char text[256] = {};
    const uint16_t c24 = static_cast<uint16_t>('2' | ('4' << 8));
    EXPECT_EQ(ACTGetErr_CDMessage(c24, text, sizeof(text)), 1);
    EXPECT_STREQ(text, "The card has no tracks");
    ACTSetLanguage(0);
    std::memset(text, 0, sizeof(text));
    EXPECT_EQ(ACTGetErr_CDMessage(c24, text, sizeof(text)), 1);
    EXPECT_STREQ(text, "卡没有磁道");
    std::memset(text, 0, sizeof(text));
    EXPECT_EQ(ACTGetErr_CDMessage(c24, text, 3), 1);
    EXPECT_EQ(std::strlen(text), 3u);
    EXPECT_EQ(ACTGetErr_CDMessage(static_cast<uint16_t>('9' | ('9' << 8)), text, sizeof(text)), 0);
    ACTSetLanguage(1);
}

// Two threads each run whole operations: their frames never interleave.
TEST_F(MagProtocol, OperationsDoNotInterleave) {
    mag.card = {"A", "B", "C"};
    auto worker = [] {
        for (int i = 0; i < 20; ++i) {
            MagTracksData rec;
            std::memset(&rec, 0, sizeof(rec));
            uint32_t e = 0;
            EXPECT_EQ(ACTMagReadTracksData(7, &rec, &e), 0u);
        }
    };
    std::thread a(worker), b(worker);
    a.join();
    b.join();
    ASSERT_EQ(mag.commands.size(), 40u * 5);
    for (size_t i = 0; i < mag.commands.size(); i += 5)
        EXPECT_EQ(std::vector<std::string>(mag.commands.begin() + i, mag.commands.begin() + i + 5),
                  (std::vector<std::string>{"66", "60", "61", "62", "63"}));
}

}  // namespace
