// Status words, texts, sensors, identity and the reset refusal against the
// packet printer, translated through the shipped status tables.
#include <cstring>
#include <string>
#include <vector>

#include "OpsFixture.h"
#include "ops/T710StatusOps.h"
#include "runtime/T710Error.h"
#include "runtime/T710LocalText.h"

using namespace t710;

namespace {

// Adds nothing to OpsFixture and only groups the tests. The usual pattern is to set what the
// simulated printer answers through prt_, call an operation, then look at what was sent. Heads()
// and TakeRequests() empty the record, so each check covers only the calls made since the previous
// one.
class Status : public OpsFixture {};

// Stores v least significant byte first, as the packets carry it: 0x0102004D becomes 4D 00 02 01.
// Nothing checks the range, so at + 4 must not exceed the size of a.
void PutU32(std::vector<uint8_t>& a, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) a[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

TEST_F(Status, WordsTranslateThroughTheShippedTablesAndStopAtTheFirstMiss) {
    // The first three fields are the raw words, then come the expected code and the expected
    // outputs. The rows fix the lookup order as main, warning, error: with warning 0x77 the error
    // stays at 0x45, while with error 0x99 the warning has already become 2001.
    struct Case {
        uint32_t main, error, warning;
        int code;
        uint32_t wantMain, wantError, wantWarning;
    } cases[] = {
        {0x0102004D, 0x45, 0x45, 0, 1001, 3001, 2001},
        {0x104D, 0x05A00045, 0x01000045, 0, 1004, 3002, 2002},
        // An unknown main word: nothing translated.
        {0x0999004D, 0x45, 0x45, SDK_libVTRetransfer710_Status_MainStatusNotFound, 0x0999004D, 0x45, 0x45},
        // An unknown warning: the main word is already translated, the rest stay raw.
        {0x0102004D, 0x45, 0x77, SDK_libVTRetransfer710_Status_WarnStatusNotFound, 1001, 0x45, 0x77},
        {0x0102004D, 0x99, 0x45, SDK_libVTRetransfer710_Status_ErrorStatusNotFound, 1001, 0x99, 2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        prt_->SetStatus(c.main, 7, c.error, c.warning);
        // Cleared for each row, so a translated value left from the previous row cannot satisfy
        // the checks.
        unsigned int m = 0, s = 0, e = 0, w = 0;
        EXPECT_EQ(T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, &s, &e, &w, nullptr, nullptr, true), c.code);
        EXPECT_EQ(m, c.wantMain);
        EXPECT_EQ(e, c.wantError);
        EXPECT_EQ(w, c.wantWarning);
        EXPECT_EQ(s, 7u);  // never translated
        // The card-status query gives the same words.
        m = s = e = w = 0;
        unsigned int ext = 0;
        EXPECT_EQ(T710CheckStatusExOrg(&m, &s, &e, &w, &ext, true), c.code);
        EXPECT_EQ(m, c.wantMain);
        EXPECT_EQ(e, c.wantError);
        EXPECT_EQ(w, c.wantWarning);
        EXPECT_EQ(ext, 0u);  // 0 is not looked up
    }
    // Only one output given; none at all is refused before sending.
    prt_->SetStatus(0x0104004D, 0, 0x45, 0x45);
    // The outputs are optional one by one; the main word 0x0104004D alone comes back as 1002.
    unsigned int m = 0;
    EXPECT_EQ(T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, nullptr, nullptr, nullptr, nullptr, nullptr, true), 0);
    EXPECT_EQ(m, 1002u);
    // Empties the record first, so the check for no requests below speaks only of the two refused
    // calls.
    prt_->TakeRequests();
    EXPECT_EQ(T710CheckStatusOrg(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    EXPECT_EQ(T710CheckStatusExOrg(nullptr, nullptr, nullptr, nullptr, nullptr, true),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    EXPECT_TRUE(Heads().empty());
}

// The answer is 8 header bytes plus a payload of 28, the count stored at byte 4. Within the
// payload the main word is at 0, the error at 10, the card position at 20, the feeder byte at 21
// and the extended word at 23 to 26, so the count has to be at least 27 for all of them.
TEST_F(Status, ExtendedMainWordAndRawFields) {
    std::vector<uint8_t> a = Answer({0x1C, 0xAA, 0x8C}, 36);
    PutU32(a, 4, 28);
    PutU32(a, 8 + 0, 0x0102004D);
    PutU32(a, 8 + 10, 0x45);
    PutU32(a, 8 + 15, 0x45);
    PutU32(a, 8 + 23, 0x104D);
    // The position byte is handed over as it is, so 6 stays 6, whereas the feeder byte 2 below is
    // reduced to a 1.
    a[8 + 20] = 6;
    a[8 + 21] = 2;
    prt_->SetAnswer({0x1C, 0xAA, 0x8C}, a);
    unsigned int m = 0, ext = 0;
    EXPECT_EQ(T710CheckStatusExOrg(&m, nullptr, nullptr, nullptr, &ext, true), 0);
    EXPECT_EQ(m, 1001u);
    EXPECT_EQ(ext, 1004u);
    unsigned char pos = 0;
    EXPECT_EQ(T710PrtHaveCardExOrg(&pos), 0);
    EXPECT_EQ(pos, 6);
    int feeder = 0;
    EXPECT_EQ(T710IsFeederNoEmptyOrg(&feeder), 0);
    EXPECT_EQ(feeder, 1);  // byte 2 counts as "holds cards"
    // Only the extended word becomes unknown while the main word still translates, so the failure
    // must come from the extended one. It is looked up like a main word and shares its error code.
    PutU32(a, 8 + 23, 0x0888004D);
    prt_->SetAnswer({0x1C, 0xAA, 0x8C}, a);
    EXPECT_EQ(T710CheckStatusExOrg(&m, nullptr, nullptr, nullptr, &ext, true),
              static_cast<int>(SDK_libVTRetransfer710_Status_MainStatusNotFound));
}

TEST_F(Status, TextsComeFromTheTableOfTheirRange) {
    char text[64];
    // The library hands texts over in the ANSI encoding, so the UTF-8 literal is converted before
    // comparing, and the expected length is that of the converted bytes.
    const std::string ready = Utf8ToAnsi("打印机就绪");
    for (auto fn : {T710GetCheckStatusMsgOrg}) {
        // In and out: the capacity goes in, the text's length without terminator comes out. A
        // successful call overwrites it, so it is set again before the next one.
        int len = sizeof text;
        EXPECT_EQ(fn(1001, text, &len), 0);
        EXPECT_EQ(std::string(text), ready);
        EXPECT_EQ(len, static_cast<int>(ready.size()));
        // Exactly the text's length leaves no room for the terminator.
        len = static_cast<int>(ready.size());
        EXPECT_EQ(fn(1001, text, &len), static_cast<int>(SDK_libVTRetransfer710_COMM_GetStatMsgBufferTooLow));
        len = sizeof text;
        EXPECT_EQ(fn(8002, text, &len), 0);
        EXPECT_EQ(std::string(text), Utf8ToAnsi("副处理器错误"));
        // Codes without a text, among them 2000, one below the known warning 2001, and 0. They all
        // give the same error code, whatever range they are in.
        for (unsigned code : {1500u, 5000u, 2000u, 0u}) {
            len = sizeof text;
            EXPECT_EQ(fn(code, text, &len), static_cast<int>(SDK_libVTRetransfer710_Status_ErrorStatusNotFound)) << code;
        }
        EXPECT_EQ(fn(1001, nullptr, &len), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
        EXPECT_EQ(fn(1001, text, nullptr), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    }
    EXPECT_TRUE(Heads().empty());  // texts never ask the printer
}

TEST_F(Status, SensorWordDecidesCardInside) {
    // Each word has at most one bit set, which shows that 0x20, 0x08000000 and 0x40000000 each
    // suffice alone, while 0x100 does not count as a card.
    for (auto c : {std::pair<uint32_t, int>{0x20, 1}, {0x100, 0}, {0x08000000, 1}, {0x40000000, 1}, {0, 0}}) {
        std::vector<uint8_t> a = Answer({0x1D, 0x54, 0x02}, 16);
        // The sensor word starts at byte 9, so 0x08000000 puts its 08 in byte 12.
        PutU32(a, 9, c.first);
        prt_->SetAnswer({0x1D, 0x54, 0x02}, a);
        // Starts at 9, a value no row expects, so a flag that was not written fails in both
        // directions.
        unsigned char flag = 9;
        EXPECT_EQ(T710PrtHaveCardOrg(&flag), 0);
        EXPECT_EQ(flag, c.second) << std::hex << c.first;
    }
    const auto sent = prt_->TakeRequests();
    ASSERT_FALSE(sent.empty());
    // The whole request is compared here, since the operation sends four more bytes after the
    // three that select the answer.
    EXPECT_EQ(sent.back().bytes, (std::vector<uint8_t>{0x1D, 0x54, 0x02, 0xE0, 0x00, 0x00, 0x58}));
}

TEST_F(Status, IdentityPiecesInTheirOrder) {
    // The printer sends the PNP text fifth and the firmware sixth; the outputs take them the other
    // way round, as the expected array below shows.
    prt_->SetIdentity("A-name;B-maker;C-serial;D-date;E-pnp;F-firmware");
    char b[6][32];
    int l[6];
    for (int& x : l) x = 32;
    EXPECT_EQ(T710GetPrtInfoEXOrg(b[0], &l[0], b[1], &l[1], b[2], &l[2], b[3], &l[3], b[4], &l[4], b[5], &l[5]), 0);
    const char* want[6] = {"A-name", "B-maker", "C-serial", "D-date", "F-firmware", "E-pnp"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_STREQ(b[k], want[k]);
        EXPECT_EQ(l[k], static_cast<int>(std::strlen(want[k])));
    }
    // The lengths now hold the text sizes of the first call and have to become capacities again.
    for (int& x : l) x = 32;
    l[2] = 3;  // too small for the serial: the rest is still handled
    EXPECT_EQ(T710GetPrtInfoOrg(b[0], &l[0], b[1], &l[1], b[2], &l[2], b[3], &l[3], b[4], &l[4]),
              static_cast<int>(SDK_VQPL_LengthIsTooLow));
    // The refused piece reports the length it needs, 8 for the serial. The fifth length going from
    // 32 to 10 shows that the pieces after it were still processed.
    EXPECT_EQ(l[2], 8);
    EXPECT_STREQ(b[4], "F-firmware");
    EXPECT_EQ(l[4], 10);
    // Five pieces are a parse error even for the call with five outputs, because the answer must
    // hold all six.
    prt_->SetIdentity("A;B;C;D;E");
    for (int& x : l) x = 32;
    EXPECT_EQ(T710GetPrtInfoOrg(b[0], &l[0], b[1], &l[1], b[2], &l[2], b[3], &l[3], b[4], &l[4]),
              static_cast<int>(SDK_VQPL_InsParseError));
    prt_->TakeRequests();
    EXPECT_EQ(T710GetPrtInfoOrg(b[0], &l[0], b[1], &l[1], nullptr, &l[2], b[3], &l[3], b[4], &l[4]),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    EXPECT_TRUE(Heads().empty());
}

TEST_F(Status, SerialLengthsAndDevice) {
    prt_->SetSerial("ABCDEFGHIJKL");
    char sn[32] = {};
    // Room for the 12 characters and the terminator; one less is refused below.
    int len = 13;
    EXPECT_EQ(T710GetSNOrg(2, sn, &len), 0);
    EXPECT_STREQ(sn, "ABCDEFGHIJKL");
    EXPECT_EQ(len, 12);
    len = 12;
    EXPECT_EQ(T710GetSNOrg(5, sn, &len), static_cast<int>(SDK_VQPL_LengthIsTooLow));
    EXPECT_EQ(len, 12);
    // Devices 2 and 5 share the same three head bytes, and the refused call with 12 bytes of room
    // still asked the printer. Device 3 is refused before anything is sent.
    EXPECT_EQ(Heads(), (std::vector<std::string>{"1D5209", "1D5209"}));
    EXPECT_EQ(T710GetSNOrg(3, sn, &len), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_TRUE(Heads().empty());
}

TEST_F(Status, RibbonRemainingAndResetCheckTheStatusFirst) {
    std::vector<uint8_t> rem = Answer({0x1C, 0x41, 0x4F}, 40);
    // Byte 25 carries the ribbon's remainder and byte 27 the film's.
    rem[25] = 87, rem[27] = 250;
    prt_->SetAnswer({0x1C, 0x41, 0x4F}, rem);
    unsigned short r = 0, f = 0;
    prt_->SetStatus(0x0102004D, 0, 0x03A00045, 0x45);
    EXPECT_EQ(T710RbnAndFilmSurplusOrg(&r, &f), static_cast<int>(SDK_libVTRetransfer710_Status_Error));
    prt_->SetStatus(0x0103004D, 0, 0x45, 0x45);
    EXPECT_EQ(T710RbnAndFilmSurplusOrg(&r, &f), static_cast<int>(SDK_libVTRetransfer710_Status_Busy));
    // Both refusals sent only the status query, so the remaining amounts are not requested while
    // the printer reports an error or is busy.
    EXPECT_EQ(Heads(), (std::vector<std::string>{"1C415000", "1C415000"}));
    prt_->SetStatus(0x0104004D, 0, 0x45, 0x45);
    EXPECT_EQ(T710RbnAndFilmSurplusOrg(&r, &f), 0);
    EXPECT_EQ(r, 87);
    EXPECT_EQ(f, 250);
    EXPECT_EQ(Heads(), (std::vector<std::string>{"1C415000", "1C414F00"}));

    // This one error holds the reset back: the status query goes out, the reset packet does not.
    prt_->SetStatus(0x0102004D, 0, kErrRibbonMismatch, 0x45);
    EXPECT_EQ(T710ResetOrg(), static_cast<int>(SDK_libVTRetransfer710_Status_PrtRibbonMatchAbnormal));
    EXPECT_EQ(Heads(), (std::vector<std::string>{"1C415000"}));
    // The main word that made the query above return busy does not stop a reset either.
    prt_->SetStatus(0x0103004D, 0, 0x03A00045, 0x45);  // any other error: sent
    EXPECT_EQ(T710ResetOrg(), 0);
    EXPECT_EQ(Heads(), (std::vector<std::string>{"1C415000", "1B490000"}));
    EXPECT_EQ(T710ClearCacheOrg(), 0);
    // The next lines index sent[0], so at least one request has to be recorded before the list is
    // taken.
    ASSERT_TRUE(prt_->WaitRequests(1));
    const auto sent = prt_->TakeRequests();
    EXPECT_EQ(sent[0].bytes.size(), 24u);
    EXPECT_EQ(sent[0].head, (std::vector<uint8_t>{0x1C, 0xAA, 0x89, 0x00}));
}

TEST_F(Status, CountersVersionsAndRecords) {
    std::vector<uint8_t> v = Answer({0x1C, 0x72, 0x49}, 40);
    PutU32(v, 9, 0xAA123456);  // u24: the top byte is not part of the count
    PutU32(v, 13, 42);
    prt_->SetAnswer({0x1C, 0x72, 0x49}, v);
    unsigned int head = 0, card = 0, mainFw = 0, subFw = 0, fpga = 0;
    EXPECT_EQ(T710GetVerInfoOrg(&head, &card, &mainFw, &subFw, &fpga), 0);
    EXPECT_EQ(head, 0x123456u);
    EXPECT_EQ(card, 42u);
    // One missing output among the five is enough to refuse the call.
    EXPECT_EQ(T710GetVerInfoOrg(&head, &card, &mainFw, nullptr, &fpga),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    std::vector<uint8_t> errs(300);
    // Counts up and wraps at 256, so a shifted or shortened copy shows. Bytes 1 and 2 become 2 and
    // 3 instead of 52 84, and the call still returns 0.
    for (size_t i = 0; i < errs.size(); ++i) errs[i] = static_cast<uint8_t>(i + 1);
    errs[0] = 0x1D;
    prt_->SetAnswer({0x1D, 0x52, 0x84}, errs);
    // Larger than the 300 bytes answered; only those are compared.
    std::vector<uint8_t> record(2048, 0);
    EXPECT_EQ(T710PrtRecordErrCodeOrg(record.data()), 0);
    EXPECT_TRUE(std::equal(errs.begin(), errs.end(), record.begin()));
    std::vector<uint8_t> ucl = Answer({0x1D, 0x52, 0x86}, 200);
    // A single byte, 175, holds the value; 0xC8 has its top bit set, so a signed reading would not
    // come out as 200.
    ucl[175] = 0xC8;
    prt_->SetAnswer({0x1D, 0x52, 0x86}, ucl);
    unsigned short u = 0;
    EXPECT_EQ(T710GetPrtUCLInfoOrg(&u), 0);
    EXPECT_EQ(u, 0xC8);
}

// A plain TEST without the fixture, so nothing has initialised the library. The output pointer is
// valid, which leaves the missing initialisation as the reason for the refusal.
TEST(StatusNotInit, RefusedBeforeInitialisation) {
    unsigned int m = 0;
    EXPECT_EQ(T710CheckStatusOrg(nullptr, nullptr, nullptr, &m, nullptr, nullptr, nullptr, nullptr, nullptr, true),
              static_cast<int>(SDK_libVTRetransfer710_COMM_LibraryNotInit));
    EXPECT_EQ(T710ResetOrg(), static_cast<int>(SDK_libVTRetransfer710_COMM_LibraryNotInit));
}

}  // namespace
