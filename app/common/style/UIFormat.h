#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

// The second family of style builders: static, stateless, each replacing
// the widget's style sheet. Sizes in rem unless a name says pixels.
class UIFormat : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    static void applyCaptionLabelStyle(QLabel *label);
    // sizePx is written as it is, unconverted.
    static void applyLabelFontSize(QLabel *label, int sizePx);
    static void applyLineEditStyle(QLineEdit *edit);
    static void applyScrollAreaStyle(QScrollArea *area);
    static void applyCheckBoxStyle(QCheckBox *box, double size);
    // Its sheet, for a container to carry for the boxes inside it.
    static QString checkBoxStyle(double size);
    // Also centres the text and fixes the box at 122 x 30.
    static void applySpinBoxStyle(QSpinBox *spin);
    static void applyRadioButtonStyle(QRadioButton *radio, const QString &uncheckedImage,
                                      const QString &uncheckedHoverImage, const QString &checkedImage,
                                      double fontSize, const QString &uncheckedColor, const QString &checkedColor);
    // Border width and radius in device pixels.
    static void applyBorderImageButtonStyle(QPushButton *button, const QString &normalImage,
                                            const QString &hoverImage, const QString &pressedImage,
                                            int borderWidth, int radius);
    static void applyBorderlessListStyle(QListWidget *list);
};
