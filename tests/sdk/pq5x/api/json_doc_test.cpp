// The JSON document: path reads as text, writes that build and append, the
// parse error text, and the reply head.
#include <gtest/gtest.h>

#include <thread>

#include "api/JsonDoc.h"
#include "runtime/VTLog.h"

using vtpq5x::CJsonDoc;

TEST(JsonDoc, ValuesReadAsTextWithTheirTypes) {
    CJsonDoc d;
    ASSERT_TRUE(d.Parse(R"({"Num":5,"Half":2.5,"T":true,"F":false,"N":null,"S":"x","Arr":[1],"Obj":{"In":"v"}})"));
    // Numbers come back with three decimals, and names match in any letter case. Type -1 stands
    // for null and for a missing path alike, so the two cannot be told apart. A trailing
    // separator, as in "Obj|", asks for a member with an empty name and finds none.
    struct {
        const char* path;
        const char* text;
        int type;
    } cases[] = {
        {"Num", "5.000", 3}, {"Half", "2.500", 3}, {"T", "true", 1}, {"F", "false", 0}, {"N", "", -1},
        {"S", "x", 4},       {"obj|in", "v", 4},   {"OBJ|IN", "v", 4}, {"Obj|Missing", "", -1},
        {"S|Deeper", "", -1}, {"Obj|", "", -1},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a call that leaves the type unwritten fails the check.
        int type = 99;
        EXPECT_EQ(d.GetValue(c.path, &type), c.text) << c.path;
        EXPECT_EQ(type, c.type) << c.path;
    }
    int type = 99;
    // A huge number reads in full, not cut at some buffer's end.
    CJsonDoc big;
    ASSERT_TRUE(big.Parse(R"({"Big":1e300})"));
    const std::string bigText = big.GetValue("Big");
    // 1e300 has 301 digits before the point, and ".000" adds four more characters.
    EXPECT_EQ(bigText.size(), 301u + 4u) << bigText;
    EXPECT_EQ(bigText.substr(bigText.size() - 4), ".000");
    EXPECT_NE(d.GetValue("Arr", &type).find('['), std::string::npos);
    EXPECT_EQ(type, 5);
    // An empty path returns the whole document as text, but with type -1, so the type alone does
    // not show that the read failed.
    const std::string whole = d.GetValue("", &type);
    EXPECT_EQ(type, -1);
    EXPECT_NE(whole.find("\n\t\"Num\":\t5"), std::string::npos) << whole;
}

TEST(JsonDoc, ParseErrorTextNamesRowAndColumn) {
    CJsonDoc d;
    EXPECT_FALSE(d.Parse("[1,\n2,\n]"));
    // Rows count from 1 and columns from 0: the bracket is the first character of the third line,
    // hence Row 3, Col 0.
    EXPECT_EQ(d.GetError(), "(Row:3,Col:0) Error >>]");
    EXPECT_FALSE(d.Parse("{\"a\":1,\n\"b\":2,\n\"c\"}"));
    EXPECT_EQ(d.GetError(), "(Row:3,Col:3) Error >>}");
    // A failed parse leaves no partial content behind: "a" had been read before the error, yet it
    // is gone.
    EXPECT_TRUE(d.Empty());
    EXPECT_EQ(d.GetValue("a"), "");

    EXPECT_FALSE(d.Parse("xyz"));
    EXPECT_EQ(d.GetError(), "xyz");  // fails at its first byte: no prefix

    EXPECT_FALSE(d.Parse("{\"a\" 1}"));
    // The blank after the name is skipped before the error is placed, so the column is that of the
    // 1, at offset 5.
    EXPECT_EQ(d.GetError(), "(Row:1,Col:5) Error >>1}");

    // A successful parse clears the error text of the one before.
    EXPECT_TRUE(d.Parse("{\"a\":1}"));
    EXPECT_EQ(d.GetError(), "");
}

