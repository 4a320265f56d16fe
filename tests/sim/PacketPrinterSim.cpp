#include "PacketPrinterSim.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace vtsim {
namespace {

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  if (b.size() < at + 4) b.resize(at + 4, 0);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Lengths of the short commands, by their second and third byte.
size_t ShortLength(uint8_t cmd, uint8_t sub) {
  if (cmd == 0x54) return sub == 0x02 ? 7 : 4;
  if (cmd == 0x52) return (sub == 0x09 || sub == 0x86) ? 4 : 3;
  return 3;
}

// The 8-byte head of an answer: the command's three bytes, then a count.
std::vector<uint8_t> Head(const std::vector<uint8_t>& h, uint32_t count) {
  std::vector<uint8_t> a(8, 0);
  for (size_t i = 0; i < 3 && i < h.size(); ++i) a[i] = h[i];
  PutU32(a, 4, count);
  return a;
}

constexpr size_t kPlaneHead = 32;  // 8 head bytes and 24 further head bytes

}  // namespace

PacketPrinterSim::PacketPrinterSim() {
  // Counts and versions of both layouts: head and card counts, main
  // firmware, the retransfer sub firmware and FPGA, the direct FPGA.
  m_version = {0,    0xD2, 0x04, 0, 0, 0x37, 0x02, 0, 0, 0x03, 0x02, 0x01, 0x04, 0, 0, 0,
               0,    0x07, 0x06, 0x05, 0, 0, 0, 0, 0, 0x08, 0x09, 0x0A, 0, 0, 0, 0};
  for (uint8_t g : {0x52, 0x50, 0x43, 0x45}) m_blocks[g] = std::vector<uint8_t>(32, 0);
  m_blocks[0x52] = {'R', 'T', 1, 0, 'F', 'T', 1, 0, 'R', 'N', 10, 0, 'F', 'N', 10, 0};
  m_blocks[0x52].resize(32, 0);
}

void PacketPrinterSim::SetStatus(uint32_t main, uint32_t sub, uint32_t error, uint32_t warning) {
  std::lock_guard<std::mutex> g(m_lock);
  m_status[0] = main;
  m_status[1] = sub;
  m_status[2] = error;
  m_status[3] = warning;
}

void PacketPrinterSim::SetIdentity(const std::string& text) {
  std::lock_guard<std::mutex> g(m_lock);
  m_identity = text;
}

void PacketPrinterSim::SetSerial(const std::string& serial) {
  std::lock_guard<std::mutex> g(m_lock);
  m_serial = serial;
}

void PacketPrinterSim::SetCard(uint8_t position, uint8_t feederHasCards) {
  std::lock_guard<std::mutex> g(m_lock);
  m_cardPos = position;
  m_feeder = feederHasCards;
}

void PacketPrinterSim::SetBlock(uint8_t group, const std::vector<uint8_t>& block) {
  std::lock_guard<std::mutex> g(m_lock);
  m_blocks[group] = block;
  m_blocks[group].resize(32, 0);
}

std::vector<uint8_t> PacketPrinterSim::Block(uint8_t group) const {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_blocks.find(group);
  return it == m_blocks.end() ? std::vector<uint8_t>() : it->second;
}

void PacketPrinterSim::SetMaintenance(uint8_t n, const std::vector<uint8_t>& block) {
  std::lock_guard<std::mutex> g(m_lock);
  m_maintenance[n] = block;
  m_maintenance[n].resize(32, 0);
}

std::vector<uint8_t> PacketPrinterSim::Maintenance(uint8_t n) const {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_maintenance.find(n);
  return it == m_maintenance.end() ? std::vector<uint8_t>(32, 0) : it->second;
}

void PacketPrinterSim::SetAnswer(const std::vector<uint8_t>& head3, const std::vector<uint8_t>& answer) {
  std::lock_guard<std::mutex> g(m_lock);
  m_answers[head3] = answer;
}

std::vector<PacketRequest> PacketPrinterSim::TakeRequests() {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<PacketRequest> out;
  out.swap(m_requests);
  return out;
}

void PacketPrinterSim::KeepPlaneBodies(bool keep) {
  std::lock_guard<std::mutex> g(m_lock);
  m_keepBodies = keep;
}

void PacketPrinterSim::SetPrintSteps(bool on) {
  std::lock_guard<std::mutex> g(m_lock);
  m_printSteps = on;
}

