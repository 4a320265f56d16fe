// A customer's card through the public interface: the library initialised
// once and the simulated printer on loopback connected, then for each card
// a face, text, a QR code and a Code 128, a photo, the face drawn (the
// commit of this library: drawing calls only store), and the print (card
// in, the face's print data, card out). Reported: cards per second, each
// step's share of a card, the library's own pauses (its sleeps) as a share
// of the card and in milliseconds, and `ratio`, a card's time less those
// pauses over moving the bytes the printer received through a plain
// loopback socket in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../common/LoopbackCopy.h"
#include "../../common/PauseClock.h"
#include "CxImage.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// A photo of 40 x 50 mm at 600 dpi as JPEG bytes: smooth gradients and a few edges.
std::vector<uint8_t> Photo() {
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
    std::vector<uint8_t> jpeg;
    img.Encode(jpeg, cximage::CXIMAGE_FORMAT_JPG);
    return jpeg;
}

void BM_CustomerCard(benchmark::State& state) {
    const std::vector<uint8_t> photo = Photo();
    vtsim::PrinterSim sim;
    sim.SetSeries("VQ4100");
    sim.SetState("RbnType", 1);  // YMCKO
    vtsim::SimTcpServer server(sim);
    static benchsupport::PauseClock clock;  // outlives every thread of the library
    vtpq5x::VTSetClock(&clock);
    char msg[1024] = {0};
    int len = sizeof msg;
    VTPQ5x_HANDLE dev = 0;
    const std::string address = "127.0.0.1:" + std::to_string(server.Port());
    // Another program holding the printer (a test running beside) refuses
    // the initialisation with its message.
    if (photo.empty() || VTPQ5x_Lib_Init(nullptr, 0, msg, &len) != 0 ||
        VTPQ5x_ConnNetworkDev(0, address.c_str(), &dev) != 0) {
        VTPQ5x_Lib_Clear();
        vtpq5x::VTSetClock(nullptr);
        return state.SkipWithError(("initialisation failed: " + std::string(msg)).c_str());
    }
    VTPQ5x_SetCommTimeout(dev, 2, 20000, 20000);
    enum { kCanvas, kText, kCodes, kPhoto, kCommit, kPrint, kSteps };
    const char* names[kSteps] = {"canvas", "text", "barcode", "photo", "commit", "print"};
    double step[kSteps] = {}, total = 0;
    const uint64_t bytesBefore = sim.BytesReceived();
    clock.Watch();
    std::string failed;
    for (auto _ : state) {
        auto t = Clock::now();
        const auto t0 = t;
        auto lap = [&](int s) {
            const auto now = Clock::now();
            step[s] += std::chrono::duration<double>(now - t).count();
            t = now;
        };
        VTPQ5x_HANDLE face = 0;
        // The first call that fails names itself in the error.
        auto call = [&](const char* what, int r) {
            if (r != 0 && failed.empty()) failed = std::string(what) + " returned " + std::to_string(r);
        };
        call("CreateCardFaceContext", VTPQ5x_CreateCardFaceContext(0, 0, &face));
        lap(kCanvas);
        call("SetTextFontName", VTPQ5x_CFCDraw_SetTextFontName(face, 0, "DejaVu Sans"));
        call("SetTextFontSize", VTPQ5x_CFCDraw_SetTextFontSize(face, 0, 12));
        call("DrawText", VTPQ5x_DrawText(face, "K", 5, 3, 40, 8, "Card holder 0042"));
        call("DrawText", VTPQ5x_DrawText(face, "YMC", 5, 13, 40, 8, "Valid 12/2030"));
        lap(kText);
        call("SetBarCodeEcLvl", VTPQ5x_CFCDraw_SetBarCodeEcLvl(face, 0, 1));
        call("DrawBarCode", VTPQ5x_DrawBarCode(face, "K", 5, 24, 25, 25, 58, "https://example.com/card/0042"));
        call("DrawBarCode", VTPQ5x_DrawBarCode(face, "K", 35, 36, 40, 12, 20, "CARD0042"));
        lap(kCodes);
        call("DrawImage", VTPQ5x_DrawImage(face, "YMC", 45, 2, 40, 32, 0, 1, reinterpret_cast<const char*>(photo.data()),
                                           static_cast<unsigned>(photo.size())));
        lap(kPhoto);
        call("PreviewCFC", VTPQ5x_PreviewCFC(face, 0, nullptr, nullptr));
        lap(kCommit);
        call("FeedCard", VTPQ5x_FeedCard(dev, 0, 0, 0, 0, 1, 20000));
        call("PrintCFC", VTPQ5x_PrintCFC(dev, face, 0, 0, 1, 30000));
        call("EjectCard", VTPQ5x_EjectCard(dev, 0, 0, 0, 1, 20000));
        lap(kPrint);
        total += Since(t0);
        VTPQ5x_DeleteCardFaceContext(face);
        if (!failed.empty()) break;
    }
    const double paused = static_cast<double>(clock.TakeSleptMs()) / 1000.0;
    VTPQ5x_DisconnDev(dev);
    VTPQ5x_Lib_Clear();
    vtpq5x::VTSetClock(nullptr);
    if (!failed.empty()) return state.SkipWithError(failed.c_str());
    const double n = static_cast<double>(state.iterations());
    const uint64_t perCard = (sim.BytesReceived() - bytesBefore) / static_cast<uint64_t>(state.iterations());
    state.counters["cards_per_s"] = n / total;
    for (int s = 0; s < kSteps; ++s) state.counters[std::string(names[s]) + "_pct"] = 100 * step[s] / total;
    state.counters["pauses_pct"] = 100 * paused / total;
    state.counters["pauses_ms"] = 1000 * paused / n;
    state.counters["bytes"] = static_cast<double>(perCard);
    state.counters["ratio"] = ((total - paused) / n) / benchsupport::LoopbackCopySeconds(perCard);
}

}  // namespace

BENCHMARK(BM_CustomerCard)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
