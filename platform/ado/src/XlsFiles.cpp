// .xls reading through libfreexl, writing as BIFF8 text and number cells in
// a compound file of our own; .xlsx writing through libxlsxwriter.
#include "Workbook.h"

#include <freexl.h>
#include <xlsxwriter.h>

#include <QDataStream>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of AddressSanitizer through __has_feature, GCC through a macro of its own. ADO_ASAN
// makes the child in readXls use a death callback in place of the memory limit.
#define ADO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ADO_ASAN 1
#endif
#ifdef ADO_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace ado {

// Carries sheets from the child of readXls to its parent. Both operators must name the same fields
// in the same order, and a field added to Sheet is lost on the way unless both get it. They stand
// in ado itself, where QVector's stream operators find them by their argument's type.
static QDataStream &operator<<(QDataStream &out, const Sheet &s)
{
    return out << s.name << s.header << s.rows << s.hasFilterRange;
}

static QDataStream &operator>>(QDataStream &in, Sheet &s)
{
    return in >> s.name >> s.header >> s.rows >> s.hasFilterRange;
}

namespace {

const char *const kNotExpected = "External table is not in the expected format.";

// The path comes encoded: in the child no locale codec (and its lock) is used.
// fileBytes bounds the cells walked: a sheet's declared dimensions are only
// a claim, and a crafted one would have millions of empty cells read.
QString readXlsHere(const QByteArray &path, qint64 fileBytes, QVector<Sheet> &sheets)
{
    const QString notExpected = QString::fromLatin1(kNotExpected);
    const void *handle = nullptr;
    // The handle may be set even when the open fails, and is then still to be closed.
    if (freexl_open(path.constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return notExpected;
    }
    // Closes the file on every return below, the early ones included.
    struct Closer { const void *h; ~Closer() { freexl_close(h); } } closer{handle};
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
        return notExpected;
    // libfreexl takes the sheet index as an unsigned short, hence the bound.
    for (unsigned int s = 0; s < count && s < 65535; ++s) {
        Sheet sheet;
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(s), &name) != FREEXL_OK || !name)
            return notExpected;
        sheet.name = QString::fromUtf8(name);
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(s)) != FREEXL_OK)
            return notExpected;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
            return notExpected;
        // At least 100000 cells are allowed, at most 10 million, and 16 per file byte in between:
        // a file of 10240 bytes may declare 163840. The 64-bit product keeps large dimensions from
        // wrapping round to a small number.
        if (qint64(rows) * columns > qMin<qint64>(10000000, qMax<qint64>(100000, fileBytes * 16)))
            return QStringLiteral("The sheet \"%1\" is too large to read.").arg(sheet.name);
        for (unsigned int r = 0; r < rows; ++r) {
            QVector<QVariant> row(columns);
            bool any = false;
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                // A cell that cannot be read stays null and does not fail the sheet.
                if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                    continue;
                switch (v.type) {
                // Integers are widened, so later code has one number type to deal with; writeXlsx
                // and writeXls test for Double alone.
                case FREEXL_CELL_INT: row[c] = double(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: row[c] = v.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT: row[c] = QString::fromUtf8(v.value.text_value); break;
                case FREEXL_CELL_DATE:
                    row[c] = QDateTime(QDate::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate), QTime(0, 0));
                    break;
                case FREEXL_CELL_DATETIME:
                    row[c] = QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    break;
                case FREEXL_CELL_TIME:
                    // A time without a date is put on Excel's day 0: 06:00:00 becomes 1899-12-30
                    // 06:00:00.
                    row[c] = QDateTime(QDate(1899, 12, 30),
                                       QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss")));
                    break;
                default: break;
                }
                any = any || !row[c].isNull();
            }
            if (r == 0) {
                // Every column gets a header text, empty for a blank cell, so header and row
                // positions agree. Fifteen digits give 2024 for 2024.0 and keep binary rounding
                // noise out of the name.
                for (const auto &h : row)
                    sheet.header.append(h.type() == QVariant::Double ? QString::number(h.toDouble(), 'g', 15) : h.toString());
            } else {
                Q_UNUSED(any);
                sheet.rows.append(row);
            }
        }
        // The declared dimensions may run past the data. Null rows are dropped from the end alone;
        // blank rows between data stay and keep their place.
        while (!sheet.rows.isEmpty()) {
            bool empty = true;
            for (const auto &c : sheet.rows.last())
                empty = empty && c.isNull();
            if (!empty)
                break;
            sheet.rows.removeLast();
        }
        sheets.append(sheet);
    }
    return QString();
}

