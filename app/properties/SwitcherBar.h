#pragma once

#include "pavo/PavoButtonGroup.h"

class PavoButton;

// The three-button row under the content overview that picks the face of
// the property bar's scroll area. An overlay layer has no background, so
// the "Background" button is off while one is shown.
class SwitcherBar : public PavoButtonGroup
{
    Q_OBJECT

public:
    enum Mode { Attribute = 0, Background = 1, CardFormat = 2 };
    // Which kind of face the work space showed last.
    enum Shown { Nothing, Front, FrontOverlayer, Back, BackOverlayer };

    explicit SwitcherBar(double remWidth, QWidget* parent = nullptr);

    void setMode(int mode);
    int mode() const { return m_mode; }
    Shown shown() const { return m_shown; }
    PavoButton* attributeButton() const { return m_attribute; }
    PavoButton* backgroundButton() const { return m_background; }
    PavoButton* cardFormatButton() const { return m_cardFormat; }

public Q_SLOTS:
    void onSwitcherClicked(int id);
    void onShowFrontCanvasRequested();
    void onShowBackCanvasRequested();
    void onShowFrontOverlayerCanvasRequested();
    void onShowBackOverlayerCanvasRequested();

Q_SIGNALS:
    void modeChanaged(SwitcherBar::Mode mode);

private:
    int m_mode = 0;
    PavoButton* m_attribute;
    PavoButton* m_background;
    PavoButton* m_cardFormat;
    Shown m_shown = Nothing;
};
