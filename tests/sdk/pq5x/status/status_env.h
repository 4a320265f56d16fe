// The real libVTPQ5x.so loaded the way hosts load it, printers simulated on
// 127.0.0.1, and replies read back with Python's json (key order kept).
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace statustest {

// Loads the shared library once per process and drives it through five C entry points looked up by
// name. LoadLib fills the function table, SetUp initialises the library, Open starts a simulated
// TCP printer and connects to it, and Call sends one JSON request and captures the reply. Replies
// passed to PyRead are also kept in a shared list, which TearDown has Python parse again and then
// empties. Teardown order matters: handles are disconnected and the library cleared before the
// servers and simulators go.
struct Lib {
  void* so = nullptr;
  decltype(&::VTPQ5x_Lib_Init) init = nullptr;
  decltype(&::VTPQ5x_Lib_Clear) clear = nullptr;
  decltype(&::VTPQ5x_Prt_Func) func = nullptr;
  decltype(&::VTPQ5x_ConnNetworkDev) conn = nullptr;
  decltype(&::VTPQ5x_DisconnDev) disconn = nullptr;
};

inline Lib& TheLib() {
  static Lib lib;
  return lib;
}

using simnet::OwnNetworkNamespace;

inline void LoadLib() {
  Lib& l = TheLib();
  if (l.so) return;
  OwnNetworkNamespace();
  const std::string path = std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so";
  // RTLD_NOW resolves undefined functions at load time, so a missing one fails here with the
  // dlerror text instead of at a later call. RTLD_LOCAL keeps the library's symbols out of the
  // global scope.
  l.so = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(l.so) << dlerror();
  l.init = reinterpret_cast<decltype(l.init)>(dlsym(l.so, "VTPQ5x_Lib_Init"));
  l.clear = reinterpret_cast<decltype(l.clear)>(dlsym(l.so, "VTPQ5x_Lib_Clear"));
  l.func = reinterpret_cast<decltype(l.func)>(dlsym(l.so, "VTPQ5x_Prt_Func"));
  l.conn = reinterpret_cast<decltype(l.conn)>(dlsym(l.so, "VTPQ5x_ConnNetworkDev"));
  l.disconn = reinterpret_cast<decltype(l.disconn)>(dlsym(l.so, "VTPQ5x_DisconnDev"));
  ASSERT_TRUE(l.init && l.clear && l.func && l.conn && l.disconn);
}

struct Reply {
  int rc = 0;
  std::string text;
  bool untouched = false;  // the caller's buffer kept its filler
};

inline Reply Call(const std::string& request) {
  // The filler tells a call that wrote nothing from one that wrote an empty string: the first
  // leaves '#', the second puts a zero at buf[0]. The last byte is zero and lies outside the 65535
  // bytes offered in len.
  std::vector<char> buf(65536, '#');
  buf.back() = 0;
  int len = static_cast<int>(buf.size()) - 1;
  Reply r;
  r.rc = TheLib().func(request.c_str(), static_cast<int>(request.size()), buf.data(), &len);
  r.untouched = buf[0] == '#' && buf[1] == '#';
  if (!r.untouched) r.text.assign(buf.data(), strnlen(buf.data(), buf.size()));
  return r;
}

// A reply read as lines, one per key in document order: "<path>\t<value>"
// ("RtnDetail|Key" for its members), "!type <path>" for a value that is not
// a string, "!invalid" for no JSON. Every reply read so is read once more by
// Python's json at the end of the test (CheckWithPython), which must give the
// same lines.
inline void Walk(const cJSON* o, const std::string& pre, std::vector<std::string>& out) {
  for (const cJSON* c = o ? o->child : nullptr; c; c = c->next) {
    const std::string path = pre + (c->string ? c->string : "");
    if (cJSON_IsObject(c)) Walk(c, path + "|", out);
    else if (cJSON_IsString(c)) out.push_back(path + "\t" + c->valuestring);
    else out.push_back("!type " + path);
  }
}

inline std::vector<std::string>& ReadReplies() {
  static std::vector<std::string> r;
  return r;
}

inline std::vector<std::string> Lines(const std::string& json) {
  cJSON* root = cJSON_Parse(json.c_str());
  if (!root) return {"!invalid"};
  std::vector<std::string> out;
  Walk(root, "", out);
  cJSON_Delete(root);
  return out;
}

// The interpreter behind "python3", asked once: a version manager's shim in
// PATH can take seconds per start on a busy machine.
inline const std::string& Python() {
  static const std::string cmd = [] {
    std::string out;
    if (FILE* p = popen("python3 -c \"import sys;print(sys.executable)\" 2>/dev/null", "r")) {
      char buf[4096];
      while (fgets(buf, sizeof buf, p)) out += buf;
      pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // The path ends up inside single quotes on a shell command line, so one that holds a quote
    // cannot be used. That case, an empty answer and a file that is not executable fall back to
    // the bare name.
    if (out.empty() || out.find('\'') != std::string::npos || access(out.c_str(), X_OK) != 0)
      return std::string("python3");
    return "'" + out + "'";
  }();
  return cmd;
}

// Stores the raw text for the second reading and returns the cJSON lines at once, so a difference
// between the two parsers shows only at the end of the test.
inline std::vector<std::string> PyRead(const std::string& json) {
  ReadReplies().push_back(json);
  return Lines(json);
}

inline void CheckWithPython() {
  std::vector<std::string>& replies = ReadReplies();
  if (replies.empty()) return;
  char dir[] = "/tmp/pq5x_status_XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  std::vector<std::string> want;
  for (size_t i = 0; i < replies.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Python starts.
    std::ofstream(std::string(dir) + "/" + std::to_string(i) + ".json", std::ios::binary) << replies[i];
    for (auto& l : Lines(replies[i])) want.push_back(l);
    // The separator closes each reply in both lists, so lines cannot pass from one reply to its
    // neighbour unnoticed.
    want.push_back("--");
  }
  // The script opens 0.json, 1.json and so on up to the number of directory entries, so nothing
  // else may be put in the directory. The pairs hook returns an object as a list of pairs, which
  // keeps key order and duplicate keys.
  const std::string cmd = Python() + std::string(" -c \"import json,sys,os\n"
                                      "d=sys.argv[1]\n"
                                      "def walk(p,pre):\n"
                                      " for k,v in p:\n"
                                      "  if isinstance(v,list): walk(v,pre+k+'|')\n"
                                      "  elif isinstance(v,str): print(pre+k+'\\t'+v)\n"
                                      "  else: print('!type '+pre+k)\n"
                                      "for i in range(len(os.listdir(d))):\n"
                                      " try:\n"
                                      "  t=json.load(open(os.path.join(d,str(i)+'.json'),encoding='utf-8'),object_pairs_hook=lambda p:p)\n"
                                      "  walk(t,'')\n"
                                      " except ValueError: print('!invalid')\n"
                                      " print('--')\" ") +
                          dir;
  std::vector<std::string> got;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[65536];
    while (fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      got.push_back(l);
    }
    pclose(p);
  }
  // A mismatch here is not fatal, so the directory is still removed and the list emptied for the
  // next test.
  EXPECT_EQ(got, want);
  EXPECT_EQ(std::system((std::string("rm -rf ") + dir).c_str()), 0);
  replies.clear();
}

// The keys in document order.
inline std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // A line without a tab gives npos, so "!type X" and "!invalid" stay whole.
  for (auto& l : lines) out.push_back(l.substr(0, l.find('\t')));
  return out;
}

