// The simulated in-printer reader and its card.
#include "SINCardReaderInternal_VT.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

namespace {

struct Sim {
    std::mutex lock;
    std::string uid;
    std::string sw;
    int openCode = 0, sendCode = 0, closeCode = 0;
    bool open = false;
    std::map<std::string, int> calls;
    void Defaults() {
        uid = "04A1B2C3D4E5F6";
        sw = "9000";
        openCode = sendCode = closeCode = 0;
        open = false;
        calls.clear();
    }
    Sim() { Defaults(); }
};

Sim& S() {
    static Sim sim;
    return sim;
}

void Scratch(char* buffer) {
    if (buffer) std::strncpy(buffer, "SIN reader", 255);
}

}  // namespace

int fnDeviceOpen(char* buffer) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    ++s.calls["open"];
    Scratch(buffer);
    if (s.openCode != 0) return s.openCode;
    s.open = true;
    return 0;
}

int fnDeviceClose(char* buffer) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    ++s.calls["close"];
    Scratch(buffer);
    if (s.closeCode != 0) return s.closeCode;
    s.open = false;
    return 0;
}

int fnSendAPDU_NotContact(const char* command, char* response, char* buffer) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    ++s.calls["send"];
    Scratch(buffer);
    if (s.sendCode != 0) return s.sendCode;
    if (!s.open) return 14501;
    if (!command || !response) return 14506;
    std::string answer;
    // GET DATA (UID); anything else is not supported by the card.
    if (std::strcmp(command, "FFCA000000") == 0) answer = s.sw == "9000" ? s.uid + s.sw : s.sw;
    else answer = "6D00";
    std::strncpy(response, answer.c_str(), 511);
    response[511] = 0;
    return 0;
}

int sinsim_setup(const char* script) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    std::stringstream in(script ? script : "");
    std::string item;
    int rc = 0;
    while (std::getline(in, item, ';')) {
        const size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (key == "reset") s.Defaults();
        else if (key == "uid") s.uid = value;
        else if (key == "sw") s.sw = value;
        else if (key == "open") s.openCode = std::atoi(value.c_str());
        else if (key == "send") s.sendCode = std::atoi(value.c_str());
        else if (key == "close") s.closeCode = std::atoi(value.c_str());
        else if (key == "nocard") s.sw = "6A82";
        else if (!key.empty()) rc = -1;
    }
    s.calls.clear();
    return rc;
}

int sinsim_calls(const char* function) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    auto it = s.calls.find(function ? function : "");
    return it == s.calls.end() ? 0 : it->second;
}

int sinsim_is_open(void) {
    Sim& s = S();
    std::lock_guard<std::mutex> g(s.lock);
    return s.open ? 1 : 0;
}
