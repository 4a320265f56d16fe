#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// Reads single values of a card document from an open device by streaming
// it: no DOM, no card objects, unwanted elements skipped whole. Shared by the
// file and the card store sources.
namespace CardDocumentHeader {

// A layer id and its layer type (0 when the letter names no type).
using LayerPair = QPair<int, int>;

// A card document read from where it is kept, from which the header
// readers below take a preview's text straight, without the XML reader
// stepping through each of its characters (the previews are most of a
// card's start): the bytes from where the XML reader's next read begins up
// to the element's end tag. That is done only when nothing but text lies
// between the start tag, written plainly as <name>, and the end tag </name>
// (no reference, comment or other markup); else the reader reads on as
// ever. Carriage returns are left out of the text, as a text device does.
// Open it ReadOnly | Text | Unbuffered.
class ContentDevice : public QIODevice
{
    Q_OBJECT

public:
    struct TakenText
    {
        bool taken = false;
        // The first bytes taken, then the count of those left out.
        QByteArray bytes;
        qint64 leftOut = 0;
    };

    using QIODevice::QIODevice;
    qint64 size() const override = 0;
    bool seek(qint64 pos) override;
    // At the next read, if the XML reader reading this device is then in the
    // text of the element whose start tag named tag it read last: takes the
    // rest of that text, keeping its first keep bytes (all when negative).
    void takeTextAtNextRead(const QString &tag, int keep);
    // What was taken since takeTextAtNextRead; no more is taken after.
    TakenText takenText();

protected:
    // Up to maxSize bytes from pos as kept; -1 when they cannot be read.
    virtual qint64 readAt(qint64 pos, char *data, qint64 maxSize) = 0;
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool takeText();
    bool bytesAt(qint64 pos, int count, QByteArray *out);

    qint64 m_at = 0;
    QByteArray m_tag;
    int m_keep = -1;
    bool m_armed = false;
    TakenText m_text;
};

// The same over a document in memory.
class ContentBytes : public ContentDevice
{
    Q_OBJECT

public:
    explicit ContentBytes(const QByteArray &bytes, QObject *parent = nullptr)
        : ContentDevice(parent), m_bytes(bytes)
    {
    }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readAt(qint64 pos, char *data, qint64 maxSize) override;

private:
    QByteArray m_bytes;
};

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
// where a tile paints it, or only the place in the card store it is kept
// in, read back from there where a tile paints it. Cheap to copy; the
// pixels are shared.
class Preview
{
public:
    Preview() = default;
    explicit Preview(const QImage &image);
    // bytes: an image file that decodes to about size; key names its content.
    static Preview encoded(const QByteArray &bytes, const QSize &size, const QByteArray &key);
    // The preview of face (0 front, 1 back) of the stored card with this id,
    // taken at size; it holds no pixels and no file.
    static Preview stored(int cardId, int face, const QSize &size);

    bool isNull() const { return m_size.isEmpty(); }
    bool isEncoded() const { return !m_bytes.isEmpty(); }
    bool isStored() const { return m_cardId >= 0; }
    // Where a stored one is read back from; -1 and 0 for the other forms.
    int cardId() const { return m_cardId; }
    int face() const { return m_face; }
    // The size the tile takes it at.
    QSize size() const { return m_size; }
    // The bytes it keeps: the file's or the image's; heldData tells shared
    // ones apart.
    qint64 heldBytes() const;
    const void *heldData() const;
    // At size(); an encoded one is decoded on every call (any thread); a
    // stored one gives a null image: it is read back from the store.
    QImage image() const;
    // Stretched to the given size, through the application's bounded pixmap
    // cache: painting holds no pixels of its own. GUI thread only; null for
    // a stored one that is not in the cache.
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
    int m_cardId = -1;
    int m_face = 0;
};

// A face (0 front, 1 back) of a card's preview at the size a tile paints it.
struct PreviewWant
{
    int face = 0;
    QSize size;
};

// The previews asked for, in that order: each face read as the folder list
// reads it (the first of its name), decoded once and stretched to every
// size asked for it; a null image where the document has none or it does
// not decode. Reading stops once every face asked for is in.
QList<QImage> previewImages(QIODevice *device, const QVector<PreviewWant> &wanted);

// What a card list tile shows, read in one pass to the end of the root (a
// later DatabaseInfo names the database): the size and database name as
// above, and both previews decoded to fit box (kept as stored when smaller
// or when box is not valid). A preview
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
// preview is not decoded at all. cardId (compact only), when not negative:
// the document is that stored card's, and a preview that is not small is
// neither decoded nor kept, but read back from the store where painted.
Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared = nullptr, bool compact = false,
          int cardId = -1);

} // namespace CardDocumentHeader
