// Command-table parser: line rules, sections and headers, field groups.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "io/VTCmd.h"

using namespace vtpq5x;

namespace {

std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> Parse(const std::string& text) {
  return {InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())), FreeCmdParseAll};
}

const CVTCmd* Find(const CmdParseAll* t, const std::string& name) {
  if (!t) return nullptr;
  auto it = t->m_vtCmdParse.find(name);
  return it == t->m_vtCmdParse.end() ? nullptr : it->second.get();
}

}  // namespace

TEST(CmdParse, FourAndFivePartDefinitions) {
  auto t = Parse("{X#A:64#C:01.02#[FN:P;DL:1]}\r\n{0#Y#A:64#C:01#[FN:P]}");
  ASSERT_TRUE(t);
  const CVTCmd* x = Find(t.get(), "X");
  ASSERT_TRUE(x);
  EXPECT_TRUE(x->m_bUseHeader);
  EXPECT_EQ(x->m_sAnswerLen, "64");
  EXPECT_EQ(x->m_sCode, "0102");
  ASSERT_EQ(x->m_vtFields.size(), 1u);
  EXPECT_EQ(x->m_vtFields[0]->m_sFillName, "P");
  EXPECT_EQ(x->m_vtFields[0]->m_nType, kFieldText);
  EXPECT_EQ(x->m_vtFields[0]->m_sDataLen, "1");
  const CVTCmd* y = Find(t.get(), "Y");
  ASSERT_TRUE(y);
  EXPECT_FALSE(y->m_bUseHeader);
  EXPECT_FALSE(y->m_pHeader);
}

TEST(CmdParse, LinesThatAreNoCommand) {
  struct Case {
    const char* line;
    bool kept;
  } cases[] = {
      {"{X#A:64#C:01#}", false},                 // no field group
      {"{Xxxxxx}", false},                       // one part
      {"{ab}", false},                           // last brace before position 6
      {"{Xy#A:1#C:01#[FN:P]} // note", true},    // comment behind the brace
      {"// {Xy#A:1#C:01#[FN:P]}", false},        // comment before the brace
      {"{Xy#A:1#C:01#[FN:P]//x}", false},        // comment inside the braces
      {"{Xy#A:1#C:01#[FN:P]}\n{Zz#A:1#C:01#[FN:Q]}", true},  // a lone LF ends no line
  };
  for (const Case& c : cases) {
    auto t = Parse(c.line);
    EXPECT_EQ(static_cast<bool>(t), c.kept) << c.line;
  }
  // The lone LF keeps both braces on one line: only the first definition counts.
  auto t = Parse("{Xy#A:1#C:01#[FN:P]}\n{Zz#A:1#C:01#[FN:Q]}");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->m_vtCmdParse.size(), 1u);
}

TEST(CmdParse, SectionsScopeTheirHeader) {
  const std::string text =
      "$<Head>$\r\n"
      "{<FN:Magic;DA:AA.55><FN:Cmd;DT:Hex;DL:2>}\r\n"
      "{A1#A:8#C:0A01#[FN:P;DL:1]}\r\n"
      "{A2#A:8#C:0A02#[FN:P;DL:1]}\r\n"
      "$</Head>$\r\n"
      "{A3#A:8#C:0A03#[FN:P;DL:1]}\r\n";
  auto t = Parse(text);
  ASSERT_TRUE(t);
  const CVTCmd* a1 = Find(t.get(), "A1");
  const CVTCmd* a2 = Find(t.get(), "A2");
  const CVTCmd* a3 = Find(t.get(), "A3");
  ASSERT_TRUE(a1 && a2 && a3);
  ASSERT_TRUE(a1->m_pHeader);
  EXPECT_TRUE(a1->m_bOwnHeader);
  EXPECT_EQ(a1->m_pHeader, a2->m_pHeader);
  EXPECT_FALSE(a2->m_bOwnHeader);
  EXPECT_EQ(a1->m_pHeader->m_sName, "Head");
  EXPECT_FALSE(a3->m_pHeader);
  const auto& magic = *a1->m_pHeader->m_vtFields[0];
  EXPECT_EQ(magic.m_nType, kFieldHex);
  EXPECT_EQ(magic.m_sDataLen, "2");
  EXPECT_EQ(magic.m_sDefData, "AA55");
}

