#include "runtime/VTClearLogThread.h"

#include <fcntl.h>
#include <lzma.h>
#include <lzo/lzo1x.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "runtime/VTClock.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {
std::atomic<bool> g_keepTmpImgAsWritten{false};
VTMutex g_preViewLock;
std::string g_preViewPath;

bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Opens a regular file without following a link.
int OpenNoFollow(const std::string& path, int flags, mode_t mode = 0600) {
    return open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool ReadFd(int fd, std::vector<unsigned char>& data) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    data.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t r = read(fd, data.data() + got, data.size() - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    data.resize(got);
    return true;
}

bool WriteFd(int fd, const unsigned char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}
}  // namespace

void VTSetKeepTmpImgAsWritten(bool on) { g_keepTmpImgAsWritten.store(on); }
bool VTGetKeepTmpImgAsWritten() { return g_keepTmpImgAsWritten.load(); }

void VTSetPreViewPath(const std::string& path) {
    VTMutexLock lock(g_preViewLock);
    g_preViewPath = path;
}
std::string VTGetPreViewPath() {
    VTMutexLock lock(g_preViewLock);
    return g_preViewPath;
}
VTMutex& VTGetPreViewPathLock() { return g_preViewLock; }

VTRESULT VTGetDrawImgDir(std::string& out) {
    // Nobody set the preview directory yet: the temp root of the log, or the
    // user's temp directory, never the file-system root.
    std::string fallback = VTLogGetTempDir();
    if (fallback.empty()) fallback = VTGetUserTempRoot();
    VTMutexLock lock(g_preViewLock);
    std::string dir = g_preViewPath.empty() ? fallback : g_preViewPath;
    if (dir.empty()) return PRTTOOLS_ERROR_GET_TEMP_PATH_FAILED;
    if (dir.empty() || (dir.back() != '/' && dir.back() != '\\')) dir += "/";
    dir += "DrawImg/";
    if (VTIsPathExist(dir) != 0) {
        const VTRESULT r = VTCreateDir(dir, 0700);
        if (r) return r;
    }
    out = dir;
    return 0;
}

int32_t VTDatedNameAge(const std::string& name) {
    if (name.size() < 10) return -1;
    for (int i = 0; i < 10; ++i) {
        const char c = name[i];
        if (i == 4 || i == 7) {
            if (c != '-') return -1;
        } else if (c < '0' || c > '9') {
            return -1;
        }
    }
    if (name.size() > 10 && name[10] != '-' && name[10] != '.') return -1;
    const int month = std::atoi(name.substr(5, 2).c_str());
    const int day = std::atoi(name.substr(8, 2).c_str());
    if (month < 1 || month > 12 || day < 1 || day > 31) return -1;
    return VTDaysBetween(name.substr(0, 10), VTGetTodayText());
}

// ---- compressors
VTRESULT VTLzmaCompressBuf(const unsigned char* src, uint32_t srcLen, unsigned char* dst,
                           uint32_t* dstLen) {
    if (!src || !dst || !dstLen) return COMM_ERROR_CODE_NULL_POINT;
    if (srcLen == 0 || *dstLen == 0) return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    const uint32_t capacity = *dstLen;
    *dstLen = 0;
    if (capacity <= 22) return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    lzma_options_lzma opt;
    if (lzma_lzma_preset(&opt, 9)) return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    opt.dict_size = 1u << 24;
    opt.lc = 3;
    opt.lp = 0;
    opt.pb = 2;
    opt.nice_len = 32;
    opt.ext_flags = 0;  // no end marker: the length is in the header
    opt.ext_size_low = UINT32_MAX;
    opt.ext_size_high = UINT32_MAX;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    size_t outPos = 0;
    const lzma_ret ret = lzma_raw_buffer_encode(filters, nullptr, src, srcLen, dst + 22, &outPos,
                                                capacity - 22);
    if (ret != LZMA_OK) return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    std::memset(dst, 0, 22);
    dst[0] = 5;
    dst[1] = 0;
    dst[2] = static_cast<unsigned char>((opt.pb * 5 + opt.lp) * 9 + opt.lc);
    for (int i = 0; i < 4; ++i) dst[3 + i] = static_cast<unsigned char>(opt.dict_size >> (8 * i));
    for (int i = 0; i < 4; ++i) dst[18 + i] = static_cast<unsigned char>(srcLen >> (8 * i));
    *dstLen = static_cast<uint32_t>(outPos) + 22;
    return 0;
}

