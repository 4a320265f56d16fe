#include "io/VTCmd.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#define PQ5X_IO_FILE "VTCmd"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

std::mutex g_seqLock;
uint8_t g_seqNo = 0;

using Bytes = std::vector<uint8_t>;

void PutLE(Bytes& out, uint64_t v, int w) {
  for (int i = 0; i < w; ++i) out.push_back(static_cast<uint8_t>(w > 8 || i >= 8 ? 0 : v >> (8 * i)));
}

uint64_t ReadLE(const uint8_t* p, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n && i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

uint64_t MaskTo(uint64_t v, int w) { return w >= 8 ? v : (v & ((1ULL << (8 * w)) - 1)); }

uint64_t SumBytes(const Bytes& b) {
  uint64_t s = 0;
  for (uint8_t x : b) s += x;
  return s;
}

// Position of needle in hay, hay read up to its first zero byte; npos when absent.
size_t FindBytes(const uint8_t* hay, size_t hayLen, const Bytes& needle, size_t from) {
  size_t n = strnlen(reinterpret_cast<const char*>(hay), hayLen);
  if (needle.empty() || from >= n || needle.size() > n - from) return std::string::npos;
  const uint8_t* p = std::search(hay + from, hay + n, needle.begin(), needle.end());
  return p == hay + n ? std::string::npos : static_cast<size_t>(p - hay);
}

bool DefaultBytes(const CCmdDataField& f, Bytes& out) {
  return iort::HexToBin(f.m_sDefData, out) && !out.empty();
}

// One field's bytes in a frame being built: its own, or a caller's value
// borrowed as it is (print data runs to many megabytes and is copied once,
// into the frame).
struct FrameValue {
  std::string name;
  Bytes bytes;
  const uint8_t* borrowed = nullptr;
  size_t borrowedLen = 0;
  const uint8_t* data() const { return borrowed ? borrowed : bytes.data(); }
  size_t size() const { return borrowed ? borrowedLen : bytes.size(); }
};

// The sum of n bytes, copied to dst on the way unless dst is null: the data
// checksum taken in the same pass as the copy into the frame.
uint64_t SumBytes(uint8_t* dst, const uint8_t* src, size_t n) {
  uint64_t sum = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  __m128i acc = zero;
  for (; i + 64 <= n; i += 64) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 48));
    if (dst) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), b);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 32), c);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 48), d);
    }
    acc = _mm_add_epi64(acc, _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(a, zero), _mm_sad_epu8(b, zero)),
                                           _mm_add_epi64(_mm_sad_epu8(c, zero), _mm_sad_epu8(d, zero))));
  }
  alignas(16) uint64_t lanes[2];
  _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
  sum = lanes[0] + lanes[1];
#endif
  for (; i < n; ++i) {
    sum += src[i];
    if (dst) dst[i] = src[i];
  }
  return sum;
}

// The first n bytes of the parts [from, to) laid end to end.
Bytes Head(const std::vector<FrameValue>& parts, size_t from, size_t to, size_t n) {
  Bytes out;
  for (size_t i = from; i < to && out.size() < n; ++i) {
    const size_t take = std::min(n - out.size(), parts[i].size());
    out.insert(out.end(), parts[i].data(), parts[i].data() + take);
  }
  return out;
}

}  // namespace

uint8_t NextCmdSeqNo() {
  std::lock_guard<std::mutex> g(g_seqLock);
  if (g_seqNo == 255) g_seqNo = 0;
  return ++g_seqNo;
}

void ResetCmdSeqNo(uint8_t value) {
  std::lock_guard<std::mutex> g(g_seqLock);
  g_seqNo = value;
}

int32_t CVTCmd::AnswerLength() const { return iort::StrToInt(m_sAnswerLen, 0); }

