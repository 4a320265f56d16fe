#include "shell/NavigationButton.h"

#include "shell/AppEnvironment.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>

NavigationButton::NavigationButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QToolButton(parent)
    , m_iconLabel(new QLabel)
    , m_textLabel(new QLabel)
    , m_arrowLabel(new QLabel)
    , m_checkedArrow(QStringLiteral(":/navigationBar/Images/selectedArrow.svg"))
    , m_uncheckedArrow(QStringLiteral(":/navigationBar/Images/unselectedArrow.svg"))
{
    setCheckable(true);
    const QString green = QStringLiteral("#227547");
    setStyleSheet(QStringLiteral("NavigationButton{background-color: %1; border: none;}"
                                 "NavigationButton:hover{background-color: %1;}"
                                 "NavigationButton:pressed{background-color: %1; }"
                                 "NavigationButton:checked{background-color: %1; }")
                      .arg(green));
    setFixedSize(LenConverter::iniRemToPxSz(150, 65));

    auto *layout = new QHBoxLayout(this);
    layout->addSpacing(LenConverter::iniRemToPx(20));
    m_iconLabel->setPixmap(QPixmap(iconPath));
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(LenConverter::iniRemToPxSz(20, 20));
    layout->addWidget(m_iconLabel);
    layout->addSpacing(LenConverter::iniRemToPx(10));
    m_textLabel->setText(text);
    applyFontHinting(m_textLabel);
    const int font = LenConverter::iniRemToPx(AppEnvironment::languageIndex() == 2 ? 14 : 16);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: #FFFFFF;}").arg(font));
    layout->addWidget(m_textLabel);

    m_arrowLabel->setFixedSize(LenConverter::iniRemToPxSz(14, 14));
    m_arrowLabel->setScaledContents(true);
    m_arrowLabel->setPixmap(m_uncheckedArrow);
    // Shown after the caption, inside the end spacing.
    layout->addWidget(m_arrowLabel);
    layout->addSpacing(LenConverter::iniRemToPx(25 - 14));

    setToolTip(tr("Telescopic navigation"));
    connect(this, &QToolButton::toggled, this, &NavigationButton::updateArrow);
}

void NavigationButton::updateArrow(bool checked)
{
    m_arrowLabel->setPixmap(checked ? m_checkedArrow : m_uncheckedArrow);
}

void NavigationButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    QToolButton::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void NavigationButton::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QToolButton::enterEvent(event);
}

void NavigationButton::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QToolButton::leaveEvent(event);
}
