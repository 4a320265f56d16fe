// The library's set-up joins card transport and the reader layer in both
// directions: transport's built-in-reader calls reach the simulated dcrf32
// reader, and the reader layer's printer commands reach the simulated
// printer.
#include <dlfcn.h>
#include <unistd.h>

#include "api/PrtFun.h"
#include "readers/CardReader.h"
#include "readers/ReaderTransport.h"
#include "readers/VTPQ5xFun.h"
#include "transport_env.h"

using namespace vtpq5x;

namespace {

int (*DcSim())(const char*) {
    static int (*setup)(const char*) = [] {
        char self[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        std::string dir(self, n > 0 ? static_cast<size_t>(n) : 0);
        dir = dir.substr(0, dir.rfind('/') + 1);
        // The very file the back end loads, so both see one simulation.
        void* so = dlopen((dir + "libdcrf32.so").c_str(), RTLD_NOW);
        return so ? reinterpret_cast<int (*)(const char*)>(dlsym(so, "dcsim_setup")) : nullptr;
    }();
    return setup;
}

class Join : public transtest::TransportEnv {
 protected:
  void SetUp() override {
    TransportEnv::SetUp();
    if (HasFatalFailure()) return;
    InstallLayerHooks(g_commData);
  }
  void TearDown() override {
    VTGetReaderTransport() = VTReaderTransport{};
    TransportEnv::TearDown();
  }
};

TEST_F(Join, SetUpFillsBothSeams) {
  const VTReaderHooks& h = g_commData->m_readerHooks;
  EXPECT_TRUE(h.haveCard && h.injectCard && h.ejectCard && h.magRead && h.magWrite && h.magSettings);
  EXPECT_TRUE(h.loadReaderModule && h.openCardReader && h.closeCardReader && h.destroyCardReader);
  const VTReaderTransport& t = VTGetReaderTransport();
  EXPECT_TRUE(t.checkThreadPrinter && t.sendCommand && t.moveCard && t.magReadTracks && t.magWriteTracks);
  // The thread is bound, so the check passes through to transport's binding.
  EXPECT_EQ(t.checkThreadPrinter(nullptr), 0u);
}

TEST_F(Join, TransportReachesTheDcrf32ReaderThroughTheHooks) {
  ASSERT_TRUE(DcSim()) << "libdcrf32.so beside the test";
  ASSERT_EQ(DcSim()("reset"), 0);
  const VTReaderHooks& h = g_commData->m_readerHooks;
  VTReaderModule* module = nullptr;
  ASSERT_EQ(h.loadReaderModule("DECARD", "dcrf32.dll", &module), 0u);
  VTReaderContext* ctx = nullptr;
  ASSERT_EQ(h.createCardReader(module, &ctx), 0u);
  uint8_t beep = 0;
  h.setConnMode(ctx, 1);
  h.setReaderConfigure(ctx, &beep);
  ASSERT_EQ(h.openCardReader(ctx, nullptr), 0u);

  int32_t present = -1;
  ASSERT_EQ(HookedReaderHaveCard(ctx, &present), 0u);
  EXPECT_EQ(present, 1);
  ASSERT_EQ(DcSim()("sensor=0xFE"), 0);
  ASSERT_EQ(HookedReaderHaveCard(ctx, &present), 0u);
  EXPECT_EQ(present, 0) << "the sensor's no-card answer comes back";

  EXPECT_EQ(HookedInjectCardReader(ctx), 0u);
  EXPECT_EQ(HookedEjectCardReader(ctx), 0u);
  ASSERT_EQ(DcSim()("inject=2"), 0);
  EXPECT_EQ(HookedInjectCardReader(ctx), 50110u) << "the reader's refusal to take the card in";

  // A dcrf32 reader has no track-record form: the facade's own answer, not
  // the empty hook's 10703.
  VTMagTrackRecord rec{};
  uint32_t err = 0;
  EXPECT_EQ(HookedMAGCardRead(ctx, 7, &rec, &err, 10), 202u);
  EXPECT_EQ(HookedMAGCardWrite(ctx, 7, &rec, &err, 10), 202u);

  EXPECT_EQ(h.closeCardReader(ctx), 0u);
  EXPECT_EQ(h.destroyCardReader(ctx), 0u);
  h.freeReaderModule(module);
}

TEST_F(Join, ReaderCommandsReachTheSimulatedPrinter) {
  // The magnetic module's transfer functions, as the reader layer runs them.
  const uint8_t frame[] = {0xF2, 0x00, 0x02, 0x43, 0x60, 0x9A, 0x1B};
  ASSERT_EQ(MagSendData(frame, sizeof frame, 0), 0u);
  auto writes = sim.Requests("MagCardWrite");
  ASSERT_EQ(writes.size(), 1u);
  ASSERT_FALSE(writes[0].fields.empty());
  std::vector<uint8_t> sent;
  for (const auto& f : writes[0].fields)
    if (f.first == "SendData") sent = f.second;
  ASSERT_GE(sent.size(), sizeof frame);
  EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + sizeof frame),
            std::vector<uint8_t>(frame, frame + sizeof frame));

  std::vector<uint8_t> module;
  ASSERT_TRUE(sim.AnswerField("MagCardRead", "RecvData", &module));
  // What the module produced: its ACK and the start of an answer frame.
  sim.SetFieldBytes("RecvData", {0x06, 0xF2});
  uint8_t buf[2] = {};
  uint32_t count = sizeof buf;
  ASSERT_EQ(MagRecvData(buf, &count, 100), 0u);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(buf[0], 0x06);
  EXPECT_EQ(buf[1], 0xF2);
  auto reads = sim.Requests("MagCardRead");
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].Field("RecvLen"), 2) << "the wanted count travels to the printer";
}

}  // namespace
