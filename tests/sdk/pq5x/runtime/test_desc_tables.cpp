/*
 * Checks how setting values and status values are turned into descriptions in the language of the
 * calling thread. The helpers build items whose ownership passes to a list or table, and a lookup
 * returns the first fitting entry in the order added. Language 0 selects the Chinese text and 1
 * the English one.
 */
#include <gtest/gtest.h>

#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTRuntime.h"  // the umbrella header stands alone

using namespace vtpq5x;

namespace {
std::unique_ptr<CCardEditItem> Edit(const char* series, int type, const char* value, const char* zh,
                                    const char* en) {
    auto item = std::make_unique<CCardEditItem>();
    item->Set(series, type, value, zh, en);
    return item;
}
std::unique_ptr<CStatusItem> Status(const char* series, int value, const char* zh, const char* en) {
    auto item = std::make_unique<CStatusItem>();
    // to_string writes decimal digits, so the value 0x10, which is 16, gets the text "0x16" that
    // the status test expects.
    item->Set(series, value, "0x" + std::to_string(value), zh, en, 7);
    return item;
}

class DescTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_commData = new CPrtFunCommData();
        g_commData->m_language = 0;
    }
    void TearDown() override {
        delete g_commData;
        g_commData = nullptr;
    }
};
}  // namespace

TEST_F(DescTest, SettingValueDescriptions) {
    CCardEditList list;
    list.Add(Edit("", 0, "1", "空", "empty"));                  // matches nothing
    list.Add(Edit("T710, VQ4100", 0, "1", "前", "Front"));      // " VQ4100" has a blank
    list.Add(Edit("VQ4100", 0, "1", "", ""));                    // empty text: go on
    list.Add(Edit("VQ4100,T710", 0, "1", "内部", "Inside"));
    list.Add(Edit("VQ4100", 1, "1", "退卡", "Eject"));
    // The first three entries fall out by series or by empty text, so the fourth answers.
    EXPECT_EQ(list.GetDesc("VQ4100", "1", 0), "内部");
    EXPECT_EQ(list.GetDesc("T710", "1", 0), "前");
    EXPECT_EQ(list.GetDesc("VQ4100", "1", 1), "退卡");
    // Values are compared as text, so "01" does not match "1".
    EXPECT_EQ(list.GetDesc("VQ4100", "01", 0), "");
    EXPECT_EQ(list.GetDesc("M420C", "1", 0), "");
    GetTlsThreadParam(0)->m_language = 1;
    EXPECT_EQ(list.GetDesc("VQ4100", "1", 0), "Inside");
    // A language other than 0 and 1 falls back to the Chinese text.
    GetTlsThreadParam(0)->m_language = 7;
    EXPECT_EQ(list.GetDesc("VQ4100", "1", 0), "内部");
    // An item set with an empty series stays in the list but keeps its unset type.
    EXPECT_EQ(list.m_items.front()->m_type, -1);
}

TEST_F(DescTest, StatusDescriptions) {
    CStatusTable table;
    EXPECT_EQ(table.Add(Status("VQ4100", 0x10, "卡纸", "Card jam"), 2), 1);
    // A repeated value is accepted and raises the count for group 2, but the lookup below still
    // finds the first text.
    EXPECT_EQ(table.Add(Status("VQ4100", 0x10, "重复", "Again"), 2), 2);
    // Groups outside the range are refused with -1, both above at 6 and below at -1.
    EXPECT_EQ(table.Add(Status("VQ4100", 0x10, "x", "x"), 6), -1);
    EXPECT_EQ(table.Add(Status("VQ4100", 0x20, "x", "x"), -1), -1);
    std::string hex = "unchanged";
    EXPECT_EQ(table.GetDesc("VQ4100", 0x10, 2, &hex), "卡纸");
    EXPECT_EQ(hex, "0x16");
    hex = "unchanged";
    EXPECT_EQ(table.GetDesc("VQ4100", 0x10, 6, &hex), "");
    EXPECT_EQ(table.GetDesc("VQ4100", 0x10, -1, &hex), "");
    // A failed lookup must not write to the hex output.
    EXPECT_EQ(hex, "unchanged");
    EXPECT_EQ(table.GetDesc("VQ4100", 0x10, 1, nullptr), "");
    EXPECT_EQ(table.GetDesc("T710", 0x10, 2, nullptr), "");
    table.Clear();
    EXPECT_EQ(table.GetDesc("VQ4100", 0x10, 2, nullptr), "");
    CStatusItem empty;
    empty.Set("", 5, "05", "a", "b", 3);
    // An empty series makes Set leave the item as constructed, so the 5 passed in is not stored.
    EXPECT_EQ(empty.m_valueNumber, 9999);
    EXPECT_EQ(empty.GetDesc("", 0, nullptr), "");
}

TEST(DescNoContext, LanguageFallsBackToChinese) {
    // With no shared context there is no thread language to ask for.
    ASSERT_EQ(g_commData, nullptr);
    CCardEditList list;
    list.Add(Edit("VQ4100", 0, "1", "中", "En"));
    EXPECT_EQ(list.GetDesc("VQ4100", "1", 0), "中");
}
