// One typed field of a printer command or protocol header, and one value for it.
#pragma once

#include <cstdint>
#include <climits>
#include <string>
#include <vector>

namespace vtpq5x {

class CCustomData;

enum CmdFieldType : int32_t {
  kFieldNotCompleted = 0,
  kFieldInteger = 1,
  kFieldFloat = 2,
  kFieldText = 3,
  kFieldString = 4,
  kFieldHex = 5,
};

class CCmdDataField {
 public:
  bool m_bMinus = false;
  int32_t m_nType = kFieldNotCompleted;
  std::string m_sFillName;
  std::string m_sDataType;
  std::string m_sDataLen;
  std::string m_sByteOrder = "LE";
  std::string m_sDefData;
  std::string m_sGetRule;
  std::string m_sSetRule;

  // The widest field a frame can carry: the port layer counts a frame in 32
  // bits, and a hex field's default is held as text of two characters a byte.
  static constexpr int32_t kMaxWidth = INT32_MAX / 2;
  // The widest field whose bytes are made from its width alone (a hex zero
  // default, or the padding of a short or missing value): their cost must
  // stay near the size of the table and the values.
  static constexpr int32_t kMaxMadeDefaultWidth = 1 << 20;

  // Completes a field as read from the description (type code, width, default).
  // False for a width beyond kMaxWidth (such a field cannot be sent), or for a
  // hex field without default wider than kMaxMadeDefaultWidth.
  bool Normalize();
  bool IsLittleEndian() const { return m_sByteOrder != "BE"; }
  // The data length as a number; 0 when empty or not a number.
  int32_t Width() const;

  // The bytes this field puts into a frame, from a value or from its default.
  // 0 done, -1 an out argument missing, -2 memory, -3 the field gets no bytes.
  // The caller frees *out with delete[].
  int32_t GetNewData(uint8_t** out, int32_t* outLen, CCustomData* value) const;

  // A value for this field made from a text. kind 0 or 1: a boolean text,
  // 2: a null, anything else: another kind. Null for an incomplete field.
  CCustomData* CreateCustomData(const std::string& text, int kind) const;
};

class CCustomData {
 public:
  const CCmdDataField* m_pField = nullptr;
  bool m_bOwnData = true;
  uint8_t* m_pData = nullptr;
  int32_t m_nLen = 0;
  std::string m_sFillName;
  bool m_bFillAlready = false;

  CCustomData() = default;
  ~CCustomData() { Clear(); }
  CCustomData(const CCustomData&) = delete;
  CCustomData& operator=(const CCustomData&) = delete;

  void Clear();
  // With adopt set the value takes over `data`, which must come from new[];
  // otherwise it copies `len` bytes, straight or reversed.
  void SetData(const std::string& name, const uint8_t* data, int32_t len, bool straight, bool adopt);
  std::string ToString(int flags) const;
};

using CustomDataList = std::vector<CCustomData*>;
// Deletes every value of the list and empties it.
void FreeCustomDataList(CustomDataList& list);

// Of a destination of dstLen bytes and a source of srcLen bytes, copies the
// first min(dstLen, srcLen) bytes straight or reversed. -1 for bad arguments.
int VTMemCopyBytes(uint8_t* dst, int64_t dstLen, const uint8_t* src, int64_t srcLen, bool straight);

}  // namespace vtpq5x
