#pragma once

#include <QPoint>
#include <QWidget>

// Title bar of the program's dialogs: a coloured strip with rounded top
// corners. A left-button drag on it moves the dialog.
class BaseTitleWidget : public QWidget
{
    Q_OBJECT
public:
    // height and radius in rem; window is the widget a drag moves.
    BaseTitleWidget(const double &height, QWidget *window, const QString &color, const double &radius);

    void applyTitleStyle(const double &height, const QString &color, const double &radius);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *dragWindow;
    QPoint dragOffset;
};