void PacketPrinterSim::SetCardMoves(bool on) {
  std::lock_guard<std::mutex> g(m_lock);
  m_cardMoves = on;
}

void PacketPrinterSim::AttachMagModule(MagModuleSim* module) {
  std::lock_guard<std::mutex> g(m_lock);
  m_mag = module;
}

void PacketPrinterSim::QueueFault(PacketFaultSpec f) {
  std::lock_guard<std::mutex> g(m_lock);
  m_faults.push_back(f);
}

void PacketPrinterSim::QueueFaultFor(const std::vector<uint8_t>& head3, PacketFaultSpec f) {
  std::lock_guard<std::mutex> g(m_lock);
  m_headFaults[head3].push_back(f);
}

std::vector<PacketRequest> PacketPrinterSim::Requests() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_requests;
}

size_t PacketPrinterSim::RequestCount() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_requests.size();
}

uint64_t PacketPrinterSim::PlaneBytes() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_planeBytes;
}

uint64_t PacketPrinterSim::BytesReceived() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_bytes;
}

uint64_t PacketPrinterSim::Needed() const {
  if (m_pending.empty()) return 0;
  const uint8_t cls = m_pending[0];
  if (cls == 0x1D) {
    if (m_pending.size() < 3) return 0;
    return ShortLength(m_pending[1], m_pending[2]);
  }
  if (m_pending.size() < 8) return 0;
  return 8 + uint64_t(GetU32(&m_pending[4]));
}

bool PacketPrinterSim::WaitRequests(size_t n, int guardMs) const {
  std::unique_lock<std::mutex> g(m_lock);
  return m_cv.wait_for(g, std::chrono::milliseconds(guardMs), [&] { return m_requests.size() >= n; });
}

bool PacketPrinterSim::WaitBytes(uint64_t n, int guardMs) const {
  std::unique_lock<std::mutex> g(m_lock);
  return m_cv.wait_for(g, std::chrono::milliseconds(guardMs), [&] { return m_bytes >= n; });
}

std::vector<Output> PacketPrinterSim::Feed(const uint8_t* data, size_t len) {
  std::lock_guard<std::mutex> g(m_lock);
  struct Notify {
    std::condition_variable& cv;
    ~Notify() { cv.notify_all(); }
  } notify{m_cv};
  m_bytes += len;
  std::vector<Output> out;
  if (m_gone) {
    Output o;
    o.drop = true;
    out.push_back(o);
    return out;
  }
  size_t pos = 0;
  while (pos < len) {
    if (m_skip > 0) {
      // The body of a plane passes without being kept.
      size_t take = static_cast<size_t>(std::min<uint64_t>(m_skip, len - pos));
      if (m_keepBodies) m_streaming.bytes.insert(m_streaming.bytes.end(), data + pos, data + pos + take);
      m_skip -= take;
      m_planeBytes += take;
      m_streaming.length += take;
      pos += take;
      if (m_skip == 0) {
        m_requests.push_back(m_streaming);
        Output o;
        o.bytes = Answer(m_streaming);
        if (!o.bytes.empty() || o.delayMs) out.push_back(o);
      }
      continue;
    }
    m_pending.push_back(data[pos++]);
    if (m_pending[0] != 0x1B && m_pending[0] != 0x1C && m_pending[0] != 0x1D) {
      m_pending.clear();  // noise between packets
      continue;
    }
    uint64_t need = Needed();
    if (need == 0) continue;
    const bool plane = m_pending[0] == 0x1B && m_pending[1] == 0x44;
    if (plane && m_pending.size() == kPlaneHead && m_stopAt > 0 && ++m_planes == m_stopAt) {
      if (m_stopHow == Stop::Freeze) {
        raise(SIGSTOP);
      } else {
        m_gone = true;
        Output o;
        o.drop = true;
        out.push_back(o);
        return out;
      }
    }
    if (plane && need > kPlaneHead && m_pending.size() == kPlaneHead) {
      m_streaming = PacketRequest();
      m_streaming.head.assign(m_pending.begin(), m_pending.begin() + 4);
      m_streaming.bytes = m_pending;
      m_streaming.length = kPlaneHead;
      m_skip = need - kPlaneHead;
      m_pending.clear();
      continue;
    }
    if (m_pending.size() < need) continue;
    if (!m_stopHead.empty() && std::equal(m_stopHead.begin(), m_stopHead.end(), m_pending.begin())) {
      m_stopHead.clear();
      if (m_stopHow == Stop::Freeze) {
        raise(SIGSTOP);
      } else {
        m_gone = true;
        m_pending.clear();
        Output o;
        o.drop = true;
        out.push_back(o);
        return out;
      }
    }
    PacketRequest r;
    r.head.assign(m_pending.begin(), m_pending.begin() + (m_pending[0] == 0x1D ? 3 : 4));
    r.bytes = m_pending;
    r.length = m_pending.size();
    m_pending.clear();
    m_requests.push_back(r);
    std::vector<uint8_t> a = Answer(r);
    PacketFaultSpec f;
    auto byHead = m_headFaults.find(std::vector<uint8_t>(r.head.begin(), r.head.begin() + 3));
    if (byHead != m_headFaults.end() && !byHead->second.empty()) {
      f = byHead->second.front();
      byHead->second.pop_front();
    } else if (!m_faults.empty()) {
      f = m_faults.front();
      m_faults.pop_front();
    }
    Output o;
    switch (f.fault) {
      case PacketFault::Delay: o.delayMs = f.param; break;
      case PacketFault::ShortReply:
        a.resize(a.size() > size_t(f.param) ? a.size() - size_t(f.param) : 0);
        break;
      case PacketFault::WrongHead:
        if (a.size() > 2) ++a[2];
        break;
      case PacketFault::FirstZero:
        if (!a.empty()) a[0] = 0;
        break;
      case PacketFault::NoReply: a.clear(); break;
      case PacketFault::None: break;
    }
    o.bytes = std::move(a);
    if (!o.bytes.empty()) out.push_back(std::move(o));
  }
  return out;
}

