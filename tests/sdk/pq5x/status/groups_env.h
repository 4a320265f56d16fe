// Helpers of the basic settings group tests: requests, field bytes as the
// simulated printer holds them, replies read by Python.
#pragma once

#include <map>

#include "status_env.h"

namespace statustest {
namespace groups {

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

inline std::string Hex(const Bytes& b) {
  // Capital digits, two per byte, to match what PyPack returns; the two results are compared as
  // text.
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (uint8_t c : b) s += std::string{d[c >> 4], d[c & 15]};
  return s;
}

// struct.pack(fmt, value) as hex, by Python.
inline std::string PyPack(const std::string& fmt, const std::string& value) {
  // The value is pasted into the script as a Python expression, so a call such as int(...) works
  // as well as a number. It stands inside the shell's double quotes and must not contain any
  // itself.
  const std::string cmd = Python() + " -c \"import struct;print(struct.pack('" + fmt + "', " + value + ").hex().upper())\"";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // The line end is gone, so the text can be compared directly with Hex. If Python could not be
  // started the result is empty.
  return out;
}

inline std::string Get(const vtsim::PrinterSim& sim, const std::string& cmd, const std::string& fill) {
  Bytes b;
  // The marker keeps a field that cannot be found apart from one that is there but holds no bytes,
  // which gives "".
  if (!sim.AnswerField(cmd, fill, &b)) return "<none>";
  return Hex(b);
}

inline std::string Req(const std::string& cmd, const std::string& mode, const std::string& params = "",
                const std::string& extra = "") {
  // The parts are joined as they are, without escaping: params must be a complete JSON value, and
  // extra one or more complete members that stand beside "Params".
  std::string r = R"({"Cmd":")" + cmd + R"(","Mode":")" + mode + "\"";
  if (!params.empty()) r += R"(,"Params":)" + params;
  if (!extra.empty()) r += "," + extra;
  return r + "}";
}

inline Strings Detail(const Strings& lines) {
  Strings out;
  for (auto& l : lines)
    if (l.rfind("RtnDetail|", 0) == 0) out.push_back(l.substr(10));
  return out;
}

// The reply's "RtnDetail" read by Python: "key=value" in document order, a
// list as its items "Name/Speed/Temp" joined by ",".
inline Strings PyDetail(const std::string& json) {
  // The path must be a writable array, since mkstemp puts the name it chose into it.
  char path[] = "/tmp/pq5x_groups_XXXXXX";
  const int fd = mkstemp(path);
  // A failure comes back as a one-entry list that no expected detail equals, so the comparison
  // fails and shows the cause.
  if (fd < 0) return {"<no temp file>"};
  if (write(fd, json.data(), json.size()) != static_cast<ssize_t>(json.size())) return {"<short write>"};
  close(fd);
  // The hook turns each object into a list of pairs, which keeps the members in document order.
  // This is why the script needs dict() wherever it looks up a name. A heater item becomes for
  // example "Card1/13/205".
  const std::string cmd = Python() + std::string(" -c \"import json,sys\n"
                                      "d=json.load(open(sys.argv[1]),object_pairs_hook=lambda p:p)\n"
                                      "for k,v in dict(d)['RtnDetail']:\n"
                                      " if isinstance(v,str): print(k+'='+v)\n"
                                      " else: print(k+'='+','.join(dict(i)['Name']+'/'+dict(i)['Speed']+'/'+dict(i)['Temp'] for i in v))\" ") +
                          path;
  Strings out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[4096];
    while (fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      out.push_back(l);
    }
    pclose(p);
  }
  unlink(path);
  return out;
}

// Goes through Lines and not through Python, so a description used in an expected list comes from
// a different reader than the list it is compared with. A missing key gives "".
inline std::string Desc(const std::string& json, const std::string& key) {
  const std::string v = Val(Lines(json), "RtnDetail|" + key);
  return v == "<none>" ? "" : v;
}

// The fields in written are checked for refused writes too, where they show that a value stayed as
// it was.
struct WriteCase {
  std::string params;
  int rc;
  std::string detail;                                        // "" none expected
  std::vector<std::pair<std::string, std::string>> written;  // field, hex after the call
  bool sent;
};

// The printer is not reset between the cases, so their order matters: a value written by one is
// the old value for the next.
inline void RunWrites(vtsim::PrinterSim& sim, const std::string& cmd, const std::vector<WriteCase>& cases) {
  for (auto& c : cases) {
    // Requests from earlier cases are still in the printer's list, so only the increase belongs to
    // this call.
    const size_t before = sim.Requests(cmd + "_1").size();
    const Reply r = Call(Req(cmd, "1", c.params));
    EXPECT_EQ(r.rc, c.rc) << cmd << " " << c.params << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "DetailMsg"), c.detail.empty() ? "<none>" : c.detail) << c.params;
    // A successful write returns no "RtnDetail" at all.
    if (c.rc == 0) EXPECT_EQ(Keys(lines), (Strings{"Cmd", "RsltMsg"})) << c.params;
    EXPECT_EQ(sim.Requests(cmd + "_1").size() - before, c.sent ? 1u : 0u) << c.params;
    // The field is taken from the answer to the read command, that is, from what the next read
    // would return, not from the bytes of the write request.
    for (auto& w : c.written) EXPECT_EQ(Get(sim, cmd + "_0", w.first), w.second) << c.params << " " << w.first;
  }
}

}  // namespace groups
}  // namespace statustest
