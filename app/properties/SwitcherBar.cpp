#include "properties/SwitcherBar.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoButton.h"

#include <QLayout>

namespace {
// The kit button's bottom border goes in every state; the last button also
// loses its right border, which the bar's own frame draws.
QString borderRule(bool right)
{
    const QString side = right ? QStringLiteral("border-bottom: none; border-right: none;")
                               : QStringLiteral("border-bottom: none;");
    QStringList rules;
    for (const char* state : {"", ":checked", ":hover", ":pressed", ":checked:hover", ":checked:pressed",
                              ":!checked", ":!checked:hover", ":!checked:pressed"})
        rules << QStringLiteral("PavoButton%1{%2}").arg(QLatin1String(state), side);
    return rules.join(QLatin1Char('\n'));
}
} // namespace

SwitcherBar::SwitcherBar(double remWidth, QWidget* parent)
    : PavoButtonGroup(1, 1.17, QSizeF(remWidth / 3.0, 2.58), 0, 0, parent)
{
    m_attribute = addTextButton(tr("Attribute"));
    m_background = addTextButton(tr("Background"));
    m_cardFormat = addTextButton(tr("Card Format"));
    m_attribute->setStyleSheet(m_attribute->styleSheet() + borderRule(false));
    m_background->setStyleSheet(m_background->styleSheet() + borderRule(false));
    m_cardFormat->setStyleSheet(m_cardFormat->styleSheet() + borderRule(true));
    // The three share the bar's width with the two gaps between them, so the
    // last one is not cut off by the panel's edge.
    const int width = (LenConverter::remToPx(remWidth) - 2 * layout()->spacing()) / 3;
    for (PavoButton* b : {m_attribute, m_background, m_cardFormat})
        b->setFixedWidth(width);
    m_attribute->click();
    connect(this, &PavoButtonGroup::buttonClicked, this, &SwitcherBar::onSwitcherClicked);
}

void SwitcherBar::setMode(int mode)
{
    m_mode = mode;
    switch (mode) {
    case Background:
        m_background->click();
        break;
    case Attribute:
        m_attribute->click();
        break;
    case CardFormat:
        m_cardFormat->click();
        break;
    default:
        break;
    }
}

void SwitcherBar::onSwitcherClicked(int id)
{
    m_mode = id;
    emit modeChanaged(static_cast<Mode>(id));
}

void SwitcherBar::onShowFrontCanvasRequested()
{
    m_shown = Front;
    m_background->setEnabled(true);
}

void SwitcherBar::onShowBackCanvasRequested()
{
    m_shown = Back;
    m_background->setEnabled(true);
}

void SwitcherBar::onShowFrontOverlayerCanvasRequested()
{
    m_shown = FrontOverlayer;
    m_background->setEnabled(false);
}

void SwitcherBar::onShowBackOverlayerCanvasRequested()
{
    m_shown = BackOverlayer;
    m_background->setEnabled(false);
}
