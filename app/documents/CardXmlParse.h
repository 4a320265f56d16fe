#pragma once

#include <QByteArray>

class QIODevice;

// Hands a card document's elements to a handler in document order. A UTF-8
// document (what the writer makes) goes through libxml2's SAX parser; any
// other encoding, and a document too short to tell, through QXmlStreamReader.
// Both give the elements, texts and faults QXmlStreamReader gives reading
// the device (where libxml2 stops at a fault, QXmlStreamReader reads on from
// there), with two rules of their own: a document type declaration is
// refused (a card document has none, and none of its entities are ours to
// expand), and nothing is loaded from outside the document.
namespace CardXmlParse {

// Valid during the call that receives it.
struct Attribute {
    const char *name; // local name
    bool prefixed;    // a namespace prefix stood before it
    const char *value;
    int length;
};

class Handler
{
public:
    virtual ~Handler() = default;
    // Local names, UTF-8. False from start or end ends the parse there.
    virtual bool start(const char *name, const Attribute *attributes, int count) = 0;
    virtual bool end() = 0;
    // Text, CDATA sections included, UTF-8, in pieces.
    virtual void text(const char *chars, int length) = 0;
    // Forget the text given since the last start or end.
    virtual void dropText() {}
    // The document is not well-formed, breaks off or is refused at this point.
    virtual void failed() {}
};

enum class Outcome {
    Finished, // read to its end, well-formed
    Stopped,  // the handler ended it
    Failed,
};

// Reads the device from its position to its end.
Outcome parse(QIODevice *device, Handler &handler);

// The value of the unprefixed attribute of that name; empty when there is none.
QByteArray attribute(const Attribute *attributes, int count, const char *name);

// Which parser parse() takes for a document starting with these bytes.
enum class Parser { LibXml, Qt };
Parser parserFor(const QByteArray &start);
// Makes this thread's parse() calls take QXmlStreamReader for every
// document (or stop doing so), for the comparison in the tests and the
// fuzz target: both must read a document libxml2 takes the same.
void forceQtParser(bool force);

} // namespace CardXmlParse
