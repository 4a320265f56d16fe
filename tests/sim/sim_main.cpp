// The simulated printer as a process: serves on 127.0.0.1 at an ephemeral
// port, prints "port <n>" on its first line and runs until its input closes.
// Usage: pq5x_printer_sim [readable command-table source]
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "PrinterSim.h"
#include "SimTransports.h"

int main(int argc, char** argv) {
  try {
    std::unique_ptr<vtsim::PrinterSim> sim =
        argc > 1 ? std::make_unique<vtsim::PrinterSim>(argv[1]) : std::make_unique<vtsim::PrinterSim>();
    vtsim::SimTcpServer server(*sim);
    std::printf("port %d\n", server.Port());
    std::fflush(stdout);
    char c;
    while (read(0, &c, 1) > 0) {
    }
    server.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
