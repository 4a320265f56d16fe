#pragma once

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class ToolBarSection;

// Base of the ribbon pages: a left-aligned row of sections on white.
class TabPagePro : public QWidget
{
    Q_OBJECT
public:
    explicit TabPagePro(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    void addSection(ToolBarSection *section);
    // Pixels.
    void addSpacing(int spacing);

    QHBoxLayout *rowLayout() const { return row; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGridLayout *grid = nullptr;
    QHBoxLayout *row = nullptr;
};
