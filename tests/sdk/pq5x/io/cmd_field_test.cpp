// Field values: bytes from texts, bytes into frames, and values as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/CmdDataField.h"
#include "io/VTCmd.h"

using namespace vtpq5x;

namespace {

std::unique_ptr<CCmdDataField> Field(const std::string& group) {
  return std::unique_ptr<CCmdDataField>(CreateCmdDataField(group, "[", "]"));
}

std::vector<uint8_t> Bytes(const CCustomData* v) {
  if (!v || !v->m_pData) return {};
  return std::vector<uint8_t>(v->m_pData, v->m_pData + v->m_nLen);
}

std::vector<uint8_t> FrameBytes(const CCmdDataField& f, CCustomData* v, int32_t* rc = nullptr) {
  uint8_t* out = nullptr;
  int32_t n = 0;
  int32_t r = f.GetNewData(&out, &n, v);
  if (rc) *rc = r;
  std::vector<uint8_t> b(out, out + (out ? n : 0));
  delete[] out;
  return b;
}

}  // namespace

TEST(CmdField, CreateCustomDataFromText) {
  struct Case {
    const char* group;
    const char* text;
    int kind;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"[FN:V;DT:I2;BO:BE]", "258", 9, {0x01, 0x02}},
      {"[FN:V;DT:I2]", "258", 9, {0x02, 0x01}},
      {"[FN:V;DT:I1]", "true", 1, {0x01}},
      {"[FN:V;DT:I1]", "FALSE", 0, {0x00}},
      {"[FN:V;DT:I1]", "true", 9, {0x00}},  // no boolean mapping for other kinds
      {"[FN:V;DT:-I8]", "-1", 9, std::vector<uint8_t>(8, 0xFF)},
      {"[FN:V;DT:I8]", "4294967295", 9, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"[FN:V;DT:Integer;DL:3]", "1", 9, {0x01, 0, 0, 0}},
      {"[FN:V;DT:F4]", "1.5", 9, {0x00, 0x00, 0xC0, 0x3F}},
      {"[FN:V;DT:String;DL:8]", "ab", 9, {'a', 'b'}},
      {"[FN:V;DT:String;BO:BE]", "ab", 9, {'b', 'a'}},
      {"[FN:V;DT:Hex;DL:2]", "0A", 9, {'0', 'A'}},  // text bytes, no hex conversion
      {"[FN:V;DL:4]", "null", 2, {}},
  };
  for (const Case& c : cases) {
    auto f = Field(c.group);
    std::unique_ptr<CCustomData> v(f->CreateCustomData(c.text, c.kind));
    ASSERT_TRUE(v) << c.group;
    EXPECT_EQ(v->m_sFillName, "V");
    EXPECT_EQ(Bytes(v.get()), c.bytes) << c.group << " " << c.text;
  }
  CCmdDataField incomplete;
  EXPECT_EQ(incomplete.CreateCustomData("1", 9), nullptr);
}

TEST(CmdField, GetNewDataWidthsAndDefaults) {
  // The value 258 held as 02 01 00 00 is cut to the field's width.
  CCustomData v258;
  const uint8_t b258[] = {0x02, 0x01, 0x00, 0x00};
  auto f2 = Field("[FN:V;DL:2]");
  auto f1 = Field("[FN:V;DL:1]");
  auto f0 = Field("[FN:V;DL:0]");
  v258.SetData("V", b258, 4, true, false);
  EXPECT_EQ(FrameBytes(*f2, &v258), (std::vector<uint8_t>{0x02, 0x01}));
  EXPECT_TRUE(v258.m_bFillAlready);
  v258.SetData("V", b258, 4, true, false);
  EXPECT_EQ(FrameBytes(*f1, &v258), (std::vector<uint8_t>{0x02}));
  v258.SetData("V", b258, 4, true, false);
  EXPECT_EQ(FrameBytes(*f0, &v258), (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));
  // A short value is padded at the end.
  CCustomData one;
  const uint8_t b1[] = {0x7F};
  one.SetData("V", b1, 1, true, false);
  auto f4 = Field("[FN:V;DL:4]");
  EXPECT_EQ(FrameBytes(*f4, &one), (std::vector<uint8_t>{0x7F, 0, 0, 0}));

  int32_t rc = 0;
  EXPECT_EQ(FrameBytes(*Field("[FN:M;DA:AA.55]"), nullptr), (std::vector<uint8_t>{0xAA, 0x55}));
  EXPECT_EQ(FrameBytes(*Field("[FN:T;DL:3;DA:ab]"), nullptr), (std::vector<uint8_t>{'a', 'b', 0}));
  EXPECT_EQ(FrameBytes(*Field("[FN:T;DL:3]"), nullptr), (std::vector<uint8_t>{0, 0, 0}));
  FrameBytes(*f0, nullptr, &rc);
  EXPECT_EQ(rc, -3);
  FrameBytes(*Field("[FN:T;DL:0;DA:ab]"), nullptr, &rc);
  EXPECT_EQ(rc, -3);
  int32_t n;
  EXPECT_EQ(f1->GetNewData(nullptr, &n, nullptr), -1);

  // A width far beyond the bytes at hand is not made up: the frame would
  // cost what no table or value holds.
  auto wide = Field("[FN:T;DL:0830484540]");
  ASSERT_TRUE(wide);
  FrameBytes(*wide, nullptr, &rc);
  EXPECT_EQ(rc, -2);
  one.SetData("V", b1, 1, true, false);
  FrameBytes(*Field("[FN:V;DT:String;DL:1048577]"), &one, &rc);
  EXPECT_EQ(rc, -2);
  one.SetData("V", b1, 1, true, false);
  EXPECT_EQ(FrameBytes(*Field("[FN:V;DT:String;DL:1048576]"), &one).size(), 1048576u);
}

