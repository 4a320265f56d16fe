// Request frames byte for byte, answer checks mapped to their codes, answer splitting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/IoRuntime.h"
#include "io/VTCmd.h"

using namespace vtpq5x;

namespace {

using Table = std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)>;

Table Parse(const std::string& text) {
  return {InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())), FreeCmdParseAll};
}

const char kHeaderLE[] =
    "$<T>$\r\n"
    "{<FN:Magic;DA:AA.55><FN:Cmd;DT:Hex;DL:2><FN:SeqNo;DT:Hex;DL:1><FN:DataLen;DT:I2>"
    "<FN:HdrChksum;DT:Hex;DL:1><FN:DataChksum;DT:Hex;DL:1>}\r\n";
const char kHeaderBE[] =
    "$<T>$\r\n"
    "{<FN:Magic;DA:AA.55><FN:Cmd;DT:Hex;DL:2;BO:BE><FN:SeqNo;DT:Hex;DL:1><FN:DataLen;DT:I2;BO:BE>"
    "<FN:HdrChksum;DT:Hex;DL:1><FN:DataChksum;DT:Hex;DL:1>}\r\n";

std::string Build(CVTCmd& cmd, CustomDataList* values, std::vector<uint8_t>* bytes = nullptr) {
  uint8_t* frame = nullptr;
  int32_t len = 0;
  std::string hex = cmd.GenerateCmdHexStr(values, &frame, &len, true);
  if (bytes) bytes->assign(frame, frame + len);
  delete[] frame;
  return hex;
}

CVTCmd& Cmd(Table& t, const char* name) { return *t->m_vtCmdParse.at(name); }

}  // namespace

TEST(CmdFrame, WithoutHeader) {
  auto t = Parse(
      "{0#A#A:8#C:0A01#[FN:P;DL:1][FN:Q;DL:2]}\r\n"
      "{0#B#A:8##[FN:Cmd;DA:0A01][FN:DataLen;DT:I2][FN:P;DL:3]}\r\n");
  ASSERT_TRUE(t);
  EXPECT_EQ(Build(Cmd(t, "A"), nullptr), "0A01000000");
  CCustomData p;
  const uint8_t v[] = {1, 2, 3};
  p.SetData("P", v, 3, true, false);
  CustomDataList values{&p};
  EXPECT_EQ(Build(Cmd(t, "B"), &values), "0A010300010203");
  EXPECT_TRUE(p.m_bFillAlready);
}

TEST(CmdFrame, WithHeaderAndSequenceWrap) {
  auto le = Parse(std::string(kHeaderLE) + "{B#A:8##[FN:Cmd;DA:0A01][FN:DataLen;DT:I2][FN:P;DL:3]}\r\n");
  auto be = Parse(std::string(kHeaderBE) + "{B#A:8##[FN:Cmd;DA:0A01][FN:DataLen;DT:I2][FN:P;DL:3]}\r\n");
  ASSERT_TRUE(le && be);
  const uint8_t v[] = {1, 2, 3};
  CCustomData p;
  CustomDataList values{&p};

  ResetCmdSeqNo(0);
  p.SetData("P", v, 3, true, false);
  EXPECT_EQ(Build(Cmd(le, "B"), &values), "AA550A010103000E06010203");
  ResetCmdSeqNo(0);
  p.SetData("P", v, 3, true, false);
  EXPECT_EQ(Build(Cmd(be, "B"), &values).substr(0, 16), "AA55010A0100030E");

  // The 255th frame carries 255, the 256th 1 again.
  ResetCmdSeqNo(254);
  std::vector<uint8_t> f255, f256;
  Build(Cmd(le, "B"), nullptr, &f255);
  Build(Cmd(le, "B"), nullptr, &f256);
  EXPECT_EQ(f255[4], 255);
  EXPECT_EQ(f256[4], 1);
}