TEST(JsonDoc, SetValueBuildsReplacesAndAppends) {
    CJsonDoc d;
    // A first argument of 1 starts the document afresh, 0 adds to what is there. An empty path is
    // refused with -1 and writes nothing.
    EXPECT_EQ(d.SetValue(1, "", "x"), -1);
    EXPECT_TRUE(d.Empty());
    ASSERT_EQ(d.SetValue(1, "Cmd", "A"), 0);
    d.SetValue(0, "RtnDetail|LibVersion", "1");
    d.SetValue(0, "RtnDetail|LibVersion", "2");
    EXPECT_EQ(d.GetValue("RtnDetail|LibVersion"), "2");
    d.SetValue(0, "cmd", "B");  // replaced, the stored name kept
    EXPECT_EQ(d.GetValue("Cmd"), "B");
    EXPECT_EQ(d.GetValue("").find("\"cmd\""), std::string::npos);
    // Below an existing member a key of other letter case is a new member.
    d.SetValue(0, "RtnDetail|libversion", "3");
    EXPECT_EQ(d.GetValue("RtnDetail|LibVersion"), "2");
    EXPECT_NE(d.GetValue("").find("\"libversion\":\t\"3\""), std::string::npos);

    // With the last argument true the text is parsed as JSON and appended: the first call creates
    // the array, the second adds to it instead of replacing it.
    d.SetValue(0, "RibbonEdit|Draw", R"({"Type":"Text"})", true);
    d.SetValue(0, "RibbonEdit|Draw", R"({"Type":"Image"})", true);
    EXPECT_EQ(d.GetValue("RibbonEdit|Draw"), "[{\n\t\t\"Type\":\t\"Text\"\n\t}, {\n\t\t\"Type\":\t\"Image\"\n\t}]");
    std::vector<CJsonDoc*> items;
    // GetItem returns the element count and fills the vector with separate documents, which the
    // caller has to release through FreeJsonDocs.
    ASSERT_EQ(d.GetItem("RibbonEdit|Draw", items), 2);
    EXPECT_EQ(items[1]->GetValue("Type"), "Image");
    vtpq5x::FreeJsonDocs(items);

    // One key with object text appends to an array of that name.
    d.SetValue(0, "List", R"({"n":"1"})", true);
    d.SetValue(0, "List", R"({"n":"2"})", true);
    ASSERT_EQ(d.GetItem("List", items), 2);
    vtpq5x::FreeJsonDocs(items);

    // A plain text with the JSON flag becomes an array of one string.
    d.SetValue(0, "Plain", "", true);
    EXPECT_EQ(d.GetValue("Plain"), "[\"\"]");

    // An intermediate string turns into an object.
    d.SetValue(0, "Cmd|Sub", "v");
    EXPECT_EQ(d.GetValue("Cmd|Sub"), "v");

    d.SetValue(1, "Fresh", "y");
    EXPECT_EQ(d.GetValue("Cmd"), "");
    EXPECT_EQ(d.GetValue("Fresh"), "y");
}

TEST(JsonDoc, SplitPathPieces) {
    struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {{"", {}}, {"a", {"a"}}, {"a|b", {"a", "b"}}, {"a|", {"a", ""}}, {"|a", {"", "a"}}};
    for (const auto& c : cases) {
        std::vector<std::string> out;
        CJsonDoc::SplitPath(c.text, "|", out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(JsonDoc, ReplyHeadTakesTheDetailMessageOnce) {
    vtpq5x::VTSetDetailMsg("why it failed");
    CJsonDoc r;
    r.BuildReply("GetLibInfo", "succeed", "AA", "BB");
    EXPECT_EQ(r.GetValue("Cmd"), "GetLibInfo");
    EXPECT_EQ(r.GetValue("RsltMsg"), "succeed");
    EXPECT_EQ(r.GetValue("DetailMsg"), "why it failed");
    // The type tells an empty string that is present (4) from a member that is absent (-1).
    int type = 0;
    EXPECT_EQ(r.GetValue("RtnDetail|HexSrc", &type), "");
    EXPECT_EQ(type, 4);
    EXPECT_EQ(r.GetValue("RtnDetail|HexRev", &type), "");
    EXPECT_EQ(type, 4);
    CJsonDoc again;
    again.BuildReply("X", "succeed");
    // The first reply used up the pending message, so this one has no DetailMsg member at all.
    EXPECT_EQ(again.GetValue("DetailMsg", &type), "");
    EXPECT_EQ(type, -1);
    EXPECT_EQ(again.GetValue("RtnDetail", &type), "");
}

TEST(JsonDoc, ParseErrorsOfParallelParsesStayApart) {
    std::vector<std::thread> threads;
    // The threads only count mismatches; the single expectation runs after they have ended.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 300; ++i) {
                CJsonDoc d;
                // Each thread pads with t + 1 blanks after the five characters up to the colon, so
                // its error sits at column 6 + t. As the columns differ, a text picked up from
                // another thread would not match.
                const std::string text = "{\"k\":" + std::string(static_cast<size_t>(t + 1), ' ') + "?}";
                d.Parse(text);
                if (d.GetError() != "(Row:1,Col:" + std::to_string(6 + t) + ") Error >>?}") ++wrong;
            }
        });
    }
    // The threads hold a reference to the counter, so they must end before it is read and goes out
    // of scope.
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}
