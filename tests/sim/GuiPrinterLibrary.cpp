// Built into a second libVTPQ5x.so beside the library's own objects: on load
// it puts one simulated printer with its magnetic module behind the USB
// transport, so a program that loads this file finds a printer on USB.
#include "GuiPrinterLibrary.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "MagPrinter.h"
#include "SimTransports.h"
#include "io/basic/iousb.h"

namespace {

struct Rig {
    vtsim::PrinterSim printer;
    vtsim::MagModuleSim mag;
    vtsim::SimUsbBackend usb;
    int loadingReads = 0;  // under the printer's lock
    std::mutex outLock;
    std::vector<std::array<std::string, 3>> cardsOut;

    Rig() {
        Fresh();
        vtpq5x::UsbDeviceDesc d;
        d.path = vtpq5x::UsbInterfacePath(0x1a2b, 0x180c, 0, "1-1");
        d.portDescription = "VQ4100";
        d.serialNumber = "SIM0001";
        d.deviceInstance = "1-1";
        d.portNumber = 1;
        usb.AddDevice(d, &printer);
        // A fed card runs in (0x200) and stops (0x280) over two status reads.
        printer.OnCommand("LoadCard", [this](vtsim::SimState& st, const vtsim::Request&) {
            st["CardStatus"] = 0x200;
            loadingReads = 2;
        });
        // An ejected card leaves (0x480); a turned card stops turned (0x380).
        printer.OnCommand("EjectCard", [this](vtsim::SimState& st, const vtsim::Request&) {
            st["CardStatus"] = 0x480;
            CardOut();
        });
        printer.OnCommand("TurnoverCard",
                          [](vtsim::SimState& st, const vtsim::Request&) { st["CardStatus"] = 0x380; });
        printer.OnCommand("GetPrtStatus", [this](vtsim::SimState& st, const vtsim::Request&) {
            if (loadingReads > 0 && --loadingReads == 0) st["CardStatus"] = 0x280;
        });
        vtpq5x::SetUsbBackend(&usb);
    }
    void Fresh() {
        printer.Reset();
        vtsim::AttachMagModule(printer, mag);
        {
            std::lock_guard<std::mutex> g(outLock);
            cardsOut.clear();
        }
        // A ready printer without a card; a finished move reads 0x280.
        printer.SetState("ErrorStatus", 0x45);
        printer.SetState("CardPos", 0);
        printer.SetState("CardStatus", 0x280);
        mag.card = {"", "", ""};
    }
    void CardOut() {
        std::lock_guard<std::mutex> g(outLock);
        cardsOut.push_back(mag.card);
    }
};

int CopyTrack(const std::string& t, char* out, int capacity) {
    if (out && capacity > 0) {
        const size_t n = std::min(t.size(), static_cast<size_t>(capacity - 1));
        std::memcpy(out, t.data(), n);
        out[n] = 0;
    }
    return static_cast<int>(t.size());
}

// Made on load and never freed: the library stays mapped for the process.
Rig* g_rig = nullptr;

__attribute__((constructor)) void InstallRig() { g_rig = new Rig(); }

const VTPQ5xSimControl kControl = {
    [](const char* field, int64_t value) { g_rig->printer.SetState(field, value); },
    [](const char* field) { return g_rig->printer.State(field); },
    [](const char* command) { return static_cast<int>(g_rig->printer.Requests(command).size()); },
    [](const char* command, int n, const char* field) -> int64_t {
        const auto all = g_rig->printer.Requests(command);
        if (n < 0 || n >= static_cast<int>(all.size())) return 0;
        return all[static_cast<size_t>(n)].Field(field);
    },
    [](int track, const char* text) {
        if (track >= 1 && track <= 3) g_rig->mag.card[static_cast<size_t>(track - 1)] = text ? text : "";
    },
    [](int track, char* out, int capacity) -> int {
        if (track < 1 || track > 3) return -1;
        return CopyTrack(g_rig->mag.card[static_cast<size_t>(track - 1)], out, capacity);
    },
    [](const char* cp, const char* code, int times) { g_rig->mag.Refuse(cp, code, times); },
    []() { return static_cast<int>(g_rig->mag.commands.size()); },
    []() {
        g_rig->mag.commands.clear();
        g_rig->mag.requests.clear();
        g_rig->Fresh();
    },
    [](const char* command) {
        vtsim::FaultSpec drop;
        drop.fault = vtsim::Fault::Drop;
        g_rig->printer.QueueFaultFor(command, drop);
    },
    []() {
        g_rig->CardOut();
        g_rig->printer.SetState("CardPos", 0);
        g_rig->printer.SetState("CardStatus", 0x480);
    },
    []() {
        std::lock_guard<std::mutex> g(g_rig->outLock);
        return static_cast<int>(g_rig->cardsOut.size());
    },
    [](int n, int track, char* out, int capacity) -> int {
        std::lock_guard<std::mutex> g(g_rig->outLock);
        if (n < 0 || n >= static_cast<int>(g_rig->cardsOut.size()) || track < 1 || track > 3) return -1;
        return CopyTrack(g_rig->cardsOut[static_cast<size_t>(n)][static_cast<size_t>(track - 1)], out, capacity);
    },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VTPQ5xSimControl* VTPQ5xSim_Control(void) {
    return &kControl;
}
