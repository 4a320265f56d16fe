/*
 * Builds a translucent veil with one centred button and forwards that button's click as a signal.
 * The page kind picks caption, picture and signal once, in the constructor, so an instance emits
 * either the design or the print request, never both. One style sheet on the veil styles the
 * button and its two labels through their object names, which createMaskButton sets.
 */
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

CenterButtonMask::CenterButtonMask(int pageKind, QWidget *parent) : QWidget(parent)
{
    initCardsResources();
    // One sheet for the veil and its parts, set before they exist: each
    // sheet set is parsed and polished on its own, and every tile has a veil.
    setStyleSheet(QStringLiteral("CenterButtonMask{background-color: rgba(0, 0, 0, 55%);border-radius: 6px;}"
                                 "QToolButton#maskButton{color: #FFFFFF;background: transparent;border: none;"
                                 "border-radius:8px}QToolButton#maskButton:hover{background-color: rgba(201, 231, "
                                 "253, 15%);}"
                                 "QLabel#maskIcon{border: none;background: transparent;}"
                                 "QLabel#maskCaption{border: none;color: #FFFFFF;margin: 0.1em;font-size: ") +
                  LenConverter::iniRemToStrPx(21) + QStringLiteral("px;background: transparent;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    if (pageKind == 1) {
        m_button = createMaskButton(tr("Design"), QStringLiteral(":/selectionMask/Images/Design.svg"));
        connect(m_button, &QToolButton::clicked, this, &CenterButtonMask::designRequested);
    } else {
        m_button = createMaskButton(tr("Print"), QStringLiteral(":/selectionMask/Images/print.svg"));
        // Set after createMaskButton has returned, so this width wins over one given there.
        if (Tools::languageIndex == 5)
            m_button->setFixedWidth(LenConverter::iniRemToPx(110));
        connect(m_button, &QToolButton::clicked, this, &CenterButtonMask::printRequested);
    }
    layout->addWidget(m_button);
}

// The button's own text stays empty; picture and caption are child labels in a layout inside it,
// which lets the sheet style each separately. The object names must match the selectors in the
// constructor's sheet, or the parts lose their look.
QToolButton *CenterButtonMask::createMaskButton(const QString &text, const QString &iconPath)
{
    QToolButton *button = createToolButton(100, 93, QString(), Qt::ToolButtonTextUnderIcon);
    button->setObjectName(QStringLiteral("maskButton"));
    auto *layout = new QVBoxLayout(button);
    layout->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    QLabel *icon = createFixedLabel(QString(), 42, 42);
    icon->setParent(button);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(iconPath));
    icon->setObjectName(QStringLiteral("maskIcon"));
    layout->addWidget(icon, 0, Qt::AlignCenter);
    // A plain text label ignores mouse presses, so a click on the caption still reaches the
    // button.
    auto *caption = new QLabel(text, button);
    applyFontHinting(caption);
    caption->setAlignment(Qt::AlignCenter);
    caption->setObjectName(QStringLiteral("maskCaption"));
    layout->addWidget(caption, 0, Qt::AlignHCenter | Qt::AlignTop);
    return button;
}

// Shows the button alone; the veil's own visibility is not touched, here or in hideButton.
void CenterButtonMask::showButton()
{
    m_button->show();
}

void CenterButtonMask::hideButton()
{
    m_button->hide();
}

// A QWidget subclass does not draw its style sheet background by itself. Without this PE_Widget
// call the dark colour and the rounded corners would be missing.
void CenterButtonMask::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
