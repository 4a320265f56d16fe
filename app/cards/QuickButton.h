#pragma once

#include <QToolButton>

// A small icon button of a tile's quick tool bar: hover and press icons, and
// clicked(true) at the left press itself, once.
class QuickButton : public QToolButton
{
    Q_OBJECT

public:
    QuickButton(const QString &normalIcon, const QString &hoverIcon, const QString &pressIcon,
                QWidget *parent = nullptr);
    // Sides in rem; a side of 0 pixels stays free; the icon is a square of
    // the height.
    void setButtonSize(double width, double height);
    // The icon of the file.
    void showIcon(const QString &svgPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_normalIcon;
    QString m_hoverIcon;
    QString m_pressIcon;
};