VTRESULT VTLzmaUncompressBuf(const unsigned char* src, uint32_t srcLen, std::string& out) {
    out.clear();
    if (!src) return COMM_ERROR_CODE_NULL_POINT;
    if (srcLen < 22) return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    const uint32_t propSize = src[0] | (src[1] << 8);
    if (propSize != 5) return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    const uint32_t rawLen = src[18] | (src[19] << 8) | (src[20] << 16) | (uint32_t(src[21]) << 24);
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, src + 2, 5) != LZMA_OK)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    auto* opt = static_cast<lzma_options_lzma*>(filters[0].options);
    // No match reaches back beyond the data unpacked so far: a dictionary
    // larger than the stored size is never used, and a hostile header could
    // otherwise have the decoder take 4 GiB for a few bytes of data.
    if (opt->dict_size > rawLen) opt->dict_size = rawLen < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN : rawLen;
    opt->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    opt->ext_size_low = rawLen;
    opt->ext_size_high = 0;
    // Refuse sizes no log file of ours reaches before allocating for them.
    if (rawLen > (1u << 30)) {
        free(opt);
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    }
    lzma_stream strm = LZMA_STREAM_INIT;
    const lzma_ret init = lzma_raw_decoder(&strm, filters);
    if (init != LZMA_OK) {
        free(opt);
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    }
    // The output grows with what the stream really yields, so a header that
    // claims a large size costs nothing unless the data bears it out.
    std::string buf;
    strm.next_in = src + 22;
    strm.avail_in = srcLen - 22;
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK && strm.total_out < rawLen) {
        const size_t done = static_cast<size_t>(strm.total_out);
        const size_t step = std::min<size_t>(rawLen - done, std::max<size_t>(done, 1u << 16));
        buf.resize(done + step);
        strm.next_out = reinterpret_cast<uint8_t*>(&buf[done]);
        strm.avail_out = step;
        ret = lzma_code(&strm, LZMA_FINISH);
        if (ret == LZMA_OK && strm.avail_out == step && strm.avail_in == 0) ret = LZMA_BUF_ERROR;
    }
    const uint64_t outPos = strm.total_out;
    lzma_end(&strm);
    free(opt);
    if ((ret != LZMA_OK && ret != LZMA_STREAM_END) || outPos != rawLen)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    buf.resize(static_cast<size_t>(outPos));
    out.swap(buf);
    return 0;
}

VTRESULT VTLzoCompressBuf(const unsigned char* src, uint32_t srcLen, unsigned char* dst,
                          uint32_t* dstLen) {
    if (!src || !dst || !dstLen || srcLen == 0 || *dstLen == 0) return COMM_ERROR_CODE_NULL_POINT;
    static const bool inited = lzo_init() == LZO_E_OK;
    if (!inited) return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    // LZO1X-1 may expand incompressible data by len/16 + 67 bytes; it does not
    // check the room itself, so refuse a destination that could overflow.
    if (static_cast<uint64_t>(*dstLen) < static_cast<uint64_t>(srcLen) + srcLen / 16 + 67)
        return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    std::unique_ptr<unsigned char[]> work(new (std::nothrow) unsigned char[LZO1X_1_MEM_COMPRESS]);
    if (!work) return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    lzo_uint outLen = *dstLen;
    if (lzo1x_1_compress(src, srcLen, dst, &outLen, work.get()) != LZO_E_OK)
        return COMM_ERROR_AUXI_USE_FUN_COMPRESS;
    *dstLen = static_cast<uint32_t>(outLen);
    return 0;
}

