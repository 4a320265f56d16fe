#include "documents/CardXmlParse.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace CardXmlParse {

namespace {

// QXmlStreamReader reads its device in blocks of this size and decodes each
// block when it first needs a character of it: a block that is not proper
// UTF-8 fails the document right there, whatever of it would have parsed.
constexpr int kQtBlock = 8192;

struct DocumentBytes {
    QByteArray bytes;
    // Where each block the device handed over ends (a device in text mode
    // may hand over fewer bytes than asked); empty: every kQtBlock bytes.
    QVector<int> blockEnds;
    QFile *mapped = nullptr;
    uchar *map = nullptr;
    DocumentBytes() = default;
    DocumentBytes(const DocumentBytes &) = delete;
    DocumentBytes &operator=(const DocumentBytes &) = delete;
    ~DocumentBytes()
    {
        bytes.clear();
        if (map)
            mapped->unmap(map);
    }
};

bool hasCarriageReturn(const char *from, qint64 size)
{
    return size > 0 && std::memchr(from, '\r', size_t(size));
}

bool readBlocks(QIODevice *device, DocumentBytes *document)
{
    const qint64 origin = device->pos();
    if (!device->isSequential()) {
        const qint64 rest = device->size() - origin;
        if (rest < 0 || rest > INT_MAX - kQtBlock)
            return false;
        // In one piece: the same bytes in the same blocks as reads of 8 KB,
        // unless text mode drops carriage returns from them.
        const bool textMode = device->isTextModeEnabled();
        auto *buffer = qobject_cast<QBuffer *>(device);
        auto *file = qobject_cast<QFile *>(device);
        if (buffer && origin + rest == buffer->data().size()) {
            const QByteArray &all = buffer->data();
            const char *from = all.constData() + origin;
            if (!textMode || !hasCarriageReturn(from, rest)) {
                // The buffer's own bytes, not a copy.
                document->bytes = origin == 0 ? all : QByteArray::fromRawData(from, int(rest));
                device->seek(origin + rest);
                return true;
            }
        } else if (file && rest > 0 && (document->map = file->map(origin, rest))) {
            document->mapped = file;
            const auto *from = reinterpret_cast<const char *>(document->map);
            if (!textMode || !hasCarriageReturn(from, rest)) {
                document->bytes = QByteArray::fromRawData(from, int(rest));
                device->seek(origin + rest);
                return true;
            }
            file->unmap(document->map);
            document->map = nullptr;
        } else if (!buffer) {
            device->setTextModeEnabled(false);
            document->bytes = device->readAll();
            device->setTextModeEnabled(textMode);
            if (!textMode || !hasCarriageReturn(document->bytes.constData(), document->bytes.size()))
                return true;
            document->bytes.clear();
            if (!device->seek(origin))
                return false;
        }
    }
    for (;;) {
        const int at = document->bytes.size();
        if (at > INT_MAX - 2 * kQtBlock)
            return false;
        document->bytes.resize(at + kQtBlock);
        const qint64 read = device->read(document->bytes.data() + at, kQtBlock);
        document->bytes.resize(at + int(qMax<qint64>(read, 0)));
        if (read <= 0)
            break;
        document->blockEnds.append(document->bytes.size());
    }
    if (document->blockEnds.isEmpty())
        document->blockEnds.append(0);
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The XML declaration, when it is exactly version 1.0 with an encoding (if
// any) that Qt takes for UTF-8 and an optional standalone: the only one
// libxml2 reads as QXmlStreamReader does. False for any other declaration.
bool plainDeclaration(const QByteArray &bytes, int from)
{
    if (bytes.size() - from < 6 || std::memcmp(bytes.constData() + from, "<?xml", 5) != 0)
        return true;
    if (!isSpace(bytes.at(from + 5)))
        return false; // a processing instruction named xml-something
    int i = from + 5;
    const int size = bytes.size();
    const char *names[] = {"version", "encoding", "standalone"};
    int next = 0;
    for (;;) {
        const int spaceStart = i;
        while (i < size && isSpace(bytes.at(i)))
            ++i;
        if (i + 1 < size && bytes.at(i) == '?' && bytes.at(i + 1) == '>')
            return next > 0;
        if (i == spaceStart)
            return false;
        int which = next;
        while (which < 3
               && !(size - i >= int(std::strlen(names[which]))
                    && std::memcmp(bytes.constData() + i, names[which], std::strlen(names[which])) == 0))
            ++which;
        if (which == 3 || (which > 0 && next == 0))
            return false;
        i += int(std::strlen(names[which]));
        while (i < size && isSpace(bytes.at(i)))
            ++i;
        if (i >= size || bytes.at(i) != '=')
            return false;
        ++i;
        while (i < size && isSpace(bytes.at(i)))
            ++i;
        if (i >= size || (bytes.at(i) != '"' && bytes.at(i) != '\''))
            return false;
        const char quote = bytes.at(i++);
        const void *found = std::memchr(bytes.constData() + i, quote, size_t(qMin(size - i, 65)));
        if (!found)
            return false;
        const int end = int(static_cast<const char *>(found) - bytes.constData());
        const QByteArray value = bytes.mid(i, end - i);
        i = end + 1;
        if (which == 0 && value != "1.0")
            return false;
        if (which == 1) {
            for (char c : value)
                if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                      || c == '_' || c == '.'))
                    return false;
            const QTextCodec *codec = value.isEmpty() ? nullptr : QTextCodec::codecForName(value);
            if (!codec || codec->mibEnum() != 106)
                return false;
        }
        if (which == 2 && value != "yes" && value != "no")
            return false;
        next = which + 1;
    }
}

// Where QXmlStreamReader's UTF-8 decoder gives up: it fails at the first
// byte that cannot continue a sequence, and at a sequence's last byte for
// an overlong form, a surrogate or a code point past U+10FFFF; a sequence
// the document ends in the middle of is never decoded. Returns the first
// failing position (or -1) and the length the decoder decodes.
int firstEncodingFault(const QByteArray &bytes, int *decoded)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    int i = 0;
    *decoded = size;
    while (i < size) {
        // Runs of ASCII, eight bytes at a time.
        while (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const unsigned char b = s[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int need;
        unsigned min;
        if (b < 0xc2)
            return i;
        else if (b < 0xe0)
            need = 1, min = 0x80;
        else if (b < 0xf0)
            need = 2, min = 0x800;
        else if (b < 0xf5)
            need = 3, min = 0x10000;
        else
            return i;
        unsigned code = b & (0x3f >> need);
        for (int k = 1; k <= need; ++k) {
            if (i + k >= size) {
                *decoded = i;
                return -1;
            }
            if ((s[i + k] & 0xc0) != 0x80)
                return i + k;
            code = (code << 6) | (s[i + k] & 0x3f);
        }
        if (code < min || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return i + need;
        i += need + 1;
    }
    return -1;
}

class QtParse
{
public:
    // The first skip start and end tags (and the text before them) were
    // handed over already.
    static Outcome run(QIODevice *device, Handler &handler, qint64 skip = 0)
    {
        QXmlStreamReader xml(device);
        std::vector<QByteArray> texts;
        std::vector<Attribute> attributes;
        qint64 seen = 0;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (seen < skip) {
                if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)
                    ++seen;
                continue;
            }
            switch (token) {
            case QXmlStreamReader::StartElement: {
                const QByteArray name = xml.name().toUtf8();
                const QXmlStreamAttributes all = xml.attributes();
                texts.clear();
                attributes.clear();
                for (const QXmlStreamAttribute &a : all) {
                    texts.push_back(a.name().toUtf8());
                    texts.push_back(a.value().toUtf8());
                }
                for (int i = 0; i < all.size(); ++i) {
                    const QByteArray &value = texts[size_t(2 * i + 1)];
                    attributes.push_back({texts[size_t(2 * i)].constData(), !all.at(i).prefix().isEmpty(),
                                          value.constData(), value.size()});
                }
                if (!handler.start(name.constData(), attributes.data(), int(attributes.size())))
                    return Outcome::Stopped;
                break;
            }
            case QXmlStreamReader::EndElement:
                if (!handler.end())
                    return Outcome::Stopped;
                break;
            case QXmlStreamReader::Characters: {
                const QByteArray text = xml.text().toUtf8();
                handler.text(text.constData(), text.size());
                break;
            }
            case QXmlStreamReader::DTD:
                handler.failed();
                return Outcome::Failed;
            default:
                break;
            }
        }
        if (xml.hasError()) {
            handler.failed();
            return Outcome::Failed;
        }
        return Outcome::Finished;
    }
};

class LibXmlParse
{
public:
    explicit LibXmlParse(Handler &handler) : m_handler(handler) {}

