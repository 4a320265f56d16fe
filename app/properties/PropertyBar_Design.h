#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>

#include "pavo/PavoContainer.h"

class AlignmentBar;
class AttributeContainer;
class BackgroundContainer;
class CardFormatContainer;
class ContentOverviewBar;
class PavoColorButton;
class PavoColorPopup;
class PavoGradientBar;
class PavoScrollArea;
class SwitcherBar;

// The fixed-width column right of a design page: alignment bar, content
// overview, switcher and a scroll area with one of three faces (attributes,
// background, card settings). It owns the one colour popup of its panels
// and hands each picked colour to the button or gradient bar that asked.
class PropertyBar_Design : public PavoContainer
{
    Q_OBJECT

public:
    explicit PropertyBar_Design(QWidget* parent = nullptr);

    AttributeContainer* attributeContainer() const { return m_attributeContainer; }
    CardFormatContainer* cardFormatContainer() const { return m_cardFormatContainer; }
    BackgroundContainer* backgroundContainer() const { return m_backgroundContainer; }
    SwitcherBar* switcherBar() const { return m_switcherBar; }
    AlignmentBar* alignmentBar() const { return m_alignmentBar; }
    ContentOverviewBar* contentOverviewBar() const { return m_contentOverviewBar; }
    PavoColorPopup* colorPopup() const { return m_colorPopup; }
    PavoColorButton* pendingColorButton() const;
    PavoGradientBar* pendingGradientBar() const;

private Q_SLOTS:
    void onSwitchMode(int mode);
    void onHandleColorButtonClicked(PavoColorButton* ptrButton, QPoint pos, QColor color);
    void onHandleGradientBarClicked(PavoGradientBar* ptrGradientBar, QPoint pos, QColor color);
    void onHandleColorPopupHidden();

private:
    void deliverColor(const QColor& color);

    double m_remWidth = 28.33;
    PavoScrollArea* m_scrollArea;
    AlignmentBar* m_alignmentBar;
    ContentOverviewBar* m_contentOverviewBar;
    SwitcherBar* m_switcherBar;
    AttributeContainer* m_attributeContainer;
    BackgroundContainer* m_backgroundContainer;
    CardFormatContainer* m_cardFormatContainer;
    PavoColorPopup* m_colorPopup;
    // Weak: a panel may go away while the popup is open.
    QPointer<PavoColorButton> m_pendingColorButton;
    QPointer<PavoGradientBar> m_pendingGradientBar;
};
