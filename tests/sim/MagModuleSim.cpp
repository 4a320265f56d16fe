#include "MagModuleSim.h"

#include <algorithm>

namespace vtsim {

uint16_t MagModuleSim::Crc(const uint8_t* data, size_t n) const {
  uint16_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint16_t>(data[i] << 8);
    for (int b = 0; b < 8; ++b) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : crc << 1;
  }
  return crc;
}

std::vector<uint8_t> MagModuleSim::Frame(char kind, const std::string& status, const std::string& data) const {
  const size_t len = 5 + data.size();
  std::vector<uint8_t> f = {0xF2, static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len & 0xFF),
                            static_cast<uint8_t>(kind), '0', '0'};
  f.push_back(static_cast<uint8_t>(status[0]));
  f.push_back(static_cast<uint8_t>(status[1]));
  f.insert(f.end(), data.begin(), data.end());
  const uint16_t crc = Crc(f.data(), f.size());
  f.push_back(static_cast<uint8_t>(crc >> 8));
  f.push_back(static_cast<uint8_t>(crc & 0xFF));
  return f;
}

void MagModuleSim::QueueFault(MagFaultSpec f) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_faults.push_back(f);
}

void MagModuleSim::Refuse(const std::string& cp, const std::string& code, int times) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (int i = 0; i < times; ++i) m_refusals[cp].push_back(code);
}

void MagModuleSim::AnswerData(const std::string& cp, const std::string& data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_answers[cp].push_back(data);
}

void MagModuleSim::Emit(const std::vector<uint8_t>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }

size_t MagModuleSim::Read(uint8_t* out, size_t capacity) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const size_t n = std::min(capacity, m_out.size());
  std::copy(m_out.begin(), m_out.begin() + static_cast<long>(n), out);
  m_out.erase(m_out.begin(), m_out.begin() + static_cast<long>(n));
  return n;
}

void MagModuleSim::Feed(const uint8_t* data, size_t n) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_in.insert(m_in.end(), data, data + n);
  for (;;) {
    if (m_in.empty()) return;
    if (m_in[0] == 0x06) {
      ++hostAcks;
      m_in.erase(m_in.begin());
      continue;
    }
    if (m_in[0] != 0xF2) {
      m_in.erase(m_in.begin());
      continue;
    }
    if (m_in.size() < 3) return;
    const size_t len = (static_cast<size_t>(m_in[1]) << 8) | m_in[2];
    if (m_in.size() < len + 5) return;
    std::vector<uint8_t> frame(m_in.begin(), m_in.begin() + static_cast<long>(len + 5));
    m_in.erase(m_in.begin(), m_in.begin() + static_cast<long>(len + 5));
    Handle(frame);
  }
}

void MagModuleSim::Handle(const std::vector<uint8_t>& frame) {
  requests.push_back(frame);
  const uint16_t crc = Crc(frame.data(), frame.size() - 2);
  if (frame.size() < 8 || frame[3] != 'C' ||
      crc != static_cast<uint16_t>((frame[frame.size() - 2] << 8) | frame.back())) {
    Emit({0x15});
    return;
  }
  const std::string cp{static_cast<char>(frame[4]), static_cast<char>(frame[5])};
  commands.push_back(cp);
  m_answerFault = false;
  if (!m_faults.empty()) {
    const MagFaultSpec f = m_faults.front();
    m_faults.pop_front();
    switch (f.fault) {
      case MagFault::Nak: Emit({0x15}); return;
      case MagFault::Silent: return;
      case MagFault::OddControl: Emit({0x33}); return;
      default: m_answerFault = true; m_fault = f; break;
    }
  }
  Emit({0x06});
  std::vector<uint8_t> payload(frame.begin() + 6, frame.end() - 2);
  if (cp == "60" || cp == "71" || cp == "72" || cp == "73" || cp == "79") {
    m_pendingSwipe = cp;
    m_pendingData = payload;
    return;
  }
  Answer(cp, payload);
}

bool MagModuleSim::Swipe() {
  std::lock_guard<std::mutex> lock(m_mutex);
  ++swipes;
  if (failSwipe) return false;
  if (m_pendingSwipe.empty()) return true;
  const std::string cp = m_pendingSwipe;
  m_pendingSwipe.clear();
  Answer(cp, m_pendingData);
  return true;
}

void MagModuleSim::Answer(const std::string& cp, const std::vector<uint8_t>& data) {
  std::string out;
  auto refusal = m_refusals.find(cp);
  std::string code;
  if (refusal != m_refusals.end() && !refusal->second.empty()) {
    code = refusal->second.front();
    refusal->second.pop_front();
  }
  if (code.empty()) {
    const std::string text(data.begin(), data.end());
    if (cp == "66") buffer = {"", "", ""};
    else if (cp == "60") buffer = card;
    else if (cp[0] == '6' && cp[1] >= '1' && cp[1] <= '3') out = buffer[cp[1] - '1'];
    else if (cp[0] == '7' && cp[1] >= '1' && cp[1] <= '3') card[cp[1] - '1'] = text;
    else if (cp[0] == '7' && cp[1] >= '6' && cp[1] <= '8') buffer[cp[1] - '6'] = text;
    else if (cp == "79") {
      for (int i = 0; i < 3; ++i)
        if (!buffer[i].empty()) card[i] = buffer[i];
    } else if (cp == "70") coercivity = text == "1" ? 1 : 0;
    auto scripted = m_answers.find(cp);
    if (scripted != m_answers.end() && !scripted->second.empty()) {
      out = scripted->second.front();
      scripted->second.pop_front();
    }
  }
  std::vector<uint8_t> f = code.empty() ? Frame('P', "00", out) : Frame('N', code, "");
  if (m_answerFault) {
    m_answerFault = false;
    switch (m_fault.fault) {
      case MagFault::Noise: f.insert(f.begin(), static_cast<size_t>(m_fault.param), 0x55); break;
      case MagFault::BadCrc: f.back() ^= 1; break;
      case MagFault::Len257: f[1] = 0x01; f[2] = 0x01; break;
      case MagFault::NoAnswer: return;
      case MagFault::Kind: {
        f[3] = 'X';
        const uint16_t crc = Crc(f.data(), f.size() - 2);
        f[f.size() - 2] = static_cast<uint8_t>(crc >> 8);
        f.back() = static_cast<uint8_t>(crc & 0xFF);
        break;
      }
      default: break;
    }
  }
  Emit(f);
}

}  // namespace vtsim
