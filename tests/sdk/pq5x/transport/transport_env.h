// A library context with the built command table and the description rows
// the transport reads, and a thread bound to a simulated printer on
// 127.0.0.1 of the series the test asks for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/CmdImg.h"
#include "io/VTCmd.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "transport/ToolFunction.h"

namespace transtest {

using namespace vtpq5x;

// Records every sleep with the number of printer requests seen before it.
// The exchange's own 5 ms pause and the socket layer's 10 ms retries are left out.
class RecordingClock : public VTTestClock {
 public:
  explicit RecordingClock(const vtsim::PrinterSim& sim) : VTTestClock(true), m_sim(sim) {}
  void SleepMs(uint32_t ms) override {
    if (ms != 5 && ms != 10) {
      std::lock_guard<std::mutex> g(m_lock);
      m_sleeps.emplace_back(m_sim.RequestCount(), ms);
    }
    VTTestClock::SleepMs(ms);
  }
  std::vector<std::pair<size_t, uint32_t>> Sleeps() {
    std::lock_guard<std::mutex> g(m_lock);
    return m_sleeps;
  }

 private:
  const vtsim::PrinterSim& m_sim;
  std::mutex m_lock;
  std::vector<std::pair<size_t, uint32_t>> m_sleeps;
};

// The printer's built-in reader behind the runtime's reader hooks. Answers
// are scripted per call: the presence answers in turn (the last one stays).
struct FakeReader {
  std::vector<int32_t> present{0};
  size_t presentAt = 0;
  int opened = 0, closed = 0, injected = 0, ejected = 0, haveCalls = 0;
  bool openFails = false;
  // Magnetic encoder: one result per read or write call (the last one stays),
  // the tracks a read gives back, and what was written.
  std::vector<VTRESULT> readResults{0}, writeResults{0};
  size_t readAt = 0, writeAt = 0;
  std::string tracks[3];
  std::vector<uint8_t> readMasks, writeMasks;
  std::vector<std::string> written[3];
  std::vector<uint8_t> settings;
  // Writes of a track that the card does not keep (it reads back as "X").
  int corrupt[3] = {0, 0, 0};

