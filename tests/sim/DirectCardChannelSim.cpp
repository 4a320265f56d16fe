/*
 * Cuts the incoming byte stream into whole packets, records each one and answers it from state
 * that the setters and earlier commands have left. Feed gathers bytes in m_pending, Needed tells
 * when a packet is complete, and Answer builds the reply and applies the command's effect on card
 * position, status or settings. Packets that Answer marks as not known go to the fallback device
 * when one is set. One mutex guards all this state, so tests may change or read it from another
 * thread while Feed runs; Needed and Answer count on Feed already holding it.
 */
#include "DirectCardChannelSim.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace vtsim {
namespace {

// Low byte first, and the buffer grows with zeros when the value would pass its end: 0x1234 at 10
// gives 34 at byte 10 and 12 at byte 11.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2, 0);
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  if (b.size() < at + 4) b.resize(at + 4, 0);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A value that would run past the end reads as 0, so callers need no length check for memory's
// sake.
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) {
  return at + 1 < b.size() ? static_cast<uint16_t>(b[at] | b[at + 1] << 8) : 0;
}

uint32_t Get32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// An answer of n bytes that begins with the command's four head bytes.
std::vector<uint8_t> Head(const std::vector<uint8_t>& r, size_t n) {
  std::vector<uint8_t> a(n, 0);
  for (size_t i = 0; i < 4 && i < r.size() && i < n; ++i) a[i] = r[i];
  // Bytes 4 to 7 hold the count of bytes after the first eight, the same rule Needed applies to
  // requests: a 40-byte answer carries 32, an 8-byte acknowledgement 0.
  if (n >= 8) Put32(a, 4, static_cast<uint32_t>(n - 8));
  return a;
}

}  // namespace

DirectCardChannelSim::DirectCardChannelSim() = default;

// Drops only a half-received packet. Status, queues, card position and recorded requests stay as
// they are.
void DirectCardChannelSim::ResetStream() {
  std::lock_guard<std::mutex> g(m_lock);
  m_pending.clear();
}

void DirectCardChannelSim::SetStatus(uint32_t main, uint32_t error, uint32_t warning, uint8_t mainCode,
                                     uint8_t subCode) {
  std::lock_guard<std::mutex> g(m_lock);
  m_main = main;
  m_error = error;
  m_warning = warning;
  m_mainCode = mainCode;
  m_subCode = subCode;
}

// Appends to words still waiting. Print steps feed this same queue, so both kinds come out in
// order of arrival.
void DirectCardChannelSim::QueueMain(const std::vector<uint32_t>& words) {
  std::lock_guard<std::mutex> g(m_lock);
  m_mainQueue.insert(m_mainQueue.end(), words.begin(), words.end());
}

void DirectCardChannelSim::QueuePosition(const std::vector<uint8_t>& positions) {
  std::lock_guard<std::mutex> g(m_lock);
  m_posQueue.insert(m_posQueue.end(), positions.begin(), positions.end());
}

void DirectCardChannelSim::SetPosition(uint8_t position) {
  std::lock_guard<std::mutex> g(m_lock);
  m_pos = position;
}

uint8_t DirectCardChannelSim::Position() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_pos;
}

void DirectCardChannelSim::SetFeeder(bool hasCards) {
  std::lock_guard<std::mutex> g(m_lock);
  m_feeder = hasCards;
}

void DirectCardChannelSim::SetModules(uint8_t reader3in1, bool contact, bool contactless, bool turner, bool encoder) {
  std::lock_guard<std::mutex> g(m_lock);
  m_modules[0] = reader3in1;
  m_modules[1] = contact;
  m_modules[2] = contactless;
  m_modules[3] = turner;
  m_modules[4] = encoder;
}

// Sets the values as if the printer held them already; CardSettingWrites does not count this, only
// writes that come in as packets.
void DirectCardChannelSim::SetCardSettings(uint16_t type, uint16_t stdExit, uint16_t errExit, uint16_t injectMode) {
  std::lock_guard<std::mutex> g(m_lock);
  m_card[0] = type;
  m_card[1] = stdExit;
  m_card[2] = errExit;
  m_card[3] = injectMode;
}

