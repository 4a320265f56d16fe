// A customer's card through the public interface: the library initialised
// once, then for each card a canvas, text, a QR code and a Code 128, a
// photo, the commit and the print to the packet printer on loopback (card
// in, planes, card out). Reported: cards per second, each step's share of a
// card, the library's own pauses (its status polls' sleeps) as a share of the
// card and in milliseconds, and `ratio`, a card's time less those pauses over
// moving the bytes the printer received through a plain loopback socket in
// the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>
#include <cstdlib>
#include <string>
#include <vector>

#include "CxImage.h"
#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "VTRetransfer710App.h"
#include "io/T710Comm.h"
#include "runtime/T710CommData.h"
#include "../common/LoopbackCopy.h"
#include "../common/PauseClock.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A photo of 40 x 50 mm at 600 dpi: smooth gradients and a few edges.
std::string WritePhoto(const std::string& dir) {
    cximage::CxImage img;
    img.Create(945, 1181, 24);
    for (int y = 0; y < img.GetHeight(); ++y) {
        uint8_t* p = img.GetBits(y);
        for (int x = 0; x < img.GetWidth(); ++x) {
            p[3 * x] = static_cast<uint8_t>(x * 255 / 945);
            p[3 * x + 1] = static_cast<uint8_t>(y * 255 / 1181);
            p[3 * x + 2] = static_cast<uint8_t>(((x / 60 + y / 60) % 2) * 90 + 80);
        }
    }
    const std::string path = dir + "/photo.jpg";
    return img.Save(path.c_str(), cximage::CXIMAGE_FORMAT_JPG) ? path : std::string();
}

void BM_CustomerCard(benchmark::State& state) {
    char tmpl[] = "/tmp/t710-card-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    setenv("TMPDIR", dir.c_str(), 1);
    const std::string photo = WritePhoto(dir);
    vtsim::PacketPrinterSim prt;
    prt.SetStatus(0x0102004D, 0, 0x45, 0x45);
    prt.SetCard(0, 1);
    prt.SetCardMoves(true);
    prt.SetPrintSteps(true);
    vtsim::SimTcpServer tcp(prt);
    static benchsupport::PauseClock clock;  // outlives every thread of the library
    vtpq5x::VTSetClock(&clock);
    if (photo.empty() || T710LibInit() != 0) {
        vtpq5x::VTSetClock(nullptr);
        return state.SkipWithError("initialisation failed");
    }
    T710TcpSetTimeout(20000, 20000);
    // The printer as the network enumeration lists it.
    const std::string dev = t710::NetAddDiscovered("001A2B3C4D71", "VT710", "127.0.0.1", tcp.Port(), 1);
    {
        std::lock_guard<std::mutex> g(t710::g_commData->printerListMutex);
        t710::g_commData->netPrinterList.push_back(dev);
    }
    if (T710SelectPrt(dev.c_str()) != 0) {
        vtpq5x::VTSetClock(nullptr);
        return state.SkipWithError("select failed");
    }
    enum { kCanvas, kText, kCodes, kPhoto, kCommit, kPrint, kSteps };
    const char* names[kSteps] = {"canvas", "text", "barcode", "photo", "commit", "print"};
    double step[kSteps] = {}, total = 0;
    clock.Watch();
    for (auto _ : state) {
        auto t = Clock::now();
        const auto t0 = t;
        auto lap = [&](int s) {
            const auto now = Clock::now();
            step[s] += std::chrono::duration<double>(now - t).count();
            t = now;
        };
        int rc = T710PrepareCanvas(0, 0);
        lap(kCanvas);
        rc |= T710SetFont(L"Arial", 12.0f);
        rc |= T710SetTextColor(0, 0, 0);
        rc |= T710DrawText(5, 3, 40, 8, L"Card holder 0042", 0);
        rc |= T710DrawText(5, 13, 40, 8, L"Valid 12/2030", 1);
        lap(kText);
        rc |= T710SetCodeColor(0, 0, 0);
        rc |= T710DrawQRCode(5, 24, 25, 25, "https://example.com/card/0042", 0);
        rc |= T710SetBarCodePara(20, 0, 0);
        rc |= T710DrawBarCode(35, 36, 40, 12, "CARD0042", 0);
        lap(kCodes);
        rc |= T710DrawImage(45, 2, 40, 32, photo.c_str(), 1);
        lap(kPhoto);
        char front[256] = {0};
        int len = sizeof front;
        rc |= T710CommitCanvas(front, &len);
        lap(kCommit);
        rc |= T710CardInject(0);
        rc |= T710PrintDraw(front, "");
        rc |= T710CardEject(0);
        lap(kPrint);
        total += Since(t0);
        T710ClearCanvas();
        if (rc != 0) {
            vtpq5x::VTSetClock(nullptr);
            return state.SkipWithError("a step failed");
        }
    }
    const double n = static_cast<double>(state.iterations());
    const uint64_t perCard = prt.BytesReceived() / static_cast<uint64_t>(state.iterations());
    state.counters["cards_per_s"] = n / total;
    for (int s = 0; s < kSteps; ++s) state.counters[std::string(names[s]) + "_pct"] = 100 * step[s] / total;
    const double paused = static_cast<double>(clock.TakeSleptMs()) / 1000.0;
    state.counters["pauses_pct"] = 100 * paused / total;
    state.counters["pauses_ms"] = 1000 * paused / n;
    state.counters["bytes"] = static_cast<double>(perCard);
    state.counters["ratio"] = ((total - paused) / n) / benchsupport::LoopbackCopySeconds(perCard);
    T710LibClear();
    vtpq5x::VTSetClock(nullptr);
    if (std::system(("rm -rf '" + dir + "'").c_str()) != 0) state.SkipWithError("cleanup failed");
}

}  // namespace

BENCHMARK(BM_CustomerCard)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