std::vector<uint8_t> PacketPrinterSim::Answer(const PacketRequest& r) {
  const std::vector<uint8_t> h3(r.head.begin(), r.head.begin() + 3);
  auto given = m_answers.find(h3);
  if (given != m_answers.end()) return given->second;
  const uint8_t cls = h3[0], cmd = h3[1], sub = h3[2];
  if (m_profile == Profile::Direct) {
    bool handled = false;
    std::vector<uint8_t> a = DirectAnswer(h3, &handled);
    if (handled) return a;
  }
  if (m_printSteps && cls == 0x1B && cmd == 0x54) m_status[0] = 0x0106004D;
  if (m_printSteps && cls == 0x1B && cmd == 0x52 && sub == 0 && r.head.size() > 3 && r.head[3] == 0)
    m_status[0] = 0x0107004D;
  if (m_mag && cls == 0x1C && cmd == 0xAA && sub == 0xA4) {
    if (r.bytes.size() > 8) m_mag->Feed(r.bytes.data() + 8, r.bytes.size() - 8);
    return Head(h3, 0);
  }
  if (m_mag && cls == 0x1C && cmd == 0xAA && sub == 0xA3) {
    const uint32_t wanted = r.bytes.size() >= 12 ? GetU32(&r.bytes[8]) : 0;
    std::vector<uint8_t> bytes(wanted);
    bytes.resize(m_mag->Read(bytes.data(), bytes.size()));
    std::vector<uint8_t> a = Head(h3, static_cast<uint32_t>(bytes.size()));
    a.insert(a.end(), bytes.begin(), bytes.end());
    return a;
  }
  if (m_cardMoves) {
    const uint8_t* p = r.bytes.size() >= 24 ? &r.bytes[8] : nullptr;
    if (cls == 0x1B && cmd == 0x50 && m_cardPos == 0 && m_feeder) m_cardPos = 2;
    if (cls == 0x1B && cmd == 0x45) m_cardPos = 0;
    if (cls == 0x1C && cmd == 0xAA && sub == 0x91) m_cardPos = 0;
    if (cls == 0x1C && cmd == 0xAA && sub == 0x80 && p && p[15] == 1) {
      const uint8_t station = p[14] & 0x0F;
      if (station == 0 && m_cardPos == 3) m_cardPos = 2;  // off the turner
      else if (station == 0 || station == 2) m_cardPos = 1;
      if (station == 1) m_cardPos = 0;
      if (station == 3) m_cardPos = 5;
      if (station == 4) {
        m_cardPos = 6;
        if (m_mag) m_mag->Swipe();
      }
    }
    if (cls == 0x1C && cmd == 0xAA && sub == 0x82 && p && p[15] == 1) m_cardPos = 2;
  }
  // A transfer is seen done once; the printer is ready after it.
  struct AfterTransfer {
    bool on;
    uint32_t& main;
    ~AfterTransfer() { if (on && main == 0x0106004D) main = 0x0102004D; }
  } after{m_printSteps && ((cls == 0x1C && cmd == 0xAA && sub == 0x8C) || (cls == 0x1C && cmd == 0x41 && sub == 0x50)), m_status[0]};
  if (cls == 0x1D) {
    if (cmd == 0x54 && sub == 0x04) return {};  // technical test card: no answer
    std::vector<uint8_t> a = {cls, cmd, sub};
    if (cmd == 0x52 && sub == 0x09) {
      a.resize(6, 0);
      a[4] = static_cast<uint8_t>(m_serial.size());
      a[5] = static_cast<uint8_t>(m_serial.size() >> 8);
      a.insert(a.end(), m_serial.begin(), m_serial.end());
      return a;
    }
    a.resize(cmd == 0x52 && sub == 0x88 ? 133 : 40, 0);
    if (cmd == 0x54 && sub == 0x02) PutU32(a, 9, m_sensor | (m_cardPos != 0 ? 0x20u : 0u));
    return a;
  }
  if (cls == 0x1C && cmd == 0x41 && sub == 0x50) {
    std::vector<uint8_t> a = Head(h3, 32);
    a.resize(40, 0);
    for (int i = 0; i < 4; ++i) PutU32(a, 20 + 4 * size_t(i), m_status[i]);
    return a;
  }
  if (cls == 0x1C && cmd == 0xAA) {
    if (sub == 0x89) return {};  // clear cache: the printer restarts
    if (sub == 0x8C) {
      std::vector<uint8_t> a = Head(h3, 28);
      a.resize(36, 0);
      PutU32(a, 8 + 0, m_status[0]);
      PutU32(a, 8 + 5, m_status[1]);
      PutU32(a, 8 + 10, m_status[2]);
      PutU32(a, 8 + 15, m_status[3]);
      a[8 + 20] = m_cardPos;
      a[8 + 21] = m_feeder;
      return a;
    }
    if (sub == 0x83) {
      std::vector<uint8_t> a = Head(h3, static_cast<uint32_t>(m_identity.size()));
      a.insert(a.end(), m_identity.begin(), m_identity.end());
      return a;
    }
  }
  if (cls == 0x1C && cmd == 0x41 && sub == 0x4F) {
    std::vector<uint8_t> a = Head(h3, 32);
    a.resize(40, 0);
    if (m_profile == Profile::Direct) {
      a[26] = static_cast<uint8_t>(m_ribbonRemaining);
    } else {
      a[25] = static_cast<uint8_t>(m_ribbonRemaining);
      a[27] = m_filmRemaining;
    }
    return a;
  }
  if (cls == 0x1C && cmd == 0x72 && sub == 0x49) {
    std::vector<uint8_t> a = Head(h3, 32);
    a.insert(a.end(), m_version.begin(), m_version.end());
    return a;
  }
  if (cls == 0x1C && (cmd == 0x72 || cmd == 0x77) && sub == 0x4D && r.head.size() > 3) {
    std::vector<uint8_t>& block = m_maintenance[r.head[3]];
    block.resize(32, 0);
    if (cmd == 0x77 && r.bytes.size() >= 40) block.assign(r.bytes.begin() + 8, r.bytes.begin() + 40);
    std::vector<uint8_t> a = Head(h3, 32);
    a[3] = r.head[3];
    a.insert(a.end(), block.begin(), block.end());
    return a;
  }
  if (cls == 0x1C && (cmd == 0x72 || cmd == 0x77) && m_blocks.count(sub)) {
    if (cmd == 0x77 && r.bytes.size() >= 40) m_blocks[sub].assign(r.bytes.begin() + 8, r.bytes.begin() + 40);
    std::vector<uint8_t> a = Head(h3, 32);
    a.insert(a.end(), m_blocks[sub].begin(), m_blocks[sub].end());
    return a;
  }
  // Everything else is acknowledged with its head.
  return Head(h3, 0);
}

