// The dispatch below the JSON entry, reached without the exports: the
// initialised-library test and the masking of passwords in logged requests.
#include <gtest/gtest.h>

#include "api/PrtFun.h"
#include "runtime/PrtFunCommData.h"

using namespace vtpq5x;

// The steps depend on each other: a null request first, then common data that exists without the
// initialised flag, then the flag set. The same GetLibInfo request gives 10301 before the flag and
// 0 after it.
TEST(Dispatch, OnlyTranslateRtnCodeRunsBeforeInitialisation) {
    std::string reply;
    EXPECT_EQ(ExecuteJsonCmd(nullptr, reply), 100u);
    EXPECT_NE(reply.find("parameter 'pJsRoot' is null"), std::string::npos);

    g_commData = new CPrtFunCommData();  // exists, not initialised
    CJsonDoc req;
    ASSERT_TRUE(req.Parse(R"({"Cmd":"GetLibInfo"})"));
    reply.clear();
    EXPECT_EQ(ExecuteJsonCmd(&req, reply), 10301u);
    CJsonDoc out;
    ASSERT_TRUE(out.Parse(reply));
    EXPECT_EQ(out.GetValue("RsltMsg"), "Dynamic library not initialized");
    EXPECT_EQ(out.GetValue("Cmd"), "");

    ASSERT_TRUE(req.Parse(R"({"Cmd":"TranslateRtnCode","FuncRtnCode":"106"})"));
    reply.clear();
    // Set directly on the common data, since no initialisation has chosen a language; the expected
    // description is the English text.
    g_commData->m_language = 1;
    EXPECT_EQ(ExecuteJsonCmd(&req, reply), 0u);
    ASSERT_TRUE(out.Parse(reply));
    EXPECT_EQ(out.GetValue("RtnDetail|LibErrorCode_Desc"), "The handle is null");

    VTSetLibInited(true);
    ASSERT_TRUE(req.Parse(R"({"Cmd":"GetLibInfo"})"));
    reply.clear();
    EXPECT_EQ(ExecuteJsonCmd(&req, reply), 0u);
    // Deleted and set to null together, so that no later test in this process meets a dangling
    // global.
    delete g_commData;
    g_commData = nullptr;
}

TEST(Dispatch, PasswordsMaskedInLoggedRequests) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"Cmd":"X","Password":"s3cr\"t"})", R"({"Cmd":"X","Password":"*******"})"},
        {R"({"password" : "ab","Params":{"PASSWORD":"cd"}})", R"({"password" : "**","Params":{"PASSWORD":"**"}})"},
        {R"({"Password":1234,"Cmd":"Password"})", R"({"Password":****,"Cmd":"Password"})"},
        {R"({"Cmd":"Passwords","Note":"Password"})", R"({"Cmd":"Passwords","Note":"Password"})"},
        {R"({"Password":")", R"({"Password":")"},
    };
    // The mask has one star for each character as written in the request: s3cr\"t gives seven, the
    // backslash included, and the unquoted 1234 gives four. Key case does not matter, while
    // "Passwords" and a value "Password" stay unmasked.
    for (const auto& c : cases) EXPECT_EQ(VTMaskPasswords(c.in), c.out) << c.in;
}