TEST(CmdField, ToStringFlagsAndTypes) {
  struct Case {
    const char* group;  // empty: a value without a field
    std::vector<uint8_t> bytes;
    int flags;
    const char* text;
  } cases[] = {
      {"[FN:V;DT:I4]", {0xC0, 0xA8, 0x01, 0x0A}, 1, "10.1.168.192"},
      {"[FN:V;DT:I4;BO:BE]", {0xC0, 0xA8, 0x01, 0x0A}, 1, "192.168.1.10"},
      {"[FN:V;DT:I2]", {0x2C, 0x01}, 16, "3.00"},
      {"[FN:V;DT:-I2]", {0xFF, 0xFF}, 16, "-0.01"},
      {"", {0x01, 0x02, 0x03, 0x04}, 8, "197121"},
      {"[FN:V;DT:-I1]", {0xFF}, 4, "-1"},
      {"[FN:V;DT:I1]", {0xFF}, 4, "255"},
      {"[FN:V;DT:I2;BO:BE]", {0x01, 0x02}, 4, "258"},
      {"[FN:V;DT:-I2]", {0xFE, 0xFF}, 0, "-2"},
      {"[FN:V;DT:I2]", {0xFE, 0xFF}, 0, "65534"},
      {"[FN:V;DT:-I8]", std::vector<uint8_t>(8, 0xFF), 0, "-1"},
      {"[FN:V;DT:I4]", {0xFF, 0xFF, 0xFF, 0xFF}, 0, "4294967295"},
      {"[FN:V;DT:F4]", {0x00, 0x00, 0xC0, 0x3F}, 0, "1.500"},
      {"[FN:V;DT:String;DL:4]", {'a', 'b', 0, 'c'}, 0, "ab"},
      {"[FN:V;DT:Hex;DL:2]", {0xAB, 0x01}, 0, "AB01"},
      {"", {'x', 'y'}, 0, "xy"},
      {"[FN:V;DT:I4]", {0x05}, 2, "5"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CCmdDataField> f;
    if (*c.group) f = Field(c.group);
    CCustomData v;
    v.SetData("V", c.bytes.data(), static_cast<int32_t>(c.bytes.size()), true, false);
    v.m_pField = f.get();
    EXPECT_EQ(v.ToString(c.flags), c.text) << c.group << " flags " << c.flags;
  }
  CCustomData empty;
  EXPECT_EQ(empty.ToString(4), "");
}

TEST(CmdField, SetDataAdoptAndReverse) {
  CCustomData v;
  const uint8_t b[] = {1, 2, 3};
  v.SetData("R", b, 3, false, false);
  EXPECT_EQ(Bytes(&v), (std::vector<uint8_t>{3, 2, 1}));
  uint8_t* owned = new uint8_t[2]{9, 8};
  v.SetData("A", owned, 2, true, true);
  EXPECT_EQ(v.m_pData, owned);  // taken over, freed by the value
  v.Clear();
  EXPECT_EQ(v.m_pData, nullptr);
  EXPECT_EQ(v.m_nLen, 0);
}