  static FakeReader*& Current() {
    static FakeReader* f = nullptr;
    return f;
  }
  void Install() {
    Current() = this;
    VTReaderHooks& h = g_commData->m_readerHooks;
    h.loadReaderModule = [](const char*, const char*, VTReaderModule** m) -> VTRESULT {
      *m = reinterpret_cast<VTReaderModule*>(0x1);
      return 0;
    };
    h.createCardReader = [](VTReaderModule*, VTReaderContext** c) -> VTRESULT {
      *c = reinterpret_cast<VTReaderContext*>(0x2);
      return 0;
    };
    h.openCardReader = [](VTReaderContext*, const char*) -> VTRESULT {
      if (Current()->openFails) return 10801;
      ++Current()->opened;
      return 0;
    };
    h.destroyCardReader = [](VTReaderContext*) -> VTRESULT {
      ++Current()->closed;
      return 0;
    };
    h.haveCard = [](VTReaderContext*, int32_t* p) -> VTRESULT {
      FakeReader* f = Current();
      ++f->haveCalls;
      *p = f->present[std::min(f->presentAt++, f->present.size() - 1)];
      return 0;
    };
    h.injectCard = [](VTReaderContext*) -> VTRESULT {
      ++Current()->injected;
      return 0;
    };
    h.ejectCard = [](VTReaderContext*) -> VTRESULT {
      ++Current()->ejected;
      return 0;
    };
    h.magRead = [](VTReaderContext*, uint8_t mask, VTMagTrackRecord* rec, uint32_t*, uint8_t) -> VTRESULT {
      FakeReader* f = Current();
      f->readMasks.push_back(mask);
      const VTRESULT r = f->readResults[std::min(f->readAt++, f->readResults.size() - 1)];
      for (int i = 0; i < 3; ++i) {
        rec->status[i] = r == 0 && (mask >> i & 1) ? 0 : 7;
        if (r != 0 || !(mask >> i & 1)) continue;
        std::memcpy(rec->data[i], f->tracks[i].data(), f->tracks[i].size());
        rec->length[i] = static_cast<uint16_t>(f->tracks[i].size());
      }
      return r;
    };
    h.magWrite = [](VTReaderContext*, uint8_t mask, VTMagTrackRecord* rec, uint32_t*, uint8_t) -> VTRESULT {
      FakeReader* f = Current();
      f->writeMasks.push_back(mask);
      const VTRESULT r = f->writeResults[std::min(f->writeAt++, f->writeResults.size() - 1)];
      for (int i = 0; i < 3; ++i) {
        if (!(mask >> i & 1)) continue;
        f->written[i].emplace_back(reinterpret_cast<char*>(rec->data[i]), rec->length[i]);
        if (r != 0) continue;
        if (f->corrupt[i] > 0) {
          --f->corrupt[i];
          f->tracks[i] = "X";
        } else {
          f->tracks[i] = f->written[i].back();
        }
      }
      return r;
    };
    h.magSettings = [](VTReaderContext*, uint8_t mode, uint8_t) -> VTRESULT {
      Current()->settings.push_back(mode);
      return 0;
    };
  }
  ~FakeReader() {
    if (Current() == this) Current() = nullptr;
  }
};

class TransportEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    g_commData = new CPrtFunCommData();
    std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    ASSERT_EQ(DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()),
                                static_cast<int64_t>(stored.size()), &text, nullptr),
              0u);
    g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
    ASSERT_TRUE(g_commData->m_pCmdParseAll);
    g_commData->m_pCardEditList.reset(new CCardEditList());
    g_commData->m_pStatusTable.reset(new CStatusTable());
    AddResultRow("0100", "Command error");
    AddStatusRow(VT_STATUS_ERROR, 0x46, "Card jam");
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    VTTcpSetTimeOut(1000, 1000);
    char out[8192] = {0};
    ASSERT_EQ(VTAddTcpPrt("127.0.0.1", server->Port(), out), 0u);
    conn = out;
    // The printer has taken the connection; the bound only keeps a broken
    // build from hanging the suite.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (server->Accepted() < 1 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(server->Accepted(), 1);
    ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
    thread = GetTlsThreadParam(0);
    ASSERT_TRUE(thread);
    thread->m_language = 1;
    Bind("VQ4100");
    clock = std::make_unique<RecordingClock>(sim);
    VTSetClock(clock.get());
  }
  void TearDown() override {
    FreeReaderModules();
    g_commData->m_readerHooks = VTReaderHooks();
    VTSetClock(nullptr);
    server->Stop();
    VTTcpSetTimeOut(3500, 3500);
    VTGetDetailMsg();
    VTDeleteAllTls();
    delete g_commData;
    g_commData = nullptr;
  }
  void Bind(const std::string& series) {
    thread->m_strPrtName = conn;
    thread->m_strSeries = series;
    sim.SetSeries(series);
  }
  void AddResultRow(const std::string& value, const std::string& en) {
    auto item = std::make_unique<CCardEditItem>();
    item->Set("VQ4100,T710,M420Qe,VQ3900,M420C", VT_EDIT_RESULT_CODE, value, en + " (zh)", en);
    g_commData->m_pCardEditList->Add(std::move(item));
  }
  void AddStatusRow(int32_t group, int32_t value, const std::string& en) {
    auto item = std::make_unique<CStatusItem>();
    item->Set("VQ4100,T710,M420Qe,VQ3900,M420C", value, "", en + " (zh)", en, value);
    g_commData->m_pStatusTable->Add(std::move(item), group);
  }
  // Marks the start of a step: its requests and sleeps are the next Trace.
  size_t Mark() {
    m_sleepMark = clock->Sleeps().size();
    return sim.RequestCount();
  }
  // Every request since `from` as "Name(Mode,Action)" or "Name", with the
  // sleeps between them as "<ms>".
  std::vector<std::string> Trace(size_t from = 0) {
    auto reqs = sim.Requests();
    auto sleeps = clock->Sleeps();
    std::vector<std::string> out;
    size_t s = 0;
    for (size_t i = 0; i <= reqs.size(); ++i) {
      for (; s < sleeps.size() && sleeps[s].first <= i; ++s)
        if (s >= m_sleepMark && i >= from) out.push_back(std::to_string(sleeps[s].second));
      if (i == reqs.size()) break;
      if (i < from) continue;
      const auto& r = reqs[i];
      std::string t = r.name;
      if (r.name == "RFIDInject" || r.name == "RFIDEject")
        t += "(" + std::to_string(r.Field("Mode")) + "," + std::to_string(r.Field("Action")) + ")";
      else if (r.name == "MoveCard")
        t += "(" + std::to_string(r.Field("MovePos")) + ")";
      out.push_back(t);
    }
    return out;
  }

  vtsim::PrinterSim sim;
  std::unique_ptr<vtsim::SimTcpServer> server;
  std::unique_ptr<RecordingClock> clock;
  std::string conn;
  CThreadParam* thread = nullptr;
  std::string hs, hr;
  size_t m_sleepMark = 0;
};

}  // namespace transtest
