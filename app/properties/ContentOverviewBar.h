#pragma once

#include <QWidget>

class Canvas;

// The overview of the card's faces in the design property bar. Least form:
// the request to show a face.
class ContentOverviewBar : public QWidget
{
    Q_OBJECT

public:
    explicit ContentOverviewBar(QWidget* parent = nullptr) : QWidget(parent) {}

Q_SIGNALS:
    void showCanvasToView(Canvas* canvas);
};