int32_t CVTCmd::GetPortKind() {
  if (m_nPortKind != -1) return m_nPortKind;
  int32_t kind = 0;
  size_t us = m_sName.find('_');
  if (m_sName.size() > 4 && us != std::string::npos && us > 0 && us > 3) {
    std::string head = m_sName.substr(0, us);
    std::string p3 = head.substr(0, 3);
    if (p3 == "usb") kind = 1;
    else if (p3 == "tcp") kind = 2;
    else if (p3 == "com") kind = 3;
    else if (p3 == "lpt") kind = 5;
    else if (p3 == "hid") {
      kind = 4;
      size_t o = head.find('['), c = head.find(']');
      if (o != std::string::npos && c != std::string::npos && c > o)
        m_nPortIndex = iort::StrToInt(head.substr(o + 1, c - o - 1), -1);
    }
  }
  m_nPortKind = kind;
  return kind;
}

int32_t CVTCmd::GetHeaderFieldLen(const std::string& name) const {
  if (!m_pHeader || m_pHeader->m_vtFields.empty()) return 0;
  if (name.empty()) {
    int32_t sum = 0;
    for (auto& f : m_pHeader->m_vtFields)
      if (f->Width() > 0) sum += f->Width();
    return sum;
  }
  for (auto& f : m_pHeader->m_vtFields)
    if (f->m_sFillName == name) return f->Width() > 0 ? f->Width() : 0;
  return 0;
}

std::string CVTCmd::GenerateCmdHexStr(CustomDataList* values, uint8_t** frame, int32_t* frameLen,
                                      bool wantHex, bool* built) {
  if (frame) *frame = nullptr;
  if (frameLen) *frameLen = 0;
  std::unique_ptr<uint8_t[]> whole;
  size_t size = 0;
  bool ok = false;
  std::string hex = BuildFrame(
      values,
      [&](size_t total) -> uint8_t* {
        uint8_t* p = new (std::nothrow) uint8_t[total + 1];
        if (!p) return nullptr;
        p[total] = 0;
        whole.reset(p);
        size = total;
        return p;
      },
      wantHex, &ok);
  if (ok && frameLen && frame) {
    *frame = whole.release();
    *frameLen = static_cast<int32_t>(size);
  }
  if (built) *built = ok;
  return hex;
}

bool CVTCmd::GenerateCmdFrame(CustomDataList* values, const std::function<uint8_t*(size_t)>& room,
                              const uint64_t* dataSum) {
  bool ok = false;
  BuildFrame(values, room, false, &ok, dataSum);
  return ok;
}