    // Parses the first length bytes; cutShort: the document goes on past them
    // but QXmlStreamReader would fail there.
    // Start and end tags handed over.
    qint64 tags = 0;

    // copied: called once libxml2 holds its own copy of the bytes.
    Outcome run(const QByteArray &bytes, int length, bool cutShort, const std::function<void()> &copied)
    {
        static const bool initialized = (xmlInitParser(), true);
        (void)initialized;
        xmlSAXHandler sax{};
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = &LibXmlParse::started;
        sax.endElementNs = &LibXmlParse::ended;
        sax.characters = &LibXmlParse::characters;
        sax.ignorableWhitespace = &LibXmlParse::characters;
        sax.cdataBlock = &LibXmlParse::characters;
        sax.internalSubset = &LibXmlParse::doctype;
        sax.serror = &LibXmlParse::error;
        xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(bytes.constData(), length);
        copied();
        if (!ctxt) {
            m_handler.failed();
            return Outcome::Failed;
        }
        xmlFree(ctxt->sax);
        ctxt->sax = &sax;
        ctxt->userData = this;
        m_ctxt = ctxt;
        // No network, no entity substitution, no DTD loading; limits as
        // QXmlStreamReader has none (a picture's text runs to many MB).
        xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR
                                    | XML_PARSE_NOWARNING);
        const int result = xmlParseDocument(ctxt);
        const bool wellFormed = result == 0 && ctxt->wellFormed;
        m_ctxt = nullptr;
        ctxt->sax = nullptr;
        xmlFreeParserCtxt(ctxt);
        if (m_stopped)
            return Outcome::Stopped;
        if (m_failed || !wellFormed || cutShort)
            return Outcome::Failed;
        return Outcome::Finished;
    }

private:
    void halt(bool failed)
    {
        if (m_failed || m_stopped)
            return;
        (failed ? m_failed : m_stopped) = true;
        if (m_ctxt)
            xmlStopParser(m_ctxt);
    }
    static void started(void *self, const xmlChar *localname, const xmlChar *, const xmlChar *, int, const xmlChar **,
                        int count, int, const xmlChar **attributes)
    {
        auto *p = static_cast<LibXmlParse *>(self);
        if (p->m_failed || p->m_stopped)
            return;
        // libxml2 hands over a start tag before it finds that no '>' ends it.
        const xmlChar *next = p->m_ctxt->input->cur;
        if (!(next[0] == '>' || (next[0] == '/' && next[1] == '>'))) {
            p->halt(true);
            return;
        }
        p->m_attributes.clear();
        // Five pointers per attribute: name, prefix, URI, value, value end.
        for (int i = 0; i < count; ++i) {
            const xmlChar *const *a = attributes + 5 * i;
            const auto *from = reinterpret_cast<const char *>(a[3]);
            const auto *to = reinterpret_cast<const char *>(a[4]);
            p->m_attributes.push_back({reinterpret_cast<const char *>(a[0]), a[1] != nullptr, from, int(to - from)});
        }
        ++p->tags;
        if (!p->m_handler.start(reinterpret_cast<const char *>(localname), p->m_attributes.data(),
                                int(p->m_attributes.size())))
            p->halt(false);
    }
    static void ended(void *self, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        auto *p = static_cast<LibXmlParse *>(self);
        if (p->m_failed || p->m_stopped)
            return;
        ++p->tags;
        if (!p->m_handler.end())
            p->halt(false);
    }
    static void characters(void *self, const xmlChar *chars, int length)
    {
        auto *p = static_cast<LibXmlParse *>(self);
        if (!p->m_failed && !p->m_stopped)
            p->m_handler.text(reinterpret_cast<const char *>(chars), length);
    }
    static void doctype(void *self, const xmlChar *, const xmlChar *, const xmlChar *)
    {
        static_cast<LibXmlParse *>(self)->halt(true);
    }
    // Errors (namespace faults among them) end the parse as fatal ones do;
    // warnings do not.
    static void error(void *self, xmlErrorPtr e)
    {
        if (e && e->level >= XML_ERR_ERROR)
            static_cast<LibXmlParse *>(self)->halt(true);
    }

