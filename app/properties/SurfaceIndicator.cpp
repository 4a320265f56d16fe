#include "properties/SurfaceIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

#include "pavo/LenConverter.h"
#include "pavo/PavoTools.h"

SurfaceIndicator::SurfaceIndicator(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_fontSize(LenConverter::remToStrPx(1))
    , m_activePixmap(QStringLiteral(":/common/Images/Commen_Triangle_Down_Hover.svg"))
    , m_inactivePixmap(QStringLiteral(":/CardOverview/Images/ViewIndicator_inactivate.png"))
{
    auto* layout = new QHBoxLayout(this);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(LenConverter::remToPx(1), LenConverter::remToPx(1));
    m_iconLabel->setPixmap(m_inactivePixmap);
    m_textLabel = new QLabel(text, this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    TypographyTool::setFontHint(m_textLabel);
    m_textLabel->setFixedHeight(LenConverter::remToPx(1.5));
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
    setActive(true);
}

void SurfaceIndicator::setActive(bool active)
{
    // Starts false, so the constructor's call always styles the label.
    if (active == m_active && !m_textLabel->styleSheet().isEmpty())
        return;
    m_active = active;
    if (active) {
        m_iconLabel->setPixmap(m_activePixmap);
        m_textLabel->setStyleSheet(QStringLiteral("QLabel{color: #00A854;font-size: %1px;border: 1px solid #00A854;}")
                                       .arg(m_fontSize));
    } else {
        m_iconLabel->setPixmap(m_inactivePixmap);
        m_textLabel->setStyleSheet(QStringLiteral("QLabel{color: #909090;font-size: %1px;border: 1px solid #909090;}")
                                       .arg(m_fontSize));
    }
}
