/*
 * Builds a fixed-size button whose face is a column of child labels (icon, title, description)
 * instead of QToolButton's own icon and text. The constructor turns the rem sizes into pixels once
 * and fixes every label's height, so tiles with different texts line up. Afterwards setIconPath()
 * swaps the picture inside the same icon label.
 */
#include "common/dialogs/SettingsButton.h"

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SettingsButton::SettingsButton(const QString &iconPath, const QSize &iconSize, const QString &title,
                               const QString &description, QWidget *parent)
    : QToolButton(parent)
    , m_iconPath(iconPath)
{
    applyFontHinting(this);
    setFixedSize(LenConverter::iniRemToPxSz(411, 233));
    setStyleSheet(QStringLiteral("QToolButton{background: white; border: 1px solid #e8e8e8;;}"
                                 "QToolButton:hover{ background: #f9f9f9;}QToolButton:pressed{ background: #f2f2f2;}"));

    auto *iconRow = new QHBoxLayout;
    m_iconLabel = new QLabel;
    m_iconLabel->setFixedSize(LenConverter::iniRemToPxSz(iconSize.width(), iconSize.height()));
    // The picture is stretched to the label's fixed size, so setIconPath() can load one of other
    // dimensions without touching the layout.
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setPixmap(QPixmap(iconPath));
    iconRow->addWidget(m_iconLabel);

    auto *titleLabel = new QLabel(title);
    titleLabel->setFixedHeight(LenConverter::iniRemToPx(25));
    titleLabel->setAlignment(Qt::AlignHCenter);
    applyFontHinting(titleLabel);
    titleLabel->setStyleSheet(QStringLiteral("QLabel{ font-size:") + LenConverter::iniRemToStrPx(18)
                              + QStringLiteral("px; color:#595959;}"));

    auto *descriptionLabel = new QLabel(description);
    descriptionLabel->setFixedHeight(LenConverter::iniRemToPx(45));
    descriptionLabel->setAlignment(Qt::AlignHCenter);
    applyFontHinting(descriptionLabel);
    descriptionLabel->setStyleSheet(QStringLiteral("QLabel{ font-size:") + LenConverter::iniRemToStrPx(14)
                                    + QStringLiteral("px; color:#8c8c8c}"));

    // The labels were made without a parent; setLayout() hands them to this button, which deletes
    // them. The closing stretch takes the spare height and keeps the rows together at the top.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 50, 0, 0);
    layout->addLayout(iconRow);
    layout->addSpacing(LenConverter::iniRemToPx(20));
    layout->addWidget(titleLabel);
    layout->addWidget(descriptionLabel);
    layout->addStretch();
    setLayout(layout);
}

SettingsButton::~SettingsButton() = default;

void SettingsButton::setIconPath(const QString &path)
{
    // Kept beside the pixmap, which does not remember its path, so iconPath() can report it.
    m_iconPath = path;
    m_iconLabel->setPixmap(QPixmap(path));
}
