#include "cards/CenterButtonMask.h"

#include "cards/CardsResources.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
void applyMaskCaptionStyle(QLabel *label)
{
    label->setStyleSheet(QStringLiteral("QLabel{border: none;color: #FFFFFF;margin: 0.1em;font-size: ") +
                         LenConverter::iniRemToStrPx(21) + QStringLiteral("px;background: transparent;}"));
}
} // namespace

CenterButtonMask::CenterButtonMask(int pageKind, QWidget *parent) : QWidget(parent)
{
    initCardsResources();
    setStyleSheet(QStringLiteral("CenterButtonMask{background-color: rgba(0, 0, 0, 55%);border-radius: 6px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    if (pageKind == 1) {
        m_button = createMaskButton(tr("Design"), QStringLiteral(":/selectionMask/Images/Design.svg"));
        connect(m_button, &QToolButton::clicked, this, &CenterButtonMask::designRequested);
    } else {
        m_button = createMaskButton(tr("Print"), QStringLiteral(":/selectionMask/Images/print.svg"));
        if (Tools::languageIndex == 5)
            m_button->setFixedWidth(LenConverter::iniRemToPx(110));
        connect(m_button, &QToolButton::clicked, this, &CenterButtonMask::printRequested);
    }
    layout->addWidget(m_button);
}

QToolButton *CenterButtonMask::createMaskButton(const QString &text, const QString &iconPath)
{
    QToolButton *button = createToolButton(100, 93, QString(), Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral("QToolButton{color: #FFFFFF;background: transparent;border: none;"
                                         "border-radius:8px}QToolButton:hover{background-color: rgba(201, 231, "
                                         "253, 15%);}"));
    auto *layout = new QVBoxLayout(button);
    layout->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    QLabel *icon = createFixedLabel(QString(), 42, 42);
    icon->setParent(button);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(iconPath));
    icon->setStyleSheet(QStringLiteral("QLabel{border: none;background: transparent;}"));
    layout->addWidget(icon, 0, Qt::AlignCenter);
    auto *caption = new QLabel(text, button);
    applyFontHinting(caption);
    caption->setAlignment(Qt::AlignCenter);
    applyMaskCaptionStyle(caption);
    layout->addWidget(caption, 0, Qt::AlignHCenter | Qt::AlignTop);
    return button;
}

void CenterButtonMask::showButton()
{
    m_button->show();
}

void CenterButtonMask::hideButton()
{
    m_button->hide();
}

void CenterButtonMask::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