// A header whose sequence number was widened after loading builds no frame
// rather than bytes made from that width.
TEST(CmdFrame, SequenceNumberKeepsToTheMadeBytesBound) {
  auto t = Parse(std::string(kHeaderLE) + "{B#A:8##[FN:Cmd;DA:0A01][FN:DataLen;DT:I2][FN:P;DL:3]}\r\n");
  ASSERT_TRUE(t);
  CVTCmd& b = Cmd(t, "B");
  CCmdDataField& seq = *b.m_pHeader->m_vtFields[2];
  ASSERT_EQ(seq.m_sFillName, "SeqNo");
  bool built = false;
  seq.m_sDataLen = std::to_string(CCmdDataField::kMaxMadeDefaultWidth);
  b.GenerateCmdHexStr(nullptr, nullptr, nullptr, false, &built);
  EXPECT_TRUE(built);
  seq.m_sDataLen = std::to_string(CCmdDataField::kMaxMadeDefaultWidth + 1);
  b.GenerateCmdHexStr(nullptr, nullptr, nullptr, false, &built);
  EXPECT_FALSE(built);
}

TEST(CmdFrame, LongFramesGiveShortHex) {
  auto t = Parse("{0#Big#A:8#C:01#[FN:D;DT:Hex;DL:300]}\r\n");
  ASSERT_TRUE(t);
  std::vector<uint8_t> bytes;
  std::string hex = Build(Cmd(t, "Big"), nullptr, &bytes);
  EXPECT_EQ(bytes.size(), 301u);
  EXPECT_EQ(hex.size(), 160u);
}

// A frame can come out empty (no code, one field of no bytes): it is built,
// zero bytes long, and nothing is copied from the empty buffer.
TEST(CmdFrame, EmptyFrameIsBuiltWithoutCopying) {
  auto t = Parse("{0#X#A:1#C:#[FN:P;DL:0]}\r\n");
  ASSERT_TRUE(t);
  uint8_t* frame = nullptr;
  int32_t len = -1;
  bool built = false;
  EXPECT_EQ(Cmd(t, "X").GenerateCmdHexStr(nullptr, &frame, &len, true, &built), "");
  EXPECT_TRUE(built);
  EXPECT_EQ(len, 0);
  delete[] frame;
}

