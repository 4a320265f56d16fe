// The module protocol against the simulated module: handshake scripts,
// negative answers, track reads and writes, and the start-byte window, all
// on the test clock.
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MagModuleSim.h"
#include "T710LogFiles.h"
#include "io/basic/ReaderFrames.h"
#include "ops/T710Ops.h"
#include "readers/T710MagModule.h"
#include "runtime/T710Error.h"
#include "runtime/VTClock.h"

using namespace t710;

namespace {

// Runs the module protocol against a simulator in the same process. Send, Recv and Swipe carry no
// context argument, so they reach the simulator and the test clock through file-level pointers,
// which the fixture fills before ACTInit receives the callbacks. A test queues faults, refusals or
// a hold on the module's output, runs one command through the library, then compares the return
// code, the module's own error code and what the simulator recorded. Times are read from the test
// clock, so a window of 19 seconds is checked in test time. The checksum and frame tests need
// neither simulator nor clock.
vtsim::MagModuleSim* g_mag = nullptr;
vtpq5x::VTTestClock* g_clock = nullptr;
uint64_t g_holdMs = 0;     // after the next ACK, the module's output waits this long
// A point on the test clock, not a duration; 0 means no hold, since no unsigned time is below it.
uint64_t g_holdUntil = 0;

int Send(const uint8_t* data, uint32_t count, int) {
    g_mag->Feed(data, count);
    return 0;
}
int Recv(uint8_t* buffer, uint32_t* count, uint32_t) {
    // A held read reports success with zero bytes, so the library sees a silent line and not a
    // failing port.
    if (g_clock->MonotonicMs() < g_holdUntil) {
        *count = 0;
        return 0;
    }
    *count = static_cast<uint32_t>(g_mag->Read(buffer, *count));
    // The ACK itself is delivered and the hold starts with the next read. An ACK read at 1000 ms
    // with g_holdMs 250 keeps the line silent until 1250. Clearing g_holdMs makes one setting hold
    // one answer, so the ACK of a resent command starts no second hold.
    if (*count > 0 && buffer[0] == vtreader::kModuleAck && g_holdMs) {
        g_holdUntil = g_clock->MonotonicMs() + g_holdMs;
        g_holdMs = 0;
    }
    return 0;
}
// Turns the simulator's bool into the callback's int: true gives 0, false gives 1.
int Swipe() { return g_mag->Swipe() ? 0 : 1; }

class Module : public ::testing::Test {
protected:
    // The order matters: the clock and both pointers are in place before ACTInit gets callbacks
    // that dereference them. The hold values are globals that outlive the fixture, so they are
    // cleared here, or a hold left by one test would silence the next.
    void SetUp() override {
        ASSERT_EQ(T710InitLibraryOrg(), 0);
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        g_clock = clock_.get();
        g_mag = &mag_;
        g_holdUntil = 0;
        g_holdMs = 0;
        ASSERT_EQ(ACTInit(Send, Recv, Swipe), 0);
    }
    // The library lets go of the clock first, because clock_ is destroyed with the fixture right
    // after this.
    void TearDown() override {
        vtpq5x::VTSetClock(nullptr);
        EXPECT_EQ(T710ExitLibraryOrg(), 0);
    }
    // Sends a command without data and returns the exchange's code. cp holds the two command
    // characters, as in "66"; the answer's bytes are dropped, so callers judge by the code, err
    // and the simulator's records.
    int Exchange(const std::string& cp, uint16_t* err, bool swipe = false) {
        uint8_t frame[64];
        uint32_t len = 0;
        EXPECT_EQ(PackData(frame, &len, static_cast<uint8_t>(cp[0]), static_cast<uint8_t>(cp[1]), nullptr, 0), 0);
        uint8_t resp[256];
        uint32_t respLen = 0;
        return SendCmdAndRecvResp(frame, len, resp, &respLen, err, swipe ? Swipe : nullptr);
    }
    vtsim::MagModuleSim mag_;
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
};

TEST(ModuleCrc, MatchesPythonCrcHqx) {
    // 0x31C3 is the well-known check value of the CRC with polynomial 0x1021 and start value 0,
    // the same one that Python's crc_hqx computes when started at 0.
    EXPECT_EQ(vtreader::CalcCRC16(reinterpret_cast<const uint8_t*>("123456789"), 9), 0x31C3);
    for (const char* text : {"", "A", "\xF2\x00\x03" "C66", "The card has no tracks", "~~~~~~~~0123456789"}) {
        const std::string s(text);
        std::string hex;
        char b[3];
        // Hex digits carry the bytes through the shell's quoting: "A" travels as 41.
        for (unsigned char c : s) std::snprintf(b, sizeof b, "%02x", c), hex += b;
        FILE* p = popen(("python3 -c \"import binascii;print(binascii.crc_hqx(bytes.fromhex('" + hex + "'),0))\"").c_str(), "r");
        ASSERT_NE(p, nullptr);
        unsigned want = 0;
        ASSERT_EQ(std::fscanf(p, "%u", &want), 1);
        pclose(p);
        EXPECT_EQ(vtreader::CalcCRC16(reinterpret_cast<const uint8_t*>(s.data()), s.size()), want) << hex;
    }
}

TEST(ModuleFrames, PackAndCheck) {
    uint8_t frame[16];
    uint32_t len = 0;
    const uint8_t data[2] = {'A', 'B'};
    ASSERT_TRUE(vtreader::PackModuleFrame(frame, sizeof frame, &len, 0x37, 0x31, data, 2));
    // One start byte, two length bytes, 'C', two command bytes, two data bytes and two CRC bytes
    // make 10. The length field counts from 'C' to the end of the data, which is 5.
    EXPECT_EQ(len, 10u);
    EXPECT_EQ(frame[0], 0xF2);
    EXPECT_EQ(frame[1], 0);
    EXPECT_EQ(frame[2], 5);
    EXPECT_EQ(frame[3], 'C');
    // The CRC covers everything before it, the start byte included, and is stored high byte first.
    const uint16_t crc = vtreader::CalcCRC16(frame, 8);
    EXPECT_EQ(frame[8], crc >> 8);
    EXPECT_EQ(frame[9], crc & 0xFF);
    // A capacity of 9 is one byte short of the frame. The checks below go on using frame and len,
    // so a refused call must leave both as they were.
    EXPECT_FALSE(vtreader::PackModuleFrame(frame, 9, &len, 0x37, 0x31, data, 2));
    uint32_t n = 0;
    EXPECT_EQ(vtreader::CheckAnswerFrame(frame, len, &n), vtreader::AnswerCheck::Ok);
    frame[9] ^= 1;
    EXPECT_EQ(vtreader::CheckAnswerFrame(frame, len, &n), vtreader::AnswerCheck::CrcMismatch);
    // The CRC is still broken here, yet the answer is Short: the length is judged before the
    // checksum.
    EXPECT_EQ(vtreader::CheckAnswerFrame(frame, len - 1, &n), vtreader::AnswerCheck::Short);
    EXPECT_EQ(vtreader::ComPortFromName("Silicon Labs CP210x USB to UART Bridge ( COM12 )"), "COM12");
    EXPECT_EQ(vtreader::ComPortFromName("Bridge (COM1234)"), "");
    EXPECT_EQ(vtreader::ComPortFromName("Bridge COM7"), "");
}

TEST_F(Module, HandshakeScripts) {
    struct Case {
        const char* name;
        int naks, silences, odd;
        int code;
        // Counts the first send too, so 2 means one resend. A NAK or a silence allows one resend,
        // while odd bytes allow 19: the twentieth frame is the last, whether it is accepted or
        // not.
        int framesSent;
    } cases[] = {
        {"one NAK: sent again", 1, 0, 0, 0, 2},
        {"two NAKs", 2, 0, 0, MAG_RW_MDL_ERR_RECV_NAK_TIMEOUT, 2},
        {"one silence: sent again", 0, 1, 0, 0, 2},
        {"two silences", 0, 2, 0, MAG_RW_MDL_ERR_RECV_ACK_TIMEOUT, 2},
        {"19 odd bytes", 0, 0, 19, 0, 20},
        {"20 odd bytes", 0, 0, 20, MAG_RW_MDL_ERR_RECV_ACKORNAK_TIMEOUT, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mag_.requests.clear();
        for (int i = 0; i < c.naks; ++i) mag_.QueueFault({vtsim::MagFault::Nak});
        for (int i = 0; i < c.silences; ++i) mag_.QueueFault({vtsim::MagFault::Silent});
        for (int i = 0; i < c.odd; ++i) mag_.QueueFault({vtsim::MagFault::OddControl});
        uint16_t err = 0;
        EXPECT_EQ(Exchange("66", &err), c.code);
        EXPECT_EQ(static_cast<int>(mag_.requests.size()), c.framesSent);
        // Leftovers of a refused exchange would be read as the answer of the next case, so the
        // library's side and the simulator's output are both emptied.
        ACTClearRSBuff();
        while (true) {  // drop what a refused exchange left queued
            uint8_t b[64];
            if (mag_.Read(b, sizeof b) == 0) break;
        }
    }
}

TEST_F(Module, NegativeAnswerCarriesTheModuleCode) {
    mag_.Refuse("60", "24");
    MagTracks t{};
    uint16_t err = 0;
    EXPECT_EQ(ACTMagReadTracksData(7, &t, &err), static_cast<int>(MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL));
    // The first character of the module's code sits in the low byte: "24" becomes 0x3432.
    EXPECT_EQ(err, '2' | ('4' << 8));
    char text[512] = "untouched";
    // The result is a found flag, not an error code: 1 with the text written, 0 with the buffer
    // left alone for an unknown code.
    EXPECT_EQ(ACTGetErr_CDMessage(err, text), 1);
    EXPECT_STREQ(text, "The card has no tracks");
    std::strcpy(text, "untouched");
    EXPECT_EQ(ACTGetErr_CDMessage('9' | ('9' << 8), text), 0);
    EXPECT_STREQ(text, "untouched");
}

TEST_F(Module, ReadsOnlyTheSelectedTracks) {
    mag_.card = {"%TRACK1?", ";222=333?", ";3333?"};
    MagTracks t{};
    uint16_t err = 0;
    // The selection is a bit mask: 1, 2 and 4 stand for tracks 1, 2 and 3, so 2 reads track 2
    // alone and 7 reads all three.
    ASSERT_EQ(ACTMagReadTracksData(2, &t, &err), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t.track2), t.track2Len), ";222=333?");
    EXPECT_EQ(t.track1Len, 0);
    EXPECT_EQ(t.track3Len, 0);
    ASSERT_EQ(ACTMagReadTracksData(7, &t, &err), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t.track1), t.track1Len), "%TRACK1?");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t.track3), t.track3Len), ";3333?");
    // A failed fetch fails the read; the module's text for its code stands in
    // for the track, and a code without a text leaves the track empty.
    struct Case {
        const char* code;
        const char* track3;
    } cases[] = {{"20", "Track check error"}, {"99", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        MagTracks u{};
        err = 0;
        mag_.Refuse("63", c.code);
        EXPECT_EQ(ACTMagReadTracksData(7, &u, &err), static_cast<int>(MAG_RW_MDL_ERR_CMD_EXECUTE_FAIL));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(u.track3), u.track3Len), c.track3);
        // The tracks fetched without trouble are still handed over, although the call as a whole
        // reports failure.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(u.track1), u.track1Len), "%TRACK1?");
    }
}

