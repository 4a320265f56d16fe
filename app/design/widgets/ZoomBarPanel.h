#pragma once

#include <QString>
#include <QWidget>

// The zoom part of the print page's bottom tool bar, which the print page
// builds.
class ZoomBarPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

public Q_SLOTS:
    virtual void setZoomValue(int value) = 0;

Q_SIGNALS:
    void onchangedZoomValue(QString value);
};
