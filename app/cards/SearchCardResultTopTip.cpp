/*
 * Lays out one fixed column, built once in the constructor: a caption row, a picture, a text and a
 * button. Nothing here knows the search itself: the owner says through setNotFoundVisible whether
 * the picture and text show, and hears of the button through backClicked.
 */
#include "cards/SearchCardResultTopTip.h"

#include "cards/CardsResources.h"
#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel *separator()
{
    QLabel *label = createLabel(QString(), 100, 70);
    label->setPixmap(QPixmap(QStringLiteral(":/common/Images/vSeperateLine.svg")));
    return label;
}
} // namespace

SearchCardResultTopTip::SearchCardResultTopTip(QWidget *parent) : QWidget(parent)
{
    // Comes before the pixmaps are loaded from their ":/" paths, since a path that is not
    // registered yet gives a null pixmap.
    initCardsResources();
    // A default QSizePolicy is Fixed both ways, so a parent layout keeps this header at its size
    // hint instead of stretching it.
    setSizePolicy(QSizePolicy());
    auto *layout = new QVBoxLayout(this);

    auto *title = new QHBoxLayout;
    layout->addLayout(title);
    title->addStretch();
    title->addWidget(separator());
    QLabel *caption = createLabel(tr("Search Result"), 550, 70);
    applyLabelStyle(caption, 34, QStringLiteral("#272727"));
    caption->setAlignment(Qt::AlignCenter);
    title->addWidget(caption);
    title->addWidget(separator());
    title->addStretch();

    m_notFoundPicture = createLabel(QString(), 206, 265);
    m_notFoundPicture->setScaledContents(true);
    m_notFoundPicture->setPixmap(QPixmap(QStringLiteral(":/common/Images/notFound.svg")));
    layout->addWidget(m_notFoundPicture, 0, Qt::AlignHCenter);

    m_notFoundText = createLabel(tr("Not Found!"), 200, 30);
    m_notFoundText->setAlignment(Qt::AlignHCenter);
    applyLabelStyle(m_notFoundText, 19, QStringLiteral("#8C8C8C"));
    layout->addWidget(m_notFoundText, 0, Qt::AlignHCenter);
    layout->addSpacing(LenConverter::iniRemToPx(25));

    m_back = createPushButton(155, 40, tr("Back"));
    // The style sheet takes plain pixels, so the 16 rem are converted first; 'g' writes a whole
    // number without trailing zeros.
    const QString f = QString::number(LenConverter::iniRemToPx(16), 'g', 6);
    m_back->setStyleSheet(QStringLiteral("QPushButton{font-size: ") + f +
                          QStringLiteral("px;color: #08a174;background-color: #FFFFFF;border: 1px solid #08a174;"
                                         "border-radius: 3px;}QPushButton:hover{color: #13b585;border: 1px solid "
                                         "#13b585;}QPushButton:pressed{color: #138765;border: 1px solid #138765;}"));
    layout->addWidget(m_back, 0, Qt::AlignHCenter);
    layout->addSpacing(LenConverter::iniRemToPx(60));
    layout->addStretch();
    connect(m_back, &QPushButton::clicked, this, &SearchCardResultTopTip::backClicked);
}

// Hidden widgets take no room in the layout, so without the picture and text the button moves up
// under the caption. Both count as visible until the first call.
void SearchCardResultTopTip::setNotFoundVisible(bool visible)
{
    m_notFoundPicture->setVisible(visible);
    m_notFoundText->setVisible(visible);
}
