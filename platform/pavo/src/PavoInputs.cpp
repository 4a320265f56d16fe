#include "pavo/PavoInputs.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

#include <QDoubleValidator>
#include <QLocale>

PavoCheckBox::PavoCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    TypographyTool::setFontHint(this);
}

void PavoCheckBox::setFontRemSz(double size) { pavo::setKitRemFont(this, size); }

PavoRadioButton::PavoRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    TypographyTool::setFontHint(this);
}

void PavoRadioButton::setFontRemSz(double size) { pavo::setKitRemFont(this, size); }

PavoComboBox::PavoComboBox(int type, QWidget *parent)
    : QComboBox(parent)
    , comboType(type)
{
    TypographyTool::setFontHint(this);
}

void PavoComboBox::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoFontFamilyComboBox::PavoFontFamilyComboBox(QWidget *parent)
    : QFontComboBox(parent)
{
    TypographyTool::setFontHint(this);
}

void PavoFontFamilyComboBox::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoLineEdit::PavoLineEdit(const QString &text, Qt::Alignment alignment, int type, QWidget *parent)
    : QLineEdit(parent)
    , editType(type)
{
    TypographyTool::setFontHint(this);
    setPlaceholderText(text);
    setAlignment(alignment);
    if (type == 4) {
        auto *validator = new QDoubleValidator(this);
        validator->setLocale(QLocale::c());
        validator->setNotation(QDoubleValidator::StandardNotation);
        setValidator(validator);
    }
}

void PavoLineEdit::setContent(const QString &text) { setText(text); }
void PavoLineEdit::setContent(int value) { setText(QString::number(value)); }

void PavoLineEdit::setContent(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    setText(text);
}

void PavoLineEdit::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoSpinbox::PavoSpinbox(int minimum, int maximum, int step, QWidget *parent, bool showButtons,
                         double fontSize)
    : QSpinBox(parent)
{
    pavo::setKitRemFont(this, fontSize);
    if (!showButtons)
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    setRange(minimum, maximum);
    setSingleStep(step);
}

void PavoSpinbox::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoDoubleSpinbox::PavoDoubleSpinbox(double minimum, double maximum, double step, QWidget *parent,
                                     bool showButtons, double fontSize)
    : QDoubleSpinBox(parent)
{
    pavo::setKitRemFont(this, fontSize);
    if (!showButtons)
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    setDecimals(2);
    setRange(minimum, maximum);
    setSingleStep(step);
}

void PavoDoubleSpinbox::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoSlider::PavoSlider(double width, int kind, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
    , sliderKind(kind)
{
    setRemWidth(width);
}

void PavoSlider::setRemWidth(double width) { pavo::setKitRemSize(this, width, -1); }

PavoDial::PavoDial(QWidget *parent)
    : QDial(parent)
{
    setNotchesVisible(true);
}

void PavoDial::setRemSize(double width, double height) { pavo::setKitRemSize(this, width, height); }

PavoSeperateLine::PavoSeperateLine(int length, Qt::Orientation orientation, QWidget *parent)
    : QFrame(parent)
    , orient(orientation)
{
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("PavoSeperateLine{background-color: #e8e8e8;}"));
    setAttribute(Qt::WA_StyledBackground, true);
    if (orient == Qt::Horizontal)
        setFixedHeight(1);
    else
        setFixedWidth(1);
    setLength(length);
}

void PavoSeperateLine::setLength(int length)
{
    if (length <= 0)
        return;
    if (orient == Qt::Horizontal)
        setFixedWidth(length);
    else
        setFixedHeight(length);
}

PavoScrollArea::PavoScrollArea(const QString &borderWidth, const QString &borderColor,
                               const QString &background, QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("PavoScrollArea{border: %1px solid %2; background-color: %3;}")
                      .arg(borderWidth, borderColor, background));
}
