// A simulated magnetic-encoder module: takes request frames and control
// bytes from the host, answers with ACK/NAK and answer frames, keeps a
// track buffer and the tracks of the card under the head.
//
//   vtsim::MagModuleSim mag;
//   mag.card = {"ABC", "123", ""};
//   mag.QueueFault({vtsim::MagFault::Nak});   // next request is refused once
//   mag.Feed(bytes, n);  mag.Read(buf, cap);  mag.Swipe();
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vtsim {

enum class MagFault {
  Nak,         // NAK instead of ACK
  Silent,      // neither ACK nor answer
  OddControl,  // one byte that is neither ACK nor NAK
  Noise,       // param bytes of noise before the answer's start byte
  BadCrc,      // answer CRC off by one
  Len257,      // answer announces LEN 257
  NoAnswer,    // ACK, then no answer frame
  Kind,        // answer kind byte 'X'
};

struct MagFaultSpec {
  MagFault fault;
  int param = 0;
};

class MagModuleSim {
 public:
  uint16_t Crc(const uint8_t* data, size_t n) const;
  // Bytes from the host.
  void Feed(const uint8_t* data, size_t n);
  // Up to capacity bytes of what the module has produced.
  size_t Read(uint8_t* out, size_t capacity);
  // The card passes the head: a pending read or write runs and answers.
  bool Swipe();

  void QueueFault(MagFaultSpec f);
  // Refuse the next requests "cp" with the two-character code.
  void Refuse(const std::string& cmdParam, const std::string& code, int times = 1);
  // Answer the next request "cp" with this data (a read fetch, say).
  void AnswerData(const std::string& cmdParam, const std::string& data);

  std::array<std::string, 3> card;    // tracks on the card
  std::array<std::string, 3> buffer;  // the module's track buffer
  int coercivity = -1;
  bool failSwipe = false;

  // What happened, in order.
  std::vector<std::vector<uint8_t>> requests;  // whole request frames
  std::vector<std::string> commands;            // "66", "60", ...
  int hostAcks = 0;
  int swipes = 0;

  std::vector<uint8_t> Frame(char kind, const std::string& status, const std::string& data) const;

 private:
  void Handle(const std::vector<uint8_t>& frame);
  void Answer(const std::string& cp, const std::vector<uint8_t>& data);
  void Emit(const std::vector<uint8_t>& bytes);

  std::mutex m_mutex;
  std::vector<uint8_t> m_in;
  std::deque<uint8_t> m_out;
  std::deque<MagFaultSpec> m_faults;
  std::map<std::string, std::deque<std::string>> m_refusals;
  std::map<std::string, std::deque<std::string>> m_answers;
  std::string m_pendingSwipe;               // command waiting for the card
  std::vector<uint8_t> m_pendingData;
  bool m_answerFault = false;
  MagFaultSpec m_fault{MagFault::Nak, 0};
};

}  // namespace vtsim