#ifdef ADO_ASAN
// Leaves at once, without the exit handlers copied from the parent. Any status but 0 makes the
// parent report a failed read.
void childDeath()
{
    _exit(111);
}
#endif

// A pipe takes large replies in parts, so the write goes on from where the last one stopped, and
// one interrupted by a signal is repeated.
bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Limits of the child that runs the .xls library.
constexpr int kChildSeconds = 60;
// Set on the child's whole address space, so an allocation beyond it fails there and not in the
// application.
constexpr qint64 kChildBytes = qint64(2) * 1024 * 1024 * 1024;
// Keeps the reply well within the int size of a QByteArray. The check runs before each read, so it
// can be passed by one chunk at most.
constexpr qint64 kReplyBytes = qint64(1024) * 1024 * 1024;

} // namespace

// The .xls library has crashed on crafted files: it runs in a child process
// with time and memory limits, and the child's death is the import's error.
QString readXls(const QString &path, QVector<Sheet> &sheets)
{
    const QString notExpected = QString::fromLatin1(kNotExpected);
    // Path and size are worked out before the fork, which leaves the child less to do with state
    // copied from the parent.
    const QByteArray file = QFile::encodeName(path);
    const qint64 fileBytes = QFileInfo(path).size();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return notExpected;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return notExpected;
    }
    // The child must end in _exit: returning from here would run the caller's code, destructors
    // and exit handlers a second time in a copy of the process.
    if (pid == 0) {
        ::close(fds[0]);
#ifdef ADO_ASAN
        // A report in the child ends the child only.
        __sanitizer_set_death_callback(childDeath);
#else
        // Left out under AddressSanitizer, which reserves far more address space than this for its
        // own tables.
        const rlimit memory{rlim_t(kChildBytes), rlim_t(kChildBytes)};
        ::setrlimit(RLIMIT_AS, &memory);
#endif
        // Counts processor time. A child that just waits uses none, so the parent keeps a clock of
        // its own as well.
        const rlimit cpu{rlim_t(kChildSeconds), rlim_t(kChildSeconds)};
        ::setrlimit(RLIMIT_CPU, &cpu);
        // Handlers the application installed are inherited through fork; with the defaults back a
        // crash simply ends the child.
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            ::signal(sig, SIG_DFL);
        QVector<Sheet> read;
        const QString error = readXlsHere(file, fileBytes, read);
        QByteArray reply;
        {
            QDataStream out(&reply, QIODevice::WriteOnly);
            // Must equal the version set on the parent's stream, or the bytes could be read
            // differently.
            out.setVersion(QDataStream::Qt_5_12);
            out << error << read;
        }
        // An error from readXlsHere still ends in 0, as it travels inside the reply. 112 means
        // that the reply could not be written in full.
        _exit(writeAll(fds[1], reply) ? 0 : 112);
    }
    ::close(fds[1]);
    // The parent's copy of the write end has to be closed by now: while it stayed open, read would
    // not report the end of the data when the child exits.
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    bool whole = false;
    // The pipe is emptied before waitpid is called, because a child with a reply larger than the
    // pipe holds blocks in write until somebody reads.
    for (;;) {
        // Worked out anew in each round, so signals or a slowly trickling reply do not stretch the
        // 60 seconds.
        const qint64 left = qint64(kChildSeconds) * 1000 - clock.elapsed();
        if (left <= 0 || reply.size() > kReplyBytes)
            break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char chunk[65536];
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        // End of data comes from a crash as well as from a normal exit, so whole is not yet
        // success; the exit status below decides.
        if (n == 0) {
            whole = true;
            break;
        }
        reply.append(chunk, int(n));
    }
    ::close(fds[0]);
    // After a timeout or an oversized reply the child may still be running, and the wait below
    // would last as long as it does.
    if (!whole)
        ::kill(pid, SIGKILL);
    int status = 0;
    // Collects the child so that it does not stay behind as a zombie, and repeats the wait when a
    // signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has not exited in the sense of WIFEXITED, so a crash, a spent CPU
    // limit and a non-zero status end alike.
    if (!whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return notExpected;
    QString error;
    QVector<Sheet> read;
    QDataStream in(reply);
    in.setVersion(QDataStream::Qt_5_12);
    in >> error >> read;
    if (in.status() != QDataStream::Ok)
        return notExpected;
    if (!error.isEmpty())
        return error;
    // Sheets are added to the caller's list at the very end, so on any error it is as it was
    // before the call.
    sheets += read;
    return QString();
}

