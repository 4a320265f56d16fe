// Magnetic track reads and writes: the move to the encoder, retries, the
// read-back check and the limits.
#include "transport_env.h"

using namespace transtest;

namespace {

class Mag : public TransportEnv {
 protected:
  void SetUp() override {
    TransportEnv::SetUp();
    // A card inside that reaches the encoder at once.
    sim.SetState("CardPos", 1);
    sim.SetState("CardStatus", 0x280);
    reader.Install();
    ASSERT_TRUE(guard.OpenReader());
  }
  // Moves to the encoder: each runs its check, which asks for the encoder
  // option (a card already there is not sent again).
  size_t Moves() { return sim.Requests("GetPrtOptionInfo").size(); }
  FakeReader reader;
  CReaderGuard guard;
};

TEST_F(Mag, ReadTakesTheTracksWithBuffers) {
  reader.tracks[0] = "T1";
  reader.tracks[1] = "1234567890";
  uint8_t b1[128] = {}, b2[128] = {};
  uint32_t l1 = 0, l2 = 4;
  ASSERT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, nullptr, &l1, b2, &l2, nullptr, nullptr, nullptr), 0u);
  EXPECT_EQ(reader.readMasks, (std::vector<uint8_t>{2}));
  EXPECT_EQ(l2, 4u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b2)), "1234");
  EXPECT_EQ(Moves(), 1u);
  EXPECT_EQ(sim.Requests("MoveCard")[0].Field("MovePos"), 5);
  // A caller length of 0 leaves its buffer alone.
  ASSERT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, b1, &l1, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
  EXPECT_EQ(l1, 0u);
  EXPECT_EQ(b1[0], 0);
  EXPECT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, nullptr, &l1, nullptr, nullptr, nullptr, nullptr, nullptr),
            100u);
}

TEST_F(Mag, ReadRetries) {
  reader.tracks[0] = "T1";
  uint8_t b1[128] = {};
  uint32_t l1 = 127;
  reader.readResults = {50001, 0};
  ASSERT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, b1, &l1, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
  EXPECT_EQ(Moves(), 2u);
  EXPECT_EQ(l1, 2u);

  // Failing every attempt: 10805 after the retries, the encoder's own code
  // without one. A failed attempt never counts as a track read.
  reader.readResults = {50001};
  reader.readAt = 0;
  EXPECT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, b1, &l1, nullptr, nullptr, nullptr, nullptr, nullptr),
            10805u);
  EXPECT_EQ(Moves(), 5u);
  const uint8_t none = 0;
  EXPECT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, b1, &l1, nullptr, nullptr, nullptr, nullptr, &none), 50001u);
  EXPECT_EQ(Moves(), 6u);
  // A move that fails ends the read with its code.
  sim.SetState("CardPos", 0);
  EXPECT_EQ(FuncMagReadTracksData(thread, guard.Get(), 5, b1, &l1, nullptr, nullptr, nullptr, nullptr, nullptr),
            10311u);
}

TEST_F(Mag, WriteLimitsComeBeforeAnyMove) {
  const std::string t77(77, '1'), t76(76, '1');
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, t77.c_str(), 128, nullptr, 0, nullptr, 0), 103u);
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, t76.c_str(), 70, nullptr, 0, nullptr, 0), 105u);
  const std::string t38(38, '2');
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, nullptr, 0, t38.c_str(), 64, nullptr, 0), 103u);
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, nullptr, 0, nullptr, 0, nullptr, 0), 0u);
  EXPECT_EQ(Moves(), 0u);
}

TEST_F(Mag, WriteRewritesOnlyUnverifiedTracks) {
  reader.corrupt[1] = 1;
  ASSERT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, "%B123?", 64, ";456?", 64, nullptr, 0), 0u);
  EXPECT_EQ(reader.writeMasks, (std::vector<uint8_t>{3, 2}));
  EXPECT_EQ(reader.written[1], (std::vector<std::string>{";456?", ";456?"}));
  EXPECT_EQ(reader.readMasks, (std::vector<uint8_t>{3, 3}));
}

TEST_F(Mag, WriteVerifiesOnTheLastAttemptOrGivesUp) {
  reader.corrupt[0] = 2;
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, "ABC", 4, nullptr, 0, nullptr, 0), 0u);
  EXPECT_EQ(reader.writeMasks.size(), 3u);
  reader.corrupt[0] = 3;
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, "ABC", 4, nullptr, 0, nullptr, 0), 10806u);
  EXPECT_EQ(reader.writeMasks.size(), 6u);
  // Write mode 0 sets the encoder's mode before the attempt.
  reader.writeResults = {0};
  reader.corrupt[0] = 0;
  thread->m_magMode = 0;
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, "A", 2, nullptr, 0, nullptr, 0), 0u);
  EXPECT_EQ(reader.settings, (std::vector<uint8_t>{0}));
}

TEST_F(Mag, WriteFailureIsNotRetried) {
  reader.writeResults = {50002};
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, "ABC", 4, nullptr, 0, nullptr, 0), 50002u);
  EXPECT_EQ(reader.writeMasks.size(), 1u);
  EXPECT_TRUE(reader.readMasks.empty());
  // No text but a length: the card moves, the encoder gets an empty mask.
  reader.writeResults = {0};
  EXPECT_EQ(FuncMagWriteTracksData(thread, guard.Get(), 5, nullptr, 8, nullptr, 0, nullptr, 0), 0u);
  EXPECT_EQ(reader.writeMasks.back(), 0);
}

}  // namespace
