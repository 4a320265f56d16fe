#include "io/CmdDataField.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#define PQ5X_IO_FILE "CmdDataField"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

std::string RemoveDots(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (c != '.') r += c;
  return r;
}

int32_t ToNumber(const std::string& s) {
  if (s.empty()) return 0;
  // Widths are short digit runs, read for every field of every answer.
  if (s.size() <= 9) {
    int32_t v = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) v = v * 10 + (s[i] - '0');
    if (i == s.size()) return v;
  }
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (end == s.c_str() || errno == ERANGE) return 0;
  if (v > INT32_MAX || v < INT32_MIN) return 0;
  return static_cast<int32_t>(v);
}

uint8_t* NewZeroed(int64_t n) {
  uint8_t* p = new (std::nothrow) uint8_t[static_cast<size_t>(n)];
  if (p) std::memset(p, 0, static_cast<size_t>(n));
  return p;
}

}  // namespace

int VTMemCopyBytes(uint8_t* dst, int64_t dstLen, const uint8_t* src, int64_t srcLen, bool straight) {
  if (!dst || dstLen < 1 || !src || srcLen < 0) return -1;
  int64_t n = dstLen < srcLen ? dstLen : srcLen;
  if (straight) {
    std::memcpy(dst, src, static_cast<size_t>(n));
  } else {
    for (int64_t i = 0; i < n; ++i) dst[n - 1 - i] = src[i];
  }
  return 0;
}

int32_t CCmdDataField::Width() const { return ToNumber(m_sDataLen); }

bool CCmdDataField::Normalize() {
  bool dotsRemoved = false;
  if (m_sDataType.empty() && m_sDataLen.empty() && !m_sDefData.empty()) {
    m_sDefData = RemoveDots(m_sDefData);
    dotsRemoved = true;
    if (!m_sDefData.empty() && m_sDefData.size() % 2 == 0) {
      m_sDataType = "Hex";
      m_sDataLen = std::to_string(m_sDefData.size() / 2);
    }
  }
  if (m_sDataType.empty()) m_sDataType = "ANSIStr";
  if (m_sDataLen.empty()) m_sDataLen = "1";
  if (!m_sDataType.empty() && m_sDataType[0] == '-') {
    m_bMinus = true;
    m_sDataType.erase(0, 1);
  } else {
    m_bMinus = false;
  }
  const std::string& t = m_sDataType;
  if (t == "Hex") {
    m_nType = kFieldHex;
    if (m_sDefData.empty()) {
      const int32_t w = Width();
      if (w > kMaxMadeDefaultWidth) return false;
      m_sDefData.assign(static_cast<size_t>(w > 0 ? w : 0) * 2, '0');
    } else {
      if (!dotsRemoved) m_sDefData = RemoveDots(m_sDefData);
      if (!m_sDefData.empty() && m_sDefData.size() % 2 == 0)
        m_sDataLen = std::to_string(m_sDefData.size() / 2);
    }
  } else if (t == "String") {
    m_nType = kFieldString;
  } else if (t == "Integer") {
    m_nType = kFieldInteger;
  } else if (t == "I1" || t == "I2" || t == "I4" || t == "I8") {
    m_nType = kFieldInteger;
    m_sDataLen = t.substr(1);
  } else if (t == "F4" || t == "F8") {
    m_nType = kFieldFloat;
    m_sDataLen = t.substr(1);
  } else {
    m_nType = kFieldText;
  }
  return Width() <= kMaxWidth;
}

