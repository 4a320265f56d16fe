#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>

class QIODevice;

// Reads single values of a card document from an open device by streaming
// it: no DOM, no card objects, unwanted elements skipped whole. Shared by the
// file and the card store sources.
namespace CardDocumentHeader {

// A layer id and its layer type (0 when the letter names no type).
using LayerPair = QPair<int, int>;

// True when the first start element is the document root; the reader of
// every other function below starts with this test.
bool isCardDocument(QIODevice *device);
// The root's isLandscape flag; true when the document cannot be read.
bool isLandscape(QIODevice *device);
QList<LayerPair> layerPairs(QIODevice *device);
// The file-name part of DatabaseInfo/DB_Name; '\' separates too, as in
// documents made on Windows.
QString databaseName(QIODevice *device);
// "<width>mm*<height>mm"; a null text when the root is not a card document's.
QString cardSize(QIODevice *device);
// The preview in screenShot's child named which; a null image when there is
// none or it does not decode.
QImage screenShot(QIODevice *device, const QString &which);

// A card tile's preview: an image, or the stored image file itself when
// that is small and holds few more pixels than the tile shows, decoded only
// where a tile paints it. Cheap to copy; the pixels are shared.
class Preview
{
public:
    Preview() = default;
    explicit Preview(const QImage &image);
    // bytes: an image file that decodes to about size; key names its content.
    static Preview encoded(const QByteArray &bytes, const QSize &size, const QByteArray &key);

    bool isNull() const { return m_size.isEmpty(); }
    bool isEncoded() const { return !m_bytes.isEmpty(); }
    // The size the tile takes it at.
    QSize size() const { return m_size; }
    // The bytes it keeps: the file's or the image's; heldData tells shared
    // ones apart.
    qint64 heldBytes() const;
    const void *heldData() const;
    // At size(); an encoded one is decoded on every call (any thread).
    QImage image() const;
    // Stretched to the given size, through the application's bounded pixmap
    // cache: painting holds no pixels of its own. GUI thread only.
    QPixmap pixmap(const QSize &size) const;
    // The same when the cache has it already, without decoding.
    bool findPixmap(const QSize &size, QPixmap *pixmap) const;
    // What pixmap(size) is cached under.
    QString pixmapKey(const QSize &size) const;
    // Stretched to the given size (any thread).
    QImage imageAt(const QSize &size) const;

private:
    QImage m_image;
    QByteArray m_bytes;
    QByteArray m_key;
    QSize m_size;
};

// What a card list tile shows, read in one pass that ends once it has all:
// the size and database name as above, and both previews decoded to fit
// box (kept as stored when smaller or when box is not valid). A preview
// with no transparent pixel comes in 24 bits, any other premultiplied, the
// forms a pixmap can take over without a copy.
struct Tile
{
    QString cardSize;
    QString databaseName;
    QImage frontShot;
    QImage backShot;
    // The same previews; when read compact, these alone are set, small
    // stored previews kept as stored.
    Preview front;
    Preview back;
    // The device ended inside the document before all was found: read from
    // the start of a content, the rest may still hold it.
    bool cutShort = false;
};

// Previews decoded for a card list, by a digest of their stored text and
// the box: cards made from one template hold one image. Thread-safe.
class SharedPreviews
{
public:
    Preview find(const QByteArray &key) const;
    // The preview kept under key: the one given, or the one another thread
    // put in first.
    Preview insert(const QByteArray &key, const Preview &preview);
    int size() const;

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, Preview> m_previews;
};

// shared, when given, is looked in before decoding and takes what is
// decoded. compact: only front and back are set, and a small stored
// preview is not decoded at all.
Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared = nullptr, bool compact = false);

} // namespace CardDocumentHeader
