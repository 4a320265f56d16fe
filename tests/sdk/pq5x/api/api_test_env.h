// A library context and a scratch directory for the readers of the files
// next to the library.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "api/PrtFun.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTTools.h"

namespace apitest {

// A path that cannot be opened gives an empty string and no failure, so a missing file reads the
// same as an empty one.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Only the first occurrence is changed. A missing one is reported through EXPECT, which lets the
// test go on with the text as it was.
inline std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ContextEnv : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/pq5x_api_XXXXXX";
        // mkdtemp writes the folder's real name over the six X, hence a writable array and not a
        // string constant.
        ASSERT_TRUE(mkdtemp(tmpl));
        m_dir = tmpl;
        vtpq5x::g_commData = new vtpq5x::CPrtFunCommData();
    }
    void TearDown() override {
        delete vtpq5x::g_commData;
        vtpq5x::g_commData = nullptr;
        vtpq5x::ClearRibbonTypeTables();
        vtpq5x::VTRemoveDir(m_dir);
    }
    std::string m_dir;
};

}  // namespace apitest