void VTLzoScramble(unsigned char* data, size_t n) {
    const uint8_t c1 = VTGetLzoScramble();
    const uint8_t c2 = static_cast<uint8_t>(c1 - 1);
    for (size_t i = 0; i < 16 && i < n; ++i) data[i] = static_cast<unsigned char>(~data[i] + c1);
    for (size_t i = 16; i < 20 && i < n; ++i) data[i] = static_cast<unsigned char>(c2 - data[i]);
}

void VTLzoUnscramble(unsigned char* data, size_t n) {
    const uint8_t c1 = VTGetLzoScramble();
    for (size_t i = 0; i < 20 && i < n; ++i) data[i] = static_cast<unsigned char>(~(data[i] - c1));
}

VTRESULT VT_LZO_CompressUtf8(const char* path) {
    if (VTGetKeepTmpImgAsWritten()) return 0;
    if (!path) return COMM_ERROR_CODE_NULL_POINT;
    const int fd = OpenNoFollow(path, O_RDONLY);
    if (fd < 0) return VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL);
    std::vector<unsigned char> data;
    const bool ok = ReadFd(fd, data);
    close(fd);
    if (!ok) return VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL);
    if (data.size() < 21) return COMM_ERROR_CODE_FILE_DATA_EMPTY;
    if (data.size() > UINT32_MAX / 4) return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    VTLzoScramble(data.data(), data.size());
    uint32_t outLen = static_cast<uint32_t>(data.size() * 2 + 67);
    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[outLen]);
    if (!out) return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    const VTRESULT r = VTLzoCompressBuf(data.data(), static_cast<uint32_t>(data.size()), out.get(),
                                        &outLen);
    if (r) {
        std::printf("VT_LZO_Compress fail\n");
        return r;
    }
    // Write a sibling and rename it over the file, so a failed write never
    // leaves a truncated file behind.
    const std::string tmp = std::string(path) + ".lzotmp";
    const int wfd = OpenNoFollow(tmp, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (wfd < 0) return VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL);
    const bool written = WriteFd(wfd, out.get(), outLen);
    const int err = errno;
    if (close(wfd) != 0 || !written || rename(tmp.c_str(), path) != 0) {
        const VTRESULT fail = VTMakeResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL,
                                           static_cast<uint32_t>(written ? errno : err));
        unlink(tmp.c_str());
        return fail;
    }
    return 0;
}

VTRESULT VT_LZO_Compress(const char16_t* path) {
    if (VTGetKeepTmpImgAsWritten()) return 0;
    if (!path) return COMM_ERROR_CODE_NULL_POINT;
    std::string utf8;
    const VTRESULT r = VTUnicodeToUtf8(path, utf8);
    if (r) return r;
    return VT_LZO_CompressUtf8(utf8.c_str());
}

// ---- the thread
VTClearLogThread::~VTClearLogThread() { Stop(); }

bool VTClearLogThread::Start(const std::string& logDir, int32_t compressAge, int32_t deleteAge) {
    m_logDir = logDir;
    m_compressAge = compressAge;
    m_deleteAge = deleteAge;
    m_stop = false;
    if (!StartThread(1000)) {
        m_stop = true;
        return false;
    }
    return true;
}

void VTClearLogThread::Stop() {
    m_stop = true;
    Join();
}

void VTClearLogThread::Run() {
    VTClock& clock = VTGetClock();
    uint64_t interval = 0;
    uint64_t last = 0;
    bool first = true;
    while (!m_stop) {
        const uint64_t now = clock.MonotonicMs() / 1000;
        if (first || now - last >= interval) {
            ClearLogFiles();
            ClearTempImages();
            m_passes++;
            interval = VT_CLEAR_LOG_INTERVAL_S;
            last = now;
            first = false;
        }
        if (m_tick) m_tick(0, 0);
        VTGetClock().SleepMs(50);
    }
    if (m_tick) m_tick(0, 1);
}

