// The plain C program t710_customer_card, built against the public header and
// the shipped folder only, carries a two-sided card against the packet
// printer in a second network namespace. The planes the printer received
// and the previews read back with zbarimg; the black text drawn with flag 0
// is in the black plane, the same text with flag 1 only in the colour planes.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomerRun.h"
#include "NetnsServers.h"
#include "PacketPrinterSim.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kLines = 2112, kPer = 1324;  // a plane: 2112 lines of 1324 dots across the card's width

// Ink of a plane in the box (mm from the card's top-left corner): a line
// runs down the card, the last line at its left edge.
long InkIn(const Bytes& body, double x, double y, double w, double h) {
    const double k = 600 / 25.4;
    long n = 0;
    for (int col = static_cast<int>(x * k); col < static_cast<int>((x + w) * k) && col < kLines; ++col)
        for (int dot = static_cast<int>(y * k); dot < static_cast<int>((y + h) * k) && dot < kPer; ++dot)
            n += body[static_cast<size_t>(kLines - 1 - col) * kPer + static_cast<size_t>(dot)];
    return n;
}

// The plane as a grey image of the card (ink black).
std::string Codes(const Bytes& body, const std::string& path) {
    if (body.size() < static_cast<size_t>(kLines) * kPer) return "short plane";
    {
        std::ofstream f(path, std::ios::binary);
        f << "P5\n" << kLines << " " << kPer << "\n255\n";
        for (int dot = 0; dot < kPer; ++dot)
            for (int line = 0; line < kLines; ++line)
                f.put(static_cast<char>(255 - body[static_cast<size_t>(kLines - 1 - line) * kPer + static_cast<size_t>(dot)]));
    }
    return simnet::Zbar(path);
}

}  // namespace

TEST(T710Customer, TwoSidedCardThroughThePublicInterface) {
    simnet::NetnsPair ns("t71k", "10.71.25");
    if (!ns.ok) GTEST_SKIP() << "no network namespaces here";
    char tmpl[] = "/tmp/t710cuXXXXXX";
    const std::string dir = mkdtemp(tmpl);
    simnet::Sh("cp '" T710_SDK_DIR "'/* '" T710_CUSTOMER_PROGRAM "' '" + dir + "/'");
    vtsim::PacketPrinterSim prt;
    prt.SetStatus(0x0102004D, 0, 0x45, 0x45);
    prt.SetCard(0, 1);
    prt.SetCardMoves(true);
    prt.SetPrintSteps(true);
    prt.SetRibbonRemaining(60);
    prt.SetFilmRemaining(40);
    prt.KeepPlaneBodies(true);
    const uint8_t ip[4] = {10, 71, 25, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x71};
    simnet::NetnsServers servers(ns, prt, "10.71.25.2", vtsim::DiscoveryRecord(1, ip, mac, 17, "VT710"));

    const std::string program = dir + "/t710_customer_card";
    const simnet::ProgramRun run = simnet::RunInNamespace(ns.host, {program, dir}, dir);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\ncard 1 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nejected 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ncounts 1234 567 0x10203 0x50607\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ndevice VT710|VTMaker|SN0001\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nribbon 60 film 40\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nturned 2\n"), std::string::npos) << run.out;
    // The text below one line draws nothing and is no error; the missing
    // picture and the Code 128 with Chinese fail at their draw calls.
    unsigned low = 1, picture = 0, code128 = 0;
    const size_t bad = run.out.find("\nbad ");
    ASSERT_NE(bad, std::string::npos) << run.out;
    ASSERT_EQ(std::sscanf(run.out.c_str() + bad, "\nbad %x %x %x", &low, &picture, &code128), 3);
    EXPECT_EQ(low, 0u);
    EXPECT_NE(picture, 0u);
    EXPECT_NE(code128, 0u);
    std::printf("bad input codes: 0x%x 0x%x\n", picture, code128);
    EXPECT_NE(run.out.find("\ndone\n"), std::string::npos) << run.out;

    for (const char* side : {"front", "back"}) {
        const std::string tag = std::string("preview ") + side + " ";
        const size_t at = run.out.find(tag);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string path = run.out.substr(at + tag.size(), run.out.find('\n', at) - at - tag.size());
        const std::string codes = simnet::Zbar(path);
        const std::string up = side[0] == 'f' ? "FRONT" : "BACK";
        EXPECT_NE(codes.find("QR-Code:" + up + "-QR-710"), std::string::npos) << side << ": " << codes;
        EXPECT_NE(codes.find("CODE-128:" + up + "128"), std::string::npos) << side << ": " << codes;
    }

    std::vector<std::pair<std::string, Bytes>> planes;
    for (const auto& r : prt.TakeRequests())
        if (r.bytes.size() > 32 && r.bytes[0] == 0x1B && r.bytes[1] == 0x44)
            planes.emplace_back(std::string(reinterpret_cast<const char*>(&r.bytes[8]), strnlen(reinterpret_cast<const char*>(&r.bytes[8]), 8)),
                                simnet::PlaneBody(r.bytes, static_cast<size_t>(kLines) * kPer, dir));
    std::string names;
    for (const auto& p : planes) names += p.first + " ";
    ASSERT_EQ(names, "Yellow Magenta Cyan Black Yellow Magenta Cyan Black ");
    for (int s = 0; s < 2; ++s) {
        const std::string up = s == 0 ? "FRONT" : "BACK";
        const Bytes& k = planes[static_cast<size_t>(s) * 4 + 3].second;
        const std::string codes = Codes(k, dir + "/k" + std::to_string(s) + ".pgm");
        EXPECT_NE(codes.find("QR-Code:" + up + "-QR-710"), std::string::npos) << up << ": " << codes;
        EXPECT_NE(codes.find("CODE-128:" + up + "128"), std::string::npos) << up << ": " << codes;
        EXPECT_GT(InkIn(k, 5, 3, 40, 8), 255 * 50) << up;
        EXPECT_EQ(InkIn(k, 5, 13, 40, 8), 0) << up;
        long colourText = 0, colourPicture = 0;
        for (int c = 0; c < 3; ++c) {
            const Bytes& plane = planes[static_cast<size_t>(s) * 4 + static_cast<size_t>(c)].second;
            EXPECT_EQ(InkIn(plane, 5, 3, 40, 8), 0) << up << " " << planes[static_cast<size_t>(c)].first;
            colourText += InkIn(plane, 5, 13, 40, 8);
            colourPicture += InkIn(plane, 50, 3, 30, 18);
        }
        EXPECT_GT(colourText, 255 * 50) << up;
        EXPECT_GT(colourPicture, 255 * 1000) << up;
    }
    servers.Stop();
    simnet::Sh("rm -rf '" + dir + "'");
}