TEST(CmdFrame, AnswerChecksMapToCodes) {
  auto t = Parse(std::string(kHeaderLE) + "{B#A:8##[FN:Cmd;DA:0A01][FN:DataLen;DT:I2][FN:P;DL:3]}\r\n");
  ASSERT_TRUE(t);
  CVTCmd& cmd = Cmd(t, "B");
  ResetCmdSeqNo(0);
  const std::string req = Build(cmd, nullptr);  // AA55 0A01 01 0300 ..
  // Answer header: magic, cmd, seq, datalen (result code + data), hdr sum, data sum.
  auto answer = [](const std::string& magic, const std::string& cmdHex, const std::string& seq,
                   uint16_t rc, std::vector<uint8_t> data, int hdrSum = -1, int dataSum = -1) {
    std::vector<uint8_t> h;
    std::vector<uint8_t> m, c, s;
    iort::HexToBin(magic, m);
    iort::HexToBin(cmdHex, c);
    iort::HexToBin(seq, s);
    h.insert(h.end(), m.begin(), m.end());
    h.insert(h.end(), c.begin(), c.end());
    h.insert(h.end(), s.begin(), s.end());
    uint16_t dl = static_cast<uint16_t>(data.size() + 2);
    h.push_back(dl & 0xFF);
    h.push_back(dl >> 8);
    unsigned sum = 0;
    for (uint8_t b : h) sum += b;
    unsigned dsum = 0;
    for (uint8_t b : data) dsum += b;
    h.push_back(static_cast<uint8_t>(hdrSum < 0 ? sum : hdrSum));
    h.push_back(static_cast<uint8_t>(dataSum < 0 ? dsum : dataSum));
    h.push_back(rc & 0xFF);
    h.push_back(rc >> 8);
    h.insert(h.end(), data.begin(), data.end());
    return iort::BinToHex(h.data(), static_cast<int64_t>(h.size()));
  };
  struct Case {
    std::string ans;
    uint64_t code;
  } cases[] = {
      {answer("AA55", "0A01", "01", 0, {7, 8}), 0},
      {answer("AA55", "0A01", "01", 0, {7, 8}, 0, 0), 0},      // zero sums switch the tests off
      {answer("AA55", "0A01", "01", 0, {7, 8}, 0x77, 0), 60104},
      {answer("AA55", "0A01", "01", 0, {7, 8}, 0, 0x99), 60105},
      {answer("AA56", "0A01", "01", 0, {}), 60101},
      {answer("AA55", "0A02", "01", 0, {}), 60102},
      {answer("AA55", "0A01", "02", 0, {}), 60103},
      {answer("AA55", "0A01", "01", 0x0102, {}), 60100},
      {"", 60101},
  };
  for (const Case& c : cases) {
    uint16_t rc = 0;
    EXPECT_EQ(cmd.CheckCmdHexDataOk(req, c.ans, &rc), c.code) << c.ans;
    if (c.code == 60100) {
      EXPECT_EQ(rc, 0x0102);
    }
  }

  auto plain = Parse("{0#P#A:8#C:1C41#[FN:P;DL:1]}\r\n");
  EXPECT_EQ(Cmd(plain, "P").CheckCmdHexDataOk("1C4100", "1c4105", nullptr), 0u);
  EXPECT_EQ(Cmd(plain, "P").CheckCmdHexDataOk("1C4100", "1C4005", nullptr), 60102u);
}

TEST(CmdFrame, PortKindFromName) {
  auto t = Parse(
      "{0#com1_X#A:8#C:01#[FN:P]}\r\n{0#com_X#A:8#C:01#[FN:P]}\r\n{0#hid[2]_X#A:8#C:01#[FN:P]}\r\n"
      "{0#VQ4100_R_X#A:8#C:01#[FN:P]}\r\n");
  ASSERT_TRUE(t);
  EXPECT_EQ(Cmd(t, "com1_X").GetPortKind(), 3);
  EXPECT_EQ(Cmd(t, "com_X").GetPortKind(), 0);
  EXPECT_EQ(Cmd(t, "hid[2]_X").GetPortKind(), 4);
  EXPECT_EQ(Cmd(t, "hid[2]_X").m_nPortIndex, 2);
  EXPECT_EQ(Cmd(t, "VQ4100_R_X").GetPortKind(), 0);
}