QString writeXlsx(const QString &path, const QVector<Sheet> &sheets)
{
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return QStringLiteral("Cannot create the workbook file.");
    // Excel stores dates as plain numbers, and this format is what makes them show as dates.
    lxw_format *dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "yyyy-mm-dd hh:mm:ss");
    QString error;
    for (const Sheet &sheet : sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        // libxlsxwriter refuses names Excel would not take, such as one that is too long or
        // already used.
        if (!ws) {
            error = QStringLiteral("Cannot create the sheet \"%1\".").arg(sheet.name);
            break;
        }
        for (int c = 0; c < sheet.header.size(); ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), sheet.header.at(c).toUtf8().constData(), nullptr);
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const auto &row = sheet.rows.at(r);
            for (int c = 0; c < row.size(); ++c) {
                const QVariant &v = row.at(c);
                // Null cells are left out of the file altogether.
                if (v.isNull())
                    continue;
                // Row 0 holds the header, so data row r goes to r + 1.
                const lxw_row_t rr = lxw_row_t(r + 1);
                if (v.type() == QVariant::Double)
                    worksheet_write_number(ws, rr, lxw_col_t(c), v.toDouble(), nullptr);
                else if (v.type() == QVariant::DateTime)
                    worksheet_write_number(ws, rr, lxw_col_t(c), dateTimeToExcelSerial(v.toDateTime()), dateFormat);
                else
                    worksheet_write_string(ws, rr, lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            }
        }
    }
    // Closing writes the file and frees the book, so it also runs after a failed sheet. The
    // sheet's error is the one kept, being the first.
    const lxw_error closed = workbook_close(book);
    if (error.isEmpty() && closed != LXW_NO_ERROR)
        error = QString::fromUtf8(lxw_strerror(closed));
    return error;
}

namespace {

// Both helpers fix the byte order to little-endian, whatever the host's is.
void put16(QByteArray &b, quint16 v) { char x[2]; qToLittleEndian(v, x); b.append(x, 2); }
void put32(QByteArray &b, quint32 v) { char x[4]; qToLittleEndian(v, x); b.append(x, 4); }

// The length field has 16 bits, so a body has to stay below 64 kB; the ones built here are far
// smaller.
void record(QByteArray &out, quint16 type, const QByteArray &body)
{
    put16(out, type);
    put16(out, quint16(body.size()));
    out.append(body);
}

// BIFF8 unicode string: 16-bit count (or 8-bit for sheet names), flag 1, UTF-16LE.
QByteArray unicodeString(const QString &s, bool shortCount)
{
    // The 8-bit count is good for up to 255 characters. writeXls passes sheet names of at most 31
    // and a font name.
    QByteArray b;
    if (shortCount)
        b.append(char(s.size()));
    else
        put16(b, quint16(s.size()));
    b.append(char(1));
    for (QChar c : s)
        put16(b, c.unicode());
    return b;
}

// kind tells what the records up to the next end record are: writeXls passes 0x0005 for the
// globals and 0x0010 for a sheet.
QByteArray bof(quint16 kind)
{
    QByteArray b;
    put16(b, 0x0600);
    put16(b, kind);
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 0x06);
    return b;
}

// Values with a meaning of their own in the FAT: kEnd closes a chain, kFatSect and kDifSect mark
// the sectors of the FAT and the DIFAT, and kFree marks an unused entry. kFree also serves as
// "none" in directory links and FAT lists.
constexpr quint32 kEnd = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr int kSector = 512;
constexpr quint32 kHeaderFat = 109;     // FAT sector numbers the header holds
// A sector has room for 128 numbers, and the last one is the link.
constexpr quint32 kPerDifat = 127;      // and each DIFAT sector, besides its link
// A stream of a version 3 compound file is shorter than 2 GiB; a sheet's
// bytes are one byte array, which holds a little less.
constexpr qint64 kMaxStream = 0x7F000000;

