// Ribbon objects against the packet printer on 127.0.0.1: command order,
// heads byte for byte, plane bodies (decompressed when compressed), the
// print-data dump, and a plane write cut short and continued.
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <lzo/lzo1x.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "ops/T710CanvasOps.h"
#include "ops/T710Ops.h"
#include "render/T710CanvasEngine.h"
#include "render/T710Film.h"
#include "render/T710JobParam.h"
#include "render/T710PlaneOutput.h"
#include "runtime/T710Error.h"
#include "runtime/T710Images.h"

using namespace t710;
using namespace t710::VTDRAW;
using Bytes = std::vector<uint8_t>;

namespace {

cximage::CxImage Uniform(uint8_t b, uint8_t g, uint8_t r) {
    cximage::CxImage img;
    img.Create(2112, 1324, 24);
    for (int y = 0; y < 1324; ++y) {
        uint8_t* p = img.GetBits(y);
        for (int x = 0; x < 2112; ++x) p[3 * x] = b, p[3 * x + 1] = g, p[3 * x + 2] = r;
    }
    return img;
}

// What the printer should see for one plane: its head written out by hand.
Bytes Head(const char* name, int lines, uint32_t count, int type, uint8_t marker, int remainder, bool compress) {
    Bytes h(32, 0);
    h[0] = 0x1B, h[1] = 0x44;
    for (int i = 0; i < 4; ++i) h[4 + i] = static_cast<uint8_t>(count >> (8 * i));
    std::strncpy(reinterpret_cast<char*>(&h[8]), name, 8);
    h[16] = 0xFF;
    h[17] = 1324 & 0xFF, h[18] = 1324 >> 8;
    h[19] = static_cast<uint8_t>(lines), h[20] = static_cast<uint8_t>(lines >> 8);
    h[21] = static_cast<uint8_t>(type);
    h[22] = marker;
    h[23] = static_cast<uint8_t>(remainder), h[24] = static_cast<uint8_t>(remainder >> 8);
    h[25] = compress ? 1 : 0;
    return h;
}

// The body behind a head, decompressed when the head says so.
Bytes Body(const Bytes& packet) {
    if (packet[25] == 0) return Bytes(packet.begin() + 32, packet.end());
    const uint32_t lines = packet[19] | packet[20] << 8, per = packet[17] | packet[18] << 8;
    Bytes out(static_cast<size_t>(lines) * per + 64);
    lzo_uint n = out.size();
    if (lzo1x_decompress_safe(packet.data() + 32, packet.size() - 32, out.data(), &n, nullptr) != LZO_E_OK)
        return {};
    out.resize(n);
    return out;
}

// A token per request: "T" transfer, "R" reversal, "E" empty transfer,
// "B" back to print position, else the plane's name.
std::string Token(const vtsim::PacketRequest& r) {
    const Bytes& b = r.bytes;
    if (b.size() >= 4 && b[0] == 0x1B && b[1] == 0x44) return std::string(reinterpret_cast<const char*>(&b[8]), strnlen(reinterpret_cast<const char*>(&b[8]), 8));
    if (b.size() == 16 && b[0] == 0x1B && b[1] == 0x54) return b[3] ? "E" : "T";
    if (b.size() == 16 && b[0] == 0x1B && b[1] == 0x52) return b[3] ? "B" : "R";
    return "?";
}

// A stand-in for the connection that cuts plane writes short; everything it
// passes on goes to the real printer over the real channel.
struct CutPlan {
    std::mutex lock;
    int cutAtPlane = -1;         // which plane write (0-based) is cut at its half
    bool reportAllWritten = false;
    int continuationFailures = 0;  // continuation writes that fail outright
    int planeWrites = 0;
    Bytes stashedReply;
} g_cut;

int CuttingExchange(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen) {
    const uint8_t* b = static_cast<const uint8_t*>(in);
    std::unique_lock<std::mutex> g(g_cut.lock);
    if (in && out && inLen > 32 && b[0] == 0x1B && b[1] == 0x44) {
        if (g_cut.planeWrites++ == g_cut.cutAtPlane) {
            int w = 0;
            const int half = inLen / 2;
            if (VTPortWriteAndRead(in, half, nullptr, 0, nullptr, &w) != 0) return -1;
            if (wLen) *wLen = g_cut.reportAllWritten ? inLen : half;
            return 0x5020003;
        }
    }
    if (in && !out) {  // the continuation write
        if (g_cut.continuationFailures > 0) {
            --g_cut.continuationFailures;
            if (wLen) *wLen = 0;
            return 0x5020001;
        }
        // The printer answers on the connection that brought the last byte.
        g_cut.stashedReply.assign(8, 0);
        int got = 0;
        const int code = VTPortWriteAndRead(in, inLen, g_cut.stashedReply.data(), 8, &got, wLen);
        g_cut.stashedReply.resize(static_cast<size_t>(code == 0 ? got : 0));
        return code;
    }
    if (!in && out) {  // the reply read after it
        if (g_cut.stashedReply.empty()) return 0x5020002;
        std::memcpy(out, g_cut.stashedReply.data(), std::min<size_t>(outLen, g_cut.stashedReply.size()));
        *rLen = static_cast<int>(g_cut.stashedReply.size());
        g_cut.stashedReply.clear();
        return 0;
    }
    g.unlock();
    return VTPortWriteAndRead(in, inLen, out, outLen, rLen, wLen);
}

// What went out through the real port call, in order.
std::vector<vtsim::PacketRequest> g_portSent;

int RecordingExchange(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen) {
    vtsim::PacketRequest r;
    if (in) r.bytes.assign(static_cast<const uint8_t*>(in), static_cast<const uint8_t*>(in) + inLen);
    g_portSent.push_back(r);
    return VTPortWriteAndRead(in, inLen, out, outLen, rLen, wLen);
}

class Film : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/t710filmXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
        setenv("TMPDIR", tmpl, 1);
        ASSERT_EQ(T710InitLibraryOrg(), 0);
        ASSERT_EQ(T710ReadyCanvasOrg(0, 0), 0);
        job_ = GetTLSImgUtil(false);
        ASSERT_NE(job_, nullptr);
        NewPrinter();
    }
    void TearDown() override {
        SetPlaneExchange(nullptr);
        SharedEngineConfig().compressPanels = false;
        ImgUtilIsNeedPrnOutput(0);
        VTCloseSelectPrt();
        tcp_.reset();
        prt_.reset();
        EXPECT_EQ(T710ExitLibraryOrg(), 0);
        std::system(("rm -rf '" + tmp_ + "'").c_str());
    }
    // A fresh printer on 127.0.0.1, selected (a half-sent plane stays with the old one).
    void NewPrinter() {
        if (ConnRegistryGet()) VTCloseSelectPrt();
        tcp_.reset();
        prt_ = std::make_unique<vtsim::PacketPrinterSim>();
        prt_->KeepPlaneBodies(true);
        tcp_ = std::make_unique<vtsim::SimTcpServer>(*prt_);
        const std::string dev = NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp_->Port(), 7);
        ASSERT_EQ(VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);
        prt_->TakeRequests();
    }
    // What the printer received since the last call.
    const std::vector<vtsim::PacketRequest>& Sent() {
        sent_ = prt_->TakeRequests();
        return sent_;
    }
    std::string Tokens(const std::vector<vtsim::PacketRequest>& sent) const {
        std::string s;
        for (const auto& r : sent) s += (s.empty() ? "" : " ") + Token(r);
        return s;
    }
    // Runs a job with a fresh ribbon object.
    int Print(int type, cximage::CxImage* fc, cximage::CxImage* fm, cximage::CxImage* bc, cximage::CxImage* bm) {
        job_->ribbonType = type;
        std::unique_ptr<FilmFactory> film(FilmFactoryCreate());
        return film->procedure(fc, fm, bc, bm);
    }
    std::string tmp_;
    ImgUtilJobParam* job_ = nullptr;
    std::unique_ptr<vtsim::PacketPrinterSim> prt_;
    std::unique_ptr<vtsim::SimTcpServer> tcp_;
    std::vector<vtsim::PacketRequest> sent_;
};

