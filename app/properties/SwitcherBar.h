#pragma once

#include <QWidget>

// The front/back switch of the design property bar. Least form: it keeps
// which face the work space last showed.
class SwitcherBar : public QWidget
{
    Q_OBJECT

public:
    enum Shown { Nothing, Front, FrontOverlayer, Back, BackOverlayer };

    explicit SwitcherBar(QWidget* parent = nullptr) : QWidget(parent) {}

    Shown shown() const { return m_shown; }

public Q_SLOTS:
    void onShowFrontCanvasRequested() { m_shown = Front; }
    void onShowFrontOverlayerCanvasRequested() { m_shown = FrontOverlayer; }
    void onShowBackCanvasRequested() { m_shown = Back; }
    void onShowBackOverlayerCanvasRequested() { m_shown = BackOverlayer; }

private:
    Shown m_shown = Nothing;
};