// What a compound file holding one stream "Workbook" of streamSize bytes has
// around the stream: the header before it, and after its last sector the
// directory, the FAT and, for a FAT past 109 sectors, the DIFAT sectors that
// list the rest of it. The stream is at least 4096 bytes (padded by the
// caller to whole sectors), so it lives in regular sectors.
struct CompoundFrame
{
    QByteArray header;
    QByteArray tail;
};

// Sectors are numbered from 0 after the header: the stream takes 0 to w - 1, the directory w, then
// come f FAT and d DIFAT sectors. The caller must write header, padded stream and tail in that
// order, or the numbers point to the wrong places.
CompoundFrame compoundFrame(quint32 streamSize)
{
    const quint32 w = (streamSize + kSector - 1) / kSector;
    quint32 f = 1;
    quint32 d = 0;
    // The FAT also lists its own sectors, so its size is raised until it fits. With w = 127 one
    // FAT sector would have to cover 129 sectors, so needed is 2; for f = 2 it covers 130, needed
    // is 2 again and the loop ends.
    for (;;) {
        d = f > kHeaderFat ? (f - kHeaderFat + kPerDifat - 1) / kPerDifat : 0;
        const quint32 needed = (w + 1 + f + d + 127) / 128;
        if (needed <= f)
            break;
        f = needed;
    }
    const quint32 firstFat = w + 1;
    const quint32 firstDifat = firstFat + f;

    CompoundFrame frame;
    QByteArray &header = frame.header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(QByteArray(6, '\0'));
    put32(header, 0);       // directory sectors (v3: 0)
    put32(header, f);       // FAT sectors
    put32(header, w);       // first directory sector
    put32(header, 0);
    put32(header, 4096);
    put32(header, kEnd);    // mini FAT
    put32(header, 0);
    put32(header, d ? firstDifat : kEnd);
    put32(header, d);
    // All 109 places are written, used or not, which brings the header to exactly 512 bytes.
    for (quint32 i = 0; i < kHeaderFat; ++i)
        put32(header, i < f ? firstFat + i : kFree);

    QByteArray &tail = frame.tail;
    // Appends one directory entry of exactly 128 bytes. The name field takes 64 of them with its
    // closing zero, so a name may have 31 characters at most; its length is stored in bytes with
    // the zero, 18 for "Workbook".
    auto entry = [&tail](const QString &name, quint8 type, quint32 child, quint32 start, quint32 length) {
        QByteArray e;
        for (QChar c : name)
            put16(e, c.unicode());
        put16(e, 0);
        e.append(QByteArray(64 - e.size(), '\0'));
        put16(e, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        e.append(char(type));
        e.append(char(1));
        put32(e, kFree);
        put32(e, kFree);
        put32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        put32(e, start);
        put32(e, length);
        put32(e, 0);
        tail.append(e);
    };
    // The root's child is entry 1, the stream, which starts at sector 0. The two empty entries
    // fill the directory's single sector, 4 times 128 bytes.
    entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    entry(QStringLiteral("Workbook"), 2, kFree, 0, streamSize);
    entry(QString(), 0, kFree, 0, 0);
    entry(QString(), 0, kFree, 0, 0);

    tail.reserve(kSector * int(1 + f + d));
    // FAT entries go out in the order of the sectors they describe, so these loops must follow the
    // layout above. A stream of 8 sectors gives 1 to 7 and then kEnd.
    for (quint32 i = 0; i < w; ++i)
        put32(tail, i + 1 < w ? i + 1 : kEnd);
    put32(tail, kEnd);
    for (quint32 i = 0; i < f; ++i)
        put32(tail, kFatSect);
    for (quint32 i = 0; i < d; ++i)
        put32(tail, kDifSect);
    // Fills up the last FAT sector; the 1 stands for the directory sector already in tail.
    while (tail.size() < int(kSector * (1 + f)))
        put32(tail, kFree);
    for (quint32 i = 0; i < d; ++i) {
        for (quint32 k = 0; k < kPerDifat; ++k) {
            // The list goes on where the header's stops: the first DIFAT sector begins with FAT
            // sector 109, the second with 236.
            const quint32 fat = kHeaderFat + i * kPerDifat + k;
            put32(tail, fat < f ? firstFat + fat : kFree);
        }
        put32(tail, i + 1 < d ? firstDifat + i + 1 : kEnd);
    }
    return frame;
}

} // namespace

