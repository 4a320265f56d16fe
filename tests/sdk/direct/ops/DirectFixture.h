// The library initialised in process on the test clock (auto-advance), and a
// fresh direct-to-card packet printer on 127.0.0.1 selected for the calling
// thread.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "ops/M420LibOps.h"
#include "runtime/M420CommData.h"
#include "runtime/VTClock.h"

// A test clock, the library, a simulated packet printer and a TCP server are brought up in that
// order, and the printer is then selected through the port the server reports. The server holds a
// reference to the printer, so tear-down closes the selection first, then the server, then the
// printer. The clock is unregistered last, after the library has shut down.
class DirectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        ASSERT_EQ(m420::M420QeInitLibraryOrg(), 0);
        prt_ = std::make_unique<vtsim::PacketPrinterSim>();
        prt_->SetProfile(vtsim::PacketPrinterSim::Profile::Direct);
        prt_->SetStatus(kReady, 0, 0x45, 0x57);
        tcp_ = std::make_unique<vtsim::SimTcpServer>(*prt_);
        device_ = t710::NetAddDiscovered("00AABBCCDDEE", "VTM420Qe", "127.0.0.1", tcp_->Port(), 7);
        ASSERT_EQ(t710::VTSelectPrt(device_.c_str(), nullptr, nullptr), 0);
        // Discards what the selection sent, so that request checks start from an empty list.
        prt_->TakeRequests();
    }
    void TearDown() override {
        t710::VTCloseSelectPrt();
        tcp_.reset();
        prt_.reset();
        EXPECT_EQ(m420::M420QeExitLibraryOrg(), 0);
        vtpq5x::VTSetClock(nullptr);
    }
    static constexpr uint32_t kReady = 0x0102004D;  // 4D 00 02 01
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    std::unique_ptr<vtsim::PacketPrinterSim> prt_;
    std::unique_ptr<vtsim::SimTcpServer> tcp_;
    std::string device_;
};
