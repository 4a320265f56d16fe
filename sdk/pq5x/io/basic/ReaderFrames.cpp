#include "io/basic/ReaderFrames.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <vector>

namespace vtreader {
namespace {

// The bit-by-bit CRC, run once per byte value into a table.
struct CrcTable {
    uint16_t v[256];
    constexpr CrcTable() : v() {
        for (int i = 0; i < 256; ++i) {
            uint16_t crc = static_cast<uint16_t>(i << 8);
            for (int b = 0; b < 8; ++b)
                crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
            v[i] = crc;
        }
    }
};
constexpr CrcTable kCrcTable;

std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    return line;
}

std::string LinkName(const std::string& path) {
    char buf[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = 0;
    const char* slash = std::strrchr(buf, '/');
    return slash ? slash + 1 : buf;
}

}  // namespace

uint16_t CalcCRC16(const uint8_t* data, size_t length) {
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ kCrcTable.v[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

bool PackModuleFrame(uint8_t* frame, size_t capacity, uint32_t* frameLen, uint8_t cmd, uint8_t param,
                     const uint8_t* data, uint32_t dataLen) {
    if (!frame || !frameLen || (dataLen && !data)) return false;
    if (static_cast<size_t>(dataLen) + 8 > capacity || dataLen + 3 > 0xFFFF) return false;
    frame[0] = kModuleStx;
    frame[1] = static_cast<uint8_t>((dataLen + 3) >> 8);
    frame[2] = static_cast<uint8_t>((dataLen + 3) & 0xFF);
    frame[3] = 'C';
    frame[4] = cmd;
    frame[5] = param;
    if (dataLen) std::memcpy(frame + 6, data, dataLen);
    const uint16_t crc = CalcCRC16(frame, dataLen + 6);
    frame[6 + dataLen] = static_cast<uint8_t>(crc >> 8);
    frame[7 + dataLen] = static_cast<uint8_t>(crc & 0xFF);
    *frameLen = dataLen + 8;
    return true;
}

AnswerCheck CheckAnswerFrame(const uint8_t* frame, size_t size, uint32_t* len) {
    if (!frame || size < 1 || frame[0] != kModuleStx) return AnswerCheck::NoStx;
    if (size < 3) return AnswerCheck::Short;
    const uint32_t n = (static_cast<uint32_t>(frame[1]) << 8) | frame[2];
    if (len) *len = n;
    if (n > kAnswerLenMax) return AnswerCheck::LenTooLarge;
    if (size < n + 5) return AnswerCheck::Short;
    const uint16_t parsed = static_cast<uint16_t>((frame[n + 3] << 8) | frame[n + 4]);
    return CalcCRC16(frame, n + 3) == parsed ? AnswerCheck::Ok : AnswerCheck::CrcMismatch;
}

std::string ComPortFromName(const std::string& friendlyName) {
    static const std::regex kCom(R"(\(\s*(COM\d{1,3})\s*\))");
    std::smatch m;
    return std::regex_search(friendlyName, m, kCom) ? m[1].str() : std::string();
}

bool ListSerialBridges(const char* sysRoot, std::string names[], size_t capacity, size_t* count) {
    *count = 0;
    const std::string root = std::string(sysRoot ? sysRoot : "/sys") + "/class/tty";
    DIR* dir = opendir(root.c_str());
    if (!dir) return false;
    std::vector<std::string> ports;
    while (dirent* e = readdir(dir))
        if (std::strncmp(e->d_name, "ttyUSB", 6) == 0) ports.push_back(e->d_name);
    closedir(dir);
    std::sort(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        return std::atoi(a.c_str() + 6) < std::atoi(b.c_str() + 6);
    });
    for (const std::string& port : ports) {
        if (*count >= capacity) break;
        // A friendly name as the serial driver would give it.
        const std::string device = root + "/" + port + "/device";
        const std::string driver = LinkName(device + "/driver");
        std::string name;
        if (driver == "cp210x") {
            name = "Silicon Labs CP210x USB to UART Bridge";
        } else {
            char real[PATH_MAX];
            if (realpath(device.c_str(), real)) name = ReadLine(std::string(real) + "/../../product");
            if (name.empty()) name = driver;
        }
        if (name.empty()) continue;
        names[(*count)++] = name + " (COM" + std::to_string(std::atoi(port.c_str() + 6) + 1) + ")";
    }
    return true;
}

int EnumComPorts(std::string& list, const char* filter, const char* sysRoot) {
    list.clear();
    std::string names[256];
    size_t count = 0;
    if (!ListSerialBridges(sysRoot, names, 256, &count)) return kEnumNoFolder;
    for (size_t i = 0; i < count; ++i) {
        if (filter && names[i].find(filter) == std::string::npos) continue;
        const std::string port = ComPortFromName(names[i]);
        if (!port.empty()) list += port + "\n";
    }
    if (!list.empty()) list.pop_back();
    return list.empty() ? kEnumNoPort : 0;
}

}  // namespace vtreader
