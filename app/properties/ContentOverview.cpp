/*
 * Paints a framed live picture of one canvas and lets a click select it. LiveThumbnail delivers an
 * image to showThumbnail, which fits it, resizes the widget and asks for a repaint. Selection
 * switches the shadow, the mask and the border together, and the mask's requests change the
 * visibility of the canvas.
 */
#include "properties/ContentOverview.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

#include "design/face/Canvas.h"
#include "pavo/LenConverter.h"
#include "properties/LiveThumbnail.h"
#include "properties/MaskWidget.h"

ContentOverview::ContentOverview(bool isFront, QWidget* parent)
    : QWidget(parent), m_thumbRect(QPoint(0, 0), QPoint(-1, -1)), m_live(new LiveThumbnail(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_mask = new MaskWidget(isFront, this);
    m_mask->hide();
    layout->addWidget(m_mask);
    setFixedHeight(LenConverter::remToPx(6.3));
    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(LenConverter::iniRemToPx(20));
    m_shadow->setOffset(0, LenConverter::iniRemToPx(15));
    m_shadow->setColor(QColor(127, 127, 127, 190));
    m_shadow->setEnabled(false);
    setGraphicsEffect(m_shadow);
    m_selected = true;
    setSelected(true);
    emit overviewClicked();
    connect(m_mask, &MaskWidget::onCloseContentRequested, this, &ContentOverview::onCloseContent);
    connect(m_mask, &MaskWidget::onOpenContentRequested, this, &ContentOverview::onOpenContent);
    m_live->setBoxes(QSize(LenConverter::remToPx(8.5), LenConverter::remToPx(5.67)),
                     QSize(LenConverter::remToPx(4.67), LenConverter::remToPx(6.3)));
    connect(m_live, &LiveThumbnail::rendered, this, &ContentOverview::showThumbnail);
}

void ContentOverview::setSelected(bool selected)
{
    m_selected = selected;
    m_shadow->setEnabled(selected);
    m_mask->setVisible(selected);
    // The selector matches the class name known through Q_OBJECT, so renaming the class means
    // changing both strings.
    setStyleSheet(selected ? QStringLiteral("ContentOverview {border: 3px solid #08a274;}")
                           : QStringLiteral("ContentOverview {border: 1px solid #D4D4D4;}"));
}

void ContentOverview::setCanvas(Canvas* canvas)
{
    m_canvas = canvas;
    m_live->setCanvas(canvas);
}

void ContentOverview::onCloseContent()
{
    if (m_canvas)
        m_canvas->setIsVisible(false);
    emit onChangedEyeStatus();
}

void ContentOverview::onOpenContent()
{
    if (m_canvas)
        m_canvas->setIsVisible(true);
    emit onChangedEyeStatus();
}

void ContentOverview::refreshThumbnail() { m_live->refresh(); }

void ContentOverview::showThumbnail(const QImage& image)
{
    // A square image gets the upright box, since only a strictly wider one counts as landscape.
    const QSize target = image.width() > image.height()
                             ? QSize(LenConverter::remToPx(8.5), LenConverter::remToPx(5.67))
                             : QSize(LenConverter::remToPx(4.67), LenConverter::remToPx(6.3));
    m_thumbnail = LiveThumbnail::fitted(image, target);
    // The 6 extra pixels are a margin of 3 on each side, as wide as the border of the selected
    // state.
    setFixedHeight(target.height() + 6);
    setFixedWidth(target.width() + 6);
    // This QRect constructor counts both corners as inside, hence the + 2: a target 100 wide
    // covers x from 3 to 102, which is 100 pixels.
    m_thumbRect = QRect(QPoint(3, 3), QPoint(target.width() + 2, target.height() + 2));
    update();
}

// The toggle is provisional inside ContentOverviewBar, which answers overviewClicked by setting
// both faces; clicking the selected face there keeps it selected.
void ContentOverview::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setSelected(!m_selected);
    emit overviewClicked();
}

void ContentOverview::paintEvent(QPaintEvent*)
{
    // A QWidget subclass with its own paintEvent must draw this primitive, or the style sheet's
    // border does not appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.drawImage(m_thumbRect, m_thumbnail);
    painter.setPen(Qt::gray);
    painter.drawRect(m_thumbRect);
}
