// The direct-to-card printer's card channel for the card operations: status
// words, card position, the hardware block (4), the hold block (5), the card
// settings, the sensor word, the station commands, the hold-recycle command,
// the maintenance queries and the magnetic module behind the tunnel.
//
//   vtsim::DirectCardChannelSim prt;
//   prt.SetModules(true, true, true, true, true);   // 3-in-1, contact, contactless, turner, encoder
//   prt.SetPosition(1);
//   prt.QueueMain({0x0102004D, 0x0102004D});         // the next status answers
//   vtsim::SimTcpServer tcp(prt);
//
// Commands it does not know, and the identity (1C AA 83) and version (1C 72
// 49) queries, go to the fallback device when one is given,
// else they are acknowledged with an 8-byte head.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "MagModuleSim.h"
#include "SimDevice.h"

namespace vtsim {

class DirectCardChannelSim : public SimDevice {
 public:
  DirectCardChannelSim();

  std::vector<Output> Feed(const uint8_t* data, size_t len) override;
  void ResetStream() override;

  // Raw status words as the printer sends them (little-endian values).
  void SetStatus(uint32_t main, uint32_t error = 0x45, uint32_t warning = 0x57, uint8_t mainCode = 0,
                 uint8_t subCode = 0);
  // Main words the next status answers give, one each; then the set one.
  void QueueMain(const std::vector<uint32_t>& words);
  // Positions the next position answers give, one each; then the card's.
  void QueuePosition(const std::vector<uint8_t>& positions);
  void SetPosition(uint8_t position);
  uint8_t Position() const;
  void SetFeeder(bool hasCards);
  // Hardware block: 3-in-1 reader (its value), contact, contactless, turner, encoder.
  void SetModules(uint8_t reader3in1, bool contact, bool contactless, bool turner, bool encoder);
  // Card settings: type, standard exit, error exit, inject mode.
  void SetCardSettings(uint16_t type, uint16_t stdExit, uint16_t errExit, uint16_t injectMode);
  std::vector<uint16_t> CardSettings() const;
  int CardSettingWrites() const;
  // Hold block: flag and the two 16-bit values.
  void SetHold(uint8_t clip, uint16_t first, uint16_t second);
  std::vector<uint16_t> Hold() const;
  void SetSensorWord(uint32_t word);
  // Card moves follow the commands (take-in, stations, leave, print end).
  void SetCardMoves(bool on);
  // A print end leaves the card held at the exit (main word 0x0209004D).
  void SetHoldOnEject(bool on);
  // Each plane that passes reports its panel done at a later status query
  // (black 0x0405004D, overlay 0x0605004D, the others their own words), in
  // the order the planes came.
  void SetPrintSteps(bool on);
  void AttachMagModule(MagModuleSim* module);
  // Raw answer for a head (3 or 4 bytes), over the built-in ones.
  void SetAnswer(const std::vector<uint8_t>& head, const std::vector<uint8_t>& answer);
  void SetFallback(SimDevice* device);

  // Every packet so far, whole, in order.
  std::vector<std::vector<uint8_t>> Requests() const;
  std::vector<std::vector<uint8_t>> TakeRequests();
  // Waits (real time, as a guard only) until n packets have come: a
  // send-only exchange returns before its bytes reached the printer.
  bool WaitRequests(size_t n, int guardMs = 30000) const;
  // The card commands since the last call, as "B<p>" take-in, "I<kind>.<step>"
  // station, "E<step>" leave, "X" print end, "H<b8><b9><b10>" hold-recycle,
  // "W" card-settings write, "C" hold-block write; queries left out.
  std::string TakeMoves();

 private:
  size_t Needed() const;
  std::vector<uint8_t> Answer(const std::vector<uint8_t>& r, bool* known);

  mutable std::mutex m_lock;
  mutable std::condition_variable m_cv;
  std::vector<uint8_t> m_pending;
  std::vector<std::vector<uint8_t>> m_requests;
  size_t m_movesFrom = 0;
  uint32_t m_main = 0x0102004D, m_error = 0x45, m_warning = 0x57;
  uint8_t m_mainCode = 0, m_subCode = 0;
  std::deque<uint32_t> m_mainQueue;
  std::deque<uint8_t> m_posQueue;
  uint8_t m_pos = 0;
  bool m_feeder = true;
  uint8_t m_modules[5] = {0, 1, 1, 1, 1};
  uint16_t m_card[4] = {0, 0, 0, 0};
  int m_cardWrites = 0;
  uint8_t m_clip = 0;
  uint16_t m_hold[2] = {0, 0};
  uint32_t m_sensor = 0;
  bool m_moves = false;
  bool m_holdOnEject = false;
  bool m_printSteps = false;
  MagModuleSim* m_mag = nullptr;
  SimDevice* m_fallback = nullptr;
  std::map<std::vector<uint8_t>, std::vector<uint8_t>> m_answers;
};

}  // namespace vtsim