TEST_F(Module, WritesDirectlyOrThroughTheCacheOfTheSelection) {
    MagTracks t{};
    std::memcpy(t.track1, "ABC", 3), t.track1Len = 3;
    std::memcpy(t.track2, "123", 3), t.track2Len = 3;
    std::memcpy(t.track3, "999", 3), t.track3Len = 3;
    uint16_t err = 0;
    mag_.commands.clear();
    // A single track is written directly with one command.
    ASSERT_EQ(ACTMagWriteTracksData(2, &t, &err), 0);
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"72"}));
    mag_.commands.clear();
    // 5 is 1 + 4, tracks 1 and 3, and goes through the cache. The empty selection below sends just
    // 66 and 79, so 76 and 78 are the steps that depend on the selected tracks.
    ASSERT_EQ(ACTMagWriteTracksData(5, &t, &err), 0);
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"66", "76", "78", "79"}));
    EXPECT_EQ(mag_.card[0], "ABC");
    EXPECT_EQ(mag_.card[2], "999");
    mag_.commands.clear();
    MagTracks empty{};
    ASSERT_EQ(ACTMagWriteTracksData(0, &empty, &err), 0);
    EXPECT_EQ(mag_.commands, (std::vector<std::string>{"66", "79"}));
}

// The read parts the tracks with '~': a track holding one fails the read
// rather than show its data under another track, and a write of one is
// refused before any frame goes out.
TEST_F(Module, TrackSeparatorIsNeverReadUnderAnotherTrack) {
    uint16_t err = 0;
    for (size_t t = 0; t < 3; ++t) {
        SCOPED_TRACE(t + 1);
        mag_.card = {"%T1?", ";T2?", ";T3?"};
        mag_.card[t] = "MARIA ~{}";
        MagTracks r{};
        EXPECT_EQ(ACTMagReadTracksData(7, &r, &err), static_cast<int>(MAG_RW_MDL_ERR_TRACKS_DATA_INVALID));
        // The tracks without a '~' are withheld as well, since the parts can no longer be told
        // apart.
        EXPECT_EQ(r.track1Len + r.track2Len + r.track3Len, 0);
    }
    // Selection 1 takes the direct way and 7 the cache, so both paths must refuse before sending.
    for (const uint32_t tracks : {1u, 7u}) {
        SCOPED_TRACE(tracks);
        mag_.card = {"", "", ""};
        mag_.commands.clear();
        MagTracks w{};
        std::memcpy(w.track1, "MARIA ~{}", 9), w.track1Len = 9;
        EXPECT_EQ(ACTMagWriteTracksData(tracks, &w, &err), static_cast<int>(MAG_RW_MDL_ERR_INVALID_PARAM));
        EXPECT_TRUE(mag_.commands.empty());
        EXPECT_EQ(mag_.card[0], "");
    }
}