// ---- direct-to-card profile ----

void PacketPrinterSim::SetProfile(Profile p) {
  std::lock_guard<std::mutex> g(m_lock);
  m_profile = p;
  if (p == Profile::Direct) {
    // The ribbon settings block holds only the ribbon's type and near-end value.
    m_blocks[0x52] = {'R', 'T', 1, 0, 'R', 'N', 10, 0};
    m_blocks[0x52].resize(32, 0);
  }
}

void PacketPrinterSim::StopAtPlane(int n, Stop how) {
  std::lock_guard<std::mutex> g(m_lock);
  m_stopAt = n;
  m_stopHow = how;
  m_planes = 0;
}

void PacketPrinterSim::StopAtCommand(const std::vector<uint8_t>& head3, Stop how) {
  std::lock_guard<std::mutex> g(m_lock);
  m_stopHead = head3;
  m_stopHow = how;
}

void PacketPrinterSim::SetRibbonRemaining(int8_t remaining) {
  std::lock_guard<std::mutex> g(m_lock);
  m_ribbonRemaining = remaining;
}

void PacketPrinterSim::SetFilmRemaining(uint8_t remaining) {
  std::lock_guard<std::mutex> g(m_lock);
  m_filmRemaining = remaining;
}

void PacketPrinterSim::SetSensorWord(uint32_t word) {
  std::lock_guard<std::mutex> g(m_lock);
  m_sensor = word;
}

