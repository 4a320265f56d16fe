#include "shell/Title.h"

#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {
const char kMaxIcon[] = ":/Title/Bar/Images/Title_Bar_Max.svg";
const char kNormalIcon[] = ":/Title/Bar/Images/Title_Bar_Normal.svg";
} // namespace

Title::Title(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Title"));
    setFixedHeight(LenConverter::iniRemToPx(40));
    setStyleSheet(QStringLiteral("Title{background: #fdfdfd;border-bottom: 1px solid #e0e0e0;}"));

    m_closeButton = createWindowButton(tr("Close"), QStringLiteral(":/Title/Bar/Images/Title_Bar_Close.svg"));
    m_maxButton = createWindowButton(tr("Maximize"), QString::fromLatin1(kNormalIcon));
    m_minButton = createWindowButton(tr("Minimize"), QStringLiteral(":/Title/Bar/Images/Title_Bar_Min.svg"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(m_minButton);
    layout->addWidget(m_maxButton);
    layout->addWidget(m_closeButton);
    layout->addSpacing(6);

    connect(m_minButton, &QToolButton::clicked, this, &Title::onMinClicked);
    connect(m_maxButton, &QToolButton::clicked, this, &Title::onMaxButtonClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &Title::onCloseClicked);
}

QToolButton *Title::createWindowButton(const QString &toolTip, const QString &icon)
{
    auto *button = new QToolButton;
    button->setToolTip(toolTip);
    button->setIcon(QIcon(icon));
    button->setFixedSize(LenConverter::iniRemToPxSz(28, 18));
    button->setIconSize(LenConverter::iniRemToPxSz(11, 11));
    button->setStyleSheet(QStringLiteral("QToolButton{background: #fdfdfd;border:none;}"
                                         "QToolButton:hover{ background: #d7d7d7;}"
                                         "QToolButton:pressed{ background: #c6c6c6;}"));
    return button;
}

void Title::updateMaximizeIcon(bool showMaximize)
{
    m_showsMaximizeIcon = showMaximize;
    m_maxButton->setIcon(QIcon(QString::fromLatin1(showMaximize ? kMaxIcon : kNormalIcon)));
}

void Title::onMaxButtonClicked()
{
    const QWidget *mainWindow = window();
    updateMaximizeIcon(!(mainWindow && mainWindow->isMaximized()));
    emit onMaxClicked();
}

void Title::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
