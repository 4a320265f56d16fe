#pragma once

#include <QLabel>

// Label of the kit. Type 0: a row caption; type 1: a small grey caption.
// Sizes are in kit rem (one kit rem is 12 rem).
class PavoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PavoLabel(const QString &text = QString(), int type = 0, QWidget *parent = nullptr);

    int type() const { return labelType; }
    void setRemWidth(double width);
    void setRemHeight(double height);
    void setRemSize(double width, double height);
    void setFontRemSz(double size);
    void setTextColor(const QString &color);
    void setColor(const QString &color) { setTextColor(color); }

private:
    void restyle();

    int labelType;
    QString textColor;
    double fontSize;
};