// The value of a path; "<none>" when the reply lacks it.
inline std::string Val(const std::vector<std::string>& lines, const std::string& key) {
  for (auto& l : lines)
    if (l.compare(0, key.size() + 1, key + "\t") == 0) return l.substr(key.size() + 1);
  return "<none>";
}

// The index is also the series number passed to the connect call, so the order must agree with the
// library's numbering.
constexpr const char* kSeries[] = {"VQ4100", "T710", "M420Qe", "VQ3900", "M420C"};

class StatusTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadLib(); }
  void SetUp() override {
    ASSERT_TRUE(TheLib().so);
    char msg[256] = {};
    int len = sizeof msg;
    ASSERT_EQ(TheLib().init("|LogInit:2|", 11, msg, &len), 0u) << msg;
    Call(R"({"Cmd":"SetLanguage","Language":"1"})");
  }
  void TearDown() override {
    CheckWithPython();
    for (auto h : handles) TheLib().disconn(h);
    handles.clear();
    EXPECT_EQ(TheLib().clear(), 0u);
    servers.clear();
    sims.clear();
  }
  // A simulated printer of the series (index into kSeries), opened.
  vtsim::PrinterSim& Open(int series) {
    // Held by pointer so that a second Open, which may grow the vector, leaves the returned
    // reference and the one given to the server valid.
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    sims.back()->SetSeries(kSeries[series]);
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(*sims.back()));
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers.back()->Port());
    VTPQ5x_HANDLE h = 0;
    EXPECT_EQ(TheLib().conn(series, ipPort.c_str(), &h), 0);
    handles.push_back(h);
    return *sims.back();
  }
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
  std::vector<VTPQ5x_HANDLE> handles;
};

}  // namespace statustest
