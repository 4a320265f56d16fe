// The plain C program m420_customer_card, built against the public header and
// the shipped folder only, carries a two-sided card against the packet
// printer in a second network namespace. The planes the printer received
// and the previews read back with zbarimg; the black text drawn with flag 0
// is in the black plane, the same text with flag 1 only in the colour planes.
// A turn-over the printer answers wrongly fails the print with the front's
// planes only.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomerRun.h"
#include "DirectCardChannelSim.h"
#include "NetnsServers.h"
#include "PacketPrinterSim.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kLines = 1016, kPer = 656;  // a plane: 1016 columns of 656 dots

// Ink dots of a plane in the box (mm from the card's top-left corner).
int InkIn(const Bytes& body, double x, double y, double w, double h) {
    const double k = 1016 / 86.0;
    int n = 0;
    for (int col = static_cast<int>(x * k); col < static_cast<int>((x + w) * k) && col < kLines; ++col)
        for (int row = static_cast<int>(y * k); row < static_cast<int>((y + h) * k) && row < kPer; ++row)
            n += body[static_cast<size_t>(col) * kPer + row] != 0;
    return n;
}

using Planes = std::vector<std::pair<std::string, Bytes>>;

// One run of the program against the card channel in front (status, card
// moves, the turn-over unit) and the packet printer behind it, which takes
// the planes and the ribbon queries; `setup` sets that printer up further.
struct CardRun {
    simnet::ProgramRun run;
    Planes planes;  // the planes the printer received, in order, by name
    std::string dir;
    bool ok = false;
};

CardRun RunCard(const char* prefix, const std::string& subnet, uint8_t third,
                const std::function<void(vtsim::PacketPrinterSim&)>& setup) {
    CardRun res;
    simnet::NetnsPair ns(prefix, subnet);
    if (!ns.ok) return res;
    char tmpl[] = "/tmp/m420cuXXXXXX";
    res.dir = mkdtemp(tmpl);
    simnet::Sh("cp '" M420_SDK_DIR "'/* '" M420_CUSTOMER_PROGRAM "' '" + res.dir + "/'");
    vtsim::PacketPrinterSim prt;
    prt.SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
    prt.SetRibbonRemaining(73);
    Bytes ribbon = {'R', 'T', 4, 0, 'R', 'N', 10, 0};  // YMCKO
    ribbon.resize(32, 0);
    prt.SetBlock(0x52, ribbon);
    prt.KeepPlaneBodies(true);
    if (setup) setup(prt);
    vtsim::DirectCardChannelSim chan;
    chan.SetStatus(0x0102004D);
    chan.SetModules(0, true, true, true, true);
    chan.SetCardMoves(true);
    chan.SetPrintSteps(true);
    chan.SetFallback(&prt);
    const uint8_t ip[4] = {10, 42, third, 2};
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x44};
    simnet::NetnsServers servers(ns, chan, subnet + ".2", vtsim::DiscoveryRecord(2, ip, mac, 17, "VTM420Qe"));
    res.run = simnet::RunInNamespace(ns.host, {res.dir + "/m420_customer_card", res.dir}, res.dir);
    servers.Stop();
    for (const auto& r : prt.TakeRequests())
        if (r.bytes.size() > 32 && r.bytes[0] == 0x1B && r.bytes[1] == 0x44)
            res.planes.emplace_back(
                std::string(reinterpret_cast<const char*>(&r.bytes[8]), strnlen(reinterpret_cast<const char*>(&r.bytes[8]), 8)),
                simnet::PlaneBody(r.bytes, static_cast<size_t>(kLines) * kPer, res.dir));
    res.ok = true;
    return res;
}

std::vector<std::string> Names(const Planes& planes) {
    std::vector<std::string> names;
    for (const auto& p : planes) names.push_back(p.first);
    return names;
}

const std::vector<std::string> kSidePlanes = {"Yellow", "Magenta", "Cyan", "Black", "OverCort"};

