/*
 * Turns enciphered logs, ".ex" containers and saved images back into readable files, each output
 * landing in the folder of its input. The path-taking entry points split a path into a folder
 * handle and an entry name, and the variants ending in At do the work relative to that handle.
 * Logs go through a ByteSource, so records from a descriptor and from memory share one decoding
 * loop. Containers and images are read whole, unpacked into a bounded buffer, and only then is an
 * output created. Results are VTRESULT codes with 0 for success; several error paths also depend
 * on errno still being that of the failed call.
 */
#include "LogImgRestore.h"

#include <fcntl.h>
#include <lzma.h>
#include <lzo/lzo1x.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

namespace vtextra {

using namespace vtpq5x;

namespace {

// One more than the largest length a two-byte record header can hold (65535), so a record's
// ciphertext fits the buffer without a further check.
constexpr int32_t kLogBufSize = 65536;
constexpr int64_t kUnpackFactor = 100;
// Counts bytes of the unpacked image, not of the packed file, although RevertImgFileAt also uses
// it as a minimum for the packed size.
constexpr size_t kImgScrambled = 20;

// The size test comes first because s.size() - n is unsigned and would wrap for a string shorter
// than the suffix.
bool EndsWith(const std::string &s, const char *suffix)
{
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Reads up to n bytes; fewer only at the end of the data, -1 on an error.
ssize_t ReadFull(int fd, unsigned char *buf, size_t n)
{
    size_t got = 0;
    while (got < n) {
        const ssize_t r = read(fd, buf + got, n - got);
        if (r < 0) {
            // A signal that interrupts the call before any data arrives is no failure, so the same
            // read is repeated.
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

// Loops because write may accept only part of the data. False can therefore mean that some leading
// bytes are already in the file; n of 0 succeeds without a call.
bool WriteAll(int fd, const unsigned char *p, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (w == 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A regular file of the folder, never through a link; a fifo or device is
// refused before it could block the walk.
int OpenInputAt(int dirfd, const std::string &name)
{
    if (name.empty()) {
        errno = ENOENT;
        return -1;
    }
    // O_NONBLOCK keeps the open of a fifo without a writer from waiting, which gives the type
    // check below its chance to run. O_NOFOLLOW makes the open fail when the entry itself is a
    // symbolic link.
    const int fd = openat(dirfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        // Set after close, which may change errno itself; the log decoder prints this value.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// A new file under name in the folder. Whatever stood there before is
// unlinked first, so a planted link or a hard link to a file elsewhere is
// replaced, never written through.
int CreateOutputAt(int dirfd, const std::string &name)
{
    if (name.empty()) {
        errno = ENOENT;
        return -1;
    }
    // The result is ignored because a missing entry is the normal case. If something cannot be
    // unlinked, such as a sub-folder of that name, O_EXCL makes the open below fail instead of
    // reusing it.
    unlinkat(dirfd, name.c_str(), 0);
    return openat(dirfd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Keeps the reasons for a failed read apart from result codes, because the callers report a file
// that does not open with different codes.
enum class ReadFail
{
    None,
    Open,
    NoMemory,
    Empty
};

// Fills data with the whole file and closes the descriptor on each return. On success data holds
// at least one byte and fewer than INT32_MAX, so callers can cast its size to int32_t.
ReadFail ReadWholeAt(int dirfd, const std::string &name, std::vector<unsigned char> &data)
{
    data.clear();
    const int fd = OpenInputAt(dirfd, name);
    if (fd < 0)
        return ReadFail::Open;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return ReadFail::Open;
    }
    // The unpackers take 32-bit signed lengths, so a file of 2147483647 bytes or more is turned
    // away before anything is allocated.
    if (st.st_size >= INT32_MAX) {
        close(fd);
        return ReadFail::NoMemory;
    }
    try {
        data.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc &) {
        close(fd);
        return ReadFail::NoMemory;
    }
    const ssize_t got = ReadFull(fd, data.data(), data.size());
    close(fd);
    // The size from fstat is only an expectation: a file that shrank meanwhile is cut to the bytes
    // really read. A read error leaves nothing and so is reported as Empty.
    data.resize(got < 0 ? 0 : static_cast<size_t>(got));
    return data.empty() ? ReadFail::Empty : ReadFail::None;
}

// The result of a failed ReadWholeAt; openFail is the caller's own for a file
// that does not open.
VTRESULT ReadResult(ReadFail f, VTRESULT openFail)
{
    switch (f) {
    case ReadFail::Open:
        return openFail;
    case ReadFail::NoMemory:
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    case ReadFail::Empty:
        return COMM_ERROR_CODE_FILE_DATA_EMPTY;
    case ReadFail::None:
        break;
    }
    return 0;
}

void PrintOpenFail(const char *what)
{
    // Copied first, since printf may change errno.
    const int err = errno;
    // The result prints as an unsigned 64-bit number, so VT_LOGDEC_OPEN (-3) appears as
    // 18446744073709551613.
    std::printf("[Func]:%s [Fail]:%s [For]:%s [Rtn]:%llu [SysErr]:%u \n", "VTLogDecode", "fopen", what,
                static_cast<unsigned long long>(VT_LOGDEC_OPEN), static_cast<unsigned>(err));
}

// total counts the input bytes taken so far, headers included, which tells roughly where in the
// log the decoding stopped.
void PrintStreamFail(const char *call, const char *what, VTRESULT r, uint64_t total)
{
    const int err = errno;
    std::printf("[Func]:%s [Fail]:%s [For]:%s [Rtn]:%llu [SysErr]:%u [RTotal]:%llu\n", "VTLogDecode", call,
                what, static_cast<unsigned long long>(r), static_cast<unsigned>(err),
                static_cast<unsigned long long>(total));
}

// Where the records come from: a file or an unpacked buffer.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // As ReadFull: fewer bytes only at the end, -1 on an error.
    virtual ssize_t Read(unsigned char *buf, size_t n) = 0;
    virtual bool AtEnd() = 0;
};

// Borrows the descriptor and never closes it; DecodeTo does that after the last read.
class FdSource : public ByteSource
{
public:
    explicit FdSource(int fd) : m_fd(fd) {}
    ssize_t Read(unsigned char *buf, size_t n) override
    {
        const ssize_t r = ReadFull(m_fd, buf, n);
        if (r >= 0 && static_cast<size_t>(r) < n)
            m_end = true;
        return r;
    }
    bool AtEnd() override
    {
        if (m_end)
            return true;
        // Look ahead one byte without consuming it.
        struct stat st;
        // Compares the file offset with the current file size and reads nothing. If either call
        // fails the answer is false, and the next Read finds the end by coming back short.
        const off_t pos = lseek(m_fd, 0, SEEK_CUR);
        if (pos >= 0 && fstat(m_fd, &st) == 0 && pos >= st.st_size)
            m_end = true;
        return m_end;
    }

private:
    int m_fd;
    bool m_end = false;
};

// Holds a reference and not a copy, so the vector must outlive the source and stay unchanged while
// records are read.
class MemSource : public ByteSource
{
public:
    explicit MemSource(const std::vector<unsigned char> &data) : m_data(data) {}
    ssize_t Read(unsigned char *buf, size_t n) override
    {
        // m_pos never passes the size, because each read advances it by no more than what is left;
        // the subtraction therefore cannot wrap.
        const size_t left = m_data.size() - m_pos;
        const size_t take = n < left ? n : left;
        if (take)
            std::memcpy(buf, m_data.data() + m_pos, take);
        m_pos += take;
        return static_cast<ssize_t>(take);
    }
    bool AtEnd() override { return m_pos >= m_data.size(); }

private:
    const std::vector<unsigned char> &m_data;
    size_t m_pos = 0;
};

// Writes the text as the log's text-mode file did: every line feed as
// carriage return and line feed.
bool WriteText(int fd, const unsigned char *text, int32_t n, std::vector<unsigned char> &scratch)
{
    scratch.clear();
    // Room for the worst case, a text of nothing but line feeds. For example "a\nb" grows from 3
    // to 4 bytes. The caller passes the same scratch for each record, so its memory is reused.
    scratch.reserve(static_cast<size_t>(n) * 2);
    for (int32_t i = 0; i < n; ++i) {
        if (text[i] == '\n')
            scratch.push_back('\r');
        scratch.push_back(text[i]);
    }
    return WriteAll(fd, scratch.data(), scratch.size());
}

// The input is a run of records, each a two-byte length followed by that many bytes of ciphertext.
// Each record is deciphered and written before the next is read, so text from earlier records
// stays in the output when a later one fails. Neither descriptor is closed here.
VTRESULT DecodeRecords(ByteSource &in, int outFd)
{
    std::unique_ptr<unsigned char[]> cipher(new (std::nothrow) unsigned char[kLogBufSize]);
    std::unique_ptr<unsigned char[]> plain(new (std::nothrow) unsigned char[kLogBufSize]);
    if (!cipher || !plain)
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    std::vector<unsigned char> scratch;
    uint64_t total = 0;
    for (;;) {
        unsigned char hdr[2];
        const ssize_t h = in.Read(hdr, 2);
        if (h < 0) {
            PrintStreamFail("fread", "Hdr", VT_LOGDEC_READ_HDR, total);
            return VT_LOGDEC_READ_HDR;
        }
        total += static_cast<uint64_t>(h);
        if (h < 2)
            return 0; // the end, perhaps with a stray byte
        // The length is stored low byte first: header bytes 0x10 0x02 give 16 + 512 = 528.
        const int32_t n = hdr[0] | (hdr[1] << 8);
        const ssize_t d = in.Read(cipher.get(), static_cast<size_t>(n));
        if (d < 0) {
            PrintStreamFail("fread", "Data", VT_LOGDEC_READ_DATA, total);
            return VT_LOGDEC_READ_DATA;
        }
        total += static_cast<uint64_t>(d);
        if (d < n)
            return 0; // a record cut short at the end is dropped
        // Set anew for each record, because the call replaces the capacity with the length of the
        // plaintext.
        int32_t len = kLogBufSize;
        if (VTLogRecordDecrypt(cipher.get(), n, plain.get(), &len) != 0)
            return VT_LOGDEC_DECRYPT;
        if (!WriteText(outFd, plain.get(), len, scratch)) {
            PrintStreamFail("fwrite", "DecData", VT_LOGDEC_WRITE, total);
            return VT_LOGDEC_WRITE;
        }
        if (in.AtEnd())
            return 0;
    }
}

// The "_dec" entry name for the entry name of shownPath, or "" when the
// name rule would put it into another folder.
std::string LogOutputEntry(const std::string &name, const std::string &shownPath)
{
    // Needs name to be the tail of shownPath, or the subtraction would wrap; both callers of
    // DecodeTo see to that. With "/var/run.log" and "run.log", base is 5 and the dot is at 8, so
    // "_dec" goes in at 3 and gives "run_dec.log".
    const size_t base = shownPath.size() - name.size();
    const size_t dot = shownPath.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name + "_dec";
    // The last dot belongs to a folder, as in "/a.b/log", where inserting at the dot would change
    // the folder's name and not the file's.
    if (dot < base)
        return std::string();
    std::string out = name;
    out.insert(dot - base, "_dec");
    return out;
}

// Takes over inFd and closes it on each return; -1 means the source has no descriptor. The source
// must not be read after this call.
VTRESULT DecodeTo(ByteSource &in, int dirfd, const std::string &name, const std::string &shownPath, int inFd)
{
    const std::string outName = LogOutputEntry(name, shownPath);
    // A refused name sets errno by hand, so that the message below prints ENOENT and not a
    // leftover value.
    const int outFd = outName.empty() ? (errno = ENOENT, -1) : CreateOutputAt(dirfd, outName);
    if (outFd < 0) {
        PrintOpenFail("write");
        if (inFd >= 0)
            close(inFd);
        return VT_LOGDEC_OPEN;
    }
    const VTRESULT r = DecodeRecords(in, outFd);
    close(outFd);
    if (inFd >= 0)
        close(inFd);
    return r;
}

// Refuses a name containing a slash, which would lead out of the open folder, and ensures that
// path is at least as long as name, which the position arithmetic on the two relies on.
bool SameTail(const std::string &path, const std::string &name)
{
    return !name.empty() && name.find('/') == std::string::npos && EndsWith(path, name.c_str());
}

// Room for unpacked data: 100 times the packed size, within the 32-bit lengths.
int32_t Capacity(size_t packed)
{
    // Multiplied in 64 bits so that it cannot overflow. From 21474837 packed bytes on, the product
    // exceeds INT32_MAX and the limit is returned.
    const uint64_t c = static_cast<uint64_t>(packed) * kUnpackFactor;
    return c > INT32_MAX ? INT32_MAX : static_cast<int32_t>(c);
}

bool LzoReady()
{
    // The library must be initialised before use. The static runs lzo_init once, on the first
    // call, and keeps its outcome, so a failure is not retried.
    static const bool ok = lzo_init() == LZO_E_OK;
    return ok;
}

} // namespace

// Searches the whole path for the last dot: "logs/a.log" becomes "logs/a_dec.log", and a path
// without a dot, or with its only dot in front, gets "_dec" at the end.
std::string VTLogDecodeOutputPath(const std::string &path)
{
    std::string p = VTReplaceAll(path, "\\", "/");
    const size_t dot = p.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return p + "_dec";
    p.insert(dot, "_dec");
    return p;
}

// Counts four characters from the end without looking for a dot: "a.bmp" becomes "a_dec.bmp", but
// "x.jpeg" becomes "x._decjpeg". RevertImgFileAt builds its entry name by the same rule, so the
// two must change together.
std::string RevertImgOutputPath(const std::string &path)
{
    if (path.size() < 5)
        return path + "_dec";
    std::string p = path;
    p.insert(p.size() - 4, "_dec");
    return p;
}

// Splits at the last slash: "logs/a.log" opens "logs", "/a.log" opens "/", and a bare "a.log"
// opens the current directory. A path ending in a slash has no entry name and gives -1 with
// nothing opened. The caller closes the returned descriptor.
int OpenParentDir(const std::string &path, std::string &name)
{
    const size_t slash = path.rfind('/');
    std::string dir;
    if (slash == std::string::npos) {
        dir = ".";
        name = path;
    } else {
        dir = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
    if (name.empty())
        return -1;
    return open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

VTRESULT VTLogRecordDecrypt(const unsigned char *in, int32_t n, unsigned char *out, int32_t *outLen)
{
    return VTLogCipherDecodeRecord(in, n, out, outLen);
}

VTRESULT VTLogDecodeAt(int dirfd, const std::string &name, const std::string &shownPath)
{
    if (!SameTail(shownPath, name))
        return VT_LOGDEC_BAD_PATH;
    // The input is opened before DecodeTo touches the output name, so a log that cannot be opened
    // leaves an earlier "_dec" file in place.
    const int inFd = OpenInputAt(dirfd, name);
    if (inFd < 0) {
        PrintOpenFail("read");
        return VT_LOGDEC_OPEN;
    }
    FdSource src(inFd);
    return DecodeTo(src, dirfd, name, shownPath, inFd);
}

VTRESULT VTLogDecodeBytesAt(int dirfd, const std::vector<unsigned char> &records,
                            const std::string &shownPath)
{
    const size_t slash = shownPath.rfind('/');
    // Taken from shownPath itself, so it is that path's tail by construction and needs no SameTail
    // check.
    const std::string name = slash == std::string::npos ? shownPath : shownPath.substr(slash + 1);
    if (name.empty())
        return VT_LOGDEC_BAD_PATH;
    MemSource src(records);
    return DecodeTo(src, dirfd, name, shownPath, -1);
}

VTRESULT VTLogDecode(const std::string &path)
{
    if (path.empty())
        return VT_LOGDEC_BAD_PATH;
    // The normalised path is used for both the split and the messages, so that name stays the tail
    // of the path handed to VTLogDecodeAt.
    const std::string p = VTReplaceAll(path, "\\", "/");
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos || slash + 1 == p.size())
        return VT_LOGDEC_NO_FOLDER;
    std::string name;
    const int dirfd = OpenParentDir(p, name);
    if (dirfd < 0) {
        PrintOpenFail("read");
        return VT_LOGDEC_OPEN;
    }
    const VTRESULT r = VTLogDecodeAt(dirfd, name, p);
    close(dirfd);
    return r;
}

// Reads a 22-byte header: the property size in bytes 0 and 1, the properties from byte 2, the
// unpacked size in bytes 18 to 21, both numbers low byte first. The packed data follows. *outLen
// changes only on success, and a stored size of 0 succeeds with no output.
VTRESULT VTLzmaUncompress(const unsigned char *in, int32_t *inLen, unsigned char *out, int32_t *outLen)
{
    if (!in || !inLen || !out || !outLen)
        return COMM_ERROR_CODE_NULL_POINT;
    if (*inLen <= 0 || *outLen <= 0)
        return COMM_ERROR_CODE_INVALID_LENGTH_PARAM;
    // Tested before the header length, so even a two-byte input can get this code: bytes 06 00
    // give 6 and are refused here, while a size below 5 passes on to the general decompression
    // error.
    if (*inLen >= 2 && (in[0] | (in[1] << 8)) > 5)
        return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    // Shorter than the header: nothing to decode.
    if (*inLen < 22)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    const uint32_t propSize = in[0] | (in[1] << 8);
    const uint32_t rawLen = in[18] | (in[19] << 8) | (in[20] << 16) | (uint32_t(in[21]) << 24);
    // The one-call decoder takes exactly the five property bytes, and never
    // writes beyond the capacity: a larger stored size is refused.
    if (propSize != 5 || rawLen > static_cast<uint32_t>(*outLen))
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, in + 2, 5) != LZMA_OK)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    // The options were allocated by liblzma with the default allocator, since nullptr was passed,
    // so they are released with free once decoding is over.
    auto *opt = static_cast<lzma_options_lzma *>(filters[0].options);
    // No match reaches back beyond the data unpacked so far: a dictionary
    // larger than the stored size is never used, and a hostile header could
    // otherwise have the decoder take 4 GiB for a few bytes of data.
    if (opt->dict_size > rawLen)
        opt->dict_size = rawLen < LZMA_DICT_SIZE_MIN ? LZMA_DICT_SIZE_MIN : rawLen;
    // The decoder is told the exact unpacked size and still accepts an end marker in the data, so
    // streams written with or without one both decode.
    opt->ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    opt->ext_size_low = rawLen;
    opt->ext_size_high = 0;
    size_t inPos = 0, outPos = 0;
    lzma_ret ret = LZMA_STREAM_END;
    if (rawLen > 0)
        ret = lzma_raw_buffer_decode(filters, nullptr, in + 22, &inPos, static_cast<size_t>(*inLen) - 22, out,
                                     &outPos, rawLen);
    free(opt);
    // Data that ends early without a decoder error is caught by the second test: each promised
    // byte must have been produced.
    if ((ret != LZMA_OK && ret != LZMA_STREAM_END) || outPos != rawLen)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    *outLen = static_cast<int32_t>(rawLen);
    return 0;
}

VTRESULT UnpackLogFileAt(int dirfd, const std::string &name, std::vector<unsigned char> &out)
{
    out.clear();
    std::vector<unsigned char> data;
    const ReadFail f = ReadWholeAt(dirfd, name, data);
    if (f != ReadFail::None)
        return ReadResult(f, COMM_ERROR_CODE_OPEN_FILE_FAILED);
    int32_t inLen = static_cast<int32_t>(data.size());
    // The capacity is 100 times the file; the buffer only as large as the
    // stored size needs within it.
    int32_t cap = Capacity(data.size());
    // Reads the same size field as VTLzmaUncompress. A 1000-byte file allows 100000 bytes, but a
    // stored size of 5000 allocates only 5000. A stored size of 0 still gets one byte, because a
    // capacity of 0 would be refused as an invalid length.
    if (data.size() >= 22) {
        const uint32_t rawLen = data[18] | (data[19] << 8) | (data[20] << 16) | (uint32_t(data[21]) << 24);
        if (rawLen < static_cast<uint32_t>(cap))
            cap = rawLen > 0 ? static_cast<int32_t>(rawLen) : 1;
    }
    std::unique_ptr<unsigned char[]> buf(new (std::nothrow) unsigned char[static_cast<size_t>(cap)]);
    if (!buf)
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    const VTRESULT r = VTLzmaUncompress(data.data(), &inLen, buf.get(), &cap);
    if (r)
        return r;
    try {
        out.assign(buf.get(), buf.get() + cap);
    } catch (const std::bad_alloc &) {
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    return 0;
}

VTRESULT DecompressLogFileAt(int dirfd, const std::string &name, const std::string &shownPath, char *nameBuf,
                             int32_t nameLen)
{
    if (shownPath.size() < 3 || !EndsWith(shownPath, ".ex"))
        return 0;
    // A name that is nothing but ".ex" would leave an empty output name, hence the length test.
    if (!SameTail(shownPath, name) || name.size() <= 3)
        return COMM_ERROR_CODE_OPEN_FILE_FAILED;
    const std::string outName = name.substr(0, name.size() - 3);
    const std::string outPath = shownPath.substr(0, shownPath.size() - 3);
    // Unpacked first: a file that does not unpack leaves any file of the
    // output name as it was.
    std::vector<unsigned char> plain;
    const VTRESULT r = UnpackLogFileAt(dirfd, name, plain);
    if (r)
        return r;
    const int fd = CreateOutputAt(dirfd, outName);
    if (fd < 0)
        return COMM_ERROR_CODE_OPEN_FILE_FAILED;
    const bool ok = WriteAll(fd, plain.data(), plain.size());
    const int err = errno;
    if (close(fd) != 0 || !ok)
        return VTMakeResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL, static_cast<uint32_t>(err));
    // Filled only after the whole file is written and closed, so on an error, or for a path
    // without ".ex", the caller's buffer is untouched.
    if (nameBuf && nameLen > 0) {
        int32_t len = nameLen;
        VTCopyStrToBuf(nameBuf, &len, outPath);
    }
    return 0;
}

VTRESULT DecompressLogFile(const std::string &path, char *nameBuf, int32_t nameLen)
{
    if (path.size() < 3 || !EndsWith(path, ".ex"))
        return 0;
    std::string name;
    const int dirfd = OpenParentDir(path, name);
    if (dirfd < 0)
        return COMM_ERROR_CODE_OPEN_FILE_FAILED;
    const VTRESULT r = DecompressLogFileAt(dirfd, name, path, nameBuf, nameLen);
    close(dirfd);
    return r;
}

VTRESULT VTLzoUncompress(const unsigned char *in, int32_t inLen, unsigned char *out, int32_t *outLen)
{
    if (!in || !out || !outLen || inLen <= 0 || *outLen <= 0)
        return COMM_ERROR_CODE_NULL_POINT;
    if (!LzoReady())
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    // Goes in as the capacity and comes back as the number of bytes produced. The _safe variant
    // checks both buffers' bounds and fails on damaged data instead of running past them.
    lzo_uint len = static_cast<lzo_uint>(*outLen);
    if (lzo1x_decompress_safe(in, static_cast<lzo_uint>(inLen), out, &len, nullptr) != LZO_E_OK)
        return COMM_ERROR_AUXI_USE_FUN_DECOMPRESS;
    *outLen = static_cast<int32_t>(len);
    return 0;
}

VTRESULT RevertImgFileAt(int dirfd, const std::string &name, const std::string &shownPath)
{
    if (!SameTail(shownPath, name))
        return COMM_ERROR_CODE_NULL_POINT;
    std::vector<unsigned char> data;
    const ReadFail f = ReadWholeAt(dirfd, name, data);
    if (f != ReadFail::None)
        return ReadResult(f, VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL));
    if (data.size() <= kImgScrambled)
        return COMM_ERROR_CODE_FILE_DATA_EMPTY;
    // A bare LZO block does not record its unpacked size, so the full allowance is allocated: a 3
    // MB file takes a 300 MB buffer.
    int32_t cap = Capacity(data.size());
    std::unique_ptr<unsigned char[]> buf(new (std::nothrow) unsigned char[static_cast<size_t>(cap)]);
    if (!buf)
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    const VTRESULT r = VTLzoUncompress(data.data(), static_cast<int32_t>(data.size()), buf.get(), &cap);
    if (r)
        return r;
    // The saver stored each of the first bytes as (~b + C) mod 256.
    const uint8_t c = VTGetLzoScramble();
    // Undoes the saver's step after unpacking, as the scrambling lies beneath the compression.
    // With C = 0x10, a byte 0x0A was stored as 0xF5 + 0x10 = 0x05 mod 256; here 0x05 - 0x10 gives
    // 0xF5, whose complement is 0x0A. The second bound covers images shorter than 20 bytes.
    for (size_t i = 0; i < kImgScrambled && i < static_cast<size_t>(cap); ++i)
        buf[i] = static_cast<unsigned char>(~static_cast<unsigned char>(buf[i] - c));
    // The output keeps the input's folder: "_dec" goes before the name's own
    // last four characters.
    std::string outName = name + "_dec";
    // The threshold is on the full path, as in RevertImgOutputPath. For "/tmp/a" the fourth
    // character from the end lies in the folder part, so the file is refused; a name of exactly
    // four characters gets "_dec" in front.
    if (shownPath.size() >= 5) {
        if (name.size() < 4)
            return COMM_ERROR_CODE_SYSTEMAPICALLFAIL;
        outName = name;
        outName.insert(name.size() - 4, "_dec");
    }
    const int fd = CreateOutputAt(dirfd, outName);
    if (fd < 0)
        return VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL);
    const bool ok = WriteAll(fd, buf.get(), static_cast<size_t>(cap));
    const int err = errno;
    if (close(fd) != 0 || !ok)
        return VTMakeResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL, static_cast<uint32_t>(err));
    return 0;
}

VTRESULT RevertImgFile(const char16_t *widePath)
{
    if (!widePath)
        return COMM_ERROR_CODE_NULL_POINT;
    // The folder and entry calls take byte strings, so the path is converted to UTF-8 once and
    // that form is used from here on.
    std::string path;
    if (VTUnicodeToUtf8(widePath, path) != 0)
        return COMM_ERROR_CODE_SYSTEMAPICALLFAIL;
    std::string name;
    const int dirfd = OpenParentDir(path, name);
    if (dirfd < 0)
        return VTMakeSysResult(COMM_ERROR_CODE_SYSTEMAPICALLFAIL);
    const VTRESULT r = RevertImgFileAt(dirfd, name, path);
    close(dirfd);
    return r;
}

} // namespace vtextra
