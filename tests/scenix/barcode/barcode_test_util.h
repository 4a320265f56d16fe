#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class ZintWrapper;

namespace bctest {

// Paints the wrapper's symbol at its occupied size with a white quiet zone
// of `margin` pixels around it.
QImage paintWithQuietZone(ZintWrapper& w, int margin = 40);

// The bounding box of every pixel darker than mid grey.
QRect inkRect(const QImage& img);

// Runs an outside decoder on the image; each decoded symbol is one entry.
QStringList zbarDecode(const QImage& img);
QString dmtxDecode(const QImage& img);
// zxing-cpp through its Python binding; each entry is "format<TAB>text".
QStringList zxingDecode(const QImage& img);

// zint's own module matrix for the same input ("zint --dump").
QVector<QVector<bool>> zintDump(int symbology, const QByteArray& data, const QStringList& extraArgs = {});

// Counts calls into zint's encoder while alive.
class EncodeCounter {
public:
    EncodeCounter();
    ~EncodeCounter();
    int count() const;
    void reset();
};

} // namespace bctest
