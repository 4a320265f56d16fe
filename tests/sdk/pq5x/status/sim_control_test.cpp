// The control lines of the simulated printer process, and the library
// against it.
#include <signal.h>
#include <sys/wait.h>

#include "status_env.h"

namespace statustest {
namespace {

class SimProcess {
 public:
  SimProcess() {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      execl(PQ5X_SIM_PATH, PQ5X_SIM_PATH, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_to = fdopen(in[1], "w");
    m_from = fdopen(out[0], "r");
    const std::string first = Line();
    if (first.rfind("port ", 0) == 0) m_port = std::atoi(first.c_str() + 5);
  }
  ~SimProcess() {
    if (m_to) fclose(m_to);  // input closed: the process ends
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
    if (m_from) fclose(m_from);
  }
  int Port() const { return m_port; }
  std::string Ask(const std::string& line) {
    std::fprintf(m_to, "%s\n", line.c_str());
    std::fflush(m_to);
    return Line();
  }

 private:
  std::string Line() {
    char buf[65536];
    if (!m_from || !std::fgets(buf, sizeof buf, m_from)) return "<eof>";
    std::string s(buf);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }
  pid_t m_pid = -1;
  FILE* m_to = nullptr;
  FILE* m_from = nullptr;
  int m_port = 0;
};

TEST(SimControl, LinesAnswered) {
  SimProcess sim;
  ASSERT_GT(sim.Port(), 0);
  const struct {
    const char* line;
    const char* answer;
  } cases[] = {
      {"get GetPrtStatus ErrorStatus", "ok 45000000"},
      {"get GetPrtStatus MainStatus", "ok 01000000"},
      {"state busy", "ok"},
      {"get GetPrtStatus MainStatus", "ok 02000000"},
      {"get GetPrtStatus PrintBuff", "ok 00"},
      // A later field overrides the state; a new state drops the field again.
      {"field GetPrtStatus MainStatus 0x104D", "ok"},
      {"get GetPrtStatus MainStatus", "ok 4D100000"},
      {"state ready", "ok"},
      {"get GetPrtStatus MainStatus", "ok 01000000"},
      // The sensor word is big-endian.
      {"get GetPrtSensorStatus SensorVal", "ok 00000004"},
      {"field GetPrtSensorStatus SensorVal 0x01020304", "ok"},
      {"get GetPrtSensorStatus SensorVal", "ok 01020304"},
      {"field GetPrtStatus PrtTem -5", "ok"},
      {"get GetPrtStatus PrtTem", "ok FBFF"},
      {"field GetPrtStatus PrintBuff 256", "error value does not fit 1 bytes"},
      {"field GetPrtStatus PrintBuff twelve", "error bad value twelve"},
      {"field GetPrtStatus MainCode hex:0A0B", "ok"},
      {"get GetPrtStatus MainCode", "ok 0A0B0000"},
      {"field GetPrtStatus MainCode hex:0A0", "error bad hex 0A0"},
      {"field GetPrtStatus MainCode text:AB", "ok"},
      {"get GetPrtStatus MainCode", "ok 41420000"},
      {"field GetPrtStatus NoSuchField 1", "error unknown field GetPrtStatus NoSuchField"},
      {"get NoSuchCmd MainStatus", "error unknown field NoSuchCmd MainStatus"},
      {"series T710", "ok"},
      {"get GetCardStatus MainExStatus", "ok 00000000"},
      {"state nowhere", "error unknown state nowhere"},
      {"fault sideways", "error unknown fault sideways"},
      {"fault late:x", "error bad delay x"},
      {"fault garbled GetPrtStatus", "ok"},
      {"count GetPrtStatus", "ok 0"},
      {"last GetPrtStatus", "error no request GetPrtStatus"},
      {"bytes", "ok 0"},
      {"reset", "ok"},
      {"dance", "error unknown control dance"},
      {"", "error empty line"},
  };
  for (auto& c : cases) EXPECT_EQ(sim.Ask(c.line), c.answer) << c.line;
}

class SimProcessLib : public StatusTest {};

TEST_F(SimProcessLib, LibraryAgainstTheProcess) {
  SimProcess sim;
  ASSERT_GT(sim.Port(), 0);
  const std::string ipPort = "127.0.0.1:" + std::to_string(sim.Port());
  VTPQ5x_HANDLE h = 0;
  ASSERT_EQ(TheLib().conn(2, ipPort.c_str(), &h), 0);
  handles.push_back(h);
  EXPECT_EQ(sim.Ask("series M420Qe"), "ok");
  EXPECT_EQ(sim.Ask("state busy"), "ok");
  Reply r = Call(R"({"Cmd":"PrintTestCard"})");
  EXPECT_EQ(r.rc, 10325) << r.text;
  EXPECT_EQ(sim.Ask("count PrintTestCard"), "ok 0");
  EXPECT_EQ(sim.Ask("count GetPrtStatus"), "ok 1");
  // The status query has no data behind its header.
  EXPECT_EQ(sim.Ask("last GetPrtStatus"), "ok");
  EXPECT_EQ(sim.Ask("state ready"), "ok");
  EXPECT_EQ(sim.Ask("fault garbled GetPrtStatus"), "ok");
  r = Call(R"({"Cmd":"GetCardStatus"})");
  EXPECT_EQ(r.rc, 0) << "the fault waits for its own command: " << r.text;
  r = Call(R"({"Cmd":"GetPrtStatus"})");
  EXPECT_NE(r.rc, 0) << r.text;
  r = Call(R"({"Cmd":"GetPrtStatus"})");
  EXPECT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Val(PyRead(r.text), "RtnDetail|ErrorStatus_Desc"), "No error");
  const std::string bytes = sim.Ask("bytes");
  EXPECT_EQ(bytes.rfind("ok ", 0), 0u);
  EXPECT_GT(std::atoi(bytes.c_str() + 3), 0);
}

}  // namespace
}  // namespace statustest