TEST(CmdParse, SecondHeaderReplacesFirstAndUnusedHeaderIsReleased) {
  const std::string text =
      "$<S>$\r\n"
      "{<FN:Magic;DA:11>}\r\n"
      "{<FN:Magic;DA:22.33>}\r\n"
      "{B1#A:8#C:01#[FN:P]}\r\n"
      "$<T>$\r\n"
      "{<FN:Magic;DA:44>}\r\n"
      "$<U>$\r\n"
      "{B2#A:8#C:01#[FN:P]}\r\n";
  auto t = Parse(text);
  ASSERT_TRUE(t);
  const CVTCmd* b1 = Find(t.get(), "B1");
  ASSERT_TRUE(b1 && b1->m_pHeader);
  EXPECT_EQ(b1->m_pHeader->m_vtFields[0]->m_sDefData, "2233");
  EXPECT_FALSE(Find(t.get(), "B2")->m_pHeader);
}

TEST(CmdParse, DuplicateNameKeepsLaterAndSharedHeaderSurvives) {
  // The first command owns the header; replacing it must not free the header
  // that the second command still points to.
  const std::string text =
      "$<H>$\r\n"
      "{<FN:Magic;DA:AA.55><FN:SeqNo;DT:Hex;DL:1>}\r\n"
      "{D#A:8#C:01#[FN:P;DL:1]}\r\n"
      "{E#A:8#C:02#[FN:P;DL:1]}\r\n"
      "{D#A:9#C:03#[FN:Q;DL:1]}\r\n";
  auto t = Parse(text);
  ASSERT_TRUE(t);
  const CVTCmd* d = Find(t.get(), "D");
  const CVTCmd* e = Find(t.get(), "E");
  ASSERT_TRUE(d && e);
  EXPECT_EQ(d->m_sCode, "03");
  ASSERT_TRUE(e->m_pHeader);
  EXPECT_EQ(e->m_pHeader->m_vtFields[0]->m_sDefData, "AA55");
  EXPECT_EQ(d->m_pHeader, e->m_pHeader);
}