std::vector<uint16_t> DirectCardChannelSim::CardSettings() const {
  std::lock_guard<std::mutex> g(m_lock);
  return {m_card[0], m_card[1], m_card[2], m_card[3]};
}

int DirectCardChannelSim::CardSettingWrites() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_cardWrites;
}

void DirectCardChannelSim::SetHold(uint8_t clip, uint16_t first, uint16_t second) {
  std::lock_guard<std::mutex> g(m_lock);
  m_clip = clip;
  m_hold[0] = first;
  m_hold[1] = second;
}

std::vector<uint16_t> DirectCardChannelSim::Hold() const {
  std::lock_guard<std::mutex> g(m_lock);
  return {m_clip, m_hold[0], m_hold[1]};
}

void DirectCardChannelSim::SetSensorWord(uint32_t word) {
  std::lock_guard<std::mutex> g(m_lock);
  m_sensor = word;
}

// While this is off, the move commands are still acknowledged but change neither position nor
// status, so a test scripts both itself.
void DirectCardChannelSim::SetCardMoves(bool on) {
  std::lock_guard<std::mutex> g(m_lock);
  m_moves = on;
}

void DirectCardChannelSim::SetPrintSteps(bool on) {
  std::lock_guard<std::mutex> g(m_lock);
  m_printSteps = on;
}

void DirectCardChannelSim::SetHoldOnEject(bool on) {
  std::lock_guard<std::mutex> g(m_lock);
  m_holdOnEject = on;
}

// The pointer is kept, not owned, and must stay valid while packets can arrive. With null, the
// tunnel commands get a plain 8-byte acknowledgement.
void DirectCardChannelSim::AttachMagModule(MagModuleSim* module) {
  std::lock_guard<std::mutex> g(m_lock);
  m_mag = module;
}

void DirectCardChannelSim::SetAnswer(const std::vector<uint8_t>& head, const std::vector<uint8_t>& answer) {
  std::lock_guard<std::mutex> g(m_lock);
  m_answers[head] = answer;
}

void DirectCardChannelSim::SetFallback(SimDevice* device) {
  std::lock_guard<std::mutex> g(m_lock);
  m_fallback = device;
}

std::vector<std::vector<uint8_t>> DirectCardChannelSim::Requests() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_requests;
}

std::vector<std::vector<uint8_t>> DirectCardChannelSim::TakeRequests() {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<std::vector<uint8_t>> out;
  out.swap(m_requests);
  // m_movesFrom is an index into the list just emptied, so it must go back to 0. Moves that
  // TakeMoves had not yet reported leave with the packets.
  m_movesFrom = 0;
  return out;
}

// Counts packets held now, not since the call: it returns at once when n are already there, and
// TakeRequests starts the count from zero again.
bool DirectCardChannelSim::WaitRequests(size_t n, int guardMs) const {
  std::unique_lock<std::mutex> g(m_lock);
  return m_cv.wait_for(g, std::chrono::milliseconds(guardMs), [&] { return m_requests.size() >= n; });
}

// Reads the recorded packets from where the last call stopped and leaves them in place for
// Requests. A packet 1C AA 80 with 4 at byte 22 and 1 at byte 23 becomes "I4.1"; tokens are
// separated by one space.
std::string DirectCardChannelSim::TakeMoves() {
  std::lock_guard<std::mutex> g(m_lock);
  std::string out;
  for (size_t i = m_movesFrom; i < m_requests.size(); ++i) {
    const std::vector<uint8_t>& b = m_requests[i];
    std::string t;
    if (b.size() >= 24 && b[0] == 0x1C && b[1] == 0xAA && b[2] == 0x80)
      t = "I" + std::to_string(b[22]) + "." + std::to_string(b[23]);
    else if (b.size() >= 24 && b[0] == 0x1C && b[1] == 0xAA && b[2] == 0x82)
      t = "E" + std::to_string(b[23]);
    else if (b.size() >= 3 && b[0] == 0x1B && b[1] == 0x50)
      t = "B" + std::to_string(b[2]);
    else if (b.size() >= 2 && b[0] == 0x1B && b[1] == 0x45)
      t = "X";
    else if (b.size() >= 24 && b[0] == 0x1C && b[1] == 0xAA && b[2] == 0x8F)
      t = "H" + std::to_string(b[8]) + std::to_string(b[9]) + std::to_string(b[10]);
    else if (b.size() >= 3 && b[0] == 0x1C && b[1] == 0x77 && b[2] == 0x43)
      t = "W";
    else if (b.size() >= 4 && b[0] == 0x1C && b[1] == 0x77 && b[2] == 0x4D && b[3] == 0x05)
      t = "C";
    if (!t.empty()) out += (out.empty() ? "" : " ") + t;
  }
  m_movesFrom = m_requests.size();
  return out;
}

