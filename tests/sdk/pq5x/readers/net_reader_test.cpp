// The reader behind a network printer's extra port: JSON requests to a
// loopback reader service next to the simulated printer, key order read
// back with Python's json, and the local fallback for a printer on USB.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io_test_env.h"
#include "readers/VTNetReader.h"
#include "readers/VTPQ5xFun.h"

using namespace iotest;

namespace {

// Answers each JSON request (a balanced object) with the next reply.
class JsonService {
public:
    JsonService() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
        listen(m_fd, 8);
        m_thread = std::thread([this] { Loop(); });
    }
    ~JsonService() {
        m_stop = true;
        shutdown(m_fd, SHUT_RDWR);
        close(m_fd);
        m_thread.join();
    }
    int Port() const { return m_port; }
    void Reply(const std::string& r) {
        std::lock_guard<std::mutex> g(m_lock);
        m_replies.push_back(r);
    }
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> g(m_lock);
        return m_requests;
    }

private:
    void Loop() {
        while (!m_stop) {
            const int c = accept(m_fd, nullptr, nullptr);
            if (c < 0) return;
            std::string buf;
            char chunk[4096];
            int depth = 0;
            ssize_t n;
            while ((n = recv(c, chunk, sizeof chunk, 0)) > 0) {
                for (ssize_t i = 0; i < n; ++i) {
                    buf.push_back(chunk[i]);
                    if (chunk[i] == '{') ++depth;
                    if (chunk[i] == '}' && --depth == 0) {
                        std::string reply;
                        {
                            std::lock_guard<std::mutex> g(m_lock);
                            m_requests.push_back(buf);
                            if (!m_replies.empty()) {
                                reply = m_replies.front();
                                m_replies.erase(m_replies.begin());
                            }
                        }
                        buf.clear();
                        send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
                    }
                }
            }
            close(c);
        }
    }
    int m_fd = -1, m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_replies, m_requests;
};

// The request's keys and values in order, as Python's json reads them.
std::string PyPairs(const std::string& json) {
    char path[] = "/tmp/pq5x_netreq_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return "";
    if (write(fd, json.data(), json.size()) != static_cast<ssize_t>(json.size())) return "";
    close(fd);
    const std::string cmd = std::string("/usr/bin/python3 -c \"import json,sys; "
                                        "print(json.load(open(sys.argv[1]), object_pairs_hook=list))\" ") + path;
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    char b[1024];
    while (p && fgets(b, sizeof b, p)) out += b;
    if (p) pclose(p);
    std::remove(path);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

class NetReader : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<vtsim::SimTcpServer>(sim);
        VTTcpSetTimeOut(2000, 2000);
        char out[8192] = {0};
        ASSERT_EQ(VTAddTcpPrt("127.0.0.1", server->Port(), out), 0u);
        conn = out;
        WaitUntil([&] { return server->Accepted() >= 1; });
        ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
        BindThread(conn, "VQ4100");
        g_commData->m_prtTcpPortEx = service.Port();
    }
    void TearDown() override { server->Stop(); }
    LibraryEnv env;
    vtsim::PrinterSim sim;
    std::unique_ptr<vtsim::SimTcpServer> server;
    JsonService service;
    std::string conn;
};

TEST_F(NetReader, OpenFindApduThroughTheExports) {
    service.Reply(R"({"Code":"0","OpenKey":")" + std::string(60, 'K') + "\"}");
    char key[128] = {};
    ASSERT_EQ(OpenCardReader(0, 1, 1, nullptr, key), 0u);
    EXPECT_EQ(std::string(key), std::string(50, 'K'));
    EXPECT_EQ(PyPairs(service.Requests().at(0)),
              "[('Cmd', 'OpenReader'), ('Vendor', '0'), ('ConnMode', '1'), ('IsOpenBeep', '1'), ('CustomInfo', '')]");
    EXPECT_TRUE(g_commData->m_readerHandles.empty()) << "no local reader";

    for (unsigned char type : {static_cast<unsigned char>('A'), static_cast<unsigned char>(0),
                               static_cast<unsigned char>('b'), static_cast<unsigned char>('B')}) {
        service.Reply(R"({"Code":"0","Snr":"8A1B2C3D"})");
        char snr[16] = {};
        unsigned int len = sizeof snr;
        ASSERT_EQ(CardReaderFindCard(key, 2, 0, 0, type, snr, &len), 0u);
        EXPECT_EQ(len, 4u);
        EXPECT_EQ(static_cast<uint8_t>(snr[0]), 0x8A);
        EXPECT_NE(PyPairs(service.Requests().back()).find(type == 'B' ? "('CardType', 'B')" : "('CardType', 'A')"),
                  std::string::npos);
    }

    service.Reply(R"({"Code":"0","ResetInfo":"3B6A"})");
    char atr[8] = {};
    unsigned char atrLen = sizeof atr;
    ASSERT_EQ(CardReaderResetCPUCard(key, 0, 'B', atr, &atrLen), 0u);
    EXPECT_EQ(atrLen, 2);
    EXPECT_NE(service.Requests().back().find("\"66\""), std::string::npos);

    service.Reply(R"({"Code":"0","ApduRespHex":"12349000"})");
    unsigned char resp[100] = {};
    unsigned int respLen = 100;
    unsigned char cmd[] = "0084000002";
    ASSERT_EQ(CardReaderCPUExecuteAPDU(key, 1, 1, cmd, 5, resp, &respLen), 0u);
    EXPECT_EQ(respLen, 4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(resp)), "12349000");
}