TEST(CmdParse, FieldGroups) {
  struct Case {
    const char* group;
    int type;
    const char* len;
    const char* def;
    bool minus;
    const char* fill;
  } cases[] = {
      {"[FN:V;DT:Hex;DL:4]", kFieldHex, "4", "00000000", false, "V"},
      {"[FN:V;DT:Hex;DL:4;DA:0102]", kFieldHex, "2", "0102", false, "V"},
      {"[FN:V;DT:-I2]", kFieldInteger, "2", "", true, "V"},
      {"[FN:V;DT:I8]", kFieldInteger, "8", "", false, "V"},
      {"[FN:V;DT:F4]", kFieldFloat, "4", "", false, "V"},
      {"[FN:V;DT:Bool]", kFieldText, "1", "", false, "V"},
      {"[FN:V;DT:String;DL:0]", kFieldString, "0", "", false, "V"},
      {"[FN :V]", kFieldText, "1", "", false, ""},
      {"[FN: V]", kFieldText, "1", "", false, " V"},
      {"[FN:V;FN:W;:x;DL]", kFieldText, "1", "", false, "W"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CCmdDataField> f(CreateCmdDataField(c.group, "[", "]"));
    ASSERT_TRUE(f) << c.group;
    EXPECT_EQ(f->m_nType, c.type) << c.group;
    EXPECT_EQ(f->m_sDataLen, c.len) << c.group;
    EXPECT_EQ(f->m_sDefData, c.def) << c.group;
    EXPECT_EQ(f->m_bMinus, c.minus) << c.group;
    EXPECT_EQ(f->m_sFillName, c.fill) << c.group;
  }
  EXPECT_FALSE(CreateCmdDataField("[]", "[", "]"));
  EXPECT_FALSE(CreateCmdDataField("no marks", "[", "]"));
  // An empty group is passed over for the next one.
  std::unique_ptr<CCmdDataField> f(CreateCmdDataField("[  ][FN:Z]", "[", "]"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->m_sFillName, "Z");
}

// A width no frame can carry is refused before any default is made for it,
// so a damaged table fails cleanly instead of building gigabytes of text.
TEST(CmdParse, FieldWidthBeyondTheLargestFrameIsRefused) {
  struct Case {
    const char* group;
    bool kept;
  } cases[] = {
      {"[FN:P;DT:Hex;DL:1718988729]", false},
      {"[FN:P;DT:Hex;DL:1073741824;DA:]", false},
      {"[FN:P;DT:String;DL:1073741824]", false},
      {"[FN:P;DT:String;DL:1073741823]", true},
      {"[FN:P;DL:2147483647]", false},
      {"[FN:P;DT:Hex;DL:16]", true},
      // A zero default made from the width alone stays near the table's size.
      {"[FN:P;DT:Hex;DL:0859494364]", false},
      {"[FN:P;DT:Hex;DL:1048577]", false},
      {"[FN:P;DT:Hex;DL:1048576]", true},
      {"[FN:P;DT:Hex;DL:0859494364;DA:0102]", true},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CCmdDataField> f(CreateCmdDataField(c.group, "[", "]"));
    EXPECT_EQ(static_cast<bool>(f), c.kept) << c.group;
  }
  EXPECT_FALSE(Parse("{0#X#A:1#C:01#[FN:P;DT:Hex;DL:1718988729]}\r\n"));
  // A table holding such a field is refused whole, sound commands beside it
  // included: a command that lost a field would build wrong frames.
  EXPECT_FALSE(Parse("{0#X#A:1#C:01#[FN:P;DL:1][FN:Q;DT:Hex;DL:1718988729]}\r\n{0#Y#A:1#C:02#[FN:P;DL:1]}\r\n"));
  EXPECT_FALSE(Parse("{0#Y#A:1#C:02#[FN:P;DL:1]}\r\n{0#X#A:1#C:01#[FN:P;DT:String;DL:1073741824]}\r\n"));
}

// Header fields take no value: a sequence number (or any header field) is
// made from its width alone, so it keeps to the bound of such bytes.
TEST(CmdParse, HeaderFieldsBeyondTheMadeBytesBoundRefuseTheTable) {
  const std::string command = "{VQ4100_S_GetPrtStatus#A:0#C:10.01.00.00#[FN:DataLen;DT:I4]}\r\n";
  struct Case {
    const char* header;
    bool loads;
  } cases[] = {
      {"{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:String;DL:800000000><FN:DataLen;DT:I4>}", false},
      {"{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:String;DL:1048577><FN:DataLen;DT:I4>}", false},
      {"{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:String;DL:1048568><FN:DataLen;DT:I4>}", true},
      {"{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:String;DL:1048569><FN:DataLen;DT:I4>}", false},
      // Fields each within the bound, the header as a whole beyond it.
      {"{<FN:Cmd;DT:Hex;DL:4><FN:A;DT:String;DL:600000><FN:B;DT:String;DL:600000><FN:DataLen;DT:I4>}", false},
      {"{<FN:Cmd;DT:Hex;DL:4><FN:Pad;DT:String;DL:1048577><FN:DataLen;DT:I4>}", false},
      {"{<FN:Cmd;DT:Hex;DL:4><FN:Pad;DA:01><FN:DataLen;DT:I8;DL:1048577>}", true},  // I8 is 8 wide
      {"{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:Hex;DL:1><FN:DataLen;DT:I4>}", true},
  };
  for (const Case& c : cases) {
    auto t = Parse("$<VQ4100>$\r\n" + std::string(c.header) + "\r\n" + command);
    EXPECT_EQ(static_cast<bool>(t), c.loads) << c.header;
    // A wide field in a command's own list may be filled by a value.
    if (t) EXPECT_TRUE(Find(t.get(), "VQ4100_S_GetPrtStatus")->HasHeader()) << c.header;
  }
  EXPECT_TRUE(Parse("{0#X#A:1#C:01#[FN:P;DT:String;DL:800000000]}\r\n"));
}

TEST(CmdParse, MarkersAndFiles) {
  // Text in memory: only what stands between the markers is read.
  auto t = Parse("{Out#A:1#C:01#[FN:P]}\r\n++CmdParse++\r\n{In1#A:1#C:01#[FN:P]}\r\n--CmdParse--\r\n");
  ASSERT_TRUE(t);
  EXPECT_TRUE(Find(t.get(), "In1"));
  EXPECT_FALSE(Find(t.get(), "Out"));
  // Markers in the wrong order: the whole text is parsed.
  auto w = Parse("--CmdParse--\r\n{Out#A:1#C:01#[FN:P]}\r\n++CmdParse++\r\n");
  ASSERT_TRUE(w);
  EXPECT_TRUE(Find(w.get(), "Out"));
  // Nothing usable.
  EXPECT_FALSE(Parse("// only a comment\r\n"));
  EXPECT_FALSE(Parse("$<Sec>$\r\n"));

  std::vector<std::string> lines;
  EXPECT_EQ(ReadFileLines("/nonexistent/dir/VTPQ5x_Img", nullptr, 0, lines), 108u);
  // A directory in place of the file: no size can be taken from its end.
  EXPECT_EQ(ReadFileLines("/tmp", nullptr, 0, lines), 108u);
  EXPECT_TRUE(lines.empty());
  char path[] = "/tmp/pq5x_cmdparse_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  const char body[] = "{FromFile#A:1#C:01#[FN:P]}\r\n";
  ASSERT_EQ(write(fd, body, sizeof body - 1), static_cast<ssize_t>(sizeof body - 1));
  close(fd);
  lines.clear();
  EXPECT_EQ(ReadFileLines(path, nullptr, 0, lines), 0u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "{FromFile#A:1#C:01#[FN:P]}");
  unlink(path);
}