// Full size of the packet that m_pending begins, or 0 while too few bytes are there to tell. Call
// with m_lock held.
size_t DirectCardChannelSim::Needed() const {
  if (m_pending.empty()) return 0;
  if (m_pending[0] == 0x1D) {
    if (m_pending.size() < 3) return 0;
    // Packets starting with 1D carry no length field, so their size follows from the second and
    // third bytes.
    if (m_pending[1] == 0x54) return m_pending[2] == 0x02 ? 7 : m_pending[2] == 0x04 ? 24 : 4;
    if (m_pending[1] == 0x52 && m_pending[2] == 0x09) return 4;
    return 3;
  }
  if (m_pending.size() < 8) return 0;
  // The hold-recycle command counts 8 bytes before its 16 payload bytes.
  if (m_pending[0] == 0x1C && m_pending[1] == 0xAA && m_pending[2] == 0x8F) return 24;
  // Eight head bytes plus the little-endian count at bytes 4 to 7: 10 00 00 00 there means 16
  // more, 24 in all. Every 1B or 1C packet that reaches Answer therefore has at least eight bytes,
  // and every 1D packet at least three.
  return 8 + Get32(&m_pending[4]);
}

std::vector<Output> DirectCardChannelSim::Feed(const uint8_t* data, size_t len) {
  std::vector<Output> out;
  std::vector<std::vector<uint8_t>> forward;
  SimDevice* fallback = nullptr;
  {
    std::lock_guard<std::mutex> g(m_lock);
    fallback = m_fallback;
    for (size_t pos = 0; pos < len; ++pos) {
      m_pending.push_back(data[pos]);
      // Can only hit the first byte of a packet, as later ones follow a start byte already
      // accepted. Stray bytes between packets are dropped and not recorded.
      if (m_pending[0] != 0x1B && m_pending[0] != 0x1C && m_pending[0] != 0x1D) {
        m_pending.clear();
        continue;
      }
      const size_t need = Needed();
      if (need == 0 || m_pending.size() < need) continue;
      std::vector<uint8_t> r;
      r.swap(m_pending);
      m_requests.push_back(r);
      // The lock is held until the whole input is handled, so a waiter that wakes here also sees
      // the state changes made by Answer.
      m_cv.notify_all();
      bool known = true;
      std::vector<uint8_t> a = Answer(r, &known);
      // Without a fallback, whatever Answer returned for an unknown command is still sent below.
      if (!known && fallback) {
        forward.push_back(r);
        continue;
      }
      if (!a.empty()) {
        Output o;
        o.bytes = std::move(a);
        out.push_back(std::move(o));
      }
    }
  }
  // The fallback is fed after m_lock is released, so its work does not block the setters. Its
  // outputs follow all of this device's own answers from the same call, even when the forwarded
  // packet came first.
  for (const auto& r : forward) {
    std::vector<Output> more = fallback->Feed(r.data(), r.size());
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// Runs with m_lock held, so it must use the fields directly: calling a public method that locks
// would deadlock. An empty result means no answer is sent.
std::vector<uint8_t> DirectCardChannelSim::Answer(const std::vector<uint8_t>& r, bool* known) {
  const std::vector<uint8_t> h4(r.begin(), r.begin() + std::min<size_t>(4, r.size()));
  const std::vector<uint8_t> h3(r.begin(), r.begin() + std::min<size_t>(3, r.size()));
  // The four-byte head is tried before the three-byte one, so the more exact entry wins. A match
  // returns at once: the command moves no card, uses up no queued word and is not forwarded.
  for (const auto* key : {&h4, &h3}) {
    auto given = m_answers.find(*key);
    if (given != m_answers.end()) return given->second;
  }
  const uint8_t cls = r[0], cmd = r[1], sub = r[2];
  const uint8_t arg = r.size() > 3 ? r[3] : 0;
  if (cls == 0x1C && cmd == 0x41 && sub == 0x50) {
    uint32_t main = m_main;
    // A queued word serves one query and leaves m_main alone. The word goes out low byte first:
    // 0x0102004D is 4D 00 02 01 at bytes 16 to 19.
    if (!m_mainQueue.empty()) {
      main = m_mainQueue.front();
      m_mainQueue.pop_front();
    }
    std::vector<uint8_t> a = Head(r, 40);
    Put32(a, 16, main);
    Put32(a, 24, m_error);
    Put32(a, 28, m_warning);
    a[32] = m_mainCode;
    a[33] = m_subCode;
    return a;
  }
  if (cls == 0x1C && cmd == 0xAA && sub == 0x8C) {
    uint8_t pos = m_pos;
    if (!m_posQueue.empty()) {
      pos = m_posQueue.front();
      m_posQueue.pop_front();
    }
    std::vector<uint8_t> a = Head(r, 8);
    a[6] = pos;
    return a;
  }
  if (cls == 0x1C && cmd == 0x72 && sub == 0x4D && arg == 0x04) {
    std::vector<uint8_t> a = Head(r, 40);
    // The first four modules sit side by side at bytes 10 to 13; the encoder stands apart at 18.
    for (int i = 0; i < 4; ++i) a[10 + i] = m_modules[i];
    a[18] = m_modules[4];
    return a;
  }
  if (cls == 0x1C && (cmd == 0x72 || cmd == 0x77) && sub == 0x4D && arg == 0x05) {
    // Read (72) and write (77) share one answer, built after the store, so a write reads back its
    // new values. A write shorter than 44 bytes changes nothing but is still answered.
    if (cmd == 0x77 && r.size() >= 44) {
      m_clip = r[10];
      m_hold[0] = Get16(r, 29);
      m_hold[1] = Get16(r, 31);
    }
    std::vector<uint8_t> a = Head(r, 44);
    a[10] = m_clip;
    Put16(a, 29, m_hold[0]);
    Put16(a, 31, m_hold[1]);
    return a;
  }
  if (cls == 0x1C && (cmd == 0x72 || cmd == 0x77) && sub == 0x43) {
    if (cmd == 0x77 && r.size() >= 24) {
      // The four values lie four bytes apart, at 10, 14, 18 and 22, so the last ends at byte 23
      // and a write needs 24 bytes to be stored and counted.
      for (int i = 0; i < 4; ++i) m_card[i] = Get16(r, 10 + 4 * static_cast<size_t>(i));
      ++m_cardWrites;
    }
    std::vector<uint8_t> a = Head(r, 40);
    for (int i = 0; i < 4; ++i) Put16(a, 10 + 4 * static_cast<size_t>(i), m_card[i]);
    return a;
  }
  if (cls == 0x1D && cmd == 0x54 && sub == 0x02) {
    std::vector<uint8_t> a = {0x1D, 0x54, 0x02};
    a.resize(13, 0);
    Put32(a, 9, m_sensor);
    return a;
  }
  if (cls == 0x1D && cmd == 0x54 && sub == 0x04) return {};  // the test card: no answer
  if (cls == 0x1B && cmd == 0x50) {
    // A card is taken only when none is inside, position 0. The feeder never runs out by itself;
    // it stays as SetFeeder left it.
    if (m_moves && m_pos == 0 && m_feeder) m_pos = 1;
    return Head(r, 8);
  }
  if (cls == 0x1B && cmd == 0x45) {
    if (m_moves) {
      // A held card keeps its position, and the main word stays until SetStatus or the
      // hold-recycle command below replaces it.
      if (m_holdOnEject) m_main = 0x0209004D;
      else m_pos = 0;
    }
    return Head(r, 8);
  }
  if (cls == 0x1C && cmd == 0xAA && sub == 0x80) {
    // Only step 1 moves the card; other steps and kinds above 4 are just acknowledged.
    if (m_moves && r.size() >= 24 && r[23] == 1) {
      const uint8_t kind = r[22];
      if (kind == 0) m_pos = 5;
      if (kind == 2) m_pos = 4;
      if (kind == 3) m_pos = 9;
      if (kind == 1) m_pos = 0;
      if (kind == 4) {
        m_pos = 7;
        // Position 7 also passes the card through the magnetic module, when one is attached.
        if (m_mag) m_mag->Swipe();
      }
    }
    return Head(r, 8);
  }
  if (cls == 0x1C && cmd == 0xAA && sub == 0x82) {
    if (m_moves && r.size() >= 24 && r[23] == 1) m_pos = 1;
    return Head(r, 8);
  }
  if (cls == 0x1C && cmd == 0xAA && sub == 0x8F) {
    if (m_moves) {
      m_pos = 0;
      m_main = 0x0102004D;
    }
    return Head(r, 8);
  }
  if (m_mag && cls == 0x1C && cmd == 0xAA && sub == 0xA4) {
    if (r.size() > 8) m_mag->Feed(r.data() + 8, r.size() - 8);
    return Head(r, 8);
  }
  if (m_mag && cls == 0x1C && cmd == 0xAA && sub == 0xA3) {
    const uint32_t wanted = r.size() >= 12 ? Get32(&r[8]) : 0;
    std::vector<uint8_t> bytes(wanted);
    // The module may give fewer bytes than asked for, so the buffer is cut to what it returned and
    // the length field, 0 from Head, is rewritten to match.
    bytes.resize(m_mag->Read(bytes.data(), bytes.size()));
    std::vector<uint8_t> a = Head(r, 8);
    Put32(a, 4, static_cast<uint32_t>(bytes.size()));
    a.insert(a.end(), bytes.begin(), bytes.end());
    return a;
  }
  if (cls == 0x1C && cmd == 0x72 && sub == 0x81) {
    std::vector<uint8_t> a = Head(r, 17);
    // The eleven characters fill bytes 6 to 16, the end of the answer, with no terminating zero.
    std::memcpy(&a[6], "MODELID-420", 11);
    return a;
  }
  // The identity and the version block are the fallback's when there is one.
  if (m_fallback && cls == 0x1C && ((cmd == 0x72 && sub == 0x49) || (cmd == 0xAA && sub == 0x83))) {
    *known = false;
    return {};
  }
  if (cls == 0x1C && cmd == 0x72 && (sub == 0x45 || sub == 0x49 || (sub == 0x4D && arg == 0x01))) return Head(r, 40);
  if (cls == 0x1D && cmd == 0x52 && sub == 0x89) {
    std::vector<uint8_t> a = {0x1D, 0x52, 0x89};
    a.resize(133, 0);
    return a;
  }
  if (cls == 0x1D && cmd == 0x52 && sub == 0x84) {
    std::vector<uint8_t> a = {0x1D, 0x52, 0x84};
    for (int i = 0; i < 61; ++i) a.push_back(static_cast<uint8_t>(i + 1));
    return a;
  }
  // Queues the main word for the plane named at byte 8, then falls through, so the plane itself
  // still reaches the fallback. An unlisted name queues nothing.
  if (m_printSteps && cls == 0x1B && cmd == 0x44 && r.size() >= 16) {
    static const struct {
      const char* name;
      uint32_t main;
    } kSteps[] = {{"Yellow", 0x0105004D}, {"Magenta", 0x0205004D}, {"Cyan", 0x0305004D},
                  {"Black", 0x0405004D},  {"OverCort", 0x0605004D}};
    // strnlen stops at eight because "OverCort" fills the whole field and leaves no room for a
    // zero.
    const std::string name(reinterpret_cast<const char*>(&r[8]), strnlen(reinterpret_cast<const char*>(&r[8]), 8));
    for (const auto& s : kSteps)
      if (name == s.name) m_mainQueue.push_back(s.main);
  }
  if (cls == 0x1B || cls == 0x1C) {
    // Remaining 1C AA and 1C 77 commands are acknowledged here even when a fallback is set; other
    // 1B and 1C commands are offered to it first.
    if (cls == 0x1C && (cmd == 0xAA || cmd == 0x77)) return Head(r, 8);
    *known = false;
    return Head(r, 8);
  }
  *known = false;
  return {};
}

}  // namespace vtsim
