/*
 * Times building and destroying the UHF dialog against opening and closing two worker ports, and
 * counts the commands that slider moves leave in a simulated printer's request log. Both
 * benchmarks choose their printer through the global Tools::currentPrinterName, which has to be
 * set before the dialog is constructed. The first reports a ratio of two summed times, while the
 * second's counter does not depend on time.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include "UHFDirectWorker.h"
#include "UHFEraseWorker.h"
#include "UhfSim.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "scenix/scenixpicture.h"

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_uhf_dialog";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

// Construction with no printer present against the two port opens it makes.
void BM_ConstructionWithoutPrinter(benchmark::State& state)
{
    app();
    Tools::currentPrinterName = QStringLiteral("No Such Printer");
    double dialogNs = 0;
    double opensNs = 0;
    for (auto _ : state) {
        // The inner scopes put destruction inside the measured spans; t1 ends the dialog's span
        // and starts that of the port opens.
        auto t0 = std::chrono::steady_clock::now();
        {
            UHFRFIDDialog dlg;
            benchmark::DoNotOptimize(dlg.uhfWorker());
        }
        auto t1 = std::chrono::steady_clock::now();
        {
            UHFDirectWorker direct;
            UHFEraseWorker erase;
            benchmark::DoNotOptimize(direct.openDevicePort(Tools::currentPrinterName));
            benchmark::DoNotOptimize(erase.openDevicePort(Tools::currentPrinterName));
            direct.closePort();
            erase.closePort();
        }
        auto t2 = std::chrono::steady_clock::now();
        dialogNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        opensNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    state.counters["ratio_to_two_port_opens"] = opensNs > 0 ? dialogNs / opensNs : 0;
}
BENCHMARK(BM_ConstructionWithoutPrinter)->Unit(benchmark::kMillisecond)->Iterations(20);

// Power commands a slider drag of 270 steps sends, per step.
void BM_SliderDragCommands(benchmark::State& state)
{
    app();
    // The simulated printer is registered before the dialog exists. Destruction runs in reverse,
    // so the dialog goes before the item and printer it uses.
    uhfsim::Printer printer(uhfsim::Kind::Direct);
    uhfsim::Bench bench;
    bench.add(QStringLiteral("N5R Card Printer"), &printer);
    Tools::currentPrinterName = QStringLiteral("N5R Card Printer");
    ScenixPicture item(SHAPE_UHF_RFID);
    UHFRFIDDialog dlg;
    dlg.setUhfRfidItem(&item);
    dlg.show();
    auto* slider = dlg.findChild<QSlider*>(QStringLiteral("uhfReadPowerSlider"));
    const int steps = 270;
    double commands = 0;
    double drags = 0;
    for (auto _ : state) {
        printer.module.requests.clear();
        // Values run 10, 20 up to 2700, each different from the last; the remainder keeps them
        // within 0 to 2700.
        for (int i = 1; i <= steps; ++i)
            slider->setValue((i * 10) % 2701);
        int sent = 0;
        // Counts requests whose third byte is 0x92. The size test guards the index, and the cast
        // matters because a signed char would hold -110 and never match.
        for (const QByteArray& r : printer.module.requests)
            sent += r.size() > 2 && quint8(r[2]) == 0x92;
        commands += sent;
        drags += 1;
        // Returns to 0 so the next drag starts with a change; requests this causes are cleared
        // before the next count.
        slider->setValue(0);
    }
    state.counters["commands_per_step"] = drags > 0 ? commands / (drags * steps) : 0;
    dlg.hide();
}
BENCHMARK(BM_SliderDragCommands)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