// Side s's five planes: the black one holds its codes and the flag-0 text,
// the colour ones the flag-1 text and the picture.
void CheckSide(const Planes& planes, int s, const std::string& dir) {
    const std::string up = s == 0 ? "FRONT" : "BACK";
    const Bytes& k = planes[static_cast<size_t>(s) * 5 + 3].second;
    ASSERT_EQ(k.size(), static_cast<size_t>(kLines) * kPer);
    const std::string pgm = dir + "/k" + std::to_string(s) + ".pgm";
    ASSERT_TRUE(simnet::WritePgm(k, kPer, kLines, true, pgm));
    const std::string codes = simnet::Zbar(pgm);
    EXPECT_NE(codes.find("QR-Code:" + up + "-QR-420"), std::string::npos) << up << ": " << codes;
    EXPECT_NE(codes.find("CODE-128:" + up + "128"), std::string::npos) << up << ": " << codes;
    EXPECT_GT(InkIn(k, 5, 3, 40, 8), 50) << up;
    EXPECT_EQ(InkIn(k, 5, 13, 40, 8), 0) << up;
    int colourText = 0, colourPicture = 0;
    for (int c = 0; c < 3; ++c) {
        const Bytes& plane = planes[static_cast<size_t>(s) * 5 + static_cast<size_t>(c)].second;
        ASSERT_EQ(plane.size(), static_cast<size_t>(kLines) * kPer);
        EXPECT_EQ(InkIn(plane, 5, 3, 40, 8), 0) << up << " " << kSidePlanes[static_cast<size_t>(c)];
        colourText += InkIn(plane, 5, 13, 40, 8);
        colourPicture += InkIn(plane, 50, 3, 30, 18);
    }
    EXPECT_GT(colourText, 50) << up;
    EXPECT_GT(colourPicture, 1000) << up;
}

}  // namespace

TEST(M420Customer, TwoSidedCardThroughThePublicInterface) {
    const CardRun card = RunCard("m42k", "10.42.25", 25, nullptr);
    if (!card.ok) GTEST_SKIP() << "no network namespaces here";
    const simnet::ProgramRun& run = card.run;
    const std::string& dir = card.dir;
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\nribbon 73\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ncard 1 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nejected 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ncounts 1234 567 0x10203 0xa0908\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\ndevice VT710|VTMaker|SN0001\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nturned 1\n"), std::string::npos) << run.out;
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

    // The previews show each face's codes.
    for (const char* side : {"front", "back"}) {
        const std::string tag = std::string("preview ") + side + " ";
        const size_t at = run.out.find(tag);
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string path = run.out.substr(at + tag.size(), run.out.find('\n', at) - at - tag.size());
        const std::string codes = simnet::Zbar(path);
        const std::string up = side[0] == 'f' ? "FRONT" : "BACK";
        EXPECT_NE(codes.find("QR-Code:" + up + "-QR-420"), std::string::npos) << side << ": " << codes;
        EXPECT_NE(codes.find("CODE-128:" + up + "128"), std::string::npos) << side << ": " << codes;
    }

    // Each side's planes in order.
    std::vector<std::string> both = kSidePlanes;
    both.insert(both.end(), kSidePlanes.begin(), kSidePlanes.end());
    ASSERT_EQ(Names(card.planes), both);
    for (int s = 0; s < 2; ++s) CheckSide(card.planes, s, dir);
    simnet::Sh("rm -rf '" + dir + "'");
}

TEST(M420Customer, TurnOverAnsweredWronglyFailsThePrintAfterTheFront) {
    const CardRun card = RunCard("m42t", "10.42.26", 26, [](vtsim::PacketPrinterSim& prt) {
        prt.QueueFaultFor({0x1B, 0x52, 0x00}, {vtsim::PacketFault::WrongHead});
    });
    if (!card.ok) GTEST_SKIP() << "no network namespaces here";
    EXPECT_EQ(card.run.exitCode, 1) << card.run.out;
    EXPECT_NE(card.run.out.find("\nfail PrintDraw 0x5010005\n"), std::string::npos) << card.run.out;
    // The card keeps its front only: not one plane of the back went out.
    ASSERT_EQ(Names(card.planes), kSidePlanes);
    CheckSide(card.planes, 0, card.dir);
    simnet::Sh("rm -rf '" + card.dir + "'");
}