std::string CVTCmd::BuildFrame(CustomDataList* values, const std::function<uint8_t*(size_t)>& room,
                               bool wantHex, bool* built, const uint64_t* knownSum) {
  if (built) *built = false;
  std::vector<FrameValue> parts;
  if (!m_sCode.empty() && m_sCode.size() % 2 == 0) {
    Bytes code;
    if (iort::HexToBin(m_sCode, code) && !code.empty()) parts.push_back({"Cmd", code});
  }
  for (auto& field : m_vtFields) {
    CCustomData* v = nullptr;
    if (values) {
      for (CCustomData* c : *values) {
        if (c && c->m_sFillName == field->m_sFillName && !c->m_bFillAlready) {
          v = c;
          break;
        }
      }
    }
    // A value that gives a field of free width its whole length is taken
    // as it is; GetNewData would make a copy of the same bytes.
    if (v && v->m_pData && v->m_nLen > 0 && field->Width() < 1) {
      v->m_bFillAlready = true;
      FrameValue part;
      part.name = field->m_sFillName;
      part.borrowed = v->m_pData;
      part.borrowedLen = static_cast<size_t>(v->m_nLen);
      parts.push_back(std::move(part));
      continue;
    }
    uint8_t* bytes = nullptr;
    int32_t n = 0;
    int32_t r = field->GetNewData(&bytes, &n, v);
    if (r == -2) {
      PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
      return std::string();
    }
    if (r != 0) continue;
    FrameValue part;
    part.name = field->m_sFillName;
    part.bytes.assign(bytes, bytes + n);
    parts.push_back(std::move(part));
    delete[] bytes;
  }
  int dlIndex = -1;
  for (size_t i = 0; i < parts.size(); ++i) {
    size_t w = parts[i].size();
    if (parts[i].name == "DataLen" && (w == 2 || w == 4 || w == 8)) {
      dlIndex = static_cast<int>(i);
      break;
    }
  }
  // Fields before DataLen are the front; those after it (all of them
  // without DataLen) the data, which is not gathered but summed and copied
  // straight into the frame.
  const size_t dataFrom = dlIndex >= 0 ? static_cast<size_t>(dlIndex) + 1 : 0;
  Bytes front, dlValue;
  for (size_t i = 0; dlIndex >= 0 && i < static_cast<size_t>(dlIndex); ++i)
    front.insert(front.end(), parts[i].data(), parts[i].data() + parts[i].size());
  uint64_t dataSize = 0, dataSum = 0;
  for (size_t i = dataFrom; i < parts.size(); ++i) dataSize += parts[i].size();
  // The data checksum is taken while the data is copied into the frame and
  // written into the header afterwards, unless a header checksum behind it
  // covers it: then it is needed before the header is built.
  bool sumAhead = false;
  if (HasHeader()) {
    bool seenData = false;
    for (auto& hf : m_pHeader->m_vtFields) {
      if (hf->m_sFillName == "DataChksum") seenData = true;
      else if (hf->m_sFillName == "HdrChksum" && seenData) sumAhead = true;
    }
  }
  // The caller's sum stands for the data only where the data is one value.
  if (parts.size() != dataFrom + 1) knownSum = nullptr;
  if (sumAhead && knownSum) {
    dataSum = *knownSum;
  } else if (sumAhead) {
    for (size_t i = dataFrom; i < parts.size(); ++i) {
      const uint8_t* d = parts[i].data();
      for (size_t k = 0, n = parts[i].size(); k < n; ++k) dataSum += d[k];
    }
  }
  struct SumPatch {
    size_t at;
    int width;
    bool be;
  };
  std::vector<SumPatch> patches;
  if (dlIndex >= 0) {
    int w = static_cast<int>(parts[dlIndex].size());
    int64_t len = static_cast<int32_t>(dataSize);
    PutLE(dlValue, static_cast<uint64_t>(len), w);
  }
  Bytes out;  // everything before the data
  if (!HasHeader()) {
    out = front;
    out.insert(out.end(), dlValue.begin(), dlValue.end());
  } else {
    for (auto& hf : m_pHeader->m_vtFields) {
      const int w = hf->Width();
      const bool be = !hf->IsLittleEndian();
      const std::string& fn = hf->m_sFillName;
      Bytes b;
      bool done = false;
      if (fn == "Cmd" && w >= 1) {
        if (static_cast<int>(front.size()) >= w) b.assign(front.begin(), front.begin() + w), done = true;
        else if (dataSize >= static_cast<uint64_t>(w)) b = Head(parts, dataFrom, parts.size(), w), done = true;
        if (done && be) std::reverse(b.begin(), b.end());
      } else if (fn == "SeqNo" && w >= 1) {
        // Made from the width alone, under the same bound as every such field.
        if (w > CCmdDataField::kMaxMadeDefaultWidth) return std::string();
        b.assign(static_cast<size_t>(w), 0);
        b[0] = NextCmdSeqNo();
        done = true;
      } else if (fn == "DataLen" && w >= 1) {
        if (static_cast<int>(dlValue.size()) >= w) {
          b.assign(dlValue.begin(), dlValue.begin() + w);
          done = true;
        } else if (w <= 4) {
          PutLE(b, dataSize, w);
          done = true;
        }
        if (done && be) std::reverse(b.begin(), b.end());
      } else if ((fn == "HdrChksum" || fn == "DataChksum") && w >= 1 && w <= 4) {
        if (fn == "DataChksum" && !sumAhead) patches.push_back({out.size(), w, be});
        uint64_t sum = fn == "HdrChksum" ? SumBytes(out) : dataSum;
        PutLE(b, static_cast<uint32_t>(sum), w);
        if (be) std::reverse(b.begin(), b.end());
        done = true;
      }
      if (!done) {
        uint8_t* bytes = nullptr;
        int32_t n = 0;
        int32_t r = hf->GetNewData(&bytes, &n, nullptr);
        if (r == -2) return std::string();
        if (r != 0) continue;
        b.assign(bytes, bytes + n);
        delete[] bytes;
      }
      out.insert(out.end(), b.begin(), b.end());
    }
  }
  const uint64_t total = out.size() + dataSize;
  if (total > INT32_MAX) return std::string();
  uint8_t* p = room(static_cast<size_t>(total));
  if (!p) {
    PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
    return std::string();
  }
  // An empty part has no buffer to copy from.
  if (!out.empty()) std::memcpy(p, out.data(), out.size());
  size_t at = out.size();
  uint64_t copiedSum = knownSum ? *knownSum : 0;
  const bool summing = !patches.empty() && !knownSum;
  for (size_t i = dataFrom; i < parts.size(); ++i) {
    if (parts[i].size() == 0) continue;
    // A part the caller made at its place in the frame is not copied.
    const bool inPlace = parts[i].data() == p + at;
    if (inPlace) {
      if (summing) copiedSum += SumBytes(nullptr, p + at, parts[i].size());
    } else if (!summing) {
      std::memcpy(p + at, parts[i].data(), parts[i].size());
    } else {
      copiedSum += SumBytes(p + at, parts[i].data(), parts[i].size());
    }
    at += parts[i].size();
  }
  for (const SumPatch& s : patches) {
    Bytes b;
    PutLE(b, static_cast<uint32_t>(copiedSum), s.width);
    if (s.be) std::reverse(b.begin(), b.end());
    std::memcpy(p + s.at, b.data(), b.size());
  }
  std::string hex;
  if (wantHex) hex = iort::BinToHex(p, total > 300 ? 80 : static_cast<int64_t>(total));
  if (built) *built = true;
  return hex;
}

