#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPair>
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
    // The device ended inside the document before all was found: read from
    // the start of a content, the rest may still hold it.
    bool cutShort = false;
};

// Previews decoded for a card list, by a digest of their stored text and
// the box: cards made from one template hold one image. Thread-safe.
class SharedPreviews
{
public:
    QImage find(const QByteArray &key) const;
    // The image kept under key: the one given, or the one another thread
    // put in first.
    QImage insert(const QByteArray &key, const QImage &image);
    int size() const;

private:
    mutable QMutex m_mutex;
    QHash<QByteArray, QImage> m_images;
};

// shared, when given, is looked in before decoding and takes what is decoded.
Tile tile(QIODevice *device, const QSize &box, SharedPreviews *shared = nullptr);

} // namespace CardDocumentHeader