void PacketPrinterSim::SetStatusCodes(uint8_t mainCode, uint8_t subCode) {
  std::lock_guard<std::mutex> g(m_lock);
  m_mainCode = mainCode;
  m_subCode = subCode;
}

void PacketPrinterSim::SetVersionBlock(const std::vector<uint8_t>& bytes32) {
  std::lock_guard<std::mutex> g(m_lock);
  m_version = bytes32;
  m_version.resize(32, 0);
}

void PacketPrinterSim::QueueMainWords(const std::vector<uint32_t>& words) {
  std::lock_guard<std::mutex> g(m_lock);
  m_mainWords.insert(m_mainWords.end(), words.begin(), words.end());
}

void PacketPrinterSim::QueueCardPositions(const std::vector<uint8_t>& positions) {
  std::lock_guard<std::mutex> g(m_lock);
  m_positions.insert(m_positions.end(), positions.begin(), positions.end());
}

size_t PacketPrinterSim::StatusQueries() const {
  std::lock_guard<std::mutex> g(m_lock);
  return m_statusQueries;
}

// Called with m_lock held. Commands it does not know fall through to the
// shared answers.
std::vector<uint8_t> PacketPrinterSim::DirectAnswer(const std::vector<uint8_t>& h3, bool* handled) {
  *handled = true;
  const uint8_t cls = h3[0], cmd = h3[1], sub = h3[2];
  if (cls == 0x1C && cmd == 0x41 && sub == 0x50) {
    ++m_statusQueries;
    if (!m_mainWords.empty()) {
      m_status[0] = m_mainWords.front();
      m_mainWords.pop_front();
    }
    std::vector<uint8_t> a = Head(h3, 32);
    a.resize(40, 0);
    a[10] = 25;  // chassis temperature
    a[14] = 40;  // printhead temperature
    for (int i = 0; i < 4; ++i) PutU32(a, 16 + 4 * size_t(i), m_status[i]);
    a[32] = m_mainCode;
    a[33] = m_subCode;
    if (!m_progressQueue.empty()) {
      m_progress = m_progressQueue.front();
      m_progressQueue.pop_front();
    }
    a[39] = m_progress;
    return a;
  }
  if (cls == 0x1C && cmd == 0xAA && sub == 0x8C) {
    if (!m_positions.empty()) {
      m_cardPos = m_positions.front();
      m_positions.pop_front();
    }
    std::vector<uint8_t> a = Head(h3, 0);
    a[6] = m_cardPos;
    return a;
  }
  if (cls == 0x1D && cmd == 0x54 && sub == 0x02) {
    std::vector<uint8_t> a = {cls, cmd, sub};
    a.resize(13, 0);
    a[4] = 5;  // the five bytes after the head, so a reader sees the answer whole
    for (int i = 0; i < 4; ++i) a[9 + size_t(i)] = static_cast<uint8_t>(m_sensor >> (8 * i));
    return a;
  }
  *handled = false;
  return {};
}

void PacketPrinterSim::QueueProgress(const std::vector<uint8_t>& progress) {
  std::lock_guard<std::mutex> g(m_lock);
  m_progressQueue.insert(m_progressQueue.end(), progress.begin(), progress.end());
}

}  // namespace vtsim
