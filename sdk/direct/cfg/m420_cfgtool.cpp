// Build host tool: scrambles the readable configuration images and appends
// the information block to the library file.
//   m420_cfgtool scramble <type> <in> <out>   (type 1: M420.img, 0: M420_Cfg)
//   m420_cfgtool append <library> <matchkey> <version>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/M420Scramble.h"

namespace {

bool ReadAll(const std::string& path, std::vector<uint8_t>& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

int Scramble(int type, const std::string& in, const std::string& out) {
    std::vector<uint8_t> data;
    if (!ReadAll(in, data)) return std::cerr << "cannot read " << in << "\n", 1;
    m420::RestoreImage(type, data.data(), data.size());
    return WriteAll(out, data) ? 0 : (std::cerr << "cannot write " << out << "\n", 1);
}

// Appends one block; the reader takes the last one in the file.
int Append(const std::string& lib, const std::string& key, const std::string& version) {
    std::vector<uint8_t> data;
    if (!ReadAll(lib, data)) return std::cerr << "cannot read " << lib << "\n", 1;
    const std::string items = "<MatchKey>" + key + "</MatchKey><Public>" + std::string(m420::kVersionLabel) +
                              version + "\n</Public>";
    if (items.size() > m420::kBlockMax) return std::cerr << "block too long\n", 1;
    std::vector<uint8_t> block(items.begin(), items.end());
    m420::RestoreBlock(block.data(), block.size());
    data.insert(data.end(), std::begin(m420::kBlockMarker), std::end(m420::kBlockMarker));
    data.push_back(static_cast<uint8_t>(block.size() & 0xFF));
    data.push_back(static_cast<uint8_t>(block.size() >> 8));
    data.insert(data.end(), block.begin(), block.end());
    return WriteAll(lib, data) ? 0 : (std::cerr << "cannot write " << lib << "\n", 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "scramble" && (argv[2] == std::string("0") || argv[2] == std::string("1")))
        return Scramble(argv[2][0] - '0', argv[3], argv[4]);
    if (argc == 5 && std::string(argv[1]) == "append") return Append(argv[2], argv[3], argv[4]);
    std::cerr << "usage: m420_cfgtool scramble <0|1> <in> <out> | append <library> <matchkey> <version>\n";
    return 2;
}
