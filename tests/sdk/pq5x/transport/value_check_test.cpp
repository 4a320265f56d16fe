// The value rules, the presence check and the element box check.
#include "transport_env.h"

using namespace transtest;

namespace {

using ValueCheck = TransportEnv;

TEST_F(ValueCheck, RuleTable) {
  struct Case {
    int32_t rule;
    const char* value;
    bool refused;
  } cases[] = {
      {46, "0", true},        {46, "", false},        {46, "12.4", false},    {46, "12.5", true},
      {46, "2.500", false},   {46, "13", true},       {46, "abc", true},      {0, "01", true},
      {0, "1", false},        {0, "true", true},      {0, "2", true},         {5, "1.0", true},
      {5, "2", false},        {47, "255,0,0", false}, {47, "255,0", true},    {47, "256,0,0", true},
      {47, "1,2,3,4", true},  {47, ",,", false},      {48, "1,0", false},     {48, "0,1", false},
      {48, "2,0", true},      {48, ",", false},       {34, "-1", true},       {34, "32767", false},
      {34, "32768", true},    {52, "2", true},        {52, "3", true},        {52, "4", false},
      {52, "0", false},       {52, "-4", true},       {63, "0", true},        {63, "5", false},
      {21, "8.0", true},      {21, "8", false},       {10, "123.4", false},   {10, "x1", true},
      {17, "portrait", false}, {17, "Portrait", true}, {19, "Char", false},  {54, "Back", false},
      {50, "CreateMask", false}, {56, "-20", false},  {56, "20.01", true},    {23, "0.99", true},
      {3, "5.0000001", false}, {30, "101", true},     {39, "-64", false},     {39, "-65", true},
      {51, "180", false},     {18, "180", false},     {44, "3", true},        {99, "7", false},
      // Unsigned readings by value: past 32 bits is out of range, not wrapped.
      {30, "4294967297", true}, {32, "4294967296", true}, {32, "0000000000015", false}, {35, "-1", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValueOutOfRange(c.rule, c.value, "Key"), c.refused) << c.rule << " " << c.value;
    VTGetDetailMsg();
  }
}

TEST_F(ValueCheck, MessagesNameKeyAndValue) {
  EXPECT_TRUE(IsValueOutOfRange(46, "0", "DestPos"));
  EXPECT_EQ(VTGetDetailMsg(), "The key[DestPos]:value[0] out of range.");
  EXPECT_TRUE(IsValueOutOfRange(46, "ab", "DestPos"));
  EXPECT_EQ(VTGetDetailMsg(), "The key[DestPos]:value[ab] json field is not a number.");
  EXPECT_TRUE(IsCheckStrErrorAndFieldLog("", "DestPos", 0));
  EXPECT_EQ(VTGetDetailMsg(), "The [DestPos] josn field is Empty.");
  EXPECT_TRUE(IsCheckStrErrorAndFieldLog("$NotItem$", "DestPos", 0));
  EXPECT_EQ(VTGetDetailMsg(), "The [DestPos] josn field is Empty.");
  EXPECT_TRUE(IsCheckStrErrorAndFieldLog("x", "DestPos", 1));
  EXPECT_EQ(VTGetDetailMsg(), "The key[DestPos]:value[x] json field is not a number.");
  EXPECT_FALSE(IsCheckStrErrorAndFieldLog("x", "DestPos", 0));
  EXPECT_FALSE(IsCheckStrErrorAndFieldLog("-1.5", "DestPos", 1));
}

TEST_F(ValueCheck, BoxAgainstTheCard) {
  struct Case {
    const char *x, *y, *w, *h;
    int32_t swap;
    bool refused;
  } cases[] = {
      {"0", "0", "85.6", "53.98", 0, false}, {"-2.5", "0", "10", "10", 0, true},
      {"0", "0", "90", "10", 0, true},       {"-2", "0", "89", "10", 0, true},
      {"", "0", "10", "10", 0, true},        {"-1", "-1", "87", "55", 0, false},
      {"0", "0", "53.98", "85.6", 1, false}, {"0", "0", "85.6", "53.98", 1, true},
      // Texts that read as no number lie outside every bound.
      {"nan", "0", "10", "10", 0, true},     {"0", "-nan", "10", "10", 0, true},
      {"0", "0", "nan", "10", 0, true},      {"0", "0", "10", "inf", 0, true},
      {"-inf", "0", "10", "10", 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsXYWHOutOfRange(thread, c.swap, c.x, c.y, c.w, c.h), c.refused) << c.x << " " << c.w;
    VTGetDetailMsg();
  }
  EXPECT_TRUE(IsXYWHOutOfRange(thread, 0, "-2", "0", "89", "10"));
  EXPECT_EQ(VTGetDetailMsg(), "The parameter out of range. x:-2.00 y:0.00 dw(85.60):89.00 dh(53.98):10.00.");
}

}  // namespace
