#pragma once

#include <QColor>
#include <QPushButton>
#include <QWidget>

class QGridLayout;
class QLineEdit;

// A button showing a colour. A click asks for the colour popup with
// showPopup (global position below the button, current colour);
// setCurrentColor sets the colour and emits colorChanged.
class PavoColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PavoColorButton(const QColor &color = QColor(Qt::black), QWidget *parent = nullptr);
    QColor currentColor() const { return color; }
    void setCurrentColor(const QColor &color);
    void setRemSize(double width, double height);

signals:
    void showPopup(QPoint pos, QColor color);
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor color;
};

// Two colour stops, start (side 0) and end (side 1), with positions 0 to
// 100. A click on a half selects that side and asks for the colour popup;
// setStartColor and setEndColor set a stop and emit the matching signal.
class PavoGradientBar : public QWidget
{
    Q_OBJECT
public:
    explicit PavoGradientBar(double width = 19.5, double height = 2.17, QWidget *parent = nullptr);

    int selectedSide() const { return side; }
    void setSelectedSide(int side);
    QColor startColor() const { return start; }
    QColor endColor() const { return end; }
    int startValue() const { return startPos; }
    int endValue() const { return endPos; }

    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);
    void setStartValue(int value);
    void setEndValue(int value);

signals:
    void colorPopupRequest(QPoint pos, QColor color);
    void selectedStartColor(QColor color);
    void selectedEndColor(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor start = Qt::white;
    QColor end = Qt::black;
    int startPos = 0;
    int endPos = 100;
    int side = 0;
};

// Popup of preset colours and a hex entry. Emits colorChanged for every
// colour picked while open and colorPopupHide when it closes.
class PavoColorPopup : public QWidget
{
    Q_OBJECT
public:
    explicit PavoColorPopup(const QColor &color = QColor(Qt::black), QWidget *parent = nullptr);

    void showColorPopup(const QPoint &pos, const QColor &color);
    QColor currentColor() const { return color; }
    // Picks a colour as a click on a swatch does.
    void pickColor(const QColor &color);
    static QList<QColor> presetColors();

signals:
    void colorChanged(QColor color);
    void colorPopupHide();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QColor color;
    QLineEdit *hexEdit;
};