int32_t CCmdDataField::GetNewData(uint8_t** out, int32_t* outLen, CCustomData* value) const {
  if (!out || !outLen) return -1;
  *out = nullptr;
  *outLen = 0;
  const int32_t w = Width();
  auto alloc = [&](int64_t n) -> uint8_t* {
    uint8_t* p = NewZeroed(n + 1);
    if (!p)
      PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
    return p;
  };
  // Bytes made up for a width beyond what a value brings stay near the
  // table's own size: a wide field is only sent with a value that fills it.
  const bool filled = value && value->m_pData && value->m_nLen >= w;
  if (w > kMaxMadeDefaultWidth && !filled) {
    PQ5X_LOG(iort::kError, "[%llu,Alloc memory failed.][%s,%d]", 101ULL, PQ5X_IO_FILE, __LINE__);
    return -2;
  }
  if (value) {
    if (value->m_sFillName != m_sFillName)
      PQ5X_LOG(iort::kWarn, "FN error![pCustomData->m_sFillName != m_sFillName]");
    if (value->m_bFillAlready)
      PQ5X_LOG(iort::kWarn, "FN error![pCustomData->m_bFillAlready == true]");
    if (value->m_pData && value->m_nLen > 0) {
      int32_t n = w >= 1 ? w : value->m_nLen;
      uint8_t* p = alloc(n);
      if (!p) return -2;
      VTMemCopyBytes(p, n, value->m_pData, value->m_nLen, true);
      value->m_bFillAlready = true;
      *out = p;
      *outLen = n;
      return 0;
    }
  }
  if (!m_sDefData.empty()) {
    std::vector<uint8_t> src;
    bool have = false;
    if (m_nType == kFieldHex) {
      have = iort::HexToBin(m_sDefData, src) && !src.empty();
    } else {
      src.assign(m_sDefData.begin(), m_sDefData.end());
      have = true;
    }
    if (have) {
      if (w < 1) return -3;
      uint8_t* p = alloc(w);
      if (!p) return -2;
      VTMemCopyBytes(p, w, src.data(), static_cast<int64_t>(src.size()), true);
      *out = p;
      *outLen = w;
      return 0;
    }
  }
  if (w < 1) return -3;
  uint8_t* p = alloc(w);
  if (!p) return -2;
  *out = p;
  *outLen = w;
  return 0;
}

CCustomData* CCmdDataField::CreateCustomData(const std::string& textIn, int kind) const {
  if (m_nType == kFieldNotCompleted) return nullptr;
  std::string text = textIn;
  if (kind == 0 || kind == 1) {
    if (text == "false" || text == "FALSE") text = "0";
    else if (text == "true" || text == "TRUE") text = "1";
  } else if (kind == 2) {
    if (text == "null" || text == "NULL") text.clear();
  }
  const int32_t w = Width();
  const bool straight = IsLittleEndian();
  CCustomData* v = new (std::nothrow) CCustomData();
  if (!v) return nullptr;
  uint8_t buf[8] = {0};
  int32_t n = 0;
  if (m_nType == kFieldInteger) {
    int64_t num = m_bMinus ? static_cast<int64_t>(iort::StrToInt(text, 0))
                           : static_cast<int64_t>(iort::StrToUInt(text));
    uint64_t u = static_cast<uint64_t>(num);
    n = (w == 1 || w == 2 || w == 8) ? w : 4;
    for (int i = 0; i < n; ++i) buf[i] = static_cast<uint8_t>(u >> (8 * i));
    v->SetData(m_sFillName, buf, n, straight, false);
  } else if (m_nType == kFieldFloat) {
    if (w == 8) {
      double d = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
      std::memcpy(buf, &d, 8);
      n = 8;
    } else {
      float f = text.empty() ? 0.0f : static_cast<float>(std::strtod(text.c_str(), nullptr));
      std::memcpy(buf, &f, 4);
      n = 4;
    }
    v->SetData(m_sFillName, buf, n, straight, false);
  } else {
    v->SetData(m_sFillName, reinterpret_cast<const uint8_t*>(text.data()),
               static_cast<int32_t>(text.size()), straight, false);
  }
  return v;
}

void CCustomData::Clear() {
  if (m_bOwnData) delete[] m_pData;
  m_pData = nullptr;
  m_bOwnData = true;
  m_nLen = 0;
  m_bFillAlready = false;
  m_pField = nullptr;
  m_sFillName.clear();
}

void CCustomData::SetData(const std::string& name, const uint8_t* data, int32_t len, bool straight,
                          bool adopt) {
  if (m_bOwnData) delete[] m_pData;
  m_pData = nullptr;
  m_sFillName = name;
  m_bFillAlready = false;
  m_pField = nullptr;
  m_bOwnData = true;
  m_nLen = len;
  if (adopt) {
    if (!data) m_nLen = 0;
    m_pData = const_cast<uint8_t*>(data);
    return;
  }
  if (len >= 1 && data) {
    m_pData = NewZeroed(static_cast<int64_t>(len) + 1);
    if (m_pData) VTMemCopyBytes(m_pData, len, data, len, straight);
  }
  // A failed copy keeps the length, as callers expect, but holds no bytes.
  if (m_nLen < 0) m_nLen = 0;
}

