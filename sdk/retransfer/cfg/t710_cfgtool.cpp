// Host tool of the build: scrambles the configuration images and appends the
// information block to the linked library.
//   t710_cfgtool scramble <1|2> <plain.xml> <stored>
//   t710_cfgtool append <library> <match key> <version>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/T710Scramble.h"

namespace {

bool ReadAll(const std::string& path, std::vector<uint8_t>* out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// Written next to the target and renamed over it, keeping its mode.
bool WriteAll(const std::string& path, const std::vector<uint8_t>& data) {
    // The temporary file sits in the target's own directory, so the rename stays within one file
    // system and swaps the file in one step.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size())))
            return false;
    }
    struct stat st;
    // Only an existing target has a mode to pass on; the mask drops the file type bits that
    // st_mode also holds.
    if (stat(path.c_str(), &st) == 0) chmod(tmp.c_str(), st.st_mode & 07777);
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

int Scramble(int type, const std::string& in, const std::string& out) {
    std::vector<uint8_t> data;
    if (!ReadAll(in, &data)) {
        std::cerr << "cannot read " << in << "\n";
        return 1;
    }
    // Works in place on the buffer, so the stored image is exactly as long as the plain one.
    t710::RestoreImage(type, data.data(), data.size());
    return WriteAll(out, data) ? 0 : 1;
}

int Append(const std::string& lib, const std::string& key, const std::string& version) {
    std::vector<uint8_t> data;
    if (!ReadAll(lib, &data)) {
        std::cerr << "cannot read " << lib << "\n";
        return 1;
    }
    // A block written before is replaced, so the step can run again.
    const size_t from = data.size() > t710::kTrailerWindow ? data.size() - t710::kTrailerWindow : 0;
    // Searches backwards so that the last marker wins. The test runs before the decrement, so i
    // goes from size - 1 down to from without wrapping, and an empty file skips the loop.
    for (size_t i = data.size(); i-- > from;) {
        // Keeps the compare inside the buffer: with 100 bytes and a marker of 8, the first i
        // compared is 92.
        if (i + sizeof t710::kBlockMarker <= data.size() &&
            std::memcmp(&data[i], t710::kBlockMarker, sizeof t710::kBlockMarker) == 0) {
            data.resize(i);
            break;
        }
    }
    std::string block = "<MatchKey>" + key + "</MatchKey><Public>" + t710::kVersionLabel + version +
                        "\r\nlibVTRetransfer710App\r\n</Public>";
    // The limit counts the text without its marker. Nothing is written yet, so the library on disk
    // stays as it was.
    if (block.size() > t710::kBlockMax) {
        std::cerr << "information block too long\n";
        return 1;
    }
    std::vector<uint8_t> b(block.begin(), block.end());
    // Only the text is scrambled; the marker goes in as it is, which lets the search above find it
    // on the next run.
    t710::RestoreBlock(b.data(), b.size());
    data.insert(data.end(), std::begin(t710::kBlockMarker), std::end(t710::kBlockMarker));
    data.insert(data.end(), b.begin(), b.end());
    return WriteAll(lib, data) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The whole argument must be "1" or "2", so subtracting '0' from its first character gives the
    // type.
    if (argc == 5 && std::string(argv[1]) == "scramble" && (argv[2] == std::string("1") || argv[2] == std::string("2")))
        return Scramble(argv[2][0] - '0', argv[3], argv[4]);
    if (argc == 5 && std::string(argv[1]) == "append") return Append(argv[2], argv[3], argv[4]);
    std::cerr << "usage: t710_cfgtool scramble <1|2> <plain> <stored> | append <library> <key> <version>\n";
    return 2;
}
