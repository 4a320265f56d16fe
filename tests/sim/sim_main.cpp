// The simulated printer as a process: serves on 127.0.0.1 at an ephemeral
// port, prints "port <n>" on its first line and runs until its input closes.
// It starts as a printer in use (PrinterSim::SetInUse).
// Usage: pq5x_printer_sim [readable command-table source]
//
// Control lines on standard input, each answered by one line "ok[ <value>]"
// or "error <text>" (commands by short name, e.g. "GetPrtStatus"):
//   series <name>                 the printer's series
//   state <name>                  a named state (see PrinterSim::SetNamedState)
//   field <cmd> <fill> <value>    a number (decimal or 0x), text:<chars> or hex:<bytes>
//   get <cmd> <fill>              the field's bytes as hex, frame order
//   fault drop|noanswer|garbled|stale|late:<ms> [<cmd>]   the next answer goes wrong once
//   count <cmd> | last <cmd> | bytes | reset
//   freeze <cmd>                  the whole process stops itself (SIGSTOP) once,
//                                 when that request starts to come in
//   keep <cmd>                    keep the whole frames of that request from now on
//   frames <path>                 write the frames kept so far to the file, one
//                                 after the other, and forget them; the value is
//                                 their number
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"

namespace {

std::string Hex(const std::vector<uint8_t>& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (uint8_t c : b) {
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

bool ParseHex(const std::string& t, std::vector<uint8_t>* out) {
  std::string h;
  for (char c : t)
    if (c != ' ' && c != '.') h += c;
  if (h.size() % 2) return false;
  for (size_t i = 0; i < h.size(); i += 2) {
    char* end = nullptr;
    const std::string two = h.substr(i, 2);
    const long v = std::strtol(two.c_str(), &end, 16);
    if (*end) return false;
    out->push_back(static_cast<uint8_t>(v));
  }
  return true;
}

bool ParseNumber(const std::string& t, int64_t* v) {
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
  *v = hex ? static_cast<int64_t>(std::strtoull(t.c_str() + 2, &end, 16)) : std::strtoll(t.c_str(), &end, 10);
  return errno == 0 && end && !*end;
}

std::string Control(vtsim::PrinterSim& sim, const std::string& line) {
  std::istringstream in(line);
  std::string op, a, b;
  in >> op;
  if (op.empty()) return "error empty line";
  if (op == "series") {
    if (!(in >> a)) return "error series needs a name";
    sim.SetSeries(a);
    return "ok";
  }
  if (op == "state") {
    if (!(in >> a)) return "error state needs a name";
    return sim.SetNamedState(a) ? "ok" : "error unknown state " + a;
  }
  if (op == "field" || op == "get") {
    if (!(in >> a >> b)) return "error " + op + " needs a command and a field";
    int32_t width = 0;
    if (!sim.AnswerField(a, b, nullptr, &width)) return "error unknown field " + a + " " + b;
    if (op == "get") {
      std::vector<uint8_t> bytes;
      sim.AnswerField(a, b, &bytes);
      return "ok " + Hex(bytes);
    }
    std::string value;
    std::getline(in >> std::ws, value);
    if (value.rfind("text:", 0) == 0) {
      const std::string t = value.substr(5);
      sim.SetFieldBytes(b, std::vector<uint8_t>(t.begin(), t.end()));
      return "ok";
    }
    if (value.rfind("hex:", 0) == 0) {
      std::vector<uint8_t> bytes;
      if (!ParseHex(value.substr(4), &bytes)) return "error bad hex " + value.substr(4);
      sim.SetFieldBytes(b, bytes);
      return "ok";
    }
    int64_t v = 0;
    if (!ParseNumber(value, &v)) return "error bad value " + value;
    if (width > 0 && width < 8 && (v >> (8 * width)) != 0 && (v >> (8 * width)) != -1)
      return "error value does not fit " + std::to_string(width) + " bytes";
    sim.SetFieldBytes(b, {});
    sim.SetState(b, v);
    return "ok";
  }
  if (op == "fault") {
    if (!(in >> a)) return "error fault needs a kind";
    in >> b;
    vtsim::FaultSpec f;
    if (a == "drop") f.fault = vtsim::Fault::Drop;
    else if (a == "noanswer") f.fault = vtsim::Fault::NoAnswer;
    else if (a == "garbled") f.fault = vtsim::Fault::BadDataSum;
    else if (a == "stale") {
      f.fault = vtsim::Fault::StaleSeq;
      f.thenGood = true;
    } else if (a.rfind("late:", 0) == 0) {
      int64_t ms = 0;
      if (!ParseNumber(a.substr(5), &ms) || ms < 0 || ms > 600000) return "error bad delay " + a.substr(5);
      f.fault = vtsim::Fault::LateAnswer;
      f.param = static_cast<int>(ms);
    } else
      return "error unknown fault " + a;
    sim.QueueFaultFor(b, f);
    return "ok";
  }
  if (op == "count" || op == "last") {
    if (!(in >> a)) return "error " + op + " needs a command";
    const std::vector<vtsim::Request> r = sim.Requests(a);
    if (op == "count") return "ok " + std::to_string(r.size());
    if (r.empty()) return "error no request " + a;
    return r.back().data.empty() ? "ok" : "ok " + Hex(r.back().data);
  }
  if (op == "freeze") {
    if (!(in >> a)) return "error freeze needs a command";
    auto armed = std::make_shared<std::atomic<bool>>(true);
    sim.OnFrameStart(a, [armed] {
      if (armed->exchange(false)) raise(SIGSTOP);
    });
    return "ok";
  }
  if (op == "keep") {
    if (!(in >> a)) return "error keep needs a command";
    sim.KeepFrames(a);
    return "ok";
  }
  if (op == "frames") {
    std::string path;
    std::getline(in >> std::ws, path);
    if (path.empty()) return "error frames needs a file";
    const std::vector<std::vector<uint8_t>> frames = sim.TakeFrames();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& f : frames) out.write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
    out.close();
    if (!out) return "error cannot write " + path;
    return "ok " + std::to_string(frames.size());
  }
  if (op == "bytes") return "ok " + std::to_string(sim.BytesReceived());
  if (op == "reset") {
    sim.Reset();
    return "ok";
  }
  return "error unknown control " + op;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::unique_ptr<vtsim::PrinterSim> sim =
        argc > 1 ? std::make_unique<vtsim::PrinterSim>(argv[1]) : std::make_unique<vtsim::PrinterSim>();
    // A printer as a host meets it: identity, counters and ribbon filled.
    sim->SetInUse(true);
    vtsim::SimTcpServer server(*sim);
    std::printf("port %d\n", server.Port());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string answer = Control(*sim, line);
      std::printf("%s\n", answer.c_str());
      std::fflush(stdout);
    }
    server.Stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
