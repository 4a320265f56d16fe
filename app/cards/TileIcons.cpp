/*
 * Turns an SVG file into a QIcon whose pictures are drawn on demand. QIcon asks the engine to
 * paint or to tell a size, and both requests go through one method that looks in QPixmapCache
 * first and parses the file on a miss.
 */
#include "cards/TileIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {
class TileIconEngine : public QIconEngine
{
public:
    explicit TileIconEngine(const QString &path) : m_path(path) {}

    QIconEngine *clone() const override { return new TileIconEngine(m_path); }

    // Asking for the size draws and caches the picture: a drawing twice as wide as tall, asked at
    // 32x32, answers 32x16.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Device pixels, not logical ones: a 16x16 rect at ratio 2 is drawn at 32x32 and stays
        // sharp.
        QSize pixels = rect.size();
        if (painter->device())
            pixels *= painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The state is left out of the key, as on and off look the same.
        const QString key =
            QStringLiteral("tileIcon:%1:%2x%3:%4").arg(m_path).arg(size.width()).arg(size.height()).arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        QSvgRenderer renderer(m_path);
        // A file that can't be read gives a null pixmap, which is not cached, so the next request
        // tries again.
        if (!renderer.isValid())
            return pm;
        QSize fitted = renderer.defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return pm;
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pm = QPixmap::fromImage(image);
        // The style comes from QApplication; without one the normal drawing is kept under this
        // mode's key.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        QPixmapCache::insert(key, pm);
        return pm;
    }

private:
    QString m_path;
};
} // namespace

QIcon tileIcon(const QString &svgPath)
{
    return QIcon(new TileIconEngine(svgPath));
}
