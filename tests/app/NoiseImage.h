#pragma once
// Pictures of xorshift noise: their PNG takes about three bytes a pixel, so
// they stand for photos a store or a tile must not keep decoded. The same
// start gives the same pixels.
#include <QImage>
#include <QRgb>

inline QImage noiseImage(int w, int h, quint32 start, QRgb mask = 0x00ffffffu, QRgb alpha = 0xff000000u)
{
    QImage image(w, h, QImage::Format_ARGB32);
    quint32 x = start;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int i = 0; i < w; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            line[i] = (x & mask) | alpha;
        }
    }
    return image;
}