    Handler &m_handler;
    xmlParserCtxtPtr m_ctxt = nullptr;
    bool m_failed = false;
    bool m_stopped = false;
    std::vector<Attribute> m_attributes;
};

Outcome parseQtFrom(QIODevice *device, qint64 origin, const QByteArray &bytes, Handler &handler, qint64 skip = 0)
{
    if (!device->isSequential() && device->seek(origin))
        return QtParse::run(device, handler, skip);
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QtParse::run(&buffer, handler, skip);
}

Outcome parseLibXml(DocumentBytes &document, Handler &handler, QIODevice *device, qint64 origin)
{
    int decoded = 0;
    const int fault = firstEncodingFault(document.bytes, &decoded);
    int length = decoded;
    bool cutShort = false;
    if (fault >= 0) {
        // The block the fault is in fails; the blocks before it parse.
        int blockStart = fault / kQtBlock * kQtBlock;
        if (!document.blockEnds.isEmpty()) {
            blockStart = 0;
            for (int end : document.blockEnds) {
                if (end > fault)
                    break;
                blockStart = end;
            }
        }
        if (blockStart == 0)
            return parseQtFrom(device, origin, document.bytes, handler);
        length = blockStart;
        cutShort = true;
    }
    LibXmlParse parse(handler);
    // A device that can be read again is, should QXmlStreamReader be needed;
    // its bytes (a mapped file among them) go as soon as libxml2 has them.
    const auto release = [&] {
        if (device->isSequential())
            return;
        document.bytes.clear();
        if (document.map) {
            document.mapped->unmap(document.map);
            document.map = nullptr;
        }
    };
    const Outcome outcome = parse.run(document.bytes, length, cutShort, release);
    if (outcome != Outcome::Failed)
        return outcome;
    // libxml2 is stricter in places (names, namespace declarations): from
    // where it stopped, QXmlStreamReader has the last word, so a document
    // fails where and as it always did.
    handler.dropText();
    return parseQtFrom(device, origin, document.bytes, handler, parse.tags);
}

} // namespace

