#pragma once

// Input widgets of the kit. Each behaves and signals as its Qt base; sizes
// are in kit rem.

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

class PavoCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit PavoCheckBox(const QString &text = QString(), QWidget *parent = nullptr);
    void setFontRemSz(double size);
};

class PavoRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit PavoRadioButton(const QString &text = QString(), QWidget *parent = nullptr);
    void setFontRemSz(double size);
};

// Type 0: the standard look; other types only differ in look.
class PavoComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PavoComboBox(int type = 0, QWidget *parent = nullptr);
    int type() const { return comboType; }
    void setRemSize(double width, double height);
private:
    int comboType;
};

class PavoFontFamilyComboBox : public QFontComboBox
{
    Q_OBJECT
public:
    explicit PavoFontFamilyComboBox(QWidget *parent = nullptr);
    void setRemSize(double width, double height);
};

// Type 4 takes numbers only; other types any text.
class PavoLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PavoLineEdit(const QString &text = QString(), Qt::Alignment alignment = Qt::AlignLeft,
                          int type = 0, QWidget *parent = nullptr);
    int type() const { return editType; }
    void setContent(const QString &text);
    void setContent(int value);
    // Two decimals, without trailing zeros.
    void setContent(double value);
    void setRemSize(double width, double height);
private:
    int editType;
};

// showButtons hides the up and down buttons when false; the font is in kit
// rem.
class PavoSpinbox : public QSpinBox
{
    Q_OBJECT
public:
    PavoSpinbox(int minimum = 0, int maximum = 99, int step = 1, QWidget *parent = nullptr,
                bool showButtons = true, double fontSize = 1.17);
    void setRemSize(double width, double height);
};

// Two decimals unless set otherwise.
class PavoDoubleSpinbox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    PavoDoubleSpinbox(double minimum = 0, double maximum = 99.99, double step = 1,
                      QWidget *parent = nullptr, bool showButtons = true, double fontSize = 1.17);
    void setRemSize(double width, double height);
};

// Horizontal slider, width in kit rem; kinds differ only in look.
class PavoSlider : public QSlider
{
    Q_OBJECT
public:
    explicit PavoSlider(double width = 8, int kind = 0, QWidget *parent = nullptr);
    int kind() const { return sliderKind; }
    void setRemWidth(double width);
private:
    int sliderKind;
};

class PavoDial : public QDial
{
    Q_OBJECT
public:
    explicit PavoDial(QWidget *parent = nullptr);
    void setRemSize(double width, double height);
};

// A thin separator line of a length in pixels.
class PavoSeperateLine : public QFrame
{
    Q_OBJECT
public:
    explicit PavoSeperateLine(int length = 0, Qt::Orientation orientation = Qt::Horizontal,
                              QWidget *parent = nullptr);
    void setLength(int length);
private:
    Qt::Orientation orient;
};

// Scroll area with the border width (px), border colour and background.
class PavoScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit PavoScrollArea(const QString &borderWidth = QStringLiteral("0"),
                            const QString &borderColor = QStringLiteral("#d3d3d3"),
                            const QString &background = QStringLiteral("#ffffff"),
                            QWidget *parent = nullptr);
};