TEST(CmdFrame, ParseAnswers) {
  auto t = Parse(std::string(kHeaderLE) +
                 "{R#A:8##[FN:DataLen;DT:I2][FN:A;DT:I2][FN:Name;DT:String;DL:0][FN:End;DT:Hex;DA:0D0A]"
                 "[FN:Tail;DT:I1]}\r\n"
                 "{0#N#A:8#C:1C41#[FN:X;DT:I1][FN:Y;DT:I2]}\r\n");
  ASSERT_TRUE(t);
  CVTCmd& r = Cmd(t, "R");
  // header (9 bytes) + result code + A=0x0102 + "ok" + 0D0A + Tail 5
  std::vector<uint8_t> ans = {0xAA, 0x55, 0x0A, 0x01, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00,
                              0x02, 0x01, 'o',  'k',  0x0D, 0x0A, 0x05};
  std::string hex = iort::BinToHex(ans.data(), static_cast<int64_t>(ans.size()));
  CustomDataList out;
  ASSERT_EQ(r.ParseHexData(hex, out, nullptr), 0u);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0]->m_sFillName, "A");
  EXPECT_EQ(out[0]->ToString(4), "258");
  EXPECT_EQ(out[1]->ToString(4), "ok");
  EXPECT_EQ(out[2]->ToString(0), "0D0A");
  EXPECT_EQ(out[3]->ToString(4), "5");
  FreeCustomDataList(out);

  std::vector<std::string> wanted{"Tail", "SeqNo"};
  ASSERT_EQ(r.ParseHexData(hex, out, &wanted), 0u);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->m_sFillName, "SeqNo");
  EXPECT_EQ(out[1]->ToString(4), "5");
  FreeCustomDataList(out);

  // Only the result code behind the header: data length 2 is accepted; the
  // open-width field is listed empty.
  std::vector<uint8_t> bare(ans.begin(), ans.begin() + 11);
  bare[5] = 2;
  EXPECT_EQ(r.ParseHexData(iort::BinToHex(bare.data(), 11), out, nullptr), 0u);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->m_sFillName, "Name");
  EXPECT_EQ(out[0]->m_nLen, 0);
  FreeCustomDataList(out);
  // Shorter than the header, odd digits, not hex: 60106.
  EXPECT_EQ(r.ParseHexData("AA55", out, nullptr), 60106u);
  EXPECT_EQ(r.ParseHexData("AA5", out, nullptr), 60106u);
  EXPECT_EQ(r.ParseHexData("ZZ", out, nullptr), 60106u);

  CVTCmd& n = Cmd(t, "N");
  ASSERT_EQ(n.ParseHexData("1C4107FFFF", out, nullptr), 0u);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]->ToString(4), "7");
  EXPECT_EQ(out[1]->ToString(4), "65535");
  FreeCustomDataList(out);
  EXPECT_EQ(n.ParseHexData("1C41", out, nullptr), 60106u);
}

// Values of open-width fields (print data runs to megabytes) go into the
// frame whole and once, between the fixed fields, counted by DataLen and
// the data sum; a field with neither value nor default is left out.
TEST(CmdFrame, OpenWidthValuesGoWholeIntoTheFrame) {
  auto t = Parse(std::string(kHeaderLE) +
                 "{P#A:8#C:0A01#[FN:DataLen;DT:I2][FN:Panel;DT:I1][FN:Data;DL:0][FN:Missing;DL:0]"
                 "[FN:Tail;DT:Hex;DL:1;DA:7E]}\r\n");
  ASSERT_TRUE(t);
  std::vector<uint8_t> big(1000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  CCustomData panel, data;
  const uint8_t three = 3;
  panel.SetData("Panel", &three, 1, true, false);
  data.SetData("Data", big.data(), static_cast<int32_t>(big.size()), true, false);
  CustomDataList values{&panel, &data};
  ResetCmdSeqNo(0);
  std::vector<uint8_t> frame;
  const std::string hex = Build(Cmd(t, "P"), &values, &frame);

  std::vector<uint8_t> body{3};
  body.insert(body.end(), big.begin(), big.end());
  body.push_back(0x7E);
  std::vector<uint8_t> want{0xAA, 0x55, 0x0A, 0x01, 0x01, static_cast<uint8_t>(body.size() & 0xFF),
                            static_cast<uint8_t>(body.size() >> 8)};
  unsigned sum = 0;
  for (uint8_t b : want) sum += b;
  unsigned dataSum = 0;
  for (uint8_t b : body) dataSum += b;
  want.push_back(static_cast<uint8_t>(sum));
  want.push_back(static_cast<uint8_t>(dataSum));
  want.insert(want.end(), body.begin(), body.end());
  EXPECT_EQ(frame, want);
  EXPECT_EQ(hex, iort::BinToHex(want.data(), 80)) << "a frame above 300 bytes shows its first 80";
  EXPECT_TRUE(panel.m_bFillAlready && data.m_bFillAlready);
  EXPECT_EQ(std::vector<uint8_t>(data.m_pData, data.m_pData + data.m_nLen), big) << "the caller's value stays";
}