Parser parserFor(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return Parser::Qt;
    // What QXmlStreamReader or libxml2 would take for UTF-16, UTF-32 or
    // EBCDIC goes to QXmlStreamReader.
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        if (c == 0 || c == 0xfe || c == 0xff)
            return Parser::Qt;
    }
    if (bytes.startsWith("\x4c\x6f\xa7\x94"))
        return Parser::Qt;
    const int from = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    return plainDeclaration(bytes, from) ? Parser::LibXml : Parser::Qt;
}

namespace {
thread_local bool t_forceQt = false;
} // namespace

void forceQtParser(bool force)
{
    t_forceQt = force;
}

Outcome parse(QIODevice *device, Handler &handler)
{
    if (!device) {
        handler.failed();
        return Outcome::Failed;
    }
    const qint64 origin = device->pos();
    DocumentBytes document;
    if (!readBlocks(device, &document)) {
        handler.failed();
        return Outcome::Failed;
    }
    if (t_forceQt || parserFor(document.bytes) == Parser::Qt)
        return parseQtFrom(device, origin, document.bytes, handler);
    return parseLibXml(document, handler, device, origin);
}

QByteArray attribute(const Attribute *attributes, int count, const char *name)
{
    for (int i = 0; i < count; ++i)
        if (!attributes[i].prefixed && std::strcmp(attributes[i].name, name) == 0)
            return QByteArray(attributes[i].value, attributes[i].length);
    return QByteArray();
}

} // namespace CardXmlParse