// Colour B 0, G 255, R 128 and an all-black mask give uniform planes.
constexpr uint8_t kY = 255, kM = 0, kC = 127, kK = 255;

TEST_F(Film, EveryRibbonSendsItsPanelsInOrderWithItsHeads) {
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    struct Case {
        int type;
        const char* option0;
        const char* option2;
        int halfOffset;
        bool back;
        uint8_t eraseBack;
        const char* tokens;
        int colourLines, remainder;
        uint8_t marker;
        int overlayValue;
    } cases[] = {
        {0, nullptr, nullptr, 0, false, 0, "Yellow Magenta Cyan Black T", 2112, 0, 0, 0},
        {0, nullptr, nullptr, 0, true, 0, "Yellow Magenta Cyan Black T R Yellow Magenta Cyan Black T", 2112, 0, 0, 0},
        // The front erase switch is on (overlay everywhere), the back's off: no back overlay.
        {5, nullptr, nullptr, 0, true, 0,
         "Yellow Magenta Cyan Black HeatSeal T R Yellow Magenta Cyan Black T", 2112, 0, 0, 180},
        {5, nullptr, nullptr, 0, true, 1,
         "Yellow Magenta Cyan Black HeatSeal T R Yellow Magenta Cyan Black HeatSeal T", 2112, 0, 0, 180},
        {26, nullptr, nullptr, 0, false, 0, "Yellow Magenta Cyan Black T", 2112, 0, 0, 0},
        {1, nullptr, "1", 0, true, 0, "Yellow Magenta Cyan Black T R Black2 T", 2112, 0, 1, 0},
        {1, nullptr, "0", 0, true, 0, "Yellow Magenta Cyan Black T R Yellow Magenta Cyan Black T", 2112, 0, 0, 0},
        {2, nullptr, nullptr, 100, false, 0, "Yellow Magenta Cyan Black T", 1056, 956, 0, 0},
        {10, nullptr, nullptr, 0, true, 0, "Black T R Black T", 2112, 0, 0, 0},
        {27, nullptr, nullptr, 0, false, 0, "White T", 2112, 0, 0, 0},
        {24, "0", nullptr, 0, true, 0, "E B Yellow Magenta Cyan T R E B Yellow Magenta Cyan T", 2112, 0, 0, 0},
        {24, "1", nullptr, 0, false, 0, "Yellow Magenta Cyan T B E", 2112, 0, 0, 0},
        {24, "2", nullptr, 0, false, 0, "Yellow Magenta Cyan T", 2112, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.tokens);
        job_->filmOptions.clear();
        if (c.option0) job_->filmOptions[0] = c.option0;
        if (c.option2) job_->filmOptions[2] = c.option2;
        job_->halfPanelOffset = c.halfOffset;
        job_->overlayErase[0] = 0;
        job_->overlayErase[1] = c.eraseBack;
        ASSERT_EQ(Print(c.type, &colour, &mask, c.back ? &colour : nullptr, c.back ? &mask : nullptr), 0);
        const auto& sent = Sent();
        EXPECT_EQ(Tokens(sent), c.tokens);
        // Settings changed for the job are back; the region lists are empty
        // and both overlay erase switches on.
        EXPECT_EQ(job_->colourLines, 2112);
        EXPECT_EQ(job_->colourRegion[0], 0);
        EXPECT_EQ(job_->halfPanelRemainder, 0);
        EXPECT_EQ(job_->overlayValue, 200);
        EXPECT_EQ(job_->overlayErase[0] + job_->overlayErase[1], 2);
        for (const auto& r : sent) {
            const std::string name = Token(r);
            if (name.size() == 1) {
                EXPECT_EQ(r.bytes, Bytes({0x1B, r.bytes[1], 0, r.bytes[3], 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
                continue;
            }
            const bool colourPlane = name == "Yellow" || name == "Magenta" || name == "Cyan";
            const int lines = colourPlane ? c.colourLines : 2112;
            const uint32_t count = static_cast<uint32_t>(lines) * 1324 + 24;
            const uint8_t marker = (colourPlane || name.rfind("Black", 0) == 0) ? c.marker : 0;
            EXPECT_EQ(Bytes(r.bytes.begin(), r.bytes.begin() + 32),
                      Head(name.c_str(), lines, count, c.type, marker, colourPlane ? c.remainder : 0, false))
                << name;
            const uint8_t v = name == "Yellow" ? kY : name == "Magenta" ? kM : name == "Cyan" ? kC
                              : name == "HeatSeal" ? static_cast<uint8_t>(c.overlayValue) : kK;
            const Bytes body = Body(r.bytes);
            ASSERT_EQ(body.size(), static_cast<size_t>(lines) * 1324) << name;
            EXPECT_EQ(std::count(body.begin(), body.end(), v), static_cast<long>(body.size())) << name;
        }
    }
    // Types without a class print nothing.
    job_->ribbonType = 3;
    std::unique_ptr<FilmFactory> none(FilmFactoryCreate());
    EXPECT_FALSE(none->IsImplemented());
    EXPECT_EQ(none->procedure(&colour, &mask, nullptr, nullptr), 0);
    EXPECT_EQ(Tokens(Sent()), "");
}

TEST_F(Film, ParallelPortTakesTheTurnOverOnTrust) {
    // The port answers nothing by design: the back goes out all the same.
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    vtsim::SimParallelPort port;
    ASSERT_EQ(VTSelectPrt(port.ConnString().c_str(), nullptr, nullptr), 0);
    g_portSent.clear();
    SetPlaneExchange(&RecordingExchange);
    EXPECT_EQ(Print(10, &colour, &mask, &colour, &mask), 0);
    EXPECT_EQ(Tokens(g_portSent), "Black T R Black T");
}

TEST_F(Film, MissingImagesFailBeforeAnythingIsSent) {
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    const int bad = static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter);
    struct { int type; bool fc, fm, bc, bm; int code; } cases[] = {
        {5, true, true, true, false, bad}, {5, false, true, false, false, bad}, {5, true, false, false, false, bad},
        {0, true, true, true, false, bad}, {24, true, true, true, false, bad}, {10, true, false, false, false, bad},
        {1, false, false, true, true, 0},  // two blacks: no front colour, nothing to print
        {1, false, false, false, false, bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Print(c.type, c.fc ? &colour : nullptr, c.fm ? &mask : nullptr, c.bc ? &colour : nullptr,
                        c.bm ? &mask : nullptr),
                  c.code);
        EXPECT_EQ(Tokens(Sent()), "");
    }
    // An image the fill refuses fails the job; no plane of ink stands in for it.
    cximage::CxImage small;
    small.Create(100, 100, 24);
    for (int t : {0, 5, 10}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Print(t, &small, &small, nullptr, nullptr), bad);
        EXPECT_EQ(Tokens(Sent()), "");
    }
    // A thread without settings has ribbon type 0.
    int type = -1;
    std::thread([&] { type = FilmFactory::GetFilmType(); }).join();
    EXPECT_EQ(type, 0);
}

TEST_F(Film, CompressedPlanesAndTheDumpHoldExactlyWhatWasSent) {
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    SharedEngineConfig().compressPanels = true;
    ASSERT_EQ(ImgUtilIsNeedPrnOutput(1), 0);
    for (int job = 0; job < 2; ++job) {
        job_->overlayErase[0] = 1;
        ASSERT_EQ(Print(5, &colour, &mask, nullptr, nullptr), 0);
    }
    const auto& sent = Sent();
    EXPECT_EQ(Tokens(sent), "Yellow Magenta Cyan Black HeatSeal T Yellow Magenta Cyan Black HeatSeal T");
    Bytes planes;
    for (const auto& r : sent) {
        if (Token(r).size() == 1) continue;
        ASSERT_LT(r.bytes.size(), 2796320u / 100);
        const uint32_t count = r.bytes[4] | r.bytes[5] << 8 | r.bytes[6] << 16 | uint32_t(r.bytes[7]) << 24;
        EXPECT_EQ(count, r.bytes.size() - 8);
        EXPECT_EQ(r.bytes[25], 1);
        const Bytes body = Body(r.bytes);
        ASSERT_EQ(body.size(), 2112u * 1324u);
        const std::string name = Token(r);
        const uint8_t v = name == "Yellow" ? kY : name == "Magenta" ? kM : name == "Cyan" ? kC
                          : name == "HeatSeal" ? 180 : kK;
        EXPECT_EQ(std::count(body.begin(), body.end(), v), static_cast<long>(body.size())) << name;
        planes.insert(planes.end(), r.bytes.begin(), r.bytes.end());
    }
    std::ifstream f(PrnOutputPath(), std::ios::binary);
    const Bytes dump((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(dump, planes);
}

TEST_F(Film, APlaneWriteCutShortOnTcpIsContinued) {
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    SetPlaneExchange(&CuttingExchange);
    // The printer answers a whole continued plane; on a loaded machine that
    // can take longer than the connection layer's default wait.
    VTTcpSetTimeOut(60000, 60000);
    struct RestoreTimeouts {
        ~RestoreTimeouts() { VTTcpSetTimeOut(3500, 3500); }
    } restore;
    struct {
        int cutAt;  // 0 yellow, 1 magenta
        bool allWritten;
        int continuationFailures;
        int code;
        const char* tokens;
    } cases[] = {
        {0, false, 0, 0, "Yellow Magenta Cyan Black T"},
        {1, false, 2, 0, "Yellow Magenta Cyan Black T"},   // the third attempt goes through
        {1, false, 3, 0x5020001, "Yellow"},                // three failed attempts end the send
        {0, true, 0, 0x5020003, ""},  // all written: not continued
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        {
            std::lock_guard<std::mutex> g(g_cut.lock);
            g_cut.cutAtPlane = c.cutAt;
            g_cut.reportAllWritten = c.allWritten;
            g_cut.continuationFailures = c.continuationFailures;
            g_cut.planeWrites = 0;
            g_cut.stashedReply.clear();
        }
        EXPECT_EQ(Print(0, &colour, &mask, nullptr, nullptr), c.code);
        const auto& sent = Sent();
        EXPECT_EQ(Tokens(sent), c.tokens);
        // A continued plane reaches the printer whole, as one packet.
        for (const auto& r : sent)
            if (Token(r).size() > 1) EXPECT_EQ(r.bytes.size(), 2796320u) << Token(r);
        if (c.code != 0) NewPrinter();
    }
}

// The configured sequence: table records made here, one ribbon type each.
TEST_F(Film, ConfiguredPanelsFollowTheLetterSequence) {
    const auto savedTypes = RibbonTypeTable;
    const auto savedSlices = RibbonSliceTable;
    auto slice = [](const char* id, const char* name, int value) {
        RibbonSliceItem s;
        std::strncpy(s.id, id, 8);
        std::strncpy(s.name, name, 8);
        s.value = value;
        return s;
    };
    auto type = [](int id, const char* serial, int xDraw) {
        RibbonTypeItem t;
        t.id = id;
        std::strncpy(t.Serial, serial, sizeof t.Serial - 1);
        t.XSliceDrawType = xDraw;
        return t;
    };
    RibbonSliceTable = {slice("Y", "Yellow", 0), slice("M", "Magenta", 0), slice("C", "Cyan", 0),
                        slice("K", "BlackK", 0), slice("O", "Gloss", 90)};
    RibbonTypeTable = {type(71, "YMCKO", 0), type(72, "YMCO", 1), type(73, "KYMC", 0), type(74, "YMCZKK", 0),
                       type(1, "YMCKK", 0)};

    // A special layer for the letter O on a committed card.
    cximage::CxImage grey;
    grey.Create(20, 20, 24);
    grey.Clear(0);
    const std::string path = tmp_ + "/o.png";
    ASSERT_TRUE(grey.Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
    VTDirectDrawEngine* e = GetTLSEngine();
    ASSERT_EQ(e->DrawXXXWaterMarkImpr(path.c_str(), "O", 0, 0, 100, 100), 0);
    char name[256] = {};
    int len = sizeof name;
    ASSERT_EQ(T710CommitCanvasOrg(name, &len), 0);
    cximage::CxImage *withLayer = nullptr, *mask = nullptr;
    ASSERT_EQ(e->LayerComps(name, withLayer, mask), 0);
    ASSERT_NE(withLayer, nullptr);
    cximage::CxImage plain = Uniform(0, 255, 128), black = Uniform(0, 0, 0);

    struct {
        int type;
        cximage::CxImage* colour;
        const char* option2;
        const char* tokens;
    } cases[] = {
        // Nothing drawn in colour or black on that card: only the layer goes.
        {71, withLayer, nullptr, "Gloss T"},
        {71, &plain, nullptr, "Yellow Magenta Cyan BlackK T"},  // no layer for O
        {72, &plain, nullptr, "Yellow Magenta Cyan Gloss T"},   // O drawn as a black panel from the mask
        {73, &plain, nullptr, "BlackK T"},                      // colour letters at the end send nothing
        {74, &plain, nullptr, "Yellow Magenta Cyan BlackK T"},  // Z has no slice; a second K sends nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        job_->ribbonType = 9999;
        std::unique_ptr<FilmFactory> film(FilmFactoryCreate());
        job_->ribbonType = c.type;
        ASSERT_EQ(film->procedureXXX(c.colour, c.colour == withLayer ? mask : &black), 0);
        const auto& sent = Sent();
        EXPECT_EQ(Tokens(sent), c.tokens);
        for (const auto& r : sent) {
            if (Token(r) == "Gloss" && c.type == 71) {
                EXPECT_EQ(Bytes(r.bytes.begin(), r.bytes.begin() + 32),
                          Head("Gloss", 2112, 2112 * 1324 + 24, 71, 0, 0, false));
                const Bytes body = Body(r.bytes);
                // The layer prints at the overlay value where it is dark, nowhere else.
                const long printed = std::count(body.begin(), body.end(), 200);
                EXPECT_GT(printed, 0);
                EXPECT_EQ(printed + std::count(body.begin(), body.end(), 0), static_cast<long>(body.size()));
            }
            if (Token(r) == "Gloss" && c.type == 72) {
                const Bytes body = Body(r.bytes);
                EXPECT_EQ(std::count(body.begin(), body.end(), kK), static_cast<long>(body.size()));
            }
        }
    }
    // Two blacks on type 1: the first print sends colour and black, the
    // second (the back) only "Black2", and the job counter starts again.
    job_->filmOptions[2] = "1";
    job_->jobCounter = 0;
    const char* expected[] = {"Yellow Magenta Cyan BlackK T", "Black2 T"};
    for (const char* tokens : expected) {
        job_->ribbonType = 9999;
        std::unique_ptr<FilmFactory> film(FilmFactoryCreate());
        job_->ribbonType = 1;
        ASSERT_EQ(film->procedureXXX(&plain, &black), 0);
        EXPECT_EQ(Tokens(Sent()), tokens);
    }
    EXPECT_EQ(job_->jobCounter, 0);
    RibbonTypeTable = savedTypes;
    RibbonSliceTable = savedSlices;
}

// Interval: colour and black stay blank inside the overlay region, grown by
// two pixels; the lists are empty again after the job.
TEST_F(Film, IntervalRibbonKeepsColourAndBlackOutOfTheOverlayRegion) {
    cximage::CxImage colour = Uniform(0, 255, 128), mask = Uniform(0, 0, 0);
    job_->overlayErase[0] = 0;  // a new thread's switches
    job_->colourErase[0] = job_->blackErase[0] = 1;
    job_->overlayRegions[0] = {PrintRegion{100, 200, 50, 60}};
    ASSERT_EQ(Print(7, &colour, &mask, nullptr, nullptr), 0);
    const auto& sent = Sent();
    ASSERT_EQ(Tokens(sent), "Yellow Magenta Cyan Black T");
    struct { int line, byte; bool blank; } probes[] = {
        {98, 198, true}, {151, 261, true}, {125, 230, true}, {97, 230, false}, {152, 230, false},
        {125, 197, false}, {125, 262, false}};
    for (const auto& r : sent) {
        if (Token(r) != "Yellow" && Token(r) != "Black") continue;
        const Bytes body = Body(r.bytes);
        for (const auto& p : probes)
            EXPECT_EQ(body[static_cast<size_t>(p.line) * 1324 + p.byte], p.blank ? 0 : 255)
                << Token(r) << " " << p.line << "," << p.byte;
    }
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(job_->colourRegions[s].empty());
        EXPECT_TRUE(job_->blackRegions[s].empty());
        EXPECT_TRUE(job_->overlayRegions[s].empty());
    }
    EXPECT_EQ(job_->overlayValue, 200);
}

// The silver panel comes from the card's watermark, handed over by the
// canvas engine; without one the panel is not sent.
TEST_F(Film, SilverPanelFromTheWatermark) {
    cximage::CxImage dark;
    dark.Create(20, 20, 24);
    dark.Clear(0);
    const std::string path = tmp_ + "/wm.png";
    ASSERT_TRUE(dark.Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
    VTDirectDrawEngine* e = GetTLSEngine();
    ASSERT_EQ(e->gdiDrawWaterMark(path.c_str(), 0, 0, 100, 100), 0);
    char name[256] = {};
    int len = sizeof name;
    ASSERT_EQ(T710CommitCanvasOrg(name, &len), 0);
    cximage::CxImage *colour = nullptr, *mask = nullptr;
    ASSERT_EQ(e->LayerComps(name, colour, mask), 0);
    for (const char* tokens : {"Silver T", "T"}) {  // the second job finds the watermark taken
        SCOPED_TRACE(tokens);
        ASSERT_EQ(Print(24, colour, mask, nullptr, nullptr), 0);
        const auto& sent = Sent();
        EXPECT_EQ(Tokens(sent), tokens);
        for (const auto& r : sent) {
            if (Token(r) != "Silver") continue;
            EXPECT_EQ(Bytes(r.bytes.begin(), r.bytes.begin() + 32),
                      Head("Silver", 2112, 2112 * 1324 + 24, 24, 0, 0, false));
            const Bytes body = Body(r.bytes);
            const long printed = std::count(body.begin(), body.end(), 200);
            EXPECT_GT(printed, 0);
            EXPECT_EQ(printed + std::count(body.begin(), body.end(), 0), static_cast<long>(body.size()));
        }
    }
}

// The step interface of the print operation: the empty transfers around a
// side, and the back of a two-black card as one "Black2" plane.
TEST_F(Film, StepsReportWhetherTheyDidTheirPart) {
    cximage::CxImage mask = Uniform(0, 0, 0);
    struct {
        int type;
        const char* option0;
        const char* option2;
        int step;  // 0 before, 1 after, 2 back black
        int done;
        const char* tokens;
    } cases[] = {
        {24, "0", nullptr, 0, 1, "E B"}, {24, "0", nullptr, 1, 0, ""},  {24, "1", nullptr, 1, 1, "B E"},
        {24, nullptr, nullptr, 0, 0, ""}, {1, nullptr, "1", 2, 1, "Black2"}, {1, nullptr, "0", 2, 0, ""},
        {0, nullptr, nullptr, 2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens);
        job_->filmOptions.clear();
        if (c.option0) job_->filmOptions[0] = c.option0;
        if (c.option2) job_->filmOptions[2] = c.option2;
        job_->ribbonType = c.type;
        job_->side = 1;
        std::unique_ptr<FilmFactory> film(FilmFactoryCreate());
        int done = -1;
        const int code = c.step == 0   ? film->ExeEmptyTransferPrintImgPre(done)
                         : c.step == 1 ? film->ExeEmptyTransferPrintImgNext(done)
                                       : film->ExeBackPrintImgKColor(&mask, done);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(Tokens(Sent()), c.tokens);
    }
    job_->ribbonType = 1;
    std::unique_ptr<FilmFactory> film(FilmFactoryCreate());
    int done = -1;
    EXPECT_EQ(film->ExeBackPrintImgKColor(nullptr, done), static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    job_->side = 0;
}

TEST(FilmRegions, GrowByTwoWhereThePlaneHasRoom) {
    struct { PrintRegion in, out; } cases[] = {
        {{0, 0, 10, 10}, {0, 0, 12, 12}},
        {{5, 5, 10, 10}, {3, 3, 14, 14}},
        {{2100, 1320, 10, 2}, {2098, 1318, 14, 6}},
        {{2110, 1, 2, 1323}, {2108, 1, 2, 1323}},
    };
    for (const auto& c : cases) {
        PrintRegion r = c.in;
        GrowPrintRegion(r);
        EXPECT_EQ(r.firstLine, c.out.firstLine);
        EXPECT_EQ(r.firstByte, c.out.firstByte);
        EXPECT_EQ(r.lineCount, c.out.lineCount);
        EXPECT_EQ(r.byteCount, c.out.byteCount);
    }
}

}  // namespace
