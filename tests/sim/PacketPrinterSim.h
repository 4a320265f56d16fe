// A simulated retransfer printer that speaks the 8-byte-head packets (class
// 0x1B and 0x1C, payload count in bytes 4-7) and the short 0x1D commands.
//
//   vtsim::PacketPrinterSim prt;
//   prt.SetStatus(0x10, 0, 0, 0);             // status words of 1C 41 50
//   prt.QueueFault({vtsim::PacketFault::WrongHead});
//   vtsim::SimTcpServer tcp(prt);             // any carrier of SimTransports.h
//
// A partly received packet is kept when a new connection begins, as the
// printer's own buffer does: every network exchange opens its own.
#pragma once

#include <cstdint>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "MagModuleSim.h"
#include "SimDevice.h"

namespace vtsim {

enum class PacketFault {
  None,
  Delay,       // the answer comes after param ms
  ShortReply,  // param bytes cut from the end of the answer
  WrongHead,   // the third head byte of the answer is off by one
  FirstZero,   // the answer's first byte is 0
  NoReply,     // nothing comes back
};

struct PacketFaultSpec {
  PacketFault fault = PacketFault::None;
  int param = 0;
};

struct PacketRequest {
  std::vector<uint8_t> head;  // 3 or 4 bytes: class, command, sub-command[, parameter]
  std::vector<uint8_t> bytes; // the whole packet (a plane's data is counted, not kept)
  uint64_t length = 0;
};

class PacketPrinterSim : public SimDevice {
 public:
  PacketPrinterSim();

  std::vector<Output> Feed(const uint8_t* data, size_t len) override;
  // Kept on purpose: see the head of this file.
  void ResetStream() override {}

  // Main, sub, error and warning status of the status answer.
  void SetStatus(uint32_t main, uint32_t sub, uint32_t error, uint32_t warning);
  // ";"-separated identity text of 1C AA 83.
  void SetIdentity(const std::string& text);
  void SetSerial(const std::string& serial);
  // Card position (0: no card) and feeder flag of the card-status answer.
  void SetCard(uint8_t position, uint8_t feederHasCards);
  // Ribbon and film remaining of 1C 41 4F (40 bytes): ribbon at byte 25 and
  // film at 27, or in the direct-to-card profile the ribbon as the signed
  // byte 26. Both start at 100.
  void SetRibbonRemaining(int8_t remaining);
  void SetFilmRemaining(uint8_t remaining);
  // A settings group's 32-byte block as the next read answers it.
  void SetBlock(uint8_t group, const std::vector<uint8_t>& block);
  std::vector<uint8_t> Block(uint8_t group) const;
  // Maintenance block n (1C 72 4D n; 32 bytes); a write (1C 77 4D n) replaces it.
  void SetMaintenance(uint8_t n, const std::vector<uint8_t>& block);
  std::vector<uint8_t> Maintenance(uint8_t n) const;
  // Raw answer for any other head (3 bytes), over the built-in ones.
  void SetAnswer(const std::vector<uint8_t>& head3, const std::vector<uint8_t>& answer);

  // Stepwise print states: a transfer (1B 54) reports 0x0106004D once and
  // then ready (0x0102004D); a turn-over (1B 52 00 00) reports 0x0107004D.
  void SetPrintSteps(bool on);

  // Card moves change the card position byte: print begin takes a card to
  // the print position (2), print end and recycling let it out (0), the
  // station command (1C AA 80, step 1) takes it to the encoding station (1,
  // stations 0 and 2), the pre-swipe (5, station 3) or the swipe position
  // (6, station 4; the attached module sees the card), or hands it over to
  // the three-in-one reader (0, station 1); the stop command (1C AA 82,
  // step 1) brings it back to the print position.
  void SetCardMoves(bool on);
  // The magnetic module behind 1C AA A4 (bytes in) and 1C AA A3 (bytes out).
  void AttachMagModule(MagModuleSim* module);

