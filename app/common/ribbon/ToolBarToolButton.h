#pragma once

#include <QToolButton>

// A flat white tool button of the ribbon, its text under its icon,
// optionally checkable. Sizes and font size in whole rem. The width is the
// one asked for or, when its text needs more in the font it is drawn in,
// the text's width, so no label is cut short.
class ToolBarToolButton : public QToolButton
{
    Q_OBJECT
public:
    ToolBarToolButton(const QIcon &icon, const QString &text, const QString &toolTip, const QSize &size,
                      const QSize &iconSize, const int &fontSize, const bool &checkable,
                      QWidget *parent = nullptr);

    // The width asked for, in rem; the text may widen it. Set it again after
    // a new text to measure that text.
    void setRemWidth(int rem);
    int remWidth() const { return m_remWidth; }
    // Room on each side of the text, in pixels.
    static int textMargin();

protected:
    bool event(QEvent *event) override;

private:
    void fitWidth();

    int m_remWidth = 0;
};
