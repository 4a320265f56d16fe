#pragma once

#include <QString>
#include <QWidget>

// The bottom tool bar of the print page. Least form: the zoom value it shows
// and the zoom it asks for.
class BottomToolPagePrint : public QWidget
{
    Q_OBJECT

public:
    explicit BottomToolPagePrint(QWidget* parent = nullptr) : QWidget(parent) {}

    int zoomValue() const { return m_zoom; }

public Q_SLOTS:
    void setZoomValue(int value) { m_zoom = value; }

Q_SIGNALS:
    void onchangedZoomValue(QString value);

private:
    int m_zoom = 0;
};
