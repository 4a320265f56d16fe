#include "properties/LayerOverview.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include "design/face/Canvas.h"
#include "pavo/LenConverter.h"
#include "properties/LiveThumbnail.h"

LayerOverview::LayerOverview(QWidget* parent) : QWidget(parent), m_live(new LiveThumbnail(this))
{
    m_thumbRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setFixedHeight(LenConverter::remToPx(6.3));
    layout->addSpacing(3);
    m_eyeButton = new QPushButton(this);
    m_eyeButton->setCheckable(true);
    m_eyeButton->setChecked(true);
    m_eyeButton->setIcon(QIcon(QStringLiteral(":/CardOverview/Images/eye_open.svg")));
    m_eyeButton->setIconSize(LenConverter::iniRemToPxSz(12, 9));
    m_eyeButton->setStyleSheet(QStringLiteral("QPushButton{background-color: #F3F3F3;border: none;}"));
    m_eyeButton->setFixedWidth(LenConverter::remToPx(1.42));
    layout->addWidget(m_eyeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch();
    setSelected(false);
    connect(m_eyeButton, &QPushButton::clicked, this, &LayerOverview::onClickedEye);
    connect(m_eyeButton, &QPushButton::toggled, this, [this](bool checked) {
        m_eyeButton->setIcon(QIcon(checked ? QStringLiteral(":/CardOverview/Images/eye_open.svg")
                                           : QStringLiteral(":/CardOverview/Images/eye_close.svg")));
    });
    m_live->setBoxes(QSize(LenConverter::remToPx(8.5), LenConverter::remToPx(5.67)),
                     QSize(LenConverter::remToPx(4.67), LenConverter::remToPx(6.3)));
    connect(m_live, &LiveThumbnail::rendered, this, &LayerOverview::showThumbnail);
}

void LayerOverview::setCanvas(Canvas* canvas)
{
    m_canvas = canvas;
    m_live->setCanvas(canvas);
}

void LayerOverview::setEyeChecked(bool checked) { m_eyeButton->setChecked(checked); }

bool LayerOverview::isEyeChecked() const { return m_eyeButton->isChecked(); }

void LayerOverview::setSelected(bool selected)
{
    m_selected = selected;
    setStyleSheet(selected ? QStringLiteral("LayerOverview {border: 3px solid #78CEA3;}")
                           : QStringLiteral("LayerOverview {border: 1px solid #D4D4D4;}"));
}

void LayerOverview::onClickedEye()
{
    if (m_canvas)
        m_canvas->setIsVisible(m_eyeButton->isChecked());
    emit eyeClicked();
}

void LayerOverview::refreshThumbnail() { m_live->refresh(); }

void LayerOverview::showThumbnail(const QImage& image)
{
    QSize target;
    if (image.width() > image.height()) {
        target = QSize(LenConverter::remToPx(8.5), LenConverter::remToPx(5.67));
        m_thumbnail = LiveThumbnail::fitted(image, target);
        m_eyeButton->setFixedHeight(m_thumbnail.height());
        setFixedHeight(m_thumbnail.height() + 6);
        setFixedWidth(LenConverter::remToPx(10) + 6);
    } else {
        target = QSize(LenConverter::remToPx(4.67), LenConverter::remToPx(6.3));
        m_thumbnail = LiveThumbnail::fitted(image, target);
        m_eyeButton->setFixedHeight(m_thumbnail.height());
        setFixedHeight(m_thumbnail.height() + 6);
        setFixedWidth(LenConverter::remToPx(6.1) + 6);
    }
    m_thumbRect = QRect(m_eyeButton->width() + 3, 3, m_thumbnail.width(), m_thumbnail.height());
    update();
}

void LayerOverview::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setSelected(!m_selected);
    emit overviewClicked();
}

void LayerOverview::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.drawImage(m_thumbRect, m_thumbnail);
    painter.setPen(Qt::gray);
    painter.drawRect(m_thumbRect);
}