TEST_F(NetReader, RefusalsAndBadReplies) {
    char key[64] = "PRINTERKEY";
    struct Case {
        std::string reply;
        uint64_t rc;
    };
    for (const Case& c : {Case{R"({"Code":"3"})", 50204}, Case{R"({"Snr":"x"})", 50204},
                          Case{"not json", 10101}, Case{R"({"Code":"0","DataHex":"ABC"})", 204}}) {
        service.Reply(c.reply);
        unsigned char data[16];
        EXPECT_EQ(CardReaderM1CardRead(key, 0, 4, reinterpret_cast<char*>(data)), c.rc) << c.reply;
    }
    service.Reply(R"({"Code":"0"})");
    unsigned char pwd[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(CardReaderM1CardVerify(key, 0, 4, 1, pwd), 0u);
    EXPECT_EQ(PyPairs(service.Requests().back()),
              "[('Cmd', 'M1_Verify'), ('OpenKey', 'PRINTERKEY'), ('PwdType', '4'), ('Addr', '1'), "
              "('PwdHex', '010203040506')]");
    unsigned char resp[4];
    unsigned int zero = 0;
    EXPECT_EQ(CardReaderCPUExecuteAPDU(key, 0, 1, pwd, 2, resp, &zero), 100u);
    service.Reply(R"({"Code":"0"})");
    EXPECT_EQ(CloseCardReader(key), 0u);
}

// A text answer comes back whole, or is refused with nothing of it in the
// caller's buffer: never cut to the capacity and reported done.
TEST_F(NetReader, TextAnswersLongerThanTheCallersBufferAreRefused) {
    char key[64] = "PRINTERKEY";
    enum Op { kFind, kReset, kApdu, kBlock };
    struct Case {
        Op op;
        std::string answer;
        unsigned capacity;
        uint64_t rc;
        unsigned length;  // reported on success
    };
    const std::string block(32, 'B');
    const Case cases[] = {
        {kFind, "8A1B2C3D", 8, 0, 8},          {kFind, "8A1B2C3D", 7, 105, 0},
        {kReset, "3B6A0000", 8, 0, 8},         {kReset, "3B6A0000", 7, 105, 0},
        {kApdu, "12349000", 8, 0, 4},          {kApdu, "12349000", 7, 105, 0},
        {kBlock, block, 32, 0, 0},             {kBlock, block + "CC", 32, 105, 0},
    };
    const char* keys[] = {"Snr", "ResetInfo", "ApduRespHex", "DataHex"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(keys[c.op]) + " " + c.answer + " into " + std::to_string(c.capacity));
        service.Reply(std::string(R"({"Code":"0",")") + keys[c.op] + R"(":")" + c.answer + R"("})");
        char out[64];
        std::memset(out, '-', sizeof out);
        unsigned int len = c.capacity;
        unsigned char resetLen = static_cast<unsigned char>(c.capacity);
        uint64_t rc = 0;
        switch (c.op) {
            case kFind: rc = CardReaderFindCard(key, 2, 1, 0, 'A', out, &len); break;
            case kReset: rc = CardReaderResetCPUCard(key, 1, 1, out, &resetLen), len = resetLen; break;
            case kApdu: {
                unsigned char cmd[] = "0084000002";
                rc = CardReaderCPUExecuteAPDU(key, 1, 1, cmd, 5, reinterpret_cast<unsigned char*>(out), &len);
                break;
            }
            case kBlock: rc = CardReaderM1CardRead(key, 1, 4, out); break;
        }
        EXPECT_EQ(rc, c.rc);
        if (c.rc == 0) {
            EXPECT_EQ(std::string(out, c.answer.size()), c.answer);
            if (c.op != kBlock) EXPECT_EQ(len, c.length);
        } else {
            EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, '-'));
            if (c.op != kBlock) EXPECT_EQ(len, c.capacity);
        }
    }
}

TEST_F(NetReader, PrinterOnUsbRunsLocally) {
    GetTlsThreadParam(0)->m_strPrtName = "usb://some printer";
    char key[64] = {};
    EXPECT_EQ(Marigold_TCP_RW_Open(0, 1, 0, nullptr, key), -1);
    EXPECT_EQ(Marigold_TCP_RW_M1_Read(key, 1, 4, key), -1);
    EXPECT_EQ(CardReaderM1CardRead(key, 1, 4, key), 10802u) << "the local path: no such key";
    EXPECT_TRUE(service.Requests().empty());
}

}  // namespace
