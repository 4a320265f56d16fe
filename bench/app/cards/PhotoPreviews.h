// Photo-like card previews, as the cards of an issuing office hold: each
// card its own front (a portrait) and back.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdlib>

namespace benchcards {

// A photo-like preview as the program writes one (Canvas::toImage): 260 by
// 154 pixels with rounded, transparent corners; a noisy gradient of the
// card's own colours, with a portrait-like head and shoulders on the front.
// Its PNG takes about 2.9 bytes a pixel, as a photograph's does.
inline QImage photoPreview(quint32 seed, bool portrait)
{
    constexpr int w = 260, h = 154, amp = 32;
    QImage image(w, h, QImage::Format_ARGB32);
    quint32 x = seed * 2654435761u + (portrait ? 12345u : 54321u);
    const auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    const auto jitter = [](quint32 n) { return int(n % (2 * amp + 1)) - amp; };
    const int r0 = 40 + int(seed % 150), g0 = 90 + int(seed * 7 % 120), b0 = 120 + int(seed * 13 % 100);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < w; ++i) {
            const quint32 n = next();
            line[i] = qRgb(qBound(0, r0 + 80 * i / w + jitter(n), 255), qBound(0, g0 + 60 * y / h + jitter(n >> 8), 255),
                           qBound(0, b0 - 50 * i / w + jitter(n >> 16), 255));
        }
    }
    if (portrait) {
        const int pw = w * 3 / 10, ph = h * 7 / 10, px = w / 14, py = h - ph;
        const double cx = px + pw / 2.0, hy = py + ph * 0.32, rx = pw * 0.3, ry = ph * 0.3;
        for (int y = py; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int i = px; i < px + pw; ++i) {
                const double dx = (i - cx) / rx, dy = (y - hy) / ry;
                const bool head = dx * dx + dy * dy <= 1;
                const bool body = y > py + ph * 0.62 && std::abs(i - cx) < pw * (0.2 + (y - py - ph * 0.62) / ph);
                if (!head && !body)
                    continue;
                const int d = jitter(next());
                line[i] = head ? qRgb(qBound(0, 222 + d, 255), qBound(0, 180 + d, 255), qBound(0, 150 + d, 255))
                               : qRgb(qBound(0, 40 + d, 255), qBound(0, 50 + d, 255), qBound(0, 90 + d, 255));
            }
        }
    }
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(out.rect()), 8, 8);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, image);
    painter.end();
    return out;
}

inline QByteArray pngText(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

} // namespace benchcards
