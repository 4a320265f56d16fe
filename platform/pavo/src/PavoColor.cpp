/*
 * Provides colour picking through three widgets that know each other only by signals. The button
 * and the gradient bar announce where a popup should open and with which colour; the popup takes
 * that through showColorPopup() and reports picks with colorChanged. Their owner makes the
 * connections and, for the bar, uses selectedSide() to choose the stop to set. The colour setters
 * emit even when the colour is unchanged, so a two-way connection needs its own stop.
 */
#include "pavo/PavoColor.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

// ------------------------------------------------------------ button ---

PavoColorButton::PavoColorButton(const QColor &initial, QWidget *parent)
    : QPushButton(parent)
    , color(initial)
{
    TypographyTool::setFontHint(this);
    connect(this, &QPushButton::clicked, this, [this] {
        emit showPopup(mapToGlobal(QPoint(0, height())), color);
    });
}

void PavoColorButton::setCurrentColor(const QColor &c)
{
    // The colour is stored before the signal goes out, so a slot reading currentColor() gets the
    // new one.
    color = c;
    update();
    emit colorChanged(c);
}

void PavoColorButton::setRemSize(double width, double height)
{
    pavo::setKitRemSize(this, width, height);
}

// Draws the whole button without calling the base class, so a text or icon set on it does not
// appear.
void PavoColorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel outline extends one pixel past the rectangle's width and height; without this
    // trim the right and bottom edges would be cut off.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(underMouse() ? "#13b585" : "#d9d9d9"));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, 3, 3);
    const QRect swatch = rect().adjusted(4, 4, -4, -4);
    // The checker goes underneath first, so a translucent colour blends with it.
    if (color.alpha() < 255)
        painter.fillRect(swatch, QBrush(IconTool::alphaTexture(4)));
    painter.fillRect(swatch, isEnabled() ? color : color.lighter(160));
}

// ------------------------------------------------------- gradient bar ---

PavoGradientBar::PavoGradientBar(double width, double height, QWidget *parent)
    : QWidget(parent)
{
    pavo::setKitRemSize(this, width, height);
}

void PavoGradientBar::setSelectedSide(int s)
{
    // Any value other than 1 selects the start.
    side = s == 1 ? 1 : 0;
    update();
}

void PavoGradientBar::setStartColor(const QColor &c)
{
    start = c;
    update();
    emit selectedStartColor(c);
}

void PavoGradientBar::setEndColor(const QColor &c)
{
    end = c;
    update();
    emit selectedEndColor(c);
}

void PavoGradientBar::setStartValue(int value)
{
    startPos = qBound(0, value, 100);
    update();
}

void PavoGradientBar::setEndValue(int value)
{
    endPos = qBound(0, value, 100);
    update();
}

void PavoGradientBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The inset at the sides leaves room for the markers at positions 0 and 100.
    const QRect bar = rect().adjusted(6, 3, -6, -3);
    painter.fillRect(bar, QBrush(IconTool::alphaTexture(4)));
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(startPos / 100.0, start);
    // An end placed before the start is drawn at the start's position: with 70 and 40 the end stop
    // goes to 0.7, while the markers still stand at 70 and 40.
    gradient.setColorAt(qMax(startPos, endPos) / 100.0, end);
    painter.fillRect(bar, gradient);
    painter.setPen(QColor("#d9d9d9"));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    // Stop markers; the selected one is drawn in the accent colour.
    for (int s = 0; s < 2; ++s) {
        // Multiplying before dividing matters in whole numbers: a width of 200 at 25 gives 50,
        // whereas 25 / 100 alone would be 0.
        const int x = bar.left() + bar.width() * (s == 0 ? startPos : endPos) / 100;
        painter.setPen(QPen(QColor(s == side ? "#08a274" : "#595959"), 2));
        painter.drawLine(x, rect().top(), x, rect().bottom());
    }
}

void PavoGradientBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The widget's middle decides, not the stop positions. The side must be set before the signal,
    // which picks its colour from it.
    setSelectedSide(event->pos().x() < width() / 2 ? 0 : 1);
    emit colorPopupRequest(event->globalPos(), side == 0 ? start : end);
}

// -------------------------------------------------------------- popup ---

QList<QColor> PavoColorPopup::presetColors()
{
    static const char *const names[] = {
        "#000000", "#404040", "#808080", "#bfbfbf", "#ffffff", "#108ee9",
        "#ff0000", "#ff8000", "#ffff00", "#00ff00", "#00ffff", "#0000ff",
        "#8000ff", "#ff00ff", "#800000", "#808000", "#008000", "#008080",
        "#000080", "#800080", "#08a174", "#13b585", "#138765", "#ddf6ef"};
    QList<QColor> colors;
    for (const char *name : names)
        colors << QColor(name);
    return colors;
}

PavoColorPopup::PavoColorPopup(const QColor &initial, QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , color(initial)
    , hexEdit(new QLineEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    const QList<QColor> colors = presetColors();
    // 1.5 kit rem is 18 px at scale 1.0; at 0.5 it would be 9, so the minimum of 12 applies.
    const int side = qMax(12, LenConverter::remToPx(1.5));
    for (int i = 0; i < colors.size(); ++i) {
        auto *swatch = new QToolButton(this);
        swatch->setFixedSize(side, side);
        swatch->setStyleSheet(QStringLiteral("QToolButton{background-color: %1; border: 1px solid #d9d9d9;}")
                                  .arg(colors.at(i).name()));
        // Each handler holds its own copy, as the list is gone once the constructor returns.
        const QColor c = colors.at(i);
        connect(swatch, &QToolButton::clicked, this, [this, c] { pickColor(c); });
        // Six swatches to a row: index 8 goes to row 1, column 2.
        grid->addWidget(swatch, i / 6, i % 6);
    }
    layout->addLayout(grid);
    hexEdit->setPlaceholderText(QStringLiteral("#RRGGBB"));
    // The backslash makes # a literal, as it is otherwise a mask character. Each H requires a hex
    // digit, and returnPressed is held back until all six are present.
    hexEdit->setInputMask(QStringLiteral("\\#HHHHHH"));
    connect(hexEdit, &QLineEdit::returnPressed, this, [this] {
        const QColor c(hexEdit->text());
        if (c.isValid())
            pickColor(c);
    });
    layout->addWidget(hexEdit);
}

void PavoColorPopup::showColorPopup(const QPoint &pos, const QColor &c)
{
    color = c;
    // Filling the entry does not count as a pick, so opening emits no colorChanged. name() leaves
    // out alpha, which color still keeps.
    hexEdit->setText(c.name());
    adjustSize();
    move(pos);
    show();
}

// Leaves the popup open, so several colours can be tried in turn.
void PavoColorPopup::pickColor(const QColor &c)
{
    color = c;
    hexEdit->setText(c.name());
    emit colorChanged(c);
}

// A Qt::Popup window closes itself on a click outside, so the hide event is where that and an
// explicit hide() are both caught.
void PavoColorPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit colorPopupHide();
}
