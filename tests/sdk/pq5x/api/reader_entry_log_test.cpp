// The entry lines of the card-reader exports: every argument by its name and
// type in the order the export declares them; a MIFARE key and the block
// data written (a sector trailer carries keys) only by their length. Read
// from the plain-text log of a private copy of the library at INFO.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OwnNetns.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

// Calls the reader exports with chosen argument values, then looks for those values in the text
// the library logged. The reader calls' results are ignored, because a failing call still leaves
// its entry line. Clean-up has to succeed before the log is read, and the log must be read while
// lib is alive, since its destructor removes the folder. The expected texts repeat the values
// passed in the calls, so changing a call means changing its rows as well.
TEST(ReaderEntryLog, EveryArgumentByNameAndTypeKeysMasked) {
  simnet::OwnLockDirectory();
  apitest::PrivateLib lib({{"<Level>3</Level>", "<Level>4</Level>"}});
  ASSERT_TRUE(lib.so);
// The name serves twice: decltype takes the signature from the public header without linking to
// it, and the string finds the symbol in the private copy.
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;

  // Twelve hex digits spell a six-byte key, so one text serves both modes: with iIsStrHex 1 the
  // entry must report 12 bytes, with 0 it must report 6.
  const char key[] = "A0A1A2A3A4A5";
  const char block[] = "B0B1B2B3B4B5FF078069C0C1C2C3C4C5";
  char readerKey[64] = "no-such-reader";
  char snr[32] = {};
  unsigned int snrLen = sizeof snr;
  unsigned char reset[64] = {}, reply[64] = {}, tracks[3][128] = {};
  // The export declares this length as unsigned char *, so the capacity given here may not exceed
  // 255.
  unsigned char resetLen = sizeof reset;
  unsigned int replyLen = sizeof reply, trackLen[3] = {128, 128, 128};
  unsigned char apdu[] = {0x00, 0xA4, 0x04, 0x00};
  char data[40] = {};
  // The calls fail in the reader layer (no such reader): the entry line is
  // written before that.
  VT(VTPQ5x_RW_Open)(2, 1, 0, "SlotA", readerKey);
  // iMode and iIsStrHex both get 1, so their names in the expected text tell them apart; slot 2
  // and card type 3 differ by value too.
  VT(VTPQ5x_RW_FindCard)(readerKey, 1, 1, 2, 3, snr, &snrLen);
  VT(VTPQ5x_RW_CPU_Reset)(readerKey, 1, 4, reinterpret_cast<char*>(reset), &resetLen);
  VT(VTPQ5x_RW_CPU_APDU)(readerKey, 0, 5, apdu, 4, reply, &replyLen);
  // The key type is logged in decimal, so 0x60 here is expected as 96 and 0x61 below as 97.
  VT(VTPQ5x_RW_M1_Verify)(readerKey, 1, 0x60, 4, reinterpret_cast<unsigned char*>(const_cast<char*>(key)));
  VT(VTPQ5x_RW_M1_Verify)(readerKey, 0, 0x61, 5, reinterpret_cast<unsigned char*>(const_cast<char*>(key)));
  VT(VTPQ5x_RW_M1_Read)(readerKey, 1, 6, data);
  // With four blocks to a sector, 7 and 11 are the last blocks of sectors 1 and 2, the trailers
  // that hold keys.
  VT(VTPQ5x_RW_M1_Write)(readerKey, 1, 7, block);
  VT(VTPQ5x_RW_M1_Write)(readerKey, 0, 11, block);
  VT(VTPQ5x_RW_Mag_Read)(readerKey, 9, tracks[0], &trackLen[0], tracks[1], &trackLen[1], tracks[2], &trackLen[2]);
  VT(VTPQ5x_RW_Mag_Write)(readerKey, 8, tracks[0], 3, tracks[1], 4, tracks[2], 5);
  VT(VTPQ5x_RW_Mag_SetImpedance)(readerKey, 1);
  VT(VTPQ5x_RW_Close)(readerKey);
  ASSERT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT

  // The files are joined in directory order, which is unspecified, so the checks below look within
  // single lines and never compare positions between files.
  const std::string log = lib.Written();
  // Addresses change from run to run, so a row stops at a pointer and the next row for that export
  // resumes after it. FindCard takes three rows for this reason.
  const struct {
    const char* function;
    const char* entry;  // the text after ">>function"; a pointer ends at "@0x"
  } cases[] = {
      {"VTPQ5x_RW_Open", "(char cVendor:2,char cConnMode:1,char cIsOpenBeep:0,const char * pSzCustomInfo@SlotA,"
                         "char * pSzKey@0x"},
      {"VTPQ5x_RW_FindCard", "(char * pSzKey@0x"},
      {"VTPQ5x_RW_FindCard", ",int iMode:1,int iIsStrHex:1,unsigned char ucSlotNum:2,unsigned char ucCardtype:3,"
                             "char * pSnr@0x"},
      {"VTPQ5x_RW_FindCard", ",unsigned int * pUiSnrLen@0x"},
      {"VTPQ5x_RW_CPU_Reset", ",int iIsStrHex:1,unsigned char ucCardtype:4,char * pResetInfo@0x"},
      {"VTPQ5x_RW_CPU_Reset", ",unsigned char * pUcResetInfolen@0x"},
      {"VTPQ5x_RW_CPU_APDU", ",int iIsStrHex:0,unsigned char ucCardtype:5,unsigned char * pUcSAPDU@0x"},
      {"VTPQ5x_RW_CPU_APDU", ",unsigned int uiSAPDULen:4,unsigned char * pUcRAPDU@0x"},
      {"VTPQ5x_RW_CPU_APDU", ",unsigned int * pUiRAPDULen@0x"},
      {"VTPQ5x_RW_M1_Verify", ",int iIsStrHex:1,unsigned char ucPwdType:96,unsigned char ucAddr:4,"
                              "secret pSzPassbuff@***(12 bytes))"},
      {"VTPQ5x_RW_M1_Verify", ",int iIsStrHex:0,unsigned char ucPwdType:97,unsigned char ucAddr:5,"
                              "secret pSzPassbuff@***(6 bytes))"},
      {"VTPQ5x_RW_M1_Read", ",int iIsStrHex:1,unsigned char ucAddr:6,char * pSzData@0x"},
      {"VTPQ5x_RW_M1_Write", ",int iIsStrHex:1,unsigned char ucAddr:7,secret pSzData@***(32 bytes))"},
      {"VTPQ5x_RW_M1_Write", ",int iIsStrHex:0,unsigned char ucAddr:11,secret pSzData@***(16 bytes))"},
      {"VTPQ5x_RW_Mag_Read", ",unsigned char ucTimeout:9,unsigned char * pTrack1Data@0x"},
      {"VTPQ5x_RW_Mag_Read", ",unsigned int * pTrack1Len@0x"},
      {"VTPQ5x_RW_Mag_Read", ",unsigned int * pTrack3Len@0x"},
      {"VTPQ5x_RW_Mag_Write", ",unsigned char ucTimeout:8,unsigned char * pTrack1Data@0x"},
      {"VTPQ5x_RW_Mag_Write", ",unsigned int uiTrack1Len:3,unsigned char * pTrack2Data@0x"},
      {"VTPQ5x_RW_Mag_Write", ",unsigned int uiTrack3Len:5)"},
      {"VTPQ5x_RW_Mag_SetImpedance", ",unsigned char ucMode:1)"},
      {"VTPQ5x_RW_Close", "(char * pSzKey@0x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    // One entry line of that export holds the text.
    bool found = false;
    const std::string head = std::string(">>") + c.function;
    // An export called twice has several entry lines: the 6-byte row of M1_Verify fails on the
    // first call's line and must go on to the second.
    for (size_t at = log.find(head); at != std::string::npos && !found; at = log.find(head, at + 1)) {
      // Cutting at the line end keeps another export's arguments from satisfying the row. The last
      // line may lack a newline, and then the rest of the text is taken.
      const size_t end = log.find('\n', at);
      found = log.substr(at, end == std::string::npos ? std::string::npos : end - at).find(c.entry) !=
              std::string::npos;
    }
    EXPECT_TRUE(found) << c.entry;
  }
  EXPECT_EQ(log.find(">>VTPQ5x_RW_FindCard()"), std::string::npos);
  // The masked rows prove what the entry lines show; this search covers the whole joined log, so
  // the full texts may not turn up on other lines either.
  for (const char* secret : {key, block})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
