#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstring>
#include <vector>

class QXmlStreamWriter;
class ScenixBarcode;
class ScenixPrototype;
class ScenixPicture;
class ScenixText;

// The children of a card document's item element, one table per block: each
// row names the element, the encoding of its value and the object property it
// comes from and goes back to. The writer walks a table in order; the reader
// looks an element up by name. Block C is common to every object; block T
// follows it for texts.
namespace CardItemElements {

enum class Kind {
    Text,
    Real,
    Integer,
    Flag,
    ObjectColor,
    Image,
    Bytes,
    Rect,
};

// The element text of a value of that kind, and the value of a text.
QString encode(Kind kind, const QVariant &value);
QVariant decode(Kind kind, const QString &text);
// The same from UTF-8 text: a picture's text is decoded without a QString.
QVariant decode(Kind kind, const QByteArray &utf8);

template<class Object>
struct Element {
    const char *name;
    Kind kind;
    QVariant (*get)(const Object &);
    // Null for an element that is written only.
    void (*set)(Object &, const QVariant &);
};

using CommonElement = Element<ScenixPrototype>;
// Block C, in write order.
const std::vector<CommonElement> &commonBlock();

using TextElement = Element<ScenixText>;
// Block T, text objects (shapeType 5, 6, 7), after block C.
const std::vector<TextElement> &textBlock();

using BarcodeElement = Element<ScenixBarcode>;
// Block B, barcodes (shapeType 9, 10), after block C: the object's own
// members, then its zint wrapper's.
const std::vector<BarcodeElement> &barcodeBlock();

using PictureElement = Element<ScenixPicture>;
// Block P, pictures (shapeType 8, 11 to 14 and 16), after block C.
const std::vector<PictureElement> &pictureBlock();
// Block U, UHF RFID items (shapeType 16), after block P: the EPC bank, then
// the user bank. Read in any picture item.
const std::vector<PictureElement> &uhfBlock();

// Writes one text element per row, in table order.
template<class Object>
void writeBlock(QXmlStreamWriter &xml, const std::vector<Element<Object>> &block, const Object &object);

// Applies the element of that name when the block has it (a written-only
// element is known but changes nothing); false for a name the block lacks.
template<class Object>
bool readElement(const std::vector<Element<Object>> &block, Object &object, const QString &name,
                 const QString &text)
{
    for (const Element<Object> &row : block) {
        if (name == QLatin1String(row.name)) {
            if (row.set)
                row.set(object, decode(row.kind, text));
            return true;
        }
    }
    return false;
}

// The same for a name and text in UTF-8.
template<class Object>
bool readElement(const std::vector<Element<Object>> &block, Object &object, const char *name,
                 const QByteArray &utf8)
{
    for (const Element<Object> &row : block) {
        if (std::strcmp(name, row.name) == 0) {
            if (row.set)
                row.set(object, decode(row.kind, utf8));
            return true;
        }
    }
    return false;
}

void writeTextElement(QXmlStreamWriter &xml, const char *name, const QString &text);

template<class Object>
void writeBlock(QXmlStreamWriter &xml, const std::vector<Element<Object>> &block, const Object &object)
{
    for (const Element<Object> &row : block)
        writeTextElement(xml, row.name, encode(row.kind, row.get(object)));
}

} // namespace CardItemElements