// The steps of an answer, of a read and of a cache write leave their lines
// in the log, and so does each retry while the start byte is awaited.
TEST_F(Module, StepsLeaveTheirLinesInTheLog) {
    mag_.card = {"%TRACK1?", ";222=333?", ";3333?"};
    MagTracks t{};
    std::memcpy(t.track1, "ABC", 3), t.track1Len = 3;
    std::memcpy(t.track3, "999", 3), t.track3Len = 3;
    uint16_t err = 0;
    struct Case {
        const char* name;
        std::function<int()> call;
        std::vector<std::string> lines;  // in this order
    } cases[] = {
        {"read",
         [&] {
             MagTracks r{};
             return ACTMagReadTracksData(2, &r, &err);
         },
         {"[Func]:ACTMagReadTracksData; 清空RS缓存成功!", "[Func]:RecvResp; 收取STX成功! STX:[f2]",
          "[Func]:RecvResp; 收取LEN成功! LEN:[0005]", "[Func]:RecvResp; 收取LEN到CRCC成功!",
          "[Func]:RecvResp; CRC校验成功!", "[Func]:ACTMagReadTracksData; 清除缓存数据成功!"}},
        {"cache write", [&] { return ACTMagWriteTracksData(5, &t, &err); },
         {"[Func]:ACTMagWriteTracksData; 清空RS缓存成功!", "[Func]:ACTMagWriteTracksData; 清空磁道缓存成功!"}},
        {"late start byte",
         [&] {
             g_holdMs = 250;
             return Exchange("66", &err);
         },
         {"[Func]:RecvResp [Call]:PollData for 'STX' fail unRet:125829122 unRecvLen:[0].",
          "[Func]:RecvResp; 收取STX字段失败, 开始重收STX第[1]次; 'STX':0x00",
          "[Func]:RecvResp; 收取STX成功! STX:[f2]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const t710test::LogMark mark;
        ASSERT_EQ(c.call(), 0);
        const std::string log = mark.Since();
        // The search resumes behind each match, so the lines must come in this order with others
        // allowed between. A missing line leaves the position alone, and the rest is still looked
        // for.
        size_t at = 0;
        for (const std::string& line : c.lines) {
            const size_t found = log.find(line, at);
            EXPECT_NE(found, std::string::npos) << line << "\n" << log;
            if (found != std::string::npos) at = found + line.size();
        }
    }
}

// A start byte that comes late: each short wait for it is a failure of its
// own, written to the standard output as well as to the log.
TEST_F(Module, ShortWaitsAreWrittenToTheStandardOutput) {
    uint16_t err = 0;
    g_holdMs = 250;
    testing::internal::CaptureStdout();
    const int code = Exchange("66", &err);
    // The capture ends before the code is asserted; a failing ASSERT in between would return with
    // the standard output still redirected.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(code, 0);
    EXPECT_NE(out.find("[Func]:PollData unRecvLenTotal:0 < unRecvLenTodo:1 .\n"), std::string::npos) << out;
}

TEST_F(Module, StartByteWindowOnTheClock) {
    uint16_t err = 0;
    // The answer 18 s after the ACK: still inside the window.
    g_holdMs = 18000;
    mag_.requests.clear();
    const uint64_t start = clock_->MonotonicMs();
    EXPECT_EQ(Exchange("66", &err), 0);
    // One request shows that the long wait did not make the library send the command again.
    EXPECT_EQ(mag_.requests.size(), 1u);
    EXPECT_GE(clock_->MonotonicMs() - start, 18000u);
    // Never: 19 s, then the start-byte failure (twice, the command is resent once).
    mag_.QueueFault({vtsim::MagFault::NoAnswer});
    // One fault for each of the two sends; with a single one the resent command would be answered.
    mag_.QueueFault({vtsim::MagFault::NoAnswer});
    const uint64_t before = clock_->MonotonicMs();
    EXPECT_EQ(Exchange("66", &err), static_cast<int>(MAG_RW_MDL_ERR_RECV_STX_FAIL));
    EXPECT_GE(clock_->MonotonicMs() - before, 2u * 19000u);
    // Two windows of 19 s give at least 38 s, and the limit of 42 s leaves 2 s of slack for each.
    EXPECT_LT(clock_->MonotonicMs() - before, 2u * 21000u);
}

}  // namespace