uint64_t CVTCmd::CheckCmdHexDataOk(const std::string& reqHex, const std::string& ansHex,
                                   uint16_t* resultCode) {
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  if (!HasHeader()) {
    if (m_sCode.empty()) return 0;
    std::string head = ansHex.substr(0, std::min(ansHex.size(), m_sCode.size()));
    if (upper(head) != upper(m_sCode)) {
      PQ5X_FAIL(iort::Format("The cmd header not match! CmdHead:%s, RevHead:%s", m_sCode.c_str(),
                             head.c_str()),
                0, 60102);
      return 60102;
    }
    return 0;
  }
  // Each header field's place in both texts, looked at where it lies: the
  // part of a text too short for it counts as empty.
  struct Cut {
    std::string_view req, ans;
    int w;
  };
  const std::string_view reqView(reqHex), ansView(ansHex);
  std::vector<std::pair<const std::string*, Cut>> fields;
  fields.reserve(m_pHeader->m_vtFields.size());
  size_t pos = 0;
  for (auto& hf : m_pHeader->m_vtFields) {
    int w = hf->Width() > 0 ? hf->Width() : 0;
    size_t n = static_cast<size_t>(w) * 2;
    Cut c{{}, {}, w};
    if (reqView.size() >= pos + n) c.req = reqView.substr(pos, n);
    if (ansView.size() >= pos + n) c.ans = ansView.substr(pos, n);
    fields.emplace_back(&hf->m_sFillName, c);
    pos += n;
  }
  const size_t hdrLen = pos / 2;
  Bytes ans;
  if (!iort::HexToBin(ansHex.size() % 2 ? ansHex.substr(0, ansHex.size() - 1) : ansHex, ans))
    ans.clear();
  const Cut none{{}, {}, 0};
  // The first field of the name, as a name met twice keeps its first place.
  auto field = [&](const char* n) -> const Cut& {
    for (const auto& f : fields)
      if (*f.first == n) return f.second;
    return none;
  };
  struct Step {
    const char* name;
    uint32_t code;
    const char* fmt;
  };
  const Step steps[] = {
      {"Magic", 60101, "The magic not match! CmdScr:%s, CmdRev:%s"},
      {"Cmd", 60102, "The cmd header not match! CmdScr:%s, CmdRev:%s"},
      {"SeqNo", 60103, "The serial number not match! CmdScr:%s, CmdRev:%s"},
  };
  for (const Step& s : steps) {
    const Cut& c = field(s.name);
    if (c.ans != c.req) {
      PQ5X_FAIL(iort::Format(s.fmt, std::string(c.req).c_str(), std::string(c.ans).c_str()), 0, s.code);
      return s.code;
    }
  }
  uint16_t rc = 0;
  if (ans.size() >= hdrLen + 2) rc = static_cast<uint16_t>(ans[hdrLen] | (ans[hdrLen + 1] << 8));
  if (rc != 0) {
    if (resultCode) *resultCode = rc;
    PQ5X_FAIL(iort::Format("The execution of the issued operation request failed! [ResultCode]:0x%04X, "
                           "[CmdRecv]:%s",
                           rc, ansHex.c_str()),
              0, 60100);
    return 60100;
  }
  // A field's bytes read straight from its hex digits: 0 for a text that
  // is no whole hex.
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  auto eachByte = [&nib](std::string_view hex, auto&& take) -> bool {
    if (hex.size() % 2) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int a = nib(hex[i]), b = nib(hex[i + 1]);
      if (a < 0 || b < 0) return false;
      take(i / 2, static_cast<uint8_t>(a * 16 + b));
    }
    return true;
  };
  auto numOf = [&eachByte](std::string_view hex) -> uint64_t {
    uint64_t v = 0;
    const bool ok = eachByte(hex, [&v](size_t i, uint8_t b) {
      if (i < 8) v |= static_cast<uint64_t>(b) << (8 * i);
    });
    return ok ? v : 0;
  };
  auto sumOf = [&eachByte](std::string_view hex) -> uint64_t {
    uint64_t v = 0;
    const bool ok = eachByte(hex, [&v](size_t, uint8_t b) { v += b; });
    return ok ? v : 0;
  };
  const Cut& hc = field("HdrChksum");
  uint64_t hdrRev = numOf(hc.ans);
  if (hdrRev != 0) {
    uint64_t now = MaskTo(sumOf(field("Magic").ans) + sumOf(field("Cmd").ans) + sumOf(field("SeqNo").ans) +
                              sumOf(field("DataLen").ans),
                          hc.w);
    if (now != hdrRev) {
      PQ5X_FAIL(iort::Format("Protocol checksum does not match! ChkNumNow:%d, HdrChksumRev:%d",
                             static_cast<int>(now), static_cast<int>(hdrRev)),
                0, 60104);
      return 60104;
    }
  }
  const Cut& dc = field("DataChksum");
  uint64_t dataRev = numOf(dc.ans);
  if (dataRev != 0) {
    int64_t dataLen = static_cast<int64_t>(numOf(field("DataLen").ans)) - 2;
    uint64_t sum = 0;
    if (dataLen > 0 && ans.size() >= hdrLen + 2 + static_cast<size_t>(dataLen))
      for (int64_t i = 0; i < dataLen; ++i) sum += ans[hdrLen + 2 + i];
    uint64_t now = MaskTo(sum, dc.w);
    if (now != dataRev) {
      PQ5X_FAIL(iort::Format("Data checksum does not match! ChkNumNow:%d, DataChksumRev:%d",
                             static_cast<int>(now), static_cast<int>(dataRev)),
                0, 60105);
      return 60105;
    }
  }
  return 0;
}