// Builds the workbook stream in memory, globals first and then one body per sheet, and wraps it
// with compoundFrame. The file is opened after all checks are done, so a refused workbook leaves
// an existing file as it was.
QString writeXls(const QString &path, const QVector<Sheet> &sheets)
{
    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    { QByteArray b; put16(b, 1200); record(globals, 0x0042, b); }
    {
        QByteArray b;
        put16(b, 0); put16(b, 0); put16(b, 0x3000); put16(b, 0x2000);
        put16(b, 0x0038); put16(b, 0); put16(b, 0); put16(b, 1); put16(b, 0x0258);
        record(globals, 0x003D, b);
    }
    for (int i = 0; i < 4; ++i) {
        QByteArray b;
        put16(b, 200); put16(b, 0); put16(b, 0x7FFF); put16(b, 400); put16(b, 0);
        b.append(char(0)); b.append(char(0)); b.append(char(0)); b.append(char(0));
        b.append(unicodeString(QStringLiteral("Arial"), true));
        record(globals, 0x0031, b);
    }
    // The cell records below refer to format 15, the last of these and the one written with values
    // of its own, so all sixteen are needed.
    for (int i = 0; i < 16; ++i) {
        QByteArray b;
        put16(b, 0); put16(b, 0);
        put16(b, i < 15 ? 0xFFF5 : 0x0001);
        put16(b, 0x0020);
        b.append(char(0));
        b.append(char(i < 15 ? 0xF4 : 0x00));
        put32(b, 0); put32(b, 0); put16(b, 0x20C0);
        record(globals, 0x00E0, b);
    }
    { QByteArray b; put16(b, 0x8000); b.append(char(0)); b.append(char(0xFF)); record(globals, 0x0293, b); }

    // Sheet streams first, so the sheet offsets are known.
    QVector<QByteArray> bodies;
    // A running total of the globals and the finished sheets, which lets a workbook that is too
    // large be refused while it is being built.
    qint64 streamSoFar = globals.size();
    for (const Sheet &sheet : sheets) {
        // The length limit also keeps the name within the 8-bit count that unicodeString writes.
        if (sheet.name.size() > 31 || sheet.name.isEmpty())
            return QStringLiteral("The sheet name \"%1\" is not valid.").arg(sheet.name);
        QByteArray s;
        record(s, 0x0809, bof(0x0010));
        int width = sheet.header.size();
        // A data row may be wider than the header, and the declared width has to cover both.
        for (const auto &row : sheet.rows)
            width = qMax(width, row.size());
        // The format's limits are 256 columns and 65536 rows; the header takes one, which leaves
        // 65535 for data.
        if (width > 256 || sheet.rows.size() + 1 > 65536)
            return QStringLiteral("The sheet \"%1\" is too large for an .xls workbook.").arg(sheet.name);
        { QByteArray b; put32(b, 0); put32(b, quint32(sheet.rows.size() + 1)); put16(b, 0); put16(b, quint16(width)); put16(b, 0); record(s, 0x0200, b); }
        { QByteArray b; put16(b, 0x06B6); put16(b, 0); put16(b, 0); put32(b, 64); put16(b, 0); put16(b, 0); put32(b, 0); record(s, 0x023E, b); }
        // Each cell's record goes straight into the stream: a body of its own
        // per cell costs more than the cell.
        auto cell = [&s](int r, int c, const QVariant &v) -> bool {
            // No record is written for a null cell, and that counts as success.
            if (v.isNull())
                return true;
            if (v.type() == QVariant::Double) {
                const double d = v.toDouble();
                char x[8];
                std::memcpy(x, &d, 8);
                // 14 is the length of what follows: row, column and format at 2 bytes each and the
                // 8-byte number.
                put16(s, 0x0203); put16(s, 14);
                put16(s, quint16(r)); put16(s, quint16(c)); put16(s, 15);
                s.append(x, 8);
                return true;
            }
            // Dates go out as text here, unlike in writeXlsx, which writes a number with a date
            // format.
            const QString text = v.type() == QVariant::DateTime ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : v.toString();
            // 4000 characters make a record of 8009 bytes, below BIFF8's limit of 8224, so a text
            // does not have to be split over several records.
            if (text.size() > 4000)
                return false;
            // An empty text is a blank cell, as spreadsheets write it: libfreexl
            // refuses a whole workbook that holds an empty label.
            if (text.isEmpty()) {
                put16(s, 0x0201); put16(s, 6);
                put16(s, quint16(r)); put16(s, quint16(c)); put16(s, 15);
                return true;
            }
            // "abc" gives 15: 6 for row, column and format, 3 for count and flag, 6 for the
            // characters.
            put16(s, 0x0204); put16(s, quint16(6 + 3 + 2 * text.size()));
            put16(s, quint16(r)); put16(s, quint16(c)); put16(s, 15);
            put16(s, quint16(text.size()));
            s.append(char(1));
            const int at = s.size();
            s.resize(at + 2 * text.size());
            // Taken after the resize, which may move the bytes; the pointer holds until s grows
            // again.
            char *out = s.data() + at;
            for (QChar ch : text) {
                qToLittleEndian(ch.unicode(), out);
                out += 2;
            }
            return true;
        };
        for (int c = 0; c < sheet.header.size(); ++c)
            cell(0, c, sheet.header.at(c));
        for (int r = 0; r < sheet.rows.size(); ++r) {
            for (int c = 0; c < sheet.rows.at(r).size(); ++c)
                if (!cell(r + 1, c, sheet.rows.at(r).at(c)))
                    return QStringLiteral("A cell of \"%1\" is too long for an .xls workbook.").arg(sheet.name);
            // A row adds at most 256 cells of 8 kB, so a check per row keeps
            // the sheet's bytes within what a byte array holds.
            if (streamSoFar + s.size() > kMaxStream)
                return QStringLiteral("The workbook is too large for an .xls file.");
        }
        record(s, 0x000A, QByteArray());
        streamSoFar += s.size();
        bodies.append(s);
    }
    // Has to match byte for byte what the loop below writes for each sheet: record head 4, offset
    // 4, flags 2, count and string flag 2, then the name. "Data" takes 20.
    int boundLength = 0;
    for (const Sheet &sheet : sheets)
        boundLength += 4 + 4 + 2 + 2 + sheet.name.size() * 2;
    // Offsets count from the start of the stream. The sheets begin after the globals, these sheet
    // records and the 4-byte end record added after the loop.
    quint32 offset = quint32(globals.size() + boundLength + 4);
    for (int i = 0; i < sheets.size(); ++i) {
        QByteArray b;
        put32(b, offset);
        b.append(char(0)); b.append(char(0));
        b.append(unicodeString(sheets.at(i).name, true));
        record(globals, 0x0085, b);
        // Bodies are written in the same order and without gaps, so the next sheet starts where
        // this one ends.
        offset += quint32(bodies.at(i).size());
    }
    record(globals, 0x000A, QByteArray());
    qint64 streamBytes = globals.size();
    for (const auto &b : bodies)
        streamBytes += b.size();
    if (streamBytes > kMaxStream)
        return QStringLiteral("The workbook is too large for an .xls file.");
    // Short streams would go to the mini stream: the stream is padded to 4096.
    const quint32 streamSize = quint32(qMax<qint64>(streamBytes, 4096));
    const CompoundFrame frame = compoundFrame(streamSize);
    // Fills the last sector: 5000 bytes need 120 more to reach 5120, and 1000 bytes, raised to
    // 4096, need 3096. The directory keeps 5000 in the first case, as streamSize is not rounded to
    // whole sectors.
    const qint64 padding = (qint64(streamSize) + kSector - 1) / kSector * kSector - streamBytes;
    QFile out(path);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(frame.header) == frame.header.size()
        && out.write(globals) == globals.size();
    for (int i = 0; written && i < bodies.size(); ++i)
        written = out.write(bodies.at(i)) == bodies.at(i).size();
    const QByteArray zeros(int(padding), '\0');
    // flush makes a write error that was still held in the buffer, such as a full disk, show up
    // before success is reported.
    written = written && out.write(zeros) == zeros.size() && out.write(frame.tail) == frame.tail.size() && out.flush();
    if (!written)
        return QStringLiteral("Cannot write the workbook file.");
    return QString();
}

} // namespace ado