std::string CCustomData::ToString(int flags) const {
  if (!m_pData || m_nLen <= 0) return std::string();
  const bool le = m_pField ? m_pField->IsLittleEndian() : true;
  const bool sgn = m_pField ? m_pField->m_bMinus : false;
  const int type = m_pField ? m_pField->m_nType : kFieldText;
  const uint8_t* d = m_pData;
  const int32_t n = m_nLen;
  char out[128];
  auto byteText = [&](uint8_t b) {
    std::snprintf(out, sizeof out, "%d", sgn ? static_cast<int>(static_cast<int8_t>(b)) : static_cast<int>(b));
    return std::string(out);
  };
  auto leNumber = [&](int maxBytes) {
    uint32_t v = 0;
    for (int i = 0; i < maxBytes && i < n; ++i) v |= static_cast<uint32_t>(d[i]) << (8 * i);
    return v;
  };
  if (flags & 1) {
    int b[4];
    for (int i = 0; i < 4; ++i) {
      int idx = le ? 3 - i : i;
      uint8_t x = idx < n ? d[idx] : 0;
      b[i] = sgn ? static_cast<int8_t>(x) : x;
    }
    std::snprintf(out, sizeof out, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return out;
  }
  if (flags & 2) return byteText(d[0]);
  if ((flags & 4) && n == 1) return byteText(d[0]);
  if (!(flags & 4) && (flags & 8)) {
    uint32_t v = leNumber(4) & 0xFFFFFFu;
    if (sgn) std::snprintf(out, sizeof out, "%d", static_cast<int32_t>(v));
    else std::snprintf(out, sizeof out, "%u", v);
    return out;
  }
  if (!(flags & 4) && (flags & 16)) {
    uint16_t v = static_cast<uint16_t>(leNumber(2));
    double x = sgn ? static_cast<int16_t>(v) : v;
    std::snprintf(out, sizeof out, "%.2f", x / 100.0);
    return out;
  }
  std::vector<uint8_t> b(d, d + n);
  if (!le) std::reverse(b.begin(), b.end());
  switch (type) {
    case kFieldInteger:
      if (n == 1) return byteText(b[0]);
      if (n == 2) {
        uint16_t v = static_cast<uint16_t>(b[0] | (b[1] << 8));
        if (sgn) std::snprintf(out, sizeof out, "%d", static_cast<int>(static_cast<int16_t>(v)));
        else std::snprintf(out, sizeof out, "%hu", v);
        return out;
      }
      if (n == 8) {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(b[i]) << (8 * i);
        if (sgn) std::snprintf(out, sizeof out, "%lld", static_cast<long long>(v));
        else std::snprintf(out, sizeof out, "%llu", static_cast<unsigned long long>(v));
        return out;
      } else {
        uint32_t v = 0;
        for (int i = 0; i < 4 && i < n; ++i) v |= static_cast<uint32_t>(b[i]) << (8 * i);
        if (sgn) std::snprintf(out, sizeof out, "%d", static_cast<int32_t>(v));
        else std::snprintf(out, sizeof out, "%u", v);
        return out;
      }
    case kFieldFloat:
      if (n == 8) {
        double x;
        std::memcpy(&x, b.data(), 8);
        std::snprintf(out, sizeof out, "%.3f", x);
      } else {
        uint8_t fb[4] = {0};
        std::memcpy(fb, b.data(), n < 4 ? n : 4);
        float x;
        std::memcpy(&x, fb, 4);
        std::snprintf(out, sizeof out, "%.3f", static_cast<double>(x));
      }
      return out;
    case kFieldText:
    case kFieldString: {
      size_t len = 0;
      while (len < b.size() && b[len] != 0) ++len;
      return std::string(reinterpret_cast<const char*>(b.data()), len);
    }
    case kFieldHex:
      return iort::BinToHex(b.data(), n);
    default:
      return std::string();
  }
}

void FreeCustomDataList(CustomDataList& list) {
  for (CCustomData* v : list) delete v;
  list.clear();
}

}  // namespace vtpq5x
