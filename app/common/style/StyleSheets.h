#pragma once

#include <QString>
#include <Qt>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QWidget;

// The look of the program's plain Qt widgets, as style sheets built on the
// spot. Lengths are in rem (LenConverter) unless a name says pixels.
//
// Appliers replace the widget's whole style sheet (appendLineEditFontSize
// alone appends). Creators return a new widget without a parent, with a
// fixed size and a font without hinting; the caller takes ownership.

// --- appliers -------------------------------------------------------------
// kind 0: font size only; kind 1: also a 13 px top margin; other kinds
// leave the label untouched.
void applyLabelFontStyle(QLabel *label, int size, int kind);
void applyLabelStyle(QLabel *label, const double &size, const QString &color);
// Appends a font-size rule of sizePx device pixels to the current sheet.
void appendLineEditFontSize(QLineEdit *edit, double sizePx);
void applyDoubleSpinBoxStyle(QDoubleSpinBox *box);
void applyFlatButtonStyle(QPushButton *button, const int &size, const QString &textColor,
                          const QString &backgroundColor);
// Paddings in device pixels. A null disabled image writes no disabled rule;
// an empty one writes the rule with an empty address.
void applyImageButtonStyle(QPushButton *button, const QString &normalImage, const QString &hoverImage,
                           const QString &pressedImage, int verticalPadding, int horizontalPadding,
                           const QString &disabledImage = QString());
void applyWhiteScrollAreaStyle(QWidget *scrollArea);
void applyRadioButtonStyle(QRadioButton *radio, double indicatorWidth, double indicatorHeight,
                           double indicatorLeftPadding, double fontSize);
void applyListWidgetStyle(QListWidget *list, const QString &borderWidth, double fontSize);
void applyVerticalScrollBarStyle(QScrollBar *bar);
void applyHorizontalScrollBarStyle(QScrollBar *bar);
// leftPadding: device pixels, as text.
void applyComboBoxStyle(QComboBox *box, double fontSize, const QString &leftPadding);
void applyMenuStyle(QMenu *menu);
void applyContextMenuStyle(QMenu *menu);
void applyFontHinting(QWidget *widget);

// --- creators ---------------------------------------------------------------
// A side that converts to 0 pixels stays free (createToolButton excepted).
QLabel *createLabel(const QString &text, double width, double height);
QLabel *createFixedLabel(const QString &text, int width, int height);
QPushButton *createPushButton(double width, double height, const QString &text);
// The standard secondary button: white, grey text, green hover.
QPushButton *createAccentButton(double width, double height, double fontSize, const QString &text);
QPushButton *createColouredButton(double width, double height, double fontSize, const QString &text,
                                  const QString &backgroundColor, const QString &hoverColor,
                                  const QString &pressedColor, const QString &textColor,
                                  const double &cornerRadius);
// pattern: a regular expression for a validator, or null for none.
QLineEdit *createLineEdit(double width, double height, double fontSize, const QString &placeholder,
                          const char *pattern);
// Fixes both sides, even at 0 pixels.
QToolButton *createToolButton(double width, double height, const QString &text, Qt::ToolButtonStyle style);
QComboBox *createComboBox(int width, int height, bool editable, const char *pattern);
