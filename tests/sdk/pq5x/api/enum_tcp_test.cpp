// "EnumTcpPrt" against a printer answering discovery inside network
// namespaces made by the test: the list the port layer gives, split and
// filtered by the accepted-printer list, and the refusal when none is left.
// Skipped where namespaces cannot be made.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NetnsPair.h"
#include "SimTransports.h"
#include "api/JsonDoc.h"
#include "api/PrtFun.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

using namespace vtpq5x;

namespace {

struct Namespaces : simnet::NetnsPair {
    Namespaces() : simnet::NetnsPair("pq5xe", "10.78.0") {}
};

struct Enumerated {
    uint32_t rc = 1;
    std::string reply;
    std::vector<std::string> stored;
};

// One enumeration on the host side while a printer named `name` answers
// discovery on the printer side; `accepted` is the accepted-printer list.
// False when the namespaces are not available.
bool Enumerate(const std::string& name, const std::vector<PrtSeriesItem>& accepted, Enumerated* out) {
    Namespaces ns;
    if (!ns.ok) return false;
    const uint8_t ip[4] = {10, 78, 0, 2};
    const uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::atomic<bool> ready{false}, done{false}, entered{false}, responding{false};
    std::thread printer([&] {
        if (Namespaces::Enter(ns.prt)) {
            entered = true;
            vtsim::SimDiscoveryResponder r("10.78.0.2", vtsim::DiscoveryRecord(1, ip, mac, 7, name));
            responding = r.Ok();
            ready = true;
            while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ready = true;
    });
    while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    bool hostEntered = false;
    if (entered && responding) {
        std::thread host([&] {
            if (!Namespaces::Enter(ns.host)) return;
            hostEntered = true;
            g_commData = new CPrtFunCommData();
            VTGetSeriesInfoLists()->prtSeries = accepted;
            // What an earlier enumeration left, to see whether a refusal keeps it.
            g_commData->m_netEnumList = {"tcp://earlier@E$IP1X2FIRE3."};
            PrtCommSetIsNeedWhiteListCheck();
            CJsonDoc request;
            request.Parse(R"({"Cmd":"EnumTcpPrt"})");
            out->rc = static_cast<uint32_t>(EnumTcpPrt(request, out->reply));
            out->stored.assign(g_commData->m_netEnumList.begin(), g_commData->m_netEnumList.end());
            delete g_commData;
            g_commData = nullptr;
            VTDeleteAllTls();
        });
        host.join();
    }
    done = true;
    printer.join();
    EXPECT_TRUE(entered && responding) << "the discovery responder could not start";
    return hostEntered;
}

std::string Value(const std::string& reply, const std::string& path) {
    CJsonDoc doc;
    return doc.Parse(reply) ? doc.GetValue(path) : std::string("<unparsable>");
}

TEST(EnumTcp, EveryEntryOfTheListPassesTheFilterInOrder) {
    // A name holding two line feeds makes the port layer's list hold an empty
    // entry: without an accepted-printer list it stays, as any entry does.
    Enumerated e;
    if (!Enumerate("Card\n\nPrinter", {}, &e)) GTEST_SKIP() << "network namespaces are not available";
    ASSERT_EQ(e.rc, 0u) << e.reply;
    EXPECT_EQ(Value(e.reply, "RtnDetail|EnumInfo"), "tcp://001122334455@Card,,Printer$IP10.78.0.2X9100FIRE7.");
    EXPECT_EQ(e.stored,
              (std::vector<std::string>{"tcp://001122334455@Card", "", "Printer$IP10.78.0.2X9100FIRE7."}));
}

TEST(EnumTcp, AcceptedPrintersOnlyAndARefusalKeepsTheList) {
    Enumerated kept;
    if (!Enumerate("CardPrinter", {{"Card", "VQ4100", "", "Printer"}}, &kept))
        GTEST_SKIP() << "network namespaces are not available";
    ASSERT_EQ(kept.rc, 0u) << kept.reply;
    EXPECT_EQ(Value(kept.reply, "RtnDetail|EnumInfo"), "tcp://001122334455@CardPrinter$IP10.78.0.2X9100FIRE7.");
    EXPECT_EQ(kept.stored, (std::vector<std::string>{"tcp://001122334455@CardPrinter$IP10.78.0.2X9100FIRE7."}));

    Enumerated refused;
    ASSERT_TRUE(Enumerate("CardPrinter", {{"Other", "VQ4100", "", "Name"}}, &refused));
    EXPECT_EQ(refused.rc, 10701u) << refused.reply;
    EXPECT_EQ(Value(refused.reply, "RsltMsg"), Fun_GetErrorInfo(10701));
    EXPECT_EQ(Value(refused.reply, "DetailMsg"),
              "EnumTcpInfo [tcp://001122334455@CardPrinter$IP10.78.0.2X9100FIRE7.]");
    EXPECT_EQ(Value(refused.reply, "RtnDetail|EnumInfo"), "");
    EXPECT_EQ(refused.stored, (std::vector<std::string>{"tcp://earlier@E$IP1X2FIRE3."}));
}

}  // namespace
