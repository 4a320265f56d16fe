// .xlsx reading: the zip's workbook, relationships and styles through
// QXmlStreamReader; shared strings and sheets, which grow with the rows,
// through libxml2's SAX parser, several times faster. The zip is read with
// minizip, the same library the workbook writer links (QuaZip exports
// minizip's names itself, and the two cannot share one process).
#include "Workbook.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <minizip/unzip.h>

#include <QFile>

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ado {

namespace {

// Applied twice in readEntry: to the size the entry declares and to the bytes that really come
// out. At 268435456 it also stays well under INT_MAX, so the int sizes used for buffers and for
// libxml2 hold.
constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;
// Columns run from A to XFD: XFD is 24*676 + 6*26 + 4 = 16384, hence index 16383, the last one
// accepted. XFE would be 16384 and stops the sheet's parse.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;
// Cells of one sheet once rows are padded to the sheet's width: a workbook
// whose last cell lies far out is refused rather than filling memory.
constexpr qint64 kMaxCells = 10000000;

// Owns the minizip handle, so each early return of readXlsx closes the archive. Pass it by
// reference: a copy would close the same handle a second time.
struct Zip
{
    unzFile file = nullptr;
    ~Zip()
    {
        if (file)
            unzClose(file);
    }
};

// Replaces out with the unpacked entry. False means the entry is absent, too large, unreadable or
// fails its CRC, and out may then hold only a part of it. The handle has a single current entry,
// so calls on one Zip must not overlap; readXlsx makes them all from its own thread.
bool readEntry(Zip &zip, const QString &name, QByteArray &out)
{
    // Case-insensitive, as the package format allows.
    if (unzLocateFile(zip.file, name.toUtf8().constData(), 2) != UNZ_OK)
        return false;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || info.uncompressed_size > quint64(kMaxEntryBytes))
        return false;
    if (unzOpenCurrentFile(zip.file) != UNZ_OK)
        return false;
    // clear() comes after the checks, so an entry that is absent or declared too large leaves the
    // previous contents of out in place. Callers therefore must not look at out when the result is
    // false.
    out.clear();
    // What the entry says it holds, within reason: a header may lie.
    out.reserve(int(qMin<quint64>(info.uncompressed_size, 64u * 1024 * 1024)));
    char buffer[65536];
    bool ok = true;
    for (;;) {
        // minizip returns the number of bytes unpacked, 0 at the end of the entry and a negative
        // code on error.
        const int n = unzReadCurrentFile(zip.file, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        out.append(buffer, n);
        // The declared size passed the check above, but the data is counted as well, so an entry
        // that unpacks to more than it declared still ends here, at most one buffer past the
        // limit.
        if (out.size() > kMaxEntryBytes) {
            ok = false;
            break;
        }
    }
    // Also checks the entry's CRC.
    if (unzCloseCurrentFile(zip.file) != UNZ_OK)
        ok = false;
    return ok;
}

// "AB12" -> column 27 (0-based); -1 when no letters.
int columnOfReference(const QByteArray &ref)
{
    int col = 0;
    int letters = 0;
    for (char c : ref) {
        if (c >= 'A' && c <= 'Z') {
            // Base 26 with digits 1 to 26 and no zero: "AB" gives 1, then 1*26 + 2 = 28, and the
            // final minus one makes it 27. Stopping at the fourth letter keeps the value at or
            // below 18278 (ZZZ), so it cannot overflow.
            col = col * 26 + (c - 'A' + 1);
            if (++letters > 3)
                return -1;
        } else {
            break;
        }
    }
    // An empty reference, or one that starts with a digit or a lower-case letter, has no letters
    // and gives -1. SheetParse takes that as a reason to stop.
    return letters ? col - 1 : -1;
}

// True when a date or time letter stands in the code as a live symbol. Quoted text, escaped
// characters and bracketed parts are passed over: "yyyy-mm-dd" is a date at its first letter,
// while [Red]0.00 is not, although "Red" holds a d.
bool isDateFormatCode(const QString &code)
{
    bool inQuote = false;
    bool inBracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            inQuote = !inQuote;
        } else if (inQuote) {
            continue;
        } else if (c == QLatin1Char('\\')) {
            // The character after a backslash is a literal, so it is skipped along with it: \d0 is
            // a plain number format.
            ++i;
        } else if (c == QLatin1Char('[')) {
            inBracket = true;
        } else if (c == QLatin1Char(']')) {
            inBracket = false;
        } else if (!inBracket) {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h')
                || l == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

// Turns a relationship target into an entry name of the zip, which has no leading slash.
// "/xl/worksheets/sheet1.xml" loses its slash, and "worksheets/sheet1.xml", relative to the
// workbook's folder, gets "xl/" in front; both name the same entry.
QString resolveTarget(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QString t = target;
    while (t.startsWith(QStringLiteral("../")))
        t = t.mid(3);
    return t.startsWith(QStringLiteral("xl/")) ? t : QStringLiteral("xl/") + t;
}


// Elements by local name, with their text, from libxml2's SAX parser. A
// document type declaration is refused: a workbook part has none, and none
// of its entities are ours to expand.
class SaxParse
{
public:
    virtual ~SaxParse() = default;

    // False when the part is not well-formed or stop() was called.
    bool parse(const QByteArray &bytes)
    {
        // A function-local static is initialized once even when two threads arrive together, which
        // happens here: the shared strings and the sheets are parsed at the same time.
        static const bool initialized = (xmlInitParser(), true);
        (void)initialized;
        xmlSAXHandler handler{};
        // Without this mark libxml2 takes the handler for a SAX1 one and does not call the
        // namespace-aware element callbacks set below.
        handler.initialized = XML_SAX2_MAGIC;
        handler.startElementNs = &SaxParse::started;
        handler.endElementNs = &SaxParse::ended;
        handler.characters = &SaxParse::characters;
        handler.cdataBlock = &SaxParse::characters;
        handler.internalSubset = &SaxParse::doctype;
        handler.serror = &SaxParse::quiet;
        // The whole part is in memory: parsed in one pass, which is faster
        // than feeding libxml2's push parser.
        if (bytes.size() > INT_MAX)
            return false;
        xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(bytes.constData(), int(bytes.size()));
        if (!ctxt)
            return false;
        // Ours stands in for the context's own handler while it parses.
        xmlFree(ctxt->sax);
        ctxt->sax = &handler;
        // The callbacks get this pointer back as their first argument and cast it to SaxParse, so
        // it must be the SaxParse pointer itself.
        ctxt->userData = this;
        m_ctxt = ctxt;
        xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        bool ok = xmlParseDocument(ctxt) == 0 && !m_stopped;
        // m_stopped is tested as well as the parser's own verdict, so a part given up by stop()
        // counts as failed whatever state libxml2 reports.
        ok = ok && ctxt->wellFormed && !m_stopped;
        m_ctxt = nullptr;
        // The handler lives on this function's stack, and xmlFreeParserCtxt would free whatever
        // sax points to. It has to be detached first.
        ctxt->sax = nullptr;
        xmlFreeParserCtxt(ctxt);
        return ok;
    }

protected:
    // Valid during the call that receives it.
    struct Attribute
    {
        const char *name;
        const char *value;
        int length;
    };
    // The three hooks a derived parse fills in. Names come without their namespace prefix, and the
    // pointers belong to libxml2, so anything needed after the call must be copied.
    virtual void start(const char *name, const QVector<Attribute> &attributes) = 0;
    virtual void end(const char *name) = 0;
    // One run of text may arrive in several calls, for instance around an entity such as &amp;, so
    // implementations append and never assign. The characters are UTF-8 and not null-terminated.
    virtual void text(const char *chars, int length) = 0;
    void stop()
    {
        // The flag is kept because parse() reads it after the parser has returned. A callback that
        // calls stop() goes on running, so it must return by itself if more code follows.
        m_stopped = true;
        if (m_ctxt)
            xmlStopParser(m_ctxt);
    }
    // Not a copy: valid as the attribute is.
    static QByteArray valueOf(const QVector<Attribute> &attributes, const char *name)
    {
        for (const Attribute &a : attributes)
            if (qstrcmp(a.name, name) == 0)
                return QByteArray::fromRawData(a.value, a.length);
        // An absent attribute gives an empty array, which intOf reports as not ok and typeOf maps
        // to Other.
        return QByteArray();
    }
    // A decimal integer, as QByteArray::toInt reads one.
    static int intOf(const QByteArray &text, bool *ok)
    {
        *ok = false;
        int i = 0;
        while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t' || text.at(i) == '\n' || text.at(i) == '\r'))
            ++i;
        bool negative = false;
        if (i < text.size() && (text.at(i) == '+' || text.at(i) == '-'))
            negative = text.at(i++) == '-';
        qint64 value = 0;
        int digits = 0;
        for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i, ++digits) {
            value = value * 10 + (text.at(i) - '0');
            // 2147483648 is let through because it is the magnitude of INT_MIN; the range check
            // after the sign is applied then refuses it when positive. Leaving as soon as the
            // value passes that bound keeps the qint64 from overflowing on a long run of digits.
            if (value > qint64(INT_MAX) + 1)
                return 0;
        }
        while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t' || text.at(i) == '\n' || text.at(i) == '\r'))
            ++i;
        // At least one digit, and nothing but white space after the digits: " +12 " reads as 12,
        // while "12a", "-" and an empty text fail with 0.
        if (!digits || i != text.size())
            return 0;
        value = negative ? -value : value;
        if (value > INT_MAX || value < INT_MIN)
            return 0;
        *ok = true;
        return int(value);
    }

private:
    static void started(void *self, const xmlChar *localname, const xmlChar *, const xmlChar *, int, const xmlChar **,
                        int count, int, const xmlChar **attributes)
    {
        auto *p = static_cast<SaxParse *>(self);
        // One vector serves all elements, so its room is reused; its entries are valid only until
        // the next start tag.
        p->m_attributes.clear();
        // Five pointers per attribute: name, prefix, URI, value, value end.
        for (int i = 0; i < count; ++i) {
            const xmlChar *const *a = attributes + 5 * i;
            const auto *from = reinterpret_cast<const char *>(a[3]);
            const auto *to = reinterpret_cast<const char *>(a[4]);
            // The value points into the parser's buffer and has no terminator of its own, so its
            // length must come from the end pointer.
            p->m_attributes.append({reinterpret_cast<const char *>(a[0]), from, int(to - from)});
        }
        p->start(reinterpret_cast<const char *>(localname), p->m_attributes);
    }
    static void ended(void *self, const xmlChar *localname, const xmlChar *, const xmlChar *)
    {
        static_cast<SaxParse *>(self)->end(reinterpret_cast<const char *>(localname));
    }
    static void characters(void *self, const xmlChar *chars, int length)
    {
        static_cast<SaxParse *>(self)->text(reinterpret_cast<const char *>(chars), length);
    }
    static void doctype(void *self, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        static_cast<SaxParse *>(self)->stop();
    }
    static void quiet(void *, xmlErrorPtr) {}

    xmlParserCtxtPtr m_ctxt = nullptr;
    bool m_stopped = false;
    QVector<Attribute> m_attributes;
};

// The shared strings: each "si" is the text of its "t" elements outside the
// phonetic runs ("rPh").
class SharedStringsParse : public SaxParse
{
public:
    // The position in this list is the index that a sheet's cells refer to. The list is filled on
    // the strings thread, so it may be read only after that thread is joined.
    QStringList strings;

protected:
    void start(const char *name, const QVector<Attribute> &) override
    {
        if (qstrcmp(name, "si") == 0) {
            m_inSi = true;
            m_current.clear();
        } else if (qstrcmp(name, "rPh") == 0) {
            m_inRph = true;
        } else if (qstrcmp(name, "t") == 0 && m_inSi && !m_inRph) {
            m_inT = true;
        }
    }
    void end(const char *name) override
    {
        if (qstrcmp(name, "si") == 0) {
            // Appended even when the item had no text: leaving an empty one out would shift the
            // index of each string after it.
            strings.append(QString::fromUtf8(m_current));
            m_inSi = false;
        } else if (qstrcmp(name, "rPh") == 0) {
            m_inRph = false;
        } else if (qstrcmp(name, "t") == 0) {
            m_inT = false;
        }
    }
    void text(const char *chars, int length) override
    {
        // Text of several "t" elements in one "si" adds up: runs holding "Hel" and "lo" make the
        // single string "Hello".
        if (m_inT)
            m_current.append(chars, length);
    }

private:
    QByteArray m_current;
    bool m_inSi = false, m_inRph = false, m_inT = false;
};

// A sheet's cells, by row and column, as the grid of their values. The
// shared strings are read beside the sheet: a cell of one holds its index
// (an int, no other cell is one) until resolve() puts the strings in.
class SheetParse : public SaxParse
{
public:
    explicit SheetParse(const QVector<bool> &dateStyles) : m_dateStyles(dateStyles) {}

    // Zero-based, so the sheet's row 1 is grid[0]. Rows are ragged: each is only as long as its
    // last stored cell needs, and readXlsx pads them later.
    QVector<QVector<QVariant>> grid;

    // Indexes become their strings; one past the strings is no cell, so a
    // row ends at its last cell and the grid at its last row, as if the cell
    // had never been read.
    void resolve(const QStringList &shared)
    {
        // With no index stored there is nothing to replace, and place() has grown the grid only
        // for cells with a value, so there is no tail to trim either.
        if (!m_indexes)
            return;
        for (auto &row : grid) {
            for (QVariant &cell : row)
                if (cell.type() == QVariant::Int) {
                    const int i = cell.toInt();
                    // With 10 strings, index 9 is the last that resolves; 10 becomes a null cell,
                    // which the loops below trim if it ends its row. Run this once per sheet,
                    // after all the strings are in.
                    cell = i < shared.size() ? QVariant(shared.at(i)) : QVariant();
                }
            int size = row.size();
            while (size > 0 && row.at(size - 1).isNull())
                --size;
            row.resize(size);
        }
        int rows = grid.size();
        while (rows > 0 && grid.at(rows - 1).isEmpty())
            --rows;
        grid.resize(rows);
    }

protected:
    void start(const char *name, const QVector<Attribute> &attributes) override
    {
        // Inside a cell only "v" and "t" open a buffer. Text of other elements, such as a
        // formula's "f", reaches neither of them and is dropped.
        if (m_inCell) {
            if (qstrcmp(name, "v") == 0) {
                m_inV = true;
                m_v.clear();
            } else if (qstrcmp(name, "t") == 0) {
                m_inT = true;
            }
        } else if (qstrcmp(name, "row") == 0) {
            bool ok = false;
            const int r = intOf(valueOf(attributes, "r"), &ok);
            // "r" counts from 1. A row without it follows the one before: after r="5" (index 4)
            // the next is index 5. As m_rowIndex starts at -1, a first row without "r" is index 0.
            m_rowIndex = ok ? r - 1 : m_rowIndex + 1;
            if (m_rowIndex < 0 || m_rowIndex >= kMaxRows)
                stop();
        } else if (qstrcmp(name, "c") == 0) {
            // Only the column is taken from the cell's reference; its row comes from the enclosing
            // "row" element. A cell whose reference gives no column in range ends the parse, and
            // readXlsx then refuses the workbook.
            m_column = columnOfReference(valueOf(attributes, "r"));
            if (m_column < 0 || m_column >= kMaxColumns) {
                stop();
                return;
            }
            m_type = typeOf(valueOf(attributes, "t"));
            bool ok = false;
            // A missing or unreadable "s" gives 0, which selects the first cell style.
            m_style = intOf(valueOf(attributes, "s"), &ok);
            m_inCell = true;
            // Cleared, not freed: the next cell reuses the room.
            m_v.clear();
            m_inline.clear();
        }
    }

    void end(const char *name) override
    {
        if (!m_inCell)
            return;
        if (qstrcmp(name, "v") == 0) {
            m_inV = false;
        } else if (qstrcmp(name, "t") == 0) {
            m_inT = false;
        } else if (qstrcmp(name, "c") == 0) {
            m_inCell = m_inV = m_inT = false;
            store();
        }
    }

    void text(const char *chars, int length) override
    {
        if (m_inV)
            m_v.append(chars, size_t(length));
        else if (m_inT)
            m_inline.append(chars, size_t(length));
    }

private:
    // A cell's "t": what its value means.
    enum CellType { Shared, Inline, Text, Boolean, Other };
    static CellType typeOf(const QByteArray &t)
    {
        if (t == "s")
            return Shared;
        if (t == "inlineStr")
            return Inline;
        if (t == "str" || t == "e")
            return Text;
        if (t == "b")
            return Boolean;
        return Other;
    }

    // Runs at the end of the cell, when its text is complete, and picks the QVariant type that
    // later code tells cells apart by: Int for a pending string index, otherwise QString, double
    // or QDateTime.
    void store()
    {
        QVariant cell;
        if (m_type == Shared) {
            bool ok = false;
            const int i = intOf(QByteArray::fromRawData(m_v.data(), int(m_v.size())), &ok);
            if (ok && i >= 0) {
                // Must stay an int: resolve() recognizes pending cells by that type alone. Storing
                // an ordinary number as an int would turn it into a shared string.
                cell = i;
                m_indexes = true;
            }
            place(cell);
            return;
        }
        if (m_type == Inline) {
            // No text is no cell, as an empty string is not.
            if (!m_inline.empty())
                cell = QString::fromUtf8(m_inline.data(), int(m_inline.size()));
            place(cell);
            return;
        }
        const QString v = QString::fromUtf8(m_v.data(), int(m_v.size()));
        if (m_type == Text) {
            if (!v.isEmpty())
                cell = v;
        } else if (m_type == Boolean) {
            cell = v == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (!v.isEmpty()) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            // The style decides between a number and a date: 45000 is 2023-03-15 under a date
            // style and stays the number 45000 otherwise. A style index past the table counts as
            // no date.
            if (ok && m_style >= 0 && m_style < m_dateStyles.size() && m_dateStyles.at(m_style))
                cell = excelSerialToDateTime(d);
            else if (ok)
                cell = d;
            else
                cell = v;
        }
        place(cell);
    }

    void place(const QVariant &cell)
    {
        if (m_rowIndex < 0)
            m_rowIndex = 0;
        // Null cells do not grow the grid, so formatted but empty cells beyond the data add
        // neither rows nor columns.
        if (!cell.isNull()) {
            if (grid.size() <= m_rowIndex)
                grid.resize(m_rowIndex + 1);
            auto &row = grid[m_rowIndex];
            if (row.size() <= m_column)
                row.resize(m_column + 1);
            row[m_column] = cell;
        }
    }

    // A reference, not a copy: the vector given to the constructor must outlive the parse. In
    // readXlsx it is declared ahead of the parses and thus destroyed after them.
    const QVector<bool> &m_dateStyles;
    bool m_indexes = false;
    int m_rowIndex = -1;
    int m_column = 0;
    int m_style = 0;
    CellType m_type = Other;
    std::string m_v, m_inline;
    bool m_inCell = false, m_inV = false, m_inT = false;
};

} // namespace

// Returns an empty string on success and otherwise the message for the user. Sheets are appended
// in workbook order, and those appended before a sheet that proves too large stay in the list.
QString readXlsx(const QString &path, QVector<Sheet> &sheets)
{
    const QString notExpected = QStringLiteral("External table is not in the expected format.");
    Zip zip;
    zip.file = unzOpen64(QFile::encodeName(path).constData());
    if (!zip.file)
        return notExpected;

    QByteArray bytes;
    if (!readEntry(zip, QStringLiteral("xl/workbook.xml"), bytes))
        return notExpected;

    struct SheetRef { QString name, rid; };
    QVector<SheetRef> refs;
    QSet<int> filterSheets;
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("sheet")) {
                QString rid;
                for (const auto &a : xml.attributes())
                    if (a.name() == QLatin1String("id"))
                        rid = a.value().toString();
                refs.append({xml.attributes().value(QLatin1String("name")).toString(), rid});
            } else if (xml.name() == QLatin1String("definedName")
                       && xml.attributes().value(QLatin1String("name")) == QLatin1String("_xlnm._FilterDatabase")) {
                bool ok = false;
                // localSheetId is the sheet's zero-based position in the workbook, the same number
                // as its place in refs, and so it is looked up with s in the last loop.
                const int sheet = xml.attributes().value(QLatin1String("localSheetId")).toInt(&ok);
                if (ok)
                    filterSheets.insert(sheet);
            }
        }
        if (xml.hasError())
            return notExpected;
    }

    QHash<QString, QString> targets;
    if (readEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), bytes)) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               resolveTarget(xml.attributes().value(QLatin1String("Target")).toString()));
    }

    // The shared strings are parsed on a thread of their own while the
    // sheets are; a part that does not parse keeps the strings read up to
    // there.
    QByteArray sharedBytes;
    SharedStringsParse strings;
    std::thread stringsThread;
    // The thread reads sharedBytes while bytes is refilled for the styles and each sheet, so the
    // two buffers must stay separate. Without this part no thread starts and the list stays empty.
    if (readEntry(zip, QStringLiteral("xl/sharedStrings.xml"), sharedBytes))
        stringsThread = std::thread([&strings, &sharedBytes] { strings.parse(sharedBytes); });
    // Joins on the early returns as well: destroying a thread that is still joinable ends the
    // process. Declared after the strings, their bytes and the thread, it is destroyed before
    // them, so the thread never outlives what it uses.
    struct Join
    {
        std::thread &thread;
        ~Join()
        {
            if (thread.joinable())
                thread.join();
        }
    } join{stringsThread};

    // Which cell styles show dates.
    QVector<bool> dateStyles;
    if (readEntry(zip, QStringLiteral("xl/styles.xml"), bytes)) {
        QXmlStreamReader xml(bytes);
        QHash<int, bool> customDate;
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == QLatin1String("numFmt")) {
                    customDate.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                                      isDateFormatCode(xml.attributes().value(QLatin1String("formatCode")).toString()));
                } else if (xml.name() == QLatin1String("cellXfs")) {
                    // Only the "xf" entries inside cellXfs count, as a cell's "s" is a position in
                    // that list. The "xf" elements of cellStyleXfs would shift the positions.
                    inCellXfs = true;
                } else if (xml.name() == QLatin1String("xf") && inCellXfs) {
                    const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                    const bool builtinDate = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
                    // A format code given in the part wins over the built-in meaning of its id.
                    // Formats precede cellXfs in the styles part, so customDate is filled by the
                    // time it is asked.
                    dateStyles.append(customDate.contains(id) ? customDate.value(id) : builtinDate);
                }
            } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) {
                inCellXfs = false;
            }
        }
    }

    std::vector<std::unique_ptr<SheetParse>> parses;
    for (int s = 0; s < refs.size(); ++s) {
        const QString target = targets.value(refs[s].rid);
        // A sheet without a relationship or without its part fails the whole workbook, so parses
        // keeps one entry per ref, in the same order.
        if (target.isEmpty() || !readEntry(zip, target, bytes))
            return notExpected;
        parses.push_back(std::make_unique<SheetParse>(dateStyles));
        if (!parses.back()->parse(bytes))
            return notExpected;
    }
    // The strings may be taken, and the indexes resolved, only from here on; the join in the
    // destructor would come too late for that.
    if (stringsThread.joinable())
        stringsThread.join();
    const QStringList shared = std::move(strings.strings);

    for (int s = 0; s < refs.size(); ++s) {
        Sheet sheet;
        sheet.name = refs[s].name;
        sheet.hasFilterRange = filterSheets.contains(s);
        SheetParse &parse = *parses[s];
        parse.resolve(shared);
        QVector<QVector<QVariant>> &grid = parse.grid;
        if (!grid.isEmpty()) {
            int width = 0;
            for (const auto &row : grid)
                width = qMax(width, row.size());
            // Checked before rows are padded, as padding is what would take the memory. At 16384
            // columns, 610 rows (9994240 cells) pass and 611 do not. The product is taken in 64
            // bits because a full sheet, 2^34 cells, exceeds an int.
            if (qint64(width) * grid.size() > kMaxCells)
                return QStringLiteral("The sheet \"%1\" is too large to read.").arg(sheet.name);
            const auto &head = grid.first();
            for (int c = 0; c < width; ++c) {
                // The sheet's first row names the columns. Columns beyond its last cell, up to the
                // width of the widest row, get an empty name, so the header is as long as each
                // record.
                const QVariant h = c < head.size() ? head.at(c) : QVariant();
                QString text = h.type() == QVariant::Double ? QString::number(h.toDouble(), 'g', 15)
                    : h.type() == QVariant::DateTime ? h.toDateTime().toString(Qt::ISODate) : h.toString();
                sheet.header.append(text);
            }
            sheet.rows.reserve(grid.size() - 1);
            for (int r = 1; r < grid.size(); ++r) {
                QVector<QVariant> row = std::move(grid[r]);
                row.resize(width);
                sheet.rows.append(std::move(row));
            }
            // Trailing empty rows are not records.
            while (!sheet.rows.isEmpty()) {
                bool empty = true;
                for (const auto &c : sheet.rows.last())
                    empty = empty && c.isNull();
                if (!empty)
                    break;
                sheet.rows.removeLast();
            }
        }
        sheets.append(sheet);
    }
    return QString();
}

QDateTime excelSerialToDateTime(double serial)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    // Rounds to the nearest millisecond. The cast cuts toward zero, so the half takes the sign of
    // the serial. Without it, a time that falls a hair short of its second in floating point would
    // lose that whole second below.
    const qint64 ms = qint64(serial * 86400000.0 + (serial >= 0 ? 0.5 : -0.5));
    QDateTime t = base.addMSecs(ms);
    // Relabels the clock reading as local time without converting it. Counting in UTC keeps
    // daylight saving shifts out: 45000.5 is noon on 2023-03-15 in any zone.
    t.setTimeSpec(Qt::LocalTime);
    // Whole seconds: the workbook stores fractions of a day.
    const QTime time = t.time();
    t.setTime(QTime(time.hour(), time.minute(), time.second()));
    return t;
}

double dateTimeToExcelSerial(const QDateTime &t)
{
    // Takes the date and time as they read and counts them as UTC, the counterpart of the
    // relabelling above, so the zone does not alter the result: 1899-12-31 06:00 gives 1.25.
    QDateTime utc(t.date(), t.time(), Qt::UTC);
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return double(base.msecsTo(utc)) / 86400000.0;
}

} // namespace ado
