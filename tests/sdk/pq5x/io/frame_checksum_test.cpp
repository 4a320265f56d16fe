// Frame checksums over data of every length around the 64-byte copy steps,
// with the data checksum after the header checksum and before it (where the
// header checksum covers it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/IoRuntime.h"
#include "io/VTCmd.h"

using namespace vtpq5x;

namespace {

using Table = std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)>;

TEST(FrameChecksum, DataSumsInEitherHeaderOrder) {
  struct Order {
    const char* header;
    bool dataFirst;
  };
  const Order orders[] = {
      {"{<FN:Magic;DA:AA.55><FN:DataLen;DT:I2><FN:HdrChksum;DT:Hex;DL:2><FN:DataChksum;DT:Hex;DL:2;BO:BE>}", false},
      {"{<FN:Magic;DA:AA.55><FN:DataLen;DT:I2><FN:DataChksum;DT:Hex;DL:2;BO:BE><FN:HdrChksum;DT:Hex;DL:2>}", true},
  };
  for (const Order& o : orders) {
    const std::string text = std::string("$<T>$\r\n") + o.header + "\r\n{P#A:8##[FN:DataLen;DT:I2][FN:Data;DL:0]}\r\n";
    Table t{InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())), FreeCmdParseAll};
    ASSERT_TRUE(t);
    CVTCmd& cmd = *t->m_vtCmdParse.at("P");
    for (size_t n : {1u, 63u, 64u, 65u, 130u, 1031u}) {
      SCOPED_TRACE(::testing::Message() << "data first " << o.dataFirst << ", " << n << " bytes");
      std::vector<uint8_t> data(n);
      for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(200 + i * 37);
      CCustomData value;
      value.SetData("Data", data.data(), static_cast<int32_t>(n), true, false);
      CustomDataList values{&value};
      uint8_t* frame = nullptr;
      int32_t len = 0;
      cmd.GenerateCmdHexStr(&values, &frame, &len, true);
      ASSERT_NE(frame, nullptr);
      std::vector<uint8_t> got(frame, frame + len);
      delete[] frame;

      uint32_t dataSum = 0;
      for (uint8_t b : data) dataSum += b;
      const uint8_t ds[2] = {static_cast<uint8_t>(dataSum >> 8), static_cast<uint8_t>(dataSum)};  // big-endian
      std::vector<uint8_t> want{0xAA, 0x55, static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8)};
      if (o.dataFirst) want.insert(want.end(), ds, ds + 2);
      uint32_t hdrSum = 0;
      for (uint8_t b : want) hdrSum += b;
      want.push_back(static_cast<uint8_t>(hdrSum));
      want.push_back(static_cast<uint8_t>(hdrSum >> 8));
      if (!o.dataFirst) want.insert(want.end(), ds, ds + 2);
      want.insert(want.end(), data.begin(), data.end());
      EXPECT_EQ(got, want);
    }
  }
}

}  // namespace
