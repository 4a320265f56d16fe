// The magnetic-encoder module inside the simulated printer. The printer
// passes bytes through: "MagCardWrite" hands its SendData to the module,
// "MagCardRead" answers with at most RecvLen bytes of what the module has
// produced, and a move of the card to the swipe position (6) runs it past
// the head.
//
//   vtsim::PrinterSim sim;  vtsim::MagModuleSim mag;
//   vtsim::AttachMagModule(sim, mag);
#pragma once

#include "MagModuleSim.h"
#include "PrinterSim.h"

namespace vtsim {

constexpr int64_t kMagSwipePos = 6;

// The module must outlive the printer's use of it. Takes the printer's
// "MoveCard" reaction.
void AttachMagModule(PrinterSim& printer, MagModuleSim& module);

}  // namespace vtsim
