// The library initialised in process on the test clock (auto-advance), a
// fresh direct-to-card card channel with its magnetic module on 127.0.0.1
// selected for the calling thread, and the reader stand-in loaded.
#pragma once

#include <dlfcn.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DirectCardChannelSim.h"
#include "MagModuleSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "ops/M420LibOps.h"
#include "readers/M420CardReader.h"
#include "runtime/M420CommData.h"
#include "runtime/VTClock.h"

// Each test gets its own clock, simulated channel, magnetic module and local TCP server, while the
// library state they work on is global to the process. Set-up therefore goes clock, library,
// printer, selection, reader, and tear-down closes the selection before the server and the server
// before the channel it serves. Tests steer the printer through prt_ and the reader through
// dcSetup_, then compare moves, codes and slept time.
class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        ASSERT_EQ(m420::M420QeInitLibraryOrg(), 0);
        prt_ = std::make_unique<vtsim::DirectCardChannelSim>();
        prt_->SetStatus(kReady);
        prt_->SetCardMoves(true);
        prt_->AttachMagModule(&mag_);
        tcp_ = std::make_unique<vtsim::SimTcpServer>(*prt_);
        device_ = t710::NetAddDiscovered("00AABBCCDDEE", "VTM420Qe", "127.0.0.1", tcp_->Port(), 7);
        ASSERT_EQ(t710::VTSelectPrt(device_.c_str(), nullptr, nullptr), 0);
        ASSERT_EQ(m420::VTLoadCardReaderLib("DeCard"), 0);
        // RTLD_NOLOAD yields a handle only if the module is already resident, so this has to
        // follow the reader load; it reaches the same instance, and hence the same state, as the
        // library uses.
        sim_ = dlopen((m420::ModuleFolder() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(sim_, nullptr);
        dcSetup_ = reinterpret_cast<int (*)(const char*)>(dlsym(sim_, "dcsim_setup"));
        dcLog_ = reinterpret_cast<int (*)(char*, int)>(dlsym(sim_, "dcsim_log"));
        ASSERT_TRUE(dcSetup_ && dcLog_);
        dcSetup_("reset");
        // Reader and encoder switches as the operations read them.
        m420::g_commData->stepCardInject = 1;
        m420::g_commData->stepCardEject = 1;
        // Drops the traffic of the selection, so a test sees only its own requests.
        prt_->TakeRequests();
    }
    void TearDown() override {
        m420::g_commData->readerLoaded = 0;
        t710::VTCloseSelectPrt();
        tcp_.reset();
        prt_.reset();
        // Gives back the extra reference taken in SetUp before the library frees its own.
        if (sim_) dlclose(sim_);
        m420::VTFreeCardReaderLib();
        EXPECT_EQ(m420::M420QeExitLibraryOrg(), 0);
        // The clock must be unregistered while clock_ still exists.
        vtpq5x::VTSetClock(nullptr);
    }
    // The settings file names the 3-in-1 reader.
    void Configure3In1(bool on) {
        m420::g_commData->readerLoaded = on ? 1 : 0;
        m420::g_commData->readerModelFlag = on ? 1 : 0;
    }
    std::string ReaderLog() {
        std::vector<char> buf(1 << 16);
        dcLog_(buf.data(), static_cast<int>(buf.size()));
        return buf.data();
    }
    // The two status words differ only in their upper 16 bits, 0x0102 against 0x0209.
    static constexpr uint32_t kReady = 0x0102004D;
    static constexpr uint32_t kHolding = 0x0209004D;
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    vtsim::MagModuleSim mag_;
    std::unique_ptr<vtsim::DirectCardChannelSim> prt_;
    std::unique_ptr<vtsim::SimTcpServer> tcp_;
    std::string device_;
    void* sim_ = nullptr;
    int (*dcSetup_)(const char*) = nullptr;
    int (*dcLog_)(char*, int) = nullptr;
};
