/*
 * Builds one navigation row, icon box before caption, with its sizes scaled by LenConverter. The
 * constructor lays out empty labels; setContent fills them later and may be called again.
 */
#include "shell/DragListItem.h"

#include "shell/AppEnvironment.h"

#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>

DragListItem::DragListItem(QWidget *parent)
    : QWidget(parent)
    , m_textLabel(new QLabel)
    , m_iconLabel(new QLabel)
{
    m_iconLabel->setFixedSize(LenConverter::iniRemToPxSz(25, 25));
    m_iconLabel->setScaledContents(true);
    auto *layout = new QHBoxLayout(this);
    layout->addSpacing(LenConverter::iniRemToPx(10));
    layout->addWidget(m_iconLabel);
    layout->addSpacing(LenConverter::iniRemToPx(5));
    layout->addWidget(m_textLabel);
}

void DragListItem::setContent(const QString &text, const QString &iconPath)
{
    applyFontHinting(m_textLabel);
    m_textLabel->setText(text);
    // Language index 2 takes 14 units before scaling, any other index 16.
    const int font = LenConverter::iniRemToPx(AppEnvironment::languageIndex() == 2 ? 14 : 16);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{font-size: %1px; color: #FFFFFF;}").arg(font));
    const QPixmap icon(iconPath);
    // The caption has already changed by now, so a bad path costs the row its icon update and not
    // its text.
    if (icon.isNull())
        return;
    // The box shrinks from the constructor's 25 units to 20 once a picture loads.
    m_iconLabel->setFixedSize(LenConverter::iniRemToPxSz(20, 20));
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setPixmap(icon);
    m_iconPath = iconPath;
}

QString DragListItem::text() const
{
    return m_textLabel->text();
}

void DragListItem::enterEvent(QEvent *event)
{
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void DragListItem::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}