uint64_t CVTCmd::ParseHexData(const std::string& ansHex, CustomDataList& out,
                              const std::vector<std::string>* wanted) {
  Bytes ans;
  bool ok = ansHex.size() % 2 == 0 && iort::HexToBin(ansHex, ans) && !ans.empty();
  const int32_t hdrLen = HasHeader() ? GetHeaderFieldLen("") : 0;
  if (!ok || static_cast<size_t>(hdrLen) > ans.size()) {
    PQ5X_FAIL(iort::Format("Failed to convert [%s]. pNewData:%p, nNewDataLen:%d, nProHeaderDataLen:%d",
                           ansHex.c_str(), ans.empty() ? nullptr : static_cast<void*>(ans.data()),
                           static_cast<int>(ans.size()), hdrLen),
              0, 60106);
    return 60106;
  }
  const bool useWanted = wanted && !wanted->empty();
  auto isWanted = [&](const std::string& n) {
    return useWanted && std::find(wanted->begin(), wanted->end(), n) != wanted->end();
  };
  const size_t startCount = out.size();
  size_t p = 0;
  int64_t dataLen = 0;
  if (!HasHeader()) {
    if (!m_sCode.empty() && m_sCode.size() % 2 == 0) {
      p = m_sCode.size() / 2;
      if (isWanted("Cmd") && ans.size() >= p) {
        CCustomData* v = new (std::nothrow) CCustomData();
        if (v) {
          v->SetData("Cmd", ans.data(), static_cast<int32_t>(p), true, false);
          out.push_back(v);
        }
      }
    }
  } else {
    bool haveLen = false;
    for (auto& hf : m_pHeader->m_vtFields) {
      int w = hf->Width() > 0 ? hf->Width() : 0;
      bool inside = p + w <= ans.size();
      if (inside && w > 0 && isWanted(hf->m_sFillName)) {
        CCustomData* v = new (std::nothrow) CCustomData();
        if (v) {
          v->SetData(hf->m_sFillName, ans.data() + p, w, hf->IsLittleEndian(), false);
          v->m_pField = hf.get();
          out.push_back(v);
        }
      }
      if (!haveLen && inside && hf->m_sFillName == "DataLen" && (w == 2 || w == 4 || w == 8)) {
        dataLen = static_cast<int64_t>(ReadLE(ans.data() + p, w));
        haveLen = true;
      }
      p += w;
    }
    p += 2;
  }
  const int64_t behind = static_cast<int64_t>(ans.size()) - static_cast<int64_t>(p);
  const bool hasData = behind > 0 || (dataLen > 0 && behind >= 0 && dataLen == behind + 2);
  if (!hasData) {
    PQ5X_FAIL(iort::Format("Failed to parse hex data. nNoIndex:%d, nNewDataLen:%d", static_cast<int>(p),
                           static_cast<int>(ans.size())),
              0, 60106);
    return 60106;
  }
  const uint8_t* data = ans.data() + p;
  const int32_t len = behind > 0 ? static_cast<int32_t>(behind) : 0;
  for (auto& f : m_vtFields) {
    if (f->m_sFillName.empty()) continue;
    if (useWanted) {
      if (out.size() - startCount >= wanted->size()) break;
      if (!isWanted(f->m_sFillName)) continue;
    }
    uint8_t* bytes = nullptr;
    int32_t n = 0;
    int32_t r = len > 0 ? CreateCmdDataInScrDataByFillName(f->m_sFillName, data, len, &bytes, &n) : 0;
    if (r > 0) {
      CCustomData* v = new (std::nothrow) CCustomData();
      if (!v) {
        delete[] bytes;
        continue;
      }
      v->SetData(f->m_sFillName, bytes, n, true, true);
      v->m_pField = f.get();
      out.push_back(v);
    } else {
      delete[] bytes;
      if (f->m_sFillName != "DataLen" && f->m_sDataLen == "0") {
        CCustomData* v = new (std::nothrow) CCustomData();
        if (v) {
          v->SetData(f->m_sFillName, nullptr, 0, true, false);
          v->m_pField = f.get();
          out.push_back(v);
        }
      }
    }
  }
  if (out.size() == startCount) PQ5X_LOG(iort::kWarn, "ParseHexData error![vtFillCustomData.size() <= 0]");
  return 0;
}