bool VTClearLogThread::CompressFile(const std::string& path, bool isDir) {
    const std::string target = path + ".ex";
    if (isDir) {
        std::vector<std::string> dirs, files;
        if (VTGetDirEntries(path.c_str(), &dirs, &files) != 0) return false;
        bool all = true;
        for (const auto& d : dirs) all = CompressFile(path + "/" + d, true) && all;
        for (const auto& f : files) all = CompressFile(path + "/" + f, false) && all;
        if (VTIsPathExist(target) != 0) rename(path.c_str(), target.c_str());
        return all;
    }
    if (EndsWith(path, ".ex")) return true;
    const int in = OpenNoFollow(path, O_RDONLY);
    if (in < 0) return false;
    std::vector<unsigned char> data;
    const bool readOk = ReadFd(in, data);
    close(in);
    if (readOk && data.empty()) {
        // Nothing to compress: an empty container stands for it.
        const int efd = OpenNoFollow(target, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (efd >= 0) close(efd);
        return false;
    }
    if (!readOk || data.size() > UINT32_MAX / 2 - 1024) return false;
    // Twice the length, plus room for the header and the coder's overhead on
    // small files.
    const uint32_t cap = static_cast<uint32_t>(data.size() * 2 + 1024);
    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[cap + 1]);
    if (!out) {
        VT_LOG_ALLOC_FAILED();
        return false;
    }
    uint32_t outLen = cap;
    if (VTLzmaCompressBuf(data.data(), static_cast<uint32_t>(data.size()), out.get(), &outLen) != 0)
        return false;
    const int wfd = OpenNoFollow(target, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (wfd < 0) return false;
    const bool written = WriteFd(wfd, out.get(), outLen);
    if (close(wfd) != 0 || !written) {
        // Keep the original; never leave a half-written container.
        unlink(target.c_str());
        return false;
    }
    unlink(path.c_str());
    return true;
}

void VTClearLogThread::ClearLogFiles() {
    if (m_logDir.empty()) return;
    std::string dir = m_logDir;
    if (dir.back() != '/') dir += "/";
    std::vector<std::string> dirs, files;
    if (VTGetDirEntries(dir.c_str(), &dirs, &files) != 0) return;
    auto handle = [&](const std::string& name, bool isDir) {
        const int32_t age = VTDatedNameAge(name);
        if (age < 0) return;
        const std::string path = dir + name;
        if (age > 0 && age > m_compressAge) {
            if (age >= m_deleteAge) {
                VTRemovePath(path);
            } else if (!EndsWith(name, ".ex")) {
                // A log that cannot be compressed stays until its delete age;
                // an empty one holds nothing to keep.
                struct stat st;
                if (!CompressFile(path, isDir) && !isDir && lstat(path.c_str(), &st) == 0 &&
                    S_ISREG(st.st_mode) && st.st_size == 0)
                    VTRemovePath(path);
            }
        }
        VTGetClock().SleepMs(10);
    };
    for (const auto& d : dirs) {
        if (m_stop) return;
        handle(d, true);
    }
    for (const auto& f : files) {
        if (m_stop) return;
        handle(f, false);
    }
}

void VTClearLogThread::ClearTempImages() {
    std::string dir = m_logDir;
    size_t pos = dir.find("/VTSDKTemp");
    if (pos == std::string::npos) pos = dir.find("\\VTSDKTemp");
    if (pos != std::string::npos && pos > 0) dir = dir.substr(0, pos) + "/VTSDKTemp/";
    dir += "DrawImg";
    std::vector<std::string> dirs, files;
    if (VTGetDirEntries(dir.c_str(), &dirs, &files) != 0) return;
    dir += "/";
    auto handle = [&](const std::string& name) {
        const int32_t age = VTDatedNameAge(name);
        if (age < 0) return;
        if (age > 0 && age > m_compressAge) VTRemovePath(dir + name);
        VTGetClock().SleepMs(10);
    };
    for (const auto& d : dirs) {
        if (m_stop) return;
        handle(d);
    }
    for (const auto& f : files) {
        if (m_stop) return;
        handle(f);
    }
}

}  // namespace vtpq5x
