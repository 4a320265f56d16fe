#pragma once

#include <QWidget>

class QBoxLayout;
class QLayout;

// Box container of the kit: direction 0 vertical, 1 horizontal. The five
// style values are: background colour, border width (px), border colour,
// corner radius (px) and inner padding (px). Spacing, margins and sizes are
// in kit rem; addSpacing takes pixels.
class PavoContainer : public QWidget
{
    Q_OBJECT

public:
    explicit PavoContainer(int direction = 0,
                           const QString &background = QStringLiteral("#ffffff"),
                           const QString &borderWidth = QStringLiteral("0"),
                           const QString &borderColor = QStringLiteral("#d3d3d3"),
                           const QString &radius = QStringLiteral("0"),
                           const QString &padding = QStringLiteral("0"),
                           QWidget *parent = nullptr);

    void addWidget(QWidget *widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void addLayout(QLayout *layout, int stretch = 0);
    void addSpacing(int pixels);
    void addStretch(int stretch = 0);
    void setSpacing(double spacing);
    void setContentMargin(double left, double top, double right, double bottom);
    void removeMargins();
    void setRemWidth(double width);
    void setRemHeight(double height);
    void setAlignment(Qt::Alignment alignment);

    QBoxLayout *boxLayout() const { return box; }
    int direction() const { return dir; }
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBoxLayout *box;
    int dir;
    QString background, borderColor;
    int borderWidth, radius;
};
