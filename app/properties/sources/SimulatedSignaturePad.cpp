/*
 * Imitates a signature pad in memory. With capture on, write() collects strokes;
 * bitMapBufferWrite() draws them into an image, getBitmapBufferBytes() encodes that image and
 * bitMapBufferClose() drops it, so they are called in this order.
 */
#include "properties/sources/SimulatedSignaturePad.h"

#include <QBuffer>
#include <QPainter>

SimulatedSignaturePad::SimulatedSignaturePad(const QSize& size) : m_size(size) {}

SignaturePadFactory SimulatedSignaturePad::factory(bool enabled)
{
    // The return type is spelled out because the two returns, nullptr and a unique_ptr, would not
    // deduce to one type.
    return [enabled]() -> std::unique_ptr<SignaturePadControl> {
        if (!enabled)
            return nullptr;
        return std::make_unique<SimulatedSignaturePad>();
    };
}

SignaturePadFactory SimulatedSignaturePad::systemFactory()
{
    // The environment is read once, when the factory is made; later changes do not affect it.
    return factory(qgetenv("PLAQUETTE_SIGNATURE_PAD") == "simulated");
}

void SimulatedSignaturePad::write(const QLineF& stroke)
{
    if (m_state == 1)
        m_strokes << stroke;
}

void SimulatedSignaturePad::setTabletType(int type) { m_calls << QStringLiteral("SetTabletType(%1)").arg(type); }

void SimulatedSignaturePad::setTabletState(int state)
{
    m_calls << QStringLiteral("SetTabletState(%1)").arg(state);
    // Turning capture off keeps the strokes, so they can still be rendered.
    m_state = state;
}

void SimulatedSignaturePad::clearTablet()
{
    m_calls << QStringLiteral("ClearTablet()");
    m_strokes.clear();
}

void SimulatedSignaturePad::setImagePenWidth(int width)
{
    m_calls << QStringLiteral("SetImagePenWidth(%1)").arg(width);
    m_penWidth = width;
}

void SimulatedSignaturePad::bitMapBufferWrite()
{
    m_calls << QStringLiteral("BitMapBufferWrite()");
    // A new image starts with undefined pixels, hence the fill. Every stroke is drawn at the pen
    // width set now, not the one at the time of writing.
    m_buffer = QImage(m_size, QImage::Format_RGB32);
    m_buffer.fill(Qt::white);
    QPainter painter(&m_buffer);
    painter.setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& stroke : m_strokes)
        painter.drawLine(stroke);
}

QByteArray SimulatedSignaturePad::getBitmapBufferBytes()
{
    m_calls << QStringLiteral("GetBitmapBufferBytes()");
    if (m_corrupt)
        return QByteArrayLiteral("\x89PNG not really");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without a rendered buffer the result is an empty byte array.
    if (!m_buffer.isNull())
        m_buffer.save(&buffer, "PNG");
    return bytes;
}

void SimulatedSignaturePad::bitMapBufferClose()
{
    m_calls << QStringLiteral("BitMapBufferClose()");
    // The strokes stay, so another bitMapBufferWrite() can render them again.
    m_buffer = QImage();
}
