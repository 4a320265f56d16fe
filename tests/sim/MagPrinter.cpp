#include "MagPrinter.h"

namespace vtsim {

namespace {

const std::vector<uint8_t>* FieldOf(const Request& r, const char* name) {
  for (const auto& f : r.fields)
    if (f.first == name) return &f.second;
  return nullptr;
}

}  // namespace

void AttachMagModule(PrinterSim& printer, MagModuleSim& module) {
  MagModuleSim* mag = &module;
  printer.OnAnswer("MagCardWrite", [mag](const Request& r, PrinterSim::FieldBytes&) {
    if (const auto* data = FieldOf(r, "SendData")) mag->Feed(data->data(), data->size());
  });
  printer.OnAnswer("MagCardRead", [mag](const Request& r, PrinterSim::FieldBytes& fields) {
    const int64_t wanted = r.Field("RecvLen");
    std::vector<uint8_t> out(wanted > 0 ? static_cast<size_t>(wanted > 4096 ? 4096 : wanted) : 0);
    out.resize(mag->Read(out.data(), out.size()));
    fields["RecvData"] = std::move(out);
  });
  printer.OnCommand("MoveCard", [mag](SimState&, const Request& r) {
    if (r.Field("MovePos") == kMagSwipePos) mag->Swipe();
  });
}

}  // namespace vtsim
