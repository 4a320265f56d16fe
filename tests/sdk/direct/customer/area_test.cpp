// The plain C program m420_customer_area, built against the public header and
// the shipped folder only: a thread drawing landscape texts beside one
// preparing portrait canvases, first on the print area of the process, then
// with the text thread's own area. In the ThreadSanitizer build any race
// report fails the run.
#include <stdlib.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "CustomerRun.h"

TEST(M420CustomerArea, TwoDrawingThreadsOnTheSharedAndOwnPrintArea) {
    char tmpl[] = "/tmp/m420arXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    ASSERT_EQ(system(("cp '" M420_SDK_DIR "'/* '" M420_AREA_PROGRAM "' '" + dir + "/'").c_str()), 0);
    const simnet::ProgramRun run =
        simnet::RunInFolder({dir + "/m420_customer_area", "300"}, dir, {"TMPDIR=" + dir});
    system(("rm -rf '" + dir + "'").c_str());
    EXPECT_EQ(run.out.find("ThreadSanitizer"), std::string::npos) << run.out;
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // On the shared area a text meets either margins: placed or refused as
    // outside the print area, nothing else. Its own area keeps every text.
    unsigned placed = 0, refused = 0;
    const size_t shared = run.out.find("shared placed ");
    ASSERT_NE(shared, std::string::npos) << run.out;
    ASSERT_EQ(sscanf(run.out.c_str() + shared, "shared placed %u refused %u", &placed, &refused), 2) << run.out;
    EXPECT_EQ(placed + refused, 300u) << run.out;
    EXPECT_NE(run.out.find("\nown placed 300 refused 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ndone\n"), std::string::npos) << run.out;
}