  // ---- direct-to-card profile ----
  // The direct-to-card printer's layouts: the status answer (40 bytes,
  // temperatures at 10 and 14, main/sub/error/warning words at 16-31, main
  // and sub code at 32 and 33, progress at 39), the card position (1C AA 8C:
  // 8 bytes, the position 0-10 in byte 6), the sensor word (1D 54 02: 13
  // bytes, the word at 9) and the version block (1C 72 49: 40 bytes).
  // Maintenance block 4 keeps the shared layout: block byte i is answer
  // byte 8 + i. The ribbon settings block (0x52) starts as "RT" 1, "RN" 10.
  enum class Profile { Retransfer, Direct };
  void SetProfile(Profile p);
  // The sensor word of 1D 54 02. The retransfer profile adds the card bit
  // (0x20) while the card position is not 0.
  void SetSensorWord(uint32_t word);
  void SetStatusCodes(uint8_t mainCode, uint8_t subCode);
  // Bytes 8-39 of the version answer 1C 72 49 (head counts at 9, card
  // counts at 13, main firmware at 17; retransfer sub firmware at 20 and
  // FPGA at 25, direct FPGA at 33). It starts with counts 1234 and 567,
  // main firmware 0x010203, sub firmware 4, FPGA 0x050607 and 0x0A0908.
  void SetVersionBlock(const std::vector<uint8_t>& bytes32);
  // Main words answered by the next status queries, one each; the last one
  // stays in force afterwards.
  void QueueMainWords(const std::vector<uint32_t>& words);
  // Card positions answered by the next position queries, one each; the
  // last one stays in force afterwards.
  void QueueCardPositions(const std::vector<uint8_t>& positions);
  size_t StatusQueries() const;
  // Progress bytes (status answer byte 39) of the next status queries, one
  // each; the last one stays in force afterwards.
  void QueueProgress(const std::vector<uint8_t>& progress);

  void QueueFault(PacketFaultSpec f);
  // The fault for the next request with this head (3 bytes), before the
  // queue of QueueFault; the requests in between are answered plainly.
  void QueueFaultFor(const std::vector<uint8_t>& head3, PacketFaultSpec f);
  // A printer that goes away mid-print, on demand: when the head of plane n
  // (1 the first) comes, Freeze stops the whole process the printer runs in
  // with SIGSTOP (so it runs in a process of its own: see ForkedPrinter.h),
  // Drop closes that connection and every later one unanswered.
  enum class Stop { Freeze, Drop };
  void StopAtPlane(int n, Stop how);
  // The same when the first whole command with this head (3 bytes) comes,
  // before it is answered.
  void StopAtCommand(const std::vector<uint8_t>& head3, Stop how);
  // Keeps whole planes in Requests() (bytes) for byte-for-byte checks.
  void KeepPlaneBodies(bool keep);

  std::vector<PacketRequest> Requests() const;
  // The requests so far, handed over and forgotten (kept planes are large).
  std::vector<PacketRequest> TakeRequests();
  size_t RequestCount() const;
  // Plane bytes (1B 44 payload after its 24 further head bytes) received.
  uint64_t PlaneBytes() const;
  uint64_t BytesReceived() const;
  // Waits (real time, as a guard only) until n requests or bytes have come:
  // a send-only exchange returns before its bytes reached the printer.
  bool WaitRequests(size_t n, int guardMs = 30000) const;
  bool WaitBytes(uint64_t n, int guardMs = 30000) const;

 private:
  std::vector<uint8_t> DirectAnswer(const std::vector<uint8_t>& h3, bool* handled);

  // Bytes a complete packet at the start of m_pending needs; 0 when unknown yet.
  uint64_t Needed() const;
  std::vector<uint8_t> Answer(const PacketRequest& r);

  mutable std::mutex m_lock;
  mutable std::condition_variable m_cv;
  std::vector<uint8_t> m_pending;
  uint64_t m_skip = 0;  // plane bytes of the current packet still to come
  PacketRequest m_streaming;
  std::vector<PacketRequest> m_requests;
  std::deque<PacketFaultSpec> m_faults;
  std::map<std::vector<uint8_t>, std::deque<PacketFaultSpec>> m_headFaults;
  uint32_t m_status[4] = {0, 0, 0, 0};
  std::string m_identity = "VT710;VTMaker;SN0001;2026-01-01;PNP710;V1.0.0";
  std::string m_serial = "SN0001";
  uint8_t m_cardPos = 0, m_feeder = 1;
  std::map<uint8_t, std::vector<uint8_t>> m_blocks;
  std::map<uint8_t, std::vector<uint8_t>> m_maintenance;
  std::map<std::vector<uint8_t>, std::vector<uint8_t>> m_answers;
  uint64_t m_planeBytes = 0;
  uint64_t m_bytes = 0;
  bool m_keepBodies = false;
  bool m_printSteps = false;
  bool m_cardMoves = false;
  MagModuleSim* m_mag = nullptr;
  // Direct-to-card profile.
  Profile m_profile = Profile::Retransfer;
  std::deque<uint8_t> m_progressQueue;
  uint8_t m_progress = 0;
  uint32_t m_sensor = 0;
  uint8_t m_mainCode = 0, m_subCode = 0;
  std::vector<uint8_t> m_version = std::vector<uint8_t>(32, 0);
  std::deque<uint32_t> m_mainWords;
  std::deque<uint8_t> m_positions;
  size_t m_statusQueries = 0;
  int8_t m_ribbonRemaining = 100;
  uint8_t m_filmRemaining = 100;
  int m_planes = 0;
  int m_stopAt = 0;
  Stop m_stopHow = Stop::Freeze;
  std::vector<uint8_t> m_stopHead;
  bool m_gone = false;
};

}  // namespace vtsim
