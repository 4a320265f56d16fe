// The basic settings groups through the JSON entry of the real library: the
// VQ4100's own group commands, the bytes written read back from the simulated
// printer.
#include "groups_env.h"

namespace statustest {
namespace {

using namespace groups;

// Read first, then write: the values set and checked here are the starting point for the write
// cases, which would mean something else on a fresh printer.
TEST_F(StatusTest, FunctionGroupOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  // The names are the printer's fields, and several differ from the JSON keys: SleepTime is
  // SleepCountdown, CheckCard is UpperCardFeederEmptyCheck, CardFull is RightCardReciverFullCheck
  // and ResetCardEject is NoCardEjectOnInit.
  const std::pair<const char*, int> state[] = {{"Language", 1},  {"Buzzer", 1},   {"SleepTime", 30},
                                               {"LCDLight", 50}, {"CheckCard", 0}, {"CardFull", 1},
                                               {"HoldingCardOnExit", 0}, {"ResetCardEject", 1}};
  for (auto& s : state) sim.SetState(s.first, s.second);
  const Reply r = Call(Req("BasicSettings_Func", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"Language\t1", "Buzzer\t1", "SleepCountdown\t30", "LCDLight\t50", "UpperCardFeederEmptyCheck\t0",
                     "RightCardReciverFullCheck\t1", "HoldingCardOnExit\t0", "NoCardEjectOnInit\t1"}));
  // The cases run in order on one printer, and each starts from what the last one left. SleepTime
  // 60 from the fifth case is the 3C that the empty "Params" of the last one sends back, and
  // Language "1.6", stored as 2, is why "2" counts as unchanged after it. Buzzer refuses "1.0", so
  // a fraction is not taken for every key. Inserting or moving a case can change what later ones
  // expect.
  RunWrites(sim, "BasicSettings_Func",
            {{R"({"SleepCountdown":"121"})", 10700, "The key[SleepCountdown]:value[121] out of range.", {}, false},
             // A bad value stops the valid ones as well.
             {R"({"Buzzer":"0","Language":"3"})", 10700, "The key[Language]:value[3] out of range.",
              {{"Buzzer", "01"}}, false},
             {R"({"Buzzer":"1.0"})", 10700, "The key[Buzzer]:value[1.0] out of range.", {}, false},
             {R"({"Buzzer":"x"})", 10700, "The key[Buzzer]:value[x] json field is not a number.", {}, false},
             {R"({"SleepCountdown":"60"})", 0, "",
              {{"SleepTime", PyPack("<B", "60")}, {"Language", "01"}, {"CardFull", "01"}, {"ResetCardEject", "01"}},
              true},
             {R"({"Language":"1.6"})", 0, "", {{"Language", "02"}}, true},
             // Every key as it stands: nothing goes out.
             {R"({"Language":"2","Buzzer":"1","SleepCountdown":"60","LCDLight":"50","UpperCardFeederEmptyCheck":"0",)"
              R"("RightCardReciverFullCheck":"1","HoldingCardOnExit":"0","NoCardEjectOnInit":"1"})",
              0, "", {}, false},
             // No key at all: the values just read go back.
             {R"({})", 0, "", {{"SleepTime", "3C"}}, true}});
}

TEST_F(StatusTest, CardGroupOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  sim.SetState("LoadCardMode", 2);
  // The decurl times are held in tenths: 25 is read as "2.5" and 7 as "0.7".
  sim.SetState("DecurlTime_F", 25);
  sim.SetState("DecurlTime_B", 7);
  sim.SetState("CardType", 1);
  // The heater list has eight entries of two bytes, speed at the even index and temperature at the
  // odd one as an offset from 202. For i = 3, TP6 = 13 and TP7 = 3 give "Card1/13/205". The first
  // entry takes -50, which is 152, to cover a negative offset.
  for (int i = 0; i < 8; ++i) {
    sim.SetState("TP" + std::to_string(2 * i), 10 + i);
    sim.SetState("TP" + std::to_string(2 * i + 1), i == 0 ? -50 : i);
  }
  const Reply r = Call(Req("BasicSettings_Card", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  // Keys in order, and the heater list's items, as Python reads them.
  EXPECT_EQ(PyDetail(r.text),
            (Strings{"LoadCardMode=2", "ExitForStdCard=0", "ExitForErrorCard=0", "CardEjectSide=0", "DecurlTime_F=2.5",
                     "DecurlTime_B=0.7", "CardType=1",
                     "CardTypePara=PVC/10/152,PET/11/203,PET-G/12/204,Card1/13/205,Card2/14/206,Card3/15/207,"
                     "Card4/16/208,Card5/17/209",
                     "CardThickness=0", "AccurateTempCtrl=0", "LoadCardMode_Desc=" + Desc(r.text, "LoadCardMode_Desc"),
                     "ExitForStdCard_Desc=" + Desc(r.text, "ExitForStdCard_Desc"),
                     "ExitForErrorCard_Desc=" + Desc(r.text, "ExitForErrorCard_Desc"),
                     "CardEjectSide_Desc=" + Desc(r.text, "CardEjectSide_Desc"),
                     "CardType_Desc=" + Desc(r.text, "CardType_Desc")}));
  // The list above takes its descriptions from the reply itself and so checks just their presence
  // and place. Here the wording of one is fixed.
  EXPECT_EQ(Desc(r.text, "ExitForStdCard_Desc"), "Eject to the front");

  // These are the nine plain fields exactly as the printer holds them, without the heater list.
  // The decurl times are therefore "25" and "7", not the "2.5" and "0.7" that a read returns.
  const std::string same =
      R"("LoadCardMode":"2","ExitForStdCard":"0","ExitForErrorCard":"0","CardEjectSide":"0","DecurlTime_F":"25",)"
      R"("DecurlTime_B":"7","CardType":"1","CardThickness":"0","AccurateTempCtrl":"0")";
  // A heater item is matched by its name. Card2 is index 4, so speed 40 goes to TP8 as 28 hex, and
  // temperature 206 is the offset 4 already in TP9, which leaves nothing to send. In the long case
  // the speed for PVC is passed over (TP0 keeps 0A) and so is the item without a name, while Card1
  // takes 30 and 200 - 202 = -2. The refused values mark the limits: 5.1 for the decurl time, 151
  // for the temperature, 51 for the speed.
  RunWrites(sim, "BasicSettings_Card",
            {{R"({"DecurlTime_F":"5.1"})", 10700, "The key[DecurlTime_F]:value[5.1] out of range.", {}, false},
             {R"({"CardTypePara":[{"Name":"Card1","Temp":"151"}]})", 10700, "The key[Temp]:value[151] out of range.",
              {}, false},
             {R"({"CardTypePara":[{"Name":"Card2","Speed":"51"}]})", 10700, "The key[Speed]:value[51] out of range.",
              {}, false},
             // The raw field texts (decurl in tenths) as they stand: nothing sent.
             {"{" + same + "}", 0, "", {}, false},
             // The same with a heater item that changes a field: sent, the
             // nine kept as they are.
             {"{" + same + R"(,"CardTypePara":[{"Name":"Card2","Speed":"40"}]})", 0, "",
              {{"TP8", "28"}, {"DecurlTime_F", "19"}, {"DecurlTime_B", "07"}}, true},
             // ... and with heater items that change nothing: not sent.
             {"{" + same + R"(,"CardTypePara":[{"Name":"Card2","Speed":"40","Temp":"206"}]})", 0, "", {}, false},
             {R"({"DecurlTime_F":"2.5","CardTypePara":[{"Name":"PVC","Speed":"1"},{"Speed":"2"},)"
              R"({"Name":"Card1","Speed":"30","Temp":"200"}]})",
              0, "",
              {{"DecurlTime_F", PyPack("<B", "25")}, {"TP0", "0A"}, {"TP6", PyPack("<B", "30")},
               {"TP7", PyPack("<b", "-2")}},
              true},
             // One object counts as a list of one.
             {R"({"CardTypePara":{"Name":"Card5","Speed":"0","Temp":"212"}})", 0, "",
              {{"TP14", "00"}, {"TP15", PyPack("<b", "10")}}, true}});
  const Reply back = Call(Req("BasicSettings_Card", "0"));
  // Index 4 is DecurlTime_F, after the three mode keys and CardEjectSide. The "2.5" written came
  // back as "2.5", so writing and reading use the same scale.
  EXPECT_EQ(PyDetail(back.text)[4], "DecurlTime_F=2.5");
}

TEST_F(StatusTest, RibbonImageAndInterfaceGroupsOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  // A ribbon type of 99 has no description: the read still succeeds and RbnType_Desc stays in the
  // reply with an empty value.
  sim.SetState("RibbonType", 99);
  sim.SetState("RbnNearEnd", 10);
  sim.SetState("FilmNearEnd", 30);
  Reply r = Call(Req("BasicSettings_RibbonAndFilm", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  Strings got = Detail(PyRead(r.text));
  // The size is asserted, not just expected, because the next lines take the first three entries
  // and index 3 without a further check.
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(Strings(got.begin(), got.begin() + 3), (Strings{"RbnNearEnd\t10", "FilmNearEnd\t30", "RbnType_Desc\t"}));
  // The film type is not set here, so only the key is checked; rfind at position 0 is a test for
  // the beginning of the text.
  EXPECT_EQ(got[3].rfind("FilmType_Desc\t", 0), 0u);
  // A key that is not named keeps its value: writing RbnNearEnd 20 (14 hex) sends FilmNearEnd 30
  // (1E) along unchanged. Repeating both values then sends nothing.
  RunWrites(sim, "BasicSettings_RibbonAndFilm",
            {{R"({"RbnNearEnd":"101"})", 10700, "The key[RbnNearEnd]:value[101] out of range.", {}, false},
             {R"({"RbnNearEnd":"20"})", 0, "", {{"RbnNearEnd", "14"}, {"FilmNearEnd", "1E"}}, true},
             {R"({"RbnNearEnd":"20","FilmNearEnd":"30"})", 0, "", {}, false}});

  // Balances are signed bytes: -64 is still taken, -65 is not. In the last case both values are
  // bad and ColorBrightness comes first in the request, yet the message names CyanBalance, so the
  // order of the checks does not follow the request.
  RunWrites(sim, "BasicSettings_Image",
            {{R"({"YellowBalance":"-64","OverCoatBalance":"7"})", 0, "",
              {{"YBalance", PyPack("<b", "-64")}, {"OBalance", "07"}}, true},
             {R"({"YellowBalance":"-65"})", 10700, "The key[YellowBalance]:value[-65] out of range.", {}, false},
             {R"({"ColorBrightness":"4"})", 10700, "The key[ColorBrightness]:value[4] out of range.", {}, false},
             // The balances are checked before the brightness.
             {R"({"ColorBrightness":"9","CyanBalance":"70"})", 10700, "The key[CyanBalance]:value[70] out of range.",
              {}, false}});
  // Just the two values from the accepted write differ from 0; the refused writes left no trace.
  r = Call(Req("BasicSettings_Image", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"ColorBrightness\t0", "YellowBalance\t-64", "MagentaBalance\t0", "CyanBalance\t0", "BlackBalance\t0",
                     "Black2Balance\t0", "HeatSealBalance\t0", "IntervalBalance\t0", "SilverBalance\t0",
                     "WhiteBalance\t0", "FluorBalance\t0", "OverCoatBalance\t7"}));

  // The printer holds the address last byte first: 56 34 12 EF CD AB is read as AB-CD-EF-12-34-56.
  sim.SetFieldBytes("MACAddress", {0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB});
  RunWrites(sim, "BasicSettings_Interface",
            {{R"({"IPAllocType":"1","IPAddress":"192.168.1.10","NetTimeout":"32767"})", 0, "",
              {{"IPType", "80"}, {"IPAddress", PyPack("<I", "int(__import__('ipaddress').ip_address('192.168.1.10'))")}, {"NetTimeout", PyPack("<I", "32767")}},
              true},
             {R"({"IPAllocType":"2"})", 10700, "The key[IPAllocType]:value[2] out of range.", {}, false},
             {R"({"PrinterID":"16"})", 10700, "The key[PrinterID]:value[16] out of range.", {}, false},
             {R"({"NetTimeout":"32768"})", 10700, "The key[NetTimeout]:value[32768] out of range.", {}, false},
             // The address is not a write key.
             {R"({"MACAddress":"00-00-00-00-00-01"})", 0, "", {{"MACAddress", "563412EFCDAB"}}, true},
             // "1" never equals the field's raw 128: sent although nothing changes.
             {R"({"PrinterID":"0","USBID":"0","IPAllocType":"1","IPAddress":"192.168.1.10","SubnetMask":"0.0.0.0",)"
              R"("DefaultGateway":"0.0.0.0","NetTimeout":"32767"})",
              0, "", {{"IPType", "80"}}, true},
             {R"({"PrinterID":"0","USBID":"0","IPAllocType":"128","IPAddress":"192.168.1.10","SubnetMask":"0.0.0.0",)"
              R"("DefaultGateway":"0.0.0.0","NetTimeout":"32767"})",
              0, "", {}, false}});
  // The address set before the writes is still there, and the allocation type is shown as 1, not
  // as the raw 128.
  r = Call(Req("BasicSettings_Interface", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"PrinterID\t0", "USBID\t0", "IPAllocType\t1", "IPAddress\t192.168.1.10", "SubnetMask\t0.0.0.0",
                     "DefaultGateway\t0.0.0.0", "MACAddress\tAB-CD-EF-12-34-56", "NetTimeout\t32767"}));
  // Zero bytes in the address are its bytes too.
  sim.SetFieldBytes("MACAddress", {0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
  r = Call(Req("BasicSettings_Interface", "0"));
  // The one byte that is not zero is stored last and so comes first in the text.
  EXPECT_EQ(Val(PyRead(r.text), "RtnDetail|MACAddress"), "01-00-00-00-00-00");
}

}  // namespace
}  // namespace statustest