int32_t CVTCmd::CreateCmdDataInScrDataByFillName(const std::string& name, const uint8_t* data, int32_t len,
                                                 uint8_t** out, int32_t* outLen) {
  if (!data || len <= 0 || !outLen) return -1;
  if (out) *out = nullptr;
  *outLen = 0;
  size_t start = 0;
  if (HasHeader()) {
    if (name == "DataLen") return -1;
    for (size_t i = 0; i < m_vtFields.size(); ++i) {
      if (m_vtFields[i]->m_sFillName == "DataLen") {
        start = i + 1;
        break;
      }
    }
  }
  const size_t L = static_cast<size_t>(len);
  size_t p = 0;
  size_t foundAt = std::string::npos, foundLen = 0;
  for (size_t i = start; i < m_vtFields.size(); ++i) {
    const CCmdDataField& f = *m_vtFields[i];
    const int w = f.Width();
    const bool isWantedField = !f.m_sFillName.empty() && f.m_sFillName == name;
    if (isWantedField) {
      if (w >= 1) {
        if (p + w > L) return 0;
        foundAt = p;
        foundLen = w;
      } else {
        size_t end = L;
        for (size_t j = i + 1; j < m_vtFields.size(); ++j) {
          const CCmdDataField& d = *m_vtFields[j];
          if (d.m_nType == kFieldHex && d.Width() >= 1) {
            Bytes delim;
            if (DefaultBytes(d, delim)) {
              size_t at = FindBytes(data, L, delim, p);
              if (at != std::string::npos) end = at;
            }
            break;
          }
        }
        foundAt = p;
        foundLen = end > p ? end - p : 0;
      }
      break;
    }
    if (w >= 1) {
      if (p + w >= L) return -2;
      p += w;
      continue;
    }
    // A field of open width: skip by the delimiters that follow it.
    size_t j = i + 1;
    for (; j < m_vtFields.size(); ++j) {
      const CCmdDataField& d = *m_vtFields[j];
      if (!d.m_sFillName.empty() && d.m_sFillName == name) {
        // A delimiter that is itself asked for starts where its bytes occur,
        // not where the open field began.
        Bytes delim;
        if (d.m_nType == kFieldHex && d.Width() >= 1 && DefaultBytes(d, delim)) {
          size_t at = FindBytes(data, L, delim, p);
          if (at == std::string::npos) return 0;
          p = at;
        }
        break;
      }
      if (d.m_nType == kFieldHex && d.Width() >= 1) {
        Bytes delim;
        if (!DefaultBytes(d, delim)) return -3;
        size_t at = FindBytes(data, L, delim, p);
        if (at == std::string::npos || at + delim.size() >= L) return -4;
        p = at + delim.size();
      }
    }
    i = j - 1;
  }
  if (foundAt == std::string::npos || foundLen == 0) return 0;
  if (!out) return static_cast<int32_t>(foundLen);
  uint8_t* b = new (std::nothrow) uint8_t[foundLen + 1];
  if (!b) return -2;
  std::memcpy(b, data + foundAt, foundLen);
  b[foundLen] = 0;
  *out = b;
  *outLen = static_cast<int32_t>(foundLen);
  return static_cast<int32_t>(foundLen);
}

}  // namespace vtpq5x
