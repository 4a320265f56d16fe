// The library initialised in process and a fresh packet printer on
// 127.0.0.1 selected for the calling thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"
#include "ops/T710Ops.h"
#include "runtime/T710Images.h"

class OpsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(t710::T710InitLibraryOrg(), 0);
        prt_ = std::make_unique<vtsim::PacketPrinterSim>();
        tcp_ = std::make_unique<vtsim::SimTcpServer>(*prt_);
        const std::string dev = t710::NetAddDiscovered("00AABBCCDDEE", "VT710", "127.0.0.1", tcp_->Port(), 7);
        ASSERT_EQ(t710::VTSelectPrt(dev.c_str(), nullptr, nullptr), 0);
        prt_->TakeRequests();
    }
    void TearDown() override {
        t710::VTCloseSelectPrt();
        tcp_.reset();
        prt_.reset();
        EXPECT_EQ(t710::T710ExitLibraryOrg(), 0);
    }
    // The heads (3 or 4 bytes, hex) the printer received since the last call.
    std::vector<std::string> Heads() {
        std::vector<std::string> out;
        for (const auto& r : prt_->TakeRequests()) {
            std::string h;
            char b[4];
            for (uint8_t c : r.head) std::snprintf(b, sizeof b, "%02X", c), h += b;
            out.push_back(h);
        }
        return out;
    }
    // An answer of n bytes that starts with the three head bytes.
    static std::vector<uint8_t> Answer(std::vector<uint8_t> head3, size_t n) {
        head3.resize(n, 0);
        return head3;
    }
    std::unique_ptr<vtsim::PacketPrinterSim> prt_;
    std::unique_ptr<vtsim::SimTcpServer> tcp_;
};
