#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QSize>
#include <QStringList>

#include "properties/sources/SignaturePadControl.h"

// Stand-in for the signature pad: strokes written while capture is on,
// rendered at the pen width into a PNG image buffer. It logs every call in
// order; it can be told to hand out bytes that are no image.
class SimulatedSignaturePad : public SignaturePadControl
{
public:
    explicit SimulatedSignaturePad(const QSize& size = QSize(500, 150));

    // The pad's factory: a new simulator while enabled, null otherwise.
    static SignaturePadFactory factory(bool enabled);
    // Enabled with PLAQUETTE_SIGNATURE_PAD=simulated in the environment.
    static SignaturePadFactory systemFactory();

    // A stroke on the pad; kept only while capture is on.
    void write(const QLineF& stroke);
    void setCorruptBuffer(bool corrupt) { m_corrupt = corrupt; }
    const QStringList& calls() const { return m_calls; }
    bool isCapturing() const { return m_state == 1; }
    int penWidth() const { return m_penWidth; }

    void setTabletType(int type) override;
    void setTabletState(int state) override;
    void clearTablet() override;
    void setImagePenWidth(int width) override;
    void bitMapBufferWrite() override;
    QByteArray getBitmapBufferBytes() override;
    void bitMapBufferClose() override;

private:
    QSize m_size;
    QList<QLineF> m_strokes;
    QStringList m_calls;
    QImage m_buffer;
    int m_state = 0;
    int m_penWidth = 1;
    bool m_corrupt = false;
};
